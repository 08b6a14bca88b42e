// Records a character format change: the runs not in use by the object (held and owned list the
// same set, which the record frees) and the runs the object uses after the change. The object
// rotates the sets on Undo and Redo.
#pragma once

#include "model/UndoAction.h"

class CUndoCharFormat : public CUndoAction {
public:
    static constexpr WORD kAction = 50;

    CUndoCharFormat(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoCharFormat() override;

    CPtrArray m_heldRuns;    // CharFormat*, not in use by the object
    CPtrArray m_runsInUse;   // CharFormat*, the object's own records
    CPtrArray m_ownedRuns;   // CharFormat*, the same records as m_heldRuns; freed with the record
    CRect m_rcBounds;        // the object's bounds when the record was made, for artistic text
    LONG m_nReserved = 0;
};
