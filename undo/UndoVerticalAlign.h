// Text > Attribute > Vertical Alignment: the alignment or alignments in force before the
// command, as the object saved them (a text block one, a table one per selected cell), and the
// alignment the command applied.
#pragma once

#include "model/UndoAction.h"

class CTelvaObj;

class CUndoVerticalAlign : public CUndoAction {
public:
    static constexpr WORD kAction = 68;

    CUndoVerticalAlign(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoVerticalAlign() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    LONG m_nSavedValue = 0;        // the object's own
    CDWordArray m_savedAligns;     // the previous alignments, in the object's order
    LONG m_nNewAlign = 0;          // 0 top, 1 centre, 2 bottom

private:
    typedef void (CTelvaObj::*Step)(CObjectView* pView, CUndoAction* pRecord);
    void Replay(CTelvaDoc* pDoc, CObjectView* pView, Step step);
};
