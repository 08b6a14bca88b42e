// Where a source segment meets a target piece, straight or curved, with the refinement of the
// curve samples; and whether two outlines really cross where they meet, judged by probe points
// on the four half-edges at the crossing.
#include <algorithm>
#include <cmath>

#include "boolean/BooleanOperation.h"
#include "boolean/PolyRegion.h"
#include "boolean/TaggedBezier.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveSubpath.h"
#include "platform/gdi/mfc/Rgn.h"

namespace {

constexpr double kAngleEpsilon = 0.0005;
constexpr int kCurveSampleStep = 30;
constexpr int kMaxCoarseSteps = 16;
constexpr double kNearStart = 5.0;
constexpr int kProbeStep = 5;
constexpr double kSeparation = 5.0;

// The coarse samples of a curve: m steps, and how many sub-steps refine one of them.
struct CurveSamples {
    int steps = 1;
    int factor = 1;
    std::vector<CPoint> points;
};

CurveSamples SampleCurve(const CBezierSegment& curve)
{
    CurveSamples samples;
    const int n = GetSegmentStepCount(curve, kCurveSampleStep);
    if (n > kMaxCoarseSteps) {
        samples.steps = kMaxCoarseSteps;
        samples.factor = n / kMaxCoarseSteps + 1;
    } else {
        samples.steps = n;
    }
    samples.points.reserve(samples.steps + 1);
    for (int k = 0; k <= samples.steps; ++k)
        samples.points.push_back(GetSegmentPoint(curve, static_cast<double>(k) / samples.steps));
    return samples;
}

CPoint Minus(CPoint a, CPoint b)
{
    return CPoint(a.x - b.x, a.y - b.y);
}

// The side of the point relative to the vector from the origin, and whether it lies on it.
BOOL SideOf(CPoint vector, CPoint origin, CPoint point, BOOL& onLine)
{
    const CPoint v = Minus(point, origin);
    onLine = CBooleanOperation::IsCrossZero(vector.x, vector.y, v.x, v.y);
    return IsCrossPositive(vector.x, vector.y, v.x, v.y);
}

// A hit between coarse samples k - 1 and k of the curve, looked at again on finer sub-chords
// against the line; replaces the curve parameter (and the line's) on the first sub-hit.
void RefineAgainstLine(const CBezierSegment& curve, int steps, int factor, int k, CPoint p, CPoint q,
                       BOOL bCurveIsSource, double& curveParam, double& lineParam)
{
    const double h = 1.0 / (static_cast<double>(steps) * factor);
    const double start = static_cast<double>(k - 1) / steps;
    const CPoint line = Minus(q, p);
    CPoint previous = GetSegmentPoint(curve, start);
    BOOL onLine = FALSE;
    BOOL side0 = SideOf(line, p, previous, onLine);
    for (int s = 1; s <= factor; ++s) {
        const CPoint sample = GetSegmentPoint(curve, start + s * h);
        const BOOL side = SideOf(line, p, sample, onLine);
        double a = 0.0, b = 0.0;
        if (side != side0 || onLine) {
            const BOOL bHit = bCurveIsSource ? CBooleanOperation::ChordParameters(previous, sample, p, q, a, b)
                                             : CBooleanOperation::ChordParameters(p, q, previous, sample, b, a);
            if (bHit) {
                curveParam = start + (s - 1) * h + a * h;
                lineParam = b;
                return;
            }
        }
        side0 = side;
        previous = sample;
    }
}

}  // namespace

void CBooleanOperation::AddCandidate(const CIntersectionCandidate& tmpl, double t, double u)
{
    auto* pCandidate = new CIntersectionCandidate(tmpl);
    pCandidate->t = t;
    pCandidate->u = u;
    m_candidates.Add(pCandidate);
}

