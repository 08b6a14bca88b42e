// A skew of the selection in both directions: Undo takes back the vertical part and then the
// horizontal one, Redo applies the horizontal part and then the vertical one.
#pragma once

#include "model/UndoAction.h"

class CUndoSkew : public CUndoAction {
public:
    static constexpr WORD kAction = 59;

    CUndoSkew(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CPoint m_ptCenterH;
    CPoint m_ptCenterV;
    double m_dFactorH;   // 0: no horizontal part
    double m_dFactorV;   // 0: no vertical part

private:
    void Begin(CTelvaDoc* pDoc, CObjectView* pView, CObList& live);
    // One direction's part, when it has a factor; the selection rectangle follows.
    void SkewAll(const CObList& live, CObjectView* pView, BOOL bHorizontal);
    void Finish(CTelvaDoc* pDoc, CObjectView* pView);
};
