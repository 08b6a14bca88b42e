// GDI's text output: TextOut and ExtTextOut with the DC's alignment, background, character
// extra and the font's escapement, DrawText's formatting, and tabbed text. Glyphs are drawn in
// the text colour straight into the target's pixels, whatever the raster operation, as GDI does:
// one bit per pixel, or smoothed in grey levels at the sizes the font asks for.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <QPainter>
#include <QPolygonF>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GlyphContours.h"
#include "platform/gdi/RealizedFont.h"

namespace {

// Where each character's pen position lies along the baseline, in device pixels from the
// start of the text, and the advance of the whole text.
struct Run {
    std::vector<double> offsets;
    double width = 0;
};

Run Layout(const RealizedFont& font, const GdiDC& dc, const unsigned char* text, int length, const INT* dx)
{
    Run run;
    run.offsets.resize(size_t(length));
    const double extra = dc.state.charExtra * font.ScaleX();
    double at = 0;
    for (int i = 0; i < length; ++i) {
        run.offsets[size_t(i)] = at;
        // Explicit advances replace the font's; the character extra only spaces the font's.
        at += dx ? dx[i] * font.ScaleX() : font.Advance(text[i]) + extra;
    }
    run.width = at;
    return run;
}

double Snap(double v)
{
    return std::round(v * 64.0) / 64.0;
}

// Where a rotated glyph starts: on a whole pixel, as GDI places them, the start of the line cut to
// whole pixels and each glyph's offset along the turned baseline cut to whole pixels from there.
// Glyphs cut at a fraction of a pixel would cover a pixel more or less than GDI's at each stem, and
// glyphs rounded otherwise stray a pixel from GDI's along the line.
class RotatedPen {
public:
    RotatedPen(double startX, double startY, double c, double s)
        : m_x(std::trunc(startX)), m_y(std::trunc(startY)), m_c(c), m_s(s)
    {
    }

    int X(double along) const { return int(m_x + std::trunc(along * m_c)); }
    int Y(double along) const { return int(m_y - std::trunc(along * m_s)); }

private:
    double m_x, m_y;
    double m_c, m_s;
};

// Writes into the DC's target pixel by pixel within the clip, and tells the owner what changed.
class PixelWriter {
public:
    PixelWriter(GdiDC& dc, const QRect* extraClip) : m_dc(dc), m_image(dc.target)
    {
        if (!m_image || m_image->isNull())
            return;
        if (dc.state.bitmap && dc.state.bitmap->dibBitsNewer)
            GdiDibSectionToImage(*dc.state.bitmap);
        // Writing must not detach the image from an open painter's buffer.
        if (!m_image->isDetached())
            GdiReleaseImage(m_image);
        QRegion clip;
        m_clipped = GdiEffectiveClip(dc, &clip);
        if (extraClip) {
            clip = m_clipped ? clip.intersected(*extraClip) : QRegion(*extraClip);
            m_clipped = true;
        }
        QRect bounds = m_image->rect();
        if (m_clipped) {
            for (const QRect& r : clip.intersected(bounds))
                m_rects.push_back(r);
        } else {
            m_rects.push_back(bounds);
        }
        m_direct = m_image->format() == QImage::Format_RGB32 || m_image->format() == QImage::Format_ARGB32 ||
                   m_image->format() == QImage::Format_ARGB32_Premultiplied;
    }

    bool Usable() const { return m_image && !m_image->isNull() && !m_rects.empty(); }
    // The pixels writing can reach, about a pen position.
    QRect ReachFrom(int penX, int penY) const
    {
        QRect reach;
        for (const QRect& r : m_rects)
            reach |= r;
        return reach.translated(-penX, -penY);
    }

    void SetColor(COLORREF color)
    {
        COLORREF shown = GdiTargetColor(m_dc, color);
        m_color = qRgb(GetRValue(shown), GetGValue(shown), GetBValue(shown));
    }

    void Plot(int x, int y)
    {
        for (const QRect& r : m_rects)
            if (r.contains(x, y)) {
                Write(x, y);
                return;
            }
    }

