// Intersection, union and difference of two simple polygons, and the merging of every group of
// overlapping polygons of a list into their union.
#pragma once

#include "boolean/polygons/LineSegment.h"
#include "model/PolygonRecord.h"
#include <algorithm>
#include <vector>

#include "platform/mfc/Afx.h"

struct CIntersectionCandidate;
struct CIntersectionRecord;
struct CPolySpan;
struct CTaggedSegment;

class CPolygonUnion {
public:
    // The modes of CombinePair: A and B, A or B, and the part of B outside A.
    static constexpr int kIntersection = 1;
    static constexpr int kUnion = 2;
    static constexpr int kDifference = 4;

    CPolygonUnion();
    virtual ~CPolygonUnion();
    CPolygonUnion(const CPolygonUnion&) = delete;
    CPolygonUnion& operator=(const CPolygonUnion&) = delete;

    // Whether two polygons of the list have bounding rectangles that overlap.
    BOOL HasOverlap(const CPtrArray& polygons);
    // Appends to `out` new records: the unions of the overlapping groups of the list and copies
    // of the polygons that overlap nothing. The list is not changed. Always 1.
    int MergeOverlapping(CPtrArray& out, const CPtrArray& polygons);
    // With outlines that cross, appends the result polygons of the mode to `out` and answers
    // non-zero; otherwise answers 0 and leaves `out` as it was. The inputs are only read.
    BOOL CombinePair(CPtrArray& out, PolygonRecord a, PolygonRecord b, int mode);

    // Records: deep copies, spans of about the square root of the point count, bounds.
    static PolygonRecord* CopyPolygon(const PolygonRecord& source);
    static void CopyPolygonList(CPtrArray& out, const CPtrArray& polygons);
    static void BuildSpans(PolygonRecord& polygon);
    static void ComputeSpanBounds(PolygonRecord& polygon);
    static void ComputeBounds(PolygonRecord& polygon);
    // Whether an edge of one polygon crosses an edge of the other, tested span pair by span pair.
    static BOOL PolygonsOverlap(const PolygonRecord& p, const PolygonRecord& q);
    static BOOL SegmentsCross(POINT p, POINT q, POINT r, POINT s);
    // The crossing point when both parameters lie in (0, 1].
    static BOOL SegmentIntersectionPoint(const CLineSegment& first, const CLineSegment& second, CPoint* point);
    static CRect SegmentBounds(const CLineSegment& segment);
    static CRect SegmentBoundsXY(int x1, int y1, int x2, int y2);
    // The parameters along P->Q and R->S where the two lines meet; FALSE for parallel lines.
    static BOOL SolveCrossing(POINT p, POINT q, POINT r, POINT s, double& t, double& u);
    static int CeilDiv(int a, int b);
    static double Distance(const CLineSegment& segment);
    static void FreePolygon(PolygonRecord* polygon);

    void BuildSegmentsA();
    void SortByA();

private:
    // The rectangle a span's segments reach, with the edge that joins it to the span before.
    static CRect SpanReach(const PolygonRecord& polygon, const CPolySpan& span);
    static BOOL SpansCross(const PolygonRecord& p, const CPolySpan& s, const PolygonRecord& q, const CPolySpan& r);
    static CPoint PointAt(const CLineSegment& segment, double t);

    void BuildSegments();
    void FindIntersections();
    BOOL FindNextIntersection(const CLineSegment& rest, BOOL later, CIntersectionCandidate& candidate);
    void TestEdgePieces(const CLineSegment& rest, int edge, BOOL later, CIntersectionCandidate& candidate,
                        BOOL& found, CIntersectionCandidate& best);
    void BuildEdgeGrid();
    static BOOL IntersectSegments(const CLineSegment& w, const CLineSegment& e, BOOL later,
                                  CIntersectionCandidate& hit);
    void SplitSegmentA(int pieceNumber, CLineSegment& rest, double t);
    void SplitEdgeB(int edge, int position, double u, int tag);
    void LinkIntersectionToB();
    void SortByB();
    int FirstUnvisited() const;
    void TraceContour(int start, int& visited);
    BOOL ChooseDirection(BOOL sideA, int current, int& position, int& next);
    BOOL LeavesInside(BOOL sideA, const CIntersectionRecord* record);
    int PositionInA(const CIntersectionRecord* record) const;
    int PositionInB(const CIntersectionRecord* record) const;
    static CPoint ProbePoint(const CLineSegment& piece);
    static int Orientation(const PolygonRecord& polygon);
    void AppendRun(CPtrArray& contour, int from, int to, BOOL sideA, BOOL forward);
    static void ReverseSegments(CPtrArray& segments);
    void BuildResultPolygons(CPtrArray& out);
    void FreeWorkingData();
    void FreeSegments();

    CIntersectionRecord* RecordA(INT_PTR i) const;
    CIntersectionRecord* RecordB(INT_PTR i) const;
    CLineSegment* PieceA(INT_PTR i) const;
    CTaggedSegment* PieceB(INT_PTR i) const;

    PolygonRecord m_polygonA;  // the caller's buffers
    PolygonRecord m_polygonB;
    int m_nSegmentsA = 0;
    CLineSegment* m_pSegmentsA = nullptr;
    int m_nSegmentsB = 0;
    CLineSegment* m_pSegmentsB = nullptr;
    CPtrArray m_intersectionsA;  // owned CIntersectionRecord*, by A piece
    CPtrArray m_intersectionsB;  // the same records, by B piece
    CPtrArray m_contours;        // owned CPtrArray* of owned CLineSegment*
    CPtrArray m_piecesB;         // owned CTaggedSegment*
    // While the intersections are searched: the pieces of each B edge in order (which is their
    // order in m_piecesB), and a grid of cells naming the B edges whose bounds reach into them.
    std::vector<std::vector<CTaggedSegment*>> m_edgePieces;
    struct EdgeGrid {
        long long left = 0, top = 0, cellSize = 1;
        int columns = 0, rows = 0;
        int Column(long long x) const { return Clamp((x - left) / cellSize, columns); }
        int Row(long long y) const { return Clamp((y - top) / cellSize, rows); }
        static int Clamp(long long cell, int count) { return static_cast<int>(std::max(0LL, std::min<long long>(cell, count - 1))); }
        std::vector<std::vector<int>> cells;
        std::vector<int> seen;  // the last search that looked at each edge
        int search = 0;
    } m_grid;
    CPtrArray m_piecesA;         // owned CLineSegment*
    // How each intersection (by number in A order) crossed: the directions of the two edges and
    // whether it lies inside both, away from their ends.
    struct Crossing {
        double ax, ay, bx, by;
        BOOL proper;
    };
    std::vector<Crossing> m_crossings;
    // The sign of each polygon's shoelace area: which side of its edges is inside.
    int m_nOrientationA = 0;
    int m_nOrientationB = 0;
    int m_nMode = 0;
};
