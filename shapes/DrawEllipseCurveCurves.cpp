// The ellipse as a curve: its outline as subpath 0 of a curve object, as paths for the boolean
// and path code, and the export, which a temporary curve of the same outline, outline record
// and fill writes.
#include "shapes/DrawEllipseCurve.h"

#include <memory>

#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/PassiveEffects.h"
#include "shapes/ExportCurve.h"

// ---- Paths ------------------------------------------------------------------------------------------

void CDrawEllipseCurve::BuildPath(CCurveSubpath& path) const
{
    path.closed = BuildSegments(path.segments);
}

void CDrawEllipseCurve::AttachPathToCurve(CCurveCore* pCurve) const
{
    CCurveSubpath* pPath = new CCurveSubpath;
    BuildPath(*pPath);
    if (pCurve->subpaths.IsEmpty()) {
        pCurve->subpaths.Add(pPath);
    } else {
        delete pCurve->subpaths[0];
        pCurve->subpaths[0] = pPath;
    }
}

void CDrawEllipseCurve::ConvertToCurve(CTelvaObj* pObject)
{
    CCurveCore* pCurve = dynamic_cast<CCurveCore*>(pObject);
    if (!pCurve)
        return;
    AttachPathToCurve(pCurve);
    pCurve->currentSubpath = 0;
    pCurve->currentNode = 0;
    // The curve gets its own copy: the ellipse may stay in the document (an undo record keeps
    // it, or it is only being exported) and must not lose its effects to the curve.
    delete pCurve->passiveEffects;
    pCurve->passiveEffects = CPassiveEffects::CloneOf(m_pEffects);
}

void CDrawEllipseCurve::GetPaths(CObArray& paths)
{
    CCurveSubpath* pPath = new CCurveSubpath;
    BuildPath(*pPath);
    paths.Add(pPath);
}

void CDrawEllipseCurve::GetBooleanPaths(CObArray& paths)
{
    // An open arc takes no part in the boolean operations.
    if (m_kind == ELLIPSE_ARC)
        return;
    GetPaths(paths);
}

BOOL CDrawEllipseCurve::GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d)
{
    if (nTag == 1)
        return CTelvaObj::GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
    std::unique_ptr<CCurveCore> pCurve(new CCurveCore(m_rcBounds));
    AttachPathToCurve(pCurve.get());
    return pCurve->GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
}

BOOL CDrawEllipseCurve::GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d)
{
    if (nTag == 1 || m_pEffects)
        return CTelvaObj::GetBezierPath(pPath, nTag, a, b, c, d);
    std::unique_ptr<CCurveCore> pCurve(new CCurveCore(m_rcBounds));
    ConvertToCurve(pCurve.get());
    return pCurve->GetBezierPath(pPath, nTag, a, b, c, d);
}

// ---- Export -------------------------------------------------------------------------------------------

void CDrawEllipseCurve::WriteAI(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WriteAI(pView, pDC);
}

void CDrawEllipseCurve::WritePDF(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WritePDF(pView, pDC);
}

// Through the same export curve as WritePDF, so the gradient's axis is the one written.
void CDrawEllipseCurve::CollectPDFResources(CObjectView* pView)
{
    if (!CCurveCore::HasPdfFillResource(m_fill) && m_pEffects == nullptr)
        return;
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->CollectPDFResources(pView);
}

void CDrawEllipseCurve::WriteEPS(CObjectView* pView, CDC* pDC)
{
    WriteAI(pView, pDC);
}
