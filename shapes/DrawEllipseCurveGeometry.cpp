// The ellipse's geometry: four Bezier quarters from the corner frame, the outline path of the
// whole ellipse, arc or pie, the flattened point lists and the bounds.
#include "shapes/DrawEllipseCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "core/OutlineRenderer.h"
#include "core/SegmentGeometry.h"
#include "model/PolygonRecord.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/Arithmetic.h"

namespace {

// The Bezier control distance of a quarter circle of radius 1.
const double kEllipseQuarterControl = (std::sqrt(2.0) - 1.0) * 4.0 / 3.0;

// No segment of a real drawing needs more evaluation steps; a damaged frame must not make
// the flattening allocate without bound.
constexpr int kMaxSegmentSteps = 16384;

// Only the upper end is limited here. Callers divide by the result, so they rely on
// GetSegmentStepCount giving at least 1.
int StepCount(const CBezierSegment& segment, int step)
{
    const int n = GetSegmentStepCount(segment, step);
    return n > kMaxSegmentSteps ? kMaxSegmentSteps : n;
}

// The copy lives on the heap because the path array holds pointers; whoever receives the array has
// to delete them. The kind is passed separately since the same quarter may be a smooth piece or
// the last one before a corner.
CBezierSegment* NewSegment(const CBezierSegment& segment, WORD kind)
{
    CBezierSegment* copy = new CBezierSegment(segment);
    copy->kind = kind;
    return copy;
}

// With control1 on the start and control2 on the end the cubic stays on the straight line between
// them, so code that evaluates it as a curve still gets the line.
CBezierSegment* NewStraightSegment(const POINT& from, const POINT& to)
{
    CBezierSegment* segment = new CBezierSegment;
    segment->kind = SEG_LINE_CUSP;
    segment->start = from;
    segment->control1 = from;
    segment->control2 = to;
    segment->end = to;
    return segment;
}

// FALSE asks for the piece from t to the end of the quarter. The piece has its own parameter
// running from 0 to 1, so a parameter of the whole quarter no longer fits it.
CBezierSegment PartAfter(const CBezierSegment& quarter, double t)
{
    CBezierSegment part;
    CTelvaObj::SplitSegment(part, quarter, t, FALSE);
    part.kind = quarter.kind;
    return part;
}

CBezierSegment PartBefore(const CBezierSegment& quarter, double t)
{
    CBezierSegment part;
    CTelvaObj::SplitSegment(part, quarter, t, TRUE);
    part.kind = quarter.kind;
    return part;
}

// Index of the last grid point at or before t, by truncation: t = 0.6 with d = 0.25 gives 2.4 and
// so 2. The flattening loops start at this index plus one, to begin beyond the exact start point.
int GridIndex(double t, double d)
{
    return static_cast<int>(t / d);
}

// A path's segments for the length of one operation.
struct OwnedSegments {
    // The destructor deletes the segments, so copying is ruled out: two copies would delete the
    // same pointers twice.
    OwnedSegments() = default;
    OwnedSegments(const OwnedSegments&) = delete;
    OwnedSegments& operator=(const OwnedSegments&) = delete;
    ~OwnedSegments()
    {
        for (INT_PTR i = 0; i < segments.GetSize(); ++i)
            delete GetSegment(i);
    }
    CBezierSegment* GetSegment(INT_PTR i) const { return static_cast<CBezierSegment*>(segments[i]); }
    CPtrArray segments;
};

}  // namespace

// The ellipse's local frame, derived from three corners by GetQuarterFrame. Quarters are laid out
// about a centre at (0, 0) with half axes a and b, and Place carries those points into the
// document.
struct CDrawEllipseCurve::QuarterFrame {
    int a = 0;          // half the first side
    int b = 0;          // half the height across it
    // Distances of the Bezier control points from the axes, a and b times kEllipseQuarterControl:
    // a = 1000 gives ka = 552.
    int ka = 0;
    int kb = 0;
    double skew = 0.0;  // x shift per unit of |y| in the local frame
    double c = 1.0;     // rotation of the local frame
    double s = 0.0;
    POINT origin = {0, 0};

