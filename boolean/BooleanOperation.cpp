// The four operations over lists of outlines, and the tracing of a pair's result loops from
// crossing to crossing, choosing at each which outline to follow and in which direction.
#include "boolean/BooleanOperation.h"

#include <cmath>

#include "boolean/CurveSelfCrossingSplitter.h"
#include "boolean/IntersectionLists.h"
#include "boolean/polygons/IntersectionRecord.h"
#include "boolean/PolyRegion.h"
#include "boolean/TaggedBezier.h"
#include "core/DrawUtils.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "boolean/OutlineHitRegion.h"

namespace {

constexpr double kAngleEpsilon = 0.0005;
constexpr double kBooleanRightAngle = 1.5707963;
// Half-edges in the probe block's order.
enum : int { kSI = 0, kSO = 1, kTI = 2, kTO = 3 };

CCurveSubpath* PathAt(const CObArray& list, INT_PTR i)
{
    return static_cast<CCurveSubpath*>(list[i]);
}

CPoint RoundPoint(DoublePoint p)
{
    return CPoint(CDrawUtils::Round(p.x), CDrawUtils::Round(p.y));
}

}  // namespace

using namespace intersection_lists;

CBooleanOperation::CBooleanOperation() = default;

CBooleanOperation::~CBooleanOperation()
{
    FreeAll();
}

void CBooleanOperation::DeletePath(CCurveSubpath* pPath)
{
    delete pPath;
}

void CBooleanOperation::MoveLoops(CObArray& destination)
{
    destination.Append(m_loops);
    m_loops.RemoveAll();
}

// ---- One pair ----------------------------------------------------------------------------------

BOOL CBooleanOperation::DoBooleanOperation(const CCurveSubpath& source, const CCurveSubpath& target)
{
    ComputeIntersections(source, target);
    const int n = static_cast<int>(m_sourceOrder.GetSize());
    if (n < 2)
        return FALSE;
    int visited = 0;
    while (visited < n) {
        int start = FirstUnvisited();
        TraceLoop(start, visited);
    }
    return TRUE;
}

int CBooleanOperation::FirstUnvisited() const
{
    for (INT_PTR r = 0; r < m_sourceOrder.GetSize(); ++r) {
        if (!RecordAt(m_sourceOrder, r)->visited)
            return static_cast<int>(r);
    }
    return 0;
}

void CBooleanOperation::TraceLoop(int& nStart, int& nVisited)
{
    CIntersectionRecord* pRecord = RecordAt(m_sourceOrder, nStart);
    pRecord->visited = 1;
    ++nVisited;
    auto* pLoop = new CCurveSubpath;
    pLoop->closed = 1;
    m_loops.Add(pLoop);

    int side = 1;
    int direction = 1;
    int started = 0;
    int current = nStart;
    // Every step visits a record not visited before, so the walk ends within one round.
    for (;;) {
        int stay = 0, from = 0, to = 0;
        direction = ChooseNextRun(side, current, from, to, stay, direction, started);
        if (!stay) {
            side = 1 - side;
            AppendRun(pLoop, from, to, side, direction);
        }
        CIntersectionRecord* pNext = side == 0 ? RecordAt(m_targetOrder, to) : RecordAt(m_sourceOrder, to);
        if (pNext->visited)
            break;
        pNext->visited = 1;
        ++nVisited;
        current = to;
    }

    if (pLoop->GetSegmentCount() < 2) {
        m_loops.RemoveAt(m_loops.GetSize() - 1);
        DeletePath(pLoop);
        return;
    }
    // The runs of the two outlines were cut apart: their ends may miss each other by a unit.
    CBezierSegment& last = *pLoop->GetLastSegment();
    last.end = pLoop->GetFirstSegment()->start;
    if (!last.IsCurve())
        last.control2 = last.end;
}

int CBooleanOperation::PositionInA(const CIntersectionRecord& record) const
{
    for (INT_PTR r = m_sourceOrder.GetSize() - 1; r >= 0; --r) {
        if (SameFields(*RecordAt(m_sourceOrder, r), record))
            return static_cast<int>(r);
    }
    return 0;
}

int CBooleanOperation::PositionInB(const CIntersectionRecord& record) const
{
    for (INT_PTR r = m_targetOrder.GetSize() - 1; r >= 0; --r) {
        if (SameFields(*RecordAt(m_targetOrder, r), record))
            return static_cast<int>(r);
    }
    return 0;
}

