// The boolean engine: intersects, welds, trims and crops closed Bezier outlines into the subpaths
// of a result curve, by cutting each pair of outlines at their crossings and tracing the loops
// of the result from crossing to crossing.
#pragma once

#include <unordered_map>
#include <vector>

#include "boolean/polygons/IntersectionCandidate.h"
#include "boolean/PieceGrid.h"
#include "core/BezierSegment.h"
#include "core/DoublePoint.h"
#include "platform/mfc/Afx.h"

class CCurveSubpath;
class CDrawBezier;
class COutlineHitRegion;
struct CPolyRegion;
struct CTaggedBezier;
struct CIntersectionRecord;

class CBooleanOperation {
public:
    enum : int { kIntersect = 1, kWeld = 2, kTrim = 4, kCrop = 8 };
    // A crossing this near (arc length, measured up to kArcCap) to a segment's end is taken to
    // be at that end, by the cut and by the crossing test alike.
    static constexpr int kEndDistance = 2;
    static constexpr int kArcCap = 3;

    // The probe points of the four half-edges at a crossing (SI, SO, TI, TO) and the crossing.
    struct ProbeBlock {
        DoublePoint probes[4];
        DoublePoint point;
    };

    CBooleanOperation();
    ~CBooleanOperation();
    CBooleanOperation(const CBooleanOperation&) = delete;
    CBooleanOperation& operator=(const CBooleanOperation&) = delete;

    // ---- Operations and result assembly (BooleanOperation.cpp) ------------------------------
    void SetMode(int nMode) { m_mode = nMode; }
    int GetMode() const { return m_mode; }
    // Combines the lists' CCurveSubpath outlines by the mode into pResult's subpaths. Outlines
    // it uses up are gone from the lists; what is left there still belongs to the caller.
    int Execute(CObArray& sources, CObArray& targets, CDrawBezier* pResult);
    // Cuts the pair at its crossings and traces the loops of the result; FALSE when they cross
    // fewer than twice.
    BOOL DoBooleanOperation(const CCurveSubpath& source, const CCurveSubpath& target);
    int FirstUnvisited() const;
    void TraceLoop(int& nStart, int& nVisited);
    int ChooseNextRun(int& side, int current, int& from, int& to, int& stay, int direction, int& started);
    int PositionInA(const CIntersectionRecord& record) const;
    int PositionInB(const CIntersectionRecord& record) const;
    void AppendRun(CCurveSubpath* pLoop, int from, int to, int side, int direction);
    static void DeletePath(CCurveSubpath* pPath);
    // Deletes each region record with its pieces (CTaggedBezier* for targets) and empties the list.
    static void DeleteRegions(CPtrArray& regions, BOOL bTargets);

    // The loops of the last pair operation (CCurveSubpath*, owned).
    const CObArray& GetLoops() const { return m_loops; }
    void FreeLoops();

    // ---- Cutting outlines at their crossings (BooleanOperationCut.cpp) ----------------------
    void ComputeIntersections(const CCurveSubpath& source, const CCurveSubpath& target);
    BOOL FindNextIntersection(const CBezierSegment& segment, int firstSearch, CIntersectionCandidate& work, int j,
                              int i, const CCurveSubpath& copy, const CIntersectionCandidate& previous);
    // One target piece of a search for the next crossing: the earliest t its crossings may lie
    // at, and the candidates found once it was searched (owned).
    struct PieceSearch {
        int piece;
        double earliest;
        BOOL searched;
        std::vector<CIntersectionCandidate*> found;
    };
    typedef std::unordered_map<const CIntersectionCandidate*, BOOL> CandidateVerdicts;
    void SearchPiece(const CBezierSegment& segment, int firstSearch, const CIntersectionCandidate& tmpl,
                     PieceSearch& search);
    void GatherCandidates(const std::vector<PieceSearch>& pieces);
    static BOOL SharesItsT(const std::vector<PieceSearch>& pieces, const CIntersectionCandidate& candidate);
    const CIntersectionCandidate* FirstCrossing(const std::vector<PieceSearch>& pieces, CandidateVerdicts& verdicts,
                                                int firstSearch, const CIntersectionCandidate& previous, int j,
                                                const CBezierSegment& segment, const CPolyRegion& source,
                                                const CPolyRegion& target, int i, const CCurveSubpath& copy);
    void EndDistances(const CBezierSegment& segment, const CIntersectionCandidate& work, int distances[4]) const;
    static int ArcLength(const CBezierSegment& segment, double t0, double t1, int cap);
    static void SplitSourceSegment(CBezierSegment& segment, const CIntersectionCandidate& work,
                                   CBezierSegment& first);
    void SplitTargetSegment(const CIntersectionCandidate& work);
    void LinkIntersectionToTarget(CIntersectionRecord& record) const;
    void RemoveDuplicateIntersections();
    void RemoveUnmatchedIntersections();
    void SortTargetOrder();
    void SortCandidates();
    static BOOL IsSameCandidate(const CIntersectionCandidate& a, const CIntersectionCandidate& b);
    void ClearIntersections();
    void FreeCandidates();
    void FreeAll();

