// Where a source segment meets a target piece, straight or curved; and whether two outlines really cross where they meet, judged by probe points
// on the four half-edges at the crossing.
#include <algorithm>
#include <cmath>

#include "boolean/BooleanOperation.h"
#include "boolean/CubicCrossings.h"
#include "boolean/PolyRegion.h"
#include "boolean/TaggedBezier.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveSubpath.h"
#include "boolean/OutlineHitRegion.h"

namespace {

// In radians, about 0.03 of a degree: two directions closer than this count as one. At 1000 units
// from the crossing it comes to half a unit.
constexpr double kIntersectAngleEpsilon = 0.0005;
// Distance in units from the source's start. IntersectCurveCurve uses it, IntersectLineLine works
// by parameter instead.
constexpr double kNearStart = 5.0;
constexpr int kProbeStep = 5;
// A probe has to be farther than this from the other outline before its side is judged; exactly
// 5.0 is still too near.
constexpr double kSeparation = 5.0;
// Probes step kProbeStep units along a half-edge, but no more than this many times: an edge
// millions of units long is stepped in longer strides rather than walked for seconds.
constexpr int kMaxProbeSamples = 4096;

// The lower limit of 2 keeps n / 2 at 1 or more for the callers, which step only while pos < n /
// 2. With 2 or 3 samples they take no step and the probe stays at the far end; with 4096 the last
// step is 2047, just short of the middle.
int ProbeSampleCount(const CBezierSegment& edge)
{
    return std::clamp(CBooleanOperation::SampleCount(edge, kProbeStep), 2, kMaxProbeSamples);
}

}  // namespace

// Copies the template and sets the parameters alone, so the point remains whatever the template
// held. The new object passes to m_candidates and is not freed here.
void CBooleanOperation::AddCandidate(const CIntersectionCandidate& tmpl, double t, double u)
{
    auto* pCandidate = new CIntersectionCandidate(tmpl);
    pCandidate->t = t;
    pCandidate->u = u;
    m_candidates.Add(pCandidate);
}

// Works on the chords in closed form: t runs along the source and u along the target. It adds at
// most one candidate and, unlike AddCandidate, fills in the point as well.
BOOL CBooleanOperation::IntersectLineLine(const CBezierSegment& source, int firstSearch,
                                          const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    const CPoint p(source.start), q(source.end), r(target.start), s(target.end);
    double t = 0.0, u = 0.0;
    ChordParameters(p, q, r, s, t, u);
    // The determinant of the two chords. The differences are taken as doubles because the product
    // of two int differences can overflow. For (0,0)-(10,0) against (5,-5)-(5,5) it is -10 * 10 +
    // 0 * 0 = -100, so they meet.
    const double d = (static_cast<double>(p.x) - q.x) * (static_cast<double>(s.y) - r.y) +
                     (static_cast<double>(r.x) - s.x) * (static_cast<double>(p.y) - q.y);
    // Zero for parallel chords, for chords on one line and for a chord without length. Overlapping
    // lines therefore give no candidate here, and t and u are not used.
    if (d == 0.0)
        return FALSE;
    // With firstSearch zero the first 0.005 of the source is left out: on a line of 1000 units,
    // its first 5 units.
    const double tMin = firstSearch ? 0.0 : 0.005;
    // Written as a negated range so that a NaN parameter, for which each comparison is false, is
    // refused too.
    if (!(u >= 0.0 && u <= 1.0 && t >= tMin && t <= 1.0))
        return FALSE;
    auto* pCandidate = new CIntersectionCandidate(tmpl);
    pCandidate->t = t;
    pCandidate->u = u;
    // The cast drops the fraction of the offset, so the point errs towards p by less than a unit
    // on each axis: from 10 to 0 at t = 0.55 the offset -5.5 becomes -5 and x is 5.
    pCandidate->point = CPoint(p.x + static_cast<int>((q.x - p.x) * t), p.y + static_cast<int>((q.y - p.y) * t));
    m_candidates.Add(pCandidate);
    return TRUE;
}

