// Apply To Duplicate of an auto shape's size: a stretched copy beside the source.
#pragma once

#include "undo/UndoDupTransform.h"

class CUndoSizeAutoShapeDup : public CUndoDupTransform {
public:
    static constexpr WORD kAction = 104;

    CUndoSizeAutoShapeDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