    void Fill(const QRect& area)
    {
        for (const QRect& r : m_rects) {
            QRect part = r.intersected(area);
            if (part.isEmpty())
                continue;
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x)
                    Write(x, y);
        }
    }

    // Whether smoothed glyphs can be blended into the target: GDI smooths text only on targets of
    // more than 8 bits a pixel, never into monochrome or palette bitmaps.
    bool Blends() const { return m_direct && TargetBits() > 8; }

    void Glyph(const FontGlyphBitmap& bitmap, int penX, int penY)
    {
        const int left = penX + bitmap.left, top = penY + bitmap.top;
        QRect box(left, top, bitmap.width, bitmap.height);
        for (const QRect& r : m_rects) {
            QRect part = r.intersected(box);
            for (int y = part.top(); y <= part.bottom(); ++y)
                for (int x = part.left(); x <= part.right(); ++x) {
                    if (!bitmap.grey) {
                        if (bitmap.Pixel(x - left, y - top))
                            Write(x, y);
                    } else if (const int level = bitmap.Level(x - left, y - top); level > 1) {
                        // GDI leaves the faintest level out.
                        Blend(x, y, level);
                    }
                }
        }
    }

    ~PixelWriter()
    {
        if (m_right >= m_left)
            GdiNotifyChanged(m_dc, QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom)));
    }

private:
    // GDI's blend of a smoothed glyph's level into the pixel below, channel by channel: the text
    // colour pulls the pixel toward itself by a gamma-corrected share of the way.
    static int BlendChannel(int below, int text, int level)
    {
        static const int ramp[FontGlyphBitmap::fullLevel + 1] = {0,    0x4d, 0x68, 0x7c, 0x8c, 0x9a, 0xa7, 0xb2, 0xbd,
                                                                 0xc7, 0xd0, 0xd9, 0xe1, 0xe9, 0xf0, 0xf8, 0xff};
        if (below == text)
            return below;
        if (below > text) {
            const int most = ramp[FontGlyphBitmap::fullLevel - level] +
                             (0xff - ramp[FontGlyphBitmap::fullLevel - level]) * text / 0xff;
            return text + (below - text) * (most - text) / (0xff - text);
        }
        const int least = ramp[level] * text / 0xff;
        return text - (text - below) * (text - least) / text;
    }

    int TargetBits() const { return m_dc.state.bitmap ? m_dc.state.bitmap->bitsPerPixel : 32; }

    void Blend(int x, int y, int level)
    {
        QRgb& pixel = reinterpret_cast<QRgb*>(m_image->scanLine(y))[x];
        const QRgb text = m_color;
        COLORREF blended = RGB(BlendChannel(qRed(pixel), qRed(text), level),
                               BlendChannel(qGreen(pixel), qGreen(text), level),
                               BlendChannel(qBlue(pixel), qBlue(text), level));
        // A target of fewer bits keeps only the shades it can hold.
        if (TargetBits() < 24)
            blended = GdiTargetColor(m_dc, blended);
        pixel = qRgba(GetRValue(blended), GetGValue(blended), GetBValue(blended), qAlpha(text));
        m_left = std::min(m_left, x);
        m_right = std::max(m_right, x);
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y);
    }

    void Write(int x, int y)
    {
        if (m_direct)
            reinterpret_cast<QRgb*>(m_image->scanLine(y))[x] = m_color;
        else
            m_image->setPixel(x, y, m_color);
        m_left = std::min(m_left, x);
        m_right = std::max(m_right, x);
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y);
    }

    GdiDC& m_dc;
    QImage* m_image;
    bool m_clipped = false;
    bool m_direct = true;
    std::vector<QRect> m_rects;
    QRgb m_color = 0;
    int m_left = INT_MAX, m_top = INT_MAX, m_right = INT_MIN, m_bottom = INT_MIN;   // what was written
};

