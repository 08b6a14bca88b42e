/*
 * Cuts point lists that cross themselves into outlines that turn at the crossings instead of
 * running through them. For each list the crossings are found first and sorted along their
 * segments; then a walk collects points from crossing to crossing, changing to the other segment
 * at each one, until an outline closes and a new start is looked for. All steps share the work
 * record, which must exist before any of them runs and is reset between lists. A list without
 * crossings, or whose walk does not finish, is kept or copied whole. One entry point replaces the
 * records of the caller's array, the other leaves its input alone and appends new records.
 */
#include "boolean/polygons/SelfIntersectionSplitter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "boolean/polygons/CrossingWalk.h"
#include "boolean/polygons/PolygonUnion.h"
#include "boolean/polygons/SelfCrossing.h"
#include "boolean/polygons/SplitterWork.h"
#include "core/SegmentGeometry.h"
#include "model/PolygonRecord.h"
#include "model/TelvaObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"

namespace {

// In coordinate units: how far ProbeSlot steps aside from a segment, and the shortest remainder of
// a segment it will probe beside.
constexpr double kProbeOffset = 2.0;

// Entries of `used` are 0 or 1, so the sum is the number of slots taken, from 0 to 4.
int UsedSlots(const CSelfCrossing& crossing)
{
    return crossing.used[0] + crossing.used[1] + crossing.used[2] + crossing.used[3];
}

void DeleteRecords(CPtrArray& records)
{
    CTelvaObj::DeletePolygons(records);
}

}  // namespace

// The work record holds raw pointers, so its crossings and unfinished outlines must be released
// before the record itself goes.
CSelfIntersectionSplitter::~CSelfIntersectionSplitter()
{
    if (m_pWork)
        ReleaseWork();
    delete m_pWork;
}

void CSelfIntersectionSplitter::EnsureWork(int mode, int orientation)
{
    if (m_pWork) {
        ReleaseWork();
        return;
    }
    m_pWork = new CSplitterWork;
    m_pWork->mode = mode;
    m_pWork->orientation = orientation;
}

// Results gather over the whole loop and replace the array's content at the end, so the outlines
// of a polygon take its place in the order. A polygon that was split is deleted; one that was not
// goes back as the same record, and a null entry stays null.
void CSelfIntersectionSplitter::Split(CPtrArray& polygons)
{
    EnsureWork(0, 0);
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
        PolygonRecord* polygon = static_cast<PolygonRecord*>(polygons[i]);
        m_pWork->polygon = polygon;
        if (polygon && SplitPolygon()) {
            // The walk reads the original points, so the record may be deleted only once
            // SplitPolygon has returned.
            CPtrArray replaced;
            replaced.Add(polygon);
            DeleteRecords(replaced);
        } else {
            m_pWork->results.Add(polygon);
        }
        m_pWork->polygon = nullptr;
    }
    polygons.RemoveAll();
    polygons.Append(m_pWork->results);
    // The records now belong to the caller's array, so the work record just forgets them.
    m_pWork->results.RemoveAll();
    ResetWork();
}

// Null entries are passed over. A polygon that is not split is added as a deep copy, so `out`
// never shares a record with the input.
void CSelfIntersectionSplitter::SplitInto(CPtrArray& out, const CPtrArray& polygons, int orientation)
{
    EnsureWork(1, orientation);
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i) {
        PolygonRecord* polygon = static_cast<PolygonRecord*>(polygons[i]);
        if (!polygon)
            continue;
        m_pWork->polygon = polygon;
        if (SplitPolygon())
            out.Append(m_pWork->results);
        else
            out.Add(CPolygonUnion::CopyPolygon(*polygon));
        // Emptied for each polygon, since its outlines already belong to `out` and would otherwise
        // be appended again with the next one.
        m_pWork->results.RemoveAll();
        m_pWork->polygon = nullptr;
    }
    ResetWork();
}