BOOL CBooleanOperation::IntersectLineLine(const CBezierSegment& source, int firstSearch,
                                          const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    const CPoint p(source.start), q(source.end), r(target.start), s(target.end);
    double t = 0.0, u = 0.0;
    ChordParameters(p, q, r, s, t, u);
    const double d = (static_cast<double>(p.x) - q.x) * (static_cast<double>(s.y) - r.y) +
                     (static_cast<double>(r.x) - s.x) * (static_cast<double>(p.y) - q.y);
    if (d == 0.0)
        return FALSE;
    const double tMin = firstSearch ? 0.0 : 0.005;
    if (!(u >= 0.0 && u <= 1.0 && t >= tMin && t <= 1.0))
        return FALSE;
    auto* pCandidate = new CIntersectionCandidate(tmpl);
    pCandidate->t = t;
    pCandidate->u = u;
    pCandidate->point = CPoint(p.x + static_cast<int>((q.x - p.x) * t), p.y + static_cast<int>((q.y - p.y) * t));
    m_candidates.Add(pCandidate);
    return TRUE;
}

BOOL CBooleanOperation::IntersectLineCurve(const CBezierSegment& source, int firstSearch,
                                           const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    const INT_PTR before = m_candidates.GetSize();
    const CPoint p(source.start), q(source.end);
    const CPoint curveStart(target.start), curveEnd(target.end), middle = GetSegmentPoint(target, 0.5);
    auto accept = [&](double t) { return !firstSearch || Distance(p, GetSegmentPoint(source, t)) > kNearStart; };
    double t = 0.0, u = 0.0;
    if (IsCollinear(p, q, curveStart) && ChordParameters(p, q, curveStart, middle, t, u) && accept(t))
        AddCandidate(tmpl, t, 0.0);

    const CurveSamples samples = SampleCurve(target);
    const CPoint line = Minus(q, p);
    BOOL onLine = FALSE;
    BOOL side0 = SideOf(line, p, samples.points[0], onLine);
    for (int k = 1; k <= samples.steps; ++k) {
        const CPoint previous = samples.points[k - 1], sample = samples.points[k];
        const BOOL side = SideOf(line, p, sample, onLine);
        double chordT = 0.0, q0 = 0.0;
        if ((side != side0 || onLine) && ChordParameters(p, q, previous, sample, chordT, q0)) {
            double curveU = static_cast<double>(k - 1) / samples.steps + q0 / samples.steps;
            if (samples.factor > 1)
                RefineAgainstLine(target, samples.steps, samples.factor, k, p, q, FALSE, curveU, chordT);
            if (accept(chordT))
                AddCandidate(tmpl, chordT, curveU);
        }
        side0 = side;
    }

    if (IsCollinear(p, q, curveEnd) && ChordParameters(p, q, middle, curveEnd, t, u) && accept(t))
        AddCandidate(tmpl, t, 1.0);
    return m_candidates.GetSize() > before;
}

BOOL CBooleanOperation::IntersectCurveLine(const CBezierSegment& source, int firstSearch,
                                           const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    const INT_PTR before = m_candidates.GetSize();
    const CPoint r(target.start), endPoint(target.end);
    const CPoint curveStart(source.start), curveEnd(source.end), middle = GetSegmentPoint(source, 0.5);
    double t = 0.0, u = 0.0;
    if (!firstSearch && IsCollinear(r, endPoint, curveStart) && ChordParameters(curveStart, middle, r, endPoint, t, u))
        AddCandidate(tmpl, 0.0, u);

    const CurveSamples samples = SampleCurve(source);
    const CPoint line = Minus(endPoint, r);
    BOOL onLine = FALSE;
    BOOL side0 = SideOf(line, r, samples.points[0], onLine);
    for (int k = 1; k <= samples.steps; ++k) {
        const CPoint previous = samples.points[k - 1], sample = samples.points[k];
        const BOOL side = SideOf(line, r, sample, onLine);
        double p0 = 0.0, lineU = 0.0;
        if ((side != side0 || onLine) && ChordParameters(previous, sample, r, endPoint, p0, lineU)) {
            double curveT = static_cast<double>(k - 1) / samples.steps + p0 / samples.steps;
            if (samples.factor > 1)
                RefineAgainstLine(source, samples.steps, samples.factor, k, r, endPoint, TRUE, curveT, lineU);
            if (!firstSearch || Distance(curveStart, GetSegmentPoint(source, curveT)) > kNearStart)
                AddCandidate(tmpl, curveT, lineU);
        }
        side0 = side;
    }

    if (IsCollinear(r, endPoint, curveEnd) && ChordParameters(middle, curveEnd, r, endPoint, t, u))
        AddCandidate(tmpl, 1.0, u);
    return m_candidates.GetSize() > before;
}

