// The Edit Node commands on a curve: insert, delete, curve to line and back, the node types,
// connect and break, with the enable rules of the toolbar and the undo record that keeps the
// subpaths of before.
#include <cmath>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "model/Effects.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoEditNodes.h"

namespace {

BOOL IsStraightSegment(const CBezierSegment& segment)
{
    return segment.kind == SEG_LINE_CUSP || segment.kind == SEG_LINE_SMOOTH;
}

// The caller owns the result until it adds it to a subpath. The control points sit on the ends,
// the form the drags and joins expect of a line.
CBezierSegment* NewLine(const POINT& from, const POINT& to)
{
    auto* pSegment = new CBezierSegment;
    pSegment->kind = SEG_LINE_CUSP;
    pSegment->start = from;
    pSegment->control1 = from;
    pSegment->control2 = to;
    pSegment->end = to;
    return pSegment;
}

// Rounds to the nearest unit before the gap tests in ConnectNodes, so a gap of 2.4 counts as 2 and
// one of 2.5 as 3.
int RoundedDistance(const POINT& a, const POINT& b)
{
    return static_cast<int>(std::lround(CTelvaObj::PointDistance(a.x, a.y, b.x, b.y)));
}

// Moves the end node of a segment onto a point, its incoming control point with it.
void MoveEndOnto(CBezierSegment& segment, const POINT& point)
{
    // The shift is taken before the end changes. Moving control2 by it keeps a curve's handle at
    // the same offset and a line's control point on its end.
    const int dx = point.x - segment.end.x;
    const int dy = point.y - segment.end.y;
    segment.end = point;
    segment.control2.x += dx;
    segment.control2.y += dy;
}

int Truncate(double value)
{
    return static_cast<int>(value);
}

void SelectOnly(CCurveSubpath* pSubpath, int nNode)
{
    pSubpath->selectedNodes.RemoveAll();
    pSubpath->selectedNodes.Add(static_cast<UINT>(nNode));
}

// The curve's subpath records and a record's saved ones change places.
void ExchangeSubpaths(CObArray& curve, CPtrArray& saved)
{
    // Pointers change hands and nothing is copied, so a subpath still has one owner. A second
    // exchange brings back the first state, which lets the same record serve undo and redo in
    // turn.
    CObArray mine;
    mine.Append(curve);
    curve.RemoveAll();
    for (INT_PTR i = 0; i < saved.GetSize(); ++i)
        curve.Add(static_cast<CObject*>(saved[i]));
    saved.RemoveAll();
    for (INT_PTR i = 0; i < mine.GetSize(); ++i)
        saved.Add(mine[i]);
}

// Empties pFrom after moving the pointers, so that deleting it, as ConnectNodes does, cannot reach
// segments that now belong to pTo.
void AppendSegments(CCurveSubpath* pTo, CCurveSubpath* pFrom)
{
    for (INT_PTR i = 0; i < pFrom->segments.GetSize(); ++i)
        pTo->segments.Add(pFrom->segments[i]);
    pFrom->segments.RemoveAll();
}

}  // namespace

// ---- Insert and delete ---------------------------------------------------------------------------

void CCurveCore::InsertNode(int nSubpath, int nSegment, BOOL bAtMiddle)
{
    // The new segment takes the first part of the old one and goes in front of it. The old segment
    // keeps the second part and its kind, so the type of the node at its end survives.
    CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || nSegment < 0 || nSegment >= pSubpath->GetSegmentCount())
        return;
    CBezierSegment& old = *pSubpath->GetSegment(nSegment);
    auto* pNew = new CBezierSegment(old);
    const double t = bAtMiddle ? 0.5 : segmentHit.t;
    if (IsStraightSegment(old)) {
        CPoint split;
        if (bAtMiddle)
            split = CPoint((old.start.x + old.end.x) / 2, (old.start.y + old.end.y) / 2);
        else
            split = CPoint(Truncate((1 - t) * old.start.x + t * old.end.x),
                           Truncate((1 - t) * old.start.y + t * old.end.y));
        // Both parts are lines with control points on their nodes; the old control2 already lies
        // on the old end and needs no change.
        pNew->kind = SEG_LINE_CUSP;
        pNew->start = old.start;
        pNew->control1 = old.start;
        pNew->control2 = split;
        pNew->end = split;
        old.start = split;
        old.control1 = split;
    } else if (bAtMiddle) {
        const POINT p0 = old.start;
        const POINT p1 = old.control1;
        const POINT p2 = old.control2;
        const POINT p3 = old.end;
        // De Casteljau's halving as weighted integer sums; sums of three points pass 0 for the
        // fourth. With x values 0, 0, 80, 80 the first half gets 0, 0, 20, 40 and the second 40,
        // 60, 80, 80.
        auto mix = [](int a, int b, int c, int d, int wa, int wb, int wc, int wd, int den) {
            return (wa * a + wb * b + wc * c + wd * d) / den;
        };
        pNew->start = p0;
        pNew->control1 = CPoint((p0.x + p1.x) / 2, (p0.y + p1.y) / 2);
        pNew->control2 = CPoint(mix(p0.x, p1.x, p2.x, 0, 1, 2, 1, 0, 4), mix(p0.y, p1.y, p2.y, 0, 1, 2, 1, 0, 4));
        pNew->end = CPoint(mix(p0.x, p1.x, p2.x, p3.x, 1, 3, 3, 1, 8), mix(p0.y, p1.y, p2.y, p3.y, 1, 3, 3, 1, 8));
        old.start = pNew->end;
        old.control1 = CPoint(mix(p1.x, p2.x, p3.x, 0, 1, 2, 1, 0, 4), mix(p1.y, p2.y, p3.y, 0, 1, 2, 1, 0, 4));
        old.control2 = CPoint((p2.x + p3.x) / 2, (p2.y + p3.y) / 2);
        // A split in the middle gives the new node two handles of equal length, 20 and 20 in the
        // example above, apart from what integer division drops.
        pNew->kind = SEG_CURVE_SYMMETRICAL;
    } else {
        const double u = 1 - t;
        // The cubic Bernstein form gives the new node; the control points are the matching blends
        // of two or three points. For x values 0, 0, 80, 80 and t = 0.25 the node falls at 12.5
        // and is cut to 12.
        auto at = [&](double a, double b, double c, double d) {
            return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
        };
        const POINT p0 = old.start;
        const POINT p1 = old.control1;
        const POINT p2 = old.control2;
        const POINT p3 = old.end;
        pNew->start = p0;
        pNew->control1 = CPoint(Truncate(u * p0.x + t * p1.x), Truncate(u * p0.y + t * p1.y));
        pNew->control2 = CPoint(Truncate(u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x),
                                Truncate(u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y));
        pNew->end = CPoint(Truncate(at(p0.x, p1.x, p2.x, p3.x)), Truncate(at(p0.y, p1.y, p2.y, p3.y)));
        old.start = pNew->end;
        old.control1 = CPoint(Truncate(u * u * p1.x + 2 * t * u * p2.x + t * t * p3.x),
                              Truncate(u * u * p1.y + 2 * t * u * p2.y + t * t * p3.y));
        old.control2 = CPoint(Truncate(u * p2.x + t * p3.x), Truncate(u * p2.y + t * p3.y));
        pNew->kind = SEG_CURVE_SYMMETRICAL;
    }
    // The old segment moves up to nSegment + 1, and the nodes after the new one gain one in
    // number.
    pSubpath->segments.InsertAt(nSegment, pNew);
}

