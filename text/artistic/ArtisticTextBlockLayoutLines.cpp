// Where the glyphs of a line go: the line's measures, cells of one height for all its glyphs,
// its start point from the frame and the alignment, and the glyphs placed one after the other;
// and how typing keeps that up to date without laying the whole text out again: the shifts after
// an inserted glyph, a line split at a new carriage return, the relayout after a deletion.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <cmath>

#include "text/artistic/GlyphOutline.h"

namespace {

using Glyph = CGlyphOutline;

// What LayoutLine measures over a line's glyphs, before the cells are made uniform.
struct ArtLineMeasure {
    LONG width = 0;
    LONG ascent = 0;
    LONG descent = 0;
    // Starts below any possible distance, so the first glyph measured sets it.
    LONG gap = -10000;
};

CPoint ArtLinesAdd(const POINT& p, const SIZE& v)
{
    return CPoint(p.x + v.cx, p.y + v.cy);
}

// Half a vector, each component toward zero.
CSize ArtLinesHalf(const SIZE& v)
{
    return CSize(v.cx / 2, v.cy / 2);
}

CSize ArtLinesNegate(const SIZE& v)
{
    return CSize(-v.cx, -v.cy);
}

}  // namespace

// ---- Lines of the text --------------------------------------------------------------------------

int CArtisticTextBlock::GetLineStartPos(int nLine)
{
    if (m_lineMetrics.GetLineCount() > 0) {
        int start = 0;
        for (int i = 0; i < nLine && i < m_lineMetrics.GetLineCount(); ++i)
            start += static_cast<int>(m_lineMetrics.m_charCounts[i]);
        return start;
    }
    // Without the edit's metrics the text's own carriage returns tell.
    int start = 0;
    for (int i = 0; i < nLine; ++i) {
        const int end = m_strText.Find('\r', start);
        if (end < 0)
            break;
        start = end + 1;
    }
    return start;
}

// A range includes its closing carriage return, and text behind the last return gets none. For
// "ab\rc\r" the firsts are 0 and 3, the lasts 2 and 4.
void CArtisticTextBlock::GetLineRanges(CUIntArray& firsts, CUIntArray& lasts) const
{
    firsts.RemoveAll();
    lasts.RemoveAll();
    int first = 0;
    for (int i = 0; i < m_strText.GetLength(); ++i) {
        if (m_strText[i] != '\r')
            continue;
        firsts.Add(static_cast<UINT>(first));
        lasts.Add(static_cast<UINT>(i));
        first = i + 1;
    }
}

int CArtisticTextBlock::SumLineHeights(int nFirst, int nLast) const
{
    int sum = 0;
    for (int i = std::max(nFirst, 0); i <= nLast && i < m_lineMetrics.GetLineCount(); ++i)
        sum += static_cast<int>(m_lineMetrics.m_heights[i]);
    return sum;
}

void CArtisticTextBlock::EnsureLineEntry(int nLine)
{
    if (nLine >= m_lineMetrics.GetLineCount())
        m_lineMetrics.SetLineCount(nLine + 1);
}

// ---- Laying out a line --------------------------------------------------------------------------

