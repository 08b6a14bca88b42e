// One click of the Bezier tool after the first: the segment under construction before the
// click, and, filled by Undo for Redo, the segments Undo found or took away.
#pragma once

#include "core/BezierSegment.h"
#include "model/UndoAction.h"

class CUndoAddCurveSegment : public CUndoAction {
public:
    static constexpr WORD kAction = 121;

    CUndoAddCurveSegment(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects);

    void Undo(CTelvaDoc* pDoc, CObjectView* pView) override;
    void Redo(CTelvaDoc* pDoc, CObjectView* pView) override;

    LONG m_nSubpath = 0;
    LONG m_nSegment = 0;
    CBezierSegment m_segmentBefore{};
    CBezierSegment m_segmentFound{};
    CBezierSegment m_previousBefore{};
    CBezierSegment m_previousFound{};
    CBezierSegment m_nextRemoved{};
    CBezierSegment m_lastRemoved{};
    LONG m_bRemovedNext = 0;
    LONG m_bPlaced = 0;   // 1: the click placed a node; 0: it bent the segment to the last node
};