// Changes the selection just for the last node of an open subpath; DeleteSelectedNode corrects it
// in the other cases.
void CCurveCore::DeleteNode(int nSubpath, int nNode)
{
    CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return;
    const int n = pSubpath->GetSegmentCount();
    if (!pSubpath->closed && nNode == 1) {
        RemoveSegment(nSubpath, 0);
        return;
    }
    if (!pSubpath->closed && nNode == n + 1) {
        // Of n segments the last node is n + 1; once the last segment is gone, node n is the end
        // and takes the selection. The segment that now ends there becomes a cusp, since it has
        // nothing to join.
        SelectOnly(pSubpath, nNode - 1);
        RemoveSegment(nSubpath, n - 1);
        if (CBezierSegment* pLast = pSubpath->GetLastSegment())
            ToCusp(*pLast);
        return;
    }
    const int a = SegmentOfNode(nSubpath, nNode);
    const int b = pSubpath->closed ? NextSegment(nSubpath, a) : a + 1;
    // If a and b are the same segment, merging would delete its own result, so a closed subpath of
    // one segment is left alone.
    if (a < 0 || a >= n || b < 0 || b >= n || a == b)
        return;
    CBezierSegment* pA = pSubpath->GetSegment(a);
    CBezierSegment* pB = pSubpath->GetSegment(b);
    if (IsStraightSegment(*pA) && IsStraightSegment(*pB)) {
        // Two lines become one: pB is stretched back to the start of pA and keeps its own end node
        // and kind.
        pB->start = pA->start;
        pB->control1 = pA->control1;
        RemoveSegment(nSubpath, a);
        return;
    }
    // MergeSegments works from the handles at the two outer nodes, and a line has none, so it is
    // first turned into a curve with control points at the thirds.
    if (pA->IsCurve() && IsStraightSegment(*pB)) {
        LineToCurve(*pB);
        ToSymmetrical(nSubpath, *pA, a);
    } else if (IsStraightSegment(*pA) && pB->IsCurve()) {
        LineToCurve(*pA);
        ToSymmetrical(nSubpath, *pA, a);
    }
    MergeSegments(pA, pB, nSubpath, a);
}

// Reverses a split in the middle, which halves the outer handles: doubling them restores the
// curve. The halves 0, 0, 20, 40 and 40, 60, 80, 80 give back 0, 0, 80, 80. For other pairs the
// result is an approximation between the same outer nodes. pFirst is deleted here and must not be
// used afterwards.
void CCurveCore::MergeSegments(CBezierSegment* pFirst, CBezierSegment* pSecond, int nSubpath, int nFirst)
{
    pSecond->start = pFirst->start;
    pSecond->control1 = CPoint(pFirst->start.x + 2 * (pFirst->control1.x - pFirst->start.x),
                               pFirst->start.y + 2 * (pFirst->control1.y - pFirst->start.y));
    pSecond->control2 = CPoint(pSecond->end.x + 2 * (pSecond->control2.x - pSecond->end.x),
                               pSecond->end.y + 2 * (pSecond->control2.y - pSecond->end.y));
    ClampToPasteboard(*pSecond);
    RemoveSegment(nSubpath, nFirst);
}

// Doubled handles can land far outside, so the points are limited to the pasteboard. Without an
// active view or a document the segment stays as it is.
void CCurveCore::ClampToPasteboard(CBezierSegment& segment)
{
    CObjectView* pView = GetActiveView();
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (!pDoc)
        return;
    CRect board = pDoc->GetPasteboardRect();
    // The comparisons below need left not above right and top not above bottom.
    board.NormalizeRect();
    for (POINT* p : {&segment.start, &segment.control1, &segment.control2, &segment.end}) {
        p->x = p->x < board.left ? board.left : (p->x > board.right ? board.right : p->x);
        p->y = p->y < board.top ? board.top : (p->y > board.bottom ? board.bottom : p->y);
    }
}

// ---- Segment and node types ------------------------------------------------------------------------

