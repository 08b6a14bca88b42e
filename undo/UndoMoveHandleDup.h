// A copy drag of a handle: resized copies beside the sources.
#pragma once

#include "undo/UndoDupTransform.h"

class CUndoMoveHandleDup : public CUndoDupTransform {
public:
    static constexpr WORD kAction = 101;

    CUndoMoveHandleDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