// Reads the second buffer as one int per point and counts the non-zero ones; without a buffer the
// answer is 0.
int CSelfIntersectionSplitter::CountMarkedPoints(const PolygonRecord& polygon)
{
    const int* flags = reinterpret_cast<const int*>(polygon.secondBuffer);
    int marked = 0;
    for (LONG i = 0; flags && i < polygon.pointCount; ++i)
        marked += flags[i] != 0;
    return marked;
}

// ---- One point list --------------------------------------------------------------------------

BOOL CSelfIntersectionSplitter::SplitPolygon()
{
    // Without a crossing the walk would have no place to start, and the caller keeps the list as
    // it is.
    if (!FindCrossings()) {
        ResetWork();
        return FALSE;
    }
    BuildSegmentStops();
    for (INT_PTR c = 0; c < m_pWork->crossings.GetSize(); ++c)
        std::memset(Crossing(c)->used, 0, sizeof(Crossing(c)->used));
    // Every piece uses two slots that no other piece uses, so a complete walk takes at most
    // twice as many pieces as there are crossings; more means the walk went wrong.
    const INT_PTR pieceLimit = 2 * m_pWork->crossings.GetSize() + 2;
    CCrossingWalk walk;
    BeginWalk(walk);
    BOOL complete = FALSE;
    // TracePiece answers TRUE when an outline has closed or a piece was passed over, and NextStart
    // then looks for another start. Otherwise the walk turns at the crossing it reached and goes
    // on. A figure eight has one crossing and four slots, so two pieces use it up, within the
    // limit of 4.
    for (INT_PTR pieces = 0; pieces < pieceLimit; ++pieces) {
        if (TracePiece(walk)) {
            if (!NextStart(walk)) {
                complete = TRUE;
                break;
            }
        } else {
            TurnAtCrossing(walk);
        }
    }
    if (!complete) {
        ResetWork();
        return FALSE;
    }
    // Outlines reach `results` only after a complete walk; an abandoned one leaves them in
    // `emitted`, where ResetWork deletes them. Emptying `emitted` here keeps that reset from
    // deleting records that `results` now holds.
    m_pWork->results.Append(m_pWork->emitted);
    m_pWork->emitted.RemoveAll();
    ResetWork();
    return TRUE;
}

CSelfCrossing* CSelfIntersectionSplitter::Crossing(INT_PTR i) const
{
    return static_cast<CSelfCrossing*>(m_pWork->crossings[i]);
}

// Wraps from the last point to point 0. Segments are numbered by their end point, 1 to pointCount
// - 1, so the wrap itself is no segment and cannot hold a crossing.
int CSelfIntersectionSplitter::NextIndex(int v) const
{
    return v + 1 == m_pWork->polygon->pointCount ? 0 : v + 1;
}

int CSelfIntersectionSplitter::PreviousIndex(int v) const
{
    return v == 0 ? static_cast<int>(m_pWork->polygon->pointCount) - 1 : v - 1;
}

// ---- Finding the crossings ---------------------------------------------------------------------

void CSelfIntersectionSplitter::BuildBlockBounds()
{
    const PolygonRecord& polygon = *m_pWork->polygon;
    const int n = polygon.points ? static_cast<int>(polygon.pointCount) : 0;
    const int block = CSplitterWork::kBlockSegments;
    auto& bounds = m_pWork->blockBounds;
    bounds.clear();
    for (int first = 0; first < n; first += block) {
        const int last = std::min(first + block, n) - 1;
        // Segment `first` begins at point first - 1, so the box must take in that point as well;
        // without it a crossing on the segment that joins two blocks could be skipped.
        const POINT& start = polygon.points[std::max(first - 1, 0)];
        CRect box(start.x, start.y, start.x, start.y);
        for (int v = std::max(first - 1, 0); v <= last; ++v) {
            const POINT& p = polygon.points[v];
            box.left = std::min(box.left, p.x);
            box.top = std::min(box.top, p.y);
            box.right = std::max(box.right, p.x);
            box.bottom = std::max(box.bottom, p.y);
        }
        bounds.push_back(box);
    }
}