void CCurveCore::CurveToLine(int nSubpath, int nSegment)
{
    CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || nSegment < 0 || nSegment >= pSubpath->GetSegmentCount())
        return;
    const int n = pSubpath->GetSegmentCount();
    CBezierSegment& s = *pSubpath->GetSegment(nSegment);
    const int prev = pSubpath->closed ? PrevSegment(nSubpath, nSegment) : nSegment - 1;
    const int next = pSubpath->closed ? NextSegment(nSubpath, nSegment) : nSegment + 1;
    // A neighbour is null beyond an open end, and also when the segment would be its own
    // neighbour.
    CBezierSegment* pPrev = prev >= 0 && prev < n && prev != nSegment ? pSubpath->GetSegment(prev) : nullptr;
    CBezierSegment* pNext = next >= 0 && next < n && next != nSegment ? pSubpath->GetSegment(next) : nullptr;
    if (pPrev) {
        const WORD kind = pPrev->kind;
        // Two lines cannot be held smooth, so a smooth line before this one becomes a cusp. A
        // symmetrical curve drops to smooth, because a line has no handle to mirror.
        if (kind == SEG_LINE_SMOOTH)
            pPrev->kind = SEG_LINE_CUSP;
        else if (kind == SEG_CURVE_SYMMETRICAL)
            pPrev->kind = SEG_CURVE_SMOOTH;
        // The handle that runs into the line turns onto its extension at its old length: with the
        // node at (100, 100), control2 at (60, 100) and s.end at (100, 200), it goes to (100, 60).
        if (kind == SEG_CURVE_SMOOTH || kind == SEG_CURVE_SYMMETRICAL)
            pPrev->control2 = PlaceOppositeHandle(pPrev->end, pPrev->control2, s.end);
    }
    const WORD kind = s.kind;
    if (kind == SEG_CURVE_CUSP) {
        s.kind = SEG_LINE_CUSP;
    } else if (kind == SEG_CURVE_SMOOTH || kind == SEG_CURVE_SYMMETRICAL) {
        if (pSubpath->closed || kind == SEG_CURVE_SYMMETRICAL)
            s.kind = SEG_LINE_SMOOTH;
        else
            s.kind = pNext && (pNext->kind == SEG_CURVE_SMOOTH || pNext->kind == SEG_CURVE_SYMMETRICAL)
                         ? SEG_LINE_SMOOTH
                         : SEG_LINE_CUSP;
        // The leaving handle follows the line in the same way. If the next segment is a line, its
        // control1 is on the node, the distance is 0 and it stays there.
        if (pNext)
            pNext->control1 = PlaceOppositeHandle(pNext->start, pNext->control1, s.start);
    }
    s.control1 = s.start;
    s.control2 = s.end;
}

// Changes the shape and keeps the type of the end node. A segment that is already a curve has to
// leave early, or its handles would be overwritten with the thirds.
void CCurveCore::LineToCurve(CBezierSegment& segment)
{
    if (segment.kind == SEG_LINE_CUSP)
        segment.kind = SEG_CURVE_CUSP;
    else if (segment.kind == SEG_LINE_SMOOTH)
        segment.kind = SEG_CURVE_SMOOTH;
    else
        return;
    MakeThirdsControls(segment);
}

// Changes the kind but moves no point, so the outline stays the same; the handles are merely free
// to move apart from then on.
void CCurveCore::ToCusp(CBezierSegment& segment)
{
    if (segment.kind == SEG_LINE_SMOOTH)
        segment.kind = SEG_LINE_CUSP;
    else if (segment.kind == SEG_CURVE_SMOOTH || segment.kind == SEG_CURVE_SYMMETRICAL)
        segment.kind = SEG_CURVE_CUSP;
}

namespace {

// The segment after a node's segment, or null at the open end.
CBezierSegment* SegmentAfter(const CCurveCore& curve, int nSubpath, int nSegment)
{
    const CCurveSubpath* pSubpath = curve.GetSubpath(nSubpath);
    if (!pSubpath)
        return nullptr;
    const int next = curve.NextSegment(nSubpath, nSegment);
    // An index outside the subpath becomes null, and ToSmooth and ToSymmetrical then set the kind
    // without moving a handle.
    if (next < 0 || next >= pSubpath->GetSegmentCount())
        return nullptr;
    return pSubpath->GetSegment(next);
}

}  // namespace

void CCurveCore::ToSmooth(int nSubpath, CBezierSegment& segment, int nSegment)
{
    CBezierSegment* pNext = SegmentAfter(*this, nSubpath, nSegment);
    switch (segment.kind) {
    case SEG_CURVE_CUSP:
        if (pNext)
            SmoothJoin(segment, *pNext);
        segment.kind = SEG_CURVE_SMOOTH;
        break;
    // Symmetrical handles already lie on one line, so the new kind is enough.
    case SEG_CURVE_SYMMETRICAL:
        segment.kind = SEG_CURVE_SMOOTH;
        break;
    case SEG_LINE_CUSP:
        // The line keeps its place, so the handle that leaves the node swings onto its extension,
        // keeping its length.
        if (pNext)
            pNext->control1 = PlaceOppositeHandle(pNext->start, pNext->control1, segment.start);
        segment.kind = SEG_LINE_SMOOTH;
        break;
    default:
        break;
    }
}

// Sets a curve kind whatever the segment was, but places no handles for a line; a line has to pass
// through LineToCurve first, as in DeleteNode. IsNodeCommandEnabled offers the command for curve
// kinds alone. The kind is written last because the old one selects the join.
void CCurveCore::ToSymmetrical(int nSubpath, CBezierSegment& segment, int nSegment)
{
    if (CBezierSegment* pNext = SegmentAfter(*this, nSubpath, nSegment)) {
        if (segment.kind == SEG_CURVE_CUSP)
            SymmetricJoinFromCusp(segment, *pNext);
        else if (segment.kind == SEG_CURVE_SMOOTH)
            SymmetricJoinFromSmooth(segment, *pNext);
    }
    segment.kind = SEG_CURVE_SYMMETRICAL;
}