// Fills a rotated rectangle (the cell of rotated text, a rotated underline) through a painter.
void FillPolygon(GdiDC& dc, const QPolygonF& polygon, COLORREF color, const QRect* extraClip)
{
    QPainter* painter = GdiPainter(dc);
    if (!painter)
        return;
    COLORREF shown = GdiTargetColor(dc, color);
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    if (extraClip)
        painter->setClipRect(*extraClip, Qt::IntersectClip);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(GetRValue(shown), GetGValue(shown), GetBValue(shown)));
    painter->drawPolygon(polygon);
    painter->restore();
    // The glyphs that follow are written straight into the pixels.
    GdiEndPainting(dc);
    QRect bounds = polygon.boundingRect().toAlignedRect();
    if (extraClip)
        bounds &= *extraClip;
    GdiNotifyChanged(dc, bounds.adjusted(-1, -1, 1, 1));
}

// Adds the glyph outlines of the text to the DC's open path, in device coordinates.
void AddToPath(GdiDC& dc, const RealizedFont& font, const unsigned char* text, int length, const Run& run,
               double originX, double originY, double c, double s)
{
    for (int i = 0; i < length; ++i) {
        FontGlyphOutline outline;
        if (!font.Face().Outline(font.Size(), font.Glyph(text[i]), true, &outline))
            continue;
        std::vector<GlyphContour> contours = GlyphContours(outline);
        GlyphContoursToBezier(contours);
        const double penX = originX + run.offsets[size_t(i)] * c, penY = originY - run.offsets[size_t(i)] * s;
        auto device = [&](const GlyphPoint& p) {
            return QPointF(penX + p.x * c - p.y * s, penY - (p.x * s + p.y * c));
        };
        for (const GlyphContour& contour : contours) {
            GdiPathMoveTo(dc, device(contour.start));
            for (const GlyphRecord& record : contour.records) {
                if (record.type == TT_PRIM_LINE) {
                    for (const GlyphPoint& p : record.points)
                        GdiPathLineTo(dc, device(p));
                } else {
                    for (size_t k = 0; k + 2 < record.points.size(); k += 3)
                        GdiPathBezierTo(dc, device(record.points[k]), device(record.points[k + 1]),
                                        device(record.points[k + 2]));
                }
            }
            GdiPathCloseFigure(dc);
        }
    }
}

// Horizontal lines of the font (underline, strike-out) under or through the text's advance,
// their thickness centred on the font's position.
void DrawTextLine(GdiDC& dc, PixelWriter& writer, double startX, double startY, double width, int position,
                  int thickness, double c, double s, COLORREF color, const QRect* extraClip)
{
    const int offsetAbove = position + thickness / 2;
    if (c == 1.0 && s == 0.0) {
        int x = int(std::lround(startX)), y = int(std::lround(startY)) - offsetAbove;
        writer.Fill(QRect(x, y, int(std::lround(width)), thickness));
        return;
    }
    QPolygonF line;
    auto at = [&](double along, double down) {
        return QPointF(startX + along * c + down * s, startY - along * s + down * c);
    };
    line << at(0, -offsetAbove) << at(width, -offsetAbove) << at(width, -offsetAbove + thickness)
         << at(0, -offsetAbove + thickness);
    FillPolygon(dc, line, color, extraClip);
}

