// Node and control-point dragging with the shape tool, the control points the selected node
// shows, and the small geometry of node editing that the drags and the node commands share.
// A drag is replayed from absolute points (undo calls DragHandle again), so nothing here keeps
// state between calls and nothing changes a segment kind except the open end made a cusp.
#include <cmath>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/CurveViewState.h"
#include "model/Effects.h"
#include "model/ObjectView.h"

namespace {

// DragDistortionHandle compares this with the kind of the last effect; for another kind the drag
// is done once the handle has moved.
constexpr WORD kNodeEditEnvelopeKind = 2;

double Length(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// A segment's kind says two things at once: whether it is a line or a curve, and how its end node
// joins the next segment. Both line kinds are straight, whatever the join.
BOOL IsStraight(const CBezierSegment& segment)
{
    return segment.kind == SEG_LINE_CUSP || segment.kind == SEG_LINE_SMOOTH;
}

CPoint operator-(const POINT& a, const POINT& b)
{
    return CPoint(a.x - b.x, a.y - b.y);
}

void MoveBy(POINT& point, CPoint d)
{
    point.x += d.x;
    point.y += d.y;
}

// The unit vector of (x, y); FALSE for a zero vector.
bool Unit(double x, double y, double& ux, double& uy)
{
    const double length = Length(x, y);
    if (length == 0.0)
        return false;
    ux = x / length;
    uy = y / length;
    return true;
}

// The direction through the node shared by the incoming handle and the opposite of the
// outgoing one; FALSE when either handle sits on the node or the two cancel.
bool JoinDirection(const CBezierSegment& s, const CBezierSegment& t, double& ex, double& ey)
{
    double ax = 0.0;
    double ay = 0.0;
    double bx = 0.0;
    double by = 0.0;
    if (!Unit(s.control2.x - s.end.x, s.control2.y - s.end.y, ax, ay))
        return false;
    if (!Unit(t.control1.x - t.start.x, t.control1.y - t.start.y, bx, by))
        return false;
    // The result points to the incoming side. With the node at (100, 100) and handles at (70, 100)
    // and (100, 140), a is (-1, 0), b is (0, 1) and the direction is about (-0.71, -0.71).
    return Unit(ax - bx, ay - by, ex, ey);
}

// A's distance from P along the ray from P directly away from B, as an offset from P; FALSE
// when P and B coincide.
bool OppositeOffset(CPoint p, CPoint a, CPoint b, double& ox, double& oy)
{
    const double wx = static_cast<double>(p.x) - b.x;
    const double wy = static_cast<double>(p.y) - b.y;
    const double w = Length(wx, wy);
    if (w == 0.0)
        return false;
    // Scales the vector from B to P to the length of PA; A's direction plays no part. With P (100,
    // 100), B (70, 60) and A 25 units from P, w is 50, k is 0.5 and the offset is (15, 20).
    const double k = Length(static_cast<double>(a.x) - p.x, static_cast<double>(a.y) - p.y) / w;
    ox = wx * k;
    oy = wy * k;
    return true;
}

}  // namespace

// ---- Geometry ------------------------------------------------------------------------------------

CPoint CCurveCore::ProjectOnExtension(CPoint p, CPoint a, CPoint b)
{
    const double wx = static_cast<double>(p.x) - b.x;
    const double wy = static_cast<double>(p.y) - b.y;
    const double w2 = wx * wx + wy * wy;
    // With P on B the line has no direction, so A comes back unchanged.
    if (w2 == 0.0)
        return a;
    const double vx = static_cast<double>(a.x) - p.x;
    const double vy = static_cast<double>(a.y) - p.y;
    // The length of A's projection on the line through B and P, as a share of BP. The absolute
    // value keeps the result beyond P even when A lies on B's side: with P (100, 100) and B (50,
    // 100), both A (130, 140) and A (70, 140) give k = 0.6 and the point (130, 100).
    const double k = std::fabs(vx * wx + vy * wy) / w2;
    return CPoint(p.x + static_cast<int>(wx * k), p.y + static_cast<int>(wy * k));
}

CPoint CCurveCore::AlignOpposite(CPoint p, CPoint a, CPoint b)
{
    double ox = 0.0;
    double oy = 0.0;
    if (!OppositeOffset(p, a, b, ox, oy))
        return a;
    // The cast drops the fraction, so an offset of 3.54 becomes 3. PlaceOppositeHandle uses the
    // same geometry but passes the offset through CDrawUtils::Round.
    return CPoint(p.x + static_cast<int>(ox), p.y + static_cast<int>(oy));
}

CPoint CCurveCore::PlaceOppositeHandle(CPoint p, CPoint a, CPoint b)
{
    double ox = 0.0;
    double oy = 0.0;
    if (!OppositeOffset(p, a, b, ox, oy))
        return a;
    return CPoint(p.x + CDrawUtils::Round(ox), p.y + CDrawUtils::Round(oy));
}

// Control points at one and two thirds of the way make a curve that looks like the line it
// replaces. Doubling before dividing loses less: for dx = 5 the offsets are 1 and 3, while twice 5
// / 3 would be 2.
void CCurveCore::MakeThirdsControls(CBezierSegment& segment)
{
    const int dx = segment.end.x - segment.start.x;
    const int dy = segment.end.y - segment.start.y;
    segment.control1 = CPoint(segment.start.x + dx / 3, segment.start.y + dy / 3);
    segment.control2 = CPoint(segment.start.x + 2 * dx / 3, segment.start.y + 2 * dy / 3);
}

// Brings the handles at the node where s ends and t starts onto one line. Points change but kinds
// do not: the callers set the kind afterwards. Without a usable direction the handles stay where
// they are.
void CCurveCore::SmoothJoin(CBezierSegment& s, CBezierSegment& t)
{
    const double c = Length(s.control2.x - s.end.x, s.control2.y - s.end.y);
    // A line cannot turn without moving its far node, so the incoming handle alone swings to the
    // side away from t.end, keeping its length c.
    if (IsStraight(t)) {
        double ux = 0.0;
        double uy = 0.0;
        if (!Unit(t.start.x - t.end.x, t.start.y - t.end.y, ux, uy))
            return;
        s.control2 = CPoint(s.end.x + static_cast<int>(c * ux), s.end.y + static_cast<int>(c * uy));
        return;
    }
    double ex = 0.0;
    double ey = 0.0;
    if (!JoinDirection(s, t, ex, ey))
        return;
    // One truncated offset serves both sides, so the handles mirror each other about the node,
    // both with the incoming handle's length.
    const CPoint offset(static_cast<int>(c * ex), static_cast<int>(c * ey));
    s.control2 = CPoint(s.end.x + offset.x, s.end.y + offset.y);
    t.control1 = CPoint(t.start.x - offset.x, t.start.y - offset.y);
}

// Both handles take the shared direction and the mean length, so handles of 30 and 50 units both
// aim for 40. If t is a line, its control1 lies on the node, no direction is found and nothing
// moves.
void CCurveCore::SymmetricJoinFromCusp(CBezierSegment& s, CBezierSegment& t)
{
    double ex = 0.0;
    double ey = 0.0;
    if (!JoinDirection(s, t, ex, ey))
        return;
    const double l = Length(s.control2.x - s.end.x, s.control2.y - s.end.y);
    const double f = Length(t.control1.x - t.start.x, t.control1.y - t.start.y);
    const double mean = (l + f) / 2.0;
    const CPoint offset(static_cast<int>(ex * mean), static_cast<int>(ey * mean));
    s.control2 = CPoint(s.end.x + offset.x, s.end.y + offset.y);
    t.control1 = CPoint(t.start.x - offset.x, t.start.y - offset.y);
}

// For handles already in line, half the vector between them is the mean length in the right
// direction. With the node at (100, 100) and handles at (70, 100) and (150, 100), half is (-40, 0)
// and they move to (60, 100) and (140, 100).
void CCurveCore::SymmetricJoinFromSmooth(CBezierSegment& s, CBezierSegment& t)
{
    const CPoint d = s.control2 - t.control1;
    const CPoint half(static_cast<int>(d.x / 2.0), static_cast<int>(d.y / 2.0));
    s.control2 = CPoint(s.end.x + half.x, s.end.y + half.y);
    t.control1 = CPoint(t.start.x - half.x, t.start.y - half.y);
}

// ---- Selection neighbours ------------------------------------------------------------------------

BOOL CCurveCore::IsNextNodeSelected(int nSubpath, int nNode) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath)
        return FALSE;
    // The last node of an open subpath has no next one; TRUE tells DragManyNodes that nothing
    // beyond it needs realigning. IsPrevNodeSelected answers the same way for node 1.
    if (!pSubpath->closed && nNode == pSubpath->GetSegmentCount() + 1)
        return TRUE;
    return IsNodeSelected(nSubpath, NextNode(nSubpath, nNode));
}