    // The shift by (a, -b) moves the origin from the centre to corner 0, so y then measures the
    // distance from the first side. The skew needs that distance and acts along the local x axis,
    // so it must come after the shift and before the rotation. With a = 100, b = 50, no skew and
    // no rotation, (-100, 0) becomes (0, -50) and lands 50 below the y value of the origin.
    POINT Place(int x, int y) const
    {
        x += a;
        y -= b;
        if (skew != 0)
            x += static_cast<int>(std::abs(static_cast<double>(y)) * skew);
        return POINT{static_cast<LONG>(x * c - y * s) + origin.x, static_cast<LONG>(x * s + y * c) + origin.y};
    }
};

// ---- Quarters ---------------------------------------------------------------------------------

CDrawEllipseCurve::QuarterFrame CDrawEllipseCurve::GetQuarterFrame() const
{
    const POINT& p0 = m_corners[0];
    const POINT& p1 = m_corners[1];
    const POINT& p3 = m_corners[3];
    // Taken in double, so that the products of the cross product below cannot overflow on large
    // coordinates.
    const double ax = static_cast<double>(p1.x) - p0.x;
    const double ay = static_cast<double>(p1.y) - p0.y;
    const double bx = static_cast<double>(p3.x) - p0.x;
    const double by = static_cast<double>(p3.y) - p0.y;
    double ux = ax, uy = ay, vx = bx, vy = by;
    double angle = 0;
    // The sign tells on which side of p0-p1 the corner p3 lies. Place puts the ellipse on the
    // negative y side of the first side, so the sides change roles when p3 is on the other one.
    // With p0 (0, 0) and p1 (100, 0), p3 (0, 50) gives -5000 and swaps, while p3 (0, -50) gives
    // 5000 and does not.
    if (bx * ay - by * ax < 0) {
        ux = bx, uy = by, vx = ax, vy = ay;
        angle = GetLineAngle(p3.x, p3.y, p0.x, p0.y);
    } else {
        angle = GetLineAngle(p1.x, p1.y, p0.x, p0.y);
    }
    const double phi = CDrawUtils::GetVectorAngle(ux, uy, vx, vy);
    double w = 0;
    QuarterFrame frame;
    // A frame that is not a right angle is a leaning parallelogram. For sides at 60 degrees and a
    // second side of 100, w is 30 degrees, b is 43 and skew is 0.577, so the far side at local y =
    // -86 moves by 49. An obtuse angle leans the other way, hence the minus; a right angle leaves
    // both values at 0.
    if (phi < kHalfPi) {
        w = kHalfPi - phi;
        frame.skew = std::tan(w);
    } else if (phi > kHalfPi) {
        w = phi - kHalfPi;
        frame.skew = -std::tan(w);
    }
    // The halves are truncated to whole units: a side of 101 gives a = 50, and the ellipse spans
    // 100 of it.
    frame.a = static_cast<int>(std::sqrt(ux * ux + uy * uy) / 2);
    frame.b = static_cast<int>(std::sqrt(vx * vx + vy * vy) * std::cos(w) / 2);
    frame.ka = static_cast<int>(frame.a * kEllipseQuarterControl);
    frame.kb = static_cast<int>(frame.b * kEllipseQuarterControl);
    frame.c = std::cos(angle);
    frame.s = std::sin(angle);
    frame.origin = p0;
    return frame;
}

