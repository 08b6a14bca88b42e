// The frame's outline as a curve: the box that the export writers write as an ordinary path
// with the frame's fill and outline, and the path of shaped area text. A rectangular frame gives
// its four corners as straight segments, a shaped frame copies of its shape's segments.
#include "text/frame/TextFrame.h"

#include <memory>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/ShapeCurve.h"
#include "shapes/ExportCurve.h"

void CTextFrame::ConvertToCurve(CTelvaObj* pTarget)
{
    CCurveCore* pCurve = dynamic_cast<CCurveCore*>(pTarget);
    if (pCurve == nullptr)
        return;
    CCurveSubpath* pSubpath = new CCurveSubpath;
    pSubpath->closed = 1;
    if (const CShapeCurve* pShape = GetFrameShape()) {
        for (int i = 0; i < pShape->GetSegmentCount(); ++i)
            pSubpath->AddSegmentCopy(*pShape->GetSegment(i));
    } else {
        for (int i = 0; i < 4; ++i) {
            CBezierSegment side{};
            side.kind = 1;
            side.start = corners[i];
            side.control1 = corners[i];
            side.control2 = corners[(i + 1) % 4];
            side.end = corners[(i + 1) % 4];
            pSubpath->AddSegmentCopy(side);
        }
    }
    for (INT_PTR i = 0; i < pCurve->subpaths.GetSize(); ++i)
        delete pCurve->subpaths[i];
    pCurve->subpaths.RemoveAll();
    pCurve->subpaths.Add(pSubpath);
    pCurve->currentSubpath = 0;
    pCurve->currentNode = 0;
}

void CTextFrame::WriteFrameShapeAI(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WriteAI(pView, pDC);
}
