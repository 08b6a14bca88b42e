// Arrange > Ungroup: the group (m_replaced) left the document and copies of its members
// (m_made) came in. Undo empties the regroup list; Redo makes the copies the regroup list again.
#pragma once

#include "undo/UndoReplacement.h"

class CUndoUngroup : public CUndoReplacement {
public:
    static constexpr WORD kAction = 18;

    CUndoUngroup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

protected:
    void AfterUndo(CObjectView* pView) override;
    void AfterRedo(CObjectView* pView) override;

    // Ungroup All leaves the regroup list empty on Redo too.
    BOOL m_bRegroupOnRedo;
};
