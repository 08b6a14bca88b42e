// Delete Page while masters are edited: the deleted master (or both halves of a two-page master)
// with its objects, owned by the record while it is in the undo array, and the pages that
// showed it.
#pragma once

#include "model/PageSnapshot.h"
#include "model/UndoAction.h"

class CUndoDeletePageRecord : public CUndoAction {
public:
    static constexpr WORD kAction = 129;

    CUndoDeletePageRecord(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
    BOOL NamesStory(DWORD nStoryId) const override;

    CPageSnapshot m_left;       // snapshot A
    CPageSnapshot m_right;      // snapshot B
    int m_nLeftIndex = -1;      // -1 when the master is held in B alone
    int m_nRightIndex = -1;
    CUIntArray m_users;         // 1 at every page that showed the master
    CString m_strName;
    CString m_strMasterName;
    int m_bPageMaster = 1;
    int m_nKind = 1;            // 1 single master, 2 two-page master

private:
    void RestoreHalf(CTelvaDoc* pDoc, CObjectView* pView, CPageSnapshot& snapshot, int nIndex);
};