BOOL CCurveCore::IsPrevNodeSelected(int nSubpath, int nNode) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath)
        return FALSE;
    if (!pSubpath->closed && nNode == 1)
        return TRUE;
    return IsNodeSelected(nSubpath, PrevNode(nSubpath, nNode));
}

BOOL CCurveCore::IsNodeSelected(int nSubpath, int nNode) const
{
    const CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath)
        return FALSE;
    for (INT_PTR i = 0; i < pSubpath->selectedNodes.GetSize(); ++i)
        if (static_cast<int>(pSubpath->selectedNodes[i]) == nNode)
            return TRUE;
    return FALSE;
}

void CCurveCore::ClearNodeSelection()
{
    for (int p = 0; p < GetSubpathCount(); ++p)
        if (CCurveSubpath* pSubpath = GetSubpath(p))
            pSubpath->selectedNodes.RemoveAll();
}

// Takes the segment out of the list before deleting it, so the list holds no dead pointer. The
// selection keeps its numbers, which may now name other nodes; DeleteSelectedNode puts that right.
void CCurveCore::RemoveSegment(int nSubpath, int nSegment)
{
    CCurveSubpath* pSubpath = GetSubpath(nSubpath);
    if (!pSubpath || nSegment < 0 || nSegment >= pSubpath->GetSegmentCount())
        return;
    CBezierSegment* pSegment = pSubpath->GetSegment(nSegment);
    pSubpath->segments.RemoveAt(nSegment);
    delete pSegment;
}