void CBooleanOperation::AppendRun(CCurveSubpath* pLoop, int from, int to, int side, int direction)
{
    const CPtrArray& order = side == 1 ? m_sourceOrder : m_targetOrder;
    const CIntersectionRecord& first = *RecordAt(order, from);
    const CIntersectionRecord& second = *RecordAt(order, to);
    const CPolyRegion& region = side == 1 ? SourceRegion(first.sourcePath) : TargetRegion(first.targetPath);
    const int n = static_cast<int>(region.segments.GetSize());
    if (n == 0)
        return;
    auto pieceAt = [&](int index) -> const CBezierSegment& {
        if (side == 1)
            return *static_cast<const CBezierSegment*>(region.segments[index]);
        return static_cast<const CTaggedBezier*>(region.segments[index])->segment;
    };
    const int a = side == 1 ? first.sourcePiece : first.targetPiece;
    const int b = side == 1 ? second.sourcePiece : second.targetPiece;

    CPtrArray run;
    if (direction == 1) {
        int count = Wrap(b - a, n);
        if (count == 0)
            count = n;
        for (int c = 1; c <= count; ++c) {
            auto* pCopy = new CBezierSegment(pieceAt(Wrap(a + c, n)));
            run.Add(pCopy);
        }
        MarkCusp(*static_cast<CBezierSegment*>(run[run.GetSize() - 1]));
    } else {
        int count = Wrap(a - b, n);
        if (count == 0)
            count = n;
        for (int c = 0; c < count; ++c)
            run.Add(new CBezierSegment(pieceAt(Wrap(a - c, n))));
        CCurveCore::ReverseSegments(run);
    }
    // The run starts where the loop got to, so that the outline stays joined.
    auto* pFirst = static_cast<CBezierSegment*>(run[0]);
    if (const CBezierSegment* pLast = pLoop->GetLastSegment()) {
        pFirst->start = pLast->end;
        if (!pFirst->IsCurve())
            pFirst->control1 = pFirst->start;
    }
    for (INT_PTR i = 0; i < run.GetSize(); ++i)
        pLoop->segments.Add(run[i]);
    MarkCusp(*pLoop->GetLastSegment());
}

BOOL CBooleanOperation::WantsInside(BOOL bSourceHalfEdge) const
{
    switch (m_mode) {
    case kWeld: return FALSE;
    case kTrim: return bSourceHalfEdge;
    default: return TRUE;
    }
}

void CBooleanOperation::RunAlong(BOOL bTarget, const CIntersectionRecord& record, int direction, int& from,
                                 int& to) const
{
    const int n = static_cast<int>(m_sourceOrder.GetSize());
    from = bTarget ? PositionInB(record) : PositionInA(record);
    to = Wrap(direction == 1 ? from + 1 : from - 1, n);
}

