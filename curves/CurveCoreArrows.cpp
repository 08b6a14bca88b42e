// The arrowheads of open subpaths, placed and filled by the line arrowheads.
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/LineArrow.h"

// Turns one end of an open subpath into a four-point arrowhead from its last segment when bEnd is
// set and its first otherwise, and fills such points in the outline colour; without a segment it
// returns FALSE and leaves out untouched.
BOOL CCurveCore::CalcSubpathArrowHead(POINT out[4], int nSubpath, BOOL bEnd) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    const CBezierSegment* pSegment = pSubpath ? (bEnd ? pSubpath->GetLastSegment() : pSubpath->GetFirstSegment())
                                              : nullptr;
    if (!pSegment)
        return FALSE;
    const CLineArrow arrow;
    return arrow.CalcArrowHead(out, *pSegment, beginArrow, endArrow, m_outline, bEnd ? 1 : 0);
}

void CCurveCore::FillArrowHead(CDC* pDC, const POINT head[4])
{
    const CLineArrow arrow;
    arrow.DrawArrowHead(pDC, head, m_outline.colour);
}
