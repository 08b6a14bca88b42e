/*
 * Builds a new curve in the shape's bounds, has ConvertToCurve supply the path, then copies
 * outline and fill.
 */
#include "shapes/ExportCurve.h"

#include "core/DrawUtils.h"
#include "curves/CurveCore.h"

CCurveCore* MakeExportCurve(CDrawPenBrush* pShape)
{
    CCurveCore* pCurve = new CCurveCore(pShape->m_rcBounds);
    pShape->ConvertToCurve(pCurve);
    pCurve->m_outline = pShape->m_outline;
    CDrawUtils::CopyFill(pCurve->m_fill, pShape->m_fill);
    return pCurve;
}
