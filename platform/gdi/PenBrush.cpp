/*
 * Turns a device context's pen and brush into painter state and fills rectangles by GDI's binary
 * raster operations. GdiFillDeviceRects picks the route: plain colours, and transparent hatches
 * under an operation other than copying, end in GdiFillSolidRects, which writes straight into the
 * image where it can; other brushes go through PainterBrush and the painter. The painter keeps its
 * pen, brush and composition mode from call to call, so a fill sets what it needs before drawing
 * and skips settings that already match. Pens pass through GdiDCStrokeStyle, which works in device
 * pixels, and GdiApplyPen, which hands the result to Qt.
 */
#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

namespace {

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// GDI's hatches, row by row from the brush origin; bit 7 is the origin's column.
const unsigned char hatchRows[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},   // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},   // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},   // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},   // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},   // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},   // HS_DIAGCROSS
};

// Row and column wrap at 8, negative ones too (-1 & 7 is 7), but hatch indexes the table unchecked
// and must be 0 to 5. For HS_FDIAGONAL, row 2 is 0x20; column 2 shifts it right by 5 and gives 1.
inline bool HatchBit(int hatch, int row, int column)
{
    return (hatchRows[hatch][row & 7] >> (7 - (column & 7))) & 1;
}

// The lengths of the cosmetic styles in pixels: GDI counts them in units of three pixels.
const int dashLengths[] = {18, 6};
const int dotLengths[] = {3, 3};
const int dashDotLengths[] = {9, 6, 3, 6};
const int dashDotDotLengths[] = {9, 3, 3, 3, 3, 3};
// Single pixels on and off, not units of three.
const int alternateLengths[] = {1, 1};

// Brushes as painter brushes, kept while they may be used again so that the painter sees the
// same brush data and need not set it up anew.
struct BrushKey {
    // Fields that play no part for a brush keep these defaults. PainterBrush relies on it: a solid
    // brush finds its entry again even after the text colour has changed, because the text colour
    // never enters its key.
    UINT style = BS_NULL;
    int hatch = 0;
    QRgb color = 0;
    QRgb background = 0;
    QRgb text = 0;
    bool opaque = false;
    // The cacheKey of the pattern image, or -1 for a dithered solid colour, which keeps it apart
    // from the plain brush of the same colour.
    qint64 pattern = 0;
    bool monochromeTarget = false;
    bool operator==(const BrushKey& o) const
    {
        return style == o.style && hatch == o.hatch && color == o.color && background == o.background &&
               text == o.text && opaque == o.opaque && pattern == o.pattern && monochromeTarget == o.monochromeTarget;
    }
};

struct CachedBrush {
    BrushKey key;
    QBrush brush;
};

// The list runs from the latest used to the longest unused: a hit is rotated to the front (A B C
// becomes C A B when C is asked for), and a seventeenth brush pushes out the last. The reference
// points into the vector, so it holds only until the next call; PainterBrush copies the brush at
// once. make runs only on a miss, before this function returns, so its captures may refer to the
// caller's locals.
const QBrush& CachedPainterBrush(const BrushKey& key, const std::function<QBrush()>& make)
{
    static std::vector<CachedBrush> cache;
    for (size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].key == key) {
            if (i > 0)
                std::rotate(cache.begin(), cache.begin() + long(i), cache.begin() + long(i) + 1);
            return cache.front().brush;
        }
    }
    if (cache.size() >= 16)
        cache.pop_back();
    cache.insert(cache.begin(), CachedBrush{key, make()});
    return cache.front().brush;
}

// The gaps of a transparent hatch are 0, fully transparent in the premultiplied format. The line
// colour comes from QColor::rgb with alpha 255, so it needs no premultiplying.
QImage HatchTexture(int hatch, QRgb color, QRgb background, bool opaque)
{
    QImage tile(8, 8, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 8; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < 8; ++x)
            line[x] = HatchBit(hatch, y, x) ? color : (opaque ? background : 0);
    }
    return tile;
}

