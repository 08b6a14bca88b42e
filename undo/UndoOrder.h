// A change of the stacking order: the record keeps the whole object lists of the page or pages
// shown and exchanges them with the pages' lists, so Undo and Redo go back and forth and every
// object, selected or not, returns to its exact place.
#pragma once

#include "model/UndoAction.h"

class CPage;

class CUndoOrder : public CUndoAction {
public:
    static constexpr WORD kAction = 52;

    CUndoOrder(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    int m_nOperation;     // the order command's code
    int m_bSpread;        // 1: two page lists (a facing spread or two masters shown)
    CObList m_firstList;  // the left page's (or first master's) objects, in drawing order
    CObList m_secondList; // the right page's, or the single page's
    int m_nFirstIndex;    // -1 for none
    int m_nSecondIndex;   // -1 for none

private:
    // The page's object list and the record's list change places when they hold the same
    // objects; otherwise the page has changed beyond a reordering and both stay as they are, so
    // that no object is lost from the page or brought back after it was deleted.
    static void ExchangeWithPage(CPage* pPage, CObList& list);
};
