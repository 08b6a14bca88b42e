// Arrange > Ungroup All: as Ungroup, with nested groups dissolved into the objects that replace
// the group; Redo leaves the regroup list empty.
#pragma once

#include "undo/UndoUngroup.h"

class CUndoUngroupAll : public CUndoUngroup {
public:
    static constexpr WORD kAction = 140;

    CUndoUngroupAll(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