// The brush as a painter brush, or a NoBrush brush for a null brush.
QBrush PainterBrush(GdiDC& dc, const GdiBrush& brush)
{
    BrushKey key;
    key.style = brush.style;
    key.monochromeTarget = GdiTargetIsMonochrome(dc);
    switch (brush.style) {
    case BS_SOLID: {
        COLORREF c = GdiResolveColor(dc, brush.color);
        key.color = ToQColor(c).rgb();
        QImage dither;
        // Black and white exist on a monochrome target as they are. Any other colour is dithered
        // if a pattern can be had, otherwise replaced by the nearer of the two before it goes into
        // the key.
        if (key.monochromeTarget && c != RGB(0, 0, 0) && c != RGB(255, 255, 255)) {
            if (GdiMonochromeBrushPattern(dc, c, &dither)) {
                key.pattern = -1;
                return CachedPainterBrush(key, [&] { return QBrush(dither); });
            }
            key.color = ToQColor(GdiNearestMonochrome(c)).rgb();
        }
        return CachedPainterBrush(key, [&] { return QBrush(QColor::fromRgb(key.color)); });
    }
    case BS_HATCHED: {
        key.hatch = std::min(std::max(brush.hatch, 0), 5);
        key.color = ToQColor(GdiTargetColor(dc, brush.color)).rgb();
        key.opaque = dc.state.bkMode == OPAQUE;
        // The background counts only for opaque hatches; keyed regardless, each new background
        // colour would build another tile that looks the same.
        if (key.opaque)
            key.background = ToQColor(GdiTargetColor(dc, dc.state.bkColor)).rgb();
        return CachedPainterBrush(
            key, [&] { return QBrush(HatchTexture(key.hatch, key.color, key.background, key.opaque)); });
    }
    case BS_PATTERN:
    case BS_PATTERN8X8:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
    case BS_DIBPATTERN8X8: {
        if (brush.pattern.isNull())
            return QBrush();
        // Qt gives an image a new cacheKey when its pixels are changed, so an edited pattern does
        // not find its old tile.
        key.pattern = brush.pattern.cacheKey();
        if (brush.monochromePattern) {
            // Black bits draw in the text colour, white ones in the background colour.
            key.text = ToQColor(GdiTargetColor(dc, dc.state.textColor)).rgb();
            key.background = ToQColor(GdiTargetColor(dc, dc.state.bkColor)).rgb();
        } else if (!key.monochromeTarget) {
            return CachedPainterBrush(key, [&] { return QBrush(brush.pattern); });
        }
        // The tile is recoloured once per key, not per fill. The mask drops the alpha byte, so
        // that only the colour bits decide whether a pixel is black.
        return CachedPainterBrush(key, [&] {
            QImage tile = brush.pattern.convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < tile.height(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
                for (int x = 0; x < tile.width(); ++x) {
                    if (brush.monochromePattern)
                        line[x] = (line[x] & 0xFFFFFF) == 0 ? key.text : key.background;
                    else
                        line[x] = ToQColor(GdiTargetColor(dc, RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])))).rgb();
                }
            }
            return QBrush(tile);
        });
    }
    default:
        return QBrush();
    }
}

// Textures are compared by the cacheKey of their image, not pixel by pixel. This works because
// CachedPainterBrush returns the same image for the same key; a tile built afresh would differ
// each time and be set again.
void SetPainterBrush(QPainter& painter, const QBrush& brush, const POINT& origin)
{
    const QBrush& current = painter.brush();
    bool same = current.style() == brush.style();
    if (same && brush.style() == Qt::SolidPattern)
        same = current.color() == brush.color();
    else if (same)
        same = current.textureImage().cacheKey() == brush.textureImage().cacheKey();
    if (!same)
        painter.setBrush(brush);
    // The origin is checked apart from the brush, since the same texture may be wanted at another
    // origin. Solid brushes look alike from any origin and leave it alone.
    if (brush.style() == Qt::TexturePattern && painter.brushOrigin() != QPoint(origin.x, origin.y))
        painter.setBrushOrigin(QPoint(origin.x, origin.y));
}

void SetComposition(QPainter& painter, int rop2)
{
    QPainter::CompositionMode mode = GdiRop2Composition(rop2);
    if (painter.compositionMode() != mode)
        painter.setCompositionMode(mode);
}