BOOL CSelfIntersectionSplitter::FindCrossings()
{
    const PolygonRecord& polygon = *m_pWork->polygon;
    const int n = polygon.points ? static_cast<int>(polygon.pointCount) : 0;
    BuildBlockBounds();
    for (int i = 1; i < n; ++i) {
        // Searching only later segments finds each pair once. For the last segment the search is
        // held at that segment itself, which is parallel to itself and gives no crossing.
        int o = std::min(i + 1, n - 1);
        for (;;) {
            CSelfCrossing found;
            if (!FindNextCrossing(i, o, found))
                break;
            m_pWork->crossings.Add(new CSelfCrossing(found));
            if (found.vertices[3] == n - 1)
                break;
            // One segment may cross several others, so the search resumes right behind the one
            // just found. Crossings are thus stored by the number of the other segment, not by
            // their distance along this one.
            o = found.vertices[3] + 1;
        }
    }
    return !m_pWork->crossings.IsEmpty();
}

BOOL CSelfIntersectionSplitter::FindNextCrossing(int i, int o, CSelfCrossing& crossing) const
{
    const POINT* points = m_pWork->polygon->points;
    const int n = static_cast<int>(m_pWork->polygon->pointCount);
    const POINT a = points[i - 1];
    const double dx = static_cast<double>(points[i].x) - a.x;
    const double dy = static_cast<double>(points[i].y) - a.y;
    auto side = [&](int v) {
        return IsCrossPositiveD(dx, dy, static_cast<double>(points[v].x) - a.x, static_cast<double>(points[v].y) - a.y);
    };
    auto on = [&](int v) {
        return IsCrossZeroD(dx, dy, static_cast<double>(points[v].x) - a.x, static_cast<double>(points[v].y) - a.y);
    };
    // A run of segments whose bounds miss the segment's cannot cross or touch it: the search
    // steps over it, keeping the side its last point lies on.
    const LONG left = std::min(a.x, points[i].x), right = std::max(a.x, points[i].x);
    const LONG top = std::min(a.y, points[i].y), bottom = std::max(a.y, points[i].y);
    const int block = CSplitterWork::kBlockSegments;
    // The search begins with the segment that ends at point o, so the side of its start point is
    // needed first.
    BOOL previous = side(o - 1);
    for (int v = o; v < n; ++v) {
        if (v % block == 0) {
            const CRect& box = m_pWork->blockBounds[static_cast<size_t>(v / block)];
            // The comparisons are strict, so a block whose box merely touches the segment's is
            // still searched.
            if (box.right < left || box.left > right || box.bottom < top || box.top > bottom) {
                // Stops at the block's last point, and the loop's increment then enters the next
                // block. The side is taken afresh because the points between were not looked at.
                v = std::min(v + block, n) - 1;
                previous = side(v);
                continue;
            }
        }
        const BOOL current = side(v);
        if ((current != previous || on(v)) &&
            SegmentCrossingPoint(a, points[i], points[v - 1], points[v], crossing.point, crossing.along[0],
                                 crossing.along[1])) {
            crossing.vertices[0] = i - 1;
            crossing.vertices[1] = i;
            crossing.vertices[2] = v - 1;
            crossing.vertices[3] = v;
            return TRUE;
        }
        previous = current;
    }
    return FALSE;
}

// Both ends are excluded, unlike in CPolygonUnion::SegmentsCross, so neighbouring segments that
// share a point do not cross and neither does a vertex that only touches a segment.
BOOL CSelfIntersectionSplitter::SegmentCrossingPoint(POINT p1, POINT p2, POINT p3, POINT p4, CPoint& point, double& t,
                                                     double& u)
{
    if (!CPolygonUnion::SolveCrossing(p1, p2, p3, p4, t, u))
        return FALSE;
    if (!(t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0))
        return FALSE;
    // The offset from p1 is cut toward zero, which rounds the point toward p1: from x 10 to x 5 at
    // 0.5 the offset -2.5 becomes -2 and x is 8.
    point = CPoint(p1.x + static_cast<int>((static_cast<double>(p2.x) - p1.x) * t),
                   p1.y + static_cast<int>((static_cast<double>(p2.y) - p1.y) * t));
    return TRUE;
}