// A straight source takes the curve search as well, so its start is guarded by distance and not by
// the parameter limit of IntersectLineLine.
BOOL CBooleanOperation::IntersectLineCurve(const CBezierSegment& source, int firstSearch,
                                           const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    return IntersectCurveCurve(source, firstSearch, target, tmpl);
}

BOOL CBooleanOperation::IntersectCurveLine(const CBezierSegment& source, int firstSearch,
                                           const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    return IntersectCurveCurve(source, firstSearch, target, tmpl);
}

BOOL CBooleanOperation::IntersectCurveCurve(const CBezierSegment& source, int firstSearch,
                                            const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    // Crossings found by halving both down to flat pieces: shallow ones, where two outlines
    // run a long way side by side, are found where they are and only once.
    const INT_PTR before = m_candidates.GetSize();
    // Rounded to a whole point once, ahead of the loop, as the place from which closeness to the
    // start is measured.
    const CPoint sourceStart(source.start);
    bool bRanOut = false;
    const auto crossings = CCubicCrossings::Find(source, target, &bRanOut);
    // Speaks of this search alone: the next curve search overwrites it, and IntersectLineLine
    // leaves it as it was.
    m_bSearchRanOut = bRanOut;
    for (const auto& [t, u] : crossings) {
        // With firstSearch set, a crossing exactly 5 units from the start is dropped and one at 6
        // is kept. With it zero, no crossing is dropped.
        if (!firstSearch || Distance(sourceStart, GetSegmentPoint(source, t)) > kNearStart)
            AddCandidate(tmpl, t, u);
    }
    // Compares the sizes because crossings may have been found and then dropped near the start,
    // which has to count as none.
    return m_candidates.GetSize() > before;
}

// The closed form serves only two straight segments; a curve on either side sends the pair to the
// halving search. TRUE means that at least one candidate was added.
BOOL CBooleanOperation::IntersectSegments(const CBezierSegment& source, int firstSearch,
                                          const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    const BOOL bSourceCurve = IsCurveKind(source);
    const BOOL bTargetCurve = IsCurveKind(target);
    if (bSourceCurve)
        return bTargetCurve ? IntersectCurveCurve(source, firstSearch, target, tmpl)
                            : IntersectCurveLine(source, firstSearch, target, tmpl);
    return bTargetCurve ? IntersectLineCurve(source, firstSearch, target, tmpl)
                        : IntersectLineLine(source, firstSearch, target, tmpl);
}

// ---- Crossing test ------------------------------------------------------------------------------

