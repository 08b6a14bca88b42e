// Arrange > Unlock Object: the locked list was unlocked and joined the selection. Undo locks
// those objects again as the locked list; Redo unlocks and selects them.
#pragma once

#include "model/UndoAction.h"

class CUndoUnlock : public CUndoAction {
public:
    static constexpr WORD kAction = 70;

    CUndoUnlock(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoUnlock() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CObList m_unlocked;   // the objects the command unlocked
};
