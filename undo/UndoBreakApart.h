// Arrange > Break Apart: the curve (m_replaced) left the document, whole with its subpaths, and
// one new curve per subpath (m_made, in subpath order) came in.
#pragma once

#include "undo/UndoReplacement.h"

class CUndoBreakApart : public CUndoReplacement {
public:
    static constexpr WORD kAction = 20;

    CUndoBreakApart(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
};
