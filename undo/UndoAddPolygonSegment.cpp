/*
 * Replays one polygon click. Undo and Redo share a helper that opens the record's objects, finds
 * the curve and selects the polygon tool; the curve then does the step from the record, and Settle
 * ends it.
 */
#include "undo/UndoAddPolygonSegment.h"

#include "model/UndoLiveObjects.h"
#include "undo/CurveBuildSteps.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ObjectView.h"

namespace {

// Both directions show the polygon tool, which goes on drawing the polygon.
CCurveBuildSteps* OpenOnPolygonTool(CUndoAction& record, CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(record, pDoc, pView, live);
    // Null covers both an empty list and a head object without the interface; the tool then stays
    // as it was.
    CCurveBuildSteps* pCurve = live.IsEmpty() ? nullptr : dynamic_cast<CCurveBuildSteps*>(live.GetHead());
    if (!pCurve)
        return nullptr;
    const int nTool = CCurrentTool::Get();
    if (nTool != CCurrentTool::kPolygonTool)
        CObjectView::ChangeToolOf(pView, nTool, CCurrentTool::kPolygonTool);
    // The list is local but holds only pointers, so the curve outlives it.
    return pCurve;
}

}  // namespace

CUndoAddPolygonSegment::CUndoAddPolygonSegment(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoAddPolygonSegment::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CCurveBuildSteps* pCurve = OpenOnPolygonTool(*this, pDoc, pView);
    if (!pCurve)
        return;
    // Undo repaints the area the polygon covers before its segment goes, as the bounds may shrink
    // afterwards.
    pView->InvalidateTrackerRect(pCurve->GetBuildBounds());
    pCurve->UndoAddPolygonSegment(pView, this);
    Settle(pDoc, pView);
}

void CUndoAddPolygonSegment::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CCurveBuildSteps* pCurve = OpenOnPolygonTool(*this, pDoc, pView);
    if (!pCurve)
        return;
    pCurve->RedoAddPolygonSegment(pView, this);
    Settle(pDoc, pView);
}
