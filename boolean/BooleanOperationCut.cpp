// Cutting one source and one target outline at every point where they cross, so that each
// crossing is a node of both, and recording each crossing once with the pieces that end there.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "boolean/CubicCrossings.h"
#include "boolean/IntersectionLists.h"
#include "boolean/polygons/IntersectionRecord.h"
#include "boolean/PolyRegion.h"
#include "boolean/TaggedBezier.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveSubpath.h"
#include "boolean/OutlineHitRegion.h"

namespace {

// How far beyond a segment's own bounds a piece may lie and still meet it: the curve samples are
// truncated to integers.
constexpr int kSearchMargin = 4;

// The copy is on the heap and belongs to the caller. ComputeIntersections puts it into the source
// region's segment list, from where DeleteRegions later deletes it.
CBezierSegment* NewSegmentCopy(const CBezierSegment& segment)
{
    auto* pCopy = new CBezierSegment;
    *pCopy = segment;
    return pCopy;
}

// The box spans all four control points, and a Bezier curve stays within their hull, so no part of
// the curve lies outside it. A line from (0,0) to (100,0) gives -4,-4 to 104,4, so even a flat
// segment has a box with some area.
CRect SegmentSearchBox(const CBezierSegment& s)
{
    CRect r(s.start.x, s.start.y, s.start.x, s.start.y);
    for (const POINT& p : {s.control1, s.control2, s.end}) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    r.InflateRect(kSearchMargin, kSearchMargin);
    return r;
}

// Only for target regions: their lists hold CTaggedBezier objects, while a source region's list
// holds plain CBezierSegment objects, for which this cast would be wrong.
CTaggedBezier* PieceAt(const CPolyRegion& region, INT_PTR i)
{
    return static_cast<CTaggedBezier*>(region.segments[i]);
}

}  // namespace

using intersection_lists::RecordAt;

const CPolyRegion& CBooleanOperation::SourceRegion(int path) const
{
    return *static_cast<const CPolyRegion*>(m_sourceRegions[path]);
}

const CPolyRegion& CBooleanOperation::TargetRegion(int path) const
{
    return *static_cast<const CPolyRegion*>(m_targetRegions[path]);
}

// TagTarget and SplitTargetSegment write tags and insert pieces through this one; the searches
// read through the const accessors.
CPolyRegion& CBooleanOperation::MutableTargetRegion(int path)
{
    return *static_cast<CPolyRegion*>(m_targetRegions[path]);
}

