// Cutting the outlines of A and B at their crossings, and the walk that traces the contours of
// the result from crossing to crossing.
#include "boolean/PolygonClipper.h"

#include <algorithm>
#include <memory>

#include "boolean/BooleanOperation.h"
#include "boolean/polygons/IntersectionCandidate.h"
#include "boolean/IntersectionLists.h"
#include "boolean/polygons/IntersectionRecord.h"
#include "boolean/PolyRegion.h"
#include "boolean/TaggedBezier.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "boolean/OutlineHitRegion.h"

namespace {

enum : int { kSideA = 0, kSideB = 1 };
constexpr int kCurveFlatPoints = 40;
constexpr double kFlatStep = 0.025;
// Crossings nearer than this to a segment's end, or to each other, are one point.
constexpr double kSamePoint = 2.0;
constexpr double kEndT = 0.9999;
constexpr int kClipSearchMargin = 4;

CCurveSubpath* PathAt(const CPtrArray& list, INT_PTR i)
{
    return static_cast<CCurveSubpath*>(list[i]);
}

BOOL Near(CPoint a, CPoint b)
{
    return CBooleanOperation::Distance(a, b) < kSamePoint;
}

// Whether the crossing at t lies at the segment's end.
BOOL AtEnd(const CBezierSegment& s, double t)
{
    return t >= kEndT || (CBooleanOperation::IsCurveKind(s) && Near(GetSegmentPoint(s, t), CPoint(s.end)));
}

BOOL AtStart(const CBezierSegment& s, double t)
{
    return t <= 1.0 - kEndT || (CBooleanOperation::IsCurveKind(s) && Near(GetSegmentPoint(s, t), CPoint(s.start)));
}

void MoveEnd(CBezierSegment& s, CPoint point)
{
    s.end = point;
    if (!CBooleanOperation::IsCurveKind(s))
        s.control2 = point;
}

void MoveStart(CBezierSegment& s, CPoint point)
{
    s.start = point;
    if (!CBooleanOperation::IsCurveKind(s))
        s.control1 = point;
}

}  // namespace

using namespace intersection_lists;

CPolygonClipper::CPolygonClipper() = default;

CPolygonClipper::CPolygonClipper(const Variant& variant) : m_variant(variant) {}

CPolygonClipper::~CPolygonClipper()
{
    FreeAll();
}

// ---- Entry ---------------------------------------------------------------------------------------

int CPolygonClipper::Execute(CPtrArray& a, CPtrArray& b, CCurveCore* pResult, int nMode)
{
    CPtrArray contours;
    if (!Clip(a, b, nMode, contours))
        return 0;
    m_pResult = pResult;
    for (INT_PTR c = 0; c < contours.GetSize(); ++c) {
        if (pResult)
            pResult->subpaths.Add(PathAt(contours, c));
        else
            delete PathAt(contours, c);
    }
    if (pResult)
        pResult->RecalcBounds();
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        delete PathAt(a, i);
    a.RemoveAll();
    return 1;
}

int CPolygonClipper::Clip(const CPtrArray& a, const CPtrArray& b, int nMode, CPtrArray& contours)
{
    FreeAll();
    if (nMode != kIntersect && nMode != kUnion && nMode != kOutside)
        return 0;
    m_mode = nMode;
    FindIntersections(a, b);
    const int n = static_cast<int>(m_aOrder.GetSize());
    if (n == 0) {
        FreeAll();
        return 0;
    }
    int visited = 0;
    while (visited < n) {
        const int before = visited;
        TraceContour(FirstUnvisited(), visited);
        if (visited == before)
            break;
    }
    AddUncrossedOutlines(a, kSideA);
    AddUncrossedOutlines(b, kSideB);
    contours.Append(m_contours);
    m_contours.RemoveAll();
    FreeAll();
    return n;
}

// ---- Cutting -------------------------------------------------------------------------------------

