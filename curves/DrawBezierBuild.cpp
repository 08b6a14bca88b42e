// How the Bezier and polygon tools add to the curve click by click, continue an open subpath
// at one of its ends, close it near its start, and how their records undo and redo each click.
#include <cmath>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "curves/DrawBezier.h"
#include "curves/FreehandBuffer.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "undo/UndoAddCurveSegment.h"
#include "undo/UndoAddPolygonSegment.h"

namespace {

// All four points coincide, which marks a segment that has a start but no end yet. AddToolSegment
// keeps one such segment behind the last placed node and fills it in at the next click.
CBezierSegment PointSegment(POINT point, WORD kind = SEG_LINE_CUSP)
{
    CBezierSegment segment;
    segment.kind = kind;
    segment.start = segment.control1 = segment.control2 = segment.end = point;
    return segment;
}

// Each control point lies on its own end, so the curve has no bend and both handles have zero
// length.
CBezierSegment StraightSegment(POINT from, POINT to)
{
    CBezierSegment segment;
    segment.kind = SEG_LINE_CUSP;
    segment.start = segment.control1 = from;
    segment.control2 = segment.end = to;
    return segment;
}

// Gives the opposite handle of a symmetrical node: point (70, 90) through centre (100, 100)
// becomes (130, 110).
POINT MirrorPointThrough(POINT point, POINT centre)
{
    return POINT{centre.x - (point.x - centre.x), centre.y - (point.y - centre.y)};
}

// The segment list holds pointers, so a value must be copied to the heap before InsertAt; the copy
// is released in DeleteSegmentAt.
CBezierSegment* NewSegment(const CBezierSegment& value)
{
    CBezierSegment* pSegment = new CBezierSegment;
    *pSegment = value;
    return pSegment;
}

// RemoveAt drops only the pointer, so the segment itself is deleted first. The later segments move
// down one index.
void DeleteSegmentAt(CCurveSubpath* pSubpath, INT_PTR index)
{
    delete pSubpath->GetSegment(index);
    pSubpath->segments.RemoveAt(index);
}

// The record's page, tool and the view's selection, as every building record starts.
template <class Record>
Record* MakeRecord(CTelvaDoc* pDoc, CObjectView* pView, WORD nAction)
{
    int nPage = 0;
    int bMaster = 0;
    pDoc->GetCurrentPagePos(nPage, bMaster);
    CObList* pSelection = CObjectView::SelectionHint(pView);
    return new Record(nAction, nPage, bMaster, CCurrentTool::Get(), pSelection);
}

}  // namespace

CCurveSubpath* CDrawBezier::GetCurrentBuildSubpath() const
{
    return GetSubpath(currentSubpath);
}

// The segment at currentNode is the pending one: its start is fixed and its end waits for a click.
// Clicking A gives [A-A] with currentNode 0; clicking B then gives [A-B, B-B] with currentNode 1.
// The first click discards any existing subpaths and pushes no record.
void CDrawBezier::AddToolSegment(CPoint point, BOOL bFirst, CObjectView* pView)
{
    if (bFirst) {
        FreeSubpaths(&subpaths);
        StartFirstSubpath()->AddSegmentCopy(PointSegment(point));
        return;
    }
    CCurveSubpath* pSubpath = GetCurrentBuildSubpath();
    // An index outside the list means there is no pending segment to complete, so the click is
    // ignored before a record is pushed.
    if (!pSubpath || currentNode < 0 || currentNode >= pSubpath->GetSegmentCount())
        return;
    CBezierSegment& s = *pSubpath->GetSegment(currentNode);
    CUndoAddCurveSegment* pRecord = nullptr;
    if (m_pDocument) {
        pRecord = MakeRecord<CUndoAddCurveSegment>(m_pDocument, pView, CUndoAddCurveSegment::kAction);
        m_pDocument->GetUndoStack().Push(pRecord);
        pRecord->m_nSubpath = currentSubpath;
        pRecord->m_nSegment = currentNode;
        // The copy has to be taken before either branch below changes s, since undo writes it back
        // whole.
        pRecord->m_segmentBefore = s;
    }
    // Handles count from 1, so handle currentNode + 1 is the start of the pending segment, which
    // is the node placed last.
    const CRect lastNode = GetNodeHandleRect(0, currentNode + 1, pView);
    const BOOL bOnLastNode = lastNode.PtInRect(point);
    if (bOnLastNode) {
        // A click on the node just placed bends the segment that ends there instead.
        if (pRecord)
            pRecord->m_bPlaced = 0;
        if (currentNode > 0) {
            CBezierSegment& previous = *pSubpath->GetSegment(currentNode - 1);
            if (pRecord)
                pRecord->m_previousBefore = previous;
            previous.kind = SEG_CURVE_SMOOTH;
        }
        // The pending segment gets its end here, but currentNode stays put and nothing is
        // inserted, so the next click works on this same segment again.
        s.control1 = s.start;
        s.control2 = point;
        s.end = point;
        return;
    }
    if (pRecord)
        pRecord->m_bPlaced = 1;
    s.control2 = point;
    s.end = point;
    // The index moves on first, so that the new pending segment goes in directly behind the one
    // just completed and becomes the current one.
    ++currentNode;
    pSubpath->segments.InsertAt(currentNode, NewSegment(PointSegment(point)));
}