BOOL DrawRun(GdiDC& dc, int x, int y, UINT options, const RECT* rect, const unsigned char* text, int length,
             const INT* dx)
{
    RealizedFont font;
    if (!font.Realize(dc))
        return FALSE;
    if (length < 0 || (length > 0 && !text))
        return FALSE;
    const UINT align = dc.state.textAlign;
    const bool updateCP = (align & TA_UPDATECP) != 0;
    POINT reference = updateCP ? dc.state.currentPosition : POINT{x, y};
    POINT ref = GdiToDevice(dc, reference.x, reference.y);
    Run run = Layout(font, dc, text, length, dx);

    const double angle = font.Escapement();
    const double c = Snap(std::cos(angle)), s = Snap(std::sin(angle));
    const bool upright = c == 1.0 && s == 0.0;
    const TEXTMETRIC& tm = font.Metrics();

    // The start of the baseline for the alignment.
    double shift = 0;
    switch (align & (TA_LEFT | TA_RIGHT | TA_CENTER)) {
    case TA_RIGHT:
        shift = upright ? std::round(run.width) : run.width;
        break;
    case TA_CENTER:
        shift = upright ? double(int(std::lround(run.width)) / 2) : run.width / 2;
        break;
    default:
        break;
    }
    double down = 0;
    switch (align & (TA_TOP | TA_BOTTOM | TA_BASELINE)) {
    case TA_BASELINE:
        down = 0;
        break;
    case TA_BOTTOM:
        down = -tm.tmDescent;
        break;
    default:
        down = tm.tmAscent;
        break;
    }
    const double startX = Snap(ref.x - shift * c + down * s), startY = Snap(ref.y + shift * s + down * c);

    if (GdiPathIsOpen(dc)) {
        AddToPath(dc, font, text, length, run, startX, startY, c, s);
    } else {
        QRect clipRect;
        if (rect)
            clipRect = GdiRectToDevice(dc, rect->left, rect->top, rect->right, rect->bottom);
        const bool clipped = rect && (options & ETO_CLIPPED);
        PixelWriter writer(dc, clipped ? &clipRect : nullptr);
        if (writer.Usable()) {
            if (rect && (options & ETO_OPAQUE)) {
                writer.SetColor(dc.state.bkColor);
                writer.Fill(clipRect);
            }
            if (length > 0 && dc.state.bkMode == OPAQUE) {
                writer.SetColor(dc.state.bkColor);
                if (upright) {
                    writer.Fill(QRect(int(startX), int(startY) - tm.tmAscent, int(std::lround(run.width)), tm.tmHeight));
                } else {
                    QPolygonF cell;
                    auto at = [&](double along, double below) {
                        return QPointF(startX + along * c + below * s, startY - along * s + below * c);
                    };
                    cell << at(0, -tm.tmAscent) << at(run.width, -tm.tmAscent) << at(run.width, tm.tmDescent)
                         << at(0, tm.tmDescent);
                    FillPolygon(dc, cell, dc.state.bkColor, clipped ? &clipRect : nullptr);
                }
            }
            writer.SetColor(dc.state.textColor);
            // GDI smooths the sizes the font asks it to, unless the font is made without smoothing.
            const bool grey = writer.Blends() && font.LogFont().lfQuality != NONANTIALIASED_QUALITY &&
                              font.Face().SmoothsAt(font.Size().ppem);
            // Rotated glyphs turn by the escapement's own sine and cosine: the rounded ones that
            // place the cell and the lines would stretch a large glyph by a fraction of a pixel.
            const double exactC = upright ? 1.0 : std::cos(angle), exactS = upright ? 0.0 : std::sin(angle);
            FontMatrix rotation;
            rotation.xx = exactC;
            rotation.xy = -exactS;
            rotation.yx = exactS;
            rotation.yy = exactC;
            const RotatedPen pen(ref.x - shift * exactC + down * exactS, ref.y + shift * exactS + down * exactC, exactC,
                                 exactS);
            for (int i = 0; i < length; ++i) {
                const UINT glyph = font.Glyph(text[i]);
                const double offset = run.offsets[size_t(i)];
                const int penX = upright ? int(startX) + int(std::lround(offset)) : pen.X(offset);
                const int penY = upright ? int(startY) : pen.Y(offset);
                const QRect reach = writer.ReachFrom(penX, penY);
                FontGlyphBitmap bitmap;
                if (!font.Face().Bitmap(font.Size(), glyph, rotation, 0.0, 0.0, &bitmap, grey, &reach))
                    continue;
                writer.Glyph(bitmap, penX, penY);
            }
            if (length > 0 && font.LogFont().lfUnderline)
                DrawTextLine(dc, writer, startX, startY, run.width, font.UnderlinePosition(), font.UnderlineThickness(),
                             c, s, dc.state.textColor, clipped ? &clipRect : nullptr);
            if (length > 0 && font.LogFont().lfStrikeOut)
                DrawTextLine(dc, writer, startX, startY, run.width, font.StrikeoutPosition(), font.StrikeoutThickness(),
                             c, s, dc.state.textColor, clipped ? &clipRect : nullptr);
        }
    }

    if (updateCP && length > 0) {
        // The current position moves along the baseline by the advance, in logical units.
        double move = 0;
        switch (align & (TA_LEFT | TA_RIGHT | TA_CENTER)) {
        case TA_RIGHT:
            move = -run.width;
            break;
        case TA_CENTER:
            move = 0;
            break;
        default:
            move = run.width;
            break;
        }
        const GdiDCState& st = dc.state;
        const int signX = (st.viewportExt.cx < 0) != (st.windowExt.cx < 0) ? -1 : 1;
        const int signY = (st.viewportExt.cy < 0) != (st.windowExt.cy < 0) ? -1 : 1;
        dc.state.currentPosition.x = reference.x + signX * font.ToLogicalX(move * c);
        dc.state.currentPosition.y = reference.y - signY * font.ToLogicalY(move * s);
    }
    return TRUE;
}