    // Intersections in source order (A) and in target order (B), and the cut outlines.
    const CPtrArray& GetSourceOrder() const { return m_sourceOrder; }
    const CPtrArray& GetTargetOrder() const { return m_targetOrder; }
    const CPtrArray& GetSourceRegions() const { return m_sourceRegions; }
    const CPtrArray& GetTargetRegions() const { return m_targetRegions; }
    const CPtrArray& GetCandidates() const { return m_candidates; }

    // ---- Segment intersection and crossing tests (BooleanOperationIntersect.cpp) ------------
    // Each appends its candidates, copies of the template, and returns non-zero when it did.
    BOOL IntersectLineLine(const CBezierSegment& source, int firstSearch, const CBezierSegment& target,
                           const CIntersectionCandidate& tmpl);
    BOOL IntersectLineCurve(const CBezierSegment& source, int firstSearch, const CBezierSegment& target,
                            const CIntersectionCandidate& tmpl);
    BOOL IntersectCurveLine(const CBezierSegment& source, int firstSearch, const CBezierSegment& target,
                            const CIntersectionCandidate& tmpl);
    BOOL IntersectCurveCurve(const CBezierSegment& source, int firstSearch, const CBezierSegment& target,
                             const CIntersectionCandidate& tmpl);
    BOOL IntersectSegments(const CBezierSegment& source, int firstSearch, const CBezierSegment& target,
                           const CIntersectionCandidate& tmpl);
    BOOL IsCrossing(const CIntersectionCandidate& candidate, int j, const CBezierSegment& segment,
                    const CPolyRegion& sourceRegion, const CPolyRegion& targetRegion, int i,
                    const CCurveSubpath& copy) const;
    // The leaving directions of the four half-edges at the candidate, from the segment and the
    // piece as they are before the cut, in the order of the probe block.
    void CrossingDirections(const CIntersectionCandidate& candidate, int j, const CBezierSegment& segment,
                            const CPolyRegion& sourceRegion, const CPolyRegion& targetRegion, int i,
                            const CCurveSubpath& copy, DoublePoint directions[4]) const;
    // The tangent at t, forward; the cut half's control points where it has none.
    static DoublePoint TangentAt(const CBezierSegment& segment, double t);
    static BOOL IsCrossingAt(const CBezierSegment& si, const CBezierSegment& so, const CBezierSegment& ti,
                             const CBezierSegment& to, const CPolyRegion& sourceRegion);
    static int ProbeHalfEdges(ProbeBlock& block, const CBezierSegment& si, const CBezierSegment& so,
                              const CBezierSegment& ti, const CBezierSegment& to, int side);
    static int ProbeHalfEdgeArray(ProbeBlock& block, const CBezierSegment halfEdges[4]);
    static BOOL SameSideOfRegion(const COutlineHitRegion& region, CPoint a, CPoint b);
    // The point of one half-edge that a region test judges: the first probe that stands clear
    // of the other outline's two half-edges, so that it neither hugs them nor runs on past a
    // further crossing; a half-edge too short to step along gives its far end.
    static DoublePoint RegionProbe(const CBezierSegment& edge, BOOL bIncoming, const CBezierSegment& other1,
                                   const CBezierSegment& other2);
    static double DistanceToHalfEdge(DoublePoint point, const CBezierSegment& edge);
    // Whether the point lies farther than `separation` from the half-edge, as DistanceToHalfEdge
    // tells, answered from the edge's box where that is far enough and else sample by sample
    // until one comes within it.
    static BOOL IsClearOfHalfEdge(DoublePoint point, const CBezierSegment& edge, double separation);
    // The distance, given up as soon as it is known to be at most `floor`.
    static double HalfEdgeDistanceDownTo(DoublePoint point, const CBezierSegment& edge, double floor);
    // The direction in which a half-edge leaves the crossing: back along an incoming piece,
    // forward along an outgoing one.
    static DoublePoint LeavingDirection(const CBezierSegment& edge, BOOL bIncoming);
    // Whether a direction leaving the crossing runs into the outline whose half-edges leave it
    // along `in` and `out`, judged from the tangents alone: 1 inside, -1 outside, 0 when it runs
    // along one of them and only probes can tell. `orientation` is the outline's signed area.
    static int LocalSide(DoublePoint direction, DoublePoint in, DoublePoint out, double orientation);
    static double SignedArea(const CCurveSubpath& path);
    // The step, in units, of the flattening the signed area is measured from.
    static constexpr int kAreaStep = 5;
    static double FlattenedArea(const CArray<CPoint, CPoint>& points);
    double GetSourceOrientation() const { return m_sourceOrientation; }
    double GetTargetOrientation() const { return m_targetOrientation; }
    // The point of one half-edge that a region test judges: the first probe that stands clear
    // of the other outline's two half-edges, so that it neither hugs them nor runs on past a
    // further crossing; a half-edge too short to step along gives its far end.
    static DoublePoint RegionProbe(const CBezierSegment& edge, BOOL bIncoming, DoublePoint point, DoublePoint other1,
                                   DoublePoint other2);