// Walks the source segment by segment, asking FindNextIntersection for the nearest crossing ahead
// and cutting both outlines there. Target pieces are tagged with the source piece that ends at the
// crossing, and only when all cutting is done are the records given target indices, because each
// target cut shifts the later ones.
void CBooleanOperation::ComputeIntersections(const CCurveSubpath& originalSource, const CCurveSubpath& originalTarget)
{
    // Both are cut as copies whose nearly meeting nodes were made to meet.
    CCurveSubpath source, target;
    source.closed = target.closed = 1;
    for (int i = 0; i < originalSource.GetSegmentCount(); ++i)
        source.AddSegmentCopy(*originalSource.GetSegment(i));
    for (int i = 0; i < originalTarget.GetSegmentCount(); ++i)
        target.AddSegmentCopy(*originalTarget.GetSegment(i));
    ClearSelfTouches(source, target);
    ClearSelfTouches(target, source);
    SnapNodesOnto(source, target);
    SnapNodesOnto(target, source);

    // The target region starts with one tagged piece per segment and is then cut in place; the
    // source region starts without pieces and receives them in order as they are finished.
    auto* pTarget = new CPolyRegion;
    for (int i = 0; i < target.GetSegmentCount(); ++i) {
        auto* pPiece = new CTaggedBezier(*target.GetSegment(i));
        // Both halves of a later cut keep this index, so crossings can be counted per original
        // segment however many pieces it has become.
        pPiece->origin = i;
        UpdatePieceBounds(*pPiece);
        pTarget->segments.Add(pPiece);
    }
    // Widened because a perfectly flat or upright outline has bounds of zero height or width, and
    // IntersectRect reports no overlap for such a rectangle.
    pTarget->bounds = PathBoundsWidened(target);
    m_targetOrientation = BuildRegionAndArea(pTarget->region, target);
    m_targetRegions.Add(pTarget);
    m_targetGrid.Invalidate();

    CCurveSubpath& copy = source;

    auto* pSource = new CPolyRegion;
    pSource->bounds = PathBoundsWidened(source);
    m_sourceOrientation = BuildRegionAndArea(pSource->region, source);
    m_sourceRegions.Add(pSource);

    CRect common;
    // Outlines that cannot meet leave no records and no source pieces. Both regions are already in
    // their lists by now, so ClearIntersections still frees them.
    if (source.GetSegmentCount() == 0 || target.GetSegmentCount() == 0 ||
        !common.IntersectRect(&pSource->bounds, &pTarget->bounds))
        return;

    m_crossingsOfOrigin.assign(static_cast<size_t>(target.GetSegmentCount()), 0);
    m_metOrigins.clear();
    CIntersectionCandidate work;
    // j is the index the next finished source piece will get, while i counts the uncut segments.
    // Every cut moves j ahead of i: one cut in segment 0 makes segment 1 start at piece 2.
    int j = 0;
    // Stays 0 until the first crossing or finished piece. From then on FirstCrossing passes over a
    // candidate equal to the previous crossing, so that it is not found again.
    int firstSearch = 0;
    BOOL bStartFixUp = FALSE;
    for (int i = 0; i < copy.GetSegmentCount(); ++i) {
        // A reference on purpose: each cut replaces this segment by its remaining part, and the
        // next search runs on that part alone.
        CBezierSegment& segment = *copy.GetSegment(i);
        work.targetPiece = 0;
        CIntersectionCandidate last = work;
        // A crossing met again at the segment's start must not stop the search from moving on:
        // past it, only crossings farther along count, and the searches are bounded.
        double floorT = -1.0;
        // For a target of 10 pieces this allows 48 searches. The limit is fixed before the segment
        // is cut, so pieces added meanwhile do not extend it.
        int searches = 4 * static_cast<int>(pTarget->segments.GetSize()) + 8;
        BOOL bEndReached = FALSE;
        // Nothing has been cut from this segment yet, so no earlier piece's tag may pass for the
        // same crossing in TagTarget.
        m_refoundPiece = -1;
        ForgetCrossingsOfOrigins();
        while (searches-- > 0) {
            work.sourcePiece = j;
            if (!FindNextIntersection(segment, firstSearch, work, j, i, copy, last))
                break;
            // Leaving here is no loss: the rest of the segment is stored as a piece after the
            // loop.
            if (work.t <= floorT)
                break;
            // Must come before TagTarget, which may split the target piece; counting uses the
            // index as the search returned it.
            CountCrossingOfOrigin(PieceAt(*pTarget, work.targetPiece)->origin);
            last = work;
            int d[4];
            EndDistances(segment, work, d);
            // Far enough from both source ends, so the source gets a new node here. The part
            // before the crossing becomes piece j, and the rest stays in segment to be searched
            // again.
            if (d[0] > kEndDistance && d[1] > kEndDistance) {
                CBezierSegment first;
                SplitSourceSegment(segment, work, first);
                pSource->segments.SetAtGrow(j, NewSegmentCopy(first));
                TagTarget(work, d);
                AddRecord(work.sourcePath, j, work.targetPath);
                // The remainder starts exactly at this crossing, so the next search may meet it
                // again under a new piece number. TagTarget then knows the tag j as the same
                // point.
                m_refoundPiece = j;
                ++j;
                firstSearch = 1;
                // Parameters now run from 0 to 1 over the remainder, so a floor measured on the
                // longer segment no longer applies.
                floorT = -1.0;
                continue;
            }
            // At the end of the source segment its own end node serves as the crossing: the
            // segment is stored uncut, and nothing farther along is left to search.
            if (d[1] <= kEndDistance && d[0] > kEndDistance) {
                work.t = 1.0;
                TagTarget(work, d);
                AddRecord(work.sourcePath, j, work.targetPath);
                pSource->segments.SetAtGrow(j, NewSegmentCopy(segment));
                ++j;
                firstSearch = 1;
                bEndReached = TRUE;
                break;
            }
            // What remains is a crossing at the segment's start, which also takes in segments so
            // short that both ends are near. The floor keeps the t that was found, before work.t
            // is moved onto the node.
            floorT = work.t;
            work.t = 0.0;
            // A crossing belongs to the piece that ends at it, here the one before. With j at 5 it
            // is recorded for piece 4. With j at 0 that is the outline's last piece, whose index
            // is known only after the loop, so a placeholder is stored.
            int piece = j - 1;
            if (j == 0) {
                piece = CIntersectionRecord::kLastPieceUnknown;
                bStartFixUp = TRUE;
            }
            work.sourcePiece = piece;
            TagTarget(work, d);
            AddRecord(work.sourcePath, piece, work.targetPath);
            firstSearch = 1;
        }
        // Stores what is left after the last cut, or the whole segment if none was made. Skipped
        // when the end crossing has already stored it.
        if (!bEndReached) {
            pSource->segments.SetAtGrow(j, NewSegmentCopy(segment));
            ++j;
            firstSearch = 1;
        }
    }

    m_crossingsOfOrigin.clear();
    m_metOrigins.clear();
    // The placeholder must be replaced in the records and in the target tags alike, since
    // LinkIntersectionToTarget pairs them by equal values. With 5 source pieces both become 4.
    if (bStartFixUp) {
        const int lastPiece = static_cast<int>(pSource->segments.GetSize()) - 1;
        for (INT_PTR r = 0; r < m_sourceOrder.GetSize(); ++r) {
            if (RecordAt(m_sourceOrder, r)->sourcePiece == CIntersectionRecord::kLastPieceUnknown)
                RecordAt(m_sourceOrder, r)->sourcePiece = lastPiece;
        }
        for (INT_PTR k = 0; k < pTarget->segments.GetSize(); ++k) {
            if (PieceAt(*pTarget, k)->intersectionTag == CIntersectionRecord::kLastPieceUnknown)
                PieceAt(*pTarget, k)->intersectionTag = lastPiece;
        }
    }

    // With fewer than two records nothing is linked: a lone record keeps target piece -1, and
    // m_targetOrder stays empty.
    if (m_sourceOrder.GetSize() >= 2) {
        for (INT_PTR r = 0; r < m_sourceOrder.GetSize(); ++r)
            LinkIntersectionToTarget(*RecordAt(m_sourceOrder, r));
        // Duplicates are compared by target piece, so linking has to come first. The copy comes
        // last because both orders hold the same pointers, and a record deleted after copying
        // would still be listed in m_targetOrder.
        RemoveDuplicateIntersections();
        RemoveUnmatchedIntersections();
        m_targetOrder.Copy(m_sourceOrder);
        SortTargetOrder();
    }
}

