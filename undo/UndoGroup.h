// Arrange > Group and Regroup: the grouped objects (m_replaced, in drawing order) left the
// document and a new group of their copies (m_made) came in. Undo makes the objects the regroup
// list again; Redo empties it.
#pragma once

#include "undo/UndoReplacement.h"

class CUndoGroup : public CUndoReplacement {
public:
    static constexpr WORD kAction = 17;

    CUndoGroup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

protected:
    void AfterUndo(CObjectView* pView) override;
    void AfterRedo(CObjectView* pView) override;
};
