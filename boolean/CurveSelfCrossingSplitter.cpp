// The outline is flattened into chords only to find where it crosses itself; the segments are
// then cut there exactly, and the pieces re-linked so that every crossing is passed by turning
// onto the other branch in the direction of travel. The loops this gives never cross, and
// together they fill what the outline filled with the alternate rule.
#include "boolean/CurveSelfCrossingSplitter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "boolean/PieceGrid.h"
#include "core/BezierSegment.h"
#include "core/DoublePoint.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"

namespace {

// A crossing nearer than this to a node is moved onto the node: the cut there would leave a
// piece too short to tell apart. Crossings nearer than a unit to each other, which would meet
// at one whole point, are left alone.
constexpr double kMinSeparation = 2.0;
constexpr double kMinCrossingSeparation = 1.0;
// Branches that cross within a unit of each other meet at one point: so many at most.
constexpr int kMaxBranches = 4;
constexpr int kChordLength = 20;
constexpr int kMinCurveChords = 8;
constexpr int kMaxCurveChords = 64;
// Loops are measured and told apart along chords this long: loops meet at shallow crossings
// only a unit or two apart.
constexpr int kAreaChordLength = 4;
constexpr int kMinAreaChords = 16;
constexpr int kMaxAreaChords = 256;
// Loops smaller than this (square units) are slivers of rounding, not outlines.
constexpr double kMinLoopArea = 1.0;
// Two passes of one segment this near in parameter are one branch through a meeting point.
constexpr double kSameBranchT = 0.01;
// How far from a crossing the directions of the branches are measured.
constexpr double kDirectionReach = 30.0;

struct Chord {
    DoublePoint a, b;
    int segment;
    double t0, t1;
};

struct Crossing {
    CPoint point;
    // The pieces that end at it, one a branch: two, or more where branches meet at one point.
    int ends[kMaxBranches] = {-1, -1, -1, -1};
    int endCount = 0;
    int branchCount = 2;
    int segments[kMaxBranches] = {-1, -1, -1, -1};
    double ts[kMaxBranches] = {};
    // A crossing this near a node is moved onto the node: the segment passing it is cut there.
    int node = -1;
    int passing = -1;
    double passingT = 0.0;
    bool linked = true;       // false where the branches only touch
    int chords[2] = {-1, -1}; // the chords that met there
};

struct Cut {
    double t;
    int crossing;
};

int ChordCount(const CBezierSegment& s)
{
    if (!CBooleanOperation::IsCurveKind(s))
        return 1;
    return std::clamp(GetSegmentStepCount(s, kChordLength), kMinCurveChords, kMaxCurveChords);
}

std::vector<Chord> Flatten(const CCurveSubpath& path)
{
    std::vector<Chord> chords;
    for (int i = 0; i < path.GetSegmentCount(); ++i) {
        const CBezierSegment& s = *path.GetSegment(i);
        const int m = ChordCount(s);
        DoublePoint previous = GetShapeSegmentPoint(s, 0.0);
        for (int k = 1; k <= m; ++k) {
            const double t = static_cast<double>(k) / m;
            const DoublePoint point = GetShapeSegmentPoint(s, t);
            chords.push_back({previous, point, i, static_cast<double>(k - 1) / m, t});
            previous = point;
        }
    }
    return chords;
}

CRect ChordBox(const Chord& c)
{
    return CRect(static_cast<int>(std::floor(std::min(c.a.x, c.b.x))) - 1,
                 static_cast<int>(std::floor(std::min(c.a.y, c.b.y))) - 1,
                 static_cast<int>(std::ceil(std::max(c.a.x, c.b.x))) + 1,
                 static_cast<int>(std::ceil(std::max(c.a.y, c.b.y))) + 1);
}

// A crossing of the two chords: s along c, r along d, past the start of both and up to their
// ends, so that a crossing at a shared sample point is met by the one pair of chords ending there.
bool ChordsCross(const Chord& c, const Chord& d, double& s, double& r)
{
    const double ex = c.b.x - c.a.x, ey = c.b.y - c.a.y;
    const double fx = d.b.x - d.a.x, fy = d.b.y - d.a.y;
    const double den = ex * fy - ey * fx;
    if (den == 0.0)
        return false;
    const double gx = d.a.x - c.a.x, gy = d.a.y - c.a.y;
    s = (gx * fy - gy * fx) / den;
    r = (gx * ey - gy * ex) / den;
    return s > 0.0 && s <= 1.0 && r > 0.0 && r <= 1.0;
}

double Distance(DoublePoint a, CPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The node (the index of the segment it starts) that the point lies near on the segment, or -1.
int NearNode(const CCurveSubpath& path, int segment, CPoint point)
{
    const CBezierSegment& s = *path.GetSegment(segment);
    if (Distance(GetShapeSegmentPoint(s, 0.0), point) < kMinSeparation)
        return segment;
    if (Distance(GetShapeSegmentPoint(s, 1.0), point) < kMinSeparation)
        return (segment + 1) % path.GetSegmentCount();
    return -1;
}

// A point some way along the segment from t towards `toward` (0 or 1), for a direction.
DoublePoint PointTowards(const CBezierSegment& s, double t, double toward)
{
    const double reach = std::hypot(s.control1.x - s.start.x, s.control1.y - s.start.y) +
                         std::hypot(s.control2.x - s.control1.x, s.control2.y - s.control1.y) +
                         std::hypot(s.end.x - s.control2.x, s.end.y - s.control2.y);
    const double step = reach > 0.0 ? std::min(0.5, kDirectionReach / reach) : 0.5;
    return GetShapeSegmentPoint(s, toward > t ? std::min(1.0, t + step) : std::max(0.0, t - step));
}

double AngleFrom(CPoint origin, DoublePoint p)
{
    return std::atan2(p.y - origin.y, p.x - origin.x);
}

// Whether c lies on the arc turning counterclockwise from a to b.
bool OnArc(double a, double b, double c)
{
    constexpr double kTurn = 2.0 * 3.14159265358979;
    auto turn = [&](double x) { return std::fmod(std::fmod(x - a, kTurn) + kTurn, kTurn); };
    return turn(c) < turn(b);
}

// Whether the passing segment crosses the outline at the node, or only touches it there: it
// crosses when its two halves leave the node on either side of the node's two segments.
bool CrossesAtNode(const CCurveSubpath& path, const Crossing& c)
{
    const int n = path.GetSegmentCount();
    const CBezierSegment& before = *path.GetSegment((c.node + n - 1) % n);
    const CBezierSegment& after = *path.GetSegment(c.node);
    const CBezierSegment& passing = *path.GetSegment(c.passing);
    const double in = AngleFrom(c.point, PointTowards(before, 1.0, 0.0));
    const double out = AngleFrom(c.point, PointTowards(after, 0.0, 1.0));
    const double back = AngleFrom(c.point, PointTowards(passing, c.passingT, 0.0));
    const double on = AngleFrom(c.point, PointTowards(passing, c.passingT, 1.0));
    return OnArc(in, out, back) != OnArc(in, out, on);
}

// Records a crossing of the passing segment near the node, moved onto the node; a second one
// of the same pair is the same passage (it cut the corner). FALSE when it lies too near
// another crossing, or the node's own segments pass it.
bool AddNodeCrossing(const CCurveSubpath& path, int node, int passing, double t, std::vector<Crossing>& crossings)
{
    const int n = path.GetSegmentCount();
    if (passing == node || passing == (node + n - 1) % n)
        return false;
    const CPoint point = path.GetSegment(node)->start;
    for (const Crossing& other : crossings) {
        if (other.node == node && other.passing == passing)
            return true;
        if (CBooleanOperation::Distance(other.point, point) < kMinCrossingSeparation)
            return false;
    }
    Crossing crossing;
    crossing.point = point;
    crossing.node = node;
    crossing.passing = passing;
    crossing.passingT = t;
    crossings.push_back(crossing);
    return true;
}

// The whole point next to the crossing that lies on the same side as the crossing of every
// other chord passing within a unit or two, so that rounding carries it across none of them.
CPoint RoundCrossing(DoublePoint exact, const std::vector<Chord>& chords, const CPieceGrid& grid, int first, int second)
{
    const CPoint rounded(static_cast<int>(std::lround(exact.x)), static_cast<int>(std::lround(exact.y)));
    const int left = static_cast<int>(std::floor(exact.x)), top = static_cast<int>(std::floor(exact.y));
    std::vector<int> near;
    grid.Query(CRect(left - 2, top - 2, left + 3, top + 3), near);
    auto side = [](const Chord& k, double x, double y) {
        return (k.b.x - k.a.x) * (y - k.a.y) - (k.b.y - k.a.y) * (x - k.a.x);
    };
    std::vector<CPoint> candidates = {rounded, {left, top}, {left + 1, top}, {left, top + 1}, {left + 1, top + 1}};
    for (const CPoint candidate : candidates) {
        bool bClear = true;
        for (int k : near) {
            const Chord& chord = chords[static_cast<size_t>(k)];
            if (chord.segment == chords[static_cast<size_t>(first)].segment ||
                chord.segment == chords[static_cast<size_t>(second)].segment)
                continue;
            const double before = side(chord, exact.x, exact.y), after = side(chord, candidate.x, candidate.y);
            if ((before > 0.0 && after < 0.0) || (before < 0.0 && after > 0.0))
                bClear = false;
        }
        if (bClear)
            return candidate;
    }
    return rounded;
}

// Adds the two branches of a crossing found within a unit of another to that one, where they
// are not its branches already; FALSE when a segment would pass it twice or too many meet.
bool AddBranches(Crossing& junction, int id, int segment1, double t1, int segment2, double t2,
                 std::vector<std::vector<Cut>>& cuts)
{
    for (const auto& [segment, t] : {std::pair<int, double>{segment1, t1}, std::pair<int, double>{segment2, t2}}) {
        bool bKnown = false;
        for (int b = 0; b < junction.branchCount; ++b) {
            if (junction.segments[b] != segment)
                continue;
            if (std::fabs(junction.ts[b] - t) > kSameBranchT)
                return false;
            bKnown = true;
        }
        if (bKnown)
            continue;
        if (junction.branchCount == kMaxBranches)
            return false;
        junction.segments[junction.branchCount] = segment;
        junction.ts[junction.branchCount++] = t;
        cuts[static_cast<size_t>(segment)].push_back({t, id});
    }
    return true;
}

// Every crossing of the outline with itself, each a point and a cut on both segments; FALSE
// when two of them, or one and a node, lie too close together.
bool FindCrossings(const CCurveSubpath& path, std::vector<Crossing>& crossings, std::vector<std::vector<Cut>>& cuts)
{
    const std::vector<Chord> chords = Flatten(path);
    const int n = static_cast<int>(chords.size());
    std::vector<CRect> boxes;
    boxes.reserve(chords.size());
    for (const Chord& c : chords)
        boxes.push_back(ChordBox(c));
    CPieceGrid grid;
    grid.Build(boxes);
    std::vector<int> near;
    cuts.assign(static_cast<size_t>(path.GetSegmentCount()), {});
    for (int c = 0; c < n; ++c) {
        grid.Query(boxes[static_cast<size_t>(c)], near);
        for (int d : near) {
            if (d <= c + 1 || (c == 0 && d == n - 1))
                continue;
            double s = 0.0, r = 0.0;
            const Chord& first = chords[static_cast<size_t>(c)];
            const Chord& second = chords[static_cast<size_t>(d)];
            if (!ChordsCross(first, second, s, r))
                continue;
            const CPoint point = RoundCrossing({first.a.x + s * (first.b.x - first.a.x), first.a.y + s * (first.b.y - first.a.y)},
                                               chords, grid, c, d);
            const double tFirst = first.t0 + s * (first.t1 - first.t0);
            const double tSecond = second.t0 + r * (second.t1 - second.t0);
            const int nodeFirst = NearNode(path, first.segment, point);
            const int nodeSecond = NearNode(path, second.segment, point);
            if (nodeFirst >= 0 && nodeSecond >= 0)
                return false;
            if (nodeFirst >= 0 || nodeSecond >= 0) {
                if (!(nodeFirst >= 0 ? AddNodeCrossing(path, nodeFirst, second.segment, tSecond, crossings)
                                     : AddNodeCrossing(path, nodeSecond, first.segment, tFirst, crossings)))
                    return false;
                continue;
            }
            bool bSame = false;
            int meeting = -1;
            for (size_t o = 0; o < crossings.size(); ++o) {
                const Crossing& other = crossings[o];
                if (CBooleanOperation::Distance(other.point, point) >= kMinCrossingSeparation)
                    continue;
                // Met again by the neighbouring chords at the sample point they share.
                bSame = std::abs(other.chords[0] - c) <= 1 && std::abs(other.chords[1] - d) <= 1;
                if (bSame)
                    break;
                if (other.node >= 0 || meeting >= 0)
                    return false;
                meeting = static_cast<int>(o);
            }
            if (bSame)
                continue;
            if (meeting >= 0) {
                if (!AddBranches(crossings[static_cast<size_t>(meeting)], meeting, first.segment, tFirst,
                                 second.segment, tSecond, cuts))
                    return false;
                continue;
            }
            const int id = static_cast<int>(crossings.size());
            Crossing crossing;
            crossing.point = point;
            crossing.chords[0] = c;
            crossing.chords[1] = d;
            crossing.segments[0] = first.segment;
            crossing.segments[1] = second.segment;
            crossing.ts[0] = tFirst;
            crossing.ts[1] = tSecond;
            crossings.push_back(crossing);
            cuts[static_cast<size_t>(first.segment)].push_back({tFirst, id});
            cuts[static_cast<size_t>(second.segment)].push_back({tSecond, id});
        }
    }
    // A crossing on a node ends the segment before it; the passing segment is cut there too,
    // also where it only touches, so that the outlines meet at the node and nowhere else.
    const int segments = path.GetSegmentCount();
    for (size_t id = 0; id < crossings.size(); ++id) {
        Crossing& c = crossings[id];
        if (c.node < 0)
            continue;
        c.linked = CrossesAtNode(path, c);
        cuts[static_cast<size_t>((c.node + segments - 1) % segments)].push_back({1.0, static_cast<int>(id)});
        cuts[static_cast<size_t>(c.passing)].push_back({c.passingT, static_cast<int>(id)});
    }
    return true;
}

// The outline's segments cut at every crossing, in path order; each crossing learns the two
// pieces that end at it.
bool CutAtCrossings(const CCurveSubpath& path, std::vector<Crossing>& crossings,
                    std::vector<std::vector<Cut>>& cuts, std::vector<CBezierSegment>& pieces)
{
    for (int i = 0; i < path.GetSegmentCount(); ++i) {
        auto& segmentCuts = cuts[static_cast<size_t>(i)];
        std::sort(segmentCuts.begin(), segmentCuts.end(), [](const Cut& a, const Cut& b) { return a.t < b.t; });
        CBezierSegment rest = *path.GetSegment(i);
        double done = 0.0;
        for (const Cut& cut : segmentCuts) {
            if (cut.t >= 1.0) {
                // The crossing is this segment's end node: the last piece ends there.
                Crossing& crossing = crossings[static_cast<size_t>(cut.crossing)];
                if (crossing.endCount == crossing.branchCount)
                    return false;
                crossing.ends[crossing.endCount++] = static_cast<int>(pieces.size());
                break;
            }
            const double local = (cut.t - done) / (1.0 - done);
            if (!(local > 0.0 && local < 1.0))
                return false;
            Crossing& crossing = crossings[static_cast<size_t>(cut.crossing)];
            CBezierSegment parts[2];
            CBooleanOperation::SplitSegmentCopy(rest, local, parts);
            CBooleanOperation::MoveSegmentEnd(parts[0], crossing.point);
            CBooleanOperation::MoveSegmentStart(parts[1], crossing.point);
            if (crossing.endCount == crossing.branchCount)
                return false;
            crossing.ends[crossing.endCount++] = static_cast<int>(pieces.size());
            pieces.push_back(parts[0]);
            rest = parts[1];
            done = cut.t;
        }
        pieces.push_back(rest);
    }
    return std::all_of(crossings.begin(), crossings.end(), [](const Crossing& c) { return c.endCount == c.branchCount; });
}

std::vector<DoublePoint> LoopPolygon(const std::vector<CBezierSegment>& loop)
{
    std::vector<DoublePoint> points;
    for (const CBezierSegment& s : loop) {
        const int m = CBooleanOperation::IsCurveKind(s)
                          ? std::clamp(GetSegmentStepCount(s, kAreaChordLength), kMinAreaChords, kMaxAreaChords)
                          : 1;
        for (int k = 0; k < m; ++k)
            points.push_back(GetShapeSegmentPoint(s, static_cast<double>(k) / m));
    }
    return points;
}

double PolygonArea(const std::vector<DoublePoint>& p)
{
    double sum = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const DoublePoint& a = p[i];
        const DoublePoint& b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2.0;
}

bool InsidePolygon(DoublePoint q, const std::vector<DoublePoint>& p)
{
    bool inside = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].y > q.y) != (p[j].y > q.y) &&
            q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside;
}

