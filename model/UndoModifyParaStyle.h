// Records a change of a paragraph style: the style as modified and as it was. Undo carries the
// old style back over every object using the new one and puts it back into the style list;
// Redo does the reverse.
#pragma once

#include "core/ParagraphStyle.h"
#include "model/UndoAction.h"

class CUndoModifyParaStyle : public CUndoAction {
public:
    static constexpr WORD kAction = 137;

    CUndoModifyParaStyle(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    ParagraphStyle m_styleA;   // the style as modified
    ParagraphStyle m_styleB;   // the style before the modification

private:
    // Puts one version over the other in every object and in the style list's entry.
    void Apply(CTelvaDoc* pDoc, CObjectView* pView, ParagraphStyle& applied, ParagraphStyle& replaced);
};