// ---- The neighbourhood of a node -------------------------------------------------------------------

namespace {

// The segments round node n of a subpath: c ends at n (the first segment for node 1 of an
// open subpath), t leaves it, u follows t, p comes before c; null where none exists or where
// a realignment needs more segments than the closed subpath has.
struct NodeSegments {
    // The pointers are borrowed from the subpath. For node 1 of an open subpath s leaves the node
    // instead of ending there, so firstOfOpen has to be tested before s->end is taken for the
    // node.
    CBezierSegment* s = nullptr;
    CBezierSegment* t = nullptr;
    CBezierSegment* u = nullptr;
    CBezierSegment* p = nullptr;
    CBezierSegment* second = nullptr;   // the segment after the first, for node 1 of an open subpath
    bool firstOfOpen = false;
    bool lastOfOpen = false;
    int c = 0;
};

// Writes to out once the node has been found, so a false result leaves it as it was.
bool FindNodeSegments(const CCurveCore& curve, int nSubpath, int nNode, NodeSegments& out)
{
    const CCurveSubpath* pSubpath = curve.GetSubpath(nSubpath);
    if (!pSubpath || pSubpath->GetSegmentCount() == 0)
        return false;
    const int n = pSubpath->GetSegmentCount();
    const int c = curve.SegmentOfNode(nSubpath, nNode);
    if (c < 0 || c >= n)
        return false;
    out.c = c;
    out.s = pSubpath->GetSegment(c);
    if (pSubpath->closed) {
        const int t = curve.NextSegment(nSubpath, c);
        out.t = pSubpath->GetSegment(t);
        // With two segments the one after t is s again and the one before s is t, so u and p stay
        // null; otherwise a realignment would disturb the handles of the segments just moved.
        if (n > 2) {
            out.u = pSubpath->GetSegment(curve.NextSegment(nSubpath, t));
            out.p = pSubpath->GetSegment(curve.PrevSegment(nSubpath, c));
        }
        return true;
    }
    out.firstOfOpen = nNode == 1;
    out.lastOfOpen = nNode == n + 1;
    if (out.firstOfOpen) {
        out.second = n > 1 ? pSubpath->GetSegment(1) : nullptr;
        return true;
    }
    if (c > 0)
        out.p = pSubpath->GetSegment(c - 1);
    if (c + 1 < n)
        out.t = pSubpath->GetSegment(c + 1);
    if (c + 2 < n)
        out.u = pSubpath->GetSegment(c + 2);
    return true;
}

// What a moved node does to its neighbours. In a single-node drag the points of the node go
// to the target; when several nodes move they all move by the offset instead, and neighbours
// that move with the selection are not realigned.
struct NodeMove {
    // Handles move by this offset even in a single-node drag, which keeps their position relative
    // to the node.
    CPoint d;
    CPoint target;
    bool many = false;
    // Both flags are cleared when the neighbour moves too: the line between the two nodes then
    // keeps its direction, and the handle beyond it is still aligned.
    bool realignPrev = true;
    bool realignNext = true;

