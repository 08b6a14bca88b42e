// Node editing of the segment-list outline: inserting and deleting nodes, changing node and
// segment types, and moving the current node or one of its control handles.
#include <cmath>

#include "curves/CurveCore.h"
#include "curves/CurveViewState.h"
#include "curves/ShapeCurve.h"

namespace {

double LengthOf(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// Integer division drops the fraction toward zero, so 7 / 2 gives 3 and -7 / 2 gives -3. A divisor
// of 0 returns the sums undivided.
CPoint Divided(LONG x, LONG y, int k)
{
    return k == 0 ? CPoint(x, y) : CPoint(x / k, y / k);
}

CPoint Truncated(double x, double y)
{
    return CPoint(static_cast<LONG>(x), static_cast<LONG>(y));
}

}  // namespace

// Puts a handle on the far side of node a from point c, in line with both, and keeps the handle's
// distance from a. With a = (0,0), b = (3,4) and c = (10,0) the length is 5 and the reach 10, so k
// = 0.5 and the result is (-5,0).
CPoint CShapeCurve::AlignOpposite(const POINT& a, const POINT& b, const POINT& c)
{
    const double reach = LengthOf(c.x - a.x, c.y - a.y);
    // With no direction to point away from, the handle stays where it is.
    if (reach == 0.0)
        return CPoint(b);
    const double k = LengthOf(b.x - a.x, b.y - a.y) / reach;
    return Truncated(a.x - (c.x - a.x) * k, a.y - (c.y - a.y) * k);
}

// Same geometry as AlignOpposite, but when c lies on a the result is the node a, not the old
// handle b.
CPoint CShapeCurve::AlignOppositeChecked(const POINT& a, const POINT& b, const POINT& c)
{
    const double reach = LengthOf(a.x - c.x, a.y - c.y);
    if (reach == 0.0)
        return CPoint(a);
    const double k = LengthOf(b.x - a.x, b.y - a.y) / reach;
    return Truncated(a.x + (a.x - c.x) * k, a.y + (a.y - c.y) * k);
}

// Drops b at a right angle onto the ray that leaves a away from c, so a dragged handle can slide
// along that line but not leave it. fabs folds a point behind a to the front: a = (10,0), c =
// (0,0), b = (4,5) gives k = 60 / 100 and the result (16,0).
CPoint CShapeCurve::ProjectOnRay(const POINT& a, const POINT& b, const POINT& c)
{
    const double vx = static_cast<double>(a.x) - c.x;
    const double vy = static_cast<double>(a.y) - c.y;
    const double squared = vx * vx + vy * vy;
    if (squared == 0.0)
        return CPoint(a);
    const double k = std::fabs((b.x - a.x) * vx + (b.y - a.y) * vy) / squared;
    return Truncated(a.x + vx * k, a.y + vy * k);
}

// Controls at one and two thirds of the chord make a curve that looks like the straight line.
// Multiplying before dividing loses less: a width of 11 gives 3 and 22 / 3 = 7, where 2 * (11 / 3)
// would give 6.
void CShapeCurve::SetThirdControls(CBezierSegment& segment)
{
    const LONG dx = segment.end.x - segment.start.x;
    const LONG dy = segment.end.y - segment.start.y;
    segment.control1 = {segment.start.x + dx / 3, segment.start.y + dy / 3};
    segment.control2 = {segment.start.x + 2 * dx / 3, segment.start.y + 2 * dy / 3};
}

// The cusp or smooth character of the end node survives the change. The controls are reset
// whatever the kind, so calling this on a segment that is already a curve would flatten it.
void CShapeCurve::ToCurve(CBezierSegment& segment)
{
    if (segment.kind == SEG_LINE_CUSP)
        segment.kind = SEG_CURVE_CUSP;
    else if (segment.kind == SEG_LINE_SMOOTH)
        segment.kind = SEG_CURVE_SMOOTH;
    SetThirdControls(segment);
}

// Changes the kind and no point: the handles stay where they are and are merely free to move apart
// from now on.
void CShapeCurve::MakeCusp(CBezierSegment& segment)
{
    if (segment.kind == SEG_LINE_SMOOTH)
        segment.kind = SEG_LINE_CUSP;
    else if (segment.kind == SEG_CURVE_SMOOTH || segment.kind == SEG_CURVE_SYMMETRICAL)
        segment.kind = SEG_CURVE_CUSP;
}

// Cuts a segment in two at its middle or at segmentHit.t. The new segment becomes the first part
// and the existing one is cut down to the second, so the existing one keeps its kind and with it
// the type of the node at its far end. An index out of range changes nothing.
void CShapeCurve::SplitSegment(int index, BOOL atMiddle)
{
    if (index < 0 || index >= GetSegmentCount())
        return;
    CBezierSegment& old = *GetSegment(index);
    // Copies of the four points are needed because the old segment is overwritten while the
    // formulas still use its former values.
    const POINT p0 = old.start, p1 = old.control1, p2 = old.control2, p3 = old.end;
    auto* pNew = new CBezierSegment(old);
    const double t = segmentHit.t;
    const double u = 1.0 - t;
    if (!old.IsCurve()) {
        const CPoint m = atMiddle ? Divided(p0.x + p3.x, p0.y + p3.y, 2)
                                  : Truncated(u * p0.x + t * p3.x, u * p0.y + t * p3.y);
        // A straight segment keeps its controls on its own ends, so both parts get theirs moved to
        // the cut.
        pNew->kind = SEG_LINE_CUSP;
        pNew->start = pNew->control1 = p0;
        pNew->control2 = pNew->end = m;
        old.start = old.control1 = m;
    } else if (atMiddle) {
        pNew->kind = SEG_CURVE_SYMMETRICAL;
        pNew->start = p0;
        // Repeated halving of the control polygon, written out as sums so that each coordinate is
        // divided once. With x values 0, 8, 16, 24 the first part becomes 0, 4, 8, 12 and the
        // second 12, 16, 20, 24. Both handles at the cut are then 4 long, which suits the
        // symmetrical kind.
        pNew->control1 = Divided(p0.x + p1.x, p0.y + p1.y, 2);
        pNew->control2 = Divided(p0.x + 2 * p1.x + p2.x, p0.y + 2 * p1.y + p2.y, 4);
        pNew->end = Divided(p0.x + 3 * p1.x + 3 * p2.x + p3.x, p0.y + 3 * p1.y + 3 * p2.y + p3.y, 8);
        old.start = pNew->end;
        old.control1 = Divided(p1.x + 2 * p2.x + p3.x, p1.y + 2 * p2.y + p3.y, 4);
        old.control2 = Divided(p2.x + p3.x, p2.y + p3.y, 2);
    } else {
        pNew->kind = SEG_CURVE_SYMMETRICAL;
        pNew->start = p0;
        // The same subdivision for a general t, with u = 1 - t as the weight of the nearer start.
        // Both parts take the one truncated cut point, so they meet exactly.
        pNew->control1 = Truncated(u * p0.x + t * p1.x, u * p0.y + t * p1.y);
        pNew->control2 = Truncated(u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x,
                                   u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y);
        pNew->end = Truncated(u * u * u * p0.x + 3 * t * u * u * p1.x + 3 * t * t * u * p2.x + t * t * t * p3.x,
                              u * u * u * p0.y + 3 * t * u * u * p1.y + 3 * t * t * u * p2.y + t * t * t * p3.y);
        old.start = pNew->end;
        old.control1 = Truncated(u * u * p1.x + 2 * t * u * p2.x + t * t * p3.x,
                                 u * u * p1.y + 2 * t * u * p2.y + t * t * p3.y);
        old.control2 = Truncated(u * p2.x + t * p3.x, u * p2.y + t * p3.y);
    }
    // The insertion comes last; the shortened old segment now stands at index + 1.
    segments->InsertAt(index, pNew);
}

// Doubles the two outer handles, which reverses a cut at the middle: parts with x values 0, 4, 8,
// 12 and 12, 16, 20, 24 give controls 0 + 2 * 4 = 8 and 24 - 2 * 4 = 16. The second segment
// survives with its own kind, and first must not be used once it has been removed.
void CShapeCurve::MergeSegments(CBezierSegment& first, CBezierSegment& second, int firstIndex)
{
    second.start = first.start;
    second.control1 = {first.start.x + 2 * (first.control1.x - first.start.x),
                       first.start.y + 2 * (first.control1.y - first.start.y)};
    second.control2 = {second.end.x + 2 * (second.control2.x - second.end.x),
                       second.end.y + 2 * (second.control2.y - second.end.y)};
    RemoveSegment(firstIndex);
}

void CShapeCurve::DeleteNode(int node)
{
    // An outline needs a segment on each side of the node that goes.
    if (GetSegmentCount() < 2)
        return;
    const int i = NodeToSegment(node);
    if (i < 0 || i >= GetSegmentCount())
        return;
    CBezierSegment& a = *GetSegment(i);
    CBezierSegment& b = *GetSegment(NextNodeIndex(i));
    // Two straight sides need no merging of handles: the later segment is stretched back to the
    // start of the earlier one, which must be read before it is removed.
    if (!a.IsCurve() && !b.IsCurve()) {
        b.start = a.start;
        b.control1 = a.control1;
        RemoveSegment(i);
        // The node that followed keeps its place: node 2 after node 1, otherwise it moves down
        // into the deleted node's number; past the end the outline starts again at node 1.
        const int following = node == 1 ? 2 : node;
        currentNode = following > GetSegmentCount() ? 1 : following;
        return;
    }
    // At least one side is a curve here, so at most one has to be converted. It needs real
    // handles, because MergeSegments doubles them. This path leaves currentNode to the caller.
    if (!b.IsCurve())
        ToCurve(b);
    else if (!a.IsCurve())
        ToCurve(a);
    MergeSegments(a, b, i);
}

void CShapeCurve::ToLine(int index)
{
    if (index < 0 || index >= GetSegmentCount())
        return;
    CBezierSegment& s = *GetSegment(index);
    CBezierSegment& prev = *GetSegment(PrevNodeIndex(index));
    CBezierSegment& after = *GetSegment(NextNodeIndex(index));
    // The segment before is adapted first. A smooth line cannot stay smooth against another line
    // and becomes a cusp. A symmetrical curve drops to smooth, as a line has no handle of equal
    // length, and its handle is turned to continue the new line.
    if (prev.kind == SEG_LINE_SMOOTH) {
        prev.kind = SEG_LINE_CUSP;
    } else if (prev.kind == SEG_CURVE_SMOOTH || prev.kind == SEG_CURVE_SYMMETRICAL) {
        prev.kind = SEG_CURVE_SMOOTH;
        prev.control2 = AlignOpposite(prev.end, prev.control2, s.end);
    }
    // The node at the far end keeps its character. If it was smooth or symmetrical, the following
    // handle is turned to continue the line from s.start.
    if (s.kind == SEG_CURVE_CUSP) {
        s.kind = SEG_LINE_CUSP;
    } else if (s.kind == SEG_CURVE_SMOOTH || s.kind == SEG_CURVE_SYMMETRICAL) {
        s.kind = SEG_LINE_SMOOTH;
        after.control1 = AlignOpposite(after.start, after.control1, s.start);
    }
    s.control1 = s.start;
    s.control2 = s.end;
}

// Makes the handles on both sides of the node shared by s and t lie in one line. Next to a
// straight t just the handle of s turns, keeping its length: a handle 5 long before a line from
// (0,0) to (10,0) ends at (-5,0).
void CShapeCurve::SmoothJoin(CBezierSegment& s, CBezierSegment& t)
{
    const double ax = static_cast<double>(s.control2.x) - s.end.x;
    const double ay = static_cast<double>(s.control2.y) - s.end.y;
    const double c = LengthOf(ax, ay);
    if (!t.IsCurve()) {
        const double wx = static_cast<double>(t.start.x) - t.end.x;
        const double wy = static_cast<double>(t.start.y) - t.end.y;
        const double w = LengthOf(wx, wy);
        if (w == 0.0)
            return;
        s.control2 = {s.end.x + static_cast<LONG>(c * (wx / w)), s.end.y + static_cast<LONG>(c * (wy / w))};
        return;
    }
    const double bx = static_cast<double>(t.control1.x) - t.start.x;
    const double by = static_cast<double>(t.control1.y) - t.start.y;
    const double b = LengthOf(bx, by);
    // A handle lying on its node gives no direction to line up with.
    if (c == 0.0 || b == 0.0)
        return;
    // The difference of the two unit vectors is the common direction. Arms (-6,0) and (0,3) give
    // (-1,0) - (0,1) = (-1,-1); scaled to c = 6 and truncated, the handles end at (-4,-4) and
    // (4,4) from the node.
    const double mx = ax / c - bx / b;
    const double my = ay / c - by / b;
    const double m = LengthOf(mx, my);
    // Both arms point the same way, so there is no direction between them and the points stay
    // unchanged.
    if (m == 0.0)
        return;
    const LONG ux = static_cast<LONG>(c * mx / m);
    const LONG uy = static_cast<LONG>(c * my / m);
    s.control2 = {s.end.x + ux, s.end.y + uy};
    t.control1 = {t.start.x - ux, t.start.y - uy};
}

// Finds the common direction as SmoothJoin does, but gives both arms the mean length: arms of 6
// and 2 both become 4. An arm of length zero leaves the points unchanged.
void CShapeCurve::SymmetricAverage(CBezierSegment& s, CBezierSegment& t)
{
    const double ax = static_cast<double>(s.control2.x) - s.end.x;
    const double ay = static_cast<double>(s.control2.y) - s.end.y;
    const double bx = static_cast<double>(t.control1.x) - t.start.x;
    const double by = static_cast<double>(t.control1.y) - t.start.y;
    const double a = LengthOf(ax, ay);
    const double b = LengthOf(bx, by);
    if (a == 0.0 || b == 0.0)
        return;
    const double mx = ax / a - bx / b;
    const double my = ay / a - by / b;
    const double m = LengthOf(mx, my);
    if (m == 0.0)
        return;
    const double half = (a + b) / 2;
    const LONG ux = static_cast<LONG>(half * mx / m);
    const LONG uy = static_cast<LONG>(half * my / m);
    s.control2 = {s.end.x + ux, s.end.y + uy};
    t.control1 = {t.start.x - ux, t.start.y - uy};
}

// Expects arms that already lie in one line, as at a smooth node. Half the vector between the
// handles then has the mean length: handles at -6 and 2 from the node give (-6 - 2) / 2 = -4 and
// end at -4 and 4.
void CShapeCurve::SymmetricHalf(CBezierSegment& s, CBezierSegment& t)
{
    const LONG hx = static_cast<LONG>((static_cast<double>(s.control2.x) - t.control1.x) / 2);
    const LONG hy = static_cast<LONG>((static_cast<double>(s.control2.y) - t.control1.y) / 2);
    s.control2 = {s.end.x + hx, s.end.y + hy};
    t.control1 = {t.start.x - hx, t.start.y - hy};
}

void CShapeCurve::MakeSmooth(CBezierSegment& segment, int index)
{
    CBezierSegment& after = *GetSegment(NextNodeIndex(index));
    switch (segment.kind) {
    case SEG_LINE_CUSP:
        after.control1 = AlignOpposite(after.start, after.control1, segment.start);
        segment.kind = SEG_LINE_SMOOTH;
        break;
    case SEG_CURVE_CUSP:
        SmoothJoin(segment, after);
        segment.kind = SEG_CURVE_SMOOTH;
        break;
    // Symmetrical arms are already in line, so the change of kind is enough.
    case SEG_CURVE_SYMMETRICAL: segment.kind = SEG_CURVE_SMOOTH; break;
    default: break;
    }
}

// Meant for a node with curves on both sides; IsNodeCommandEnabled offers the command on that
// condition. The old kind chooses the method, so it has to be read before it is overwritten.
void CShapeCurve::MakeSymmetric(CBezierSegment& segment, int index)
{
    CBezierSegment& after = *GetSegment(NextNodeIndex(index));
    if (segment.kind == SEG_CURVE_CUSP)
        SymmetricAverage(segment, after);
    else if (segment.kind == SEG_CURVE_SMOOTH)
        SymmetricHalf(segment, after);
    segment.kind = SEG_CURVE_SYMMETRICAL;
}

BOOL CShapeCurve::IsNodeCommandEnabled(WORD operation, CObjectView* pView)
{
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (mode == CCurveViewState::kNodeModeSegmentPoint)
        return operation == CCurveCore::kOpInsert && GetSegmentCount() > 0;
    if (mode != CCurveViewState::kNodeModeOneNode || GetSegmentCount() == 0)
        return FALSE;
    // This query also repairs a current node below 1, so it can change the object.
    if (currentNode < 1)
        currentNode = 1;
    const Around a = AroundCurrentNode();
    const WORD kind = a.s->kind;
    switch (operation) {
    case CCurveCore::kOpInsert: return TRUE;
    case CCurveCore::kOpDelete:
        // What remains must still enclose an area. Four segments leave three; three leave two,
        // which would run back over each other if both were straight, so at least two of the three
        // must be curves.
        return GetSegmentCount() >= 4 || (GetSegmentCount() == 3 && CurveCount() >= 2);
    case CCurveCore::kOpCurveToLine: return a.s->IsCurve();
    case CCurveCore::kOpLineToCurve: return IsLineSegment(*a.s);
    case CCurveCore::kOpToCusp:
        return kind == SEG_LINE_SMOOTH || kind == SEG_CURVE_SMOOTH || kind == SEG_CURVE_SYMMETRICAL;
    case CCurveCore::kOpToSmooth: return kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SYMMETRICAL;
    case CCurveCore::kOpToSymmetrical:
        return (kind == SEG_CURVE_CUSP || kind == SEG_CURVE_SMOOTH) && a.next->IsCurve();
    default: return FALSE;
    }
}

void CShapeCurve::ApplyNodeCommand(WORD operation, CObjectView* pView)
{
    const int mode = CCurveViewState::GetNodeEditMode(pView);
    if (GetSegmentCount() == 0)
        return;
    if (mode == CCurveViewState::kNodeModeSegmentPoint) {
        if (operation != CCurveCore::kOpInsert)
            return;
        // In this mode the cut uses the segment and the t stored in segmentHit, so both must still
        // belong to the outline as it is now.
        const int index = segmentHit.segment;
        if (index < 0 || index >= GetSegmentCount())
            return;
        SplitSegment(index, FALSE);
        CCurveViewState::SetNodeEditMode(pView, CCurveViewState::kNodeModeOneNode);
        currentNode = index + 2;
        return;
    }
    if (mode != CCurveViewState::kNodeModeOneNode)
        return;
    if (currentNode < 1 || currentNode > GetSegmentCount())
        currentNode = 1;
    // The number is kept in c because DeleteNode may change currentNode.
    const int c = currentNode;
    const int i = NodeToSegment(c);
    CBezierSegment& s = *GetSegment(i);
    switch (operation) {
    case CCurveCore::kOpInsert: SplitSegment(i, TRUE); break;
    case CCurveCore::kOpDelete: {
        const int countBefore = GetSegmentCount();
        DeleteNode(c);
        // With 5 nodes, deleting node 5 leaves 4, so the number no longer exists and node 1
        // becomes current. Deleting node 4 leaves the choice made so far.
        if (c > countBefore - 1)
            currentNode = 1;
        break;
    }
    case CCurveCore::kOpCurveToLine: ToLine(i); break;
    case CCurveCore::kOpLineToCurve: ToCurve(s); break;
    case CCurveCore::kOpToCusp: MakeCusp(s); break;
    case CCurveCore::kOpToSmooth: MakeSmooth(s, i); break;
    case CCurveCore::kOpToSymmetrical: MakeSymmetric(s, i); break;
    default: break;
    }
}

// Moves the current node to (x, y) and restores the rules of the kinds around it. The handle
// number matters only when a control handle, not the node, was hit.
void CShapeCurve::MoveHandleTo(int handle, int x, int y, CObjectView* pView)
{
    if (CCurveViewState::GetNodeEditMode(pView) != CCurveViewState::kNodeModeOneNode || GetSegmentCount() == 0)
        return;
    const Around a = AroundCurrentNode();
    CBezierSegment& s = *a.s;
    CBezierSegment& prev = *a.prev;
    CBezierSegment& next = *a.next;
    CBezierSegment& next2 = *a.next2;
    const int n = GetSegmentCount();
    const POINT p = {x, y};
    if (!CCurveViewState::GetNodeHit(pView)) {
        MoveControlHandle(handle, p);
        return;
    }
    // The offset has to be taken before s.end is overwritten, since the handles are carried along
    // by it.
    const LONG dx = p.x - s.end.x;
    const LONG dy = p.y - s.end.y;
    auto shift = [&](POINT& q) {
        q.x += dx;
        q.y += dy;
    };
    switch (s.kind) {
    case SEG_LINE_CUSP:
    case SEG_LINE_SMOOTH:
        s.end = s.control2 = p;
        // A smooth curve before the line keeps its handle in line with it, so the handle turns as
        // the line does.
        if (n > 2 && prev.kind == SEG_CURVE_SMOOTH)
            prev.control2 = AlignOpposite(prev.end, prev.control2, s.end);
        next.start = p;
        if (s.kind == SEG_LINE_SMOOTH) {
            // AlignOpposite keeps the distance between handle and node, so the handle is first
            // carried along with the node; otherwise the length would be measured from its old
            // place.
            shift(next.control1);
            next.control1 = AlignOpposite(next.start, next.control1, s.start);
        } else if (next.kind == SEG_LINE_CUSP) {
            next.control1 = p;
        } else if (next.IsCurve()) {
            shift(next.control1);
        } else if (next.kind == SEG_LINE_SMOOTH) {
            next.control1 = p;
            // The smooth line now starts elsewhere and has a new direction, which the handle at
            // its far end must follow.
            if (n >= 3)
                next2.control1 = AlignOpposite(next2.start, next2.control1, next.start);
        }
        break;
    case SEG_CURVE_SMOOTH:
        s.end = p;
        shift(s.control2);
        if (!next.IsCurve()) {
            // With a line behind the node the handle must point away from the line's end; between
            // two curves both handles just move along and keep their angle.
            s.control2 = AlignOpposite(s.end, s.control2, next.end);
            next.start = next.control1 = p;
            if (next.kind == SEG_LINE_SMOOTH && n >= 3)
                next2.control1 = AlignOpposite(next2.start, next2.control1, next.start);
        } else {
            next.start = p;
            shift(next.control1);
        }
        break;
    // Both handles shift by the same amount as the node, so their lengths and angles, and thus any
    // symmetry, are unchanged.
    case SEG_CURVE_CUSP:
    case SEG_CURVE_SYMMETRICAL:
        s.end = p;
        shift(s.control2);
        next.start = p;
        shift(next.control1);
        break;
    default: break;
    }
}

void CShapeCurve::MoveControlHandle(int handle, const POINT& p)
{
    const Around a = AroundCurrentNode();
    CBezierSegment& s = *a.s;
    CBezierSegment& next = *a.next;
    // Handle 2 is the one that arrives at the node; any other number is treated as the one that
    // leaves it.
    const BOOL incoming = handle == 2;
    switch (s.kind) {
    case SEG_LINE_CUSP: next.control1 = p; break;
    // At a smooth line the leaving handle can change its length, but its direction is fixed by the
    // line.
    case SEG_LINE_SMOOTH: next.control1 = ProjectOnRay(next.start, p, s.start); break;
    case SEG_CURVE_CUSP:
        if (incoming)
            s.control2 = p;
        else
            next.control1 = p;
        break;
    case SEG_CURVE_SMOOTH:
        if (incoming) {
            s.control2 = p;
            // Next to a line the dragged handle is held on the line's extension. Next to a curve
            // it moves freely and the opposite handle turns with it, keeping its own length.
            if (!next.IsCurve())
                s.control2 = ProjectOnRay(s.end, p, next.end);
            else
                next.control1 = AlignOppositeChecked(next.start, next.control1, p);
        } else {
            next.control1 = p;
            s.control2 = AlignOppositeChecked(s.end, s.control2, p);
        }
        break;
    case SEG_CURVE_SYMMETRICAL:
        if (incoming) {
            s.control2 = p;
            // The other handle is the mirror image through the node: for a node at (10,10),
            // dragging this one to (7,6) puts the other at (13,14).
            next.control1 = {next.start.x - (p.x - s.end.x), next.start.y - (p.y - s.end.y)};
        } else {
            next.control1 = p;
            s.control2 = {s.end.x - (p.x - next.start.x), s.end.y - (p.y - next.start.y)};
        }
        break;
    default: break;
    }
}