    // ---- Snapping before the cut (BooleanOperationSnap.cpp) ---------------------------------
    // Puts onto's nodes that lie within 2 units of a node of `from` on that node, and makes the
    // nodes of `from` that lie within 2 units of an edge of onto (straight, or a curve that is
    // cut there unless the node's outline runs nearly along it) nodes of that edge.
    static void SnapNodesOnto(const CCurveSubpath& from, CCurveSubpath& onto);
    // Moves the points where the outline passes more than once a few units off the other
    // outline, where it runs through or near them.
    static void ClearSelfTouches(CCurveSubpath& path, const CCurveSubpath& other);

    // ---- Geometry of single segments and outlines (BooleanOperationGeometry.cpp) ------------
    static double Distance(CPoint a, CPoint b);
    static double VectorLength(DoublePoint v);
    static double AngleBetween(DoublePoint a, DoublePoint b);
    static BOOL IsNearlyParallel(DoublePoint a, DoublePoint b);
    static double LineDistance(DoublePoint a, DoublePoint b);
    static BOOL IsCrossZero(int a, int b, int c, int d);
    static BOOL IsCollinear(CPoint p0, CPoint p1, CPoint q);
    static int SampleCount(const CBezierSegment& segment, int stepLength);
    static BOOL IsCurveKind(const CBezierSegment& segment);
    static BOOL RectInRect(const CRect& a, const CRect& b);

