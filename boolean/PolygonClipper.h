// Combines two lists of closed Bezier outlines (A and B) into contours: both are cut at every
// crossing of their segments and walked from crossing to crossing, the direction of each run
// chosen by probing a point of the next piece against the other outline's region.
#pragma once

#include "core/BezierSegment.h"
#include "platform/mfc/Afx.h"

class CCurveCore;
class CCurveSubpath;
class COutlineHitRegion;
struct CIntersectionCandidate;
struct CIntersectionRecord;
struct CPolyRegion;

class CPolygonClipper {
public:
    // What is kept: the intersection of A and B, their union, or the part of B outside A.
    enum : int { kIntersect = 1, kUnion = 2, kOutside = 4 };

    // Where the subpath clipper's variant of the engine differs.
    struct Variant {
        // A curve-curve refinement stops once the two points are closer than this.
        double curveStepTolerance = 0.001;
        // Probe the next piece on the cubic of its four points, at 0.05 only.
        BOOL bCubicProbe = FALSE;
    };

    // The parameter interval a refinement keeps t or u in, and its start value.
    struct Interval {
        double low = 0.0;
        double high = 1.0;
    };

    CPolygonClipper();
    explicit CPolygonClipper(const Variant& variant);
    ~CPolygonClipper();
    CPolygonClipper(const CPolygonClipper&) = delete;
    CPolygonClipper& operator=(const CPolygonClipper&) = delete;

    // Appends the contours of A and B by the mode to pResult's subpaths. With crossings, list A
    // is consumed (its outlines deleted, the list emptied) and 1 is returned; without, or with
    // a mode other than 1, 2 or 4, nothing changes and 0 is returned. List B is left as it was.
    int Execute(CPtrArray& a, CPtrArray& b, CCurveCore* pResult, int nMode);
    // The contours (new CCurveSubpath*, the caller's) of the two lists by the mode; both lists
    // stay as they were. Returns the number of crossings the walk used.
    int Clip(const CPtrArray& a, const CPtrArray& b, int nMode, CPtrArray& contours);

    // ---- The cut and the walk ----------------------------------------------------------------
    void FindIntersections(const CPtrArray& a, const CPtrArray& b);
    BOOL FindNextIntersection(const CBezierSegment& w, int later, double floor, CIntersectionCandidate& candidate) const;
    void SplitEdgeB(const CIntersectionCandidate& candidate);
    void LinkIntersectionToB(CIntersectionRecord& record) const;
    void SortByB();
    int FirstUnvisited() const;
    void TraceContour(int position, int& visited);
    BOOL ChooseDirection(int side, int current, int& start, int& end, BOOL& bForward) const;
    void AppendRun(CCurveSubpath* pContour, int start, int end, int side, BOOL bForward) const;
    int PositionInA(const CIntersectionRecord& record) const;
    int PositionInB(const CIntersectionRecord& record) const;
    void FreeAll();

    const CPtrArray& GetAOrder() const { return m_aOrder; }
    const CPtrArray& GetBOrder() const { return m_bOrder; }
    const CPtrArray& GetARegions() const { return m_aRegions; }
    const CPtrArray& GetBRegions() const { return m_bRegions; }

    // ---- Regions -----------------------------------------------------------------------------
    // 40 points for a curved segment, 1 for a straight one.
    static int CountFlatPoints(const CCurveSubpath& path);
    static void FillFlatPoints(const CCurveSubpath& path, CArray<CPoint, CPoint>& points);
    static void BuildRegion(COutlineHitRegion& region, const CCurveSubpath& path);
    // The flattened points of subpath n of the object; none for an index outside it.
    static void FlattenSubpath(const CCurveCore& object, int n, CArray<CPoint, CPoint>& points);
    // The point of the piece a direction test probes: at t, or farther on while it lies within
    // 2 units of the piece's start (0.2, then 0.5).
    static CPoint ProbePoint(const CBezierSegment& piece, double t);
    // The point at t of the cubic of the piece's four points, whatever its kind.
    static CPoint CubicProbePoint(const CBezierSegment& piece, double t);