int CBooleanOperation::ChooseNextRun(int& side, int current, int& from, int& to, int& stay, int direction,
                                     int& started)
{
    const CIntersectionRecord& record =
        side == 1 ? *RecordAt(m_sourceOrder, current) : *RecordAt(m_targetOrder, current);
    const CPolyRegion& source = SourceRegion(record.sourcePath);
    const CPolyRegion& target = TargetRegion(record.targetPath);
    const int nSource = static_cast<int>(source.segments.GetSize());
    const int nTarget = static_cast<int>(target.segments.GetSize());
    const CBezierSegment& si = *static_cast<const CBezierSegment*>(source.segments[record.sourcePiece]);
    const CBezierSegment& so =
        *static_cast<const CBezierSegment*>(source.segments[Wrap(record.sourcePiece + 1, nSource)]);
    const CBezierSegment& ti = static_cast<const CTaggedBezier*>(target.segments[record.targetPiece])->segment;
    const CBezierSegment& to_ =
        static_cast<const CTaggedBezier*>(target.segments[Wrap(record.targetPiece + 1, nTarget)])->segment;

    ProbeBlock block;
    const int separated = ProbeHalfEdges(block, si, so, ti, to_, side);
    DoublePoint v[4];
    for (int k = 0; k < 4; ++k)
        v[k] = {block.probes[k].x - block.point.x, block.probes[k].y - block.point.y};
    // Side 1 chooses a run along the target, side 0 along the source.
    const BOOL bChooseTarget = side == 1;
    const int pIn = bChooseTarget ? kTI : kSI, pOut = bChooseTarget ? kTO : kSO;
    const int qIn = bChooseTarget ? kSI : kTI, qOut = bChooseTarget ? kSO : kTO;
    const COutlineHitRegion& testRegion = bChooseTarget ? source.region : target.region;
    auto angle = [&](int a, int b) { return AngleBetween(v[a], v[b]); };

    int h = pIn;
    if (!separated) {
        const double dIn = std::min(LineDistance(v[pIn], v[qIn]), LineDistance(v[pIn], v[qOut]));
        const double dOut = std::min(LineDistance(v[pOut], v[qIn]), LineDistance(v[pOut], v[qOut]));
        h = dIn < dOut ? pOut : pIn;
    } else if (!(IsNearlyParallel(v[pIn], v[qIn]) && IsNearlyParallel(v[pOut], v[qIn]))) {
        if (angle(pOut, qIn) < kAngleEpsilon || angle(pOut, qOut) < kAngleEpsilon) {
            h = pIn;
        } else if (angle(pIn, qIn) < kAngleEpsilon || angle(pIn, qOut) < kAngleEpsilon) {
            h = pOut;
        } else {
            const double a = std::max(std::fabs(angle(qIn, pIn) - kBooleanRightAngle), std::fabs(angle(qOut, pIn) - kBooleanRightAngle));
            const double b =
                std::max(std::fabs(angle(qIn, pOut) - kBooleanRightAngle), std::fabs(angle(qOut, pOut) - kBooleanRightAngle));
            h = a < b ? pIn : pOut;
        }
    } else {
        const double aIn = angle(qIn, pIn), aOut = angle(qIn, pOut);
        if (aIn > aOut)
            h = pIn;
        else if (aIn < aOut)
            h = pOut;
        else
            h = bChooseTarget ? pIn : pOut;
    }
    const CBezierSegment* edges[4] = {&si, &so, &ti, &to_};
    auto regionPoint = [&](int e, int other1, int other2) {
        return RoundPoint(RegionProbe(*edges[e], e == kSI || e == kTI, *edges[other1], *edges[other2]));
    };
    const BOOL bIncoming[4] = {TRUE, FALSE, TRUE, FALSE};
    // The directions measured before the cut where the record has them: the cut pieces' control
    // points are whole units and too coarse where two outlines meet at a shallow angle.
    auto leaving = [&](int e) {
        return record.hasDirections ? record.directions[e] : LeavingDirection(*edges[e], bIncoming[e]);
    };
    // Inside the other outline, by the tangents where they tell, else by a probe in its region.
    auto isInside = [&](int e, int other1, int other2, double orientation, const COutlineHitRegion& region) {
        const int local = LocalSide(leaving(e), leaving(other1), leaving(other2), orientation);
        if (local != 0)
            return local > 0 ? TRUE : FALSE;
        return region.PtInRegion(regionPoint(e, other1, other2));
    };
    const BOOL bInside = isInside(h, qIn, qOut, bChooseTarget ? m_sourceOrientation : m_targetOrientation, testRegion);
    const int k = (bInside ? 1 : 0) == (WantsInside(!bChooseTarget) ? 1 : 0) ? h : (h == pIn ? pOut : pIn);

    if (side == 0 || started) {
        if (k != h) {
            const int arrival = direction == 0 ? qOut : qIn;
            if (angle(arrival, k) < kAngleEpsilon) {
                // The kept half-edge runs back along the way we came: go on along the other outline.
                side = 1 - side;
                RunAlong(!bChooseTarget, record, direction, from, to);
                return direction;
            }
        }
        const int newDirection = k == pIn ? 0 : 1;
        RunAlong(bChooseTarget, record, newDirection, from, to);
        return newDirection;
    }

    // The first decision of a loop.
    if (k == h || (angle(kSI, k) >= kAngleEpsilon && angle(kSO, k) >= kAngleEpsilon)) {
        const int newDirection = k == pIn ? 0 : 1;
        RunAlong(TRUE, record, newDirection, from, to);
        started = 1;
        return newDirection;
    }
    // The kept target half-edge runs along one source half-edge: judge the other one instead.
    const int sourceEdge = angle(kSI, k) >= kAngleEpsilon ? kSI : kSO;
    const BOOL bSourceInside = isInside(sourceEdge, kTI, kTO, m_targetOrientation, target.region);
    if ((bSourceInside ? 1 : 0) == (WantsInside(TRUE) ? 1 : 0)) {
        side = 1 - side;
        const int newDirection = sourceEdge == kSI ? 0 : 1;
        RunAlong(FALSE, record, newDirection, from, to);
        started = 1;
        return newDirection;
    }
    stay = 1;
    RunAlong(FALSE, record, 1, from, to);
    return 1;
}

