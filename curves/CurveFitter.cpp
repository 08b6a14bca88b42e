/*
 * Turns a run of sampled points into straight and cubic Bezier segments by least-squares fitting
 * with recursive splitting. Fit first cuts the stroke at sharp corners into ranges; FitCubic then
 * fits a range, refines a near miss with a few Newton passes and otherwise splits it at the worst
 * point. The pieces collect in m_fitted, are put in stroke order and go to the target with
 * whole-number coordinates. The points are kept by pointer and not copied, so the caller's array
 * must stay alive until Fit returns.
 */
#include "curves/CurveFitter.h"

#include <cmath>
#include <optional>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "curves/CurveSubpath.h"
#include "model/ObjectView.h"
#include "platform/ui/WaitCursor.h"

namespace {

using Vector = CCurveFitter::Vector;

Vector Add(Vector a, Vector b)
{
    return Vector{a.x + b.x, a.y + b.y};
}
Vector Sub(Vector a, Vector b)
{
    return Vector{a.x - b.x, a.y - b.y};
}
Vector Scale(Vector a, double s)
{
    return Vector{a.x * s, a.y * s};
}
double Dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y;
}
double Length(Vector a)
{
    return std::sqrt(Dot(a, a));
}
// A vector of length 0 stays as it is.
Vector Normalize(Vector a)
{
    const double length = Length(a);
    return length != 0.0 ? Scale(a, 1.0 / length) : a;
}
Vector Negate(Vector a)
{
    return Vector{-a.x, -a.y};
}

double B0(double t)
{
    return (1 - t) * (1 - t) * (1 - t);
}
double B1(double t)
{
    return 3 * t * (1 - t) * (1 - t);
}
double B2(double t)
{
    return 3 * t * t * (1 - t);
}
double B3(double t)
{
    return t * t * t;
}

POINT Truncated(Vector v)
{
    return POINT{static_cast<LONG>(v.x), static_cast<LONG>(v.y)};
}

}  // namespace

int CCurveFitter::ToleranceFor(int nFitError, int zoomNum, int zoomDen)
{
    if (zoomNum <= 0 || zoomDen <= 0)
        return nFitError;
    // Zooming in tightens the fit: an error of 8 at a zoom of 2:1 becomes 4. Multiplying first
    // keeps the whole-number division from losing more than the final fraction.
    return nFitError * zoomDen / zoomNum;
}

CCurveFitter::CCurveFitter(CObjectView* pView, int nFitError) : m_tolerance(nFitError)
{
    if (pView)
        m_tolerance = ToleranceFor(nFitError, pView->GetZoomNum(), pView->GetZoomDen());
}

CCurveFitter::CCurveFitter(double tolerance) : m_tolerance(tolerance) {}

void CCurveFitter::Fit(const double* points, int count, CCurveSubpath* pTarget)
{
    // A long stroke takes a noticeable moment to fit.
    std::optional<CWaitCursor> wait;
    if (count > kWaitCursorPoints)
        wait.emplace();
    m_points = points;
    m_count = count;
    m_pTarget = pTarget;
    m_fitted.clear();
    m_ranges.clear();
    FindCorners();
    for (const auto& range : m_ranges)
        FitRange(range.first, range.second);
    if (m_fitted.size() > 1)
        SortSegments();
    for (const Fitted& f : m_fitted) {
        CBezierSegment segment;
        segment.kind = f.kind;
        segment.start = Truncated(f.points[0]);
        segment.control1 = Truncated(f.points[1]);
        segment.control2 = Truncated(f.points[2]);
        segment.end = Truncated(f.points[3]);
        if (pTarget)
            pTarget->AddSegmentCopy(segment);
    }
    m_fitted.clear();
}

void CCurveFitter::FindCorners()
{
    if (m_count < 2)
        return;
    if (m_count == 2) {
        m_ranges.emplace_back(0, 1);
        return;
    }
    Vector v = Sub(Point(1), Point(0));
    int start = 0;
    for (int i = 2; i < m_count; ++i) {
        const Vector w = Sub(Point(i), Point(i - 1));
        // v and w meet at point i - 1: that is where a sharp turn cuts the stroke.
        const double angle = std::fabs(CDrawUtils::GetVectorAngle(v.x, v.y, w.x, w.y));
        if (angle > kCornerAngle) {
            // The corner point ends one range and starts the next, so the fitted pieces meet
            // there: a turn at point 5 of 0 to 9 gives 0-5 and 5-9.
            m_ranges.emplace_back(start, i - 1);
            start = i - 1;
        }
        if (i == m_count - 1)
            m_ranges.emplace_back(start, i);
        v = w;
    }
}

void CCurveFitter::FitRange(int first, int last)
{
    FitCubic(last, first, last, ComputeLeftTangent(first, last), ComputeRightTangent(first, last));
}

