// Apply To Duplicate of a mirror: mirrored copies beside the sources.
#pragma once

#include "undo/UndoDupTransform.h"

class CUndoMirrorDup : public CUndoDupTransform {
public:
    static constexpr WORD kAction = 106;

    CUndoMirrorDup(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
