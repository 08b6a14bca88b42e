// View > Page > New Master...: Undo removes the master (or pair) this record added and frees
// what was drawn on it.
#pragma once

#include "model/UndoAction.h"


class CUndoNewMaster : public CUndoAction {
public:
    static constexpr WORD kAction = 132;

    CUndoNewMaster(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nKind = 1;   // 1 single master, 2 left and right pair
    CString m_strName;
};