BOOL CBooleanOperation::IntersectCurveCurve(const CBezierSegment& source, int firstSearch,
                                            const CBezierSegment& target, const CIntersectionCandidate& tmpl)
{
    const INT_PTR before = m_candidates.GetSize();
    const CurveSamples s = SampleCurve(source);
    const CurveSamples c = SampleCurve(target);
    const CPoint sourceStart(source.start);
    for (int b = 1; b <= s.steps; ++b) {
        const CPoint chord = Minus(s.points[b], s.points[b - 1]);
        BOOL onLine = FALSE;
        BOOL side0 = SideOf(chord, s.points[b - 1], c.points[0], onLine);
        for (int e = 1; e <= c.steps; ++e) {
            const BOOL side = SideOf(chord, s.points[b - 1], c.points[e], onLine);
            double p0 = 0.0, q0 = 0.0;
            if ((side != side0 || onLine) &&
                ChordParameters(s.points[b - 1], s.points[b], c.points[e - 1], c.points[e], p0, q0)) {
                double t = static_cast<double>(b - 1) / s.steps + p0 / s.steps;
                double u = static_cast<double>(e - 1) / c.steps + q0 / c.steps;
                if (s.factor > 1 || c.factor > 1)
                    RefineCurveCurve(source, s.steps, s.factor, b, target, c.steps, c.factor, e, t, u);
                if (!firstSearch || Distance(sourceStart, GetSegmentPoint(source, t)) > kNearStart)
                    AddCandidate(tmpl, t, u);
            }
            side0 = side;
        }
    }
    return m_candidates.GetSize() > before;
}

void CBooleanOperation::RefineCurveCurve(const CBezierSegment& source, int steps1, int factor1, int b,
                                         const CBezierSegment& target, int steps2, int factor2, int e, double& t,
                                         double& u)
{
    const double h1 = 1.0 / (static_cast<double>(steps1) * factor1);
    const double h2 = 1.0 / (static_cast<double>(steps2) * factor2);
    const double t0 = static_cast<double>(b - 1) / steps1;
    const double u0 = static_cast<double>(e - 1) / steps2;
    std::vector<CPoint> a, c;
    for (int k = 0; k <= factor1; ++k)
        a.push_back(GetSegmentPoint(source, t0 + k * h1));
    for (int k = 0; k <= factor2; ++k)
        c.push_back(GetSegmentPoint(target, u0 + k * h2));
    for (int s = 1; s <= factor1; ++s) {
        const CPoint chord = Minus(a[s], a[s - 1]);
        BOOL onLine = FALSE;
        BOOL side0 = SideOf(chord, a[s - 1], c[0], onLine);
        for (int r = 1; r <= factor2; ++r) {
            const BOOL side = SideOf(chord, a[s - 1], c[r], onLine);
            double p0 = 0.0, q0 = 0.0;
            if ((side != side0 || onLine) && ChordParameters(a[s - 1], a[s], c[r - 1], c[r], p0, q0)) {
                t = t0 + (s - 1) * h1 + p0 * h1;
                u = u0 + (r - 1) * h2 + q0 * h2;
                return;
            }
            side0 = side;
        }
    }
}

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

