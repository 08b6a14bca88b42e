#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DibFormat.h"
#include "platform/gdi/Gdi.h"

namespace {

const QRgb opaque = 0xFF000000u;
const QRgb black = 0xFF000000u;
const QRgb white = 0xFFFFFFFFu;

unsigned RopIndex(DWORD rop)
{
    return (rop >> 16) & 0xFF;
}

int FloorMod(long long value, int modulus)
{
    long long r = value % modulus;
    return int(r < 0 ? r + modulus : r);
}

int ClampToInt(long long value)
{
    return int(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

// Monochrome device bitmaps keep only black and white and convert on the way in and out of
// colour; DIB sections of any depth are colour targets with their own colour tables.
bool IsMonochromeDeviceBitmap(const GdiBitmap* bitmap)
{
    return bitmap && bitmap->IsMonochrome() && !bitmap->isDibSection;
}

bool TargetIsMonochromeDevice(const GdiDC& dc)
{
    return dc.objectType == OBJ_MEMDC && IsMonochromeDeviceBitmap(dc.state.bitmap);
}

QRgb ToRgb(COLORREF c)
{
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// --- The truth table ------------------------------------------------------------------------

// D := rop(P, S, D) over a row, bitwise on whole pixels (every channel at once); the result bit
// for inputs p, s, d is bit (p << 2 | s << 1 | d) of the index. The common operations have their
// own loops; `s` and `p` may be NULL when the operation does not read them.
void RopRow(unsigned rop, QRgb* d, const QRgb* s, const QRgb* p, int n)
{
    switch (rop) {
    case 0x00:
        std::fill(d, d + n, black);
        return;
    case 0xFF:
        std::fill(d, d + n, white);
        return;
    case 0xAA:
        return;
    case 0xCC:
        for (int i = 0; i < n; ++i)
            d[i] = s[i] | opaque;
        return;
    case 0x33:
        for (int i = 0; i < n; ++i)
            d[i] = ~s[i] | opaque;
        return;
    case 0x88:
        for (int i = 0; i < n; ++i)
            d[i] = (s[i] & d[i]) | opaque;
        return;
    case 0xEE:
        for (int i = 0; i < n; ++i)
            d[i] = s[i] | d[i] | opaque;
        return;
    case 0x66:
        for (int i = 0; i < n; ++i)
            d[i] = (s[i] ^ d[i]) | opaque;
        return;
    case 0x44:
        for (int i = 0; i < n; ++i)
            d[i] = (s[i] & ~d[i]) | opaque;
        return;
    case 0x22:
        for (int i = 0; i < n; ++i)
            d[i] = (d[i] & ~s[i]) | opaque;
        return;
    case 0x11:
        for (int i = 0; i < n; ++i)
            d[i] = ~(s[i] | d[i]) | opaque;
        return;
    case 0xBB:
        for (int i = 0; i < n; ++i)
            d[i] = ~s[i] | d[i] | opaque;
        return;
    case 0xC0:
        for (int i = 0; i < n; ++i)
            d[i] = (p[i] & s[i]) | opaque;
        return;
    case 0xF0:
        for (int i = 0; i < n; ++i)
            d[i] = p[i] | opaque;
        return;
    case 0xFB:
        for (int i = 0; i < n; ++i)
            d[i] = p[i] | ~s[i] | d[i] | opaque;
        return;
    case 0x5A:
        for (int i = 0; i < n; ++i)
            d[i] = (p[i] ^ d[i]) | opaque;
        return;
    case 0x55:
        for (int i = 0; i < n; ++i)
            d[i] = ~d[i] | opaque;
        return;
    case 0xB8:
        for (int i = 0; i < n; ++i)
            d[i] = (p[i] & ~s[i]) | (s[i] & d[i]) | opaque;
        return;
    default:
        break;
    }
    for (int i = 0; i < n; ++i) {
        const QRgb P = p ? p[i] : 0, S = s ? s[i] : 0, D = d[i];
        QRgb r = 0;
        if (rop & 0x01) r |= ~P & ~S & ~D;
        if (rop & 0x02) r |= ~P & ~S & D;
        if (rop & 0x04) r |= ~P & S & ~D;
        if (rop & 0x08) r |= ~P & S & D;
        if (rop & 0x10) r |= P & ~S & ~D;
        if (rop & 0x20) r |= P & ~S & D;
        if (rop & 0x40) r |= P & S & ~D;
        if (rop & 0x80) r |= P & S & D;
        d[i] = r | opaque;
    }
}

// --- The pattern ----------------------------------------------------------------------------

// The brush as the pixels a raster operation combines: one colour, or a tile repeated from the
// brush origin.
struct Pattern {
    bool none = false;           // a null brush
    bool solid = true;
    QRgb color = black;
    QImage tile;
    // A hatch in TRANSPARENT mode: 1 for the tile's line pixels; the others leave D alone.
    std::vector<unsigned char> lines;
};

Pattern BrushPattern(const GdiDC& dc)
{
    Pattern pattern;
    const GdiBrush* brush = dc.state.brush;
    if (!brush || brush->style == BS_NULL) {
        pattern.none = true;
        return pattern;
    }
    const bool mono = TargetIsMonochromeDevice(dc);
    if (brush->style == BS_SOLID) {
        if (mono && GdiMonochromeBrushPattern(dc, brush->color, &pattern.tile)) {
            pattern.solid = false;
            return pattern;
        }
        pattern.color = ToRgb(GdiTargetColor(dc, brush->color)) | opaque;
        return pattern;
    }
    if (brush->style == BS_HATCHED) {
        const QRgb fore = ToRgb(GdiTargetColor(dc, brush->color));
        const QRgb back = ToRgb(GdiTargetColor(dc, dc.state.bkColor));
        QImage tile(8, 8, QImage::Format_RGB32);
        const bool transparent = dc.state.bkMode == TRANSPARENT;
        if (transparent)
            pattern.lines.assign(64, 0);
        for (int y = 0; y < 8; ++y) {
            QRgb* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < 8; ++x) {
                bool on = GdiHatchBit(brush->hatch, y, x);
                line[x] = on ? fore : back;
                if (transparent)
                    pattern.lines[size_t(y * 8 + x)] = on ? 1 : 0;
            }
        }
        pattern.solid = false;
        pattern.tile = std::move(tile);
        return pattern;
    }
    if (brush->pattern.isNull()) {
        pattern.none = true;
        return pattern;
    }
    QImage tile = brush->pattern.convertToFormat(QImage::Format_RGB32);
    tile.detach();
    const QRgb fore = ToRgb(GdiTargetColor(dc, dc.state.textColor));
    const QRgb back = ToRgb(GdiTargetColor(dc, dc.state.bkColor));
    for (int y = 0; y < tile.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            QRgb c = line[x] & 0xFFFFFFu;
            if (brush->monochromePattern)
                line[x] = c ? back : fore;
            else if (mono)
                line[x] = ToRgb(GdiNearestMonochrome(RGB(qRed(c), qGreen(c), qBlue(c))));
            else
                line[x] = c | opaque;
        }
    }
    pattern.solid = false;
    pattern.tile = std::move(tile);
    return pattern;
}

// The pattern's pixels for a row segment, and where it has them, which of them count.
void PatternRow(const Pattern& pattern, const POINT& origin, int x0, int y, int n, QRgb* out, unsigned char* lines)
{
    if (pattern.solid) {
        std::fill(out, out + n, pattern.color);
        return;
    }
    const int w = pattern.tile.width(), h = pattern.tile.height();
    const int ty = FloorMod((long long)y - origin.y, h);
    const QRgb* row = reinterpret_cast<const QRgb*>(pattern.tile.constScanLine(ty));
    const unsigned char* mask = pattern.lines.empty() ? nullptr : pattern.lines.data() + size_t(ty * w);
    int tx = FloorMod((long long)x0 - origin.x, w);
    for (int i = 0; i < n; ++i) {
        out[i] = row[tx];
        if (mask)
            lines[i] = mask[tx];
        if (++tx == w)
            tx = 0;
    }
}

// --- Stretching -----------------------------------------------------------------------------

// One axis of a blit: for each destination pixel in [begin, end), the source pixels it takes.
// Destination and source are walked from their start points in the direction of their signed
// extents; GDI pairs them with a Bresenham walk that enlarges by repeating pixel
// (k*S + (S-1)/2) / D and shrinks by merging the runs starting at (k*S + D/2) / D (a
// single destination pixel leaves the last source pixel out). Where a run has several pixels,
// COLORONCOLOR keeps the last of a row's run and the first of a column's.
struct Axis {
    int begin = 0;
    int end = 0;
    bool identity = false;       // source = destination + offset, one pixel each
    int offset = 0;
    bool shrinks = false;
    std::vector<int> keep;       // the pixel COLORONCOLOR takes
    std::vector<int> lo, hi;     // the valid run, ascending
};

// False when no destination pixel of the axis has a valid source pixel.
bool BuildAxis(int d0, int dExtent, int s0, int sExtent, int sourceSize, int clipBegin, int clipEnd, bool useSource,
               bool keepFirst, Axis* axis)
{
    const long long D = dExtent < 0 ? -(long long)dExtent : dExtent;
    long long first = dExtent > 0 ? d0 : (long long)d0 - D + 1;
    long long begin = std::max<long long>(first, clipBegin);
    long long end = std::min<long long>(first + D, clipEnd);
    if (begin >= end)
        return false;
    axis->begin = int(begin);
    axis->end = int(end);
    if (!useSource)
        return true;

    const long long S = sExtent < 0 ? -(long long)sExtent : sExtent;
    const int dDir = dExtent > 0 ? 1 : -1;
    const int sDir = sExtent > 0 ? 1 : -1;
    axis->shrinks = S > D;
    if (S == D && dDir == sDir) {
        // Pixel for pixel: the source coordinate is the destination one moved.
        axis->identity = true;
        axis->offset = s0 - d0;
        long long lo = std::max<long long>(begin, -(long long)axis->offset);
        long long hi = std::min<long long>(end, (long long)sourceSize - axis->offset);
        if (lo >= hi)
            return false;
        axis->begin = int(lo);
        axis->end = int(hi);
        return true;
    }

    // Valid source steps: those landing inside [0, sourceSize).
    long long jValidLo, jValidHi;
    if (sDir > 0) {
        jValidLo = -(long long)s0;
        jValidHi = (long long)sourceSize - 1 - s0;
    } else {
        jValidLo = (long long)s0 - sourceSize + 1;
        jValidHi = s0;
    }
    jValidLo = std::max<long long>(jValidLo, 0);
    jValidHi = std::min<long long>(jValidHi, S - 1);

    const int n = int(end - begin);
    axis->keep.assign(size_t(n), -1);
    axis->lo.assign(size_t(n), 0);
    axis->hi.assign(size_t(n), 0);
    int firstValid = -1, lastValid = -1;
    for (int i = 0; i < n; ++i) {
        long long c = begin + i;
        long long k = dDir > 0 ? c - d0 : d0 - c;
        long long jFirst, jLast;
        if (S <= D) {
            jFirst = jLast = (k * S + (S - 1) / 2) / D;
        } else {
            jFirst = (k * S + D / 2) / D;
            if (k == D - 1)
                jLast = D == 1 ? S - 2 : S - 1;
            else
                jLast = ((k + 1) * S + D / 2) / D - 1;
        }
        jFirst = std::max(jFirst, jValidLo);
        jLast = std::min(jLast, jValidHi);
        if (jFirst > jLast)
            continue;
        int a = int(s0 + sDir * jFirst), b = int(s0 + sDir * jLast);
        axis->keep[size_t(i)] = keepFirst ? a : b;
        axis->lo[size_t(i)] = std::min(a, b);
        axis->hi[size_t(i)] = std::max(a, b);
        if (firstValid < 0)
            firstValid = i;
        lastValid = i;
    }
    if (firstValid < 0)
        return false;
    // The walk is monotonic, so the pixels with a source form one span.
    if (firstValid > 0 || lastValid < n - 1) {
        axis->keep.erase(axis->keep.begin() + lastValid + 1, axis->keep.end());
        axis->lo.erase(axis->lo.begin() + lastValid + 1, axis->lo.end());
        axis->hi.erase(axis->hi.begin() + lastValid + 1, axis->hi.end());
        axis->keep.erase(axis->keep.begin(), axis->keep.begin() + firstValid);
        axis->lo.erase(axis->lo.begin(), axis->lo.begin() + firstValid);
        axis->hi.erase(axis->hi.begin(), axis->hi.begin() + firstValid);
        axis->begin += firstValid;
        axis->end = axis->begin + (lastValid - firstValid + 1);
    }
    return true;
}

// The source pixels an axis reaches, [lo, hi].
void AxisSourceSpan(const Axis& axis, int* lo, int* hi)
{
    if (axis.identity) {
        *lo = axis.begin + axis.offset;
        *hi = axis.end - 1 + axis.offset;
        return;
    }
    *lo = *std::min_element(axis.lo.begin(), axis.lo.end());
    *hi = *std::max_element(axis.hi.begin(), axis.hi.end());
}

void MoveAxisSource(Axis* axis, int delta)
{
    axis->offset -= delta;
    for (int& v : axis->keep)
        v -= delta;
    for (int& v : axis->lo)
        v -= delta;
    for (int& v : axis->hi)
        v -= delta;
}

// The merged source pixels of one destination pixel in the shrinking modes.
QRgb MergeBox(const QImage& image, int rowLo, int rowHi, int colLo, int colHi, int mode)
{
    if (mode == HALFTONE) {
        unsigned long long r = 0, g = 0, b = 0, count = 0;
        for (int y = rowLo; y <= rowHi; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = colLo; x <= colHi; ++x) {
                r += qRed(line[x]);
                g += qGreen(line[x]);
                b += qBlue(line[x]);
            }
            count += (unsigned long long)(colHi - colLo + 1);
        }
        return qRgb(int((r + count / 2) / count), int((g + count / 2) / count), int((b + count / 2) / count));
    }
    const bool andMerge = mode == BLACKONWHITE;
    QRgb v = andMerge ? 0xFFFFFFFFu : 0;
    for (int y = rowLo; y <= rowHi; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = colLo; x <= colHi; ++x)
            v = andMerge ? (v & line[x]) : (v | line[x]);
    }
    return v;
}