// Uses the directions FindNextIntersection left in m_foundDirections, so it has to run before the
// next search overwrites them. The target piece starts at -1, meaning not linked yet.
// m_sourceOrder owns the record and keeps the order along the source.
void CBooleanOperation::AddRecord(int sourcePath, int sourcePiece, int targetPath)
{
    auto* pRecord = new CIntersectionRecord{sourcePath, sourcePiece, targetPath, -1, 0, CPoint()};
    std::copy(m_foundDirections, m_foundDirections + 4, pRecord->directions);
    pRecord->hasDirections = 1;
    m_sourceOrder.Add(pRecord);
}

// An origin is listed in m_metOrigins only when its count leaves zero, so that it appears there
// once. Indices outside the table are ignored, which also covers calls made while the table is
// empty.
void CBooleanOperation::CountCrossingOfOrigin(int origin, int crossings)
{
    if (origin < 0 || static_cast<size_t>(origin) >= m_crossingsOfOrigin.size())
        return;
    int& count = m_crossingsOfOrigin[static_cast<size_t>(origin)];
    if (count == 0)
        m_metOrigins.push_back(origin);
    count += crossings;
}

void CBooleanOperation::ForgetCrossingsOfOrigins()
{
    // Only the segments met are counted again: a long target is not cleared for every segment.
    for (int origin : m_metOrigins)
        m_crossingsOfOrigin[static_cast<size_t>(origin)] = 0;
    m_metOrigins.clear();
}