// Each quarter ends on the same local point from which the next one starts. Place therefore gives
// identical integers for both, and the outline has no gaps at the joints. A change to the table
// has to keep this, and the order too, since ArcEnd refers to quarters by number.
void CDrawEllipseCurve::PlaceQuarter(const QuarterFrame& f, CBezierSegment& segment, UINT nQuarter)
{
    const int a = f.a, b = f.b, ka = f.ka, kb = f.kb;
    // Start, controls and end of each quarter about the centre, clockwise on the page from the
    // middle of the first side's far edge.
    const int local[4][4][2] = {
        {{-a, 0}, {-a, -kb}, {-ka, -b}, {0, -b}},
        {{0, -b}, {ka, -b}, {a, -kb}, {a, 0}},
        {{a, 0}, {a, kb}, {ka, b}, {0, b}},
        {{0, b}, {-ka, b}, {-a, kb}, {-a, 0}},
    };
    // The mask wraps 4 round to 0 and keeps the index inside the table.
    const auto& q = local[nQuarter & 3];
    segment.kind = SEG_CURVE_SYMMETRICAL;
    segment.start = f.Place(q[0][0], q[0][1]);
    segment.control1 = f.Place(q[1][0], q[1][1]);
    segment.control2 = f.Place(q[2][0], q[2][1]);
    segment.end = f.Place(q[3][0], q[3][1]);
}

void CDrawEllipseCurve::GetQuarterSegment(CBezierSegment& segment, UINT nQuarter) const
{
    PlaceQuarter(GetQuarterFrame(), segment, nQuarter);
}

// One frame serves all four quarters, so the roots and angles are worked out once and the joints
// agree.
void CDrawEllipseCurve::GetQuarterSegments(CBezierSegment segments[4]) const
{
    const QuarterFrame frame = GetQuarterFrame();
    for (UINT q = 0; q < 4; ++q)
        PlaceQuarter(frame, segments[q], q);
}

// An ArcEnd is a quarter number and a Bezier parameter, not an angle or a point. Evaluating it on
// the current corners makes the end follow the frame when that is moved, stretched or turned.
CPoint CDrawEllipseCurve::GetArcEndPoint(const ArcEnd& end) const
{
    CBezierSegment quarter;
    GetQuarterSegment(quarter, end.quarter);
    return GetSegmentPoint(quarter, end.t);
}

// ---- The outline path -------------------------------------------------------------------------

LONG CDrawEllipseCurve::BuildSegments(CPtrArray& segments) const
{
    // The segments appended are allocated here and pass to the caller, who has to delete them, as
    // FlattenPath does through OwnedSegments. The result is 0 for an arc and 1 for the closed
    // kinds.
    CBezierSegment quarters[4];
    GetQuarterSegments(quarters);
    const LONG closed = m_kind == ELLIPSE_ARC ? 0 : 1;
    auto addWhole = [&](UINT q, WORD kind) { segments.Add(NewSegment(quarters[q & 3], kind)); };

    const UINT s = m_arcStart.quarter & 3;
    const UINT e = m_arcEnd.quarter & 3;
    const double t0 = m_arcStart.t;
    const double t1 = m_arcEnd.t;
    if (m_kind == ELLIPSE_FULL) {
        for (UINT q = 0; q < 4; ++q)
            addWhole(q, SEG_CURVE_SYMMETRICAL);
        return closed;
    }
    // Coinciding ends count as a full turn and not as an empty arc.
    if (s == e && t0 == t1) {
        for (UINT q = 0; q < 4; ++q)
            addWhole(q, SEG_CURVE_SYMMETRICAL);
    } else if (s == e && t0 < t1) {
        const CBezierSegment& quarter = quarters[s];
        CBezierSegment part = quarter;
        // An end at exactly 0 or 1 lies on the quarter's own end point, so no cut is made there.
        if (t0 == 0 && t1 == 1.0) {
            part = quarter;
        } else if (t1 == 1.0) {
            part = PartAfter(quarter, t0);
        } else if (t0 == 0) {
            part = PartBefore(quarter, t1);
        } else {
            // Both ends fall inside the quarter, so it is cut twice. After the first cut t1 no
            // longer applies: for ends at 0.25 and 0.75 the second lies at about 0.67 of the
            // remainder. FindSegmentParam gets that value from the end point itself.
            const CBezierSegment after = PartAfter(quarter, t0);
            const CPoint endPoint = GetSegmentPoint(quarter, t1);
            double u = 0;
            FindSegmentParam(endPoint.x, endPoint.y, after, u);
            part = PartBefore(after, u);
        }
        segments.Add(NewSegment(part, SEG_CURVE_CUSP));
    } else {
        // From the start end round the quarters in their cyclic order to the end end; with both
        // on one quarter and the start after the end, the way runs all round.
        segments.Add(NewSegment(PartAfter(quarters[s], t0), SEG_CURVE_SYMMETRICAL));
        // Adds the quarters strictly between the two ends. From quarter 3 to quarter 1 that is
        // quarter 0 alone; with s and e both 2 it is 3, 0 and 1; for neighbouring quarters the
        // loop does not run.
        for (UINT q = (s + 1) & 3; q != e; q = (q + 1) & 3)
            addWhole(q, SEG_CURVE_SYMMETRICAL);
        // The last curve is a cusp because the smooth run stops here. In a pie a radius follows,
        // and FlattenPath turns this kind into a corner flag.
        segments.Add(NewSegment(PartBefore(quarters[e], t1), SEG_CURVE_CUSP));
    }
    if (m_kind == ELLIPSE_PIE) {
        // The radii run from the arc's end to the centre and from there to its start, which closes
        // the path in the direction of the curves.
        const CPoint centre = GetCenterPoint();
        segments.Add(NewStraightSegment(GetSegmentPoint(quarters[e], t1), centre));
        segments.Add(NewStraightSegment(centre, GetSegmentPoint(quarters[s], t0)));
    }
    return closed;
}