void CPolygonClipper::FindIntersections(const CPtrArray& a, const CPtrArray& b)
{
    for (INT_PTR i = 0; i < b.GetSize(); ++i) {
        const CCurveSubpath& path = *PathAt(b, i);
        auto* pRegion = new CPolyRegion;
        pRegion->bounds = CBooleanOperation::PathBoundsWidened(path);
        for (int j = 0; j < path.GetSegmentCount(); ++j) {
            auto* pPiece = new CTaggedBezier(*path.GetSegment(j));
            CBooleanOperation::UpdatePieceBounds(*pPiece);
            pRegion->segments.Add(pPiece);
        }
        BuildRegion(pRegion->region, path);
        m_bRegions.Add(pRegion);
    }

    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const CCurveSubpath& path = *PathAt(a, i);
        auto* pRegion = new CPolyRegion;
        pRegion->bounds = CBooleanOperation::PathBoundsWidened(path);
        BuildRegion(pRegion->region, path);
        m_aRegions.Add(pRegion);
        const INT_PTR firstRecord = m_aOrder.GetSize();
        int piece = 0;
        for (int s = 0; s < path.GetSegmentCount(); ++s) {
            // The working copy keeps the rest of the segment after each cut; list A stays whole.
            CBezierSegment w = *path.GetSegment(s);
            int later = 0;
            double floor = 0.0;
            BOOL bConsumed = FALSE;
            const BOOL bLast = s + 1 == path.GetSegmentCount();
            // Every pass cuts the segment or raises the floor: bounded all the same.
            for (int guard = 64; guard > 0; --guard) {
                CIntersectionCandidate candidate;
                candidate.sourcePath = static_cast<int>(i);
                candidate.sourcePiece = piece;
                if (!FindNextIntersection(w, later, floor, candidate))
                    break;
                const CPoint point = GetSegmentPoint(w, candidate.t);
                if (IsKnownCrossing(firstRecord, point, bLast)) {
                    floor = candidate.t;
                    continue;
                }
                const int outcome = RecordCrossing(static_cast<int>(i), piece, w, candidate);
                if (outcome == 0) {
                    floor = candidate.t;
                    continue;
                }
                later = 1;
                floor = 0.0;
                if (outcome == 2) {
                    bConsumed = TRUE;
                    break;
                }
            }
            if (!bConsumed) {
                pRegion->segments.Add(new CBezierSegment(w));
                ++piece;
            }
        }
    }

    for (INT_PTR r = m_aOrder.GetSize() - 1; r >= 0; --r) {
        CIntersectionRecord* pRecord = RecordAt(m_aOrder, r);
        LinkIntersectionToB(*pRecord);
        if (pRecord->targetPiece < 0) {
            m_aOrder.RemoveAt(r);
            delete pRecord;
        }
    }
    m_bOrder.Copy(m_aOrder);
    SortByB();
}

BOOL CPolygonClipper::IsKnownCrossing(INT_PTR firstRecord, CPoint point, BOOL bLastSegment) const
{
    const INT_PTR count = m_aOrder.GetSize();
    if (count <= firstRecord)
        return FALSE;
    return Near(point, RecordAt(m_aOrder, count - 1)->point) ||
           (bLastSegment && Near(point, RecordAt(m_aOrder, firstRecord)->point));
}

int CPolygonClipper::RecordCrossing(int outline, int& piece, CBezierSegment& w, const CIntersectionCandidate& candidate)
{
    CPolyRegion& regionB = RegionB(candidate.targetPath);
    const int n = static_cast<int>(regionB.segments.GetSize());
    const int k = candidate.targetPiece;
    const CBezierSegment& target = static_cast<CTaggedBezier*>(regionB.segments[k])->segment;
    // A crossing at a node of B ends the piece before that node; B is cut only inside a piece.
    int tagged = -1;
    if (AtEnd(target, candidate.u))
        tagged = k;
    else if (AtStart(target, candidate.u))
        tagged = Wrap(k - 1, n);
    CTaggedBezier* pTagged = tagged >= 0 ? static_cast<CTaggedBezier*>(regionB.segments[tagged]) : nullptr;
    if (pTagged && pTagged->intersectionTag >= 0)
        return 0;

    CPolyRegion& regionA = RegionA(outline);
    int outcome = 1;
    CPoint point;
    if (AtEnd(w, candidate.t)) {
        regionA.segments.Add(new CBezierSegment(w));
        point = w.end;
        outcome = 2;
    } else {
        CBezierSegment parts[2];
        CBooleanOperation::SplitSegmentCopy(w, candidate.t, parts);
        regionA.segments.Add(new CBezierSegment(parts[0]));
        w = parts[1];
        point = w.start;
    }
    CIntersectionCandidate cut = candidate;
    cut.sourcePath = outline;
    cut.sourcePiece = piece;
    if (pTagged) {
        pTagged->pathTag = outline;
        pTagged->intersectionTag = piece;
    } else {
        SplitEdgeB(cut);
        // Both outlines meet at A's cut point, which B's own cut may miss by a unit.
        auto& before = *static_cast<CTaggedBezier*>(regionB.segments[k]);
        auto& after = *static_cast<CTaggedBezier*>(regionB.segments[k + 1]);
        MoveEnd(before.segment, point);
        MoveStart(after.segment, point);
        CBooleanOperation::UpdatePieceBounds(before);
        CBooleanOperation::UpdatePieceBounds(after);
    }
    m_aOrder.Add(new CIntersectionRecord{outline, piece, candidate.targetPath, -1, 0, point});
    ++piece;
    return outcome;
}

