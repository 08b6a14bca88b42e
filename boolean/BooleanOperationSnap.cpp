// Snapping one outline's nodes onto the other before the two are cut: a node that lies within a
// unit or two of the other outline's node or edge is put exactly there, so that the
// two meet at a shared node instead of at a pair of crossings too close to tell apart.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "boolean/PieceGrid.h"
#include "core/DoublePoint.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveSubpath.h"

namespace {

constexpr double kSnap = 2.0;
constexpr int kGridMargin = 4;

CRect NodeBox(CPoint p)
{
    return CRect(p.x - kGridMargin, p.y - kGridMargin, p.x + kGridMargin, p.y + kGridMargin);
}

CRect SegmentBox(const CBezierSegment& s)
{
    CRect r(std::min({s.start.x, s.control1.x, s.control2.x, s.end.x}),
            std::min({s.start.y, s.control1.y, s.control2.y, s.end.y}),
            std::max({s.start.x, s.control1.x, s.control2.x, s.end.x}),
            std::max({s.start.y, s.control1.y, s.control2.y, s.end.y}));
    r.InflateRect(kGridMargin, kGridMargin);
    return r;
}

void SetStart(CBezierSegment& s, CPoint p)
{
    s.start = p;
    if (!s.IsCurve())
        s.control1 = p;
}

void SetEnd(CBezierSegment& s, CPoint p)
{
    s.end = p;
    if (!s.IsCurve())
        s.control2 = p;
}

CBezierSegment StraightPiece(CPoint a, CPoint b, WORD kind)
{
    CBezierSegment s;
    s.kind = kind;
    s.start = a;
    s.control1 = a;
    s.control2 = b;
    s.end = b;
    return s;
}

// Where the point projects onto the edge (0 to 1 between its ends) and how far it lies off it.
double Project(CPoint p, const CBezierSegment& edge, double& offset)
{
    const double dx = static_cast<double>(edge.end.x) - edge.start.x, dy = static_cast<double>(edge.end.y) - edge.start.y;
    const double length2 = dx * dx + dy * dy;
    const double px = static_cast<double>(p.x) - edge.start.x, py = static_cast<double>(p.y) - edge.start.y;
    if (length2 == 0.0) {
        offset = std::hypot(px, py);
        return 0.0;
    }
    offset = std::fabs(px * dy - py * dx) / std::sqrt(length2);
    return (px * dx + py * dy) / length2;
}

constexpr int kCurveSamples = 32;
constexpr double kShallow = 0.2;   // radians
constexpr int kSnapRefineSteps = 24;

double CurveDistance(const CBezierSegment& s, double t, CPoint p)
{
    const DoublePoint q = GetShapeSegmentPoint(s, t);
    return std::hypot(q.x - p.x, q.y - p.y);
}

// The parameter of the curve's point nearest to p, and how far p lies from it.
double NearestOnCurve(CPoint p, const CBezierSegment& s, double& offset)
{
    double best = 0.0;
    offset = CurveDistance(s, 0.0, p);
    for (int k = 1; k <= kCurveSamples; ++k) {
        const double t = static_cast<double>(k) / kCurveSamples;
        const double d = CurveDistance(s, t, p);
        if (d < offset) {
            offset = d;
            best = t;
        }
    }
    // Narrow the sample's bracket by thirds; the distance has one minimum that close.
    double low = std::max(0.0, best - 1.0 / kCurveSamples), high = std::min(1.0, best + 1.0 / kCurveSamples);
    for (int step = 0; step < kSnapRefineSteps; ++step) {
        const double a = low + (high - low) / 3.0, b = high - (high - low) / 3.0;
        if (CurveDistance(s, a, p) < CurveDistance(s, b, p))
            high = b;
        else
            low = a;
    }
    const double t = (low + high) / 2.0;
    const double d = CurveDistance(s, t, p);
    if (d < offset) {
        offset = d;
        best = t;
    }
    return best;
}

constexpr int kSnapHalvings = 12;

// Whether some point of the curve given by its control points may lie within `reach` of p. A
// curve lies inside the box of its control points: halving it until its boxes are small shows,
// for a few boxes, where it cannot come near, which the nearest-point search would only find
// after many samples.
bool SnapCurveMayComeWithin(const DoublePoint c[4], DoublePoint p, double reach, int halvings)
{
    const double left = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const double top = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), bottom = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    const double dx = std::max({left - p.x, 0.0, p.x - right}), dy = std::max({top - p.y, 0.0, p.y - bottom});
    if (dx * dx + dy * dy > reach * reach)
        return false;
    if (halvings == 0 || (right - left <= reach && bottom - top <= reach))
        return true;
    auto mid = [](DoublePoint a, DoublePoint b) { return DoublePoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    const DoublePoint ab = mid(c[0], c[1]), bc = mid(c[1], c[2]), cd = mid(c[2], c[3]);
    const DoublePoint abc = mid(ab, bc), bcd = mid(bc, cd), middle = mid(abc, bcd);
    const DoublePoint first[4] = {c[0], ab, abc, middle}, second[4] = {middle, bcd, cd, c[3]};
    return SnapCurveMayComeWithin(first, p, reach, halvings - 1) ||
           SnapCurveMayComeWithin(second, p, reach, halvings - 1);
}

// Whether the curve stays farther than the snapping distance from the node everywhere, with a
// unit to spare for rounding, so that no search for its nearest point could find one nearer.
bool CurveStaysClear(CPoint node, const CBezierSegment& s)
{
    auto point = [](const POINT& q) { return DoublePoint{static_cast<double>(q.x), static_cast<double>(q.y)}; };
    const DoublePoint c[4] = {point(s.start), point(s.control1), point(s.control2), point(s.end)};
    return !SnapCurveMayComeWithin(c, point(node), kSnap + 1.0, kSnapHalvings);
}

// Whether a direction runs within kShallow of the line of the tangent, either way.
bool RunsAlong(DoublePoint direction, DoublePoint tangent)
{
    const double angle = CBooleanOperation::AngleBetween(direction, tangent);
    return angle < kShallow || 3.14159265358979 - angle < kShallow;
}

// Where the node lies along the edge, when it lies within the snapping distance of it and
// away from its ends. A curve is not cut where the node's own outline runs nearly along it:
// there the two cross some way off, and a node moved onto the curve would meet it in the wrong
// place.
bool NearEdge(CPoint node, const DoublePoint nodeDirections[2], const CBezierSegment& s, double& along)
{
    if (CBooleanOperation::Distance(CPoint(s.start), node) < kSnap ||
        CBooleanOperation::Distance(CPoint(s.end), node) < kSnap)
        return false;
    if (s.IsCurve() && CurveStaysClear(node, s))
        return false;
    double offset = 0.0;
    along = s.IsCurve() ? NearestOnCurve(node, s, offset) : Project(node, s, offset);
    if (!(along > 0.0 && along < 1.0 && offset < kSnap))
        return false;
    if (!s.IsCurve())
        return true;
    const DoublePoint tangent = CBooleanOperation::TangentAt(s, along);
    return !RunsAlong(nodeDirections[0], tangent) && !RunsAlong(nodeDirections[1], tangent);
}

// The curve cut at each node (ascending along it), every cut meeting its node exactly and
// keeping the curve's tangent there.
void CutCurveAtNodes(const CBezierSegment& curve, const std::vector<std::pair<double, CPoint>>& nodes,
                     CPtrArray& pieces)
{
    CBezierSegment rest = curve;
    double done = 0.0;
    for (const auto& [along, point] : nodes) {
        const double local = (along - done) / (1.0 - done);
        if (!(local > 0.0 && local < 1.0) || point == CPoint(rest.start))
            continue;
        CBezierSegment parts[2];
        CBooleanOperation::SplitSegmentCopy(rest, local, parts);
        CBooleanOperation::MoveSegmentEnd(parts[0], point);
        CBooleanOperation::MoveSegmentStart(parts[1], point);
        pieces.Add(new CBezierSegment(parts[0]));
        rest = parts[1];
        done = along;
    }
    pieces.Add(new CBezierSegment(rest));
}

}  // namespace

