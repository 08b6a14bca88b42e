// Text > Fit Text To Path > Separate Text from Path: the text on a path (m_replaced) left the
// document and its text and path (m_made, text first) came in on their own. Undo gives back
// the very text on a path, Redo the same text and path.
#pragma once

#include "undo/UndoReplacement.h"

class CUndoSeparateTextFromPath : public CUndoReplacement {
public:
    static constexpr WORD kAction = 96;

    CUndoSeparateTextFromPath(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    CTelvaObj* m_pCombined = nullptr;   // the text on a path
    CTelvaObj* m_pText = nullptr;       // the artistic text it gave up
    CTelvaObj* m_pPath = nullptr;       // the curve it gave up
    CRect m_rcTextBounds;               // the text's bounds once laid out off the path
};