namespace {

// Works in two passes per subpath: the selected lines become curves first, and the joins follow.
// In a single pass a later conversion could put thirds over a handle that an earlier join had just
// placed on the next segment.
template <typename Join>
void JoinSelected(CCurveCore& curve, Join join)
{
    for (int p = 0; p < curve.GetSubpathCount(); ++p) {
        CCurveSubpath* pSubpath = curve.GetSubpath(p);
        const int n = pSubpath->GetSegmentCount();
        const CUIntArray& selected = pSubpath->selectedNodes;
        for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
            const int s = curve.SegmentOfNode(p, static_cast<int>(selected[i]));
            if (s >= 0 && s < n && IsStraightSegment(*pSubpath->GetSegment(s)))
                CCurveCore::LineToCurve(*pSubpath->GetSegment(s));
        }
        for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
            const int s = curve.SegmentOfNode(p, static_cast<int>(selected[i]));
            // The last segment of an open subpath has no successor to join.
            if (s < 0 || s >= n || (!pSubpath->closed && s == n - 1))
                continue;
            join(*pSubpath->GetSegment(s), *pSubpath->GetSegment(curve.NextSegment(p, s)));
        }
    }
}

}  // namespace

// JoinSelected has already turned the selected lines into curves, so curve kinds alone arrive as
// s, and one that is smooth stays as it is.
void CCurveCore::ToSmoothSelected()
{
    JoinSelected(*this, [](CBezierSegment& s, CBezierSegment& b) {
        if (s.kind == SEG_CURVE_CUSP) {
            SmoothJoin(s, b);
            s.kind = SEG_CURVE_SMOOTH;
        } else if (s.kind == SEG_CURVE_SYMMETRICAL) {
            s.kind = SEG_CURVE_SMOOTH;
        }
    });
}

// A cusp needs a direction worked out from both handles. A smooth node has one, so evening out the
// lengths is enough, and a symmetrical node does not move.
void CCurveCore::ToSymmetricalSelected()
{
    JoinSelected(*this, [](CBezierSegment& s, CBezierSegment& b) {
        if (s.kind == SEG_CURVE_CUSP)
            SymmetricJoinFromCusp(s, b);
        else if (s.kind == SEG_CURVE_SMOOTH)
            SymmetricJoinFromSmooth(s, b);
        s.kind = SEG_CURVE_SYMMETRICAL;
    });
}

// ---- Connect and break ------------------------------------------------------------------------

void CCurveCore::ConnectNodes()
{
    int found = 0;
    int subpathOf[2] = {-1, -1};
    int nodeOf[2] = {0, 0};
    for (int p = 0; p < GetSubpathCount() && found < 2; ++p) {
        const CUIntArray& selected = GetSubpath(p)->selectedNodes;
        // Accepts a pair from one subpath or single nodes from two. The found == 0 test keeps a
        // pair from following a node already found, which would run past the two-element arrays.
        if (selected.GetSize() == 1 || (selected.GetSize() == 2 && found == 0)) {
            for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
                subpathOf[found] = p;
                nodeOf[found] = static_cast<int>(selected[i]);
                ++found;
            }
        }
    }
    if (found < 2)
        return;
    currentSubpath = subpathOf[0];
    if (subpathOf[0] == subpathOf[1]) {
        CCurveSubpath* pSubpath = GetSubpath(subpathOf[0]);
        CBezierSegment* pLast = pSubpath->GetLastSegment();
        const CBezierSegment* pFirst = pSubpath->GetFirstSegment();
        if (!pLast || !pFirst)
            return;
        // A small gap is closed by moving the last end onto the first node, which avoids a tiny
        // segment; a wider one is bridged with a line. Either way the last segment then ends at
        // the first node, as a closed subpath needs.
        if (RoundedDistance(pLast->end, pFirst->start) <= kCloseGap)
            MoveEndOnto(*pLast, pFirst->start);
        else
            pSubpath->segments.Add(NewLine(pLast->end, pFirst->start));
        pSubpath->closed = 1;
        // Of the two ends the lower number is node 1, which exists however the gap was closed.
        SelectOnly(pSubpath, nodeOf[0] < nodeOf[1] ? nodeOf[0] : nodeOf[1]);
        return;
    }
    const int indexP = subpathOf[0];
    const int indexQ = subpathOf[1];
    CCurveSubpath* pP = GetSubpath(indexP);
    CCurveSubpath* pQ = GetSubpath(indexQ);
    const int a = nodeOf[0];
    const int b = nodeOf[1];
    const int lastP = pP->GetSegmentCount() + 1;
    const int lastQ = pQ->GetSegmentCount() + 1;
    // The join needs the end of the kept subpath to meet the start of the removed one. The
    // branches below reverse one subpath or swap the roles to get there; for P's last node and Q's
    // first, these defaults already fit.
    CCurveSubpath* pKept = pP;
    CCurveSubpath* pRemoved = pQ;
    int removedIndex = indexQ;
    // Reversing keeps each node's type: the kinds are worked out again for the new direction.
    if (a == 1 && b == 1) {
        ReverseSubpath(pP);
    } else if (a == 1 && b == lastQ) {
        pKept = pQ;
        pRemoved = pP;
        removedIndex = indexP;
    } else if (a == lastP && b == 1) {
    } else if (a == lastP && b == lastQ) {
        ReverseSubpath(pQ);
    } else {
        // A node that is not an end cannot be joined; up to here nothing but currentSubpath has
        // changed.
        return;
    }
    // Counted before a bridging line is added: with 3 segments in the kept subpath, the node to
    // select is 4.
    const int firstCount = pKept->GetSegmentCount();
    CBezierSegment* pJoinEnd = pKept->GetLastSegment();
    const CBezierSegment* pJoinStart = pRemoved->GetFirstSegment();
    if (pJoinEnd && pJoinStart) {
        if (RoundedDistance(pJoinEnd->end, pJoinStart->start) <= kJoinGap)
            MoveEndOnto(*pJoinEnd, pJoinStart->start);
        else
            pKept->segments.Add(NewLine(pJoinEnd->end, pJoinStart->start));
    }
    AppendSegments(pKept, pRemoved);
    subpaths.RemoveAt(removedIndex);
    delete pRemoved;
    SelectOnly(pKept, firstCount + 1);
    // The joined subpath is still open, so its last node has to be a cusp.
    if (CBezierSegment* pLast = pKept->GetLastSegment())
        ToCusp(*pLast);
    // The current subpath is the joined one, wherever the removal left it.
    for (int p = 0; p < GetSubpathCount(); ++p)
        if (GetSubpath(p) == pKept)
            currentSubpath = p;
}

