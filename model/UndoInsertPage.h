// View > Page > Insert Page...: the block of new pages, taken out again by Undo.
#pragma once

#include "model/UndoAction.h"


class CUndoInsertPage : public CUndoAction {
public:
    static constexpr WORD kAction = 131;

    CUndoInsertPage(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nPreviousPage = 0;
    int m_nInsertAt = 0;
    int m_nCount = 0;
    CRect m_rcPage;            // single pages: the rectangle of every new page
    CString m_strMasterName;   // the master the new pages show
    int m_bPageMaster = 0;
    int m_nKind = 1;           // 1 single pages, 2 facing pages
};