BOOL CPolygonClipper::FindNextIntersection(const CBezierSegment& w, int later, double floor,
                                           CIntersectionCandidate& candidate) const
{
    // Cut points are truncated to whole units: a piece may lie a unit or two off the cubic.
    CTaggedBezier box(w);
    CBooleanOperation::UpdatePieceBounds(box);
    CRect bounds = box.bounds;
    bounds.InflateRect(kClipSearchMargin, kClipSearchMargin);
    CRect common;
    BOOL bFound = FALSE;
    CIntersectionCandidate best = candidate;
    for (INT_PTR o = 0; o < m_bRegions.GetSize(); ++o) {
        const CPolyRegion& region = RegionB(static_cast<int>(o));
        if (!common.IntersectRect(&region.bounds, &bounds))
            continue;
        for (INT_PTR k = 0; k < region.segments.GetSize(); ++k) {
            const CTaggedBezier& piece = *static_cast<const CTaggedBezier*>(region.segments[k]);
            if (!common.IntersectRect(&piece.bounds, &bounds))
                continue;
            CIntersectionCandidate hit = candidate;
            if (!IntersectPieces(w, piece.segment, later, floor, m_variant.curveStepTolerance, hit))
                continue;
            // The crossing nearest along w first: a farther one would leave the nearer one in
            // the piece already cut off.
            if (!bFound || hit.t < best.t) {
                best = hit;
                best.targetPath = static_cast<int>(o);
                best.targetPiece = static_cast<int>(k);
                bFound = TRUE;
            }
        }
    }
    if (bFound)
        candidate = best;
    return bFound;
}

void CPolygonClipper::SplitEdgeB(const CIntersectionCandidate& candidate)
{
    CPolyRegion& region = RegionB(candidate.targetPath);
    auto& piece = *static_cast<CTaggedBezier*>(region.segments[candidate.targetPiece]);
    CBezierSegment parts[2];
    CBooleanOperation::SplitSegmentCopy(piece.segment, candidate.u, parts);
    auto* pFirst = new CTaggedBezier(parts[0]);
    pFirst->pathTag = candidate.sourcePath;
    pFirst->intersectionTag = candidate.sourcePiece;
    CBooleanOperation::UpdatePieceBounds(*pFirst);
    piece.segment = parts[1];
    CBooleanOperation::UpdatePieceBounds(piece);
    region.segments.InsertAt(candidate.targetPiece, pFirst);
}

void CPolygonClipper::LinkIntersectionToB(CIntersectionRecord& record) const
{
    const CPolyRegion& region = RegionB(record.targetPath);
    for (INT_PTR k = 0; k < region.segments.GetSize(); ++k) {
        const auto& piece = *static_cast<const CTaggedBezier*>(region.segments[k]);
        if (piece.pathTag == record.sourcePath && piece.intersectionTag == record.sourcePiece) {
            record.targetPiece = static_cast<int>(k);
            return;
        }
    }
}