// Enters each crossing under both of its segments, sorts each segment's list from start to end and
// writes the place back into the crossing. Crossings found at 0.7 and then at 0.2 of a segment get
// the places 1 and 0. StepToNextCrossing relies on this order to find the neighbour on the same
// segment.
void CSelfIntersectionSplitter::BuildSegmentStops()
{
    auto& stops = m_pWork->segmentStops;
    stops.assign(static_cast<size_t>(m_pWork->polygon->pointCount), {});
    for (INT_PTR c = 0; c < m_pWork->crossings.GetSize(); ++c) {
        const CSelfCrossing& crossing = *Crossing(c);
        stops[static_cast<size_t>(crossing.vertices[1])].push_back({static_cast<int>(c), 0});
        stops[static_cast<size_t>(crossing.vertices[3])].push_back({static_cast<int>(c), 1});
    }
    for (auto& list : stops) {
        std::stable_sort(list.begin(), list.end(), [&](const CSplitterWork::Stop& x, const CSplitterWork::Stop& y) {
            return Crossing(x.crossing)->along[x.side] < Crossing(y.crossing)->along[y.side];
        });
        for (size_t k = 0; k < list.size(); ++k)
            Crossing(list[k].crossing)->stop[list[k].side] = static_cast<int>(k);
    }
}

// ---- The walk ----------------------------------------------------------------------------------

void CSelfIntersectionSplitter::BeginWalk(CCrossingWalk& walk)
{
    // Begins at the first crossing, going forward along its second segment. At least one crossing
    // must exist.
    walk = CCrossingWalk();
    walk.current = 0;
    walk.leavingSlot = 3;
    walk.forward = 1;
    StepToNextCrossing(walk);
}

void CSelfIntersectionSplitter::StepToNextCrossing(CCrossingWalk& walk)
{
    const CSelfCrossing& from = *Crossing(walk.current);
    // Halving the slot gives the segment and the remainder gives the direction: slot 3 is the
    // second segment forward, slot 2 the same segment backward.
    const int side = walk.leavingSlot / 2;
    const int segment = from.vertices[2 * side + 1];
    const auto& stops = m_pWork->segmentStops;
    const int stop = from.stop[side];
    walk.forward = walk.leavingSlot % 2;
    walk.vertexCount = 0;
    const CSplitterWork::Stop* found = nullptr;
    const std::vector<CSplitterWork::Stop>& own = stops[static_cast<size_t>(segment)];
    // With another crossing further along the same segment, no point of the list lies between the
    // two, and vertexCount stays 0.
    if (walk.forward && stop + 1 < static_cast<int>(own.size())) {
        found = &own[static_cast<size_t>(stop) + 1];
    } else if (!walk.forward && stop > 0) {
        found = &own[static_cast<size_t>(stop) - 1];
    } else {
        // Along the points to the next segment that holds a crossing; the crossing left is on
        // one, so at most one round is walked.
        const int n = static_cast<int>(m_pWork->polygon->pointCount);
        // Going forward, the first point passed is the segment's end; going backward, it is its
        // start. For the list (0,0), (10,10), (10,0), (0,10), (0,0), leaving the only crossing by
        // slot 3 passes points 3, 4 and 0 and arrives on segment 1.
        int v = walk.forward ? segment : segment - 1;
        walk.firstVertex = v;
        for (int steps = 0; steps <= n && !found; ++steps) {
            ++walk.vertexCount;
            const int next = walk.forward ? v + 1 : v;
            if (next >= 1 && next < n && !stops[static_cast<size_t>(next)].empty()) {
                const auto& list = stops[static_cast<size_t>(next)];
                // A segment entered at its start meets its first stop first; one entered at its
                // end meets its last stop first.
                found = walk.forward ? &list.front() : &list.back();
                break;
            }
            v = walk.forward ? NextIndex(v) : PreviousIndex(v);
        }
    }
    // `found` is read below, so it falls back on the stop the walk left, with no points between.
    if (!found) {
        found = &own[static_cast<size_t>(stop)];
        walk.vertexCount = 0;
    }
    walk.next = found->crossing;
    // A walk going forward arrives from the segment's start, which is the side of slot 0 or 2; one
    // going backward arrives from the end, at slot 1 or 3.
    walk.arrivingSlot = 2 * found->side + (walk.forward ? 0 : 1);
    walk.skip = 0;
}