// Applies to all pieces of one original target segment together. Once their shared count reaches
// the limit, FindNextIntersection leaves them out for the rest of the current source segment.
BOOL CBooleanOperation::HasMetItsOriginEnough(const CTaggedBezier& piece) const
{
    const int origin = piece.origin;
    return origin >= 0 && static_cast<size_t>(origin) < m_crossingsOfOrigin.size() &&
           m_crossingsOfOrigin[static_cast<size_t>(origin)] >= kMostCrossingsOfAPair;
}

// Makes the crossing a node of the target. Near an end of the piece the existing node is used,
// otherwise the piece is split. A tag marks the crossing at the end of its piece, so a crossing at
// a start is tagged on the piece before.
void CBooleanOperation::TagTarget(CIntersectionCandidate& work, const int d[4])
{
    CPolyRegion& target = MutableTargetRegion(work.targetPath);
    const INT_PTR n = target.segments.GetSize();
    const int k = work.targetPiece;
    CTaggedBezier* pTagged = nullptr;
    // An end that a crossing of another source segment already took is a different point of
    // the target: a thin spike of the source crosses it twice there, and each crossing needs a
    // piece of its own. The crossing just cut, found again past the cut, is the same point.
    auto taken = [&](INT_PTR piece) {
        const CTaggedBezier& p = *PieceAt(target, piece);
        return p.intersectionTag != -1 && p.intersectionTag != work.sourcePiece && p.intersectionTag != m_refoundPiece;
    };
    const CBezierSegment& segment = PieceAt(target, k)->segment;
    // The cut is compared in whole units, as it would be stored. If it coincides with an end of
    // the piece, a split there would make a piece without extent, so the existing node is shared
    // even when it is taken.
    const CPoint cut = GetSegmentPoint(segment, work.u);
    const BOOL bDistinctFromStart = cut.x != segment.start.x || cut.y != segment.start.y;
    const BOOL bDistinctFromEnd = cut.x != segment.end.x || cut.y != segment.end.y;
    // The outline is closed, so the piece before piece 0 is the last one: with n of 6 and k of 0
    // the index is 5.
    if (d[2] <= kEndDistance && !(taken((k + n - 1) % n) && bDistinctFromStart && bDistinctFromEnd)) {
        work.u = 0.0;
        pTagged = PieceAt(target, (k + n - 1) % n);
    } else if (d[3] <= kEndDistance && !(taken(k) && bDistinctFromStart && bDistinctFromEnd)) {
        work.u = 1.0;
        pTagged = PieceAt(target, k);
    } else {
        SplitTargetSegment(work);
        return;
    }
    // An earlier tag on this piece is replaced. A record whose tag is then left on no piece finds
    // no match when linking and is dropped by RemoveUnmatchedIntersections.
    pTagged->pathTag = work.sourcePath;
    pTagged->intersectionTag = work.sourcePiece;
}

// Rectangle k must describe piece k, because Query's results are used directly as piece indices.
// Any insertion into the list therefore makes the grid stale.
void CBooleanOperation::RebuildTargetGrid()
{
    std::vector<CRect> bounds;
    if (!m_targetRegions.IsEmpty()) {
        const CPolyRegion& target = TargetRegion(0);
        bounds.reserve(static_cast<size_t>(target.segments.GetSize()));
        for (INT_PTR k = 0; k < target.segments.GetSize(); ++k)
            bounds.push_back(PieceAt(target, k)->bounds);
    }
    m_targetGrid.Build(bounds);
}