    void Place(POINT& point) const
    {
        if (many)
            MoveBy(point, d);
        else
            point = target;
    }
};

// Moves the points that go with one node: the end and control2 of the segment before it, the start
// and control1 of the one after. Other nodes have other points, so a selection of several moves no
// point twice. Smooth joins that depend on a line touching the node are then repaired.
void ApplyNodeMove(NodeSegments& g, const NodeMove& m)
{
    if (g.firstOfOpen) {
        if (m.many)
            MoveBy(g.s->start, m.d);
        else
            g.s->start = m.target;
        MoveBy(g.s->control1, m.d);
        // Moving node 1 turned the line, so the handle leaving its smooth far end has to swing
        // round with it. This needs the new start.
        if (g.s->kind == SEG_LINE_SMOOTH && g.second && m.realignNext)
            g.second->control1 = CCurveCore::PlaceOppositeHandle(g.second->start, g.second->control1, g.s->start);
        return;
    }
    CBezierSegment& s = *g.s;
    // A curve that runs smoothly into the line s has to follow the line's new direction, so this
    // is called after s.end has been placed.
    auto realignPrev = [&]() {
        if (g.p && m.realignPrev && g.p->kind == SEG_CURVE_SMOOTH)
            g.p->control2 = CCurveCore::PlaceOppositeHandle(g.p->end, g.p->control2, s.end);
    };
    switch (s.kind) {
    case SEG_LINE_CUSP:
        m.Place(s.end);
        m.Place(s.control2);
        if (g.t) {
            m.Place(g.t->start);
            if (g.t->kind == SEG_LINE_CUSP) {
                m.Place(g.t->control1);
            } else if (g.t->kind == SEG_LINE_SMOOTH) {
                m.Place(g.t->control1);
                if (g.u && m.realignNext)
                    g.u->control1 = CCurveCore::PlaceOppositeHandle(g.u->start, g.u->control1, g.t->start);
            } else if (g.t->IsCurve()) {
                MoveBy(g.t->control1, m.d);
            }
        }
        realignPrev();
        break;
    case SEG_LINE_SMOOTH:
        m.Place(s.end);
        m.Place(s.control2);
        if (g.t) {
            m.Place(g.t->start);
            // The handle moves along first, so that the length PlaceOppositeHandle measures from
            // the new start is the old one. If t is a line, that length is 0 and control1 stays on
            // the node.
            MoveBy(g.t->control1, m.d);
            g.t->control1 = CCurveCore::PlaceOppositeHandle(g.t->start, g.t->control1, s.start);
        }
        realignPrev();
        break;
    case SEG_CURVE_SMOOTH:
        m.Place(s.end);
        MoveBy(s.control2, m.d);
        if (g.t && IsStraight(*g.t)) {
            // The line that leaves the node fixes the direction, so the incoming handle turns onto
            // its extension.
            s.control2 = CCurveCore::PlaceOppositeHandle(s.end, s.control2, g.t->end);
            m.Place(g.t->start);
            m.Place(g.t->control1);
            if (g.t->kind == SEG_LINE_SMOOTH && g.u && m.realignNext)
                g.u->control1 = CCurveCore::PlaceOppositeHandle(g.u->start, g.u->control1, g.t->start);
        } else if (g.t) {
            m.Place(g.t->start);
            MoveBy(g.t->control1, m.d);
        }
        break;
    case SEG_CURVE_CUSP:
    // No realignment is needed: a cusp has nothing to keep in line, and a symmetrical pair stays
    // mirrored when both handles move by the same offset.
    case SEG_CURVE_SYMMETRICAL:
        m.Place(s.end);
        MoveBy(s.control2, m.d);
        if (g.t) {
            m.Place(g.t->start);
            MoveBy(g.t->control1, m.d);
        }
        break;
    default:
        break;
    }
}

// The position of node n: the end of its segment, the start of the first for node 1 of an
// open subpath.
CPoint NodePosition(const NodeSegments& g)
{
    return g.firstOfOpen ? CPoint(g.s->start) : CPoint(g.s->end);
}

}  // namespace

// ---- Dragging --------------------------------------------------------------------------------------