void CBooleanOperation::SnapNodesOnto(const CCurveSubpath& from, CCurveSubpath& onto)
{
    const int n = onto.GetSegmentCount();
    if (n == 0 || from.GetSegmentCount() == 0)
        return;
    std::vector<CRect> bounds;
    bounds.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        bounds.push_back(SegmentBox(*onto.GetSegment(k)));
    CPieceGrid grid;
    grid.Build(bounds);
    std::vector<int> near;

    // Nodes that nearly meet become one.
    for (int i = 0; i < from.GetSegmentCount(); ++i) {
        const CPoint node(from.GetSegment(i)->start);
        grid.Query(NodeBox(node), near);
        for (int k : near) {
            CBezierSegment& s = *onto.GetSegment(k);
            const CPoint other(s.start);
            if (other != node && Distance(other, node) < kSnap) {
                SetStart(s, node);
                SetEnd(*onto.GetSegment((k + n - 1) % n), node);
            }
        }
    }

    // Nodes that nearly lie on an edge, straight or curved, become nodes of it.
    std::vector<std::vector<std::pair<double, CPoint>>> inserts(static_cast<size_t>(n));
    bool bAny = false;
    const int m = from.GetSegmentCount();
    for (int i = 0; i < m; ++i) {
        const CPoint node(from.GetSegment(i)->start);
        const DoublePoint directions[2] = {LeavingDirection(*from.GetSegment((i + m - 1) % m), TRUE),
                                           LeavingDirection(*from.GetSegment(i), FALSE)};
        grid.Query(NodeBox(node), near);
        for (int k : near) {
            double along = 0.0;
            if (NearEdge(node, directions, *onto.GetSegment(k), along)) {
                inserts[static_cast<size_t>(k)].push_back({along, node});
                bAny = true;
            }
        }
    }
    if (!bAny)
        return;
    CPtrArray rebuilt;
    for (int k = 0; k < n; ++k) {
        auto* pSegment = onto.GetSegment(k);
        auto& points = inserts[static_cast<size_t>(k)];
        if (points.empty()) {
            rebuilt.Add(pSegment);
            continue;
        }
        std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (pSegment->IsCurve()) {
            CutCurveAtNodes(*pSegment, points, rebuilt);
            delete pSegment;
            continue;
        }
        CPoint from_(pSegment->start);
        for (const auto& [along, point] : points) {
            if (point == from_)
                continue;
            rebuilt.Add(new CBezierSegment(StraightPiece(from_, point, SEG_LINE_CUSP)));
            from_ = point;
        }
        rebuilt.Add(new CBezierSegment(StraightPiece(from_, CPoint(pSegment->end), pSegment->kind)));
        delete pSegment;
    }
    onto.segments.RemoveAll();
    onto.segments.Append(rebuilt);
}