// Returns the crossing with the smallest t, searching curves only as far as needed. On success
// work holds the crossing and m_foundDirections its directions; on failure work is left as it was.
BOOL CBooleanOperation::FindNextIntersection(const CBezierSegment& segment, int firstSearch,
                                             CIntersectionCandidate& work, int j, int i, const CCurveSubpath& copy,
                                             const CIntersectionCandidate& previous)
{
    const CPolyRegion& target = TargetRegion(work.targetPath);
    const CPolyRegion& source = SourceRegion(work.sourcePath);
    FreeCandidates();
    // The grid knows the pieces of the one target outline the engine compares at a time.
    if (!m_targetGrid.IsValid())
        RebuildTargetGrid();
    std::vector<int> near;
    m_targetGrid.Query(SegmentSearchBox(segment), near);
    std::vector<PieceSearch> pieces;
    for (int k : near) {
        const CTaggedBezier& piece = *PieceAt(target, k);
        CRect common;
        // The piece must also meet the bounds of the whole source outline, and its original
        // segment must not have used up its count.
        if (!common.IntersectRect(&piece.bounds, &source.bounds) || HasMetItsOriginEnough(piece))
            continue;
        // Two lines cost nothing to meet; a curve's search is put off until its crossings
        // could come before the first crossing found so far.
        const BOOL bCurves = IsCurveKind(segment) || IsCurveKind(piece.segment);
        pieces.push_back({k, bCurves ? CCubicCrossings::EarliestT(segment, piece.segment) : 0.0, FALSE, {}});
    }
    CIntersectionCandidate tmpl = work;
    CandidateVerdicts verdicts;
    const CIntersectionCandidate* pFirst = nullptr;
    // First the pieces whose crossings may come earliest; then, while a crossing is found,
    // every piece whose crossings may come before it, and without one all that are left. Once
    // no piece is left to search, the first crossing is the one a search of all would choose.
    double bound = CCubicCrossings::kNever + 1.0;
    // Suppose the earliest possible values are 0.1, 0.3 and 0.6. The first round searches the
    // first piece; if that crosses at 0.4, the bound becomes 0.4 and the second piece is searched
    // too. The third is skipped unless a tie or a lack of crossings raises the bound.
    for (const PieceSearch& p : pieces)
        bound = std::min(bound, p.earliest);
    for (;;) {
        BOOL bSearched = FALSE;
        for (PieceSearch& p : pieces) {
            if (p.searched || p.earliest > bound)
                continue;
            tmpl.targetPiece = p.piece;
            SearchPiece(segment, firstSearch, tmpl, p);
            bSearched = TRUE;
        }
        if (!bSearched)
            break;
        pFirst = FirstCrossing(pieces, verdicts, firstSearch, previous, j, segment, source, target, i, copy);
        // Above even kNever, so that without a crossing every remaining piece passes the test in
        // the next round.
        bound = pFirst ? pFirst->t : CCubicCrossings::kNever + 1.0;
        // Among candidates of the same t the sort's exchanges decide, and they depend on the
        // candidates of every piece: such a tie is settled by the search of all.
        if (pFirst && SharesItsT(pieces, *pFirst))
            bound = CCubicCrossings::kNever + 1.0;
    }
    BOOL bFound = FALSE;
    if (pFirst) {
        // Copied before the candidates are freed, since pFirst points at one of them.
        work = *pFirst;
        CrossingDirections(*pFirst, j, segment, source, target, i, copy, m_foundDirections);
        bFound = TRUE;
    }
    // The pieces' lists own the candidates during the search. Putting them all back into
    // m_candidates lets FreeCandidates delete each one once.
    GatherCandidates(pieces);
    FreeCandidates();
    return bFound;
}

