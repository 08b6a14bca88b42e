// A curve tool's finishing step on one subpath (the Bezier tool tidying its last segment and
// closing, the polygon tool closing on its start). The record holds the subpath as it was;
// Undo and Redo both exchange it with the curve's, so the record always owns the version the
// curve does not show.
#pragma once

#include "model/UndoAction.h"


class CUndoCurveToolStep : public CUndoAction {
public:
    static constexpr WORD kAction = 123;

    CUndoCurveToolStep(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);
    ~CUndoCurveToolStep() override;

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    LONG m_nSubpath;
    // The curve's subpath kept by the step (a CCurveSubpath, owned, or null). Held as its
    // CObject base: the curves lie above the undo records, and the virtual destructor frees it.
    CObject* m_pSubpath;
};
