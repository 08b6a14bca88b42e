// The arrowheads of lines and open curves: a four-point polygon from a style of the arrowhead
// table and an outline width, placed at one end of a line, a curve segment or a sample, filled
// in the outline colour; and the shortening of a polyline that stops under an arrowhead.
#pragma once

#include "core/DoublePoint.h"
#include "curves/ArrowStyle.h"
#include "platform/win/WinTypes.h"

class CDC;
struct CBezierSegment;
struct OutlineRecord;

class CLineArrow {
public:
    static constexpr int kStyleCount = 8;
    // Widths below this count as this when an arrowhead is sized (twips).
    static constexpr LONG kMinimumWidth = 20;

    CLineArrow() = default;
    virtual ~CLineArrow() = default;

    // The application installs its table at start-up; the table is copied. NULL, or a short
    // table, restores the built-in rows.
    static void SetStyleTable(const ArrowStyle* rows, int rowCount);
    // The row of a style; FALSE for a style outside the table.
    static BOOL GetStyle(int nStyle, ArrowStyle& style);

    // The arrowhead of the two-point line at its start (nEnd 0, begin style) or its end
    // (nEnd 1, end style). FALSE, and nothing written, when there is none to draw: a style
    // outside the table or a line without direction.
    BOOL CalcArrowHeadFromPoints(POINT out[4], const POINT line[2], int nBegin, int nEnd,
                                 const OutlineRecord& outline, int nWhichEnd) const;
    // The same at the start or end of a segment record, following the curve near that end.
    BOOL CalcArrowHead(POINT out[4], const CBezierSegment& segment, int nBegin, int nEnd,
                       const OutlineRecord& outline, int nWhichEnd) const;
    // The shape at a length given in the caller's units, its tip on the segment's end point:
    // the pickers' and sample buttons' drawing.
    BOOL CalcLineArrowHead(POINT out[4], const CBezierSegment& segment, int nBegin, int nEnd, int nLength,
                           int nWhichEnd) const;
    // Fills the polygon with a solid pen and brush of the colour; the DC's own come back.
    void DrawArrowHead(CDC* pDC, const POINT points[4], COLORREF colour) const;
    // Moves one point so that the polyline stops nLength from its start (nEnd 0) or its end
    // (nEnd 1); nIndex receives the new first or last point. Fewer than two points: unchanged.
    void ShortenForArrow(int& nIndex, int nEnd, int nCount, POINT* points, int nLength) const;

    // Direction of the vector in radians with y up.
    static double GetDirectionAngle(const POINT& from, const POINT& to);
    // Moves points[nMoved] nLength closer to points[nToward]; coincident points stay put.
    static void MovePointToward(int nToward, int nMoved, int nLength, POINT* points);
    static int SegmentLength(const POINT& a, const POINT& b);

private:
    // The arrowhead of a style with length L, its tip at the origin and the shaft along +X.
    static void BuildShape(const ArrowStyle& style, double length, DoublePoint shape[4]);
    // Places the shape with its tip 3L/4 beyond s on the direction from e to s.
    static BOOL PlaceAtEnd(POINT out[4], const ArrowStyle& style, LONG width, const POINT& s, const POINT& e);
    // Turns the shape by the direction angle and moves it to (x, y).
    static void PlaceShape(POINT out[4], const DoublePoint shape[4], double angle, int x, int y);
};
