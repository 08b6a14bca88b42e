// Where a segment of outline A meets a piece of outline B: chords of 40 samples find the
// crossing, Newton's method refines it, and finer sub-chords stand in where Newton fails. Of
// the hits of one pair, the one nearest the segment's start is taken.
#include <algorithm>
#include <cmath>

#include "boolean/BooleanOperation.h"
#include "boolean/polygons/IntersectionCandidate.h"
#include "boolean/PolygonClipper.h"
#include "core/SegmentGeometry.h"

namespace {

// kIntersectSamples times kSampleStep must stay 1, so that the chords cover the whole parameter
// range: 40 * 0.025 = 1.
constexpr int kIntersectSamples = 40;
constexpr double kSampleStep = 0.025;
// The sub-chords split exactly one sample interval: 10 * 0.0025 = 0.025 = kSampleStep. A change to
// either sampling pair has to keep this, or the finer pass would cover too little or run into the
// next interval.
constexpr int kSubSteps = 10;
constexpr double kSubStep = 0.0025;
// A hit this near a segment's start is the crossing it starts at, or one its predecessor ends at.
constexpr double kMinT = 0.0001;
// Lets a hit at the very end of a segment survive rounding, such as t = 1.0000000005; KeepNearest
// clamps it back to 1 afterwards.
constexpr double kIntersectSlack = 1e-9;
constexpr int kNewtonSteps = 10;
// A distance in outline units, not a parameter: how far apart the two refined points may still lie
// for Newton's result to count as settled.
constexpr double kLineTolerance = 2.0;

// Whether the boxes of two chords, a unit wider each way, meet: chords whose boxes miss cannot
// cross, and the unit spares the rounding of where they would.
bool ClipperChordBoxesMeet(CPoint a0, CPoint a1, CPoint c0, CPoint c1)
{
    // The coordinates are widened to long long so that adding the unit cannot overflow an int.
    // Ranges 0..10 and 11..20 still meet, since 10 + 1 >= 11; 0..10 and 12..20 do not.
    auto meet = [](long long p0, long long p1, long long q0, long long q1) {
        return std::max(q0, q1) + 1 >= std::min(p0, p1) && std::max(p0, p1) + 1 >= std::min(q0, q1);
    };
    return meet(a0.x, a1.x, c0.x, c1.x) && meet(a0.y, a1.y, c0.y, c1.y);
}

// The side of x relative to the line from a to b, and whether it lies on the line.
BOOL SideOf(CPoint a, CPoint b, CPoint x, BOOL& zero)
{
    const int dx = b.x - a.x, dy = b.y - a.y, vx = x.x - a.x, vy = x.y - a.y;
    zero = IsCrossZero(dx, dy, vx, vy);
    return IsCrossPositive(dx, dy, vx, vy);
}

// The rate of change with t that Refine needs for its Newton step. For a straight segment it is
// the constant end minus start, widened to double before the subtraction.
DoublePoint Derivative(const CBezierSegment& s, double t)
{
    if (!CBooleanOperation::IsCurveKind(s))
        return {static_cast<double>(s.end.x) - s.start.x, static_cast<double>(s.end.y) - s.start.y};
    const double b = 1.0 - t;
    auto axis = [&](double p0, double p1, double p2, double p3) {
        // The derivative of a cubic in Bernstein form. Evenly spaced values 0, 10, 20, 30 at t =
        // 0.5 give 3 * (2.5 + 5 + 2.5) = 30, the same as the straight run from 0 to 30.
        return 3.0 * ((p1 - p0) * b * b + 2.0 * (p2 - p1) * t * b + (p3 - p2) * t * t);
    };
    return {axis(s.start.x, s.control1.x, s.control2.x, s.end.x), axis(s.start.y, s.control1.y, s.control2.y, s.end.y)};
}

double Clamp(double value, CPolygonClipper::Interval range)
{
    return std::clamp(value, range.low, range.high);
}

// A hit counts when it lies beyond the floor (and clear of the segment's start) on w and on p.
BOOL Acceptable(double t, double u, double floor)
{
    // The two parameters are treated differently: w's start is excluded, while both ends of p
    // count. A crossing exactly at p's start, u = 0, is therefore accepted.
    return t > kMinT && t > floor && t <= 1.0 + kIntersectSlack && u >= -kIntersectSlack && u <= 1.0 + kIntersectSlack;
}

// Keeps the hit nearest the start of w.
void KeepNearest(double t, double u, double floor, BOOL& bFound, double& bestT, double& bestU)
{
    // Of two hits with the same t the first one offered stays. Until bFound is set, bestT and
    // bestU are not compared, so they may hold anything on entry.
    if (!Acceptable(t, u, floor) || (bFound && t >= bestT))
        return;
    bFound = TRUE;
    bestT = std::min(t, 1.0);
    bestU = std::clamp(u, 0.0, 1.0);
}

// Fills count + 1 points, both ends included, so the array must be one longer than the count. Each
// parameter is computed from the start, not by adding up steps, which would gather rounding. The
// points have whole coordinates, so crossings of their chords are estimates for Refine to improve.
void Samples(const CBezierSegment& s, double start, double step, int count, CPoint* points)
{
    for (int k = 0; k <= count; ++k)
        points[k] = GetSegmentPoint(s, start + k * step);
}

}  // namespace