// --- Measuring and laying out text in logical units, for DrawText and tabbed text ------------

int Width(const RealizedFont& font, const GdiDC& dc, const std::string& text)
{
    if (text.empty())
        return 0;
    int sum = 0;
    for (unsigned char ch : text)
        sum += font.Advance(ch);
    return font.ToLogicalX(sum) + int(text.size()) * dc.state.charExtra;
}

// The next tab stop after `position` (relative to the origin of the stops).
int NextTabStop(int position, int count, const INT* stops, int defaultTab)
{
    if (count == 1 && stops && stops[0] > 0)
        defaultTab = stops[0];
    else if (count > 1 && stops) {
        for (int i = 0; i < count; ++i)
            if (std::abs(stops[i]) > position)
                return std::abs(stops[i]);
    }
    if (defaultTab <= 0)
        return position;
    return (position / defaultTab + 1) * defaultTab;
}

// The pieces of a line between tabs, with their starts relative to the line's start.
struct Piece {
    std::string text;
    int x;
};

std::vector<Piece> TabPieces(const RealizedFont& font, const GdiDC& dc, const std::string& line, int count,
                             const INT* stops, int defaultTab, int originOffset, int* width)
{
    std::vector<Piece> pieces;
    int x = 0;
    size_t begin = 0;
    while (true) {
        size_t tab = line.find('\t', begin);
        std::string part = line.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
        pieces.push_back({part, x});
        x += Width(font, dc, part);
        if (tab == std::string::npos)
            break;
        x = NextTabStop(x + originOffset, count, stops, defaultTab) - originOffset;
        begin = tab + 1;
    }
    *width = x;
    return pieces;
}

// One line of DrawText: its text (without prefixes) and the characters to underline.
struct FormattedLine {
    std::string text;
    std::vector<size_t> underlined;
};

// Removes the mnemonic prefixes: '&' underlines the next character, "&&" is an ampersand.
FormattedLine StripPrefixes(const std::string& text, bool noPrefix)
{
    FormattedLine line;
    if (noPrefix) {
        line.text = text;
        return line;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                line.text.push_back('&');
                ++i;
            } else if (i + 1 < text.size()) {
                line.underlined.push_back(line.text.size());
            }
            continue;
        }
        line.text.push_back(text[i]);
    }
    return line;
}

}  // namespace

BOOL TextOut(HDC handle, int x, int y, LPCSTR text, int length)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc)
        return FALSE;
    return DrawRun(*dc, x, y, 0, nullptr, reinterpret_cast<const unsigned char*>(text), length, nullptr);
}

BOOL ExtTextOut(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const INT* dx)
{
    GdiDC* dc = GdiCheckDC(handle);
    if (!dc || length > 0x7FFFFFFFu)
        return FALSE;
    return DrawRun(*dc, x, y, options, rect, reinterpret_cast<const unsigned char*>(text), int(length), dx);
}

