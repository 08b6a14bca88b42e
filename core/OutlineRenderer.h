// Strokes dashed and thick outlines into a device context, with width-scaled dashes that run on
// across segments and, from 40 twips up, polygon bodies with their own caps and joins.
#pragma once

#include <vector>

#include "core/OutlineRecord.h"
#include "platform/win/WinTypes.h"

class CDC;
class CPen;

class COutlineRenderer {
public:
    // One row of the dash table: element lengths in multiples of the outline width, ink first.
    struct DashPattern {
        LONG count;
        const LONG* lengths;
    };
    static constexpr int kMaxDashElements = 10;
    // Widths from here up are drawn as filled polygons; below it with the caller's pen.
    static constexpr LONG kPolygonWidth = 40;

    COutlineRenderer();
    // dc may be NULL when only bounds are wanted; the renderer never owns it.
    COutlineRenderer(OutlineRecord outline, CDC* dc);
    COutlineRenderer(DWORD style, LONG width, COLORREF colour, LONG dashPattern, LONG miterLimit, CDC* dc);
    virtual ~COutlineRenderer();

    // The application installs its table at start-up; NULL restores the built-in eight rows.
    // The table must outlive every renderer that loads from it.
    static void SetDashTable(const DashPattern* rows, int rowCount);

    // Loads the record's dash row scaled by the width and restarts it at element 0. A row
    // outside the table, or a width that leaves no positive pattern length, strokes solid.
    void ResetDash();

    // Dashes only: no caps, no joins. Used for previews of dash patterns.
    void StrokePolyline(const POINT* points, int count);
    // flags[i] nonzero marks point i as a corner that gets a join; NULL flags mark none.
    void StrokePath(const POINT* points, const UINT* flags, int count);
    void StrokePath(const POINT* points, const int* flags, int count);
    // What StrokePath fills for widths of 40 and more, dashes ignored; caps only below that.
    RECT GetStrokeBounds(const POINT* points, const UINT* flags, int count);
    RECT GetStrokeBounds(const POINT* points, const int* flags, int count);

protected:
    // Draws the pieces gathered since the last call, in their order, as Polygon would one by
    // one: wide outlines are painted a whole path (or a seam) at a time, not a piece at a time.
    virtual void FillPieces(const POINT* points, const INT* counts, int count);

private:
    struct Frame;
    struct Segment;
    struct Corner;

    static Segment MakeSegment(POINT start, POINT end);
    bool IsDashed() const;
    bool BeginPath(const POINT* points, const UINT* flags, int count);
    void EndPath();
    int FindDistinctAfter(int index) const;
    int FindDistinctBefore(int index) const;
    bool FindCorner(const Segment& segment, int k, Corner& corner) const;

    // Runs the dash pattern along the segment, a piece at a time. Whole pieces that lie outside
    // what the DC can show are passed over in one invisible piece, the pattern moved on by their
    // length, so that a long dashed outline costs what shows of it.
    template <typename PieceFunction>
    void RunDash(const Segment& segment, PieceFunction&& piece);
    void AdvanceDash();
    // What the DC can show, widened by the pen, for the walk of one path.
    void FindVisibleArea();
    // The stretch of the segment, in its length's units, that may show: false when none does.
    bool FindVisibleStretch(const Segment& segment, LONG& from, LONG& to) const;
    // Moves the pattern on from pos over whole pieces that end at limit or before; returns where
    // the last of them ends (pos when none does).
    LONG SkipWholePieces(LONG pos, LONG limit);
    POINT PieceEnd(const Segment& segment, LONG end) const;

    void StartCap();
    void EndCap();
    void SolidSegment(const Segment& segment, const Corner* corner, bool unlimitedMiter);
    void DashedSegment(const Segment& segment, const Corner* corner);
    void BodyQuad(const Segment& segment, double x, bool draw);
    void BevelJoin(const Segment& segment, const Corner& corner, bool seams, bool draw);
    void MiterQuad(const Segment& segment, const Corner& corner, double x, bool draw);
    bool MiterFits(const Corner& corner) const;
    void RoundJoin(const Segment& segment, const Corner& corner);
    int BuildRoundPiece(const Frame& frame, LONG c, int n, POINT* out) const;
    int BuildHalfDisc(const Segment& reversed, int n);
    void SeamLines(const POINT* triangle);
    void FillPolygon(const POINT* points, int count);
    void FlushPieces();
    // What the DC can show of the path's fills, widened by the pen's border: a fill wholly
    // outside it is passed over. Once one opaque fill without a border has covered all of it,
    // the path's later fills change no pixel: a piece of an outline wider than the view covers
    // all of it, and such an outline has thousands of pieces.
    void FindFillArea();
    // The DC's clip box widened by a few device pixels, by extra logical units and by
    // pixelUnits times four device pixels; false when the DC tells none.
    bool WidenedClipBox(long long extra, long long pixelUnits, RECT& area) const;
    bool CanCoverFillArea() const;
    bool MeetsFillArea(const POINT* points, int count) const;
    bool CoversFillArea(const POINT* points, int count) const;
    POINT* PieceBuffer(int count);

    OutlineRecord m_outline;
    CDC* m_pDC = nullptr;
    int m_dashCount = 0;   // 0: no pattern loaded, stroked solid
    LONG m_dashLengths[kMaxDashElements] = {};
    long long m_dashPeriod = 0;   // the sum of the loaded lengths

    bool m_bCull = false;         // whether the DC told what it shows
    RECT m_visible = {0, 0, 0, 0};
    bool m_bFillArea = false;     // whether the DC told what its fills may reach
    RECT m_fillArea = {0, 0, 0, 0};
    bool m_bCoverable = false;    // the fills are opaque, solid and without a border
    bool m_bCovered = false;      // a fill of the path has covered all of the fill area

    const POINT* m_points = nullptr;
    const UINT* m_flags = nullptr;
    int m_count = 0;

    int m_dashIndex = 0;
    LONG m_dashLength = 0;
    LONG m_dashUsed = 0;
    double m_angle = 0.0;

    POINT m_current = {0, 0};
    POINT m_pieceEnd = {0, 0};
    POINT m_edgeA = {0, 0};   // where the next body polygon starts, on the local +y side
    POINT m_edgeB = {0, 0};   // and on the -y side

    // Set for the duration of one call: GetStrokeBounds collects instead of drawing.
    RECT* m_pBounds = nullptr;
    CPen* m_pSeamPen = nullptr;
    std::vector<POINT> m_pieceBuffer;

    // The polygons of a wide outline waiting to be drawn together.
    bool m_bGatherPieces = false;
    std::vector<POINT> m_piecePoints;
    std::vector<INT> m_pieceCounts;
};
