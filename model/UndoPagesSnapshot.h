// Keeps the object lists of every page and master as they were before the document
// redistributed the objects of its spreads; Undo and Redo exchange them with the present lists.
#pragma once

#include "model/UndoAction.h"

class CUndoPagesSnapshot : public CUndoAction {
public:
    static constexpr WORD kAction = 142;

    CUndoPagesSnapshot(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoPagesSnapshot() override;   // drops the lists, deletes no object

    // Takes the page and master counts and a copy of every page's and master's list.
    void SaveLists(const CTelvaDoc* pDoc);
    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    int m_nPageCount = 0;
    int m_nMasterCount = 0;
    CObList* m_pPageLists = nullptr;     // m_nPageCount lists, owned
    CObList* m_pMasterLists = nullptr;   // m_nMasterCount lists, owned
};
