// Records a change of both the paragraph records and the character runs of a text object (a
// paragraph style over a range, a range character format, formatted text inserted): for each
// kind the set not in use by the object (held and owned list the same set, which the record
// frees) and the set the object uses. Undo and Redo are one exchange of the object's.
#pragma once

#include "model/UndoAction.h"

class CUndoCharRuns : public CUndoAction {
public:
    static constexpr WORD kAction = 126;

    CUndoCharRuns(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoCharRuns() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    CPtrArray m_heldParagraphs;    // ParaFormat*, not in use by the object
    CPtrArray m_paragraphsInUse;   // ParaFormat*, the object's own records
    CPtrArray m_ownedParagraphs;   // ParaFormat*, the same records as m_heldParagraphs; freed with the record
    CPtrArray m_heldRuns;          // CharFormat*, not in use by the object
    CPtrArray m_runsInUse;         // CharFormat*, the object's own records
    CPtrArray m_ownedRuns;         // CharFormat*, the same records as m_heldRuns; freed with the record
    CRect m_rcBounds;
    LONG m_nReserved = 0;
};