// ---- The four operations -----------------------------------------------------------------------

int CBooleanOperation::Execute(CObArray& sources, CObArray& targets, CDrawBezier* pResult)
{
    m_pResult = pResult;
    // An outline that crosses itself has no inside the walk could follow: its loops go instead.
    CCurveSelfCrossingSplitter::Split(sources);
    CCurveSelfCrossingSplitter::Split(targets);
    switch (m_mode) {
    case kIntersect: ExecuteIntersect(sources, targets); break;
    case kWeld: ExecuteWeld(sources, targets); break;
    case kTrim: ExecuteTrim(sources, targets); break;
    case kCrop: ExecuteCrop(sources, targets); break;
    default: break;
    }
    if (pResult) {
        pResult->subpaths.Append(m_results);
        m_results.RemoveAll();
        if (pResult->GetSubpathCount() > 0)
            pResult->RecalcBounds();
    } else {
        for (INT_PTR i = 0; i < m_results.GetSize(); ++i)
            DeletePath(PathAt(m_results, i));
        m_results.RemoveAll();
    }
    FreeAll();
    return 1;
}

void CBooleanOperation::ExecuteIntersect(CObArray& sources, CObArray& targets)
{
    // The engine takes every source: each ends in the kept list or is deleted.
    CObArray remaining;
    remaining.Append(sources);
    sources.RemoveAll();
    for (INT_PTR s = 0; s < remaining.GetSize(); ++s) {
        CCurveSubpath* pSource = PathAt(remaining, s);
        FreeLoops();
        CObArray kept, aside;
        BOOL bFound = FALSE;
        // The targets fill by the alternate rule: a source inside two of them (a target and its
        // hole) lies in no filled part, so it is kept only when an odd number hold it.
        int holders = 0;
        for (INT_PTR t = targets.GetSize() - 1; t >= 0; --t) {
            CCurveSubpath* pTarget = PathAt(targets, t);
            targets.RemoveAt(t);
            if (DoBooleanOperation(*pSource, *pTarget)) {
                MoveLoops(kept);
                DeletePath(pTarget);
                bFound = TRUE;
            } else if (IsInside(pSource, pTarget)) {
                ++holders;
                DeletePath(pTarget);
                bFound = TRUE;
            } else if (IsInside(pTarget, pSource)) {
                kept.Add(pTarget);
                bFound = TRUE;
            } else {
                aside.Add(pTarget);
            }
            ClearIntersections();
        }
        BOOL bSourceKept = holders % 2 == 1;
        if (bSourceKept)
            kept.Add(pSource);
        if (!bFound && IsInsideAny(pSource, aside)) {
            kept.Add(pSource);
            bSourceKept = TRUE;
            for (INT_PTR a = 0; a < aside.GetSize(); ++a)
                DeletePath(PathAt(aside, a));
        } else if (!bFound) {
            for (INT_PTR a = 0; a < aside.GetSize(); ++a) {
                if (IsInside(PathAt(aside, a), pSource))
                    kept.Add(PathAt(aside, a));
                else
                    DeletePath(PathAt(aside, a));
            }
        } else {
            for (INT_PTR a = 0; a < aside.GetSize(); ++a)
                DeletePath(PathAt(aside, a));
        }
        if (!bSourceKept)
            DeletePath(pSource);
        targets.RemoveAll();
        targets.Append(kept);
    }
    m_results.Append(targets);
    targets.RemoveAll();
}

