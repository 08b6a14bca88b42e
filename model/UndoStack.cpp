/*
 * Keeps undo and redo records in two arrays and moves them between the ends. Undo and Redo share
 * MoveNewest, which differs only in the arrays and the member function passed in. Additions go
 * through AppendBounded, which enforces the level limit, and a record leaves either by TakeNewest,
 * which passes ownership on, or by deletion.
 */
#include "model/UndoStack.h"

#include "model/UndoAction.h"

int CUndoStack::s_nLevels = 100;

CUndoStack::~CUndoStack()
{
    Clear();
}

void CUndoStack::Push(CUndoAction* pRecord)
{
    if (!pRecord)
        return;
    AppendBounded(m_undo, pRecord);
    if (m_redo.GetSize() > 0)
        ClearRedo();
}

BOOL CUndoStack::Undo(CTelvaDoc* pDoc, CObjectView* pView)
{
    return MoveNewest(m_undo, m_redo, &CUndoAction::Undo, pDoc, pView);
}

BOOL CUndoStack::Redo(CTelvaDoc* pDoc, CObjectView* pView)
{
    return MoveNewest(m_redo, m_undo, &CUndoAction::Redo, pDoc, pView);
}

CUndoAction* CUndoStack::PopUndo()
{
    return TakeNewest(m_undo);
}

CUndoAction* CUndoStack::PopRedo()
{
    return TakeNewest(m_redo);
}

void CUndoStack::PushUndone(CUndoAction* pRecord)
{
    if (pRecord)
        AppendBounded(m_redo, pRecord);
}

void CUndoStack::PushRedone(CUndoAction* pRecord)
{
    if (pRecord)
        AppendBounded(m_undo, pRecord);
}

UINT CUndoStack::GetUndoNameId() const
{
    return NameIdOf(GetNextUndo());
}

UINT CUndoStack::GetRedoNameId() const
{
    return NameIdOf(GetNextRedo());
}

void CUndoStack::Clear()
{
    DeleteRecords(m_undo);
    DeleteRecords(m_redo);
}

void CUndoStack::ClearRedo()
{
    DeleteRecords(m_redo);
}

void CUndoStack::SetLevelLimit(int nLevels)
{
    s_nLevels = nLevels < 1 ? 1 : nLevels;
}

// Undoing A, B, C twice takes C, then B, leaving redo as C, B, so Redo runs B first.
BOOL CUndoStack::MoveNewest(CObArray& from, CObArray& to, Step step, CTelvaDoc* pDoc, CObjectView* pView)
{
    CUndoAction* pRecord = TakeNewest(from);
    if (!pRecord)
        return FALSE;
    (pRecord->*step)(pDoc, pView);
    // Appended directly rather than through Push, which would delete the remaining redo records.
    AppendBounded(to, pRecord);
    return TRUE;
}

CUndoAction* CUndoStack::RecordAt(const CObArray& records, int nIndex)
{
    // On an empty side GetNextUndo and GetNextRedo pass -1, which ends here as null.
    if (nIndex < 0 || nIndex >= records.GetSize())
        return nullptr;
    return static_cast<CUndoAction*>(records[nIndex]);
}

CUndoAction* CUndoStack::TakeNewest(CObArray& records)
{
    const INT_PTR count = records.GetSize();
    if (count == 0)
        return nullptr;
    CUndoAction* pRecord = static_cast<CUndoAction*>(records[count - 1]);
    records.RemoveAt(count - 1);
    return pRecord;
}

void CUndoStack::AppendBounded(CObArray& records, CUndoAction* pRecord)
{
    records.Add(pRecord);
    // At a limit of 100, adding record 101 deletes the one at index 0. RemoveAt drops only the
    // pointer, so the record is deleted first.
    if (records.GetSize() > s_nLevels) {
        delete records[0];
        records.RemoveAt(0);
    }
}

void CUndoStack::DeleteRecords(CObArray& records)
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();
}

UINT CUndoStack::NameIdOf(const CUndoAction* pRecord)
{
    return pRecord ? pRecord->GetNameId() : 0;
}
