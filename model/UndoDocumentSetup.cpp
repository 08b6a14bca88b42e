#include "model/UndoDocumentSetup.h"

#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"

CUndoDocumentSetup::CUndoDocumentSetup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoDocumentSetup::Apply(CTelvaDoc* pDoc, CTelvaView* pView, const DocumentSetupRecord& setup)
{
    CPageCommandServices::Get().EndToolMode(pView);
    if (pView) {
        CViewServices& view = CViewServices::Get();
        view.InvalidateTrackerRect(pView, view.GetStoredSelectionRect(pView));
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &CUndoLiveObjects::Selection(pView));
    }
    pDoc->ApplyDocumentSetup(setup);
}

void CUndoDocumentSetup::Undo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    Apply(pDoc, pView, m_old);
}

void CUndoDocumentSetup::Redo(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    Apply(pDoc, pView, m_new);
}
