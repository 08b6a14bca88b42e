// A curve tool's finishing step on one subpath (the Bezier tool tidying its last segment and
// closing, the polygon tool closing on its start). The record holds the subpath as it was;
// Undo and Redo both exchange it with the curve's, so the record always owns the version the
// curve does not show.
#pragma once

#include "undo/UndoAction.h"

class CCurveSubpath;

class CUndoCurveToolStep : public CUndoAction {
public:
    static constexpr WORD kAction = 123;

    CUndoCurveToolStep(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoCurveToolStep() override;

    void Undo(CTelvaDoc* pDoc, CTelvaView* pView) override;
    void Redo(CTelvaDoc* pDoc, CTelvaView* pView) override;

    LONG m_nSubpath;
    CCurveSubpath* m_pSubpath;  // owned, or null
};
