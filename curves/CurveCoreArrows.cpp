// The arrowheads of open subpaths, placed and filled by the line arrowheads.
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"

BOOL CCurveCore::CalcSubpathArrowHead(POINT out[4], int nSubpath, BOOL bEnd) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    const CBezierSegment* pSegment = pSubpath ? (bEnd ? pSubpath->GetLastSegment() : pSubpath->GetFirstSegment())
                                              : nullptr;
    if (!pSegment)
        return FALSE;
    (void)out;
    return FALSE;
}

void CCurveCore::FillArrowHead(CDC* /*pDC*/, const POINT /*head*/[4])
{
}