void CCurveCore::DragHandle(int nHandle, int x, int y, CObjectView* pView)
{
    if (effects) {
        DragDistortionHandle(nHandle, x, y, pView);
        return;
    }
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    const CPoint target(x, y);
    if (mode == kNodeModeOneNode) {
        const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
        if (!pSubpath || pSubpath->selectedNodes.IsEmpty())
            return;
        const int node = static_cast<int>(pSubpath->selectedNodes[0]);
        // The flag tells a drag of the node itself from a drag of one of its control points. In
        // the second case nHandle is a control point code; in many-node mode it is the number of
        // the node being dragged.
        if (CCurveViewState::GetNodeHit(pView))
            DragOneNode(node, target);
        else
            DragControlPoint(node, nHandle, target);
    } else if (mode == kNodeModeManyNodes) {
        DragManyNodes(nHandle, target);
    }
}

void CCurveCore::DragDistortionHandle(int nHandle, int x, int y, CObjectView* pView)
{
    effects->MoveHandleTo(nHandle, x, y, pView);
    if (effects->GetCount() == 0 || effects->GetLastEffectKind() != kNodeEditEnvelopeKind)
        return;
    effects->UpdateEnvelopeFromShape();
    // The subpaths go back to the source paths before the effect is applied again; otherwise it
    // would work on its own output and the distortion would pile up with the drag.
    RestoreSubpaths(&subpaths, lastEffectSourcePaths);
    CPtrArray paths;
    for (int p = 0; p < GetSubpathCount(); ++p)
        paths.Add(GetSubpath(p));
    effects->ApplyLast(&paths, 0);
    RecalcBounds();
    CCurveViewState::SetTrackerRect(pView, m_rcBounds);
    if (!pView)
        return;
    if (pView->GetTrackMode() != 0)
        pView->SetObjectTrackDC(0);
    pView->InvalidateObject(this);
}

// The offset runs from the node's present position to an absolute target, so repeating a target
// gives an offset of zero.
void CCurveCore::DragOneNode(int nNode, CPoint target)
{
    NodeSegments g;
    if (!FindNodeSegments(*this, currentSubpath, nNode, g))
        return;
    NodeMove move;
    move.target = target;
    move.d = target - NodePosition(g);
    ApplyNodeMove(g, move);
}

void CCurveCore::DragManyNodes(int nHitNode, CPoint target)
{
    NodeSegments hit;
    if (!FindNodeSegments(*this, currentSubpath, nHitNode, hit))
        return;
    NodeMove move;
    move.many = true;
    move.target = target;
    // Measured once before the loop, which moves the hit node too if it is selected. The selected
    // nodes share this offset and keep their places relative to each other.
    move.d = target - NodePosition(hit);
    for (int p = 0; p < GetSubpathCount(); ++p) {
        const CUIntArray& selected = GetSubpath(p)->selectedNodes;
        for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
            const int node = static_cast<int>(selected[i]);
            NodeSegments g;
            if (!FindNodeSegments(*this, p, node, g))
                continue;
            move.realignPrev = !IsPrevNodeSelected(p, node);
            move.realignNext = g.firstOfOpen ? !IsNodeSelected(p, 2) : !IsNextNodeSelected(p, node);
            ApplyNodeMove(g, move);
        }
    }
}

// Where the code matters, 2 means the incoming handle and another value the outgoing one. The kind
// of s decides what the opposite handle does: it rests at a cusp, turns at a smooth node and
// mirrors at a symmetrical one.
void CCurveCore::DragControlPoint(int nNode, int nCode, CPoint m)
{
    NodeSegments g;
    if (!FindNodeSegments(*this, currentSubpath, nNode, g))
        return;
    CBezierSegment& s = *g.s;
    if (g.firstOfOpen) {
        s.control1 = m;
        return;
    }
    if (g.lastOfOpen) {
        if (nCode == 2)
            s.control2 = m;
        return;
    }
    CBezierSegment* t = g.t;
    const bool incoming = nCode == 2;
    switch (s.kind) {
    case SEG_LINE_CUSP:
        if (t)
            t->control1 = m;
        break;
    case SEG_LINE_SMOOTH:
        // The line fixes the direction, so the handle can just slide along its extension while its
        // distance follows the pointer.
        if (t)
            t->control1 = ProjectOnExtension(t->start, m, s.start);
        break;
    case SEG_CURVE_CUSP:
        if (incoming)
            s.control2 = m;
        else if (t)
            t->control1 = m;
        break;
    case SEG_CURVE_SMOOTH:
        if (incoming && t && IsStraight(*t)) {
            s.control2 = ProjectOnExtension(s.end, m, t->end);
        } else if (incoming) {
            s.control2 = m;
            // The opposite handle turns but keeps its own length, which sets a smooth node apart
            // from a symmetrical one.
            if (t)
                t->control1 = AlignOpposite(t->start, t->control1, m);
        } else if (t) {
            t->control1 = m;
            s.control2 = AlignOpposite(s.end, s.control2, m);
        }
        break;
    case SEG_CURVE_SYMMETRICAL:
        if (incoming) {
            s.control2 = m;
            // Mirrors the offset exactly: with the node at (100, 100) and m at (70, 90), control1
            // goes to (130, 110).
            if (t)
                t->control1 = t->start - (s.control2 - s.end);
        } else if (t) {
            t->control1 = m;
            s.control2 = s.end - (t->control1 - t->start);
        }
        break;
    default:
        break;
    }
}

