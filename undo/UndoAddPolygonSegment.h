// One click of the polygon tool: the index of the straight segment it appended and a copy of
// that segment.
#pragma once

#include "core/BezierSegment.h"
#include "model/UndoAction.h"

class CUndoAddPolygonSegment : public CUndoAction {
public:
    static constexpr WORD kAction = 124;

    CUndoAddPolygonSegment(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    LONG m_nSubpath = 0;
    LONG m_nSegmentCount = 0;
    CBezierSegment m_segment{};
};