// IntersectSegments leaves its results in m_candidates, which must be empty on entry; they are
// moved to the piece's own list, so that later rounds can sort them together with those of other
// pieces.
void CBooleanOperation::SearchPiece(const CBezierSegment& segment, int firstSearch,
                                    const CIntersectionCandidate& tmpl, PieceSearch& search)
{
    const CTaggedBezier& piece = *PieceAt(TargetRegion(tmpl.targetPath), search.piece);
    m_bSearchRanOut = FALSE;
    IntersectSegments(segment, firstSearch, piece.segment, tmpl);
    // A search that ran out weighs as several crossings, which brings the original target segment
    // to its limit sooner.
    if (m_bSearchRanOut)
        CountCrossingOfOrigin(piece.origin, kCrossingsOfARunAlong);
    for (INT_PTR c = 0; c < m_candidates.GetSize(); ++c)
        search.found.push_back(static_cast<CIntersectionCandidate*>(m_candidates[c]));
    m_candidates.RemoveAll();
    search.searched = TRUE;
}

// Compares t exactly, as SortCandidates does, and tells the candidate from the others by its
// address.
BOOL CBooleanOperation::SharesItsT(const std::vector<PieceSearch>& pieces, const CIntersectionCandidate& candidate)
{
    for (const PieceSearch& p : pieces)
        for (const CIntersectionCandidate* pOther : p.found)
            if (pOther != &candidate && pOther->t == candidate.t)
                return TRUE;
    return FALSE;
}

// Collects pointers only: unless the caller clears m_candidates again without deleting, ownership
// passes to it.
void CBooleanOperation::GatherCandidates(const std::vector<PieceSearch>& pieces)
{
    m_candidates.RemoveAll();
    for (const PieceSearch& p : pieces)
        for (CIntersectionCandidate* pCandidate : p.found)
            m_candidates.Add(pCandidate);
}

// The candidates of the pieces searched so far, in the order a search of every piece lists
// them and sorted as it sorts them: the first that crosses is the one it would choose, as a
// piece left out has no candidate before it. Each candidate is judged once.
const CIntersectionCandidate* CBooleanOperation::FirstCrossing(
    const std::vector<PieceSearch>& pieces, CandidateVerdicts& verdicts, int firstSearch,
    const CIntersectionCandidate& previous, int j, const CBezierSegment& segment, const CPolyRegion& source,
    const CPolyRegion& target, int i, const CCurveSubpath& copy)
{
    GatherCandidates(pieces);
    SortCandidates();
    const CIntersectionCandidate* pFirst = nullptr;
    for (INT_PTR c = 0; c < m_candidates.GetSize() && !pFirst; ++c) {
        const auto* pCandidate = static_cast<const CIntersectionCandidate*>(m_candidates[c]);
        // The crossing handled last would otherwise be chosen again, as it still lies on the
        // segment.
        if (firstSearch && IsSameCandidate(*pCandidate, previous))
            continue;
        auto verdict = verdicts.find(pCandidate);
        if (verdict == verdicts.end())
            verdict = verdicts.emplace(pCandidate, IsCrossing(*pCandidate, j, segment, source, target, i, copy)).first;
        if (verdict->second)
            pFirst = pCandidate;
    }
    // Only the pointers are dropped. The candidates stay alive in the pieces' lists, and the
    // verdicts are keyed by their addresses.
    m_candidates.RemoveAll();
    return pFirst;
}

// Fills in the lengths from the crossing to the source segment's start and end, then to the target
// piece's start and end. ComputeIntersections and TagTarget rely on this order.
void CBooleanOperation::EndDistances(const CBezierSegment& segment, const CIntersectionCandidate& work,
                                     int distances[4]) const
{
    const CBezierSegment& piece = PieceAt(TargetRegion(work.targetPath), work.targetPiece)->segment;
    distances[0] = ArcLength(segment, 0.0, work.t, kArcCap);
    distances[1] = ArcLength(segment, work.t, 1.0, kArcCap);
    distances[2] = ArcLength(piece, 0.0, work.u, kArcCap);
    distances[3] = ArcLength(piece, work.u, 1.0, kArcCap);
}

