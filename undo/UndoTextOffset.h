// Text > Attribute > Offset...: the text insets of the other state. Undo and Redo both exchange
// them with the object's.
#pragma once

#include "model/UndoAction.h"

class CUndoTextOffset : public CUndoAction {
public:
    static constexpr WORD kAction = 86;

    CUndoTextOffset(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTextOffset() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CRect m_insets;   // left, top, right, bottom in twips
};