void CBooleanOperation::ExecuteWeld(CObArray& sources, CObArray& targets)
{
    CObArray& pool = targets;
    pool.Append(sources);
    sources.RemoveAll();
    if (pool.IsEmpty())
        return;
    CCurveSubpath* pCurrent = PathAt(pool, pool.GetSize() - 1);
    pool.RemoveAt(pool.GetSize() - 1);
    while (!pool.IsEmpty()) {
        BOOL bMerged = FALSE;
        for (INT_PTR t = 0; t < pool.GetSize() && !bMerged; ++t) {
            CCurveSubpath* pOther = PathAt(pool, t);
            // A pair that crosses but leaves no loop is no merge.
            if (DoBooleanOperation(*pCurrent, *pOther) && !m_loops.IsEmpty()) {
                pool.RemoveAt(t);
                DeletePath(pOther);
                DeletePath(pCurrent);
                INT_PTR best = 0;
                CRect bestBounds = PathBounds(*PathAt(m_loops, 0));
                for (INT_PTR l = 1; l < m_loops.GetSize(); ++l) {
                    const CRect bounds = PathBounds(*PathAt(m_loops, l));
                    if (bounds.Width() >= bestBounds.Width() && bounds.Height() >= bestBounds.Height()) {
                        best = l;
                        bestBounds = bounds;
                    }
                }
                pCurrent = PathAt(m_loops, best);
                m_loops.RemoveAt(best);
                MoveLoops(m_results);
                bMerged = TRUE;
            }
            FreeLoops();
            ClearIntersections();
        }
        if (bMerged)
            continue;
        if (IsInsideAny(pCurrent, pool)) {
            DeletePath(pCurrent);
        } else {
            const int inner = FindInnerPath(pCurrent, pool);
            if (inner >= 0) {
                DeletePath(PathAt(pool, inner));
                pool.RemoveAt(inner);
                continue;
            }
            m_results.Add(pCurrent);
        }
        pCurrent = PathAt(pool, pool.GetSize() - 1);
        pool.RemoveAt(pool.GetSize() - 1);
    }
    // The last outline standing, also the only one of a one-outline weld.
    m_results.Add(pCurrent);
}

void CBooleanOperation::ExecuteTrim(CObArray& sources, CObArray& targets)
{
    for (INT_PTR s = sources.GetSize() - 1; s >= 0; --s) {
        CCurveSubpath* pSource = PathAt(sources, s);
        FreeLoops();
        CObArray kept;
        BOOL bFound = FALSE;
        for (INT_PTR t = 0; t < targets.GetSize(); ++t) {
            CCurveSubpath* pTarget = PathAt(targets, t);
            if (DoBooleanOperation(*pSource, *pTarget)) {
                // No loop left: the source covers what it crosses of the target.
                if (!m_loops.IsEmpty()) {
                    MoveLoops(kept);
                    bFound = TRUE;
                }
                DeletePath(pTarget);
            } else if (IsInside(pTarget, pSource)) {
                // Covered whole, it is cut away whole, also when the source cut another outline
                // of the target: a hole of a cut frame, or a second part, would fill again.
                DeletePath(pTarget);
            } else {
                kept.Add(pTarget);
            }
            ClearIntersections();
        }
        targets.RemoveAll();
        // A source inside the filled part becomes a hole there; one inside a hole cuts nothing.
        if (!bFound && HolderCount(pSource, kept) % 2 == 1) {
            sources.RemoveAt(s);
            kept.Add(pSource);
        }
        targets.Append(kept);
    }
    m_results.Append(targets);
    targets.RemoveAll();
}

void CBooleanOperation::ExecuteCrop(CObArray& sources, CObArray& targets)
{
    CObArray kept;
    // Inside a target's hole a source lies in no filled part: it goes with the uncut sources.
    for (INT_PTR s = sources.GetSize() - 1; s >= 0; --s) {
        if (HolderCount(PathAt(sources, s), targets) % 2 == 1) {
            kept.Add(PathAt(sources, s));
            sources.RemoveAt(s);
        }
    }
    for (INT_PTR t = 0; t < targets.GetSize(); ++t) {
        for (INT_PTR s = 0; s < sources.GetSize(); ++s) {
            FreeLoops();
            if (DoBooleanOperation(*PathAt(sources, s), *PathAt(targets, t)))
                MoveLoops(kept);
            ClearIntersections();
        }
    }
    m_results.Append(kept);
}
