/*
 * Applies a horizontal and a vertical skew, each with its own centre and factor, to the live
 * objects. Undo and Redo share every step but the order of the two passes, and Finish negates both
 * factors for the next call.
 */
#include "undo/UndoSkew.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoSkew::CUndoSkew(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_ptCenterH(0, 0), m_ptCenterV(0, 0), m_dFactorH(0.0), m_dFactorV(0.0)
{
}

void CUndoSkew::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    Begin(pDoc, pView, live);
    // Two skews give different results in a different order, so the one Redo applies last is taken
    // off first.
    SkewAll(live, pView, FALSE);
    SkewAll(live, pView, TRUE);
    Finish(pDoc, pView);
}

void CUndoSkew::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    Begin(pDoc, pView, live);
    SkewAll(live, pView, TRUE);
    SkewAll(live, pView, FALSE);
    Finish(pDoc, pView);
}
void CUndoSkew::Begin(CTelvaDoc* pDoc, CObjectView* pView, CObList& live)
{
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
}

void CUndoSkew::SkewAll(const CObList& live, CObjectView* pView, BOOL bHorizontal)
{
    const double factor = bHorizontal ? m_dFactorH : m_dFactorV;
    // A zero factor means no skew in this direction, so the objects are not touched.
    if (factor == 0.0)
        return;
    const CPoint centre = bHorizontal ? m_ptCenterH : m_ptCenterV;
    for (POSITION pos = live.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(live.GetNext(pos))->Skew(centre.x, centre.y, factor, bHorizontal);
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
}

void CUndoSkew::Finish(CTelvaDoc* pDoc, CObjectView* pView)
{
    // Negated only after both passes have used them. Factors 0.5 and 0 become -0.5 and -0.0, and
    // -0.0 still equals 0.0, so the empty pass stays skipped.
    m_dFactorH = -m_dFactorH;
    m_dFactorV = -m_dFactorV;
    pView->SetStoredSelectionRect(pView->GetSelectionRect());
    pView->SetRotationCentre(pView->GetStoredSelectionRect().CenterPoint());
    pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
}