BOOL CBooleanOperation::IsCrossing(const CIntersectionCandidate& candidate, int j, const CBezierSegment& segment,
                                   const CPolyRegion& sourceRegion, const CPolyRegion& targetRegion, int i,
                                   const CCurveSubpath& copy) const
{
    CBezierSegment halves[2];
    CBezierSegment si = segment, so = segment;
    if (candidate.t > 0.0 && candidate.t < 1.0) {
        SplitSegmentCopy(segment, candidate.t, halves);
        si = halves[0];
        so = halves[1];
    } else if (candidate.t >= 1.0) {
        so = *copy.GetSegment((i + 1) % copy.GetSegmentCount());
    } else if (j > 0 && j - 1 < sourceRegion.segments.GetSize()) {
        si = *static_cast<const CBezierSegment*>(sourceRegion.segments[j - 1]);
    } else {
        si = *copy.GetLastSegment();
    }

    const INT_PTR n = targetRegion.segments.GetSize();
    const int k = candidate.targetPiece;
    const CBezierSegment& piece = static_cast<const CTaggedBezier*>(targetRegion.segments[k])->segment;
    CBezierSegment ti = piece, to = piece;
    if (candidate.u > 0.0 && candidate.u < 1.0) {
        SplitSegmentCopy(piece, candidate.u, halves);
        ti = halves[0];
        to = halves[1];
    } else if (candidate.u >= 1.0) {
        to = static_cast<const CTaggedBezier*>(targetRegion.segments[(k + 1) % n])->segment;
    } else {
        ti = static_cast<const CTaggedBezier*>(targetRegion.segments[(k + n - 1) % n])->segment;
    }
    // Where the tangents tell, the target crosses when its two half-edges leave on opposite
    // sides of the source; probes judge only where they run together.
    const int sideIn = LocalSide(LeavingDirection(ti, TRUE), LeavingDirection(si, TRUE), LeavingDirection(so, FALSE),
                                 m_sourceOrientation);
    const int sideOut = LocalSide(LeavingDirection(to, FALSE), LeavingDirection(si, TRUE),
                                  LeavingDirection(so, FALSE), m_sourceOrientation);
    if (sideIn != 0 && sideOut != 0)
        return sideIn != sideOut;
    return IsCrossingAt(si, so, ti, to, sourceRegion);
}

BOOL CBooleanOperation::IsCrossingAt(const CBezierSegment& si, const CBezierSegment& so, const CBezierSegment& ti,
                                     const CBezierSegment& to, const CPolyRegion& sourceRegion)
{
    const CBezierSegment halfEdges[4] = {si, so, ti, to};
    ProbeBlock block;
    ProbeHalfEdgeArray(block, halfEdges);
    DoublePoint v[4];
    for (int k = 0; k < 4; ++k)
        v[k] = {block.probes[k].x - block.point.x, block.probes[k].y - block.point.y};
    const double inIn = AngleBetween(v[0], v[2]), inOut = AngleBetween(v[0], v[3]);
    const double outIn = AngleBetween(v[1], v[2]), outOut = AngleBetween(v[1], v[3]);
    if (inIn > kAngleEpsilon && inOut > kAngleEpsilon && outIn > kAngleEpsilon && outOut > kAngleEpsilon) {
        const DoublePoint in = RegionProbe(ti, TRUE, si, so);
        const DoublePoint out = RegionProbe(to, FALSE, si, so);
        const CPoint probeIn(static_cast<int>(in.x), static_cast<int>(in.y));
        const CPoint probeOut(static_cast<int>(out.x), static_cast<int>(out.y));
        if (SameSideOfRegion(sourceRegion.region, probeIn, probeOut))
            return FALSE;
    }
    if ((inIn < kAngleEpsilon && outOut < kAngleEpsilon) || (inOut < kAngleEpsilon && outIn < kAngleEpsilon))
        return FALSE;
    return TRUE;
}

double CBooleanOperation::DistanceToHalfEdge(DoublePoint point, const CBezierSegment& edge)
{
    const int samples = IsCurveKind(edge) ? 64 : 1;
    DoublePoint a = GetShapeSegmentPoint(edge, 0.0);
    double best = VectorLength({point.x - a.x, point.y - a.y});
    for (int k = 1; k <= samples; ++k) {
        const DoublePoint b = GetShapeSegmentPoint(edge, static_cast<double>(k) / samples);
        const DoublePoint ab{b.x - a.x, b.y - a.y}, ap{point.x - a.x, point.y - a.y};
        const double length2 = ab.x * ab.x + ab.y * ab.y;
        const double f = length2 > 0.0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, VectorLength({ap.x - f * ab.x, ap.y - f * ab.y}));
        a = b;
    }
    return best;
}

