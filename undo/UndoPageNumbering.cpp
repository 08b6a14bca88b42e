/*
 * Swaps the document's numbering settings and their flag with the record's, so each call brings
 * back the other state.
 */
#include "undo/UndoPageNumbering.h"

#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"

#include <utility>

CUndoPageNumbering::CUndoPageNumbering(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoPageNumbering::Undo(CTelvaDoc* pDoc, CObjectView* /*pView*/)
{
    std::swap(pDoc->m_pageNumbering, m_numbering);
    std::swap(pDoc->m_bPageNumbering, m_bNumbering);
    pDoc->SetModifiedFlag(TRUE);
    // The settings belong to the document, so every view is redrawn.
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
}
