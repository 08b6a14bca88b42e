// Apply To Duplicate of a size: scaled copies beside the sources.
#pragma once

#include "undo/UndoDupTransform.h"

class CUndoSizeDup : public CUndoDupTransform {
public:
    static constexpr WORD kAction = 105;

    CUndoSizeDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