DoublePoint CBooleanOperation::RegionProbe(const CBezierSegment& edge, BOOL bIncoming, const CBezierSegment& other1,
                                           const CBezierSegment& other2)
{
    const int n = std::max(2, SampleCount(edge, kProbeStep));
    DoublePoint probe = GetShapeSegmentPoint(edge, bIncoming ? 0.0 : 1.0);
    for (int pos = 1; pos < n / 2; ++pos) {
        const double offset = static_cast<double>(pos) / n;
        probe = GetShapeSegmentPoint(edge, bIncoming ? 1.0 - offset : offset);
        if (DistanceToHalfEdge(probe, other1) > kSeparation && DistanceToHalfEdge(probe, other2) > kSeparation)
            break;
    }
    return probe;
}

DoublePoint CBooleanOperation::LeavingDirection(const CBezierSegment& edge, BOOL bIncoming)
{
    const POINT from = bIncoming ? edge.end : edge.start;
    const POINT candidates[3] = {bIncoming ? edge.control2 : edge.control1, bIncoming ? edge.control1 : edge.control2,
                                 bIncoming ? edge.start : edge.end};
    for (int k = IsCurveKind(edge) ? 0 : 2; k < 3; ++k) {
        const DoublePoint d{static_cast<double>(candidates[k].x) - from.x, static_cast<double>(candidates[k].y) - from.y};
        if (d.x != 0.0 || d.y != 0.0)
            return d;
    }
    return {0.0, 0.0};
}

int CBooleanOperation::LocalSide(DoublePoint direction, DoublePoint in, DoublePoint out, double orientation)
{
    if (orientation == 0.0 || VectorLength(direction) == 0.0 || VectorLength(in) == 0.0 || VectorLength(out) == 0.0)
        return 0;
    if (AngleBetween(direction, in) < kAngleEpsilon || AngleBetween(direction, out) < kAngleEpsilon ||
        AngleBetween(in, out) < kAngleEpsilon)
        return 0;
    constexpr double kTurn = 2 * 3.14159265358979;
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
    return bBetween ? 1 : -1;
}

double CBooleanOperation::SignedArea(const CCurveSubpath& path)
{
    CArray<CPoint, CPoint> points;
    FlattenPath(path, points, 5);
    double sum = 0.0;
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CPoint& a = points[i];
        const CPoint& b = points[(i + 1) % points.GetSize()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum / 2.0;
}

BOOL CBooleanOperation::SameSideOfRegion(const CRgn& region, CPoint a, CPoint b)
{
    return (region.PtInRegion(a) ? 1 : 0) == (region.PtInRegion(b) ? 1 : 0);
}

// ---- Probes ------------------------------------------------------------------------------------

int CBooleanOperation::ProbeHalfEdges(ProbeBlock& block, const CBezierSegment& si, const CBezierSegment& so,
                                      const CBezierSegment& ti, const CBezierSegment& to, int side)
{
    const CBezierSegment* edges[4] = {&si, &so, &ti, &to};
    int n[4], h[4];
    int steps = 1;
    for (int k = 0; k < 4; ++k) {
        n[k] = std::max(2, SampleCount(*edges[k], kProbeStep));
        h[k] = n[k] / 2;
        steps = std::max(steps, h[k]);
        // A half-edge too short to step along is probed at its far end, as far from the
        // crossing as it reaches: its middle can lie within a unit of the other outline.
        block.probes[k] = GetShapeSegmentPoint(*edges[k], k == 0 || k == 2 ? 0.0 : 1.0);
    }
    block.point = GetShapeSegmentPoint(si, 1.0);
    DoublePoint v[4];
    for (int pos = 1; pos <= steps; ++pos) {
        for (int k = 0; k < 4; ++k) {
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
        if (IsNearlyParallel(in, other1) || IsNearlyParallel(in, other2)) {
            if (dOut > kSeparation)
                return 1;
        } else if (IsNearlyParallel(out, other1) || IsNearlyParallel(out, other2)) {
            if (dIn > kSeparation)
                return 1;
        }
    }
    return 0;
}

int CBooleanOperation::ProbeHalfEdgeArray(ProbeBlock& block, const CBezierSegment halfEdges[4])
{
    return ProbeHalfEdges(block, halfEdges[0], halfEdges[1], halfEdges[2], halfEdges[3], 1);
}