    static CRect PathBounds(const CCurveSubpath& path);
    static CRect PathBoundsWidened(const CCurveSubpath& path);
    static void UpdatePieceBounds(CTaggedBezier& piece);
    static int CountPolygonPoints(const CCurveSubpath& path);
    static int FillPolygonPoints(const CCurveSubpath& path, POINT* points, int count);
    static int FlattenPath(const CCurveSubpath& path, CArray<CPoint, CPoint>& points, int stepLength);
    static void BuildRegion(COutlineHitRegion& region, const CCurveSubpath& path);
    // Builds the outline's region and returns its signed area, from one flattening.
    static double BuildRegionAndArea(COutlineHitRegion& region, const CCurveSubpath& path);
    static void FlattenToLineSegments(CPtrArray& segments, const CObArray& paths);
    static BOOL IsInside(const CCurveSubpath* a, const CCurveSubpath* b);
    static BOOL IsInsideAny(const CCurveSubpath* a, const CObArray& paths);
    // How many of the outlines hold a: an odd count puts it in the part they fill.
    static int HolderCount(const CCurveSubpath* a, const CObArray& paths);
    static int FindInnerPath(const CCurveSubpath* a, const CObArray& paths);
    // Two wrap outlines, each with the bounding rectangle stored beside it.
    static BOOL PathsOverlap(const CCurveSubpath& a, const CRect& boundsA, const CCurveSubpath& b,
                             const CRect& boundsB);
    static BOOL SegmentsCross(CPoint p, CPoint q, CPoint r, CPoint s);
    static BOOL ChordParameters(CPoint p, CPoint q, CPoint r, CPoint s, double& t, double& u);
    // Moves the segment's end (start) onto the point; a curve's control point there moves with
    // it, keeping the tangent, a straight segment's stays on the end.
    static void MoveSegmentEnd(CBezierSegment& segment, CPoint point);
    static void MoveSegmentStart(CBezierSegment& segment, CPoint point);
    // Cuts a copy of the segment at t into parts[0] (up to t) and parts[1] (from t).
    static void SplitSegmentCopy(const CBezierSegment& segment, double t, CBezierSegment parts[2]);

private:
    const CPolyRegion& SourceRegion(int path) const;
    const CPolyRegion& TargetRegion(int path) const;
    CPolyRegion& MutableTargetRegion(int path);
    void AddCandidate(const CIntersectionCandidate& tmpl, double t, double u);
    void RebuildTargetGrid();
    void TagTarget(CIntersectionCandidate& work, const int distances[4]);
    // Two cubics cross at most nine times, each crossing cut and perhaps found again at the
    // start of the rest: a source segment that met a target segment more often runs along it
    // (damaged outlines of coincident curves), where every cut rounds the rest into a crossing
    // a few units on. Its pieces are searched no more for that segment.
    static constexpr int kMostCrossingsOfAPair = 18;
    // A search of a piece that ran out of pairs to halve followed the two along one another: it
    // stands for as many crossings as two cubics can have.
    static constexpr int kCrossingsOfARunAlong = 9;
    void CountCrossingOfOrigin(int origin, int crossings = 1);
    void ForgetCrossingsOfOrigins();
    BOOL HasMetItsOriginEnough(const CTaggedBezier& piece) const;
    // Appends the crossing the last search found to the source order.
    void AddRecord(int sourcePath, int sourcePiece, int targetPath);
    BOOL WantsInside(BOOL bSourceHalfEdge) const;
    void RunAlong(BOOL bTarget, const CIntersectionRecord& record, int direction, int& from, int& to) const;
    void MoveLoops(CObArray& destination);
    void ExecuteIntersect(CObArray& sources, CObArray& targets);
    void ExecuteWeld(CObArray& sources, CObArray& targets);
    void ExecuteTrim(CObArray& sources, CObArray& targets);
    void ExecuteCrop(CObArray& sources, CObArray& targets);

    int m_mode = 0;                   // set by every user before the first operation
    CDrawBezier* m_pResult = nullptr;
    CPtrArray m_sourceOrder;          // A: CIntersectionRecord*, in the order found
    CPtrArray m_targetOrder;          // B: the same records by target piece; the records are A's
    CPtrArray m_candidates;           // CIntersectionCandidate*, owned: one search's list
    CObArray m_loops;                 // CCurveSubpath*, owned: the loops of one pair
    CObArray m_results;               // CCurveSubpath*: the outlines of one Execute
    CPtrArray m_targetRegions;        // CPolyRegion*, owned, its segments CTaggedBezier*
    CPtrArray m_sourceRegions;        // CPolyRegion*, owned, its segments CBezierSegment*
    CPieceGrid m_targetGrid;          // where the target pieces lie, for the search
    DoublePoint m_foundDirections[4]; // of the crossing the last search found
    double m_sourceOrientation = 0.0; // signed areas of the pair's outlines
    double m_targetOrientation = 0.0;
    int m_refoundPiece = -1;          // the piece the last cut of this source segment ended
    std::vector<int> m_crossingsOfOrigin; // crossings of this source segment by target segment
    std::vector<int> m_metOrigins;        // the target segments it has crossed
    BOOL m_bSearchRanOut = FALSE;         // whether the last curve search ran out of pairs
};