// Solves for the crossing of the lines q1-q2 and q3-q4, with t along the first and u along the
// second. For (0,0)-(10,0) and (4,-5)-(4,5), den is -100, t = -40 / -100 = 0.4 and u = 0.5.
BOOL CPolygonClipper::ChordIntersection(CPoint q1, CPoint q2, CPoint q3, CPoint q4, double& t, double& u)
{
    const double x1 = q1.x, y1 = q1.y, x2 = q2.x, y2 = q2.y, x3 = q3.x, y3 = q3.y, x4 = q4.x, y4 = q4.y;
    const double den = (x1 - x2) * (y4 - y3) + (x3 - x4) * (y1 - y2);
    t = 0.0;
    u = 0.0;
    // Zero means parallel chords, or one whose two points coincide; neither has a single crossing
    // to report.
    if (den == 0.0)
        return FALSE;
    t = (x1 * (y4 - y3) + x3 * (y1 - y4) + x4 * (y3 - y1)) / den;
    u = -(x1 * (y3 - y2) + x2 * (y1 - y3) + x3 * (y2 - y1)) / den;
    // Each range leaves out 0 and includes 1, so a crossing on a sample shared by two neighbouring
    // chords belongs to the chord that ends there and is not reported twice.
    return t > 0.0 && t <= 1.0 && u > 0.0 && u <= 1.0;
}

// Two straight segments need no sampling: the equations of ChordIntersection give the exact
// parameters. The range is left to KeepNearest, which, unlike ChordIntersection, takes u = 0 and a
// little rounding beyond the ends. Without a hit the candidate is left as it was.
BOOL CPolygonClipper::IntersectLines(const CBezierSegment& w, const CBezierSegment& p, int /*later*/, double floor,
                                     CIntersectionCandidate& candidate)
{
    const double x1 = w.start.x, y1 = w.start.y, x2 = w.end.x, y2 = w.end.y;
    const double x3 = p.start.x, y3 = p.start.y, x4 = p.end.x, y4 = p.end.y;
    const double den = (x1 - x2) * (y4 - y3) + (x3 - x4) * (y1 - y2);
    if (den == 0.0)
        return FALSE;
    const double t = (x1 * (y4 - y3) + x3 * (y1 - y4) + x4 * (y3 - y1)) / den;
    const double u = -(x1 * (y3 - y2) + x2 * (y1 - y3) + x3 * (y2 - y1)) / den;
    BOOL bFound = FALSE;
    KeepNearest(t, u, floor, bFound, candidate.t, candidate.u);
    return bFound;
}

