// Text > Convert to Custom Text Frame on a shape or a curve: the shape (m_replaced, alone) left
// the document and a new text frame (m_made, alone) whose frame shape follows the shape's
// outline came in. Undo puts the shape back at its depth and holds the frame; Redo the reverse.
#pragma once

#include "undo/UndoReplacement.h"

class CUndoConvertCurveToCustomFrame : public CUndoReplacement {
public:
    static constexpr WORD kAction = 24;

    CUndoConvertCurveToCustomFrame(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

protected:
    // The shape back in place is no frame with nodes: the shape tool lets go of it.
    void AfterUndo(CObjectView* pView) override;
};