// ---- The control points the selected node shows -----------------------------------------------------

int CCurveCore::ShowsControlHandles(CObjectView* /*pView*/, int nIncoming)
{
    const CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->selectedNodes.IsEmpty())
        return 0;
    NodeSegments g;
    if (!FindNodeSegments(*this, currentSubpath, static_cast<int>(pSubpath->selectedNodes[0]), g))
        return 0;
    constexpr int kShown = 2;
    if (nIncoming) {
        if (g.firstOfOpen)
            return 0;
        if (g.s->IsCurve())
            return kShown;
        if (pSubpath->closed && pSubpath->GetSegmentCount() == 2)
            return 0;
        if (!pSubpath->closed && g.c == 0)
            return 0;
        // A line's own control points lie on its nodes, so the pair shown is that of the smooth
        // curve before it. GetControlHandlePoint picks the same segment.
        return g.p && g.p->kind == SEG_CURVE_SMOOTH ? kShown : 0;
    }
    if (g.lastOfOpen)
        return 0;
    const CBezierSegment* leaving = g.firstOfOpen ? g.s : g.t;
    return leaving && leaving->kind != SEG_LINE_CUSP ? kShown : 0;
}

// Codes 1 and 2 give the control points of the incoming segment, 3 and 4 those of the outgoing
// one. A missing segment or another code gives the node's own position. This is not a pure query:
// at the last node of an open subpath it may rewrite the segment's kind.
CPoint CCurveCore::GetControlHandlePoint(int nCode, CObjectView* /*pView*/)
{
    CCurveSubpath* pSubpath = GetSubpath(currentSubpath);
    if (!pSubpath || pSubpath->selectedNodes.IsEmpty())
        return CPoint(0, 0);
    const int node = static_cast<int>(pSubpath->selectedNodes[0]);
    NodeSegments g;
    if (!FindNodeSegments(*this, currentSubpath, node, g))
        return CPoint(0, 0);
    // The open end of a subpath is always a cusp.
    if (g.lastOfOpen && g.s->kind != SEG_LINE_CUSP && g.s->kind != SEG_CURVE_CUSP)
        g.s->kind = g.s->IsCurve() ? SEG_CURVE_CUSP : SEG_LINE_CUSP;
    const CBezierSegment* incoming = nullptr;
    const CBezierSegment* outgoing = nullptr;
    if (g.firstOfOpen) {
        outgoing = IsStraight(*g.s) && g.second ? g.second : g.s;
    } else {
        incoming = g.s->IsCurve() || !g.p ? g.s : g.p;
        if (g.t)
            outgoing = g.t->IsCurve() || !g.u ? g.t : g.u;
    }
    switch (nCode) {
    case 1: return incoming ? CPoint(incoming->control1) : GetNodePoint(currentSubpath, node);
    case 2: return incoming ? CPoint(incoming->control2) : GetNodePoint(currentSubpath, node);
    case 3: return outgoing ? CPoint(outgoing->control1) : GetNodePoint(currentSubpath, node);
    case 4: return outgoing ? CPoint(outgoing->control2) : GetNodePoint(currentSubpath, node);
    default: return GetNodePoint(currentSubpath, node);
    }
}

CRect CCurveCore::GetControlHandleRect(int nCode, CObjectView* pView)
{
    const CSize half = CCurveViewState::PixelsToDocSize(pView, kControlHandlePixels);
    const CPoint p = GetControlHandlePoint(nCode, pView);
    return CRect(p.x - half.cx, p.y - half.cy, p.x + half.cx, p.y + half.cy);
}