void CCurveCore::BreakAtNode()
{
    CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->selectedNodes.IsEmpty() || pSubpath->GetSegmentCount() == 0)
        return;
    const int n = pSubpath->GetSegmentCount();
    const int s = SegmentOfNode(currentSubpath, static_cast<int>(pSubpath->selectedNodes[0]));
    if (s < 0 || s >= n)
        return;
    // The node becomes an open end in both branches, and its type is held by the segment that ends
    // there.
    ToCusp(*pSubpath->GetSegment(s));
    // The subpath is taken out here and added again at the end of the list, so its index changes
    // and is looked up once more below.
    subpaths.RemoveAt(currentSubpath);
    if (pSubpath->closed) {
        // Turns the ring so that the segment after the node comes first and s comes last: with 4
        // segments and s = 1 the order is 2, 3, 0, 1. The chosen node is then both node 1 and the
        // last node, two points in the same place.
        CPtrArray rotated;
        for (int i = 1; i <= n; ++i)
            rotated.Add(pSubpath->segments[(s + i) % n]);
        pSubpath->segments.RemoveAll();
        for (INT_PTR i = 0; i < rotated.GetSize(); ++i)
            pSubpath->segments.Add(rotated[i]);
        pSubpath->closed = 0;
        SelectOnly(pSubpath, 1);
        subpaths.Add(pSubpath);
    } else {
        // The original keeps segments 0 to s, so the chosen node becomes its last one under the
        // same number, and the rest move to a new subpath. With 5 segments and s = 1 the two hold
        // 2 and 3.
        auto* pRest = new CCurveSubpath;
        for (int i = s + 1; i < n; ++i)
            pRest->segments.Add(pSubpath->segments[i]);
        // Shortened after the copying, so the pointers dropped here live on in pRest.
        pSubpath->segments.SetSize(s + 1);
        subpaths.Add(pSubpath);
        subpaths.Add(pRest);
    }
    // The single-node commands go on with the subpath that holds the selection.
    for (int p = 0; p < GetSubpathCount(); ++p)
        if (GetSubpath(p) == pSubpath)
            currentSubpath = p;
}

// Tests the points against the kinds and lowers a kind that no longer holds: symmetrical to smooth
// or cusp, smooth to cusp. It raises none, so a cusp whose handles happen to line up stays a cusp,
// and no point moves.
void CCurveCore::NormalizeNodeKinds()
{
    for (int p = 0; p < GetSubpathCount(); ++p) {
        CCurveSubpath* pSubpath = GetSubpath(p);
        const int n = pSubpath->GetSegmentCount();
        // The last segment of an open subpath ends at a free node and is skipped; in a closed one
        // the modulo pairs it with the first.
        const int last = pSubpath->closed ? n : n - 1;
        for (int i = 0; i < last; ++i) {
            CBezierSegment& s = *pSubpath->GetSegment(i);
            const CBezierSegment& t = *pSubpath->GetSegment((i + 1) % n);
            const BOOL smooth = CDrawUtils::IsSmoothNode(s.control2, s.end, t.control1);
            if (s.kind == SEG_LINE_SMOOTH && !smooth)
                s.kind = SEG_LINE_CUSP;
            else if (s.kind == SEG_CURVE_SMOOTH && !smooth)
                s.kind = SEG_CURVE_CUSP;
            else if (s.kind == SEG_CURVE_SYMMETRICAL && !CDrawUtils::IsSymmetricNode(s.control2, s.end, t.control1))
                s.kind = smooth ? SEG_CURVE_SMOOTH : SEG_CURVE_CUSP;
        }
    }
}

// ---- Enable rules ------------------------------------------------------------------------------------

namespace {

int CountCurves(const CCurveSubpath& subpath)
{
    int curves = 0;
    for (int i = 0; i < subpath.GetSegmentCount(); ++i)
        curves += subpath.GetSegment(i)->IsCurve() ? 1 : 0;
    return curves;
}

// Deleting turns two segments into one, and a closed subpath should still enclose an area. Three
// lines would leave two lines on top of each other, but with two curves among the three at least
// one curve remains. An open subpath has to keep one segment.
BOOL CanDeleteFrom(const CCurveSubpath& subpath)
{
    const int n = subpath.GetSegmentCount();
    if (subpath.closed)
        return n >= 4 || (n == 3 && CountCurves(subpath) >= 2);
    return n > 1;
}

BOOL IsEndOf(const CCurveSubpath& subpath, int nNode)
{
    return !subpath.closed && (nNode == 1 || nNode == subpath.GetSegmentCount() + 1);
}

}  // namespace

