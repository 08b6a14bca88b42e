/*
 * Replays one Bezier click: the record opens its live objects, takes the first as the curve, hands
 * itself over and settles the view. Without such a curve the step is skipped.
 */
#include "undo/UndoAddCurveSegment.h"

#include "model/UndoLiveObjects.h"
#include "undo/CurveBuildSteps.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"

namespace {

CCurveBuildSteps* LiveBezier(const CObList& live)
{
    // The cast gives null for an object that is no curve under construction, so callers test one
    // pointer for both cases.
    return live.IsEmpty() ? nullptr : dynamic_cast<CCurveBuildSteps*>(live.GetHead());
}

}  // namespace

CUndoAddCurveSegment::CUndoAddCurveSegment(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoAddCurveSegment::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    CCurveBuildSteps* pCurve = LiveBezier(live);
    if (!pCurve)
        return;
    // The old bounds are invalidated before the step, while the curve still has them.
    pView->InvalidateTrackerRect(pCurve->GetBuildBounds());
    pCurve->UndoAddCurveSegment(pView, this);
    Settle(pDoc, pView);
}

void CUndoAddCurveSegment::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    CCurveBuildSteps* pCurve = LiveBezier(live);
    if (!pCurve)
        return;
    const int nTool = CCurrentTool::Get();
    // Only Redo switches to the Bezier tool, and only when another is current.
    if (nTool != CCurrentTool::kBezierTool)
        CObjectView::ChangeToolOf(pView, nTool, CCurrentTool::kBezierTool);
    pCurve->RedoAddCurveSegment(pView, this);
    Settle(pDoc, pView);
}