namespace {

// Where a candidate lies on its segment and its piece once a crossing within a unit or two of
// a node is put at the node, as the cut puts it: the sliver beyond is too short to judge.
struct HalfEdges {
    // Strictly between 0 and 1 the segment or piece is really split there; at 0 or 1 the crossing
    // sits at a node and a neighbour supplies one of the half-edges.
    double t;
    double u;
    // Source in, source out, target in, target out. They keep their outline's direction: si and ti
    // end at the crossing, so and to start from it.
    CBezierSegment si, so, ti, to;
};

// Here i is the segment's index in copy, while j counts positions in sourceRegion, where segments
// may already be cut into pieces. The source list is read as plain CBezierSegment and the target
// list as CTaggedBezier, and the casts check nothing, so the two must not be mixed up.
HalfEdges SplitAtCandidate(const CIntersectionCandidate& candidate, int j, const CBezierSegment& segment,
                           const CPolyRegion& sourceRegion, const CPolyRegion& targetRegion, int i,
                           const CCurveSubpath& copy)
{
    using Engine = CBooleanOperation;
    const CBezierSegment& piece =
        static_cast<const CTaggedBezier*>(targetRegion.segments[candidate.targetPiece])->segment;
    // Each half-edge starts as the whole segment or piece. At a node one of the pair is already
    // right that way, and the branches below replace just the other.
    HalfEdges h{candidate.t, candidate.u, segment, segment, piece, piece};
    if (h.t > 0.0 && h.t < 1.0) {
        // The start is tested first, so a segment short enough to be near both of its ends goes to
        // t = 0.
        if (Engine::ArcLength(segment, 0.0, h.t, Engine::kArcCap) <= Engine::kEndDistance)
            h.t = 0.0;
        else if (Engine::ArcLength(segment, h.t, 1.0, Engine::kArcCap) <= Engine::kEndDistance)
            h.t = 1.0;
    }
    if (h.u > 0.0 && h.u < 1.0) {
        if (Engine::ArcLength(piece, 0.0, h.u, Engine::kArcCap) <= Engine::kEndDistance)
            h.u = 0.0;
        else if (Engine::ArcLength(piece, h.u, 1.0, Engine::kArcCap) <= Engine::kEndDistance)
            h.u = 1.0;
    }
    CBezierSegment halves[2];
    if (h.t > 0.0 && h.t < 1.0) {
        Engine::SplitSegmentCopy(segment, h.t, halves);
        h.si = halves[0];
        h.so = halves[1];
    } else if (h.t >= 1.0) {
        // The crossing is at the segment's end: si stays the whole segment and so is the next one
        // of copy, wrapping from the last back to the first.
        h.so = *copy.GetSegment((i + 1) % copy.GetSegmentCount());
    } else if (j > 0 && j - 1 < sourceRegion.segments.GetSize()) {
        // The crossing is at the segment's start: so stays whole and si is the piece just before
        // it in the region, which may be part of a cut segment.
        h.si = *static_cast<const CBezierSegment*>(sourceRegion.segments[j - 1]);
    } else {
        // With no piece before it, the outline's closing segment leads into the crossing.
        h.si = *copy.GetLastSegment();
    }
    const INT_PTR n = targetRegion.segments.GetSize();
    const int k = candidate.targetPiece;
    if (h.u > 0.0 && h.u < 1.0) {
        Engine::SplitSegmentCopy(piece, h.u, halves);
        h.ti = halves[0];
        h.to = halves[1];
    } else if (h.u >= 1.0) {
        h.to = static_cast<const CTaggedBezier*>(targetRegion.segments[(k + 1) % n])->segment;
    } else {
        // Adding n before the remainder keeps the index from going negative: k = 0 of 4 pieces
        // gives 3.
        h.ti = static_cast<const CTaggedBezier*>(targetRegion.segments[(k + n - 1) % n])->segment;
    }
    return h;
}

DoublePoint Reversed(DoublePoint v)
{
    return {-v.x, -v.y};
}

}  // namespace

// Points the way the segment is travelled, and its length is not normalised. A line gives its
// chord whatever t is.
DoublePoint CBooleanOperation::TangentAt(const CBezierSegment& s, double t)
{
    if (!IsCurveKind(s))
        return {static_cast<double>(s.end.x) - s.start.x, static_cast<double>(s.end.y) - s.start.y};
    const double b = 1.0 - t;
    auto axis = [&](double p0, double p1, double p2, double p3) {
        // The derivative of the cubic on one axis: for 0, 0, 10, 10 at t = 0.5 it is 3 * (2 * 10 *
        // 0.25) = 15.
        return 3.0 * ((p1 - p0) * b * b + 2.0 * (p2 - p1) * t * b + (p3 - p2) * t * t);
    };
    const DoublePoint d{axis(s.start.x, s.control1.x, s.control2.x, s.end.x),
                        axis(s.start.y, s.control1.y, s.control2.y, s.end.y)};
    // The derivative vanishes where control points coincide, as at t = 0 with control1 on start.
    // The part after t is then asked for its first point away from its start.
    if (d.x != 0.0 || d.y != 0.0)
        return d;
    CBezierSegment halves[2];
    SplitSegmentCopy(s, t, halves);
    return LeavingDirection(halves[1], FALSE);
}

