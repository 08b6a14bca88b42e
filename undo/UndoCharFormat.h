// Records a character format change: the runs not in use by the object (held and owned list the
// same set, which the record frees) and the runs the object uses. Undo and Redo are one
// exchange: the object takes the held set back and hands over the one it had, so whichever
// state the record is dropped in, it frees only the set the text does not use.
#pragma once

#include "model/UndoAction.h"

class CUndoCharFormat : public CUndoAction {
public:
    static constexpr WORD kAction = 50;

    CUndoCharFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoCharFormat() override;

    // The recorded object, on its page and selected, exchanges its runs with the held set.
    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPtrArray m_heldRuns;    // CharFormat*, not in use by the object
    CPtrArray m_runsInUse;   // CharFormat*, the object's own records
    CPtrArray m_ownedRuns;   // CharFormat*, the same records as m_heldRuns; freed with the record
    CRect m_rcBounds;        // the object's bounds when the record was made, for artistic text
    LONG m_nCellIndex = -1;  // the table cell whose text changed; -1 when the object's own text did
    LONG m_nReserved = 0;
};