void CPolygonClipper::SortByB()
{
    // Each (B outline, B piece) ends at one crossing only: the keys are distinct.
    void** first = m_bOrder.GetData();
    std::sort(first, first + m_bOrder.GetSize(), [](void* pa, void* pb) {
        const auto* a = static_cast<const CIntersectionRecord*>(pa);
        const auto* b = static_cast<const CIntersectionRecord*>(pb);
        return a->targetPath != b->targetPath ? a->targetPath < b->targetPath : a->targetPiece < b->targetPiece;
    });
}

// ---- The walk ------------------------------------------------------------------------------------

CPolyRegion& CPolygonClipper::RegionA(int outline) const
{
    return *static_cast<CPolyRegion*>(m_aRegions[outline]);
}

CPolyRegion& CPolygonClipper::RegionB(int outline) const
{
    return *static_cast<CPolyRegion*>(m_bRegions[outline]);
}

int CPolygonClipper::OutlineOf(int side, const CIntersectionRecord& record) const
{
    return side == kSideA ? record.sourcePath : record.targetPath;
}

int CPolygonClipper::PieceIndexOf(int side, const CIntersectionRecord& record) const
{
    return side == kSideA ? record.sourcePiece : record.targetPiece;
}

int CPolygonClipper::PieceCount(int side, int outline) const
{
    return static_cast<int>((side == kSideA ? RegionA(outline) : RegionB(outline)).segments.GetSize());
}

const CBezierSegment& CPolygonClipper::PieceOf(int side, int outline, int piece) const
{
    if (side == kSideA)
        return *static_cast<const CBezierSegment*>(RegionA(outline).segments[piece]);
    return static_cast<const CTaggedBezier*>(RegionB(outline).segments[piece])->segment;
}

int CPolygonClipper::FirstUnvisited() const
{
    for (INT_PTR r = 0; r < m_aOrder.GetSize(); ++r) {
        if (!RecordAt(m_aOrder, r)->visited)
            return static_cast<int>(r);
    }
    return 0;
}

int CPolygonClipper::PositionInA(const CIntersectionRecord& record) const
{
    for (INT_PTR r = m_aOrder.GetSize() - 1; r >= 0; --r) {
        if (SameFields(*RecordAt(m_aOrder, r), record))
            return static_cast<int>(r);
    }
    return 0;
}

int CPolygonClipper::PositionInB(const CIntersectionRecord& record) const
{
    for (INT_PTR r = m_bOrder.GetSize() - 1; r >= 0; --r) {
        if (SameFields(*RecordAt(m_bOrder, r), record))
            return static_cast<int>(r);
    }
    return 0;
}

int CPolygonClipper::NeighbourPosition(int side, int position, BOOL bForward) const
{
    // A run stays on one outline: the neighbour of the outline's first or last crossing is the
    // crossing at its other end.
    const CPtrArray& order = side == kSideA ? m_aOrder : m_bOrder;
    const int outline = OutlineOf(side, *RecordAt(order, position));
    int low = position, high = position;
    while (low > 0 && OutlineOf(side, *RecordAt(order, low - 1)) == outline)
        --low;
    while (high + 1 < order.GetSize() && OutlineOf(side, *RecordAt(order, high + 1)) == outline)
        ++high;
    if (bForward)
        return position == high ? low : position + 1;
    return position == low ? high : position - 1;
}

BOOL CPolygonClipper::WantsForward(int side, BOOL bInside) const
{
    switch (m_mode) {
    case kIntersect: return bInside;
    case kUnion: return !bInside;
    case kOutside: return side == kSideA ? !bInside : bInside;
    default: return FALSE;
    }
}

BOOL CPolygonClipper::InsideSide(int side, CPoint point) const
{
    // The alternate rule over all outlines of the side, so that an outline inside another is
    // a hole.
    const CPtrArray& regions = side == kSideA ? m_aRegions : m_bRegions;
    BOOL bInside = FALSE;
    for (INT_PTR o = 0; o < regions.GetSize(); ++o) {
        const COutlineHitRegion& region = static_cast<const CPolyRegion*>(regions[o])->region;
        if (region.IsMade() && region.PtInRegion(point))
            bInside = !bInside;
    }
    return bInside;
}