// The runs of a transparent hatch's lines within rectangles, for the raster operations a
// texture with transparent gaps cannot express.
std::vector<QRect> HatchLines(const GdiDC& dc, const GdiBrush& brush, const QRect* rects, int count)
{
    const int hatch = std::min(std::max(brush.hatch, 0), 5);
    const POINT org = dc.state.brushOrg;
    // The remainder of a negative number is negative in C++, hence the +8 and second % 8: x = -3
    // with origin 2 gives -5, then 3. The difference is taken in 64 bits so that far-apart
    // coordinates cannot overflow.
    auto column = [&org](int x) { return int(((long long)x - org.x) % 8 + 8) % 8; };
    std::vector<QRect> runs;
    for (int i = 0; i < count; ++i) {
        const QRect& r = rects[i];
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const int row = int(((long long)y - org.y) % 8 + 8) % 8;
            if (hatchRows[hatch][row] == 0)
                continue;
            if (hatchRows[hatch][row] == 0xFF) {
                runs.push_back(QRect(r.left(), y, r.width(), 1));
                continue;
            }
            int x = r.left();
            while (x <= r.right()) {
                if (!HatchBit(hatch, row, column(x))) {
                    ++x;
                    continue;
                }
                // A run may cross from one tile into the next. Row 0 of HS_DIAGCROSS is 0x81, so
                // from x = 0 to 15 with origin 0 the runs are 0, 7 to 8, and 15. Runs of one
                // rectangle never overlap, so an XOR touches each pixel once.
                int end = x;
                while (end + 1 <= r.right() && HatchBit(hatch, row, column(end + 1)))
                    ++end;
                runs.push_back(QRect(x, y, end - x + 1, 1));
                x = end + 1;
            }
        }
    }
    return runs;
}

// Plain fills are nearly all of a page's pixels; the compiler leaves the simple loop storing
// one pixel at a time.
inline void FillRow(QRgb* pixels, int count, QRgb color)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(color));
    // Unaligned stores, because a row may start at any pixel. A count of 15 goes as 8, then 4,
    // then 3 single pixels in the last loop.
    for (; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i + 4), four);
    }
    if (i + 4 <= count) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), four);
        i += 4;
    }
#endif
    for (; i < count; ++i)
        pixels[i] = color;
}

// One row of pixels combined with a colour by a binary raster operation; the alpha byte stays.
template <typename Op>
inline void CombineRow(QRgb* pixels, int count, QRgb color, Op op)
{
    // op takes the colour first and the pixel second. Operations such as XOR turn two alpha bytes
    // of 0xFF into 0, so alpha is put back to 0xFF after each one.
    for (int i = 0; i < count; ++i)
        pixels[i] = op(color, pixels[i]) | 0xFF000000u;
}

// Choosing the operation here, once per row, gives each case its own loop with no test per pixel.
// Whatever has no case, R2_COPYPEN among them, is a plain copy.
void CombineRow(int rop2, QRgb* p, int n, QRgb c)
{
    switch (rop2) {
    case R2_BLACK:
        return CombineRow(p, n, c, [](QRgb, QRgb) { return QRgb(0); });
    case R2_NOTMERGEPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return ~(s | d); });
    case R2_MASKNOTPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return ~s & d; });
    case R2_NOTCOPYPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb) { return ~s; });
    case R2_MASKPENNOT:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return s & ~d; });
    case R2_NOT:
        return CombineRow(p, n, c, [](QRgb, QRgb d) { return ~d; });
    // White over 0xFF112233 gives 0x00EEDDCC, stored as 0xFFEEDDCC; the same fill again brings the
    // old pixel back.
    case R2_XORPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return s ^ d; });
    case R2_NOTMASKPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return ~(s & d); });
    case R2_MASKPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return s & d; });
    case R2_NOTXORPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return ~(s ^ d); });
    case R2_NOP:
        return;
    case R2_MERGENOTPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return ~s | d; });
    case R2_MERGEPENNOT:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return s | ~d; });
    case R2_MERGEPEN:
        return CombineRow(p, n, c, [](QRgb s, QRgb d) { return s | d; });
    case R2_WHITE:
        return CombineRow(p, n, c, [](QRgb, QRgb) { return QRgb(0xFFFFFFFFu); });
    default:
        FillRow(p, n, c | 0xFF000000u);
        return;
    }
}

}  // namespace