// ---- Flattening --------------------------------------------------------------------------------

int CDrawEllipseCurve::FlattenPath(std::vector<POINT>& points, std::vector<UINT>& flags, int step) const
{
    // Both lists are replaced and stay parallel: flags[i] is 1 where points[i] is a corner between
    // two segments and 0 elsewhere.
    points.clear();
    flags.clear();
    OwnedSegments path;
    BuildSegments(path.segments);
    const int count = static_cast<int>(path.segments.GetSize());
    if (count == 0)
        return 0;
    int first = 0;
    if (m_kind == ELLIPSE_PIE && m_outline.width >= COutlineRenderer::kPolygonWidth) {
        // A thick closed outline starts best where two curves meet smoothly, not at a corner.
        for (int i = 0; i + 1 < count; ++i) {
            // For a pie of three curves and two radii the first match is segments 0 and 1, so the
            // walk starts at 1 and wraps round to end with 0. A pie with a single curve has no
            // such joint and starts at 0.
            if (path.GetSegment(i)->IsCurve() && path.GetSegment(i + 1)->IsCurve()) {
                first = (i + 1) % count;
                break;
            }
        }
    }
    std::vector<POINT> raw;
    std::vector<UINT> rawFlags;
    // Only the first start point is stored. Later segments add points from j = 1, because their
    // start is the end of the one before.
    raw.push_back(path.GetSegment(first)->start);
    rawFlags.push_back(0);
    for (int k = 0; k < count; ++k) {
        const CBezierSegment& segment = *path.GetSegment((first + k) % count);
        const bool last = k == count - 1;
        const bool corner = segment.kind == SEG_CURVE_CUSP || segment.kind == SEG_LINE_CUSP;
        if (segment.IsCurve()) {
            const int n = StepCount(segment, step);
            for (int j = 1; j <= n; ++j) {
                raw.push_back(GetSegmentPoint(segment, static_cast<double>(j) / n));
                rawFlags.push_back(0);
            }
        } else {
            raw.push_back(segment.end);
            rawFlags.push_back(0);
        }
        // A corner belongs to the point where a segment meets the next one. The last segment has
        // no successor in this walk, so its end stays unflagged.
        if (corner && !last)
            rawFlags.back() = 1;
    }
    for (size_t i = 0; i < raw.size(); ++i) {
        // Short steps can round to the same whole coordinates, and two equal neighbours would make
        // a stretch without direction. The earlier point stays with its flag. Only neighbours are
        // compared, so a closed path keeps its final point although it equals the first.
        if (!points.empty() && points.back().x == raw[i].x && points.back().y == raw[i].y)
            continue;
        points.push_back(raw[i]);
        flags.push_back(rawFlags[i]);
    }
    return static_cast<int>(points.size());
}

