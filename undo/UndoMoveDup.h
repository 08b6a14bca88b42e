// A copy drag or Apply To Duplicate of a move: moved copies beside the sources.
#pragma once

#include "undo/UndoDupTransform.h"

class CUndoMoveDup : public CUndoDupTransform {
public:
    static constexpr WORD kAction = 100;

    CUndoMoveDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