BOOL CSelfIntersectionSplitter::TracePiece(const CCrossingWalk& walk)
{
    CSelfCrossing& from = *Crossing(walk.current);
    CSelfCrossing& to = *Crossing(walk.next);
    // A skipped piece takes its slots, so it is not started again, but adds no points.
    if (walk.skip) {
        from.used[walk.leavingSlot] = 1;
        to.used[walk.arrivingSlot] = 1;
        return TRUE;
    }
    const POINT* points = m_pWork->polygon->points;
    CArray<CPoint, CPoint>& collector = m_pWork->collector;
    // Successive pieces both add the crossing between them; EmitOutline drops the repeat.
    collector.Add(from.point);
    int v = walk.firstVertex;
    for (int k = 0; k < walk.vertexCount; ++k) {
        collector.Add(CPoint(points[v]));
        v = walk.forward ? NextIndex(v) : PreviousIndex(v);
    }
    collector.Add(to.point);
    from.used[walk.leavingSlot] = 1;
    to.used[walk.arrivingSlot] = 1;
    // Loops close where they began; re-traced outlines once every way out of a crossing is taken.
    const BOOL closed = m_pWork->mode == 1 ? collector[collector.GetSize() - 1] == collector[0] : UsedSlots(to) == 4;
    if (!closed)
        return FALSE;
    EmitOutline();
    return TRUE;
}

void CSelfIntersectionSplitter::EmitOutline()
{
    CArray<CPoint, CPoint>& collector = m_pWork->collector;
    std::vector<POINT> kept;
    kept.reserve(static_cast<size_t>(collector.GetSize()));
    for (INT_PTR i = 0; i < collector.GetSize(); ++i) {
        const CPoint& p = collector[i];
        // Crossing points stored twice, and the equal first and last points of a closed list,
        // become one point here. Only neighbours are compared, so an outline may still pass the
        // same place twice.
        if (kept.empty() || kept.back().x != p.x || kept.back().y != p.y)
            kept.push_back(p);
    }
    collector.RemoveAll();
    UntwistRoundedCrossings(kept);
    PolygonRecord* outline = new PolygonRecord;
    outline->pointCount = static_cast<LONG>(kept.size());
    outline->points = new POINT[kept.size()];
    std::copy(kept.begin(), kept.end(), outline->points);
    // Sets only the index ranges of the spans; no bounds are computed here.
    CPolygonUnion::BuildSpans(*outline);
    m_pWork->emitted.Add(outline);
}