void CArtisticTextBlock::LayoutLine(int nLine, int nFirst, int nLast)
{
    // An empty or invalid range returns before the metrics are touched.
    nLast = std::min(nLast, static_cast<int>(m_glyphs.GetSize()) - 1);
    if (nFirst < 0 || nFirst > nLast || nLine < 0)
        return;
    ArtLineMeasure measure;
    for (int i = nFirst; i <= nLast; ++i) {
        const CGlyphOutline* pGlyph = GetGlyph(i);
        if (!pGlyph)
            continue;
        // Widths add up while the other measures take the largest glyph. All of it is read before
        // MakeUniformCell rewrites the cells.
        measure.width += TruncTwips(VectorLength(GetAdvanceVector(*pGlyph)));
        measure.ascent = std::max(measure.ascent, TruncTwips(GetGlyphAscent(*pGlyph)));
        measure.descent = std::max(measure.descent, TruncTwips(GetGlyphDescent(*pGlyph)));
        measure.gap = std::max(measure.gap, TruncTwips(GetGlyphGap(*pGlyph)));
    }
    EnsureLineEntry(nLine);
    m_lineMetrics.m_heights[nLine] = static_cast<UINT>(measure.ascent + measure.descent + measure.gap);
    m_lineMetrics.m_ascents[nLine] = static_cast<UINT>(measure.ascent);
    m_lineMetrics.m_descents[nLine] = static_cast<UINT>(measure.descent);
    m_lineMetrics.m_widths[nLine] = static_cast<UINT>(measure.width);

    // Has to precede the start point, which reads the first glyph's distance from baseline to line
    // top and so needs the common ascent and gap.
    for (int i = nFirst; i <= nLast; ++i)
        if (CGlyphOutline* pGlyph = GetGlyph(i))
            MakeUniformCell(*pGlyph, measure.ascent, measure.descent, measure.gap);

    // The start depends on the heights of the lines above, so lines must be laid out from the top
    // down.
    CPoint pen = GetLineStartPoint(nLine, *GetGlyph(nFirst), measure.width);
    for (int i = nFirst; i <= nLast; ++i) {
        CGlyphOutline* pGlyph = GetGlyph(i);
        if (!pGlyph)
            continue;
        const POINT& origin = pGlyph->m_points[Glyph::kBaselineOrigin];
        // The shift is taken from where the glyph stands now to the pen, so laying the same line
        // out again does not add up moves.
        OffsetGlyph(*pGlyph, CSize(pen.x - origin.x, pen.y - origin.y));
        pen = ArtLinesAdd(pen, GetAdvanceVector(*pGlyph));
    }
}

void CArtisticTextBlock::MakeUniformCell(CGlyphOutline& glyph, LONG nAscent, LONG nDescent, LONG nGap)
{
    POINT* p = glyph.m_points;
    // The next glyph's origin is worked out before any corner changes, because the advance is read
    // from the cell's bottom corners.
    const CPoint next = ArtLinesAdd(p[Glyph::kBaselineOrigin], GetAdvanceVector(glyph));
    const POINT origin = p[Glyph::kBaselineOrigin];
    p[Glyph::kCellTopLeft] = ArtLinesAdd(origin, VectorToward(origin, p[Glyph::kTopLeft], nAscent));
    p[Glyph::kCellTopRight] = ArtLinesAdd(next, VectorToward(next, p[Glyph::kCellTopRight], nAscent));
    p[Glyph::kCellBottomRight] = ArtLinesAdd(next, VectorToward(next, p[Glyph::kCellBottomRight], nDescent));
    p[Glyph::kCellBottomLeft] = ArtLinesAdd(origin, VectorToward(origin, p[Glyph::kDescentPoint], nDescent));
    // Takes its direction from the cell's top left corner just written, so it must come last. An
    // ascent of 240 and a gap of 40 put the line top 280 from the baseline.
    p[Glyph::kLineTop] = ArtLinesAdd(origin, VectorToward(origin, p[Glyph::kCellTopLeft], nAscent + nGap));
}

// Walks y from frame point 1 toward frame point 0, so lines follow the frame's slant. When the two
// points coincide the result is point 1 itself. Doubles are kept so that callers truncate only
// after the alignment.
DoublePoint CArtisticTextBlock::GetPointBelowAnchor(double y) const
{
    const POINT* frame = m_framePoints;
    DoublePoint point{static_cast<double>(frame[1].x), static_cast<double>(frame[1].y)};
    const double down = PointDistance(frame[0], frame[1]);
    if (down > 0) {
        point.x += y * (frame[0].x - frame[1].x) / down;
        point.y += y * (frame[0].y - frame[1].y) / down;
    }
    return point;
}

