// Convert To Curve: the object lists of the pages worked on before and after, the selection
// before and after, the objects converted and the curves made of them. Undo and Redo exchange
// the page lists; the record owns whichever set of objects is out of the document.
#pragma once

#include <vector>

#include "model/UndoAction.h"

class CUndoConvertToCurve : public CUndoAction {
public:
    static constexpr WORD kAction = 22;

    // One page worked on: where it is and the object list it does not show now.
    struct PageList {
        int nIndex;
        int bMaster;
        CObList* pOther;
    };

    CUndoConvertToCurve(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoConvertToCurve() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    // The page's list before the conversion; the page shows the new one.
    void AddPage(int nIndex, int bMaster, const CObList& before);

    LONG m_bTwoPages = 0;
    std::vector<PageList> m_pageLists;
    CObList m_selectionAfter;
    CObList m_converted;    // the objects the curves replaced
    CObList m_newCurves;
    CObList m_kept;         // selected objects left as they were
    CObList m_convertedAgain;
    BOOL m_bUndone = FALSE;

private:
    void ExchangeLists(CTelvaDoc* pDoc);
    void Show(CTelvaDoc* pDoc, CObjectView* pView, const CObList& selection);
};