DWORD GetTabbedTextExtent(HDC handle, LPCSTR text, int length, int tabPositions, const INT* tabStops)
{
    GdiDC* dc = GdiCheckDC(handle);
    RealizedFont font;
    if (!dc || !font.Realize(*dc) || length < 0 || (length > 0 && !text))
        return 0;
    if (length == 0)
        return 0;
    TEXTMETRIC tm = font.LogicalMetrics();
    int width = 0;
    TabPieces(font, *dc, std::string(text, size_t(length)), tabPositions, tabStops, 8 * tm.tmAveCharWidth, 0, &width);
    return DWORD(MAKELONG(width, tm.tmHeight));
}

LONG TabbedTextOut(HDC handle, int x, int y, LPCSTR text, int length, int tabPositions, const INT* tabStops,
                   int tabOrigin)
{
    GdiDC* dc = GdiCheckDC(handle);
    RealizedFont font;
    if (!dc || !font.Realize(*dc) || length < 0 || (length > 0 && !text))
        return 0;
    TEXTMETRIC tm = font.LogicalMetrics();
    if (length == 0)
        return MAKELONG(0, tm.tmHeight);
    int width = 0;
    const UINT align = dc->state.textAlign;
    const POINT start = (align & TA_UPDATECP) ? dc->state.currentPosition : POINT{x, y};
    std::vector<Piece> pieces = TabPieces(font, *dc, std::string(text, size_t(length)), tabPositions, tabStops,
                                          8 * tm.tmAveCharWidth, start.x - tabOrigin, &width);
    dc->state.textAlign = align & ~TA_UPDATECP;
    for (const Piece& piece : pieces)
        if (!piece.text.empty())
            DrawRun(*dc, start.x + piece.x, start.y, 0, nullptr, reinterpret_cast<const unsigned char*>(piece.text.data()),
                    int(piece.text.size()), nullptr);
    dc->state.textAlign = align;
    if (align & TA_UPDATECP)
        dc->state.currentPosition.x = start.x + width;
    return MAKELONG(width, tm.tmHeight);
}