CPoint CArtisticTextBlock::GetLineStartPoint(int nLine, const CGlyphOutline& first, LONG nWidth) const
{
    const POINT* frame = m_framePoints;
    // Down to this line's baseline: the lines above plus the first glyph's ascent and gap. Two
    // lines of 300, an ascent of 240 and a gap of 20 give 860.
    const double y = SumLineHeights(0, nLine - 1) +
                     TruncTwips(PointDistance(first.m_points[Glyph::kBaselineOrigin], first.m_points[Glyph::kLineTop]));
    const DoublePoint start = GetPointBelowAnchor(y);
    double x0 = start.x;
    double y0 = start.y;
    if (m_nAlignment == kAlignCentre || m_nAlignment == kAlignRight) {
        // Back along the baseline: the first cell's bottom edge reversed, or, for a cell without
        // width, the frame's own reading direction reversed.
        const POINT& left = first.m_points[Glyph::kCellBottomLeft];
        const POINT& right = first.m_points[Glyph::kCellBottomRight];
        double bx = left.x - right.x;
        double by = left.y - right.y;
        // Doubling the length for centred text makes the step below half the line's width. For a
        // width of 1000 and a first cell 200 across, centred text goes back 1000 * 200 / 400 = 500
        // and right-aligned text goes back 1000.
        double length = m_nAlignment == kAlignCentre ? 2.0 * TruncTwips(std::hypot(bx, by)) : std::hypot(bx, by);
        if (length == 0) {
            bx = frame[1].x - frame[2].x;
            by = frame[1].y - frame[2].y;
            length = (m_nAlignment == kAlignCentre ? 2.0 : 1.0) * std::hypot(bx, by);
        }
        if (length > 0) {
            x0 += nWidth * bx / length;
            y0 += nWidth * by / length;
        }
    }
    return CPoint(TruncTwips(x0), TruncTwips(y0));
}

// The baseline start of the line after nLine, whose own height is therefore in the sum. That line
// has no glyph to measure yet, so the reference glyph supplies ascent, gap and the width to step
// back: half of it when centred, all of it when right-aligned.
CPoint CArtisticTextBlock::GetNewLineStart(int nLine, const CGlyphOutline& reference) const
{
    const POINT* frame = m_framePoints;
    const double y = SumLineHeights(0, nLine) + TruncTwips(GetGlyphAscent(reference)) + TruncTwips(GetGlyphGap(reference));
    const DoublePoint start = GetPointBelowAnchor(y);
    double x0 = start.x;
    double y0 = start.y;
    const double across = PointDistance(frame[1], frame[2]);
    if (across > 0 && (m_nAlignment == kAlignCentre || m_nAlignment == kAlignRight)) {
        double back = PointDistance(reference.m_points[Glyph::kTopLeft], reference.m_points[Glyph::kTopRight]);
        if (m_nAlignment == kAlignCentre)
            back /= 2;
        x0 -= back * (frame[2].x - frame[1].x) / across;
        y0 -= back * (frame[2].y - frame[1].y) / across;
    }
    return CPoint(TruncTwips(x0), TruncTwips(y0));
}

// ---- Keeping the layout while typing ----------------------------------------------------------

