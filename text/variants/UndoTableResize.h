// A table's border drag: the bounds and every cell rectangle (index order) as they were. Undo
// and redo exchange them with the table's, so one exchange serves both ways.
#pragma once

#include <vector>

#include "model/UndoAction.h"

class CUndoTableResize : public CUndoAction {
public:
    static constexpr WORD kAction = 125;

    CUndoTableResize(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoTableResize() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    CRect m_rcBounds;
    std::vector<CRect> m_cellRects;
};