// Fills source in, source out, target in, target out, in the order LocalSide's caller relies on.
// All four point away from the crossing, so the incoming tangents are reversed.
void CBooleanOperation::CrossingDirections(const CIntersectionCandidate& candidate, int j,
                                           const CBezierSegment& segment, const CPolyRegion& sourceRegion,
                                           const CPolyRegion& targetRegion, int i, const CCurveSubpath& copy,
                                           DoublePoint directions[4]) const
{
    const HalfEdges h = SplitAtCandidate(candidate, j, segment, sourceRegion, targetRegion, i, copy);
    const CBezierSegment& piece =
        static_cast<const CTaggedBezier*>(targetRegion.segments[candidate.targetPiece])->segment;
    // Inside a segment the tangent of the uncut segment; at a node the neighbour's own.
    const BOOL bSourceInside = h.t > 0.0 && h.t < 1.0, bTargetInside = h.u > 0.0 && h.u < 1.0;
    // Split halves have whole-number points, so a control arm of a few units could turn noticeably
    // by rounding; the uncut segment's tangent avoids that.
    directions[0] = bSourceInside ? Reversed(TangentAt(segment, h.t)) : LeavingDirection(h.si, TRUE);
    directions[1] = bSourceInside ? TangentAt(segment, h.t) : LeavingDirection(h.so, FALSE);
    directions[2] = bTargetInside ? Reversed(TangentAt(piece, h.u)) : LeavingDirection(h.ti, TRUE);
    directions[3] = bTargetInside ? TangentAt(piece, h.u) : LeavingDirection(h.to, FALSE);
}

BOOL CBooleanOperation::IsCrossing(const CIntersectionCandidate& candidate, int j, const CBezierSegment& segment,
                                   const CPolyRegion& sourceRegion, const CPolyRegion& targetRegion, int i,
                                   const CCurveSubpath& copy) const
{
    // The same split that CrossingDirections makes for itself, so the tangents and the probes
    // judge the same four half-edges.
    const HalfEdges h = SplitAtCandidate(candidate, j, segment, sourceRegion, targetRegion, i, copy);
    DoublePoint d[4];
    CrossingDirections(candidate, j, segment, sourceRegion, targetRegion, i, copy, d);
    // Where the tangents tell, the target crosses when its two half-edges leave on opposite
    // sides of the source; probes judge only where they run together.
    const int sideIn = LocalSide(d[2], d[0], d[1], m_sourceOrientation);
    const int sideOut = LocalSide(d[3], d[0], d[1], m_sourceOrientation);
    // Sides 1 and -1 mean that the target passes through; 1 and 1 mean that it touches and turns
    // back on the same side.
    if (sideIn != 0 && sideOut != 0)
        return sideIn != sideOut;
    return IsCrossingAt(h.si, h.so, h.ti, h.to, sourceRegion);
}

BOOL CBooleanOperation::IsCrossingAt(const CBezierSegment& si, const CBezierSegment& so, const CBezierSegment& ti,
                                     const CBezierSegment& to, const CPolyRegion& sourceRegion)
{
    const CBezierSegment halfEdges[4] = {si, so, ti, to};
    ProbeBlock block;
    // The result is not consulted: when no step got clear, the probes are judged where they were
    // left.
    ProbeHalfEdgeArray(block, halfEdges);
    DoublePoint v[4];
    for (int k = 0; k < 4; ++k)
        v[k] = {block.probes[k].x - block.point.x, block.probes[k].y - block.point.y};
    // Angles between the source's two probes and the target's two, seen from the crossing. One
    // near zero means that the two outlines leave together there.
    const double inIn = AngleBetween(v[0], v[2]), inOut = AngleBetween(v[0], v[3]);
    const double outIn = AngleBetween(v[1], v[2]), outOut = AngleBetween(v[1], v[3]);
    // No two half-edges run together, so the region itself can tell. Fresh probes are taken
    // because these must be clear of both source half-edges, edges included and not just
    // directions.
    if (inIn > kIntersectAngleEpsilon && inOut > kIntersectAngleEpsilon && outIn > kIntersectAngleEpsilon && outOut > kIntersectAngleEpsilon) {
        const DoublePoint in = RegionProbe(ti, TRUE, si, so);
        const DoublePoint out = RegionProbe(to, FALSE, si, so);
        const CPoint probeIn(static_cast<int>(in.x), static_cast<int>(in.y));
        const CPoint probeOut(static_cast<int>(out.x), static_cast<int>(out.y));
        if (SameSideOfRegion(sourceRegion.region, probeIn, probeOut))
            return FALSE;
    }
    // The target runs along the source on both sides of the point, the same way (inIn and outOut)
    // or the opposite way (inOut and outIn), and so does not pass through. With just one shared
    // direction the answer is TRUE.
    if ((inIn < kIntersectAngleEpsilon && outOut < kIntersectAngleEpsilon) || (inOut < kIntersectAngleEpsilon && outIn < kIntersectAngleEpsilon))
        return FALSE;
    return TRUE;
}