// Source pixels as the target takes them: monochrome bits in the target's text and background
// colours, colour pixels on a monochrome bitmap white where they match the background.
enum class Conversion { none, monoToColor, colorToMono };

void ConvertRow(Conversion conversion, QRgb* row, int n, QRgb text, QRgb back, QRgb sourceBackground)
{
    switch (conversion) {
    case Conversion::none:
        break;
    case Conversion::monoToColor:
        for (int i = 0; i < n; ++i)
            row[i] = (row[i] & 0xFFFFFFu) ? back : text;
        break;
    case Conversion::colorToMono:
        for (int i = 0; i < n; ++i)
            row[i] = (row[i] & 0xFFFFFFu) == sourceBackground ? white : black;
        break;
    }
}

// The device extent from `origin` covered by a logical extent: both corners are mapped, so a
// mirroring mapping turns the extent round.
void DeviceRect(const GdiDC& dc, int x, int y, int width, int height, POINT* origin, SIZE* extent)
{
    POINT a = GdiToDevice(dc, x, y);
    POINT b = GdiToDevice(dc, ClampToInt((long long)x + width), ClampToInt((long long)y + height));
    *origin = a;
    extent->cx = ClampToInt((long long)b.x - a.x);
    extent->cy = ClampToInt((long long)b.y - a.y);
}