// The mode is decided first: a point on a segment allows insertion alone, several nodes allow the
// three group commands, and a single node is judged by its segment's kind and its place in the
// subpath.
BOOL CCurveCore::IsNodeCommandEnabled(WORD nOperation, CObjectView* pView)
{
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (mode == kNodeModeSegmentPoint)
        return nOperation == kOpInsert;
    if (mode == kNodeModeManyNodes) {
        if (nOperation == kOpToSmooth)
            return !AllSelectedSmooth();
        if (nOperation == kOpToSymmetrical)
            return !AllSelectedSymmetrical();
        if (nOperation != kOpConnect)
            return FALSE;
        int count = 0;
        int subpathOf[2] = {-1, -1};
        int nodeOf[2] = {0, 0};
        for (int p = 0; p < GetSubpathCount(); ++p) {
            const CUIntArray& selected = GetSubpath(p)->selectedNodes;
            if (selected.GetSize() < 1 || selected.GetSize() > 2)
                continue;
            for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
                // Counting goes on past two so that a third node fails the test below, while the
                // arrays take just the first two.
                if (count < 2) {
                    subpathOf[count] = p;
                    nodeOf[count] = static_cast<int>(selected[i]);
                }
                ++count;
            }
        }
        if (count != 2)
            return FALSE;
        const CCurveSubpath& first = *GetSubpath(subpathOf[0]);
        const CCurveSubpath& second = *GetSubpath(subpathOf[1]);
        if (first.closed || second.closed || first.GetSegmentCount() == 0 || second.GetSegmentCount() == 0)
            return FALSE;
        // Within one subpath the nodes have to be its two different ends. This is the precondition
        // of ConnectNodes, which closes the subpath without asking which nodes they are.
        if (subpathOf[0] == subpathOf[1])
            return nodeOf[0] != nodeOf[1] && IsEndOf(first, nodeOf[0]) && IsEndOf(first, nodeOf[1]);
        return IsEndOf(first, nodeOf[0]) && IsEndOf(second, nodeOf[1]);
    }
    if (mode != kNodeModeOneNode || GetSubpathCount() == 0)
        return FALSE;
    // The index is corrected for good, not just for this call, so a query for the toolbar can
    // change the current subpath.
    if (currentSubpath < 0)
        currentSubpath = 0;
    if (currentSubpath >= GetSubpathCount())
        currentSubpath = GetSubpathCount() - 1;
    const CCurveSubpath& subpath = *GetSubpath(currentSubpath);
    const int n = subpath.GetSegmentCount();
    if (subpath.selectedNodes.IsEmpty() || n == 0)
        return FALSE;
    int node = static_cast<int>(subpath.selectedNodes[0]);
    // Node numbers start at 1, and a stored 0 is read as the first node.
    node = node == 0 ? 1 : node;
    const int s = SegmentOfNode(currentSubpath, node);
    if (s < 0 || s >= n)
        return FALSE;
    const CBezierSegment& segment = *subpath.GetSegment(s);
    const WORD kind = segment.kind;
    const BOOL curve = segment.IsCurve();
    if (subpath.closed) {
        const CBezierSegment& next = *subpath.GetSegment(NextSegment(currentSubpath, s));
        switch (nOperation) {
        case kOpInsert: return TRUE;
        case kOpDelete: return CanDeleteFrom(subpath);
        case kOpCurveToLine: return curve;
        case kOpLineToCurve: return !curve;
        case kOpToCusp: return kind == SEG_LINE_SMOOTH || kind == SEG_CURVE_SMOOTH || kind == SEG_CURVE_SYMMETRICAL;
        case kOpToSmooth: return kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SYMMETRICAL;
        // The second handle belongs to the next segment, which has to be a curve for the two to
        // mirror each other.
        case kOpToSymmetrical: return (kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SMOOTH) && next.IsCurve();
        case kOpBreak: return passiveEffects == nullptr;
        default: return FALSE;
        }
    }
    // An end node joins nothing, so the type commands and break are off there.
    const BOOL end = IsEndOf(subpath, node);
    const BOOL nextCurve = s + 1 < n && subpath.GetSegment(s + 1)->IsCurve();
    switch (nOperation) {
    // Insert splits the segment that ends at the node, and none ends at node 1 of an open subpath.
    case kOpInsert: return node != 1;
    case kOpDelete: return CanDeleteFrom(subpath);
    case kOpCurveToLine: return curve;
    case kOpLineToCurve: return !curve;
    case kOpToCusp:
        return !end && (kind == SEG_LINE_SMOOTH || kind == SEG_CURVE_SMOOTH || kind == SEG_CURVE_SYMMETRICAL);
    case kOpToSmooth: return !end && (kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SYMMETRICAL);
    case kOpToSymmetrical: return !end && (kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SMOOTH) && nextCurve;
    case kOpBreak: return !end;
    default: return FALSE;
    }
}

void CCurveCore::OnUpdateNodeCommand(UINT nID, CCmdUI* pCmdUI, CObjectView* pView)
{
    if (!pCmdUI)
        return;
    if (effects) {
        effects->OnUpdateNodeCommand(nID, pCmdUI, pView);
        return;
    }
    // The command ID, cut to a WORD, is itself the operation code, so the two sets of numbers have
    // to stay the same.
    pCmdUI->Enable(IsNodeCommandEnabled(static_cast<WORD>(nID), pView));
}

void CCurveCore::OnEditClear(CObjectView* pView)
{
    if (CCurveViewState::GetNodeEditMode(pView) != kNodeModeOneNode)
        return;
    // DoNodeOperation does not apply the enable rule itself, so the test has to come first.
    if (IsNodeCommandEnabled(kOpDelete, pView))
        DoNodeOperation(kOpDelete, pView);
}

// ---- Performing a command with undo --------------------------------------------------------------------