// Returns false only when there is no painter to be had; nothing to draw counts as success.
// Rectangles are in device pixels and may reach beyond the image or the clip, as both routes cut
// them.
bool GdiFillSolidRects(GdiDC& dc, QRgb color, const QRect* rects, int count, int rop2)
{
    if (count <= 0 || rop2 == R2_NOP)
        return true;
    QPainter* painter = GdiPainter(dc);
    if (!painter)
        return false;
    QImage* image = dc.target;
    QRegion clip;
    const bool clipped = GdiEffectiveClip(dc, &clip);
    // Direct writing takes four bytes per pixel for granted, and its work grows with rectangles
    // times clip parts. Other formats and clips of more than 16 parts are therefore left to the
    // painter.
    if (image->format() != QImage::Format_RGB32 || (clipped && clip.rectCount() > 16)) {
        if (painter->pen().style() != Qt::NoPen)
            painter->setPen(Qt::NoPen);
        SetComposition(*painter, rop2);
        const QColor c = QColor::fromRgb(color);
        const QBrush& current = painter->brush();
        if (current.style() != Qt::SolidPattern || current.color() != c)
            painter->setBrush(c);
        painter->drawRects(rects, count);
        return true;
    }
    // The painter draws into the same buffer, which must not be shared with a copy.
    if (!image->isDetached())
        GdiReleaseImage(image);
    const QRect bounds = image->rect();
    QRect single = bounds;
    const QRect* areas = &single;
    int areaCount = 1;
    // Every fill of a paint has the window's clip; the list is kept for the next one.
    thread_local std::vector<QRect> clipRects;
    clipRects.clear();
    // A clip that misses the image leaves no areas, so nothing is drawn. The rectangles of a
    // QRegion do not overlap, so no pixel is combined twice because of the clip.
    if (clipped) {
        for (const QRect& r : clip) {
            QRect c = r & bounds;
            if (!c.isEmpty())
                clipRects.push_back(c);
        }
        areas = clipRects.data();
        areaCount = int(clipRects.size());
    }
    // Keep this after the isDetached check: on a shared image bits() first copies the pixels into
    // a new buffer, and the pointer would no longer lead to the one the painter uses.
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int i = 0; i < count; ++i) {
        const QRect& r = rects[i];
        for (int k = 0; k < areaCount; ++k) {
            const QRect& a = areas[k];
            // QRect's right and bottom are the last pixels inside, hence <= below and the + 1 in
            // the count. A rectangle from x = 10 of width 5 ends at 14; cut by a clip starting at
            // 12 it leaves 12 to 14, three pixels.
            const int left = std::max(r.left(), a.left()), right = std::min(r.right(), a.right());
            const int top = std::max(r.top(), a.top()), bottom = std::min(r.bottom(), a.bottom());
            if (left > right || top > bottom)
                continue;
            for (int y = top; y <= bottom; ++y)
                CombineRow(rop2, reinterpret_cast<QRgb*>(bits + stride * y) + left, right - left + 1, color);
        }
    }
    return true;
}

// Keep this in step with the CombineRow switch: GdiFillSolidRects takes one or the other depending
// on image format and clip, and the same operation must give the same pixels either way.
QPainter::CompositionMode GdiRop2Composition(int rop2)
{
    switch (rop2) {
    case R2_BLACK:
        return QPainter::RasterOp_ClearDestination;
    case R2_NOTMERGEPEN:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN:
        return QPainter::RasterOp_NotSourceAndDestination;
    case R2_NOTCOPYPEN:
        return QPainter::RasterOp_NotSource;
    case R2_MASKPENNOT:
        return QPainter::RasterOp_SourceAndNotDestination;
    case R2_NOT:
        return QPainter::RasterOp_NotDestination;
    case R2_XORPEN:
        return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTMASKPEN:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MASKPEN:
        return QPainter::RasterOp_SourceAndDestination;
    case R2_NOTXORPEN:
        return QPainter::RasterOp_NotSourceXorDestination;
    case R2_NOP:
        // Callers draw nothing for R2_NOP; should they draw, the destination stays as it is.
        return QPainter::CompositionMode_Destination;
    case R2_MERGENOTPEN:
        return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT:
        return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGEPEN:
        return QPainter::RasterOp_SourceOrDestination;
    case R2_WHITE:
        return QPainter::RasterOp_SetDestination;
    default:
        // R2_COPYPEN ends here. Source-over rather than a bare copy lets the destination show
        // through the gaps of a transparent hatch tile.
        return QPainter::CompositionMode_SourceOver;
    }
}

// Never less than 1, so a pen thinned by scaling still draws: width 1 at scale 0.25 rounds to 0
// and becomes 1, while width 3 at 0.5 gives 2.
int GdiPenDeviceWidth(const GdiDC& dc)
{
    const GdiPen* pen = dc.state.pen;
    if (!pen || pen->width <= 0)
        return 1;
    // A width is a length along x in logical units; GDI rounds the device length.
    double w = std::floor(double(pen->width) * GdiScaleX(dc) + 0.5);
    // Written as a negation so that NaN also ends up as 1. The upper bound below is needed because
    // converting a double too large for int is undefined.
    if (!(w >= 1.0))
        return 1;
    return w > 1e6 ? 1000000 : int(w);
}