void CSelfIntersectionSplitter::UntwistRoundedCrossings(std::vector<POINT>& outline)
{
    // Four different points are the least that can hold a twist, so with the repeated closing
    // point an outline needs five. One that is not closed is left alone.
    if (outline.size() < 5 || outline.front().x != outline.back().x || outline.front().y != outline.back().y)
        return;
    // Without the closing point the indices can wrap around the ring, so a twist across the start
    // is found too.
    std::vector<POINT> ring(outline.begin(), outline.end() - 1);
    // Each cut takes a point away, so the passes end.
    for (BOOL bCut = TRUE; bCut && ring.size() >= 4;) {
        bCut = FALSE;
        for (size_t k = 0; k < ring.size() && ring.size() >= 4; ++k) {
            const size_t m = ring.size();
            const POINT before = ring[(k + m - 1) % m], at = ring[k], after = ring[(k + 1) % m], beyond = ring[(k + 2) % m];
            CPoint point;
            double t = 0.0, u = 0.0;
            // Tests the segments on either side of the one from `at` to `after`. With (0,0),
            // (10,10), (10,0), (0,10) they cross at (5,5), and the ring becomes (0,0), (5,5),
            // (0,10).
            if (!SegmentCrossingPoint(before, at, after, beyond, point, t, u))
                continue;
            // The twist's two points give way to the crossing of the segments either side.
            ring[k] = point;
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>((k + 1) % m));
            bCut = TRUE;
        }
    }
    // The cut may have changed or removed the first point, so the ring is closed again with
    // whichever point is first now.
    outline.assign(ring.begin(), ring.end());
    outline.push_back(ring.front());
    // The crossing may round onto a neighbour.
    outline.erase(std::unique(outline.begin(), outline.end(),
                              [](const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }),
                  outline.end());
}

void CSelfIntersectionSplitter::TurnAtCrossing(CCrossingWalk& walk)
{
    const CSelfCrossing& at = *Crossing(walk.next);
    const POINT* points = m_pWork->polygon->points;
    POINT q[4];
    for (int s = 0; s < 4; ++s)
        q[s] = points[at.vertices[s]];
    const double ax = static_cast<double>(q[1].x) - q[0].x, ay = static_cast<double>(q[1].y) - q[0].y;
    const double bx = static_cast<double>(q[3].x) - q[2].x, by = static_cast<double>(q[3].y) - q[2].y;
    const int arrived = walk.arrivingSlot;
    // An odd arriving slot means the walk came backward along its segment, so the direction of
    // travel is the segment's direction reversed.
    const double sign = arrived % 2 ? -1.0 : 1.0;
    const double tx = sign * (arrived < 2 ? ax : bx), ty = sign * (arrived < 2 ? ay : by);
    const double fx = arrived < 2 ? bx : ax, fy = arrived < 2 ? by : ay;
    const double cross = tx * fy - ty * fx;
    const BOOL clockwise = m_pWork->orientation ? cross < 0.0 : cross > 0.0;
    const int back = arrived < 2 ? 2 : 0;  // the other segment's backward slot
    int leave = 0;
    // Either choice lies on the other segment, so the walk never runs straight on. A free slot
    // goes before the preferred turn: in the figure eight above, the walk arrives along (10,10),
    // the other segment runs (-10,10) and the cross product is 200, which favours slot 3; that one
    // is taken, so slot 2 is used.
    if (at.used[back])
        leave = back + 1;
    else if (at.used[back + 1])
        leave = back;
    else
        leave = clockwise ? back + 1 : back;
    walk.current = walk.next;
    walk.leavingSlot = leave;
    StepToNextCrossing(walk);
}

// Where a new outline starts once one has closed: the first crossing with free slots left. Every
// crossing is looked at, also after an outline that began and ended at one crossing, so that
// loops elsewhere on the list are not lost.
BOOL CSelfIntersectionSplitter::NextStart(CCrossingWalk& walk)
{
    // Mode 1 passes over a crossing once two of its slots are taken, the other mode once three
    // are.
    const int limit = m_pWork->mode == 1 ? 2 : 3;
    for (INT_PTR c = 0; c < m_pWork->crossings.GetSize(); ++c) {
        CSelfCrossing& crossing = *Crossing(c);
        if (UsedSlots(crossing) >= limit)
            continue;
        walk.current = static_cast<int>(c);
        walk.skip = 0;
        if (UsedSlots(crossing) > 0)
            walk.leavingSlot = static_cast<int>(std::find(crossing.used, crossing.used + 4, 0) - crossing.used);
        else
            walk.leavingSlot = ProbeSlot(crossing);
        StepToNextCrossing(walk);
        // Must follow StepToNextCrossing, which clears `skip` and sets the points that are
        // checked.
        walk.skip = m_pWork->mode == 1 && PassesUnmovedPoint(walk);
        return TRUE;
    }
    return FALSE;
}

