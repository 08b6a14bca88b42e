// Text > Fit Text To Path > Fit Text to Path: the selected path and artistic text (m_replaced,
// path first) left the document and the text on a path made of their copies (m_made) came in.
// Undo gives back the very path and text, Redo the same text on a path.
#pragma once

#include "undo/UndoReplacement.h"

class CUndoFitTextToPath : public CUndoReplacement {
public:
    static constexpr WORD kAction = 96;

    CUndoFitTextToPath(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    CTelvaObj* m_pCombined = nullptr;   // the text on a path
    CTelvaObj* m_pText = nullptr;       // the artistic text it was made from
    CTelvaObj* m_pPath = nullptr;       // the curve it was made from
    CRect m_rcTextBounds;               // the text's bounds before the command
};