// Source pixels of a monochrome device bitmap, and the background colour as a source shows it.
void DescribeSource(const GdiDC& source, GdiBlitSource* blit)
{
    blit->image = source.target;
    const GdiBitmap* bitmap = source.objectType == OBJ_MEMDC ? source.state.bitmap : nullptr;
    blit->monochrome = IsMonochromeDeviceBitmap(bitmap);
    COLORREF bk = GdiResolveColor(source, source.state.bkColor);
    QRgb shown = ToRgb(bk);
    if (bitmap && bitmap->isDibSection) {
        // The background colour reduced to what the section's pixels can hold.
        DibLayout layout;
        layout.width = 1;
        layout.height = 1;
        layout.bitCount = bitmap->bitsPerPixel;
        std::memcpy(layout.masks, bitmap->dibMasks, sizeof layout.masks);
        if (!layout.masks[0] && !layout.masks[1] && !layout.masks[2]) {
            if (layout.bitCount == 16) {
                layout.masks[0] = 0x7C00;
                layout.masks[1] = 0x03E0;
                layout.masks[2] = 0x001F;
            } else {
                layout.masks[0] = 0xFF0000;
                layout.masks[1] = 0x00FF00;
                layout.masks[2] = 0x0000FF;
            }
        }
        for (const RGBQUAD& q : bitmap->colorTable)
            layout.colors.push_back(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue));
        if (layout.bitCount <= 8)
            layout.colors.resize(size_t(1) << layout.bitCount, qRgb(0, 0, 0));
        BYTE bits[4] = {0, 0, 0, 0};
        QRgb in = shown | opaque, out = 0;
        DibEncodeRow(layout, &in, bits);
        DibDecodeRow(layout, bits, &out);
        shown = out;
    }
    blit->background = shown & 0xFFFFFFu;
}

}  // namespace

