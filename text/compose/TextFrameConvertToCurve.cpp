// The frame's outline handed to a curve: the box the vector exports write for the frame, with
// the frame's own outline and fill records copied in by the caller.
#include "text/frame/TextFrame.h"

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/ShapeCurve.h"

namespace {

// Four straight segments round the corners, each segment's control points on its ends.
void AddCornerSegments(CCurveSubpath& path, const CPoint corners[4])
{
    for (int i = 0; i < 4; ++i) {
        CBezierSegment segment;
        segment.kind = SEG_LINE_CUSP;
        segment.start = segment.control1 = corners[i];
        segment.control2 = segment.end = corners[(i + 1) % 4];
        path.AddSegmentCopy(segment);
    }
}

}  // namespace

void CTextFrame::ConvertToCurve(CTelvaObj* pObject)
{
    CCurveCore* pCurve = dynamic_cast<CCurveCore*>(pObject);
    if (pCurve == nullptr)
        return;
    CCurveSubpath* pPath = new CCurveSubpath;
    if (const CShapeCurve* pShape = GetFrameShape()) {
        for (int i = 0; i < pShape->GetSegmentCount(); ++i)
            pPath->AddSegmentCopy(*pShape->GetSegment(i));
    } else {
        AddCornerSegments(*pPath, corners);
    }
    pPath->closed = 1;
    CCurveCore::FreeSubpaths(&pCurve->subpaths);
    pCurve->subpaths.Add(pPath);
    pCurve->currentSubpath = 0;
    pCurve->currentNode = 0;
}