void Reverse(std::vector<CBezierSegment>& loop)
{
    std::reverse(loop.begin(), loop.end());
    CPtrArray segments;
    for (CBezierSegment& s : loop)
        segments.Add(&s);
    CCurveCore::ReverseSegments(segments);
}

// Turns the loop so that it starts at the point; FALSE when no piece starts there.
bool StartAt(std::vector<CBezierSegment>& loop, CPoint point)
{
    const auto found = std::find_if(loop.begin(), loop.end(), [&](const CBezierSegment& s) {
        return s.start.x == point.x && s.start.y == point.y;
    });
    if (found == loop.end())
        return false;
    std::rotate(loop.begin(), found, loop.end());
    return true;
}

int Root(std::vector<int>& parent, int i)
{
    while (parent[static_cast<size_t>(i)] != i)
        i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    return i;
}

// Links the branches meeting at one point so that no two of the ways through it cross: round
// the point, each arriving half is paired with a leaving one as brackets pair.
void LinkMeetingBranches(const Crossing& c, const std::vector<CBezierSegment>& pieces, std::vector<int>& next)
{
    const int n = static_cast<int>(pieces.size());
    struct Half {
        double angle;
        int piece;   // the arriving piece, or the leaving one
        bool arriving;
    };
    std::vector<Half> halves;
    for (int b = 0; b < c.branchCount; ++b) {
        const int in = c.ends[b], out = (c.ends[b] + 1) % n;
        halves.push_back({AngleFrom(c.point, PointTowards(pieces[static_cast<size_t>(in)], 1.0, 0.0)), in, true});
        halves.push_back({AngleFrom(c.point, PointTowards(pieces[static_cast<size_t>(out)], 0.0, 1.0)), out, false});
    }
    std::sort(halves.begin(), halves.end(), [](const Half& a, const Half& b) { return a.angle < b.angle; });
    // Start just past the lowest running count, so that every leaving half finds an open one.
    int count = 0, lowest = 0;
    size_t start = 0;
    for (size_t h = 0; h < halves.size(); ++h) {
        count += halves[h].arriving ? 1 : -1;
        if (count < lowest) {
            lowest = count;
            start = h + 1;
        }
    }
    std::vector<int> open;
    for (size_t k = 0; k < halves.size(); ++k) {
        const Half& h = halves[(start + k) % halves.size()];
        if (h.arriving) {
            open.push_back(h.piece);
        } else if (!open.empty()) {
            next[static_cast<size_t>(open.back())] = h.piece;
            open.pop_back();
        }
    }
}