int CDrawEllipseCurve::FlattenPathPoints(std::vector<POINT>& points, int step) const
{
    points.clear();
    CBezierSegment quarters[4];
    GetQuarterSegments(quarters);
    // The step count of quarter 0 is used for all four, so the grid has the same parameter spacing
    // everywhere. Unlike FlattenPath this list carries no flags and may hold repeated points,
    // which makes no difference to the bounds and extents taken from it here.
    const int n = StepCount(quarters[0], step);
    const double d = 1.0 / n;
    auto grid = [&](UINT q, int k) { points.push_back(GetSegmentPoint(quarters[q & 3], k * d)); };
    if (m_kind == ELLIPSE_FULL) {
        points.push_back(quarters[0].start);
        for (UINT q = 0; q < 4; ++q)
            for (int j = 1; j <= n; ++j)
                grid(q, j);
        return static_cast<int>(points.size());
    }
    const UINT s = m_arcStart.quarter & 3;
    const UINT e = m_arcEnd.quarter & 3;
    const double t0 = m_arcStart.t;
    const double t1 = m_arcEnd.t;
    points.push_back(GetArcEndPoint(m_arcStart));
    if (s == e && t1 > t0) {
        // The exact ends are added separately, so only grid points between them are needed. With n
        // = 4, t0 = 0.3 and t1 = 0.8 these are k = 2 and 3, at 0.5 and 0.75.
        for (int k = GridIndex(t0, d) + 1; k <= GridIndex(t1, d); ++k)
            grid(s, k);
    } else {
        for (int k = GridIndex(t0, d) + 1; k <= n - 1; ++k)
            grid(s, k);
        for (UINT q = (s + 1) & 3; q != e; q = (q + 1) & 3)
            for (int k = 1; k <= n; ++k)
                grid(q, k);
        // The joint into the last quarter. The first loop stops at n - 1, so without this line the
        // joint would be missing when no whole quarter lies between the ends.
        points.push_back(quarters[e].start);
        for (int k = 1; k <= GridIndex(t1, d); ++k)
            grid(e, k);
    }
    points.push_back(GetArcEndPoint(m_arcEnd));
    if (m_kind == ELLIPSE_PIE) {
        points.push_back(GetCenterPoint());
        points.push_back(points.front());
    }
    return static_cast<int>(points.size());
}

// ---- The coarse polygon of the hit tests and thin outlines --------------------------------------

int CDrawEllipseCurve::CountArcPoints(int samples) const
{
    const double d = 1.0 / samples;
    const UINT s = m_arcStart.quarter & 3;
    const UINT e = m_arcEnd.quarter & 3;
    const double t0 = m_arcStart.t;
    const double t1 = m_arcEnd.t;
    // Start, end and the grid steps between them. With 8 samples, 0.25 to 0.75 gives 4 + 2 = 6;
    // AppendArcPoints finds 5 distinct points there and fills the sixth slot by repeating the
    // last.
    if (s == e && t1 > t0)
        return static_cast<int>(t1 / d - t0 / d) + 2;
    // With 8 samples, from quarter 0 at 0.5 to quarter 2 at 0.25, this is 4, plus 8 for quarter 1,
    // plus 2 + 2, so 16. AppendArcPoints writes the same 16, so the two methods have to change
    // together.
    int count = samples - GridIndex(t0, d);
    for (UINT q = (s + 1) & 3; q != e; q = (q + 1) & 3)
        count += samples;
    return count + GridIndex(t1, d) + 2;
}

// Callers size the buffer with this and hand the same number to GetPolygonPoints. The extra point
// of the full ellipse closes it; a pie needs two more, for the centre and the closing point.
int CDrawEllipseCurve::GetPolygonPointCount() const
{
    if (m_kind == ELLIPSE_FULL)
        return 4 * kQuarterSamples + 1;
    return CountArcPoints(kQuarterSamples) + (m_kind == ELLIPSE_PIE ? 2 : 0);
}