// Adds up chords between samples a fortieth of the parameter apart, walking from the start when t0
// is 0 and otherwise back from the end. It stops once the sum exceeds cap, so a result above cap
// only means farther than that.
int CBooleanOperation::ArcLength(const CBezierSegment& segment, double t0, double t1, int cap)
{
    double sum = 0.0;
    if (t0 == 0.0) {
        CPoint previous = GetSegmentPoint(segment, 0.0);
        const CPoint last = GetSegmentPoint(segment, t1);
        for (int k = 1; k <= 40 && sum <= cap; ++k) {
            // The sample that would pass t1 is replaced by the exact end point. For t1 of 0.03 the
            // walk visits 0.025 and then 0.03, and the remaining steps add nothing.
            const CPoint point = k * 0.025 >= t1 ? last : GetSegmentPoint(segment, k * 0.025);
            sum += Distance(previous, point);
            previous = point;
        }
    } else {
        CPoint previous = GetSegmentPoint(segment, 1.0);
        const CPoint first = GetSegmentPoint(segment, t0);
        for (int k = 39; k >= 1 && sum <= cap; --k) {
            const CPoint point = k * 0.025 <= t0 ? first : GetSegmentPoint(segment, k * 0.025);
            sum += Distance(previous, point);
            previous = point;
        }
    }
    return static_cast<int>(sum);
}

// Two cuts at 0.5 in a row therefore divide a line at its half and then at three quarters, since
// the second parameter refers to the remainder.
void CBooleanOperation::SplitSourceSegment(CBezierSegment& segment, const CIntersectionCandidate& work,
                                           CBezierSegment& first)
{
    CBezierSegment parts[2];
    SplitSegmentCopy(segment, work.t, parts);
    first = parts[0];
    segment = parts[1];
}

// The new piece before the cut ends at the crossing and takes its tag. The existing object becomes
// the part after the cut and keeps its old tag, because its end has not moved.
void CBooleanOperation::SplitTargetSegment(const CIntersectionCandidate& work)
{
    CPolyRegion& target = MutableTargetRegion(work.targetPath);
    CTaggedBezier& piece = *PieceAt(target, work.targetPiece);
    CBezierSegment parts[2];
    SplitSegmentCopy(piece.segment, work.u, parts);
    auto* pFirst = new CTaggedBezier(parts[0]);
    pFirst->origin = piece.origin;
    pFirst->pathTag = work.sourcePath;
    pFirst->intersectionTag = work.sourcePiece;
    UpdatePieceBounds(*pFirst);
    piece.segment = parts[1];
    UpdatePieceBounds(piece);
    // Splitting piece 3 puts the first part at 3 and the rest at 4, and the old piece 4 moves to
    // 5. Indices held elsewhere shift too, so the grid has to be rebuilt.
    target.segments.InsertAt(work.targetPiece, pFirst);
    m_targetGrid.Invalidate();
}

// Finds the target piece by its tag and takes the lowest index if several carry it. Without a
// match the target piece stays -1. Valid only after the last split, when indices no longer move.
void CBooleanOperation::LinkIntersectionToTarget(CIntersectionRecord& record) const
{
    const CPolyRegion& target = TargetRegion(record.targetPath);
    for (INT_PTR k = 0; k < target.segments.GetSize(); ++k) {
        const CTaggedBezier& piece = *PieceAt(target, k);
        if (piece.pathTag == record.sourcePath && piece.intersectionTag == record.sourcePiece) {
            record.targetPiece = static_cast<int>(k);
            return;
        }
    }
}

// Keeps the first of equal records. The inner loop runs backwards, so removing an entry does not
// make it miss one. Run it before m_targetOrder is filled, since it deletes records.
void CBooleanOperation::RemoveDuplicateIntersections()
{
    for (INT_PTR a = 0; a < m_sourceOrder.GetSize(); ++a) {
        const CIntersectionRecord& kept = *RecordAt(m_sourceOrder, a);
        for (INT_PTR b = m_sourceOrder.GetSize() - 1; b > a; --b) {
            CIntersectionRecord* pOther = RecordAt(m_sourceOrder, b);
            if (pOther->sourcePath == kept.sourcePath && pOther->sourcePiece == kept.sourcePiece &&
                pOther->targetPath == kept.targetPath && pOther->targetPiece == kept.targetPiece) {
                m_sourceOrder.RemoveAt(b);
                delete pOther;
            }
        }
    }
}

