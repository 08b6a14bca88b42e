// The one-object clipper: copies of the object's two subpaths go through the polygon clipper,
// with its own probe and curve tolerance, and the contours take the two subpaths' place.
#include "boolean/SubpathClipper.h"

#include "boolean/PolygonClipper.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"

namespace {

CCurveSubpath* CopyOf(const CCurveSubpath& path)
{
    auto* pCopy = new CCurveSubpath;
    CCurveCore::CopySubpath(pCopy, &path);
    pCopy->closed = 1;
    return pCopy;
}

int ClipperMode(int nMode)
{
    switch (nMode) {
    case CSubpathClipper::kIntersect:
    case CSubpathClipper::kIntersectToo: return CPolygonClipper::kIntersect;
    case CSubpathClipper::kUnion: return CPolygonClipper::kUnion;
    case CSubpathClipper::kOutside: return CPolygonClipper::kOutside;
    default: return 0;
    }
}

}  // namespace

CPoint CSubpathClipper::ProbePoint(const CBezierSegment& piece)
{
    return CPolygonClipper::CubicProbePoint(piece, 0.05);
}

int CSubpathClipper::Execute(CCurveCore* pObject, int /*nUnused*/, int nMode)
{
    m_pObject = pObject;
    m_mode = nMode;
    if (!pObject || pObject->GetSubpathCount() < 2 || !ClipperMode(nMode))
        return 0;
    CCurveSubpath* pA = pObject->GetSubpath(m_indexA);
    CCurveSubpath* pB = pObject->GetSubpath(m_indexB);
    if (!pA || !pB)
        return 0;

    CPtrArray a, b, contours;
    a.Add(CopyOf(*pA));
    b.Add(CopyOf(*pB));
    CPolygonClipper::Variant variant;
    variant.curveStepTolerance = kCurveTolerance;
    variant.bCubicProbe = TRUE;
    CPolygonClipper clipper(variant);
    const int crossings = clipper.Clip(a, b, ClipperMode(nMode), contours);
    delete static_cast<CCurveSubpath*>(a[0]);
    delete static_cast<CCurveSubpath*>(b[0]);
    if (crossings == 0)
        return 0;

    // Subpaths 0 and 1 give way to the contours; the others keep their order after them.
    pObject->subpaths.RemoveAt(0, 2);
    delete pA;
    delete pB;
    for (INT_PTR c = contours.GetSize() - 1; c >= 0; --c)
        pObject->subpaths.InsertAt(0, static_cast<CCurveSubpath*>(contours[c]));
    pObject->currentSubpath = 0;
    pObject->currentNode = 0;
    pObject->RecalcBounds();
    return 1;
}