// Which loops must be turned round, by their depth of nesting: the largest lies in no other,
// and two loops that meet at a crossing are side by side turning opposite ways or one within
// the other turning alike, so that exactly one of each such pair is turned. Loops the
// crossings do not reach are judged by a probe point against the others.
std::vector<bool> ReversedLoops(const std::vector<Crossing>& crossings, const std::vector<int>& loopOf,
                                const std::vector<std::vector<DoublePoint>>& polygons, const std::vector<double>& areas,
                                const std::vector<std::vector<CBezierSegment>>& loops)
{
    const size_t count = loops.size();
    std::vector<std::vector<size_t>> neighbours(count);
    for (const Crossing& c : crossings) {
        if (!c.linked || c.branchCount != 2)
            continue;
        const size_t a = static_cast<size_t>(loopOf[static_cast<size_t>(c.ends[0])]);
        const size_t b = static_cast<size_t>(loopOf[static_cast<size_t>(c.ends[1])]);
        neighbours[a].push_back(b);
        neighbours[b].push_back(a);
    }
    std::vector<bool> reversed(count, false), known(count, false);
    size_t largest = 0;
    for (size_t l = 1; l < count; ++l) {
        if (std::fabs(areas[l]) > std::fabs(areas[largest]))
            largest = l;
    }
    std::vector<size_t> queue{largest};
    reversed[largest] = areas[largest] < 0.0;
    known[largest] = true;
    for (size_t q = 0; q < queue.size(); ++q) {
        for (size_t m : neighbours[queue[q]]) {
            if (!known[m]) {
                known[m] = true;
                reversed[m] = !reversed[queue[q]];
                queue.push_back(m);
            }
        }
    }
    for (size_t l = 0; l < count; ++l) {
        if (known[l])
            continue;
        const DoublePoint probe = GetShapeSegmentPoint(loops[l][0], 0.5);
        int depth = 0;
        for (size_t m = 0; m < count; ++m) {
            if (m != l && std::fabs(areas[m]) >= kMinLoopArea && InsidePolygon(probe, polygons[m]))
                ++depth;
        }
        reversed[l] = (areas[l] < 0.0) == (depth % 2 == 0);
    }
    return reversed;
}

}  // namespace