void CDrawEllipseCurve::AppendArcPoints(POINT* points, int count, int samples) const
{
    CBezierSegment quarters[4];
    GetQuarterSegments(quarters);
    const double d = 1.0 / samples;
    const UINT s = m_arcStart.quarter & 3;
    const UINT e = m_arcEnd.quarter & 3;
    const double t0 = m_arcStart.t;
    const double t1 = m_arcEnd.t;
    int n = 0;
    // Points beyond count are dropped, so the loops below need not check the room left in the
    // buffer.
    auto put = [&](const POINT& p) {
        if (n < count)
            points[n++] = p;
    };
    put(GetSegmentPoint(quarters[s], t0));
    if (s == e && t1 > t0) {
        for (int k = GridIndex(t0, d) + 1; k * d < t1; ++k)
            put(GetSegmentPoint(quarters[s], k * d));
    } else {
        for (int k = GridIndex(t0, d) + 1; k < samples; ++k)
            put(GetSegmentPoint(quarters[s], k * d));
        for (UINT q = (s + 1) & 3; q != e; q = (q + 1) & 3)
            for (int k = 0; k < samples; ++k)
                put(GetSegmentPoint(quarters[q], k * d));
        // Starts at 0, unlike the first loop, because the quarters before it stop one step short
        // of their end and leave the joint to the next quarter.
        for (int k = 0; k <= GridIndex(t1, d); ++k)
            put(GetSegmentPoint(quarters[e], k * d));
    }
    put(GetSegmentPoint(quarters[e], t1));
    // The counts round the parameters their own way: slots left over repeat the last point,
    // so no caller ever reads a point that was not written.
    for (; n < count && n > 0; ++n)
        points[n] = points[n - 1];
}

void CDrawEllipseCurve::GetPolygonPoints(POINT* points, int count) const
{
    if (count <= 0)
        return;
    if (m_kind == ELLIPSE_FULL) {
        CBezierSegment quarters[4];
        GetQuarterSegments(quarters);
        int n = 0;
        for (UINT q = 0; q < 4; ++q)
            for (int i = 0; i < kQuarterSamples && n < count; ++i)
                points[n++] = GetSegmentPoint(quarters[q], i * kSampleStep);
        for (; n < count; ++n)
            points[n] = points[0];
        // The last slot is overwritten so that the polygon closes even when count is smaller than
        // the full list.
        points[count - 1] = points[0];
        return;
    }
    if (m_kind != ELLIPSE_PIE) {
        AppendArcPoints(points, count, kQuarterSamples);
        return;
    }
    // Below three slots there is no room for an arc point, the centre and the closing point
    // together, so only arc points are written.
    if (count < 3) {
        AppendArcPoints(points, count, kQuarterSamples);
        return;
    }
    AppendArcPoints(points, count - 2, kQuarterSamples);
    points[count - 2] = GetCenterPoint();
    points[count - 1] = points[0];
}

// ---- The outline the effects are built from -----------------------------------------------------