// Newton's method on w(t) - p(u) = 0, from the estimate in t and u, for at most kNewtonSteps steps
// and held within the two ranges. Both parameters are changed even when it returns FALSE, which is
// why callers keep copies of the estimate for the finer search.
BOOL CPolygonClipper::Refine(const CBezierSegment& w, const CBezierSegment& p, Interval tRange, Interval uRange,
                             double stepTolerance, double finalTolerance, BOOL bFinalInclusive, double& t, double& u)
{
    for (int step = 0; step < kNewtonSteps; ++step) {
        const DoublePoint a = GetShapeSegmentPoint(w, t), b = GetShapeSegmentPoint(p, u);
        const double fx = a.x - b.x, fy = a.y - b.y;
        if (std::sqrt(fx * fx + fy * fy) < stepTolerance)
            return TRUE;
        const DoublePoint wd = Derivative(w, t), pd = Derivative(p, u);
        const double d = pd.x * wd.y - wd.x * pd.y;
        // Parallel tangents leave the step undefined, so the search restarts from the middle of
        // both ranges. If the tangents are parallel there too, the remaining steps stay at that
        // place and the final distance decides.
        if (d == 0.0) {
            t = (tRange.low + tRange.high) / 2;
            u = (uRange.low + uRange.high) / 2;
            continue;
        }
        // Cramer's rule for the two linear equations wd * dt - pd * du = -(fx, fy); d is their
        // determinant.
        const double dt = (fx * pd.y - fy * pd.x) / d, du = (fx * wd.y - fy * wd.x) / d;
        double nt = t + dt, nu = u + du;
        // If either parameter would leave its range, both steps are halved before clamping. With a
        // range of 0.1 to 0.125, t = 0.12 and dt = 0.02, the full step reaches 0.14, the half step
        // 0.13, and the clamp gives 0.125.
        if (nt < tRange.low || nt > tRange.high || nu < uRange.low || nu > uRange.high) {
            nt = t + dt / 2;
            nu = u + du / 2;
        }
        t = Clamp(nt, tRange);
        u = Clamp(nu, uRange);
    }
    // The last step has moved the point after its distance was tested, so the distance is measured
    // once more. Inclusive or not matters only for a distance of exactly finalTolerance.
    const DoublePoint a = GetShapeSegmentPoint(w, t), b = GetShapeSegmentPoint(p, u);
    const double d = std::hypot(a.x - b.x, a.y - b.y);
    return bFinalInclusive ? d <= finalTolerance : d < finalTolerance;
}

BOOL CPolygonClipper::RefineCurves(const CBezierSegment& w, const CBezierSegment& p, Interval tRange,
                                   Interval uRange, double stepTolerance, double& t, double& u)
{
    // The caller's tolerance only decides when to stop early. After all steps a distance of up to
    // kLineTolerance is still accepted, even if stepTolerance is smaller.
    return Refine(w, p, tRange, uRange, stepTolerance, kLineTolerance, TRUE, t, u);
}

BOOL CPolygonClipper::RefineCurveLine(const CBezierSegment& w, const CBezierSegment& p, Interval tRange, double& t,
                                      double& u)
{
    // Only the curve is confined to its sample interval; the line gets the default Interval, as
    // the estimate along it comes from a chord and has no interval of its own.
    return Refine(w, p, tRange, Interval{}, kLineTolerance, kLineTolerance, FALSE, t, u);
}

BOOL CPolygonClipper::RefineLineCurve(const CBezierSegment& w, const CBezierSegment& p, Interval uRange, double& t,
                                      double& u)
{
    return Refine(w, p, Interval{}, uRange, kLineTolerance, kLineTolerance, TRUE, t, u);
}