void CPolygonClipper::AddUncrossedOutlines(const CPtrArray& paths, int side)
{
    for (INT_PTR o = 0; o < paths.GetSize(); ++o) {
        const CCurveSubpath& path = *PathAt(paths, o);
        if (path.GetSegmentCount() == 0)
            continue;
        BOOL bCrossed = FALSE;
        for (INT_PTR r = 0; r < m_aOrder.GetSize() && !bCrossed; ++r)
            bCrossed = OutlineOf(side, *RecordAt(m_aOrder, r)) == o;
        if (bCrossed)
            continue;
        // An outline no crossing touched lies wholly on one side of the other list.
        const BOOL bInside = InsideSide(1 - side, GetSegmentPoint(*path.GetSegment(0), 0.5));
        BOOL bKept = FALSE;
        switch (m_mode) {
        case kIntersect: bKept = bInside; break;
        case kUnion: bKept = !bInside; break;
        case kOutside: bKept = side == kSideA ? bInside : !bInside; break;
        default: break;
        }
        if (!bKept)
            continue;
        auto* pCopy = new CCurveSubpath;
        pCopy->closed = 1;
        for (int k = 0; k < path.GetSegmentCount(); ++k)
            pCopy->AddSegmentCopy(*path.GetSegment(k));
        m_contours.Add(pCopy);
    }
}

BOOL CPolygonClipper::ChooseDirection(int side, int current, int& start, int& end, BOOL& bForward) const
{
    if (m_mode != kIntersect && m_mode != kUnion && m_mode != kOutside)
        return FALSE;
    const CIntersectionRecord& record = *RecordAt(side == kSideA ? m_aOrder : m_bOrder, current);
    const int other = 1 - side;
    const int outline = OutlineOf(other, record);
    const int next = Wrap(PieceIndexOf(other, record) + 1, PieceCount(other, outline));
    const CBezierSegment& probed = PieceOf(other, outline, next);
    const CPoint probe = m_variant.bCubicProbe ? CubicProbePoint(probed, 0.05) : ProbePoint(probed, 0.05);
    bForward = WantsForward(side, InsideSide(side, probe));
    start = other == kSideB ? PositionInB(record) : PositionInA(record);
    end = NeighbourPosition(other, start, bForward);
    return TRUE;
}

void CPolygonClipper::TraceContour(int position, int& visited)
{
    CIntersectionRecord* pRecord = RecordAt(m_aOrder, position);
    pRecord->visited = 1;
    ++visited;
    auto* pContour = new CCurveSubpath;
    pContour->closed = 1;
    m_contours.Add(pContour);

    int side = kSideA;
    int current = position;
    // Each run ends at a crossing not visited before, or closes the contour.
    for (INT_PTR steps = 0; steps <= m_aOrder.GetSize(); ++steps) {
        int start = 0, end = 0;
        BOOL bForward = TRUE;
        if (!ChooseDirection(side, current, start, end, bForward))
            break;
        side = 1 - side;
        AppendRun(pContour, start, end, side, bForward);
        CIntersectionRecord* pNext = RecordAt(side == kSideA ? m_aOrder : m_bOrder, end);
        if (pNext->visited)
            break;
        pNext->visited = 1;
        ++visited;
        current = end;
    }
    if (pContour->GetSegmentCount() == 0) {
        m_contours.RemoveAt(m_contours.GetSize() - 1);
        delete pContour;
        return;
    }
    // The runs of A and B were cut apart: their ends may miss each other by a unit.
    CBezierSegment& last = *pContour->GetLastSegment();
    last.end = pContour->GetFirstSegment()->start;
    if (!CBooleanOperation::IsCurveKind(last))
        last.control2 = last.end;
}

