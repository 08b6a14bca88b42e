// Apply To Duplicate of a skew: skewed copies beside the sources.
#pragma once

#include "undo/UndoDupTransform.h"

class CUndoSkewDup : public CUndoDupTransform {
public:
    static constexpr WORD kAction = 107;

    CUndoSkewDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
