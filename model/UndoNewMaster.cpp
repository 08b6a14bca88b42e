/*
 * Adds and removes a master; Undo finds it by the stored name and kind, Redo hands the whole
 * record to the document.
 */
#include "model/UndoNewMaster.h"

#include "model/PageCommandServices.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"

CUndoNewMaster::CUndoNewMaster(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoNewMaster::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    pView->EndToolMode();
    pDoc->RemoveNewMaster(m_strName, m_nKind);
    // Comes after the removal, and goes to page 0 rather than the record's own page.
    pDoc->ShowPage(0, 0);
    CPageCommandServices::Get().RefreshPagesPanel(pDoc);
}

void CUndoNewMaster::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    ActivatePage(pDoc, pView);
    pDoc->AddMasterPage(this);
}
