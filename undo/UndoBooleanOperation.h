// Arrange > Intersect, Weld, Trim and Crop: the operands (m_replaced, in drawing order) left the
// document and the one curve the operation made of their outlines (m_made) came in.
#pragma once

#include "undo/UndoReplacement.h"

class CUndoBooleanOperation : public CUndoReplacement {
public:
    static constexpr WORD kAction = 21;

    CUndoBooleanOperation(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    int m_nMode = 0;   // 1 Intersect, 2 Weld, 4 Trim, 8 Crop
};