void CDrawBezier::BeginPolygonSubpath(int x1, int y1, int x2, int y2)
{
    // An empty curve gets its first subpath; otherwise the current one is extended, or subpath 0
    // when currentSubpath names none. No undo record is made here, unlike in AddPolygonSegment.
    CCurveSubpath* pSubpath = GetSubpathCount() == 0 ? StartFirstSubpath() : GetCurrentBuildSubpath();
    if (!pSubpath)
        pSubpath = GetSubpath(0);
    pSubpath->AddSegmentCopy(StraightSegment(POINT{x1, y1}, POINT{x2, y2}));
}

void CDrawBezier::BeginToolStroke(CObjectView* pView, int nHandle)
{
    CCurveSubpath* pSubpath = GetCurrentBuildSubpath();
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return;
    // Read before the reversal, because the handle number counts along the old direction. With
    // nodes A, B, C and handle 1 this is A; reversing gives C, B, A, so A is now the end that
    // grows.
    const CPoint node = GetNodePoint(currentSubpath, nHandle);
    if (nHandle == 1)
        ReverseSubpath(pSubpath);
    // Node selection and saved coordinates belong to the state before the continuation and would
    // not match the renumbered nodes.
    pSubpath->selectedNodes.RemoveAll();
    pSubpath->FreeSavedCoords();
    CBezierSegment& last = *pSubpath->GetLastSegment();
    const int nTool = CCurrentTool::Get();
    if (nTool == kBezierTool) {
        // Taken before the append, so that the count equals the index the new pending segment will
        // have.
        currentNode = pSubpath->GetSegmentCount();
        CBezierSegment next = PointSegment(last.end);
        if (last.kind == SEG_CURVE_CUSP) {
            // The node continued from becomes symmetrical: the new segment leaves it with the
            // mirror of the handle that arrives there.
            last.kind = SEG_CURVE_SYMMETRICAL;
            next.kind = SEG_CURVE_SYMMETRICAL;
            next.control1 = MirrorPointThrough(last.control2, last.end);
        }
        pSubpath->AddSegmentCopy(next);
    } else if (nTool == kFreeformTool) {
        // A fresh buffer drops any earlier stroke. Seeding it with the node makes the fitted piece
        // start exactly where the subpath ends.
        AllocFreehandBuffer();
        AddFreehandPoint(node, pView);
    } else if (nTool == kPolygonTool) {
        currentNode = pSubpath->GetSegmentCount();
        if (pView)
            pView->InvalidateObject(this);
    }
}

void CDrawBezier::AddPolygonSegment(CObjectView* pView, int x, int y)
{
    CCurveSubpath* pSubpath = GetCurrentBuildSubpath();
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return;
    const int n = pSubpath->GetSegmentCount();
    // Starting at the previous segment's end keeps the subpath connected, so an empty subpath,
    // which has no such end, is refused above.
    const CBezierSegment segment = StraightSegment(pSubpath->GetSegment(n - 1)->end, POINT{x, y});
    if (m_pDocument) {
        CUndoAddPolygonSegment* pRecord =
            MakeRecord<CUndoAddPolygonSegment>(m_pDocument, pView, CUndoAddPolygonSegment::kAction);
        m_pDocument->GetUndoStack().Push(pRecord);
        pRecord->m_nSubpath = currentSubpath;
        // The count before the append. Undo compares it with the actual count and removes a
        // segment only if there are more than this.
        pRecord->m_nSegmentCount = n;
        pRecord->m_segment = segment;
    }
    pSubpath->AddSegmentCopy(segment);
    currentNode = n + 1;
    RecalcBounds();
    if (pView) {
        // Shows the new side at once through a temporary device context, which this method must
        // delete itself.
        if (CDC* pDC = pView->CreateClientDC()) {
            pView->PrepareDC(pDC);
            Draw(pDC, pView);
            delete pDC;
        }
    }
    MarkModified();
}

BOOL CDrawBezier::CloseIfNearStart(CObjectView* pView, BOOL bTest)
{
    // The nearness test reads m_rcBounds, so the bounds must be up to date when bTest is set. With
    // bTest 0 neither size nor distance matters.
    if (bTest && !IsEndNearStart(pView))
        return FALSE;
    CloseSubpath(pView, currentSubpath);
    return TRUE;
}

// ---- Undo and redo of the clicks --------------------------------------------------------------------

