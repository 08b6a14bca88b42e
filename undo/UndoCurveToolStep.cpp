/*
 * Undo and Redo are one exchange: the first live recorded object swaps its subpath with the one
 * held here through SwapSubpath, and the curve's area is then invalidated. The record deletes
 * whichever subpath it holds at the end.
 */
#include "undo/UndoCurveToolStep.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoCurveToolStep::CUndoCurveToolStep(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects), m_nSubpath(0), m_pSubpath(nullptr)
{
}

CUndoCurveToolStep::~CUndoCurveToolStep()
{
    // The subpath is a CObject: its own destructor frees its segments and saved coordinates.
    delete m_pSubpath;
    m_pSubpath = nullptr;
}

void CUndoCurveToolStep::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    CObList live;
    CUndoLiveObjects::Open(*this, pDoc, pView, live);
    // With no live object nothing is swapped, and the record keeps its subpath.
    if (live.IsEmpty())
        return;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(live.GetHead());
    pObj->SwapSubpath(pView, this);
    // The bounds are read after the swap, so they cover the subpath now shown.
    if (pObj->IsCurve()) {
        CRect bounds;
        pObj->GetPathBounds(bounds);
        pView->InvalidateTrackerRect(bounds);
    }
    Settle(pDoc, pView);
}

void CUndoCurveToolStep::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