void CArtisticTextBlock::LayoutAfterInsert(int nLine, int nPos, UINT nChar, CGlyphOutline* pGlyph, int /*x*/,
                                           int /*y*/)
{
    if (!pGlyph || nLine < 0)
        return;
    EnsureLineEntry(nLine);
    const int s = GetLineStartPos(nLine);
    // The line's character count must already include the new character, since both the shift and
    // the split count from this last index.
    const int e = s + GetLineCharCount(nLine) - 1;
    const CSize v = GetAdvanceVector(*pGlyph);
    const BOOL bReturn = (nChar & 0xFF) == '\r';
    if (bReturn && m_nLayoutMode == kLayoutAppended) {
        // The new glyph is the carriage return of a new last line.
        m_lineMetrics.m_heights[nLine] = static_cast<UINT>(TruncTwips(GetGlyphFullHeight(*pGlyph)));
        m_lineMetrics.m_widths[nLine] = 0;
        m_lineMetrics.m_ascents[nLine] = static_cast<UINT>(TruncTwips(GetGlyphAscent(*pGlyph)));
        m_lineMetrics.m_descents[nLine] = static_cast<UINT>(TruncTwips(
            PointDistance(pGlyph->m_points[Glyph::kBaselineOrigin], pGlyph->m_points[Glyph::kCellBottomLeft])));
        return;
    }
    if (bReturn) {
        SplitLine(nLine, s, nPos);
        return;
    }
    // Appended before the line's carriage return, the new glyph stands where that return stood.
    const int split = m_nLayoutMode == kLayoutAppended ? e - 1 : nPos;
    ShiftLineForInsert(s, e, split, v);
    m_lineMetrics.m_widths[nLine] += static_cast<UINT>(TruncTwips(VectorLength(v)));
}

void CArtisticTextBlock::ShiftLineForInsert(int s, int e, int nInserted, const SIZE& v)
{
    // The new glyph moves with those before it. For an advance of 100, centred text moves that
    // part back 50 and the rest forward 50; right-aligned text moves only the first part, back
    // 100; otherwise only the glyphs behind make room.
    switch (m_nAlignment) {
    case kAlignCentre:
        OffsetGlyphRange(s, nInserted, ArtLinesNegate(ArtLinesHalf(v)));
        OffsetGlyphRange(nInserted + 1, e, ArtLinesHalf(v));
        break;
    case kAlignRight:
        OffsetGlyphRange(s, nInserted, ArtLinesNegate(v));
        break;
    default:
        OffsetGlyphRange(nInserted + 1, e, v);
        break;
    }
}

void CArtisticTextBlock::SplitLine(int nLine, int nLineStart, int nPos)
{
    CGlyphOutline* pFirst = GetGlyph(nLineStart);
    if (!pFirst || nLine < 0 || nLine >= m_lineMetrics.GetLineCount())
        return;
    const int n = GetLineCharCount(nLine);
    // The new return stays on the upper line. With the line starting at 10, the return at 14 and 9
    // characters in all, 5 are kept and 4 go to the next line, 15 to 18.
    const int kept = nPos - nLineStart + 1;
    // Has to be read before LayoutLine gives the first glyph a new cell.
    const CSize before = GetFullHeightVector(*pFirst);
    m_lineMetrics.m_charCounts[nLine] = static_cast<UINT>(kept);
    // Each metrics array gets its entry at the same index, so later lines stay matched. The zeros
    // are filled in by the second LayoutLine.
    m_lineMetrics.m_charCounts.InsertAt(nLine + 1, static_cast<UINT>(n - kept));
    m_lineMetrics.m_heights.InsertAt(nLine + 1, 0u);
    m_lineMetrics.m_widths.InsertAt(nLine + 1, 0u);
    m_lineMetrics.m_ascents.InsertAt(nLine + 1, 0u);
    m_lineMetrics.m_descents.InsertAt(nLine + 1, 0u);
    // The upper line goes first because the start of the lower one adds up its height.
    LayoutLine(nLine, nLineStart, nPos);
    LayoutLine(nLine + 1, nPos + 1, nLineStart + n - 1);
    const CSize first = GetFullHeightVector(*pFirst);
    const CGlyphOutline* pSecond = GetGlyph(nPos + 1);
    const CSize second = pSecond ? GetFullHeightVector(*pSecond) : CSize(0, 0);
    // What the two lines take up beyond the old one: heights of 300 and 280 in place of 300 move
    // everything below by 280, along the glyphs' own downward direction.
    const CSize growth(first.cx + second.cx - before.cx, first.cy + second.cy - before.cy);
    OffsetGlyphRange(nLineStart + n, static_cast<int>(m_glyphs.GetSize()) - 1, growth);
}
