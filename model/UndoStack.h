// The document's undo and redo records, newest last on each side, both bounded by the program's
// undo levels. The stack owns every record it holds and is the only way to reach them.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CObjectView;
class CUndoAction;

class CUndoStack {
public:
    CUndoStack() = default;
    ~CUndoStack();
    CUndoStack(const CUndoStack&) = delete;
    CUndoStack& operator=(const CUndoStack&) = delete;

    // A new action: onto the undo side, and the redo side is deleted, since what it would redo
    // no longer follows. A null record changes nothing.
    void Push(CUndoAction* pRecord);
    // Edit > Undo and Edit > Redo: the newest record of one side is taken off, run, and put on
    // the other. It is on neither side while it runs, so what it pushes or clears meanwhile never
    // deletes it. FALSE when that side is empty.
    BOOL Undo(CTelvaDoc* pDoc, CObjectView* pView);
    BOOL Redo(CTelvaDoc* pDoc, CObjectView* pView);

    // The steps of those moves. Pop hands the newest record to the caller, who owns it from then
    // on (null when the side is empty); an undone record goes onto the redo side and a redone one
    // back onto the undo side, neither deleting the redo side.
    CUndoAction* PopUndo();
    CUndoAction* PopRedo();
    void PushUndone(CUndoAction* pRecord);
    void PushRedone(CUndoAction* pRecord);

    BOOL CanUndo() const { return m_undo.GetSize() > 0; }
    BOOL CanRedo() const { return m_redo.GetSize() > 0; }
    int GetUndoCount() const { return static_cast<int>(m_undo.GetSize()); }
    int GetRedoCount() const { return static_cast<int>(m_redo.GetSize()); }
    // Oldest first; null outside the side.
    CUndoAction* GetUndo(int nIndex) const { return RecordAt(m_undo, nIndex); }
    CUndoAction* GetRedo(int nIndex) const { return RecordAt(m_redo, nIndex); }
    // The record Undo or Redo would run next; null when there is none.
    CUndoAction* GetNextUndo() const { return GetUndo(GetUndoCount() - 1); }
    CUndoAction* GetNextRedo() const { return GetRedo(GetRedoCount() - 1); }
    // The string-table id naming the action Undo or Redo would take back or do again; 0 when
    // there is none or its action has no name.
    UINT GetUndoNameId() const;
    UINT GetRedoNameId() const;

    // Deletes every record, the undo side first, each side oldest first.
    void Clear();
    void ClearRedo();

    // The application's UndoLevels setting, shared by every document; below 1 it counts as 1,
    // since the record a caller has just pushed (and is still filling) must never be the one
    // dropped. Past it, the oldest record of a side is deleted.
    static void SetLevelLimit(int nLevels);
    static int GetLevelLimit() { return s_nLevels; }

private:
    typedef void (CUndoAction::*Step)(CTelvaDoc* pDoc, CObjectView* pView);
    // Takes the newest record of one side, runs the step and puts the record on the other side.
    static BOOL MoveNewest(CObArray& from, CObArray& to, Step step, CTelvaDoc* pDoc, CObjectView* pView);
    static CUndoAction* RecordAt(const CObArray& records, int nIndex);
    static CUndoAction* TakeNewest(CObArray& records);
    static void AppendBounded(CObArray& records, CUndoAction* pRecord);
    static void DeleteRecords(CObArray& records);
    static UINT NameIdOf(const CUndoAction* pRecord);

    CObArray m_undo;   // CUndoAction*, owned, newest last
    CObArray m_redo;   // CUndoAction*, owned, newest last
    static int s_nLevels;
};