// Works out the stroke without touching the painter. With no pen, PS_NULL or a geometric pen with
// a null brush, the style comes back as constructed. Otherwise it is thin, with dashes in pixels,
// or wide, with dashPattern in multiples of the width.
GdiStrokeStyle GdiDCStrokeStyle(const GdiDC& dc)
{
    GdiStrokeStyle s;
    const GdiPen* pen = dc.state.pen;
    if (!pen)
        return s;
    const DWORD kind = pen->style & PS_STYLE_MASK;
    if (kind == PS_NULL)
        return s;
    // Both tests are needed: the type bits count only for an extended pen. A geometric pen takes
    // its colour from its brush, others from the pen itself.
    const bool geometric = pen->objectType == OBJ_EXTPEN && (pen->style & PS_TYPE_MASK) == PS_GEOMETRIC;
    const LOGBRUSH& lb = pen->brush;
    if (geometric && lb.lbStyle == BS_NULL)
        return s;
    s.color = ToQColor(GdiTargetColor(dc, geometric ? lb.lbColor : pen->color));
    s.width = pen->width <= 0 ? 1 : GdiPenDeviceWidth(dc);
    // The device width decides, not the pen type: a geometric pen scaled down to one pixel is thin
    // too, and its caps, joins and miter limit are not read.
    if (s.width <= 1) {
        s.kind = GdiStrokeStyle::thin;
        s.width = 1;
        const int* lengths = nullptr;
        int count = 0;
        switch (kind) {
        case PS_DASH:
            lengths = dashLengths, count = 2;
            break;
        case PS_DOT:
            lengths = dotLengths, count = 2;
            break;
        case PS_DASHDOT:
            lengths = dashDotLengths, count = 4;
            break;
        case PS_DASHDOTDOT:
            lengths = dashDotDotLengths, count = 6;
            break;
        case PS_ALTERNATE:
            lengths = alternateLengths, count = 2;
            break;
        case PS_USERSTYLE:
            for (DWORD length : pen->userStyle) {
                // Cosmetic user styles count in the same three-pixel units; geometric ones
                // in logical units.
                double pixels = geometric ? double(length) * GdiScaleX(dc) : double(length) * 3;
                s.dashes.push_back(int(std::min(std::max(std::floor(pixels + 0.5), 0.0), 1e6)));
            }
            break;
        default:
            break;
        }
        if (lengths)
            s.dashes.assign(lengths, lengths + count);
        if (s.dashes.size() % 2)
            s.dashes.insert(s.dashes.end(), s.dashes.begin(), s.dashes.end());
        int period = 0;
        for (int d : s.dashes)
            period += d;
        // A user style of zeros alone has no length to repeat; without dashes the line is drawn
        // solid.
        if (period <= 0)
            s.dashes.clear();
        return s;
    }
    s.kind = GdiStrokeStyle::wide;
    s.insideFrame = kind == PS_INSIDEFRAME;
    s.patterned = geometric && lb.lbStyle != BS_SOLID;
    if (geometric) {
        switch (pen->style & PS_ENDCAP_MASK) {
        case PS_ENDCAP_SQUARE:
            s.cap = Qt::SquareCap;
            break;
        case PS_ENDCAP_FLAT:
            s.cap = Qt::FlatCap;
            break;
        default:
            s.cap = Qt::RoundCap;
            break;
        }
        switch (pen->style & PS_JOIN_MASK) {
        case PS_JOIN_BEVEL:
            s.join = Qt::BevelJoin;
            break;
        case PS_JOIN_MITER:
            // Beyond the miter limit GDI bevels the join, as SVG's miter does, not cut it off.
            s.join = Qt::SvgMiterJoin;
            break;
        default:
            s.join = Qt::RoundJoin;
            break;
        }
        s.miterLimit = std::max(1.0, double(dc.state.miterLimit));
        // Styled geometric pens scale their dashes with the width; CreatePen's wide pens are solid.
        switch (kind) {
        case PS_DASH:
            // QPen counts these in pen widths: at width 4 the dash is 12 pixels and the gap 4.
            s.dashPattern = {3, 1};
            break;
        case PS_DOT:
            s.dashPattern = {1, 1};
            break;
        case PS_DASHDOT:
            s.dashPattern = {3, 1, 1, 1};
            break;
        case PS_DASHDOTDOT:
            s.dashPattern = {3, 1, 1, 1, 1, 1};
            break;
        case PS_USERSTYLE:
            // Divided by the width because QPen multiplies by it again: length 10 at scale 2 and
            // width 4 gives 5. The width is at least 2 here, and the lower bound keeps each entry
            // above zero.
            for (DWORD length : pen->userStyle)
                s.dashPattern.push_back(std::max(double(length) * GdiScaleX(dc) / s.width, 1e-3));
            // QPen expects dash and gap in pairs, so {3, 1, 2} becomes {3, 1, 2, 3, 1, 2}.
            if (s.dashPattern.size() % 2)
                s.dashPattern += s.dashPattern;
            break;
        default:
            break;
        }
    }
    return s;
}

