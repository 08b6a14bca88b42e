/*
 * Turns a stored symbol outline into a new curve object that the caller owns. Both makers copy the
 * outline, scale it by one factor about the top-left corner of its bounds and shift it into place.
 * The bounds supply both the size and the corner, so they must be current before each of these
 * steps.
 */
#include "text/artistic/SymbolCurves.h"

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "platform/gdi/GdiTypes.h"
#include "text/artistic/SymbolRecord.h"

CDrawBezier* CSymbolCurves::CopyOutline(const CSymbolRecord& record)
{
    auto* pCurve = new CDrawBezier(CRect(0, 0, 0, 0));
    CCurveCore::CopySubpaths(&pCurve->subpaths, &record.m_subpaths);
    pCurve->RecalcBounds();
    return pCurve;
}

void CSymbolCurves::ScaleAboutTopLeft(CCurveCore& curve, double factor)
{
    // The corner is copied first, so every segment scales about one fixed point and joints stored
    // in two segments stay together.
    const CPoint origin = curve.m_rcBounds.TopLeft();
    for (int i = 0; i < curve.GetSubpathCount(); ++i) {
        CCurveSubpath* pSubpath = curve.GetSubpath(i);
        for (int j = 0; j < pSubpath->GetSegmentCount(); ++j)
            CDrawUtils::ScalePointsD(&pSubpath->GetSegment(j)->start, 4, factor, origin.x, origin.y);
    }
    curve.RecalcBounds();
}

CDrawBezier* CSymbolCurves::MakeCellCurve(const CSymbolRecord& record, int nCellWidth, int nCellHeight)
{
    CDrawBezier* pCurve = CopyOutline(record);
    const CPoint corner = pCurve->m_rcBounds.TopLeft();
    pCurve->Offset(-corner.x, -corner.y);
    const int margin = static_cast<int>(nCellHeight * 0.2);
    const double boxWidth = nCellWidth - margin;
    const double boxHeight = nCellHeight - margin;
    // A flat outline is sized by its other side alone; one without extent stays as it is.
    const int width = pCurve->m_rcBounds.Width();
    const int height = pCurve->m_rcBounds.Height();
    double scale = 1.0;
    // The smaller ratio wins. In a cell of 80 x 60 the margin is 12 and the box 68 x 48; an
    // outline of 200 x 400 gives 0.34 and 0.12, so it becomes 24 x 48.
    if (width > 0 && height > 0)
        scale = boxWidth / width < boxHeight / height ? boxWidth / width : boxHeight / height;
    else if (width > 0)
        scale = boxWidth / width;
    else if (height > 0)
        scale = boxHeight / height;
    // A cell narrower than its margin gives a negative scale, which would mirror the outline; it
    // is left unscaled instead.
    if (scale > 0.0)
        ScaleAboutTopLeft(*pCurve, scale);
    return pCurve;
}

CDrawBezier* CSymbolCurves::MakeInsertCurve(const CSymbolRecord& record, CPoint topLeft)
{
    CDrawBezier* pCurve = CopyOutline(record);
    // The bounds of a flat outline are widened for its handles; its points have no height.
    if (pCurve->CalcBounds().Height() <= 0) {
        delete pCurve;
        return nullptr;
    }
    ScaleAboutTopLeft(*pCurve, static_cast<double>(kInsertHeight) / pCurve->m_rcBounds.Height());
    const CPoint corner = pCurve->m_rcBounds.TopLeft();
    pCurve->Offset(topLeft.x - corner.x, topLeft.y - corner.y);
    pCurve->RecalcBounds();
    pCurve->m_fill.FreeStopBlock();
    pCurve->m_fill.kind = FillRecord::kSolid;
    pCurve->m_fill.colour = 0;
    pCurve->m_outline.style = PS_NULL;
    return pCurve;
}
