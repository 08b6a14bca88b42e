// Apply To Duplicate of a rotation: rotated copies beside the sources.
#pragma once

#include "undo/UndoDupTransform.h"

class CUndoRotateDup : public CUndoDupTransform {
public:
    static constexpr WORD kAction = 103;

    CUndoRotateDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
