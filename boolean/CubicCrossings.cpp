// The halving search for the crossings of two cubics.
#include "boolean/CubicCrossings.h"

#include <algorithm>
#include <cmath>

namespace {

// A piece whose controls lie this close to its chord is taken as the chord.
constexpr double kFlatness = 0.05;
// Boxes this close still meet: the flat chords stand in for the curve to within the flatness.
constexpr double kBoxMargin = 0.1;
constexpr int kMaxDepth = 40;
// Pairs of pieces searched at most: coincident runs of two outlines halve without end.
constexpr int kBudget = 4000;
// Crossings nearer than this (in twips) are one.
constexpr double kSameCrossing = 0.5;
constexpr double kSlack = 1e-9;
// How many levels of halves the earliest crossing's bound follows, and what it gives away to
// the rounding of a line's halves.
constexpr int kEarliestDepth = 6;
constexpr double kEarliestSlack = 1e-6;

DoublePoint Halfway(DoublePoint a, DoublePoint b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double LineDistance(DoublePoint p, DoublePoint a, DoublePoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return std::hypot(p.x - a.x, p.y - a.y);
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

// Whether p lies within `limit` of the line through a and b, as LineDistance tells. Squares
// answer all but the nearest calls without a root, a few parts in a billion to spare for their
// rounding; those are left to LineDistance itself, so that every answer is the same.
bool WithinOfLine(DoublePoint p, DoublePoint a, DoublePoint b, double limit)
{
    constexpr double kRoundingSpare = 1e-9;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double cross = (p.x - a.x) * dy - (p.y - a.y) * dx;
    const double reach2 = limit * limit * length2;
    if (length2 > 0.0 && std::isfinite(cross * cross) && std::isfinite(reach2)) {
        if (cross * cross <= reach2 * (1 - kRoundingSpare))
            return true;
        if (cross * cross >= reach2 * (1 + kRoundingSpare))
            return false;
    }
    return LineDistance(p, a, b) <= limit;
}

DoublePoint PointAt(const CBezierSegment& s, double t)
{
    const double b = 1.0 - t;
    if (!s.IsCurve())
        return {b * s.start.x + t * s.end.x, b * s.start.y + t * s.end.y};
    const double w0 = b * b * b, w1 = 3 * t * b * b, w2 = 3 * t * t * b, w3 = t * t * t;
    return {w0 * s.start.x + w1 * s.control1.x + w2 * s.control2.x + w3 * s.end.x,
            w0 * s.start.y + w1 * s.control1.y + w2 * s.control2.y + w3 * s.end.y};
}

}  // namespace

CCubicCrossings::Cubic CCubicCrossings::ToCubic(const CBezierSegment& s)
{
    Cubic c;
    const DoublePoint start{static_cast<double>(s.start.x), static_cast<double>(s.start.y)};
    const DoublePoint end{static_cast<double>(s.end.x), static_cast<double>(s.end.y)};
    c.p[0] = start;
    c.p[3] = end;
    if (s.IsCurve()) {
        c.p[1] = {static_cast<double>(s.control1.x), static_cast<double>(s.control1.y)};
        c.p[2] = {static_cast<double>(s.control2.x), static_cast<double>(s.control2.y)};
    } else {
        c.p[1] = {start.x + (end.x - start.x) / 3, start.y + (end.y - start.y) / 3};
        c.p[2] = {start.x + 2 * (end.x - start.x) / 3, start.y + 2 * (end.y - start.y) / 3};
    }
    return c;
}

void CCubicCrossings::Halve(const Piece& piece, Piece& first, Piece& second)
{
    const DoublePoint* p = piece.cubic.p;
    const DoublePoint a = Halfway(p[0], p[1]), b = Halfway(p[1], p[2]), c = Halfway(p[2], p[3]);
    const DoublePoint d = Halfway(a, b), e = Halfway(b, c), m = Halfway(d, e);
    const double middle = (piece.from + piece.to) / 2;
    first = Piece{{{p[0], a, d, m}}, piece.from, middle};
    second = Piece{{{m, e, c, p[3]}}, middle, piece.to};
}

bool CCubicCrossings::IsFlat(const Cubic& c)
{
    return WithinOfLine(c.p[1], c.p[0], c.p[3], kFlatness) && WithinOfLine(c.p[2], c.p[0], c.p[3], kFlatness);
}

bool CCubicCrossings::BoxesMeet(const Cubic& a, const Cubic& b)
{
    const DoublePoint* p = a.p;
    const DoublePoint* q = b.p;
    if (std::min({p[0].x, p[1].x, p[2].x, p[3].x}) > std::max({q[0].x, q[1].x, q[2].x, q[3].x}) + kBoxMargin ||
        std::min({q[0].x, q[1].x, q[2].x, q[3].x}) > std::max({p[0].x, p[1].x, p[2].x, p[3].x}) + kBoxMargin)
        return false;
    return !(std::min({p[0].y, p[1].y, p[2].y, p[3].y}) > std::max({q[0].y, q[1].y, q[2].y, q[3].y}) + kBoxMargin ||
             std::min({q[0].y, q[1].y, q[2].y, q[3].y}) > std::max({p[0].y, p[1].y, p[2].y, p[3].y}) + kBoxMargin);
}

void CCubicCrossings::Search(const Piece& a, const Piece& b, int depth, int& budget,
                             std::vector<std::pair<double, double>>& hits)
{
    if (budget <= 0 || !BoxesMeet(a.cubic, b.cubic))
        return;
    --budget;
    if ((IsFlat(a.cubic) && IsFlat(b.cubic)) || depth >= kMaxDepth) {
        const DoublePoint p = a.cubic.p[0], q = a.cubic.p[3], r = b.cubic.p[0], s = b.cubic.p[3];
        const double den = (q.x - p.x) * (s.y - r.y) - (q.y - p.y) * (s.x - r.x);
        if (den == 0.0)
            return;
        const double t = ((r.x - p.x) * (s.y - r.y) - (r.y - p.y) * (s.x - r.x)) / den;
        const double u = ((r.x - p.x) * (q.y - p.y) - (r.y - p.y) * (q.x - p.x)) / den;
        if (t < -kSlack || t > 1 + kSlack || u < -kSlack || u > 1 + kSlack)
            return;
        hits.push_back({a.from + std::clamp(t, 0.0, 1.0) * (a.to - a.from),
                        b.from + std::clamp(u, 0.0, 1.0) * (b.to - b.from)});
        return;
    }
    Piece a1, a2, b1, b2;
    Halve(a, a1, a2);
    Halve(b, b1, b2);
    Search(a1, b1, depth + 1, budget, hits);
    Search(a1, b2, depth + 1, budget, hits);
    Search(a2, b1, depth + 1, budget, hits);
    Search(a2, b2, depth + 1, budget, hits);
}

// A piece of a whose box meets b's may hold a crossing anywhere in its span, and so may a
// flat one, which the search can end at; past a few levels the piece's start is answer enough.
double CCubicCrossings::EarliestOnCurve(const Piece& a, const Cubic& b, int depth)
{
    if (!BoxesMeet(a.cubic, b))
        return kNever;
    if (depth >= kEarliestDepth || IsFlat(a.cubic))
        return a.from;
    Piece first, second;
    Halve(a, first, second);
    const double t = EarliestOnCurve(first, b, depth + 1);
    return t < kNever ? t : EarliestOnCurve(second, b, depth + 1);
}

// A line's halves keep its parameter as their chords' own: a crossing lies where the line is
// within b's box, widened by the box margin and by the chord's slack over b's length.
double CCubicCrossings::EarliestOnLine(const Cubic& a, const Cubic& b)
{
    double low[2], high[2];
    for (int axis = 0; axis < 2; ++axis) {
        auto v = [axis](const DoublePoint& p) { return axis == 0 ? p.x : p.y; };
        low[axis] = std::min({v(b.p[0]), v(b.p[1]), v(b.p[2]), v(b.p[3])});
        high[axis] = std::max({v(b.p[0]), v(b.p[1]), v(b.p[2]), v(b.p[3])});
    }
    const double reach = kBoxMargin + 1.0 + 4 * kSlack * (high[0] - low[0] + high[1] - low[1]);
    double t0 = 0.0, t1 = 1.0;
    for (int axis = 0; axis < 2; ++axis) {
        const double start = axis == 0 ? a.p[0].x : a.p[0].y;
        const double d = (axis == 0 ? a.p[3].x : a.p[3].y) - start;
        const double lo = low[axis] - reach, hi = high[axis] + reach;
        if (d == 0.0) {
            if (start < lo || start > hi)
                return kNever;
            continue;
        }
        double enter = (lo - start) / d, leave = (hi - start) / d;
        if (enter > leave)
            std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1)
            return kNever;
    }
    return std::max(0.0, t0 - kEarliestSlack);
}

double CCubicCrossings::EarliestT(const CBezierSegment& a, const CBezierSegment& b)
{
    const Cubic target = ToCubic(b);
    const Piece whole{ToCubic(a), 0.0, 1.0};
    if (!BoxesMeet(whole.cubic, target))
        return kNever;
    return a.IsCurve() ? EarliestOnCurve(whole, target, 0) : EarliestOnLine(whole.cubic, target);
}

std::vector<std::pair<double, double>> CCubicCrossings::Find(const CBezierSegment& a, const CBezierSegment& b,
                                                              bool* pRanOut)
{
    std::vector<std::pair<double, double>> hits;
    int budget = kBudget;
    Search(Piece{ToCubic(a), 0.0, 1.0}, Piece{ToCubic(b), 0.0, 1.0}, 0, budget, hits);
    if (pRanOut)
        *pRanOut = budget <= 0;
    std::sort(hits.begin(), hits.end());
    std::vector<std::pair<double, double>> crossings;
    for (const auto& hit : hits) {
        if (!crossings.empty()) {
            const DoublePoint last = PointAt(a, crossings.back().first), here = PointAt(a, hit.first);
            if (std::hypot(here.x - last.x, here.y - last.y) < kSameCrossing)
                continue;
        }
        crossings.push_back(hit);
    }
    return crossings;
}
