// Apply Master to Pages: the pages that got the master, with the master and kind each had
// before.
#pragma once

#include "model/UndoAction.h"


class CUndoApplyMaster : public CUndoAction {
public:
    static constexpr WORD kAction = 134;

    CUndoApplyMaster(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CUIntArray m_applied;        // 1 at every page that got the master
    CStringArray m_oldMasters;   // each page's master name before, by page index
    CUIntArray m_oldKinds;       // each page's kind before, by page index
    CString m_strNewMaster;
    int m_nNewKind = -1;         // the kind the pages got; -1 when they kept theirs
    int m_nPageIndex = 0;        // the page to show
};
