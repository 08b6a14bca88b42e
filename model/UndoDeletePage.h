// View > Page > Delete Page: the deleted page with its objects, which the record owns while it
// is in the undo array; Undo rebuilds the page at its old index.
#pragma once

#include "model/PageSnapshot.h"
#include "model/UndoAction.h"

class CUndoDeletePage : public CUndoAction {
public:
    static constexpr WORD kAction = 77;

    CUndoDeletePage(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;
    BOOL NamesStory(DWORD nStoryId) const override;

    CPageSnapshot m_snapshot;
    CString m_strName;
    CString m_strMasterName;
    int m_bPageMaster = 0;
    int m_nKind = 1;
};
