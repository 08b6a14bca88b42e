/*
 * Switches the document between the two set-ups a record holds, both directions through Apply;
 * Redo activates the record's page first, Undo does not.
 */
#include "model/UndoDocumentSetup.h"

#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/UndoLiveObjects.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"

CUndoDocumentSetup::CUndoDocumentSetup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoDocumentSetup::Apply(CTelvaDoc* pDoc, CObjectView* pView, const DocumentSetupRecord& setup)
{
    // The tool mode ends and the selection is repainted before ApplyDocumentSetup runs, so the
    // rectangle invalidated is the one the view stored under the outgoing set-up.
    pView->EndToolMode();
    if (pView) {
        pView->InvalidateTrackerRect(pView->GetStoredSelectionRect());
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
    }
    pDoc->ApplyDocumentSetup(setup);
}

void CUndoDocumentSetup::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Apply(pDoc, pView, m_old);
}

void CUndoDocumentSetup::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    Apply(pDoc, pView, m_new);
}