BOOL CCurveSelfCrossingSplitter::SplitPath(const CCurveSubpath& path, CObArray& out)
{
    if (path.GetSegmentCount() < 2)
        return FALSE;
    std::vector<Crossing> crossings;
    std::vector<std::vector<Cut>> cuts;
    if (!FindCrossings(path, crossings, cuts) ||
        std::none_of(crossings.begin(), crossings.end(), [](const Crossing& c) { return c.linked; }))
        return FALSE;
    std::vector<CBezierSegment> pieces;
    if (!CutAtCrossings(path, crossings, cuts, pieces))
        return FALSE;

    // Arriving at a crossing, go on along the other branch.
    const int n = static_cast<int>(pieces.size());
    std::vector<int> next(static_cast<size_t>(n));
    for (int p = 0; p < n; ++p)
        next[static_cast<size_t>(p)] = (p + 1) % n;
    for (const Crossing& c : crossings) {
        if (!c.linked)
            continue;
        if (c.branchCount > 2) {
            LinkMeetingBranches(c, pieces, next);
            continue;
        }
        next[static_cast<size_t>(c.ends[0])] = (c.ends[1] + 1) % n;
        next[static_cast<size_t>(c.ends[1])] = (c.ends[0] + 1) % n;
    }
    // `next` is a permutation: its cycles are the loops.
    std::vector<int> loopOf(static_cast<size_t>(n), -1);
    std::vector<std::vector<CBezierSegment>> loops;
    for (int p = 0; p < n; ++p) {
        if (loopOf[static_cast<size_t>(p)] >= 0)
            continue;
        const int id = static_cast<int>(loops.size());
        loops.emplace_back();
        for (int q = p; loopOf[static_cast<size_t>(q)] < 0; q = next[static_cast<size_t>(q)]) {
            loopOf[static_cast<size_t>(q)] = id;
            loops.back().push_back(pieces[static_cast<size_t>(q)]);
        }
    }

    // Depth of nesting decides which loops fill and which are holes; filled loops turn one way
    // and holes the other, so that the filled side lies on the same hand all along.
    const size_t count = loops.size();
    std::vector<std::vector<DoublePoint>> polygons(count);
    std::vector<double> areas(count);
    for (size_t l = 0; l < count; ++l) {
        polygons[l] = LoopPolygon(loops[l]);
        areas[l] = PolygonArea(polygons[l]);
    }
    const std::vector<bool> reversed = ReversedLoops(crossings, loopOf, polygons, areas, loops);
    for (size_t l = 0; l < count; ++l) {
        if (reversed[l])
            Reverse(loops[l]);
    }

    // The loops become one outline touching itself where they meet. Two loops meeting at a
    // crossing lie side by side turning opposite ways, or one within the other turning alike,
    // so one of them was turned round; joined otherwise they would cross there again.
    std::vector<int> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    for (const Crossing& c : crossings) {
        if (!c.linked)
            continue;
        for (int i = 0; i < c.branchCount; ++i) {
            for (int k = i + 1; k < c.branchCount; ++k) {
                const size_t a = static_cast<size_t>(loopOf[static_cast<size_t>(c.ends[i])]);
                const size_t b = static_cast<size_t>(loopOf[static_cast<size_t>(c.ends[k])]);
                if (reversed[a] == reversed[b])
                    continue;
                const int ra = Root(parent, static_cast<int>(a)), rb = Root(parent, static_cast<int>(b));
                if (ra == rb)
                    continue;
                const int keep = std::min(ra, rb), gone = std::max(ra, rb);
                auto& kept = loops[static_cast<size_t>(keep)];
                auto& joined = loops[static_cast<size_t>(gone)];
                if (!StartAt(kept, c.point) || !StartAt(joined, c.point))
                    return FALSE;
                kept.insert(kept.end(), joined.begin(), joined.end());
                joined.clear();
                parent[static_cast<size_t>(gone)] = keep;
            }
        }
    }

    for (size_t l = 0; l < count; ++l) {
        if (loops[l].empty() || std::fabs(PolygonArea(LoopPolygon(loops[l]))) < kMinLoopArea)
            continue;
        auto* pLoop = new CCurveSubpath;
        pLoop->closed = 1;
        for (const CBezierSegment& s : loops[l])
            pLoop->AddSegmentCopy(s);
        out.Add(pLoop);
    }
    return TRUE;
}

void CCurveSelfCrossingSplitter::Split(CObArray& paths)
{
    CObArray result;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        auto* pPath = static_cast<CCurveSubpath*>(paths[i]);
        CObArray loops;
        if (pPath && SplitPath(*pPath, loops)) {
            result.Append(loops);
            delete pPath;
        } else {
            result.Add(pPath);
        }
    }
    paths.RemoveAll();
    paths.Append(result);
}
