// Arrange > Combine: the combined objects (m_replaced, in drawing order) left the document and
// one new curve with all their outlines as subpaths (m_made) came in.
#pragma once

#include "undo/UndoReplacement.h"

class CUndoCombine : public CUndoReplacement {
public:
    static constexpr WORD kAction = 19;

    CUndoCombine(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