void CDrawEllipseCurve::BuildEffectPolygons(CPtrArray& polygons) const
{
    CBezierSegment quarters[4];
    GetQuarterSegments(quarters);
    std::vector<POINT> points;
    if (m_kind == ELLIPSE_FULL) {
        for (UINT q = 0; q < 4; ++q) {
            const int n = StepCount(quarters[q], kEffectStep);
            // The end of each quarter is left to the next one, which starts there; the push after
            // the loop closes the ring.
            for (int j = 0; j < n; ++j)
                points.push_back(GetSegmentPoint(quarters[q], static_cast<double>(j) / n));
        }
        points.push_back(points.front());
    } else {
        // The pattern of the coarse polygon, with each quarter's own step count.
        const UINT s = m_arcStart.quarter & 3;
        const UINT e = m_arcEnd.quarter & 3;
        const double t0 = m_arcStart.t;
        const double t1 = m_arcEnd.t;
        const int ns = StepCount(quarters[s], kEffectStep);
        const int ne = StepCount(quarters[e], kEffectStep);
        const double ds = 1.0 / ns;
        const double de = 1.0 / ne;
        size_t count = 0;
        if (s == e && t1 > t0) {
            count = static_cast<size_t>(t1 / ds - t0 / ds) + 2;
        } else {
            count = static_cast<size_t>(ns - GridIndex(t0, ds));
            for (UINT q = (s + 1) & 3; q != e; q = (q + 1) & 3)
                count += static_cast<size_t>(StepCount(quarters[q], kEffectStep));
            count += static_cast<size_t>(GridIndex(t1, de)) + 2;
        }
        // The count only cuts the list here and never pads it, as the vector's final size becomes
        // pointCount.
        auto put = [&](const POINT& p) {
            if (points.size() < count)
                points.push_back(p);
        };
        put(GetSegmentPoint(quarters[s], t0));
        if (s == e && t1 > t0) {
            for (int k = GridIndex(t0, ds) + 1; k * ds < t1; ++k)
                put(GetSegmentPoint(quarters[s], k * ds));
        } else {
            for (int k = GridIndex(t0, ds) + 1; k < ns; ++k)
                put(GetSegmentPoint(quarters[s], k * ds));
            for (UINT q = (s + 1) & 3; q != e; q = (q + 1) & 3) {
                const int n = StepCount(quarters[q], kEffectStep);
                for (int k = 0; k < n; ++k)
                    put(GetSegmentPoint(quarters[q], static_cast<double>(k) / n));
            }
            for (int k = 0; k <= GridIndex(t1, de); ++k)
                put(GetSegmentPoint(quarters[e], k * de));
        }
        put(GetSegmentPoint(quarters[e], t1));
        // These two go in directly, since count covers the arc alone and put would refuse them.
        if (m_kind == ELLIPSE_PIE) {
            points.push_back(GetCenterPoint());
            points.push_back(points.front());
        }
    }
    // The record and its point array are allocated here and pass to whoever holds the polygons
    // array. The bounds are updated after the copy because they are taken from the points.
    PolygonRecord* polygon = new PolygonRecord;
    polygon->pointCount = static_cast<LONG>(points.size());
    polygon->points = new POINT[points.size()];
    std::copy(points.begin(), points.end(), polygon->points);
    UpdatePolygonBounds(*polygon);
    polygons.Add(polygon);
}

// ---- Steps and bounds -----------------------------------------------------------------------------

int CDrawEllipseCurve::DeviceToDocLength(int n, CDC* pDC)
{
    // Without a device context, 4 pixels correspond to kDefaultStep and other lengths scale with
    // them.
    if (!pDC)
        return n * kDefaultStep / 4;
    const CSize window = pDC->GetWindowExt();
    const CSize viewport = pDC->GetViewportExt();
    // With no viewport extent there is no scale to apply, so the length is taken one to one.
    // Otherwise a window of 1000 over a viewport of 250 turns 4 pixels into 16 units. Absolute
    // values are used because extents may be negative.
    if (viewport.cx == 0)
        return n;
    return MulDiv(n, std::abs(window.cx), std::abs(viewport.cx));
}

int CDrawEllipseCurve::GetViewStep(CObjectView* pView, CDC* pDC)
{
    if (pView && (pView->IsRenderingExport() || (pDC && pDC->IsPrinting())))
        return pView->GetHandleSize();
    const int pixels = pView && pView->GetViewMode() != 0 ? 8 : 4;
    const int step = DeviceToDocLength(pixels, pDC);
    // At high magnification the length can round to 0: a window of 100 over a viewport of 1000
    // makes 4 pixels 0.4 units. The step is then held at 1.
    return step > 0 ? step : 1;
}