void CCurveCore::BeginNodeEdit(WORD nOperation, CObjectView* pView)
{
    // Has to run before the curve is changed. Without a document no record is made and the command
    // edits the subpaths in place.
    CTelvaDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (!pDoc)
        return;
    auto* pRecord = MakeUndoRecord<CUndoEditNodes>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    pRecord->m_nWord = 0;
    pRecord->m_nOperation = nOperation;
    pRecord->m_nNodeMode = CCurveViewState::GetNodeEditMode(pView);
    pDoc->GetUndoStack().Push(pRecord);
    // The record keeps the very subpaths of before; the command edits copies.
    CObArray copies;
    for (int p = 0; p < GetSubpathCount(); ++p) {
        auto* pCopy = new CCurveSubpath;
        CopySubpath(pCopy, GetSubpath(p));
        copies.Add(pCopy);
        // The pointer itself goes to the record, and the list lets go of it below. Pointers to
        // subpaths or segments fetched before this call therefore name the saved state, and a
        // command must look up its own afterwards; indices such as those in segmentHit still fit.
        pRecord->m_savedSubpaths.Add(subpaths[p]);
    }
    subpaths.RemoveAll();
    for (INT_PTR i = 0; i < copies.GetSize(); ++i)
        subpaths.Add(copies[i]);
}

// DoNodeOperation calls this before the edit and again through FinishNodeEdit, so both the old
// area and the new one are redrawn.
void CCurveCore::InvalidatePathBounds(CObjectView* pView)
{
    if (!pView)
        return;
    CRect path;
    GetPathBounds(path);
    pView->InvalidateTrackerRect(path);
}

void CCurveCore::FinishNodeEdit(CObjectView* pView)
{
    // Comes first because the tracker rectangle is taken from these bounds.
    RecalcBounds();
    CCurveViewState::SetTrackerRect(pView, m_rcBounds);
    if (passiveEffects)
        passiveEffects->UpdateEffects(pView, this);
    InvalidatePathBounds(pView);
}

void CCurveCore::DoNodeOperation(int nOperation, CObjectView* pView)
{
    const WORD op = static_cast<WORD>(nOperation);
    if (effects) {
        DoDistortionNodeOperation(op, pView);
        return;
    }
    BeginNodeEdit(op, pView);
    RecalcBounds();
    InvalidatePathBounds(pView);
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (mode == kNodeModeOneNode) {
        DoOneNodeOperation(op);
    } else if (mode == kNodeModeManyNodes) {
        if (op == kOpToSmooth) {
            ToSmoothSelected();
        } else if (op == kOpToSymmetrical) {
            ToSymmetricalSelected();
        } else if (op == kOpConnect) {
            ConnectNodes();
            // One node is selected after a connection, so the tool goes back to single-node mode.
            CCurveViewState::SetNodeEditMode(pView, kNodeModeOneNode);
            CCurveViewState::SetNodeHit(pView, TRUE);
        }
    } else if (mode == kNodeModeSegmentPoint && op == kOpInsert) {
        const int nSubpath = segmentHit.subpath;
        InsertNode(nSubpath, segmentHit.segment, FALSE);
        CCurveViewState::SetNodeEditMode(pView, kNodeModeOneNode);
        // Node 1 starts segment 0, so segment i ends at node i + 2. The new segment has taken the
        // index of the hit one and ends at the new node: a hit on segment 2 selects node 4.
        if (CCurveSubpath* pSubpath = GetSubpath(nSubpath))
            SelectOnly(pSubpath, segmentHit.segment + 2);
    }
    FinishNodeEdit(pView);
}

void CCurveCore::DoOneNodeOperation(WORD nOperation)
{
    if (currentSubpath < 0 || currentSubpath >= GetSubpathCount())
        return;
    CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (pSubpath->selectedNodes.IsEmpty() || pSubpath->GetSegmentCount() == 0)
        return;
    const int node = static_cast<int>(pSubpath->selectedNodes[0]);
    const int s = SegmentOfNode(currentSubpath, node);
    if (s < 0 || s >= pSubpath->GetSegmentCount())
        return;
    // Good for one command: DeleteSelectedNode may free this segment, so nothing may use the
    // reference after the switch.
    CBezierSegment& segment = *pSubpath->GetSegment(s);
    switch (nOperation) {
    // On an open subpath the new node takes the number of the selected one, which moves up by one,
    // so the selection then names the new node.
    case kOpInsert: InsertNode(currentSubpath, s, TRUE); break;
    case kOpDelete: DeleteSelectedNode(node); break;
    case kOpCurveToLine: CurveToLine(currentSubpath, s); break;
    case kOpLineToCurve: LineToCurve(segment); break;
    case kOpToCusp: ToCusp(segment); break;
    case kOpToSmooth: ToSmooth(currentSubpath, segment, s); break;
    case kOpToSymmetrical: ToSymmetrical(currentSubpath, segment, s); break;
    case kOpBreak: BreakAtNode(); break;
    default: break;
    }
}

void CCurveCore::DeleteSelectedNode(int nNode)
{
    CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    // Read before the deletion lowers it. pSubpath itself stays valid, since DeleteNode removes
    // segments and not the subpath.
    const int before = pSubpath->GetSegmentCount();
    DeleteNode(currentSubpath, nNode);
    // After the highest node of a closed subpath comes node 1. Elsewhere the next node slides into
    // the freed number: with node 3 of an open subpath gone, the old node 4 is node 3.
    if (pSubpath->closed && nNode == before)
        SelectOnly(pSubpath, 1);
    // The selection and the current segment name what took the deleted node's place, never a
    // node past the end.
    const int nodes = pSubpath->closed ? pSubpath->GetSegmentCount() : pSubpath->GetSegmentCount() + 1;
    if (!pSubpath->selectedNodes.IsEmpty() && static_cast<int>(pSubpath->selectedNodes[0]) > nodes)
        SelectOnly(pSubpath, nodes > 0 ? nodes : 1);
    const int segments = pSubpath->GetSegmentCount();
    if (pSubpath->selectedNodes.IsEmpty() || segments == 0) {
        currentNode = 0;
        return;
    }
    const int s = SegmentOfNode(currentSubpath, static_cast<int>(pSubpath->selectedNodes[0]));
    // currentNode is set to a segment index here, not a node number, and is kept within the
    // segments that are left.
    currentNode = s < 0 ? 0 : (s >= segments ? segments - 1 : s);
}