void CDrawBezier::UndoAddCurveSegment(CObjectView* pView, CUndoAddCurveSegment* pRecord)
{
    // While the curve is still being built, the click is taken back exactly, including the
    // neighbour it touched. Once building has ended there is no pending segment to restore, so
    // just the last segment is removed. Both ways save what they replace for redo.
    CCurveSubpath* pSubpath = GetSubpath(pRecord->m_nSubpath);
    if (!pSubpath)
        return;
    const int index = pRecord->m_nSegment;
    currentSubpath = pRecord->m_nSubpath;
    currentNode = index;
    const int n = pSubpath->GetSegmentCount();
    if (pView && CCurveViewState::IsBuildingCurve(pView)) {
        if (index >= 0 && index < n) {
            // What is there now is saved before it is overwritten; redo puts this copy back.
            pRecord->m_segmentFound = *pSubpath->GetSegment(index);
            *pSubpath->GetSegment(index) = pRecord->m_segmentBefore;
        }
        // Cleared on each undo, because redo reads it to tell whether this undo took out a
        // following segment.
        pRecord->m_bRemovedNext = 0;
        if (pRecord->m_bPlaced == 1 && index + 1 < n) {
            // The click had inserted a pending segment behind this one. Undoing click B turns
            // [A-B, B-B] back into [A-A].
            pRecord->m_nextRemoved = *pSubpath->GetSegment(index + 1);
            pRecord->m_bRemovedNext = 1;
            DeleteSegmentAt(pSubpath, index + 1);
        } else if (pRecord->m_bPlaced == 0 && index > 0 && index <= n) {
            // A bending click also changed the kind of the segment before, so that one is saved
            // and restored too.
            pRecord->m_previousFound = *pSubpath->GetSegment(index - 1);
            *pSubpath->GetSegment(index - 1) = pRecord->m_previousBefore;
        }
    } else if (n > 0) {
        // The value must be copied out before the segment is deleted; redo appends it again.
        pRecord->m_lastRemoved = *pSubpath->GetLastSegment();
        DeleteSegmentAt(pSubpath, n - 1);
    }
    m_rcBounds = CalcBounds();
}

void CDrawBezier::RedoAddCurveSegment(CObjectView* pView, CUndoAddCurveSegment* pRecord)
{
    CCurveSubpath* pSubpath = GetSubpath(pRecord->m_nSubpath);
    if (!pSubpath)
        return;
    const int index = pRecord->m_nSegment;
    currentSubpath = pRecord->m_nSubpath;
    currentNode = index;
    const int n = pSubpath->GetSegmentCount();
    if (pView && CCurveViewState::IsBuildingCurve(pView)) {
        if (index >= 0 && index < n)
            *pSubpath->GetSegment(index) = pRecord->m_segmentFound;
        if (pRecord->m_bRemovedNext == 1 && index >= 0 && index < n) {
            // Reinserts the pending segment and advances currentNode, as the original click did:
            // [A-A] becomes [A-B, B-B] again with currentNode 1.
            pSubpath->segments.InsertAt(index + 1, NewSegment(pRecord->m_nextRemoved));
            ++currentNode;
        } else if (index > 0 && index <= n) {
            *pSubpath->GetSegment(index - 1) = pRecord->m_previousFound;
        }
    } else {
        pSubpath->AddSegmentCopy(pRecord->m_lastRemoved);
    }
    m_rcBounds = CalcBounds();
}

void CDrawBezier::UndoAddPolygonSegment(CObjectView* /*pView*/, CUndoAddPolygonSegment* pRecord)
{
    CCurveSubpath* pSubpath = GetSubpath(pRecord->m_nSubpath);
    if (!pSubpath)
        return;
    currentSubpath = pRecord->m_nSubpath;
    const int n = pSubpath->GetSegmentCount();
    // Guards against removing a side that this click did not add, when the subpath is already back
    // at its earlier length.
    if (n > pRecord->m_nSegmentCount)
        DeleteSegmentAt(pSubpath, n - 1);
    // n still counts the removed segment, so n - 2 is the index of the new last one: 4 segments
    // become 3 and currentNode is 2. It never goes below 0.
    currentNode = n - 2 > 0 ? n - 2 : 0;
    m_rcBounds = CalcBounds();
}

void CDrawBezier::RedoAddPolygonSegment(CObjectView* /*pView*/, CUndoAddPolygonSegment* pRecord)
{
    CCurveSubpath* pSubpath = GetSubpath(pRecord->m_nSubpath);
    if (!pSubpath)
        return;
    currentSubpath = pRecord->m_nSubpath;
    const int n = pSubpath->GetSegmentCount();
    pSubpath->AddSegmentCopy(pRecord->m_segment);
    // n was read before the append, so it is the index of the segment just put back.
    currentNode = n;
    m_rcBounds = CalcBounds();
}