void CBooleanOperation::RemoveUnmatchedIntersections()
{
    for (INT_PTR r = m_sourceOrder.GetSize() - 1; r >= 0; --r) {
        CIntersectionRecord* pRecord = RecordAt(m_sourceOrder, r);
        if (pRecord->targetPiece < 0) {
            m_sourceOrder.RemoveAt(r);
            delete pRecord;
        }
    }
}

// Arranges the shared records by their place along the target; m_sourceOrder keeps its own order.
void CBooleanOperation::SortTargetOrder()
{
    const INT_PTR n = m_targetOrder.GetSize();
    for (INT_PTR a = 0; a < n; ++a) {
        INT_PTR best = a;
        for (INT_PTR b = a + 1; b < n; ++b) {
            if (RecordAt(m_targetOrder, b)->targetPiece < RecordAt(m_targetOrder, best)->targetPiece)
                best = b;
        }
        std::swap(m_targetOrder[a], m_targetOrder[best]);
    }
}

// A selection sort whose exchanges can reverse equal entries: with t of 0.5, 0.5 and 0.2, the
// first swap sends the first 0.5 behind the second. FindNextIntersection depends on this, so a
// different sort could choose another crossing among ties.
void CBooleanOperation::SortCandidates()
{
    const INT_PTR n = m_candidates.GetSize();
    auto t = [this](INT_PTR i) { return static_cast<const CIntersectionCandidate*>(m_candidates[i])->t; };
    for (INT_PTR a = 0; a < n; ++a) {
        INT_PTR best = a;
        for (INT_PTR b = a + 1; b < n; ++b) {
            if (t(b) < t(best))
                best = b;
        }
        std::swap(m_candidates[a], m_candidates[best]);
    }
}

// The target piece is not compared, only the source piece and an exactly equal t.
BOOL CBooleanOperation::IsSameCandidate(const CIntersectionCandidate& a, const CIntersectionCandidate& b)
{
    return a.sourcePiece == b.sourcePiece && a.t == b.t;
}

// ---- Lifecycle of the lists --------------------------------------------------------------------

void CBooleanOperation::DeleteRegions(CPtrArray& regions, BOOL bTargets)
{
    for (INT_PTR r = 0; r < regions.GetSize(); ++r) {
        auto* pRegion = static_cast<CPolyRegion*>(regions[r]);
        for (INT_PTR k = 0; k < pRegion->segments.GetSize(); ++k) {
            if (bTargets)
                delete static_cast<CTaggedBezier*>(pRegion->segments[k]);
            else
                delete static_cast<CBezierSegment*>(pRegion->segments[k]);
        }
        pRegion->segments.RemoveAll();
        pRegion->region.DeleteObject();
        delete pRegion;
    }
    regions.RemoveAll();
}

void CBooleanOperation::ClearIntersections()
{
    // A holds every live record; B, once built, the same ones.
    for (INT_PTR r = 0; r < m_sourceOrder.GetSize(); ++r)
        delete RecordAt(m_sourceOrder, r);
    m_sourceOrder.RemoveAll();
    m_targetOrder.RemoveAll();
    DeleteRegions(m_targetRegions, TRUE);
    DeleteRegions(m_sourceRegions, FALSE);
    // The grid describes pieces that have just been deleted.
    m_targetGrid.Invalidate();
}

void CBooleanOperation::FreeCandidates()
{
    for (INT_PTR c = 0; c < m_candidates.GetSize(); ++c)
        delete static_cast<CIntersectionCandidate*>(m_candidates[c]);
    m_candidates.RemoveAll();
}

void CBooleanOperation::FreeLoops()
{
    for (INT_PTR l = 0; l < m_loops.GetSize(); ++l)
        DeletePath(static_cast<CCurveSubpath*>(m_loops[l]));
    m_loops.RemoveAll();
}

// Each step empties its lists after deleting, so a second call finds nothing to free.
void CBooleanOperation::FreeAll()
{
    ClearIntersections();
    FreeLoops();
    FreeCandidates();
}
