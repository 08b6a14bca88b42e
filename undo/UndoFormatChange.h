// The steps the fill, outline and line-end records share: the record's objects are selected and
// shown changing, the leaves (group members in place of their groups) are listed, and the
// selection's rectangle and rotation centre follow the new look. Each call of such a record
// applies what it keeps and keeps what it replaced, so Redo is Undo once more.
#pragma once

#include "model/UndoAction.h"

class CUndoFormatChange : public CUndoAction {
public:
    CUndoFormatChange(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    // Every object of the record, or its members, in the order the entries are kept.
    void GetLeaves(CPtrList& leaves);

protected:
    void BeginChange(CTelvaDoc* pDoc, CObjectView* pView);
    void EndChange(CTelvaDoc* pDoc, CObjectView* pView);
};
