// Snapping one outline's nodes onto the other before the two are cut: a node that lies within a
// unit or two of the other outline's node or straight edge is put exactly there, so that the
// two meet at a shared node instead of at a pair of crossings too close to tell apart.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "boolean/PieceGrid.h"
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

    // Nodes that nearly lie on a straight edge become nodes of it.
    std::vector<std::vector<std::pair<double, CPoint>>> inserts(static_cast<size_t>(n));
    bool bAny = false;
    for (int i = 0; i < from.GetSegmentCount(); ++i) {
        const CPoint node(from.GetSegment(i)->start);
        grid.Query(NodeBox(node), near);
        for (int k : near) {
            const CBezierSegment& s = *onto.GetSegment(k);
            if (s.IsCurve() || Distance(CPoint(s.start), node) < kSnap || Distance(CPoint(s.end), node) < kSnap)
                continue;
            double offset = 0.0;
            const double along = Project(node, s, offset);
            if (along > 0.0 && along < 1.0 && offset < kSnap) {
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
