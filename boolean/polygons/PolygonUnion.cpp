/*
 * Combines two polygon rings by cutting both outlines at their crossings and walking the pieces
 * from crossing to crossing, changing outline at each one. CombinePair runs the steps in a fixed
 * order: segments, search and cutting, orientations, walks, result rings, release. The outlines
 * are tied together by piece numbers: a crossing's number is that of the A piece ending there, and
 * the B piece ending there carries it as its tag. The records are shared by two lists, one in A's
 * order and one in B's, and m_crossings runs parallel to the A list, so these orders must hold
 * while contours are traced.
 */
#include "boolean/polygons/PolygonUnion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "boolean/polygons/IntersectionCandidate.h"
#include "boolean/polygons/IntersectionRecord.h"
#include "boolean/polygons/PolySpan.h"
#include "boolean/polygons/TaggedSegment.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"

namespace {

// How far along a piece the inside test probes; a shorter piece is probed at its end.
constexpr double kProbeDistance = 8.0;
// How far the rounded cut point of an intersection may lie from where the segments cross.
constexpr double kRecutDistance = 2.0;

// True for horizontal and vertical segments. BoxesOverlap can never hold for such a box, as its
// comparisons are strict, so TestEdgePieces skips the box test for them.
BOOL IsDegenerate(const CRect& box)
{
    return box.Width() == 0 || box.Height() == 0;
}

// Boxes that merely touch do not overlap: a right side of 10 against a left side of 10 fails 10 <
// 10.
BOOL BoxesOverlap(const CRect& a, const CRect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

CPolygonUnion::CPolygonUnion() = default;

CPolygonUnion::~CPolygonUnion()
{
    FreeWorkingData();
    FreeSegments();
}

// Returns FALSE for an unknown mode and when the outlines have no crossing; out is untouched then,
// and the caller has to settle whether the rings are apart or nested. Otherwise the new rings are
// added to out, which takes them over.
BOOL CPolygonUnion::CombinePair(CPtrArray& out, PolygonRecord a, PolygonRecord b, int mode)
{
    if (mode != kIntersection && mode != kUnion && mode != kDifference)
        return FALSE;
    m_nMode = mode;
    m_polygonA = a;
    m_polygonB = b;
    BuildSegments();
    FindIntersections();
    // Without crossings FindIntersections has already released its pieces, so only the segment
    // buffers remain to be freed.
    if (m_intersectionsA.IsEmpty()) {
        FreeSegments();
        return FALSE;
    }
    m_nOrientationA = Orientation(a);
    m_nOrientationB = Orientation(b);
    int visited = 0;
    // Each walk marks at least its starting crossing and counts what it marks, so the loop ends
    // once every crossing belongs to a contour.
    while (visited < m_intersectionsA.GetSize())
        TraceContour(FirstUnvisited(), visited);
    BuildResultPolygons(out);
    // Going backward keeps RemoveAt from shifting rings still to be looked at. A ring of one
    // segment has two points and encloses nothing. The sweep covers all of out, including rings
    // that were there before the call.
    for (INT_PTR i = out.GetSize() - 1; i >= 0; --i) {
        PolygonRecord* ring = static_cast<PolygonRecord*>(out[i]);
        if (ring->pointCount < 3) {
            FreePolygon(ring);
            out.RemoveAt(i);
        }
    }
    FreeWorkingData();
    FreeSegments();
    return TRUE;
}

// ---- Segments and pieces -----------------------------------------------------------------------

namespace {

// Segment i runs from point i to point i + 1; there is no closing edge.
int BuildSegmentBuffer(const PolygonRecord& polygon, CLineSegment*& buffer)
{
    // The buffer must be null or come from an earlier call, as it is released before the new one
    // is built.
    delete[] buffer;
    buffer = nullptr;
    // Five points, a square with its first point repeated, give four segments. A ring that does
    // not repeat its first point lacks its last side here. No points or a single one give none.
    const int count = polygon.points ? std::max(0, static_cast<int>(polygon.pointCount) - 1) : 0;
    if (count == 0)
        return 0;
    buffer = new CLineSegment[count];
    for (int i = 0; i < count; ++i) {
        buffer[i].start = polygon.points[i];
        buffer[i].end = polygon.points[i + 1];
    }
    return count;
}

}  // namespace

void CPolygonUnion::BuildSegmentsA()
{
    m_nSegmentsA = BuildSegmentBuffer(m_polygonA, m_pSegmentsA);
}

void CPolygonUnion::BuildSegments()
{
    BuildSegmentsA();
    m_nSegmentsB = BuildSegmentBuffer(m_polygonB, m_pSegmentsB);
}

void CPolygonUnion::FreeSegments()
{
    delete[] m_pSegmentsA;
    delete[] m_pSegmentsB;
    // Cleared so that a second call, or the next BuildSegmentBuffer, does not free the same memory
    // again.
    m_pSegmentsA = m_pSegmentsB = nullptr;
    m_nSegmentsA = m_nSegmentsB = 0;
}

CIntersectionRecord* CPolygonUnion::RecordA(INT_PTR i) const
{
    return static_cast<CIntersectionRecord*>(m_intersectionsA[i]);
}

CIntersectionRecord* CPolygonUnion::RecordB(INT_PTR i) const
{
    return static_cast<CIntersectionRecord*>(m_intersectionsB[i]);
}

CLineSegment* CPolygonUnion::PieceA(INT_PTR i) const
{
    return static_cast<CLineSegment*>(m_piecesA[i]);
}

CTaggedSegment* CPolygonUnion::PieceB(INT_PTR i) const
{
    return static_cast<CTaggedSegment*>(m_piecesB[i]);
}

CPoint CPolygonUnion::PointAt(const CLineSegment& segment, double t)
{
    return CPoint(static_cast<int>((1.0 - t) * segment.start.x + t * segment.end.x),
                  static_cast<int>((1.0 - t) * segment.start.y + t * segment.end.y));
}

// ---- The intersection search -------------------------------------------------------------------

void CPolygonUnion::FindIntersections()
{
    // Each B edge starts as one whole piece in a list of its own. Cuts then lengthen only that
    // list, so pieces of other edges keep their places during the search.
    m_edgePieces.assign(static_cast<size_t>(m_nSegmentsB), {});
    for (int i = 0; i < m_nSegmentsB; ++i) {
        CTaggedSegment* piece = new CTaggedSegment;
        piece->segment = m_pSegmentsB[i];
        piece->bounds = SegmentBounds(piece->segment);
        piece->edge = i;
        m_edgePieces[static_cast<size_t>(i)].push_back(piece);
    }
    BuildEdgeGrid();
    int j = 0;
    // j numbers the A pieces across all segments. A segment cut twice while j is 4 yields pieces 4
    // and 5, each ending at a crossing, and piece 6 for the remainder, which ends at the segment's
    // own end.
    for (int k = 0; k < m_nSegmentsA; ++k) {
        CLineSegment rest = m_pSegmentsA[k];
        BOOL later = FALSE;
        // A straight segment crosses each edge of B once at most; rounding of the cut points
        // must not let the search on one segment go on without end.
        for (int hits = 0; hits <= m_nSegmentsB; ++hits) {
            CIntersectionCandidate candidate;
            candidate.sourcePiece = j;
            if (!FindNextIntersection(rest, later, candidate))
                break;
            const CLineSegment& edgeA = m_pSegmentsA[k];
            const CLineSegment& edgeB = m_pSegmentsB[candidate.targetPath];
            // Kept from the uncut edges, since the rounded ends of short pieces would distort
            // their direction. The flag tells whether the hit is strictly inside both the rest of
            // A and the B piece. One entry is added per record, so both lists share their indices.
            m_crossings.push_back({static_cast<double>(edgeA.end.x) - edgeA.start.x,
                                   static_cast<double>(edgeA.end.y) - edgeA.start.y,
                                   static_cast<double>(edgeB.end.x) - edgeB.start.x,
                                   static_cast<double>(edgeB.end.y) - edgeB.start.y,
                                   candidate.t > 0.0 && candidate.t < 1.0 && candidate.u > 0.0 && candidate.u < 1.0});
            // The candidate's t and u refer to the rest and to the B piece as they are now, so
            // both are cut before the next search. The A piece, the tag of the B piece and the
            // record all take the same number j.
            SplitSegmentA(j, rest, candidate.t);
            SplitEdgeB(candidate.targetPath, candidate.targetPiece, candidate.u, j);
            CIntersectionRecord* record = new CIntersectionRecord;
            record->sourcePiece = j;
            m_intersectionsA.Add(record);
            // The rest now begins at the cut, where the same crossing would be found again at
            // about t = 0; IntersectSegments uses this flag to pass over it.
            later = TRUE;
            ++j;
        }
        m_piecesA.SetAtGrow(j, new CLineSegment(rest));
        ++j;
    }
    // Edge by edge and along each edge, the pieces end up in B's outline order. m_piecesB takes
    // them over, and the lists are cleared so that FreeWorkingData does not delete them twice.
    for (const std::vector<CTaggedSegment*>& pieces : m_edgePieces)
        for (CTaggedSegment* piece : pieces)
            m_piecesB.Add(piece);
    m_edgePieces.clear();
    m_grid = EdgeGrid();
    // Runs only now, because target piece numbers are indices into the finished m_piecesB. The B
    // list is then a copy of the pointers, not of the records, and is sorted by those numbers.
    LinkIntersectionToB();
    m_intersectionsB.Copy(m_intersectionsA);
    SortByB();
    if (m_intersectionsA.IsEmpty())
        FreeWorkingData();
}

// A hit needs a point common to both segments, which lies in the bounds of both; pieces stay
// within their edge's bounds widened by the rounding of the cut points. So looking only at the
// edges whose widened bounds share a grid cell with the searched segment finds every hit that a
// look at all pieces would. Edges that would fill too many cells leave the grid empty, and then
// every edge is looked at.
void CPolygonUnion::BuildEdgeGrid()
{
    m_grid = EdgeGrid();
    if (m_nSegmentsB == 0)
        return;
    CRect all = SegmentBounds(m_pSegmentsB[0]);
    for (int i = 1; i < m_nSegmentsB; ++i) {
        const CRect box = SegmentBounds(m_pSegmentsB[i]);
        all.SetRect(std::min(all.left, box.left), std::min(all.top, box.top), std::max(all.right, box.right),
                    std::max(all.bottom, box.bottom));
    }
    // Widened by the same 2 units as each edge's box below, so every widened box lies within the
    // grid.
    all.InflateRect(2, 2);
    // About the square root of the edge count per side, at most 1024: 10,000 edges aim at 100 by
    // 100 cells.
    const int perSide = std::max(1, std::min(1024, static_cast<int>(std::sqrt(static_cast<double>(m_nSegmentsB)))));
    const long long width = static_cast<long long>(all.right) - all.left;
    const long long height = static_cast<long long>(all.bottom) - all.top;
    const long long span = std::max(width, height) + 1;
    // Rounded up, so that perSide square cells span the longer side. With perSide = 100 and a span
    // of 2501 the cell size is 2600 / 100 = 26, and a width of 2500 takes 2500 / 26 + 1 = 97
    // columns.
    m_grid.cellSize = static_cast<long long>(std::max<long long>(1, (span + perSide - 1) / perSide));
    m_grid.left = all.left;
    m_grid.top = all.top;
    m_grid.columns = static_cast<int>(width / m_grid.cellSize + 1);
    m_grid.rows = static_cast<int>(height / m_grid.cellSize + 1);
    m_grid.cells.assign(static_cast<size_t>(m_grid.columns) * m_grid.rows, {});
    // Bounds the memory and time spent on long edges that fill many cells: 1000 edges may make
    // 20,096 entries. The count is checked between edges, so the last one may go past it before
    // the grid is dropped.
    const long long budget = 16LL * m_nSegmentsB + 4096;
    long long entries = 0;
    for (int i = 0; i < m_nSegmentsB && entries <= budget; ++i) {
        CRect box = SegmentBounds(m_pSegmentsB[i]);
        box.InflateRect(2, 2);
        const int c0 = m_grid.Column(box.left), c1 = m_grid.Column(box.right);
        const int r0 = m_grid.Row(box.top), r1 = m_grid.Row(box.bottom);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                m_grid.cells[static_cast<size_t>(r) * m_grid.columns + c].push_back(i);
                ++entries;
            }
    }
    if (entries > budget) {
        m_grid = EdgeGrid();
        return;
    }
    // Holds for each edge the number of the last search that looked at it; -1 matches no search
    // yet.
    m_grid.seen.assign(static_cast<size_t>(m_nSegmentsB), -1);
}

// Finds the hit nearest the start of rest. On entry candidate carries the source piece number,
// which each hit copies; it is overwritten only when something is found.
BOOL CPolygonUnion::FindNextIntersection(const CLineSegment& rest, BOOL later, CIntersectionCandidate& candidate)
{
    BOOL found = FALSE;
    CIntersectionCandidate best;
    if (m_grid.cells.empty()) {
        for (int edge = 0; edge < m_nSegmentsB; ++edge)
            TestEdgePieces(rest, edge, later, candidate, found, best);
    } else {
        const CRect box = SegmentBounds(rest);
        // A new number per search makes all the marks in seen stale at once, without clearing
        // them. An edge listed in several cells is thus tested only once.
        const int search = ++m_grid.search;
        // Outside the grid there is no edge, and a cell number clamped to the grid only adds
        // edges to look at.
        if (box.right < m_grid.left || box.bottom < m_grid.top)
            return FALSE;
        const int c0 = m_grid.Column(box.left), c1 = m_grid.Column(box.right);
        const int r0 = m_grid.Row(box.top), r1 = m_grid.Row(box.bottom);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (int edge : m_grid.cells[static_cast<size_t>(r) * m_grid.columns + c]) {
                    if (m_grid.seen[static_cast<size_t>(edge)] == search)
                        continue;
                    m_grid.seen[static_cast<size_t>(edge)] = search;
                    TestEdgePieces(rest, edge, later, candidate, found, best);
                }
    }
    if (found)
        candidate = best;
    return found;
}

// Tests the pieces of one B edge; the best hit is the one with the smallest t, and of equal ones
// the one whose piece comes first in B's order (by edge, then along the edge). The hit names
// the edge as its target path and the piece's place on the edge as its target piece.
void CPolygonUnion::TestEdgePieces(const CLineSegment& rest, int edge, BOOL later, CIntersectionCandidate& candidate,
                                   BOOL& found, CIntersectionCandidate& best)
{
    const CRect box = SegmentBounds(rest);
    const BOOL restDegenerate = IsDegenerate(box);
    const std::vector<CTaggedSegment*>& pieces = m_edgePieces[static_cast<size_t>(edge)];
    for (size_t p = 0; p < pieces.size(); ++p) {
        const CTaggedSegment* piece = pieces[p];
        // The box test applies only when both boxes have an extent; a flat box would fail it even
        // where the segments cross.
        if (!restDegenerate && !IsDegenerate(piece->bounds) && !BoxesOverlap(box, piece->bounds))
            continue;
        CIntersectionCandidate hit = candidate;
        if (!IntersectSegments(rest, piece->segment, later, hit))
            continue;
        hit.targetPath = edge;
        hit.targetPiece = static_cast<int>(p);
        // The grid hands out edges cell by cell, not in index order. This tie-break makes the
        // choice among equal t the same as when all edges are looked at in order.
        const BOOL earlier = found && hit.t == best.t &&
                             (edge < best.targetPath || (edge == best.targetPath && hit.targetPiece < best.targetPiece));
        if (!found || hit.t < best.t || earlier) {
            best = hit;
            found = TRUE;
        }
    }
}

// Takes t along the searched segment and u along the B piece, and writes hit only on success. On a
// rest 100 long, t = 0.015 is 1.5 units from the previous cut and is passed over, while t = 0.03,
// at 3 units, counts.
BOOL CPolygonUnion::IntersectSegments(const CLineSegment& w, const CLineSegment& e, BOOL later,
                                      CIntersectionCandidate& hit)
{
    double t = 0.0, u = 0.0;
    if (!SolveCrossing(w.start, w.end, e.start, e.end, t, u))
        return FALSE;
    // On the rest of a segment already cut, a hit within rounding of the cut is that same
    // intersection again; beyond it every crossing counts, also one close to the end of a B
    // piece or to the previous crossing, which fixed fractions of the lengths would miss.
    const BOOL inRange = later ? (t * Distance(w) > kRecutDistance && t <= 1.0 && u >= 0.0 && u <= 1.0)
                               : (t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0);
    if (!inRange)
        return FALSE;
    hit.t = t;
    hit.u = u;
    return TRUE;
}

// Here t refers to the remaining part, not the whole segment. The stored piece ends at the same
// rounded point where the rest begins, so the cut outline stays connected.
void CPolygonUnion::SplitSegmentA(int pieceNumber, CLineSegment& rest, double t)
{
    const CPoint cut = PointAt(rest, t);
    m_piecesA.SetAtGrow(pieceNumber, new CLineSegment{rest.start, cut});
    rest.start = cut;
}

// Cuts one piece of a B edge in two and inserts the front half before the old piece. The front
// half gets the new tag because it ends at the new crossing; the old piece keeps its end and
// therefore its tag. Pieces behind it on this edge move up by one, so a position found earlier no
// longer holds after the call.
void CPolygonUnion::SplitEdgeB(int edge, int position, double u, int tag)
{
    std::vector<CTaggedSegment*>& pieces = m_edgePieces[static_cast<size_t>(edge)];
    CTaggedSegment* old = pieces[static_cast<size_t>(position)];
    // Computed from B's own parameter, so it may differ by rounding from the point at which A was
    // cut for the same crossing.
    const CPoint cut = PointAt(old->segment, u);
    CTaggedSegment* front = new CTaggedSegment;
    front->segment = CLineSegment{old->segment.start, cut};
    front->tag = tag;
    front->bounds = SegmentBounds(front->segment);
    front->edge = old->edge;
    old->segment.start = cut;
    old->bounds = SegmentBounds(old->segment);
    pieces.insert(pieces.begin() + position, front);
}

void CPolygonUnion::LinkIntersectionToB()
{
    // A table from A piece number to the record of the crossing that ends it, -1 where the piece
    // ends at an original point. It lets a single pass over the B pieces resolve all tags.
    std::vector<int> recordOfPiece(static_cast<size_t>(m_piecesA.GetSize()), -1);
    for (INT_PTR r = 0; r < m_intersectionsA.GetSize(); ++r) {
        RecordA(r)->targetPiece = -1;
        recordOfPiece[static_cast<size_t>(RecordA(r)->sourcePiece)] = static_cast<int>(r);
    }
    for (INT_PTR i = 0; i < m_piecesB.GetSize(); ++i) {
        const int tag = PieceB(i)->tag;
        if (tag < 0 || tag >= static_cast<int>(recordOfPiece.size()) || recordOfPiece[static_cast<size_t>(tag)] < 0)
            continue;
        CIntersectionRecord* record = RecordA(recordOfPiece[static_cast<size_t>(tag)]);
        if (record->targetPiece < 0)
            record->targetPiece = static_cast<int>(i);
    }
}

void CPolygonUnion::SortByB()
{
    // Piece indices are unique, so a stable sort orders them as a selection sort would.
    void** begin = m_intersectionsB.GetData();
    // Sorts the pointers in place in the array's buffer. PositionInB searches this order by
    // halving, so it must be set before any contour is traced.
    std::stable_sort(begin, begin + m_intersectionsB.GetSize(), [](void* a, void* b) {
        return static_cast<CIntersectionRecord*>(a)->targetPiece < static_cast<CIntersectionRecord*>(b)->targetPiece;
    });
}

void CPolygonUnion::SortByA()
{
    void** begin = m_intersectionsA.GetData();
    std::stable_sort(begin, begin + m_intersectionsA.GetSize(), [](void* a, void* b) {
        return static_cast<CIntersectionRecord*>(a)->sourcePiece < static_cast<CIntersectionRecord*>(b)->sourcePiece;
    });
}

// ---- Walking the result contours ---------------------------------------------------------------

int CPolygonUnion::FirstUnvisited() const
{
    // The 0 returned when all are visited is no valid answer; CombinePair asks only while some
    // crossing is left.
    for (INT_PTR i = 0; i < m_intersectionsA.GetSize(); ++i)
        if (!RecordA(i)->visited)
            return static_cast<int>(i);
    return 0;
}

// Builds one closed contour from a crossing given by its place in the A list. sideA names the
// outline the walk arrived on, and current is an index into that outline's list. The walk ends at
// the first crossing already visited; as both lists share the records, a mark set on one outline
// is seen from the other.
void CPolygonUnion::TraceContour(int start, int& visited)
{
    RecordA(start)->visited = 1;
    ++visited;
    CPtrArray* contour = new CPtrArray;
    m_contours.Add(contour);
    BOOL sideA = TRUE;
    int current = start;
    for (;;) {
        int position = 0, next = 0;
        const BOOL forward = ChooseDirection(sideA, current, position, next);
        // Switched before the run is appended, because position and next are places in the list of
        // the outline about to be followed.
        sideA = !sideA;
        AppendRun(*contour, position, next, sideA, forward);
        CIntersectionRecord* record = sideA ? RecordA(next) : RecordB(next);
        if (record->visited)
            break;
        record->visited = 1;
        ++visited;
        current = next;
    }
}

// Decides which way to follow the other outline and which crossing comes next on it. position is
// the current crossing's place in that outline's list, next its neighbour in the chosen direction.
BOOL CPolygonUnion::ChooseDirection(BOOL sideA, int current, int& position, int& next)
{
    const int count = static_cast<int>(m_intersectionsA.GetSize());
    const CIntersectionRecord* record = sideA ? RecordA(current) : RecordB(current);
    const BOOL inside = LeavesInside(sideA, record);
    position = sideA ? PositionInB(record) : PositionInA(record);
    // A union follows the outside parts of both outlines, an intersection the inside parts. For
    // kDifference the walk follows B where it is outside A and A where it is inside B, which
    // leaves the part of B outside A.
    BOOL forward = !inside;
    if (m_nMode == kIntersection || (m_nMode == kDifference && !sideA))
        forward = inside;
    // The lists are circular. With 4 crossings, forward from 3 leads to 0 and backward from 0 to
    // (0 + 3) % 4 = 3; adding count keeps the value from going negative.
    next = forward ? (position + 1) % count : (position + count - 1) % count;
    return forward;
}

// Whether the piece of the other polygon that leaves the intersection runs into the current
// polygon. Where two edges cross inside both, the side follows from their directions and the
// current polygon's orientation: a probe 8 units along a piece that meets the edge at a shallow
// angle lands on either side of it once the cut points are rounded to whole units. At the ends of
// edges the probe point decides.
BOOL CPolygonUnion::LeavesInside(BOOL sideA, const CIntersectionRecord* record)
{
    const Crossing& crossing = m_crossings[static_cast<size_t>(PositionInA(record))];
    const int orientation = sideA ? m_nOrientationA : m_nOrientationB;
    // The cross product of the current polygon's edge with the other one's. Equal signs of turn
    // and orientation mean inside: on a square (0,0), (10,0), (10,10), (0,10) of orientation 1, an
    // edge running (0,5) across the side (10,0) gives 10 * 5 = 50 and enters it.
    const double turn = sideA ? crossing.ax * crossing.by - crossing.ay * crossing.bx
                              : crossing.bx * crossing.ay - crossing.by * crossing.ax;
    if (crossing.proper && orientation != 0 && turn != 0.0)
        return (turn > 0.0) == (orientation > 0);
    const PolygonRecord& polygon = sideA ? m_polygonA : m_polygonB;
    // A crossing ends its piece, so the piece leaving it is the next one, wrapping from the last
    // to the first.
    const CPoint probe = sideA ? ProbePoint(PieceB((record->targetPiece + 1) % m_piecesB.GetSize())->segment)
                               : ProbePoint(*PieceA((record->sourcePiece + 1) % m_piecesA.GetSize()));
    return PolygonRgnContains(polygon.points, static_cast<int>(polygon.pointCount), ALTERNATE, probe.x, probe.y);
}

// The sign of twice the enclosed area, added up edge by edge; 0 for no points or no net area. The
// products are taken in double, as coordinates multiplied as integers could overflow.
int CPolygonUnion::Orientation(const PolygonRecord& polygon)
{
    double twice = 0.0;
    const LONG n = polygon.points ? polygon.pointCount : 0;
    for (LONG i = 0; i < n; ++i) {
        const POINT& p = polygon.points[i];
        // Closes the ring where the first point is not repeated; where it is, the extra edge has
        // no length and adds nothing.
        const POINT& q = polygon.points[i + 1 < n ? i + 1 : 0];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return twice > 0.0 ? 1 : twice < 0.0 ? -1 : 0;
}

// Finds a record's place by its piece number. Each crossing has an A piece of its own, so the
// place is exact, and it serves as the index into m_crossings as well.
int CPolygonUnion::PositionInA(const CIntersectionRecord* record) const
{
    // The A order is ascending in A piece numbers.
    const void* const* begin = m_intersectionsA.GetData();
    const void* const* end = begin + m_intersectionsA.GetSize();
    const void* const* at = std::lower_bound(begin, end, record->sourcePiece, [](const void* r, int piece) {
        return static_cast<const CIntersectionRecord*>(r)->sourcePiece < piece;
    });
    return static_cast<int>(at - begin);
}

// The same search in B's order; it relies on LinkIntersectionToB having set the target pieces and
// on SortByB.
int CPolygonUnion::PositionInB(const CIntersectionRecord* record) const
{
    const void* const* begin = m_intersectionsB.GetData();
    const void* const* end = begin + m_intersectionsB.GetSize();
    const void* const* at = std::lower_bound(begin, end, record->targetPiece, [](const void* r, int piece) {
        return static_cast<const CIntersectionRecord*>(r)->targetPiece < piece;
    });
    return static_cast<int>(at - begin);
}

CPoint CPolygonUnion::ProbePoint(const CLineSegment& piece)
{
    const double length = Distance(piece);
    // Also covers a piece of no length, which would otherwise divide by zero. A piece 20 long is
    // probed at 8 / 20 = 0.4 of its length.
    if (length < kProbeDistance)
        return piece.end;
    return PointAt(piece, kProbeDistance / length);
}

// Appends copies of the pieces between two crossings of one outline, in walking order; from and to
// are places in that outline's list. The contour owns the copies.
void CPolygonUnion::AppendRun(CPtrArray& contour, int from, int to, BOOL sideA, BOOL forward)
{
    const int n = static_cast<int>(sideA ? m_piecesA.GetSize() : m_piecesB.GetSize());
    const int f = sideA ? RecordA(from)->sourcePiece : RecordB(from)->targetPiece;
    const int g = sideA ? RecordA(to)->sourcePiece : RecordB(to)->targetPiece;
    auto piece = [&](int i) { return sideA ? *PieceA(i) : PieceB(i)->segment; };
    CPtrArray run;
    if (forward) {
        // Piece f ends at the starting crossing, so the run begins with the one after it and ends
        // with piece g. With f = 2 and g = 5 it takes 3, 4, 5. The test comes after adding, so f
        // equal to g goes once round the whole outline.
        for (int i = (f + 1) % n;; i = (i + 1) % n) {
            run.Add(new CLineSegment(piece(i)));
            if (i == g)
                break;
        }
    } else {
        // Backward the run begins with piece f itself and stops at the one after g: with f = 5 and
        // g = 2 it takes 5, 4, 3.
        const int last = (g + 1) % n;
        for (int i = f;; i = (i + n - 1) % n) {
            run.Add(new CLineSegment(piece(i)));
            if (i == last)
                break;
        }
        ReverseSegments(run);
    }
    contour.Append(run);
}

// Swaps the ends of each segment but not their order, since AppendRun has already collected them
// from last to first.
void CPolygonUnion::ReverseSegments(CPtrArray& segments)
{
    for (INT_PTR i = 0; i < segments.GetSize(); ++i) {
        CLineSegment* segment = static_cast<CLineSegment*>(segments[i]);
        std::swap(segment->start, segment->end);
    }
}

void CPolygonUnion::BuildResultPolygons(CPtrArray& out)
{
    for (INT_PTR k = 0; k < m_contours.GetSize(); ++k) {
        const CPtrArray& contour = *static_cast<CPtrArray*>(m_contours[k]);
        const INT_PTR m = contour.GetSize();
        PolygonRecord* ring = new PolygonRecord;
        // m segments make m + 1 points: the start of each and the end of the last. Where two runs
        // meet, the start of the later one is used, so a rounding difference between the cuts of A
        // and B adds no extra point.
        ring->pointCount = static_cast<LONG>(m + 1);
        ring->points = new POINT[m + 1];
        for (INT_PTR i = 0; i < m; ++i)
            ring->points[i] = static_cast<const CLineSegment*>(contour[i])->start;
        ring->points[m] = m > 0 ? POINT(static_cast<const CLineSegment*>(contour[m - 1])->end) : POINT{0, 0};
        out.Add(ring);
    }
}

// Releases the pieces, records and contours and empties all the lists, so that it can run again,
// as the destructor does. RemoveAll drops only the pointers, hence the deletes first.
void CPolygonUnion::FreeWorkingData()
{
    for (INT_PTR i = 0; i < m_piecesA.GetSize(); ++i)
        delete PieceA(i);
    for (INT_PTR i = 0; i < m_piecesB.GetSize(); ++i)
        delete PieceB(i);
    // The records are deleted through the A list alone; the B list holds the same pointers.
    for (INT_PTR i = 0; i < m_intersectionsA.GetSize(); ++i)
        delete RecordA(i);
    for (INT_PTR k = 0; k < m_contours.GetSize(); ++k) {
        CPtrArray* contour = static_cast<CPtrArray*>(m_contours[k]);
        for (INT_PTR i = 0; i < contour->GetSize(); ++i)
            delete static_cast<CLineSegment*>((*contour)[i]);
        delete contour;
    }
    m_piecesA.RemoveAll();
    m_piecesB.RemoveAll();
    m_intersectionsA.RemoveAll();
    m_intersectionsB.RemoveAll();
    m_contours.RemoveAll();
    m_crossings.clear();
    // Pieces are found here only if the search has not yet handed them to m_piecesB.
    for (const std::vector<CTaggedSegment*>& pieces : m_edgePieces)
        for (CTaggedSegment* piece : pieces)
            delete piece;
    m_edgePieces.clear();
}