// Returns false when there is nothing to stroke. The painter's pen is then off, so a shape drawn
// next gets no outline from an earlier pen.
bool GdiApplyPen(GdiDC& dc, QPainter& painter)
{
    const GdiStrokeStyle s = GdiDCStrokeStyle(dc);
    if (s.kind == GdiStrokeStyle::none) {
        if (painter.pen().style() != Qt::NoPen)
            painter.setPen(Qt::NoPen);
        return false;
    }
    QPen pen(s.color);
    if (s.kind == GdiStrokeStyle::thin) {
        // Width 0 is Qt's cosmetic pen, one pixel wide under any transform, so its dash lengths
        // count pixels. Other caps would lengthen each dash into its gap.
        pen.setWidth(0);
        pen.setCapStyle(Qt::FlatCap);
        if (!s.dashes.empty()) {
            QVector<qreal> pattern;
            for (int d : s.dashes)
                pattern.push_back(std::max(d, 1));
            pen.setDashPattern(pattern);
        }
    } else {
        pen.setWidth(s.width);
        pen.setCapStyle(s.cap);
        pen.setJoinStyle(s.join);
        // Qt's limit bounds the tip's distance from the joint in half widths, which is GDI's
        // miter length over the width.
        pen.setMiterLimit(s.miterLimit);
        if (!s.dashPattern.isEmpty())
            pen.setDashPattern(s.dashPattern);
    }
    painter.setPen(pen);
    return true;
}

// A null brush means the device context's own. On false the painter still holds its earlier brush,
// so the caller must not fill with it.
bool GdiApplyBrush(GdiDC& dc, QPainter& painter, GdiBrush* brush)
{
    if (!brush)
        brush = dc.state.brush;
    if (!brush || brush->style == BS_NULL)
        return false;
    const QBrush& b = PainterBrush(dc, *brush);
    if (b.style() == Qt::NoBrush)
        return false;
    SetPainterBrush(painter, b, dc.state.brushOrg);
    return true;
}

// Like GdiFillSolidRects, returns false only for want of a painter. Solid colours on a monochrome
// target take the painter route, as they may need a dither tile.
bool GdiFillDeviceRects(GdiDC& dc, const QRect* rects, int count, GdiBrush* brush, int rop2)
{
    if (!brush)
        brush = dc.state.brush;
    if (count <= 0 || rop2 == R2_NOP || !brush || brush->style == BS_NULL)
        return true;
    if (brush->style == BS_SOLID && !GdiTargetIsMonochrome(dc)) {
        COLORREF c = GdiResolveColor(dc, brush->color);
        return GdiFillSolidRects(dc, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)), rects, count, rop2);
    }
    // Raster operations ignore transparency and would combine the tile's gaps as black pixels, so
    // only the hatch lines are filled, as solid runs. R2_COPYPEN respects alpha and can use the
    // tile.
    if (brush->style == BS_HATCHED && dc.state.bkMode != OPAQUE && rop2 != R2_COPYPEN) {
        const std::vector<QRect> lines = HatchLines(dc, *brush, rects, count);
        return GdiFillSolidRects(dc, ToQColor(GdiTargetColor(dc, brush->color)).rgb(), lines.data(), int(lines.size()),
                                 rop2);
    }
    QPainter* painter = GdiPainter(dc);
    if (!painter)
        return false;
    if (!GdiApplyBrush(dc, *painter, brush))
        return true;
    if (painter->pen().style() != Qt::NoPen)
        painter->setPen(Qt::NoPen);
    SetComposition(*painter, rop2);
    painter->drawRects(rects, count);
    return true;
}

// A hatch outside the six styles has no lines here, whereas the fills clamp it to the nearest
// style. The range check must come first, as HatchBit does none.
bool GdiHatchBit(int hatch, int row, int column)
{
    return hatch >= HS_HORIZONTAL && hatch <= HS_DIAGCROSS && HatchBit(hatch, row, column);
}