void CCurveFitter::FitCubic(int rangeLast, int first, int last, Vector tangent1, Vector tangent2)
{
    // Two neighbouring points become a line, which ends the recursion. It gets here in the end
    // because ComputeMaxError puts the split strictly between first and last.
    if (last == first + 1) {
        Fitted line;
        line.kind = SEG_LINE_CUSP;
        line.points[0] = line.points[1] = Point(first);
        line.points[2] = line.points[3] = Point(last);
        line.firstPoint = first;
        m_fitted.push_back(line);
        return;
    }
    std::vector<double> u;
    ChordLengthParameterize(first, last, u);
    Fitted curve;
    GenerateBezier(first, last, u, tangent1, tangent2, rangeLast, curve);
    int split = 0;
    double error = ComputeMaxError(first, last, curve, u, split);
    if (error < m_tolerance) {
        m_fitted.push_back(curve);
        return;
    }
    // A near miss is worth refining, a worse one is split at once: with a tolerance of 4, an error
    // of 3 is accepted, 6 is refined and 9 is split.
    if (error < 2 * m_tolerance) {
        for (int i = 0; i < kNewtonIterations; ++i) {
            Reparameterize(first, last, curve, u);
            GenerateBezier(first, last, u, tangent1, tangent2, rangeLast, curve);
            error = ComputeMaxError(first, last, curve, u, split);
            if (error < m_tolerance) {
                m_fitted.push_back(curve);
                return;
            }
        }
    }
    // Both halves use this one direction, negated for the second, so they join without a kink. It
    // points back towards first, as the right tangent of the first half must.
    const Vector centre = ComputeCenterTangent(first, last, split);
    FitCubic(rangeLast, first, split, tangent1, centre);
    FitCubic(rangeLast, split, last, Negate(centre), tangent2);
}

void CCurveFitter::ChordLengthParameterize(int first, int last, std::vector<double>& u) const
{
    u.assign(static_cast<size_t>(last - first + 1), 0.0);
    // Running lengths are later divided by their total: gaps of 3, 1 and 4 give 0, 0.375, 0.5 and
    // 1.
    for (int i = first + 1; i <= last; ++i)
        u[i - first] = u[i - first - 1] + Length(Sub(Point(i), Point(i - 1)));
    const double total = u.back();
    if (total == 0.0)
        return;
    for (size_t i = 1; i < u.size(); ++i)
        u[i] /= total;
}

void CCurveFitter::GenerateBezier(int first, int last, const std::vector<double>& u, Vector tangent1,
                                  Vector tangent2, int rangeLast, Fitted& out) const
{
    const Vector p0 = Point(first);
    const Vector p3 = Point(last);
    double c11 = 0, c12 = 0, c22 = 0, x1 = 0, x2 = 0;
    for (int i = first; i <= last; ++i) {
        const double t = u[i - first];
        const Vector a1 = Scale(tangent1, B1(t));
        const Vector a2 = Scale(tangent2, B2(t));
        c11 += Dot(a1, a1);
        c12 += Dot(a1, a2);
        c22 += Dot(a2, a2);
        // d is what remains of the point once both control points sit on the ends; the sums form
        // the least-squares equations for the two distances along the tangents.
        const Vector d = Sub(Point(i), Add(Scale(p0, B0(t) + B1(t)), Scale(p3, B2(t) + B3(t))));
        x1 += Dot(a1, d);
        x2 += Dot(a2, d);
    }
    double det = c11 * c22 - c12 * c12;
    // If c11 or c22 is 0 as well, the divisions give NaN, which the test below catches.
    if (det == 0.0)
        det = c11 * c22 * 1e-11;
    const double alphaLeft = (x1 * c22 - x2 * c12) / det;
    const double alphaRight = (c11 * x2 - c12 * x1) / det;
    out.points[0] = p0;
    out.points[3] = p3;
    // A negative distance would put a control point on the wrong side of its end. The fallback
    // places both at a third of the chord: for a chord of 90, 30 along each tangent.
    if (alphaLeft < 0 || alphaRight < 0 || std::isnan(alphaLeft) || std::isnan(alphaRight)) {
        const double dist = Length(Sub(p3, p0)) / 3.0;
        out.points[1] = Add(p0, Scale(tangent1, dist));
        out.points[2] = Add(p3, Scale(tangent2, dist));
    } else {
        out.points[1] = Add(p0, Scale(tangent1, alphaLeft));
        out.points[2] = Add(p3, Scale(tangent2, alphaRight));
    }
    // Inside a range the next piece starts with the opposite of the same tangent: smooth.
    out.kind = last == rangeLast ? SEG_CURVE_CUSP : SEG_CURVE_SMOOTH;
    out.firstPoint = first;
}