    // ---- Segment pairs -----------------------------------------------------------------------
    // Each stores t (along w) and u (along p) in the candidate when it finds a hit that is not
    // the crossing w starts at (later) and lies beyond floor along w.
    static BOOL IntersectPieces(const CBezierSegment& w, const CBezierSegment& p, int later, double floor,
                                double curveTolerance, CIntersectionCandidate& candidate);
    static BOOL IntersectLines(const CBezierSegment& w, const CBezierSegment& p, int later, double floor,
                               CIntersectionCandidate& candidate);
    static BOOL IntersectCurveLine(const CBezierSegment& w, const CBezierSegment& p, int later, double floor,
                                   CIntersectionCandidate& candidate);
    static BOOL IntersectLineCurve(const CBezierSegment& w, const CBezierSegment& p, int later, double floor,
                                   CIntersectionCandidate& candidate);
    static BOOL IntersectCurves(const CBezierSegment& w, const CBezierSegment& p, int later, double floor,
                                double curveTolerance, CIntersectionCandidate& candidate);
    static BOOL ChordIntersection(CPoint q1, CPoint q2, CPoint q3, CPoint q4, double& t, double& u);
    // Newton's method on w(t) - p(u) within the intervals; TRUE when it settles.
    static BOOL Refine(const CBezierSegment& w, const CBezierSegment& p, Interval tRange, Interval uRange,
                       double stepTolerance, double finalTolerance, BOOL bFinalInclusive, double& t, double& u);
    static BOOL RefineCurves(const CBezierSegment& w, const CBezierSegment& p, Interval tRange, Interval uRange,
                             double stepTolerance, double& t, double& u);
    static BOOL RefineCurveLine(const CBezierSegment& w, const CBezierSegment& p, Interval tRange, double& t,
                                double& u);
    static BOOL RefineLineCurve(const CBezierSegment& w, const CBezierSegment& p, Interval uRange, double& t,
                                double& u);
    static BOOL SubdivideCurveLine(const CBezierSegment& curve, const CBezierSegment& line, double start,
                                   double& curveParam, double& lineParam);
    static BOOL SubdivideCurves(const CBezierSegment& w, const CBezierSegment& p, double tStart, double uStart,
                                double& t, double& u);

private:
    CPolyRegion& RegionA(int outline) const;
    CPolyRegion& RegionB(int outline) const;
    const CBezierSegment& PieceOf(int side, int outline, int piece) const;
    int PieceCount(int side, int outline) const;
    int OutlineOf(int side, const CIntersectionRecord& record) const;
    int PieceIndexOf(int side, const CIntersectionRecord& record) const;
    // The next or previous position of the side's order among the records of the same outline.
    int NeighbourPosition(int side, int position, BOOL bForward) const;
    // Cuts A and B at the candidate and records the crossing: 1 when w keeps the rest of the
    // segment, 2 when the crossing ends it, 0 when B already has a crossing there.
    int RecordCrossing(int outline, int& piece, CBezierSegment& w, const CIntersectionCandidate& candidate);
    // Whether the point is the crossing the outline's last record (or, from its last segment,
    // its first) was made at.
    BOOL IsKnownCrossing(INT_PTR firstRecord, CPoint point, BOOL bLastSegment) const;
    BOOL WantsForward(int side, BOOL bInside) const;
    // Whether the point lies inside the side's outlines taken together by the alternate rule.
    BOOL InsideSide(int side, CPoint point) const;
    // Copies to the contours the outlines of the list that no crossing met and that belong to
    // the result whole, such as a hole lying inside the other side.
    void AddUncrossedOutlines(const CPtrArray& paths, int side);

    Variant m_variant;
    CCurveCore* m_pResult = nullptr;
    CPtrArray m_aOrder;     // CIntersectionRecord*, owned: by A outline, then A piece
    CPtrArray m_bOrder;     // the same records by B outline, then B piece
    CPtrArray m_contours;   // CCurveSubpath*: the result being traced
    CPtrArray m_bRegions;   // CPolyRegion*, owned, holding CTaggedBezier pieces
    CPtrArray m_aRegions;   // CPolyRegion*, owned, holding CBezierSegment pieces
    int m_mode = 0;
};