namespace {

// How far the point lies from the box of the edge's four points, which holds the curve and its
// chords.
double DistanceToSegmentBox(DoublePoint point, const CBezierSegment& edge)
{
    const double left = std::min({edge.start.x, edge.control1.x, edge.control2.x, edge.end.x});
    const double right = std::max({edge.start.x, edge.control1.x, edge.control2.x, edge.end.x});
    const double top = std::min({edge.start.y, edge.control1.y, edge.control2.y, edge.end.y});
    const double bottom = std::max({edge.start.y, edge.control1.y, edge.control2.y, edge.end.y});
    // Zero while the point is between the two sides: for a box from 10 to 20, x = 7 gives 3, x =
    // 15 gives 0 and x = 26 gives 6.
    const double dx = std::max({left - point.x, 0.0, point.x - right});
    const double dy = std::max({top - point.y, 0.0, point.y - bottom});
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// No distance gets down to -1, so the early stop is never taken and every chord is measured.
double CBooleanOperation::DistanceToHalfEdge(DoublePoint point, const CBezierSegment& edge)
{
    return HalfEdgeDistanceDownTo(point, edge, -1.0);
}

// The box comes first because it costs no sampling, and nothing on the edge can be nearer than its
// box. With a separation of 5, a box 6.5 away settles it; one 6 away goes on to the chords.
BOOL CBooleanOperation::IsClearOfHalfEdge(DoublePoint point, const CBezierSegment& edge, double separation)
{
    // A unit to spare for the rounding of the chords' points.
    if (DistanceToSegmentBox(point, edge) > separation + 1.0)
        return TRUE;
    return HalfEdgeDistanceDownTo(point, edge, separation) > separation;
}

// Stops once the best distance is at or below floor. A result above floor is the least over all
// chords; a result at or below it just says that the edge comes that near.
double CBooleanOperation::HalfEdgeDistanceDownTo(DoublePoint point, const CBezierSegment& edge, double floor)
{
    const int samples = IsCurveKind(edge) ? 64 : 1;
    DoublePoint a = GetShapeSegmentPoint(edge, 0.0);
    double best = VectorLength({point.x - a.x, point.y - a.y});
    for (int k = 1; k <= samples && best > floor; ++k) {
        const DoublePoint b = GetShapeSegmentPoint(edge, static_cast<double>(k) / samples);
        const DoublePoint ab{b.x - a.x, b.y - a.y}, ap{point.x - a.x, point.y - a.y};
        const double length2 = ab.x * ab.x + ab.y * ab.y;
        // The foot of the perpendicular, held to the chord's ends; a chord without length counts
        // as its start point. From (0,0)-(10,0) to (13,4) the factor 1.3 becomes 1 and the
        // distance is 5.
        const double f = length2 > 0.0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, VectorLength({ap.x - f * ab.x, ap.y - f * ab.y}));
        a = b;
    }
    return best;
}

// Walks from the crossing along the edge to the first place clear of both other half-edges. If
// none is, the last step before the middle is returned, and an edge too short to step along gives
// its far end.
DoublePoint CBooleanOperation::RegionProbe(const CBezierSegment& edge, BOOL bIncoming, const CBezierSegment& other1,
                                           const CBezierSegment& other2)
{
    const int n = ProbeSampleCount(edge);
    DoublePoint probe = GetShapeSegmentPoint(edge, bIncoming ? 0.0 : 1.0);
    for (int pos = 1; pos < n / 2; ++pos) {
        const double offset = static_cast<double>(pos) / n;
        // An incoming edge ends at the crossing, so its parameter counts down from 1: with 20
        // samples the first probes are at 0.95 and 0.90.
        probe = GetShapeSegmentPoint(edge, bIncoming ? 1.0 - offset : offset);
        if (IsClearOfHalfEdge(probe, other1, kSeparation) && IsClearOfHalfEdge(probe, other2, kSeparation))
            break;
    }
    return probe;
}

DoublePoint CBooleanOperation::LeavingDirection(const CBezierSegment& edge, BOOL bIncoming)
{
    const POINT from = bIncoming ? edge.end : edge.start;
    // Nearest along the edge first. A control point lying on the end gives no direction, and the
    // curve then leaves towards the next point that differs.
    const POINT candidates[3] = {bIncoming ? edge.control2 : edge.control1, bIncoming ? edge.control1 : edge.control2,
                                 bIncoming ? edge.start : edge.end};
    // A line goes straight to its far end, whatever its control points hold.
    for (int k = IsCurveKind(edge) ? 0 : 2; k < 3; ++k) {
        const DoublePoint d{static_cast<double>(candidates[k].x) - from.x, static_cast<double>(candidates[k].y) - from.y};
        if (d.x != 0.0 || d.y != 0.0)
            return d;
    }
    // The four points coincide, or a line has no length; LocalSide answers 0 to such a direction.
    return {0.0, 0.0};
}

// Returns 1 when direction leaves into the interior between in and out, -1 when it leaves outside,
// and 0 when that cannot be told. The three directions must all point away from the crossing.
int CBooleanOperation::LocalSide(DoublePoint direction, DoublePoint in, DoublePoint out, double orientation)
{
    if (orientation == 0.0 || VectorLength(direction) == 0.0 || VectorLength(in) == 0.0 || VectorLength(out) == 0.0)
        return 0;
    // Along a source edge, rounding would pick the side; and where in and out coincide there is no
    // wedge to be inside of.
    if (AngleBetween(direction, in) < kIntersectAngleEpsilon || AngleBetween(direction, out) < kIntersectAngleEpsilon ||
        AngleBetween(in, out) < kIntersectAngleEpsilon)
        return 0;
    constexpr double kTurn = 2 * 3.14159265358979;
    // The turn from one direction to the other, brought into the range from 0 up to a full turn:
    // from (0,1) to (1,0) the difference of -90 degrees becomes 270.
    auto turn = [&](DoublePoint from, DoublePoint to) {
        double a = std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
        while (a < 0.0)
            a += kTurn;
        while (a >= kTurn)
            a -= kTurn;
        return a;
    };
    // The interior lies on the side of positive turn from the outgoing edge to the incoming one
    // for a positive signed area, on the other side for a negative one.
    const BOOL bBetween = orientation > 0.0 ? turn(out, direction) < turn(out, in) : turn(in, direction) < turn(in, out);
    // At the corner (0,0) of the square (0,0), (10,0), (10,10), (0,10), whose area is positive,
    // out is (1,0) and in is (0,1). Direction (1,1) turns 45 degrees, less than 90, and gives 1;
    // (-1,0) turns 180 and gives -1.
    return bBetween ? 1 : -1;
}

// The sign carries the outline's direction, in the sense that LocalSide takes as its orientation.
double CBooleanOperation::SignedArea(const CCurveSubpath& path)
{
    CArray<CPoint, CPoint> points;
    FlattenPath(path, points, kAreaStep);
    return FlattenedArea(points);
}

// The shoelace sum, with the last point joined to the first. The square above gives 200 / 2 = 100,
// and -100 when walked the other way. An empty list gives 0 without reaching the remainder by
// zero.
double CBooleanOperation::FlattenedArea(const CArray<CPoint, CPoint>& points)
{
    double sum = 0.0;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CPoint& a = points[i];
        const CPoint& b = points[(i + 1) % points.GetSize()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum / 2.0;
}

BOOL CBooleanOperation::SameSideOfRegion(const COutlineHitRegion& region, CPoint a, CPoint b)
{
    // Both answers are reduced to 0 or 1, so two different nonzero results still agree. Two points
    // outside count as the same side.
    return (region.PtInRegion(a) ? 1 : 0) == (region.PtInRegion(b) ? 1 : 0);
}

// ---- Probes ------------------------------------------------------------------------------------

int CBooleanOperation::ProbeHalfEdges(ProbeBlock& block, const CBezierSegment& si, const CBezierSegment& so,
                                      const CBezierSegment& ti, const CBezierSegment& to, int side)
{
    // Even entries run into the crossing and are sampled back from parameter 1; odd ones run out
    // of it and are sampled from 0.
    const CBezierSegment* edges[4] = {&si, &so, &ti, &to};
    int n[4], h[4];
    // At least one pass is made even when no half-edge can be stepped along, so that the far-end
    // probes still get judged.
    int steps = 1;
    for (int k = 0; k < 4; ++k) {
        n[k] = ProbeSampleCount(*edges[k]);
        h[k] = n[k] / 2;
        steps = std::max(steps, h[k]);
        // A half-edge too short to step along is probed at its far end, as far from the
        // crossing as it reaches: its middle can lie within a unit of the other outline.
        block.probes[k] = GetShapeSegmentPoint(*edges[k], k == 0 || k == 2 ? 0.0 : 1.0);
    }
    // The end of si stands for the crossing for all four half-edges, and the directions below are
    // measured from it.
    block.point = GetShapeSegmentPoint(si, 1.0);
    DoublePoint v[4];
    for (int pos = 1; pos <= steps; ++pos) {
        for (int k = 0; k < 4; ++k) {
            // A shorter half-edge has reached its last step: its probe stays there while the
            // longer ones move on.
            if (pos >= h[k])
                continue;
            const double offset = static_cast<double>(pos) / n[k];
            const BOOL bIncoming = k == 0 || k == 2;
            block.probes[k] = GetShapeSegmentPoint(*edges[k], bIncoming ? 1.0 - offset : offset);
        }
        for (int k = 0; k < 4; ++k)
            v[k] = {block.probes[k].x - block.point.x, block.probes[k].y - block.point.y};
        // The half-edges judged (in, out) and the other outline's two.
        const DoublePoint& in = side == 0 ? v[0] : v[2];
        const DoublePoint& out = side == 0 ? v[1] : v[3];
        const DoublePoint& other1 = side == 0 ? v[2] : v[0];
        const DoublePoint& other2 = side == 0 ? v[3] : v[1];
        const double dIn = std::min(LineDistance(in, other1), LineDistance(in, other2));
        const double dOut = std::min(LineDistance(out, other1), LineDistance(out, other2));
        if (dIn > kSeparation && dOut > kSeparation)
            return 1;
        // A half-edge running along the other outline may not get clear of it, so the partner
        // being clear is enough. The outgoing one is checked for this only when the incoming one
        // does not run along.
        if (IsNearlyParallel(in, other1) || IsNearlyParallel(in, other2)) {
            if (dOut > kSeparation)
                return 1;
        } else if (IsNearlyParallel(out, other1) || IsNearlyParallel(out, other2)) {
            if (dIn > kSeparation)
                return 1;
        }
    }
    // No step was good enough. The block is filled all the same, with the probes at their last
    // positions.
    return 0;
}

int CBooleanOperation::ProbeHalfEdgeArray(ProbeBlock& block, const CBezierSegment halfEdges[4])
{
    // Side 1 judges the last two entries, the target's half-edges, against the first two.
    return ProbeHalfEdges(block, halfEdges[0], halfEdges[1], halfEdges[2], halfEdges[3], 1);
}