bool GdiRopUsesSource(DWORD rop)
{
    unsigned r = RopIndex(rop);
    return ((r >> 2) & 0x33) != (r & 0x33);
}

bool GdiRopUsesPattern(DWORD rop)
{
    unsigned r = RopIndex(rop);
    return ((r >> 4) & 0x0F) != (r & 0x0F);
}

bool GdiRasterBlit(GdiDC& dc, int x, int y, int width, int height, const GdiBlitSource* source, DWORD rop)
{
    if (!dc.target || dc.target->isNull())
        return false;
    const unsigned index = RopIndex(rop);
    const bool useSource = GdiRopUsesSource(rop);
    const bool usePattern = GdiRopUsesPattern(rop);
    if (useSource && (!source || !source->image))
        return false;
    if (index == 0xAA || width == 0 || height == 0)
        return true;
    if (useSource && (source->width == 0 || source->height == 0 || source->image->isNull()))
        return true;

    Pattern pattern;
    if (usePattern) {
        pattern = BrushPattern(dc);
        if (pattern.none) {
            // A null brush paints nothing; where the source takes part, it passes through.
            if (!useSource)
                return true;
            pattern.solid = true;
            pattern.color = white;
        }
    }

    QRegion clip;
    const bool clipped = GdiEffectiveClip(dc, &clip);
    QRect bounds = dc.target->rect();
    if (clipped)
        bounds = bounds.intersected(clip.boundingRect());
    if (bounds.isEmpty())
        return true;

    const int srcW = useSource ? source->image->width() : 0;
    const int srcH = useSource ? source->image->height() : 0;
    Axis ax, ay;
    if (!BuildAxis(x, width, useSource ? source->x : 0, useSource ? source->width : 0, srcW, bounds.left(),
                   bounds.right() + 1, useSource, false, &ax) ||
        !BuildAxis(y, height, useSource ? source->y : 0, useSource ? source->height : 0, srcH, bounds.top(),
                   bounds.bottom() + 1, useSource, true, &ay))
        return true;
    const QRect area(ax.begin, ay.begin, ax.end - ax.begin, ay.end - ay.begin);

    // A source sharing the target's pixels must be read before it is written over. Pixel for
    // pixel, rows are taken in an order that reads each before it changes, through a copy of
    // the row; a stretch copies what it reads first.
    QImage sourceCopy;
    const QImage* sourceImage = nullptr;
    bool inPlace = false;
    if (useSource) {
        GdiReleaseImage(source->image);
        sourceImage = source->image;
        if (source->image == dc.target || source->image->constBits() == dc.target->constBits()) {
            if (ax.identity && ay.identity) {
                inPlace = true;
            } else {
                int x0, x1, y0, y1;
                AxisSourceSpan(ax, &x0, &x1);
                AxisSourceSpan(ay, &y0, &y1);
                // Row by row: QImage::copy of a part goes pixel by pixel.
                sourceCopy = QImage(x1 - x0 + 1, y1 - y0 + 1, QImage::Format_RGB32);
                if (sourceCopy.isNull())
                    return false;
                for (int y = y0; y <= y1; ++y)
                    std::memcpy(sourceCopy.scanLine(y - y0),
                                reinterpret_cast<const QRgb*>(source->image->constScanLine(y)) + x0,
                                size_t(x1 - x0 + 1) * sizeof(QRgb));
                MoveAxisSource(&ax, x0);
                MoveAxisSource(&ay, y0);
                sourceImage = &sourceCopy;
            }
        }
    }
    GdiReleaseImage(dc.target);

    const bool targetMono = TargetIsMonochromeDevice(dc);
    Conversion conversion = Conversion::none;
    if (useSource) {
        if (source->monochrome && !targetMono)
            conversion = Conversion::monoToColor;
        else if (!source->monochrome && targetMono)
            conversion = Conversion::colorToMono;
    }
    const QRgb text = ToRgb(GdiTargetColor(dc, dc.state.textColor));
    const QRgb back = ToRgb(GdiTargetColor(dc, dc.state.bkColor));
    const QRgb sourceBackground = useSource ? (source->background & 0xFFFFFFu) : 0;
    int mode = dc.state.stretchBltMode;
    const bool merge = (mode == BLACKONWHITE || mode == WHITEONBLACK || mode == HALFTONE) && (ax.shrinks || ay.shrinks);

    std::vector<QRgb> sourceRow(size_t(area.width()));
    std::vector<QRgb> patternRow(usePattern ? size_t(area.width()) : 0);
    const bool masked = usePattern && !pattern.lines.empty();
    std::vector<unsigned char> lineRow(masked ? size_t(area.width()) : 0);
    std::vector<QRgb> savedRow(masked ? size_t(area.width()) : 0);
    const POINT origin = dc.state.brushOrg;

    // The clip's rectangles come in bands of equal rows; bands and rows run upwards when an
    // in-place source lies above its destination.
    const QRegion pieces = clipped ? clip.intersected(area) : QRegion(area);
    const std::vector<QRect> rects(pieces.begin(), pieces.end());
    std::vector<std::pair<size_t, size_t>> bands;
    for (size_t i = 0; i < rects.size();) {
        size_t j = i + 1;
        while (j < rects.size() && rects[j].top() == rects[i].top())
            ++j;
        bands.emplace_back(i, j);
        i = j;
    }
    const bool upwards = inPlace && ay.offset < 0;
    if (upwards)
        std::reverse(bands.begin(), bands.end());
    std::vector<QRgb> rowCopy(inPlace ? size_t(area.width()) : 0);

    for (const auto& band : bands) {
        const QRect& first = rects[band.first];
        for (int step = 0; step < first.height(); ++step) {
            const int row = upwards ? first.bottom() - step : first.top() + step;
            QRgb* targetRow = reinterpret_cast<QRgb*>(dc.target->scanLine(row));
            if (inPlace) {
                const QRgb* line = reinterpret_cast<const QRgb*>(dc.target->constScanLine(row + ay.offset));
                std::copy(line + area.left() + ax.offset, line + area.right() + 1 + ax.offset, rowCopy.begin());
            }
            for (size_t r = band.first; r < band.second; ++r) {
                const int x0 = rects[r].left(), n = rects[r].width();
                QRgb* d = targetRow + x0;
                const QRgb* s = nullptr;
                if (inPlace) {
                    s = rowCopy.data() + (x0 - area.left());
                    if (conversion != Conversion::none) {
                        std::copy(s, s + n, sourceRow.begin());
                        ConvertRow(conversion, sourceRow.data(), n, text, back, sourceBackground);
                        s = sourceRow.data();
                    }
                } else if (useSource) {
                    const int ry = row - ay.begin;
                    if (merge) {
                        int rowLo = ay.identity ? row + ay.offset : ay.lo[size_t(ry)];
                        int rowHi = ay.identity ? row + ay.offset : ay.hi[size_t(ry)];
                        for (int i = 0; i < n; ++i) {
                            const int cx = x0 + i - ax.begin;
                            int colLo = ax.identity ? x0 + i + ax.offset : ax.lo[size_t(cx)];
                            int colHi = ax.identity ? x0 + i + ax.offset : ax.hi[size_t(cx)];
                            sourceRow[size_t(i)] = MergeBox(*sourceImage, rowLo, rowHi, colLo, colHi, mode);
                        }
                        s = sourceRow.data();
                    } else {
                        const int sy = ay.identity ? row + ay.offset : ay.keep[size_t(ry)];
                        const QRgb* line = reinterpret_cast<const QRgb*>(sourceImage->constScanLine(sy));
                        if (ax.identity) {
                            s = line + (x0 + ax.offset);
                            if (conversion != Conversion::none) {
                                std::copy(s, s + n, sourceRow.begin());
                                s = sourceRow.data();
                            }
                        } else {
                            const int* keep = ax.keep.data() + (x0 - ax.begin);
                            for (int i = 0; i < n; ++i)
                                sourceRow[size_t(i)] = line[keep[i]];
                            s = sourceRow.data();
                        }
                    }
                    if (conversion != Conversion::none)
                        ConvertRow(conversion, sourceRow.data(), n, text, back, sourceBackground);
                }
                const QRgb* p = nullptr;
                if (usePattern) {
                    PatternRow(pattern, origin, x0, row, n, patternRow.data(), lineRow.data());
                    p = patternRow.data();
                }
                if (masked) {
                    std::copy(d, d + n, savedRow.begin());
                    RopRow(index, d, s, p, n);
                    for (int i = 0; i < n; ++i)
                        if (!lineRow[size_t(i)])
                            d[i] = savedRow[size_t(i)];
                } else {
                    RopRow(index, d, s, p, n);
                }
            }
        }
    }
    GdiNotifyChanged(dc, area);
    return true;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop)
{
    GdiDC* dc = GdiCheckDC(dest);
    if (!dc)
        return FALSE;
    POINT origin;
    SIZE extent;
    DeviceRect(*dc, x, y, width, height, &origin, &extent);
    if (!GdiRopUsesSource(rop))
        return GdiRasterBlit(*dc, origin.x, origin.y, extent.cx, extent.cy, nullptr, rop) ? TRUE : FALSE;
    GdiDC* src = GdiCheckDC(source);
    if (!src || !src->target)
        return FALSE;
    GdiBlitSource blit;
    POINT srcOrigin;
    SIZE srcExtent;
    DeviceRect(*src, xSrc, ySrc, srcWidth, srcHeight, &srcOrigin, &srcExtent);
    DescribeSource(*src, &blit);
    blit.x = srcOrigin.x;
    blit.y = srcOrigin.y;
    blit.width = srcExtent.cx;
    blit.height = srcExtent.cy;
    return GdiRasterBlit(*dc, origin.x, origin.y, extent.cx, extent.cy, &blit, rop) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop)
{
    // The source rectangle has the same logical size; different mappings stretch.
    return StretchBlt(dest, x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || GdiRopUsesSource(rop))
        return FALSE;
    POINT origin;
    SIZE extent;
    DeviceRect(*dc, x, y, width, height, &origin, &extent);
    return GdiRasterBlit(*dc, origin.x, origin.y, extent.cx, extent.cy, nullptr, rop) ? TRUE : FALSE;
}