// Slot 1 when the point 2 units left of the first segment, beside its end, lies inside the
// list's region, else slot 3. A first segment ending closer than 2 units to the crossing is
// probed beside the following point instead; each place is tried once.
int CSelfIntersectionSplitter::ProbeSlot(const CSelfCrossing& crossing)
{
    const POINT* points = m_pWork->polygon->points;
    const POINT p = points[crossing.vertices[1]];
    double dx = static_cast<double>(p.x) - crossing.point.x, dy = static_cast<double>(p.y) - crossing.point.y;
    double length = std::hypot(dx, dy);
    POINT base = p;
    // Too little of the segment is left beyond the crossing, so the direction is taken from its
    // end to the following point.
    if (length < kProbeOffset) {
        base = points[NextIndex(crossing.vertices[1])];
        dx = static_cast<double>(base.x) - p.x;
        dy = static_cast<double>(base.y) - p.y;
        length = std::hypot(dx, dy);
        // Two equal points give no direction, and the division below would be by zero.
        if (length == 0.0)
            return 3;
    }
    // Turns the direction by a right angle and scales it to the offset. For (3,4) with length 5
    // the steps 1.6 and 1.2 are cut to 1 each, so the probe lies at x + 1, y - 1.
    const int x = base.x + static_cast<int>(kProbeOffset * dy / length);
    const int y = base.y - static_cast<int>(kProbeOffset * dx / length);
    // The one pixel of the list's alternate-fill region, without making the whole region.
    const PolygonRecord& polygon = *m_pWork->polygon;
    return PolygonRgnContains(polygon.points, static_cast<int>(polygon.pointCount), ALTERNATE, x, y) ? 1 : 3;
}

// In loop mode, a point whose offset vector (first buffer, two doubles a point) is zero.
BOOL CSelfIntersectionSplitter::PassesUnmovedPoint(const CCrossingWalk& walk) const
{
    // Visits the same points TracePiece would collect for this piece. Without a buffer, or with no
    // points between the crossings, the answer is FALSE.
    const double* vectors = reinterpret_cast<const double*>(m_pWork->polygon->firstBuffer);
    if (!vectors)
        return FALSE;
    int v = walk.firstVertex;
    for (int k = 0; k < walk.vertexCount; ++k) {
        if (vectors[2 * v] == 0.0 && vectors[2 * v + 1] == 0.0)
            return TRUE;
        v = walk.forward ? NextIndex(v) : PreviousIndex(v);
    }
    return FALSE;
}

int CSelfIntersectionSplitter::ShorterLobeSlot() const
{
    const CSelfCrossing& crossing = *Crossing(0);
    auto forwardSteps = [&](int from, int to) {
        int steps = 0;
        for (int v = from; v != to && steps <= m_pWork->polygon->pointCount; v = NextIndex(v))
            ++steps;
        return steps;
    };
    return forwardSteps(crossing.vertices[1], crossing.vertices[2]) > forwardSteps(crossing.vertices[3], crossing.vertices[0])
               ? 1
               : 3;
}

// ---- The work record ---------------------------------------------------------------------------

void CSelfIntersectionSplitter::ResetWork()
{
    // The array holds bare pointers, so each crossing is deleted before the array is emptied.
    // `results` is left alone, because Split gathers in it over several lists while this runs
    // after each.
    for (INT_PTR c = 0; c < m_pWork->crossings.GetSize(); ++c)
        delete Crossing(c);
    m_pWork->crossings.RemoveAll();
    m_pWork->segmentStops.clear();
    m_pWork->collector.RemoveAll();
    DeleteRecords(m_pWork->emitted);
}

// The records a call was working on still belong to the caller's array, also after a call that
// did not finish, so they are let go rather than deleted.
void CSelfIntersectionSplitter::ReleaseWork()
{
    ResetWork();
    m_pWork->results.RemoveAll();
    m_pWork->polygon = nullptr;
}
