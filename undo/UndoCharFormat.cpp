/*
 * Undo and Redo are the same exchange: the page is activated when there is a document, the
 * recorded objects are selected, and the head of the list swaps its runs with the record through
 * RestoreCharFormats.
 */
#include "undo/UndoCharFormat.h"

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "model/TelvaObj.h"

CUndoCharFormat::CUndoCharFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

CUndoCharFormat::~CUndoCharFormat()
{
    // Only the owned list is freed: m_heldRuns names the same records, and going through both
    // would delete them twice.
    DeleteRecordArray<CharFormat>(m_ownedRuns);
}

void CUndoCharFormat::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    if (pDoc)
        ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    if (m_objects.IsEmpty())
        return;
    if (CTelvaObj* pObj = dynamic_cast<CTelvaObj*>(m_objects.GetHead()))
        pObj->RestoreCharFormats(pView, this);
}

void CUndoCharFormat::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    Undo(pDoc, pView);
}
