// The ellipse as a curve. Until the curve object is part of the program the conversions give
// what the object base gives: no curve, no paths, the bounds as outline, and no export.
#include "shapes/DrawEllipseCurve.h"

void CDrawEllipseCurve::ConvertToCurve(CTelvaObj* pCurve)
{
    CTelvaObj::ConvertToCurve(pCurve);
}

void CDrawEllipseCurve::GetPaths(CObArray& paths)
{
    CTelvaObj::GetPaths(paths);
}

void CDrawEllipseCurve::GetBooleanPaths(CObArray& paths)
{
    CTelvaObj::GetBooleanPaths(paths);
}

BOOL CDrawEllipseCurve::GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d)
{
    return CTelvaObj::GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
}

BOOL CDrawEllipseCurve::GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d)
{
    return CTelvaObj::GetBezierPath(pPath, nTag, a, b, c, d);
}

void CDrawEllipseCurve::WriteAI(CTelvaView* pView, CDC* pDC)
{
    CTelvaObj::WriteAI(pView, pDC);
}

void CDrawEllipseCurve::WritePDF(CTelvaView* pView, CDC* pDC)
{
    CTelvaObj::WritePDF(pView, pDC);
}

void CDrawEllipseCurve::WriteEPS(CTelvaView* pView, CDC* pDC)
{
    CTelvaObj::WriteEPS(pView, pDC);
}