// Walks the sub-chords of the sample interval that begins at start and returns the first hit along
// the curve. The two outputs are written only on success.
BOOL CPolygonClipper::SubdivideCurveLine(const CBezierSegment& curve, const CBezierSegment& line, double start,
                                         double& curveParam, double& lineParam)
{
    CPoint points[kSubSteps + 1];
    Samples(curve, start, kSubStep, kSubSteps, points);
    const CPoint a(line.start), b(line.end);
    BOOL zero = FALSE;
    BOOL side0 = SideOf(a, b, points[0], zero);
    for (int k = 1; k <= kSubSteps; ++k) {
        const BOOL side = SideOf(a, b, points[k], zero);
        double s = 0.0, r = 0.0;
        if ((side != side0 || zero) && ChordIntersection(points[k - 1], points[k], a, b, s, r)) {
            // Chord k begins at start + (k - 1) * kSubStep, and s is the fraction within it. With
            // start = 0.5, k = 4 and s = 0.5 this gives 0.5 + 0.0075 + 0.00125 = 0.50875.
            curveParam = start + (k - 1) * kSubStep + s * kSubStep;
            lineParam = r;
            return TRUE;
        }
        side0 = side;
    }
    return FALSE;
}

// Tests each sub-chord of w against each sub-chord of p within one pair of sample intervals. The
// outer loop follows w, so the hit returned lies on the first sub-chord of w that has one.
BOOL CPolygonClipper::SubdivideCurves(const CBezierSegment& w, const CBezierSegment& p, double tStart, double uStart,
                                      double& t, double& u)
{
    CPoint a[kSubSteps + 1], c[kSubSteps + 1];
    Samples(w, tStart, kSubStep, kSubSteps, a);
    Samples(p, uStart, kSubStep, kSubSteps, c);
    for (int j = 1; j <= kSubSteps; ++j) {
        BOOL zero = FALSE;
        BOOL side0 = SideOf(a[j - 1], a[j], c[0], zero);
        for (int k = 1; k <= kSubSteps; ++k) {
            const BOOL side = SideOf(a[j - 1], a[j], c[k], zero);
            double s = 0.0, r = 0.0;
            if ((side != side0 || zero) && ChordIntersection(a[j - 1], a[j], c[k - 1], c[k], s, r)) {
                t = tStart + (j - 1) * kSubStep + s * kSubStep;
                u = uStart + (k - 1) * kSubStep + r * kSubStep;
                return TRUE;
            }
            side0 = side;
        }
    }
    return FALSE;
}

namespace {

// A curve against a line, either way round: 40 samples of the curve against the line, Newton
// within the sample interval, finer sub-chords where it fails; the hit nearest along w.
BOOL CurveAgainstLine(const CBezierSegment& curve, const CBezierSegment& line, BOOL bCurveIsW, double floor,
                      CIntersectionCandidate& candidate)
{
    CPoint q[kIntersectSamples + 1];
    Samples(curve, 0.0, kSampleStep, kIntersectSamples, q);
    const CPoint a(line.start), b(line.end);
    BOOL bFound = FALSE;
    BOOL zero = FALSE;
    BOOL side0 = SideOf(a, b, q[0], zero);
    // The loop does not stop at the first hit: when the line is w, hits come in the curve's order,
    // which need not be their order along the line.
    for (int i = 1; i <= kIntersectSamples; ++i) {
        const BOOL side = SideOf(a, b, q[i], zero);
        double s = 0.0, r = 0.0;
        // A changed side shows that the chord crosses the infinite line, and zero catches a sample
        // lying right on it; ChordIntersection then checks that the crossing is within the line's
        // ends.
        if ((side != side0 || zero) && CPolygonClipper::ChordIntersection(q[i - 1], q[i], a, b, s, r)) {
            const CPolygonClipper::Interval range{(i - 1) * kSampleStep, i * kSampleStep};
            double curveParam = range.low + s * kSampleStep, lineParam = r;
            // The chord estimate is kept apart, because the refinement overwrites curveParam and
            // lineParam even when it fails.
            double curve2 = curveParam, line2 = lineParam;
            const BOOL bSettled = bCurveIsW ? CPolygonClipper::RefineCurveLine(curve, line, range, curveParam, lineParam)
                                            : CPolygonClipper::RefineLineCurve(line, curve, range, lineParam, curveParam);
            // The finer search runs only when Newton did not settle. If it finds nothing either,
            // the last Newton values are the ones offered to KeepNearest.
            if (!bSettled && CPolygonClipper::SubdivideCurveLine(curve, line, range.low, curve2, line2)) {
                curveParam = curve2;
                lineParam = line2;
            }
            if (bCurveIsW)
                KeepNearest(curveParam, lineParam, floor, bFound, candidate.t, candidate.u);
            else
                KeepNearest(lineParam, curveParam, floor, bFound, candidate.t, candidate.u);
        }
        side0 = side;
    }
    return bFound;
}

}  // namespace