void CPolygonClipper::AppendRun(CCurveSubpath* pContour, int start, int end, int side, BOOL bForward) const
{
    const CPtrArray& order = side == kSideA ? m_aOrder : m_bOrder;
    const CIntersectionRecord& first = *RecordAt(order, start);
    const CIntersectionRecord& second = *RecordAt(order, end);
    const int outline = OutlineOf(side, first);
    const int n = PieceCount(side, outline);
    if (n == 0)
        return;
    const int a = PieceIndexOf(side, first), b = PieceIndexOf(side, second);
    CPtrArray run;
    if (bForward) {
        const int count = Wrap(b - a, n) == 0 ? n : Wrap(b - a, n);
        for (int c = 1; c <= count; ++c)
            run.Add(new CBezierSegment(PieceOf(side, outline, Wrap(a + c, n))));
        MarkCusp(*static_cast<CBezierSegment*>(run[run.GetSize() - 1]));
    } else {
        const int count = Wrap(a - b, n) == 0 ? n : Wrap(a - b, n);
        for (int c = 0; c < count; ++c)
            run.Add(new CBezierSegment(PieceOf(side, outline, Wrap(a - c, n))));
        CCurveCore::ReverseSegments(run);
    }
    // The run starts where the contour got to, so that the outline stays joined.
    auto* pFirst = static_cast<CBezierSegment*>(run[0]);
    if (const CBezierSegment* pLast = pContour->GetLastSegment()) {
        pFirst->start = pLast->end;
        if (!CBooleanOperation::IsCurveKind(*pFirst))
            pFirst->control1 = pFirst->start;
    }
    pContour->segments.Append(run);
    MarkCusp(*pContour->GetLastSegment());
}

// ---- Regions and probes --------------------------------------------------------------------------

int CPolygonClipper::CountFlatPoints(const CCurveSubpath& path)
{
    int count = 0;
    for (int i = 0; i < path.GetSegmentCount(); ++i)
        count += CBooleanOperation::IsCurveKind(*path.GetSegment(i)) ? kCurveFlatPoints : 1;
    return count;
}

void CPolygonClipper::FillFlatPoints(const CCurveSubpath& path, CArray<CPoint, CPoint>& points)
{
    points.RemoveAll();
    points.SetSize(0, CountFlatPoints(path));
    for (int i = 0; i < path.GetSegmentCount(); ++i) {
        const CBezierSegment& s = *path.GetSegment(i);
        points.Add(CPoint(s.start));
        if (!CBooleanOperation::IsCurveKind(s))
            continue;
        for (int k = 1; k < kCurveFlatPoints; ++k)
            points.Add(GetSegmentPoint(s, k * kFlatStep));
    }
}

void CPolygonClipper::BuildRegion(COutlineHitRegion& region, const CCurveSubpath& path)
{
    CArray<CPoint, CPoint> points;
    FillFlatPoints(path, points);
    if (points.GetSize() >= 3)
        region.Create(points);
}

void CPolygonClipper::FlattenSubpath(const CCurveCore& object, int n, CArray<CPoint, CPoint>& points)
{
    points.RemoveAll();
    if (n >= 0 && n < object.GetSubpathCount() && object.GetSubpath(n))
        FillFlatPoints(*object.GetSubpath(n), points);
}

CPoint CPolygonClipper::ProbePoint(const CBezierSegment& piece, double t)
{
    const CPoint start(piece.start);
    CPoint q = GetSegmentPoint(piece, t);
    // Each position is tried once.
    for (double further : {0.2, 0.5}) {
        if (static_cast<int>(CBooleanOperation::Distance(q, start)) >= 2)
            break;
        q = GetSegmentPoint(piece, further);
    }
    return q;
}

CPoint CPolygonClipper::CubicProbePoint(const CBezierSegment& piece, double t)
{
    const double b = 1.0 - t;
    const double w0 = b * b * b, w1 = 3 * t * b * b, w2 = 3 * t * t * b, w3 = t * t * t;
    return CPoint(static_cast<int>(w0 * piece.start.x + w1 * piece.control1.x + w2 * piece.control2.x + w3 * piece.end.x),
                  static_cast<int>(w0 * piece.start.y + w1 * piece.control1.y + w2 * piece.control2.y + w3 * piece.end.y));
}

// ---- Lifecycle -----------------------------------------------------------------------------------

void CPolygonClipper::FreeAll()
{
    CBooleanOperation::DeleteRegions(m_bRegions, TRUE);
    CBooleanOperation::DeleteRegions(m_aRegions, FALSE);
    for (INT_PTR c = 0; c < m_contours.GetSize(); ++c)
        delete PathAt(m_contours, c);
    m_contours.RemoveAll();
    // The A order holds every live record; the B order the same ones.
    for (INT_PTR r = 0; r < m_aOrder.GetSize(); ++r)
        delete RecordAt(m_aOrder, r);
    m_aOrder.RemoveAll();
    m_bOrder.RemoveAll();
}
