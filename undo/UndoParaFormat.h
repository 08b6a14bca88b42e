// Records a paragraph format change of a text object: the paragraph records not in use by the
// object (held and owned list the same set, which the record frees) and the records the object
// uses after the change. Undo and Redo are one exchange of the object's, so Redo is Undo again.
#pragma once

#include "model/UndoAction.h"

class CUndoParaFormat : public CUndoAction {
public:
    static constexpr WORD kAction = 51;

    CUndoParaFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoParaFormat() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    CPtrArray m_heldParagraphs;    // ParaFormat*, not in use by the object
    CPtrArray m_paragraphsInUse;   // ParaFormat*, the object's own records
    CPtrArray m_ownedParagraphs;   // ParaFormat*, the same records as m_heldParagraphs; freed with the record
    CRect m_rcBounds;
    LONG m_nCellIndex = -1;   // the table cell whose text changed; -1 when the object's own text did
};
