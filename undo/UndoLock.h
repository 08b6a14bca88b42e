// Arrange > Lock Object: the selected objects were locked and became the locked list. The
// record's own objects are the locked list as it was before, so Undo can give it back.
#pragma once

#include "model/UndoAction.h"

class CUndoLock : public CUndoAction {
public:
    static constexpr WORD kAction = 69;

    CUndoLock(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoLock() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    // The objects are unlocked and selected.
    static void UnlockAndSelect(CTelvaDoc* pDoc, CObjectView* pView, const CObList& objects);
    // The objects are locked and become the locked list; the selection is emptied.
    static void LockAsLockedList(CTelvaDoc* pDoc, CObjectView* pView, const CObList& objects);

    CObList m_locked;   // the objects the command locked
};