double CCurveFitter::ComputeMaxError(int first, int last, const Fitted& curve, const std::vector<double>& u,
                                     int& split) const
{
    double largest = 0.0;
    split = (first + last + 1) / 2;
    for (int i = first + 1; i < last; ++i) {
        const Vector q = BezierPoint(3, curve.points, u[i - first]);
        const Vector d = Sub(q, Point(i));
        const double squared = Dot(d, d);
        // Squared distances are enough to compare. With >= the last of equal errors wins, and a
        // split inside the range is set even when the curve meets the points exactly.
        if (squared >= largest) {
            largest = squared;
            split = i;
        }
    }
    return std::sqrt(largest);
}

void CCurveFitter::Reparameterize(int first, int last, const Fitted& curve, std::vector<double>& u) const
{
    for (int i = first; i <= last; ++i)
        u[i - first] = NewtonRaphsonRootFind(curve.points, Point(i), u[i - first]);
}

double CCurveFitter::NewtonRaphsonRootFind(const Vector q[4], Vector p, double t)
{
    const Vector qt = BezierPoint(3, q, t);
    Vector q1[3];
    for (int k = 0; k < 3; ++k)
        q1[k] = Scale(Sub(q[k + 1], q[k]), 3.0);
    Vector q2[2];
    for (int k = 0; k < 2; ++k)
        q2[k] = Scale(Sub(q1[k + 1], q1[k]), 2.0);
    const Vector q1t = BezierPoint(2, q1, t);
    const Vector q2t = BezierPoint(1, q2, t);
    const Vector diff = Sub(qt, p);
    // One Newton step towards the t where the line from p to the curve is at right angles to it,
    // that is where diff dot q1t is 0.
    const double numerator = Dot(diff, q1t);
    const double denominator = Dot(q1t, q1t) + Dot(diff, q2t);
    // Where the denominator is not positive the step could divide by 0 or move away from the
    // nearest point, so t stays.
    return denominator > 0 ? t - numerator / denominator : t;
}

CCurveFitter::Vector CCurveFitter::BezierPoint(int degree, const Vector* points, double t)
{
    Vector v[4];
    for (int i = 0; i <= degree; ++i)
        v[i] = points[i];
    for (int i = 1; i <= degree; ++i)
        for (int j = 0; j <= degree - i; ++j)
            v[j] = Add(Scale(v[j], 1 - t), Scale(v[j + 1], t));
    return v[0];
}

CCurveFitter::Vector CCurveFitter::ComputeLeftTangent(int first, int last) const
{
    // With 7 points or more, three directions are averaged to even out jitter in the stroke; a
    // shorter run relies on the nearest neighbour.
    if (last - first + 1 < 7)
        return Normalize(Sub(Point(first + 1), Point(first)));
    Vector sum{0, 0};
    for (int k = 1; k <= 3; ++k)
        sum = Add(sum, Normalize(Sub(Point(first + k), Point(first))));
    return Normalize(sum);
}

CCurveFitter::Vector CCurveFitter::ComputeRightTangent(int first, int last) const
{
    // The tangent points from last back into the range, which is the sense GenerateBezier needs to
    // place the second control point.
    if (last - first + 1 < 7)
        return Normalize(Sub(Point(last - 1), Point(last)));
    Vector sum{0, 0};
    for (int k = 1; k <= 3; ++k)
        sum = Add(sum, Normalize(Sub(Point(last - k), Point(last))));
    return Normalize(sum);
}

CCurveFitter::Vector CCurveFitter::ComputeCenterTangent(int first, int last, int centre) const
{
    // The averaged form reads two points either side of centre, so a split close to an end uses
    // the direct neighbours.
    if (last - first + 1 < 7 || centre - first < 3 || last - centre < 3) {
        const Vector a = Normalize(Sub(Point(centre - 1), Point(centre)));
        const Vector b = Normalize(Sub(Point(centre), Point(centre + 1)));
        return Normalize(Add(a, b));
    }
    Vector sum{0, 0};
    sum = Add(sum, Normalize(Sub(Point(centre - 2), Point(centre))));
    sum = Add(sum, Normalize(Sub(Point(centre - 1), Point(centre))));
    sum = Add(sum, Normalize(Sub(Point(centre), Point(centre + 1))));
    sum = Add(sum, Normalize(Sub(Point(centre), Point(centre + 2))));
    return Normalize(sum);
}

void CCurveFitter::SortSegments()
{
    for (size_t i = 0; i + 1 < m_fitted.size(); ++i) {
        // Ordering by first point index makes the pieces run along the stroke; no two pieces start
        // at the same point.
        size_t smallest = i;
        for (size_t j = i + 1; j < m_fitted.size(); ++j)
            if (m_fitted[j].firstPoint < m_fitted[smallest].firstPoint)
                smallest = j;
        if (smallest != i)
            std::swap(m_fitted[i], m_fitted[smallest]);
    }
}