int DrawText(HDC handle, LPCSTR text, int length, LPRECT rect, UINT format)
{
    GdiDC* dc = GdiCheckDC(handle);
    RealizedFont font;
    if (!dc || !rect || !text || !font.Realize(*dc))
        return 0;
    if (length < 0)
        length = int(std::strlen(text));
    int tabChars = 8;
    if (format & DT_TABSTOP) {
        // The tab size in characters takes the place of the flags in bits 8 to 15.
        tabChars = int((format >> 8) & 0xFF);
        format &= ~0xFF00u;
    }
    const TEXTMETRIC tm = font.LogicalMetrics();
    const int lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    const int tabWidth = (format & DT_EXPANDTABS) ? tabChars * tm.tmAveCharWidth : 0;
    const bool single = (format & DT_SINGLELINE) != 0;
    const int rectWidth = rect->right - rect->left;
    auto measure = [&](const std::string& s) {
        if (!(format & DT_EXPANDTABS))
            return Width(font, *dc, s);
        int w = 0;
        TabPieces(font, *dc, s, 0, nullptr, tabWidth, 0, &w);
        return w;
    };

    // Paragraphs at line breaks (one line for DT_SINGLELINE), then lines at word breaks.
    std::string all(text, size_t(length));
    std::vector<std::string> paragraphs;
    if (single) {
        paragraphs.push_back(all);
    } else {
        size_t begin = 0;
        while (begin < all.size()) {
            size_t end = all.find_first_of("\r\n", begin);
            if (end == std::string::npos) {
                paragraphs.push_back(all.substr(begin));
                break;
            }
            paragraphs.push_back(all.substr(begin, end - begin));
            begin = end + ((all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n') ? 2 : 1);
        }
    }
    std::vector<FormattedLine> lines;
    for (const std::string& paragraph : paragraphs) {
        FormattedLine stripped = StripPrefixes(paragraph, (format & DT_NOPREFIX) != 0);
        if (!(format & DT_WORDBREAK) || single) {
            lines.push_back(stripped);
            continue;
        }
        // Break between words, each measured with the spaces after it; a word wider than the
        // rectangle keeps a line of its own, without its spaces.
        const std::string& s = stripped.text;
        size_t lineStart = 0;
        while (true) {
            size_t end = lineStart;
            std::string current;
            while (end < s.size()) {
                size_t wordEnd = s.find(' ', end);
                if (wordEnd == std::string::npos)
                    wordEnd = s.size();
                size_t tokenEnd = s.find_first_not_of(' ', wordEnd);
                if (tokenEnd == std::string::npos)
                    tokenEnd = s.size();
                std::string candidate = s.substr(lineStart, tokenEnd - lineStart);
                if (measure(candidate) > rectWidth) {
                    if (current.empty()) {
                        current = s.substr(lineStart, wordEnd - lineStart);
                        end = tokenEnd;
                    }
                    break;
                }
                current = candidate;
                end = tokenEnd;
            }
            FormattedLine line;
            line.text = current;
            for (size_t u : stripped.underlined)
                if (u >= lineStart && u < lineStart + current.size())
                    line.underlined.push_back(u - lineStart);
            lines.push_back(line);
            if (end >= s.size())
                break;
            lineStart = end;
        }
    }
    if (format & DT_END_ELLIPSIS) {
        for (FormattedLine& line : lines) {
            if (measure(line.text) <= rectWidth)
                continue;
            std::string cut = line.text;
            while (!cut.empty() && measure(cut + "...") > rectWidth)
                cut.pop_back();
            line.text = cut + "...";
            line.underlined.erase(std::remove_if(line.underlined.begin(), line.underlined.end(),
                                                 [&cut](size_t u) { return u >= cut.size(); }),
                                  line.underlined.end());
        }
    }

    int widest = 0;
    for (const FormattedLine& line : lines)
        widest = std::max(widest, measure(line.text));
    const int height = int(lines.size()) * lineHeight;
    if (format & DT_CALCRECT) {
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return lines.empty() ? lineHeight : height;
    }

    int y = rect->top;
    int result = lines.empty() ? lineHeight : height;
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) {
        const int rectHeight = rect->bottom - rect->top;
        y = (format & DT_BOTTOM) ? rect->bottom - lineHeight : rect->top + (rectHeight - lineHeight + 1) / 2;
        result = y - rect->top + lineHeight;
    }
    const UINT savedAlign = dc->state.textAlign;
    dc->state.textAlign = TA_LEFT | TA_TOP;
    const UINT options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
    for (const FormattedLine& line : lines) {
        const int w = measure(line.text);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rectWidth - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        int pieceWidth = 0;
        std::vector<Piece> pieces = (format & DT_EXPANDTABS)
                                        ? TabPieces(font, *dc, line.text, 0, nullptr, tabWidth, 0, &pieceWidth)
                                        : std::vector<Piece>{{line.text, 0}};
        for (const Piece& piece : pieces)
            if (!piece.text.empty())
                DrawRun(*dc, x + piece.x, y, options, rect, reinterpret_cast<const unsigned char*>(piece.text.data()),
                        int(piece.text.size()), nullptr);
        // The mnemonic's underline runs under its character, one pixel short of the advance.
        for (size_t u : line.underlined) {
            if (u >= line.text.size())
                continue;
            const int before = measure(line.text.substr(0, u));
            const int advance = font.Advance(static_cast<unsigned char>(line.text[u]));
            POINT at = GdiToDevice(*dc, x + before, y);
            QRect clip = GdiRectToDevice(*dc, rect->left, rect->top, rect->right, rect->bottom);
            PixelWriter writer(*dc, (format & DT_NOCLIP) ? nullptr : &clip);
            if (writer.Usable()) {
                writer.SetColor(dc->state.textColor);
                writer.Fill(QRect(at.x, at.y + font.Metrics().tmAscent - font.UnderlinePosition() - font.UnderlineThickness() / 2,
                                  std::max(1, advance - 1), font.UnderlineThickness()));
            }
        }
        y += lineHeight;
    }
    dc->state.textAlign = savedAlign;
    return result;
}