BOOL CPolygonClipper::IntersectCurveLine(const CBezierSegment& w, const CBezierSegment& p, int /*later*/,
                                         double floor, CIntersectionCandidate& candidate)
{
    return CurveAgainstLine(w, p, TRUE, floor, candidate);
}

BOOL CPolygonClipper::IntersectLineCurve(const CBezierSegment& w, const CBezierSegment& p, int /*later*/,
                                         double floor, CIntersectionCandidate& candidate)
{
    // The curve is passed first here too, so FALSE tells the shared routine to store the line's
    // parameter as t and the curve's as u; t stays the parameter along w.
    return CurveAgainstLine(p, w, FALSE, floor, candidate);
}

BOOL CPolygonClipper::IntersectCurves(const CBezierSegment& w, const CBezierSegment& p, int /*later*/, double floor,
                                      double curveTolerance, CIntersectionCandidate& candidate)
{
    CPoint a[kIntersectSamples + 1], c[kIntersectSamples + 1];
    Samples(w, 0.0, kSampleStep, kIntersectSamples, a);
    Samples(p, 0.0, kSampleStep, kIntersectSamples, c);
    BOOL bFound = FALSE;
    for (int j = 1; j <= kIntersectSamples; ++j) {
        BOOL zero = FALSE;
        for (int k = 1; k <= kIntersectSamples; ++k) {
            // Only chords that may meet are asked which side their ends lie on.
            if (!ClipperChordBoxesMeet(a[j - 1], a[j], c[k - 1], c[k]))
                continue;
            // Both sides are computed afresh instead of carrying the previous one along, because
            // the box test may have skipped the chord before. The second call overwrites zero, so
            // only the end of p's chord counts as lying on the line.
            const BOOL side0 = SideOf(a[j - 1], a[j], c[k - 1], zero);
            const BOOL side = SideOf(a[j - 1], a[j], c[k], zero);
            double s = 0.0, r = 0.0;
            if ((side != side0 || zero) && ChordIntersection(a[j - 1], a[j], c[k - 1], c[k], s, r)) {
                const Interval tRange{(j - 1) * kSampleStep, j * kSampleStep};
                const Interval uRange{(k - 1) * kSampleStep, k * kSampleStep};
                double t = tRange.low + s * kSampleStep, u = uRange.low + r * kSampleStep;
                double t2 = t, u2 = u;
                // On failure t and u have already moved, so the finer search reports into the
                // copies, which replace them only if it succeeds.
                if (!RefineCurves(w, p, tRange, uRange, curveTolerance, t, u) &&
                    SubdivideCurves(w, p, tRange.low, uRange.low, t2, u2)) {
                    t = t2;
                    u = u2;
                }
                KeepNearest(t, u, floor, bFound, candidate.t, candidate.u);
            }
        }
    }
    return bFound;
}

// Picks the search by the kinds of the two segments. In each case candidate.t runs along w and
// candidate.u along p, and floor is what keeps earlier hits out, as later is not read.
// curveTolerance matters only for two curves.
BOOL CPolygonClipper::IntersectPieces(const CBezierSegment& w, const CBezierSegment& p, int later, double floor,
                                      double curveTolerance, CIntersectionCandidate& candidate)
{
    const BOOL bCurveW = CBooleanOperation::IsCurveKind(w), bCurveP = CBooleanOperation::IsCurveKind(p);
    if (bCurveW)
        return bCurveP ? IntersectCurves(w, p, later, floor, curveTolerance, candidate)
                       : IntersectCurveLine(w, p, later, floor, candidate);
    return bCurveP ? IntersectLineCurve(w, p, later, floor, candidate) : IntersectLines(w, p, later, floor, candidate);
}