CRect CDrawEllipseCurve::GetOutlineBounds(CObjectView* pView) const
{
    std::unique_ptr<CDC> pDC;
    if (pView) {
        pDC.reset(pView->CreateClientDC());
        pView->PrepareDC(pDC.get());
    }
    std::vector<POINT> points;
    std::vector<UINT> flags;
    const int count = FlattenPath(points, flags, GetViewStep(pView, pDC.get()));
    if (count == 0)
        return CRect(m_corners[0], m_corners[0]);
    COutlineRenderer renderer(m_outline, pDC.get());
    CRect bounds(points[0], points[0]);
    bounds.UnionRect(bounds, CRect(renderer.GetStrokeBounds(points.data(), flags.data(), count)));
    bounds.NormalizeRect();
    return bounds;
}

// Bounds of the bare path, without the stroke that GetOutlineBounds takes in. A null view is
// allowed and gives the default step.
CRect CDrawEllipseCurve::GetPathBounds(CObjectView* pView) const
{
    std::unique_ptr<CDC> pDC;
    if (pView) {
        pDC.reset(pView->CreateClientDC());
        pView->PrepareDC(pDC.get());
    }
    std::vector<POINT> points;
    const int count = FlattenPathPoints(points, GetViewStep(pView, pDC.get()));
    return GetPointsBounds(points.data(), count);
}

// ---- The gradient's axis for the export ---------------------------------------------------------

void CDrawEllipseCurve::GetGradientExtent(CObjectView* pView, LONG extent[4], const FillRecord& fill) const
{
    const bool radial = fill.subKind == FillRecord::kRadial || (fill.stopBlock && fill.stopBlock->shape == 1);
    if (radial) {
        CPoint c = m_rcBounds.CenterPoint();
        const int a = m_rcBounds.Width() / 2;
        const int b = m_rcBounds.Height() / 2;
        // Half the diagonal of the bounds, so that a centred circle reaches the corners: halves of
        // 300 and 400 give 500. An offset centre keeps this radius.
        const LONG r = static_cast<LONG>(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
        // The offsets are percentages of the half sizes, with positive y pointing up: 50 on a half
        // width of 300 moves the centre 150 to the right.
        if (fill.centerOffsetX != 0 || fill.centerOffsetY != 0) {
            c.x += static_cast<int>(fill.centerOffsetX * a / 100.0);
            c.y -= static_cast<int>(fill.centerOffsetY * b / 100.0);
        }
        extent[0] = c.x;
        extent[1] = c.y;
        extent[2] = r;
        extent[3] = r;
        return;
    }
    std::unique_ptr<CDC> pDC;
    if (pView) {
        pDC.reset(pView->CreateClientDC());
        pView->PrepareDC(pDC.get());
    }
    std::vector<POINT> points;
    const int count = FlattenPathPoints(points, std::max(1, DeviceToDocLength(4, pDC.get())));
    const CPoint c = GetPointsBounds(points.data(), count).CenterPoint();
    double angle = fill.gradientAngle;
    // For a linear fill with angle 0 this gives 270 degrees, where cs is about 0 and sn is -1, so
    // the axis runs along y through the centre.
    if (fill.subKind == FillRecord::kLinear || fill.subKind == FillRecord::kCenterLinear)
        angle += 270;
    const double cs = std::cos(angle * kPi / 180);
    const double sn = std::sin(angle * kPi / 180);
    // Both start at 0, so the range includes the centre. Each point is projected on the axis, and
    // the lowest and highest values become its two ends. The y terms carry a minus in the
    // projection and again on the way back; the signs have to agree.
    int low = 0;
    int high = 0;
    for (const POINT& p : points) {
        const int l = static_cast<int>((p.x - c.x) * cs - (p.y - c.y) * sn);
        low = std::min(low, l);
        high = std::max(high, l);
    }
    extent[0] = static_cast<LONG>(c.x + low * cs);
    extent[1] = static_cast<LONG>(c.y - low * sn);
    extent[2] = static_cast<LONG>(c.x + high * cs);
    extent[3] = static_cast<LONG>(c.y - high * sn);
}
