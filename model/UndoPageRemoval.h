// Keeps the object lists of the two pages of a spread as they were before Delete Page gave
// each object to the page that holds it; Undo and Redo exchange them with the present lists.
#pragma once

#include "model/UndoAction.h"

class CUndoPageRemoval : public CUndoAction {
public:
    static constexpr WORD kAction = 144;
    static constexpr int kSavedListCount = 2;

    CUndoPageRemoval(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoPageRemoval() override;   // drops the lists, deletes no object

    // Takes the first page's index and copies of its list and of the next page's.
    void SaveLists(const CTelvaDoc* pDoc, int nFirstPage);
    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override { Undo(pDoc, pView); }

    int m_nFirstPage = 0;
    CObList* m_pSavedLists = nullptr;   // kSavedListCount lists, owned
};