void CCurveCore::DoDistortionNodeOperation(WORD nOperation, CObjectView* pView)
{
    // Invalidated before the command and again near the end, so the old and the new extent are
    // both repainted.
    if (pView)
        pView->InvalidateObject(this);
    effects->OnNodeCommand(nOperation, pView);
    // The count is asked for after the command, because without an effect there is no last kind to
    // look at.
    if (effects->GetCount() > 0 && effects->GetLastEffectKind() == 1) {
        RecalcBounds();
        if (pView && pView->GetTrackMode() != 0)
            pView->SetObjectTrackDC(0);
    } else if (effects->GetCount() > 0) {
        effects->OnLButtonUp(pView);
    }
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
    if (passiveEffects)
        passiveEffects->UpdateEffects(pView, this);
}

// ---- Undo and redo ------------------------------------------------------------------------------------------

void CCurveCore::UndoNodeOperation(CObjectView* pView, CUndoAction* pRecord)
{
    auto* pEdit = dynamic_cast<CUndoEditNodes*>(pRecord);
    if (!pEdit)
        return;
    if (effects) {
        effects->OnNodeCommand3(pView, pRecord);
        return;
    }
    // The mode returns to the one the command was given in, which fits the selection held in the
    // saved subpaths.
    CCurveViewState::SetNodeEditMode(pView, pEdit->m_nNodeMode);
    // The record now holds the edited subpaths, so a second call with it brings the edit back.
    ExchangeSubpaths(subpaths, pEdit->m_savedSubpaths);
    // Connect and break change the number of subpaths, so the current index is brought back into
    // range, or to 0 when there are none.
    if (currentSubpath >= GetSubpathCount())
        currentSubpath = GetSubpathCount() > 0 ? GetSubpathCount() - 1 : 0;
    FinishNodeEdit(pView);
}

void CCurveCore::RestoreNodes(CUndoAction* pRecord, CObjectView* pView)
{
    auto* pEdit = dynamic_cast<CUndoEditNodes*>(pRecord);
    if (!pEdit)
        return;
    if (effects) {
        effects->OnNodeCommand2(pRecord, pView);
        return;
    }
    const int mode = pEdit->m_nNodeMode;
    // Break changes the number of subpaths, so the pieces cannot be swapped one for one as in the
    // next branch.
    if ((mode == kNodeModeOneNode || mode == kNodeModeSegmentPoint) && pEdit->m_nOperation == kOpBreak) {
        CPtrArray taken;
        // Runs backwards so that a removal does not shift the entries still to be removed. This
        // relies on ascending indices, the order SaveSelectedSubpaths writes; inserting at 0 keeps
        // the taken subpaths in list order.
        for (INT_PTR i = pEdit->m_indices.GetSize() - 1; i >= 0; --i) {
            const int index = static_cast<int>(pEdit->m_indices[i]);
            if (index < 0 || index >= GetSubpathCount())
                continue;
            taken.InsertAt(0, subpaths[index]);
            subpaths.RemoveAt(index);
        }
        pEdit->m_indices.RemoveAll();
        for (INT_PTR i = 0; i < pEdit->m_savedSubpaths.GetSize(); ++i) {
            // The index is noted before the subpath is added, ready for the opposite step. With 5
            // subpaths, indices 3 and 4 and one saved subpath, 3 and 4 leave, the saved one
            // arrives at 3, and the record ends up with index 3 and two subpaths.
            pEdit->m_indices.Add(static_cast<UINT>(GetSubpathCount()));
            subpaths.Add(static_cast<CObject*>(pEdit->m_savedSubpaths[i]));
        }
        pEdit->m_savedSubpaths.RemoveAll();
        pEdit->m_savedSubpaths.Append(taken);
    } else if (mode == kNodeModeOneNode || mode == kNodeModeSegmentPoint) {
        // One subpath is swapped in place, so its index stays good for the way back. A missing or
        // out-of-range index leaves the subpaths unchanged.
        const int index = pEdit->m_indices.IsEmpty() ? -1 : static_cast<int>(pEdit->m_indices[0]);
        if (index >= 0 && index < GetSubpathCount() && !pEdit->m_savedSubpaths.IsEmpty()) {
            CObject* pMine = subpaths[index];
            subpaths[index] = static_cast<CObject*>(pEdit->m_savedSubpaths[0]);
            pEdit->m_savedSubpaths[0] = pMine;
        }
        CCurveViewState::SetNodeEditMode(pView, kNodeModeOneNode);
    } else if (mode == kNodeModeManyNodes) {
        ExchangeSubpaths(subpaths, pEdit->m_savedSubpaths);
        CCurveViewState::SetNodeEditMode(pView, kNodeModeManyNodes);
    }
    RecalcBounds();
}

// Stores copies and leaves the curve's own subpaths in place, unlike BeginNodeEdit, which hands
// over the originals. The indices are added in ascending order, as RestoreNodes needs. The result
// is the number of subpaths in the curve, not the number saved.
int CCurveCore::SaveSelectedSubpaths(CUndoEditNodes* pRecord)
{
    for (int p = 0; p < GetSubpathCount(); ++p) {
        const CCurveSubpath* pSubpath = GetSubpath(p);
        if (pSubpath->selectedNodes.IsEmpty())
            continue;
        auto* pCopy = new CCurveSubpath;
        CopySubpath(pCopy, pSubpath);
        pRecord->m_savedSubpaths.Add(pCopy);
        pRecord->m_indices.Add(static_cast<UINT>(p));
    }
    return GetSubpathCount();
}
