// Laying a line out again after characters were taken out of it, and redrawing what moved: the
// line alone when its height stayed, else everything from it to the end, the lines below it
// moved by the change of its height.
#include "text/artistic/ArtisticTextBlock.h"

#include "text/artistic/GlyphOutline.h"

// ---- Relayout after deletions -------------------------------------------------------------------

void CArtisticTextBlock::RelayoutLine(CObjectView* pView, CDC* pDC, int nLine)
{
    const int s = GetLineStartPos(nLine);
    LayoutLine(nLine, s, s + GetLineCharCount(nLine) - 1);
    RedrawLine(pView, pDC, nLine, s);
}

void CArtisticTextBlock::RelayoutLineAfterDelete(CObjectView* pView, CDC* pDC, int nLine, int nOldHeight,
                                                 int nLineStart)
{
    const BOOL bLast = nLine >= m_lineMetrics.GetLineCount() - 1;
    if (MoveLinesBelow(nLine, nOldHeight, nLineStart, !bLast))
        RedrawGlyphRange(pView, pDC, nLineStart, static_cast<int>(m_glyphs.GetSize()) - 1);
    else
        RedrawLine(pView, pDC, nLine, nLineStart);
}

void CArtisticTextBlock::RelayoutLinesAfterJoin(CObjectView* pView, CDC* pDC, int nLine, int nOldHeightSum,
                                                int nLineStart)
{
    MoveLinesBelow(nLine, nOldHeightSum, nLineStart, TRUE);
    RedrawGlyphRange(pView, pDC, nLineStart, static_cast<int>(m_glyphs.GetSize()) - 1);
}

BOOL CArtisticTextBlock::MoveLinesBelow(int nLine, int nOldHeight, int nLineStart, BOOL bMayMove)
{
    const int count = GetLineCharCount(nLine);
    LayoutLine(nLine, nLineStart, nLineStart + count - 1);
    const CGlyphOutline* pFirst = GetGlyph(nLineStart);
    if (!pFirst || !bMayMove)
        return FALSE;
    const CSize r = GetFullHeightVector(*pFirst);
    const double e = VectorLength(r);
    if (e == nOldHeight || e == 0)
        return FALSE;
    const double change = (e - nOldHeight) / e;
    OffsetGlyphRange(nLineStart + count, static_cast<int>(m_glyphs.GetSize()) - 1,
                     CSize(TruncTwips(r.cx * change), TruncTwips(r.cy * change)));
    return TRUE;
}
