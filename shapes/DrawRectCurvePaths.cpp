// The rounded rectangle's outline as a curve subpath: for Convert To Curve, for the boolean and
// blend code, for the outline polygon of other subsystems and for the export writers.
#include <memory>

#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/PassiveEffects.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/ExportCurve.h"

CCurveSubpath* CDrawRectCurve::MakeSubpath() const
{
    CCurveSubpath* pSubpath = new CCurveSubpath;
    pSubpath->closed = 1;
    for (const CBezierSegment& s : GetPathSegments())
        pSubpath->AddSegmentCopy(s);
    return pSubpath;
}

void CDrawRectCurve::AttachPathToCurve(CCurveCore* pCurve)
{
    if (pCurve->subpaths.GetSize() > 0)
        delete pCurve->subpaths[0];
    pCurve->subpaths.SetAtGrow(0, MakeSubpath());
}

void CDrawRectCurve::ConvertToCurve(CTelvaObj* pTarget)
{
    CCurveCore* pCurve = dynamic_cast<CCurveCore*>(pTarget);
    if (!pCurve)
        return;
    AttachPathToCurve(pCurve);
    pCurve->currentSubpath = 0;
    pCurve->currentNode = 0;
    // The shape may live on (an undo record keeps it, an export goes on drawing it): the curve
    // gets copies of the effects, the shape keeps its own.
    delete pCurve->passiveEffects;
    pCurve->passiveEffects = CPassiveEffects::CloneOf(m_pEffects);
}

void CDrawRectCurve::GetPaths(CObArray& paths)
{
    paths.Add(MakeSubpath());
}

BOOL CDrawRectCurve::GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d)
{
    if (nTag == 1)
        return CTelvaObj::GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
    CCurveCore curve(m_rcBounds);
    AttachPathToCurve(&curve);
    return curve.GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
}

BOOL CDrawRectCurve::GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d)
{
    if (nTag == 1 || m_pEffects)
        return CTelvaObj::GetBezierPath(pPath, nTag, a, b, c, d);
    CCurveCore curve(m_rcBounds);
    ConvertToCurve(&curve);
    return curve.GetBezierPath(pPath, nTag, a, b, c, d);
}

// ---- Export -----------------------------------------------------------------------------------

void CDrawRectCurve::WriteAI(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WriteAI(pView, pDC);
}

void CDrawRectCurve::WritePDF(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WritePDF(pView, pDC);
}

void CDrawRectCurve::WriteEPS(CObjectView* pView, CDC* pDC)
{
    WriteAI(pView, pDC);
}
