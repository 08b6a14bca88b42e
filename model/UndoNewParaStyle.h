// Records a paragraph style added to the document: Undo takes the style of its name out of the
// style list, Redo appends a copy again.
#pragma once

#include "core/ParagraphStyle.h"
#include "model/UndoAction.h"

class CUndoNewParaStyle : public CUndoAction {
public:
    static constexpr WORD kAction = 136;

    CUndoNewParaStyle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    ParagraphStyle m_style;
};
