// Edit > Undo and Edit > Redo, which the main frame forwards to the active view.
#include "app/TelvaView.h"

#include "model/TelvaDoc.h"
#include "model/UndoAction.h"

namespace {

// Takes the newest record off the array, or NULL when it is empty.
CUndoAction* TakeNewest(CObArray& records)
{
    INT_PTR count = records.GetSize();
    if (count == 0)
        return nullptr;
    CUndoAction* pRecord = static_cast<CUndoAction*>(records[count - 1]);
    records.RemoveAt(count - 1);
    return pRecord;
}

}  // namespace

void CTelvaView::Undo()
{
    CTelvaDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    if (CUndoAction* pRecord = TakeNewest(pDoc->m_undoArray)) {
        pRecord->Undo(pDoc, this);
        pDoc->AddRedo(pRecord);
        UpdateStatusPane(3);
    }
}

void CTelvaView::Redo()
{
    CTelvaDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    if (CUndoAction* pRecord = TakeNewest(pDoc->m_redoArray)) {
        pRecord->Redo(pDoc, this);
        CTelvaDoc::AppendBounded(pDoc->m_undoArray, pRecord);
        UpdateStatusPane(3);
    }
}
