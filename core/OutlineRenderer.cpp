/*
 * Strokes a path of points as an outline: widths below kPolygonWidth go out as pen lines, wider
 * ones as filled polygons. BeginPath sets up the path and the areas used to skip hidden pieces,
 * StartCap sets the two edge points where the first body begins, and the segments follow in order,
 * starting from the edges left by the piece before; EndCap and EndPath finish and flush. The dash
 * position runs on from segment to segment until ResetDash. GetStrokeBounds takes the same steps
 * with m_pBounds set, so that FillPolygon collects boxes instead of drawing.
 */
#include "core/OutlineRenderer.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "core/DrawUtils.h"
#include "core/SegmentGeometry.h"
#include "core/BezierSegment.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/RectFunctions.h"

namespace {

// Element lengths in outline widths, ink at even places and gaps at odd ones: kRow3 at width 20
// gives 60 of ink and 40 of gap. kRow0 has a single element, so its index stays 0 and the whole
// line is ink.
const LONG kRow0[] = {10};
const LONG kRow1[] = {1, 2};
const LONG kRow2[] = {1, 3};
const LONG kRow3[] = {3, 2};
const LONG kRow4[] = {3, 2};
const LONG kRow5[] = {4, 2, 2, 2};
const LONG kRow6[] = {8, 2, 2, 2};
const LONG kRow7[] = {8, 2, 2, 2, 2, 2};

const COutlineRenderer::DashPattern kDefaultDashTable[] = {
    {1, kRow0}, {2, kRow1}, {2, kRow2}, {2, kRow3}, {2, kRow4}, {4, kRow5}, {4, kRow6}, {6, kRow7},
};

const COutlineRenderer::DashPattern* g_dashTable = kDefaultDashTable;
int g_dashRows = static_cast<int>(sizeof(kDefaultDashTable) / sizeof(kDefaultDashTable[0]));

// Round is 0 for caps and joins, so a style word with none of these bits gives round ones. A cap
// that is neither round nor square adds no piece and leaves the end flat.
constexpr DWORD kCapRound = 0x000;
constexpr DWORD kCapSquare = 0x100;
constexpr DWORD kJoinRound = 0x0000;
constexpr DWORD kJoinBevel = 0x1000;
constexpr DWORD kJoinMiter = 0x2000;

// A round piece has width / 5 points; beyond this a wider circle gains nothing visible and a
// width read from a file could otherwise ask for gigabytes.
constexpr int kMaxRoundPoints = 4001;
// A miter reaching further than this from its corner (a corner folded back on itself) is
// beveled instead: its tip would leave the coordinate range.
constexpr double kMaxMiterOffset = 1.0e8;
// The pieces gathered before they are drawn: a path of thousands of pieces is drawn in a few
// passes without holding all of them.
constexpr size_t kMaxGatheredPieces = 1024;

// Truncation toward zero, saturated so that no double-to-integer conversion is undefined.
LONG TruncToLong(double v)
{
    // Has to come first: a NaN fails both comparisons below and would reach the cast.
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return static_cast<LONG>(v);
}

// Truncates the offset before adding it, so that equal offsets either way land equally far from
// the base: from 100, 2.7 gives 102 and -2.7 gives 98, where truncating the sum would give 97.
LONG OffsetCoordinate(LONG base, double delta)
{
    return TruncToLong(static_cast<double>(base) + std::trunc(delta));
}

// Which side of the line from a to b the point lies on, in doubles: the coordinates span 32 bits.
double SideOf(const POINT& a, const POINT& b, double x, double y)
{
    return (static_cast<double>(b.x) - a.x) * (y - a.y) - (static_cast<double>(b.y) - a.y) * (x - a.x);
}

// The sign of a quadrilateral's turns when it is convex, all one way; 0 when it is not, or
// when it has some other number of corners.
double ConvexTurn(const POINT* points, int count)
{
    // The bevel triangles repeat their first point as a fourth corner. That makes a turn of 0, so
    // they count as not convex here and are not taken to cover an area.
    if (count != 4)
        return 0.0;
    double turn = 0.0;
    for (int i = 0; i < 4; ++i) {
        const POINT& c = points[(i + 2) % 4];
        const double t = SideOf(points[i], points[(i + 1) % 4], c.x, c.y);
        if (t == 0.0 || (turn != 0.0 && (t > 0.0) != (turn > 0.0)))
            return 0.0;
        turn = t > 0.0 ? 1.0 : -1.0;
    }
    return turn;
}

// The corners of a rectangle, clockwise from its top left.
void CornersOfRect(const RECT& r, POINT corners[4])
{
    corners[0] = {r.left, r.top};
    corners[1] = {r.right, r.top};
    corners[2] = {r.right, r.bottom};
    corners[3] = {r.left, r.bottom};
}

// Strictly on the inner side of the convex polygon's edge from a to b.
bool Inside(const POINT& a, const POINT& b, double x, double y, double turn)
{
    const double side = SideOf(a, b, x, y);
    return side != 0.0 && (side > 0.0) == (turn > 0.0);
}

// Strictly on the outer side of that edge.
bool Beyond(const POINT& a, const POINT& b, double x, double y, double turn)
{
    const double side = SideOf(a, b, x, y);
    return side != 0.0 && (side > 0.0) != (turn > 0.0);
}

bool SameDevicePoint(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// The angle in radians with y counted upwards, from just above -π/2 to 3π/2: (0, -10) gives
// 1.5707963 and (-10, 0) gives 3.1415926. The strokes skip segments of no length before using it.
double Direction(double dx, double dy)
{
    if (dx == 0.0)
        return dy < 0.0 ? 1.5707963 : 4.7123889;
    if (dx > 0.0)
        return std::atan(-dy / dx);
    return std::atan(-dy / dx) + 3.1415926;
}

}   // namespace

// The local frame of a segment: x along it, y to its left with device y mirrored.
struct COutlineRenderer::Frame {
    POINT origin;
    double c;
    double s;

    // For a segment running right (c 1, s 0) from (50, 50), Map(100, 5) is (150, 45).
    POINT Map(double lx, double ly) const
    {
        return {OffsetCoordinate(origin.x, c * lx - s * ly), OffsetCoordinate(origin.y, -(s * lx + c * ly))};
    }
};

// The length is truncated, but two different points are at least 1 apart, so a length of 0 means
// that start and end are the same point. The strokes use that test to pass over repeated points.
struct COutlineRenderer::Segment {
    POINT start;
    POINT end;
    LONG length;
    double angle;
    Frame frame;
};

// A join at point k; next runs from the point after the corner back to the corner.
struct COutlineRenderer::Corner {
    int k;
    BOOL turn;
    double phi;
    // Reversed, so its frame's left is the right of the path's direction: Map(next.length, h) lies
    // on the edge B side of the corner.
    Segment next;
};

COutlineRenderer::Segment COutlineRenderer::MakeSegment(POINT start, POINT end)
{
    const double dx = static_cast<double>(end.x) - start.x;
    const double dy = static_cast<double>(end.y) - start.y;
    Segment segment;
    segment.start = start;
    segment.end = end;
    segment.length = TruncToLong(std::sqrt(dx * dx + dy * dy));
    segment.angle = Direction(dx, dy);
    segment.frame = {start, std::cos(segment.angle), std::sin(segment.angle)};
    return segment;
}

COutlineRenderer::COutlineRenderer() = default;

COutlineRenderer::COutlineRenderer(OutlineRecord outline, CDC* dc) : m_outline(outline), m_pDC(dc) {}

COutlineRenderer::COutlineRenderer(DWORD style, LONG width, COLORREF colour, LONG dashPattern, LONG miterLimit,
                                   CDC* dc)
    : m_pDC(dc)
{
    m_outline.style = style;
    m_outline.width = width;
    m_outline.colour = colour;
    m_outline.dashPattern = dashPattern;
    m_outline.miterLimit = miterLimit;
}

COutlineRenderer::~COutlineRenderer() = default;

// The rows and their lengths are not copied, so they must outlive every ResetDash that reads them.
// A null table or a row count of 0 or less brings back the built-in rows.
void COutlineRenderer::SetDashTable(const DashPattern* rows, int rowCount)
{
    if (rows == nullptr || rowCount <= 0) {
        g_dashTable = kDefaultDashTable;
        g_dashRows = static_cast<int>(sizeof(kDefaultDashTable) / sizeof(kDefaultDashTable[0]));
        return;
    }
    g_dashTable = rows;
    g_dashRows = rowCount;
}

// Loads the pattern scaled by the width and starts it at its first element: row 1 at width 20
// gives 20 and 40, a period of 60. The stroke methods don't call this, so a caller must do so
// after changing the width or the row. m_dashCount is set only on success; an early return leaves
// it 0, which strokes as a solid line.
void COutlineRenderer::ResetDash()
{
    m_dashCount = 0;
    m_dashIndex = 0;
    m_dashLength = 0;
    m_dashUsed = 0;
    const LONG row = m_outline.dashPattern;
    const LONG width = m_outline.width;
    // Without a row, or with elements that sum to nothing, the dash loop could never move on.
    if (row < 0 || row >= g_dashRows || width <= 0)
        return;
    const DashPattern& pattern = g_dashTable[row];
    if (pattern.lengths == nullptr || pattern.count <= 0)
        return;
    const int count = std::min<LONG>(pattern.count, kMaxDashElements);
    long long total = 0;
    for (int i = 0; i < count; ++i) {
        if (pattern.lengths[i] < 0)
            return;
        const long long length = std::min<long long>(static_cast<long long>(pattern.lengths[i]) * width, INT32_MAX);
        m_dashLengths[i] = static_cast<LONG>(length);
        total += length;
    }
    if (total <= 0)
        return;
    m_dashPeriod = total;
    m_dashCount = count;
    m_dashLength = m_dashLengths[0];
}

bool COutlineRenderer::IsDashed() const
{
    // Both tests are needed: ResetDash also loads a row for an outline whose style has no dash
    // kind.
    return (m_outline.style & OutlineRecord::kDashMask) != 0 && m_dashCount > 0;
}

// --- The walk over the path --------------------------------------------------------------

bool COutlineRenderer::BeginPath(const POINT* points, const UINT* flags, int count)
{
    // The caller's arrays are used in place until EndPath, which must follow every true return to
    // draw the pieces still gathered.
    if (points == nullptr || count < 2)
        return false;
    m_points = points;
    m_flags = flags;
    m_count = count;
    m_bGatherPieces = m_pDC != nullptr && m_outline.width >= kPolygonWidth;
    FindVisibleArea();
    FindFillArea();
    return true;
}

void COutlineRenderer::FindVisibleArea()
{
    // Only dashes are culled along a segment; a solid segment's body is one piece, which
    // FillPolygon tests itself.
    m_bCull = false;
    if (m_pDC == nullptr || !IsDashed())
        return;
    // The pen's width on either side, for the bodies of thick dashes.
    m_bCull = WidenedClipBox(2LL * std::max<LONG>(m_outline.width, 0), 0, m_visible);
}

bool COutlineRenderer::WidenedClipBox(long long extra, long long pixelUnits, RECT& area) const
{
    RECT box;
    const int kind = m_pDC->GetClipBox(&box);
    if (kind != SIMPLEREGION && kind != COMPLEXREGION)
        return false;
    // A few device pixels, for the rounding of the mapping and of the pieces' ends.
    SIZE pixels = {4, 4};
    m_pDC->DPtoLP(&pixels);
    // At one logical unit to a device pixel, no extra and a pen width of 1 give 4 + 2 + 1 * 4 = 10
    // units. Worked out in 64 bits, since the box edges may lie near the 32-bit limits.
    const long long margin = extra + std::max(std::llabs(pixels.cx), std::llabs(pixels.cy)) + 2 +
                             pixelUnits * std::max(std::llabs(pixels.cx), 1LL);
    auto widen = [](long long v) { return static_cast<LONG>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
    area.left = widen(std::min<long long>(box.left, box.right) - margin);
    area.right = widen(std::max<long long>(box.left, box.right) + margin);
    area.top = widen(std::min<long long>(box.top, box.bottom) - margin);
    area.bottom = widen(std::max<long long>(box.top, box.bottom) + margin);
    return true;
}

bool COutlineRenderer::FindVisibleStretch(const Segment& segment, LONG& from, LONG& to) const
{
    // The segment's parameter range inside the area, clipped axis by axis.
    double t0 = 0.0, t1 = 1.0;
    // Narrows t0 and t1 to the part of the segment between low and high on one axis; false when
    // nothing is left. A segment parallel to these edges would divide by 0, so it is taken as
    // wholly in or wholly out.
    auto clip = [&](double start, double end, double low, double high) {
        const double d = end - start;
        if (d == 0.0)
            return start >= low && start <= high;
        double a = (low - start) / d, b = (high - start) / d;
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 <= t1;
    };
    if (!clip(segment.start.x, segment.end.x, m_visible.left, m_visible.right) ||
        !clip(segment.start.y, segment.end.y, m_visible.top, m_visible.bottom))
        return false;
    // One unit wider at both ends for the rounding: a level segment from x 0 to 1000 across an
    // area from 200 to 400 gives 199 to 401.
    from = static_cast<LONG>(std::max(0.0, std::floor(t0 * segment.length) - 1.0));
    to = static_cast<LONG>(std::min(static_cast<double>(segment.length), std::ceil(t1 * segment.length) + 1.0));
    return true;
}

// Moves the dash past the elements that end at or before limit and returns where the next one
// starts; when the current element reaches past limit, position and dash stay as they are. With 20
// of ink, 40 of gap, pos 0 and limit 500, the first element ends at 20, eight periods add 480, and
// the walk goes on at 500 with the gap.
LONG COutlineRenderer::SkipWholePieces(LONG pos, LONG limit)
{
    long long p = static_cast<long long>(pos) + (m_dashLength - m_dashUsed);
    if (p > limit)
        return pos;
    m_dashUsed = 0;
    AdvanceDash();
    // Whole periods from the start of an element bring the pattern back to that element.
    if (limit - p >= m_dashPeriod)
        p += (limit - p) / m_dashPeriod * m_dashPeriod;
    while (p + m_dashLength <= limit) {
        p += m_dashLength;
        AdvanceDash();
    }
    return static_cast<LONG>(p);
}

void COutlineRenderer::EndPath()
{
    FlushPieces();
    m_bGatherPieces = false;
    m_bFillArea = m_bCoverable = m_bCovered = false;
    m_points = nullptr;
    m_flags = nullptr;
    m_count = 0;
    std::vector<POINT>().swap(m_pieceBuffer);
}

int COutlineRenderer::FindDistinctAfter(int index) const
{
    for (int i = index + 1; i < m_count; ++i)
        if (!SameDevicePoint(m_points[i], m_points[index]))
            return i;
    return -1;
}

int COutlineRenderer::FindDistinctBefore(int index) const
{
    for (int i = index - 1; i >= 0; --i)
        if (!SameDevicePoint(m_points[i], m_points[index]))
            return i;
    return -1;
}

// A flag on the last point, or on a point that only repeated points follow, has no next
// segment to join to: it is no corner.
bool COutlineRenderer::FindCorner(const Segment& segment, int k, Corner& corner) const
{
    if (m_flags == nullptr || k >= m_count - 1 || m_flags[k] == 0)
        return false;
    // Where a corner point is repeated, the strokes ask with its first copy, so that copy's flag
    // decides and this search steps over the others.
    const int after = FindDistinctAfter(k);
    if (after < 0)
        return false;
    const POINT& at = m_points[k];
    const double backX = static_cast<double>(segment.start.x) - at.x;
    const double backY = static_cast<double>(segment.start.y) - at.y;
    const double aheadX = static_cast<double>(m_points[after].x) - at.x;
    const double aheadY = static_cast<double>(m_points[after].y) - at.y;
    corner.k = k;
    corner.turn = IsCrossNegativeD(-backX, -backY, aheadX, aheadY);
    corner.phi = CDrawUtils::GetVectorAngle(backX, backY, aheadX, aheadY);
    corner.next = MakeSegment(m_points[after], at);
    return true;
}

// --- Dashes -----------------------------------------------------------------------------

template <typename PieceFunction>
void COutlineRenderer::RunDash(const Segment& segment, PieceFunction&& piece)
{
    // Calls piece(pos, length, ink, final) for the stretches of the segment in order, positions
    // counted from its start; the last call, and no other, has final true. With 20 of ink, 40 of
    // gap and a segment of 50, it gives ink from 0 to 20 and a final gap from 20 to 50, and
    // m_dashUsed at 30 leaves 10 of the gap to the next segment.
    const LONG length = segment.length;
    if (m_dashCount == 0) {
        piece(0, length, true, true);
        return;
    }
    // Bounds are collected whole; a hidden segment is passed over up to its last piece, which
    // may carry the corner to the next one.
    const bool cull = m_bCull && m_pBounds == nullptr;
    LONG from = length, to = length;
    if (cull && !FindVisibleStretch(segment, from, to))
        from = to = length;
    LONG pos = 0;
    for (;;) {
        if (cull && (pos < from || pos > to)) {
            // At most length - 1: a skip up to the segment's end would swallow the last piece, and
            // the corner with it.
            const LONG limit = std::min<LONG>(pos < from ? from : length, length - 1);
            const LONG skipped = SkipWholePieces(pos, limit);
            if (skipped > pos) {
                // Reported as one gap, so that the current point and the edges move along without
                // drawing.
                piece(pos, skipped - pos, false, false);
                pos = skipped;
            }
        }
        const LONG rem = m_dashLength - m_dashUsed;
        const bool ink = m_dashIndex % 2 == 0;
        const LONG left = length - pos;
        if (left < rem) {
            piece(pos, left, ink, true);
            m_dashUsed += left;
            return;
        }
        // An element that ends with the segment is itself the final piece; otherwise a piece of no
        // length from the next element, perhaps a gap, would carry the corner.
        if (left == rem) {
            piece(pos, rem, ink, true);
            m_dashUsed = 0;
            AdvanceDash();
            return;
        }
        piece(pos, rem, ink, false);
        pos += rem;
        m_dashUsed = 0;
        AdvanceDash();
    }
}

void COutlineRenderer::AdvanceDash()
{
    m_dashIndex = (m_dashIndex + 1) % m_dashCount;
    m_dashLength = m_dashLengths[m_dashIndex];
}

POINT COutlineRenderer::PieceEnd(const Segment& segment, LONG end) const
{
    // Measured between the segment's end points and not through the frame, so that the full length
    // lands on the end exactly: from (0, 0) to (1, 1) the truncated length is 1, t is 1 and the
    // result (1, 1), where the frame would give (0, 0). The length must not be 0.
    const double t = static_cast<double>(end) / segment.length;
    const double dx = static_cast<double>(segment.end.x) - segment.start.x;
    const double dy = static_cast<double>(segment.end.y) - segment.start.y;
    return {OffsetCoordinate(segment.start.x, dx * t), OffsetCoordinate(segment.start.y, dy * t)};
}

// --- Public strokes ---------------------------------------------------------------------

void COutlineRenderer::StrokePolyline(const POINT* points, int count)
{
    // Draws without caps or joins: a wide ink piece is a rectangle of its own. Below kPolygonWidth
    // the pen selected in the DC draws, its position moved along through the gaps.
    if (!BeginPath(points, nullptr, count))
        return;
    if (m_pDC != nullptr)
        m_pDC->MoveTo(points[0]);
    m_current = points[0];
    const double h = m_outline.width / 2.0;
    const bool thin = m_outline.width < kPolygonWidth;
    for (int i = 0; i + 1 < count; ++i) {
        const Segment segment = MakeSegment(points[i], points[i + 1]);
        if (segment.length == 0)
            continue;
        m_angle = segment.angle;
        m_current = segment.start;
        RunDash(segment, [&](LONG pos, LONG length, bool ink, bool) {
            const POINT p = PieceEnd(segment, pos + length);
            m_pieceEnd = p;
            if (!ink) {
                if (m_pDC != nullptr)
                    m_pDC->MoveTo(p);
            } else if (thin) {
                if (m_pDC != nullptr)
                    m_pDC->LineTo(p);
            } else {
                const Frame frame = {m_current, segment.frame.c, segment.frame.s};
                const POINT quad[4] = {frame.Map(0, h), frame.Map(length, h), frame.Map(length, -h),
                                       frame.Map(0, -h)};
                FillPolygon(quad, 4);
            }
            m_current = p;
        });
    }
    EndPath();
}

void COutlineRenderer::StrokePath(const POINT* points, const int* flags, int count)
{
    // int and unsigned int may alias each other: the flags are only tested for zero.
    StrokePath(points, reinterpret_cast<const UINT*>(flags), count);
}

void COutlineRenderer::StrokePath(const POINT* points, const UINT* flags, int count)
{
    if (!BeginPath(points, flags, count))
        return;
    if (m_pDC != nullptr)
        m_pDC->MoveTo(points[0]);
    m_current = points[0];
    if (FindDistinctAfter(0) < 0) {
        EndPath();
        return;
    }
    // One pen for all the seams of this path, created by SeamLines when first needed. The member
    // points to this local, so it is cleared before the return.
    CPen seamPen;
    m_pSeamPen = &seamPen;
    StartCap();
    const bool dashed = IsDashed();
    for (int i = 0; i + 1 < count; ++i) {
        const Segment segment = MakeSegment(points[i], points[i + 1]);
        if (segment.length == 0)
            continue;
        m_angle = segment.angle;
        Corner corner;
        const Corner* join = FindCorner(segment, i + 1, corner) ? &corner : nullptr;
        if (dashed)
            DashedSegment(segment, join);
        else
            SolidSegment(segment, join, false);
    }
    EndCap();
    m_pSeamPen = nullptr;
    EndPath();
}

RECT COutlineRenderer::GetStrokeBounds(const POINT* points, const int* flags, int count)
{
    return GetStrokeBounds(points, reinterpret_cast<const UINT*>(flags), count);
}

RECT COutlineRenderer::GetStrokeBounds(const POINT* points, const UINT* flags, int count)
{
    // UnionRect passes over an empty rectangle, so the first box that has an area replaces this
    // one and the origin is not drawn into the bounds.
    RECT bounds = {0, 0, 0, 0};
    if (!BeginPath(points, flags, count))
        return bounds;
    if (FindDistinctAfter(0) >= 0) {
        m_pBounds = &bounds;
        StartCap();
        if (m_outline.width >= kPolygonWidth) {
            // A dashed stroke miters every corner: its bounds must hold those tips.
            const bool dashed = IsDashed();
            for (int i = 0; i + 1 < count; ++i) {
                const Segment segment = MakeSegment(points[i], points[i + 1]);
                if (segment.length == 0)
                    continue;
                m_angle = segment.angle;
                Corner corner;
                const Corner* join = FindCorner(segment, i + 1, corner) ? &corner : nullptr;
                // Takes whole segments and not single dashes, so the bounds hold the gaps as well.
                SolidSegment(segment, join, dashed);
            }
        }
        EndCap();
        m_pBounds = nullptr;
    }
    EndPath();
    return bounds;
}

// --- Caps -------------------------------------------------------------------------------

namespace {

// An odd number of points, as two quarter arcs sharing their middle point need: width 100 gives
// 20, made 21. A width under 10 gives 1, which FillPolygon does not draw.
int CapPointCount(LONG width)
{
    int n = width / 5;
    if (n % 2 == 0)
        ++n;
    return std::clamp(n, 1, kMaxRoundPoints);
}

// Two more keep the number odd and at least 3, so that BuildHalfDisc sets the edges at every join.
int JoinPointCount(LONG width)
{
    return CapPointCount(width) + 2;
}

}   // namespace

void COutlineRenderer::StartCap()
{
    const int second = FindDistinctAfter(0);
    const Segment first = MakeSegment(m_points[0], m_points[second]);
    const Segment reversed = MakeSegment(m_points[second], m_points[0]);
    m_angle = first.angle;
    const LONG r = m_outline.width / 2;
    const double h = m_outline.width / 2.0;
    // The edges for a flat cap; they also stay for a round cap of fewer than 3 points, which sets
    // none.
    m_edgeA = first.frame.Map(0, r);
    m_edgeB = first.frame.Map(0, -r);
    const DWORD cap = m_outline.style & OutlineRecord::kCapMask;
    if (cap == kCapSquare) {
        const Frame& f = reversed.frame;
        const double l = reversed.length;
        const POINT quad[4] = {f.Map(l + h, -h), f.Map(l + h, h), f.Map(l, h), f.Map(l, -h)};
        FillPolygon(quad, 4);
        m_edgeA = quad[3];
        m_edgeB = quad[2];
    } else if (cap == kCapRound) {
        BuildHalfDisc(reversed, CapPointCount(m_outline.width));
    }
}

void COutlineRenderer::EndCap()
{
    const int last = m_count - 1;
    if (SameDevicePoint(m_points[0], m_points[last]))
        return;
    const int before = FindDistinctBefore(last);
    if (before < 0)
        return;
    const Segment segment = MakeSegment(m_points[before], m_points[last]);
    const double h = m_outline.width / 2.0;
    const DWORD cap = m_outline.style & OutlineRecord::kCapMask;
    if (cap == kCapSquare) {
        const Frame& f = segment.frame;
        const double l = segment.length;
        const POINT quad[4] = {f.Map(l + h, -h), f.Map(l + h, h), f.Map(l, h), f.Map(l, -h)};
        FillPolygon(quad, 4);
    } else if (cap == kCapRound) {
        const int n = CapPointCount(m_outline.width);
        POINT* piece = PieceBuffer(n);
        FillPolygon(piece, BuildRoundPiece(segment.frame, segment.length, n, piece));
    }
}

// --- Segment bodies and joins -----------------------------------------------------------

void COutlineRenderer::SolidSegment(const Segment& segment, const Corner* corner, bool unlimitedMiter)
{
    if (m_outline.width < kPolygonWidth) {
        if (m_pDC != nullptr && m_pBounds == nullptr)
            m_pDC->LineTo(segment.end);
        return;
    }
    if (corner == nullptr) {
        BodyQuad(segment, segment.length, true);
        return;
    }
    if (unlimitedMiter) {
        if (MiterFits(*corner))
            MiterQuad(segment, *corner, segment.length, true);
        else
            BevelJoin(segment, *corner, false, true);
        return;
    }
    switch (m_outline.style & OutlineRecord::kJoinMask) {
    case kJoinBevel:
        BevelJoin(segment, *corner, true, true);
        break;
    case kJoinRound:
        RoundJoin(segment, *corner);
        break;
    case kJoinMiter: {
        // The miter's length in outline widths: a right angle gives 1.41. With a limit of 10,
        // corners sharper than about 11.5 degrees are beveled; an angle of 0 gives infinity and is
        // beveled too.
        const double ratio = 1.0 / std::sin(corner->phi / 2.0);
        if (static_cast<double>(m_outline.miterLimit) > ratio && MiterFits(*corner))
            MiterQuad(segment, *corner, segment.length, true);
        else
            BevelJoin(segment, *corner, true, true);
        break;
    }
    default:
        BevelJoin(segment, *corner, false, true);
        break;
    }
}

void COutlineRenderer::DashedSegment(const Segment& segment, const Corner* corner)
{
    m_current = segment.start;
    const bool thin = m_outline.width < kPolygonWidth;
    RunDash(segment, [&](LONG pos, LONG length, bool ink, bool final) {
        // Gaps come through here as well: their bodies and joins are worked out undrawn, since the
        // next ink begins at the edges they leave.
        const POINT p = PieceEnd(segment, pos + length);
        m_pieceEnd = p;
        if (thin) {
            if (m_pDC != nullptr) {
                if (ink)
                    m_pDC->LineTo(p);
                m_pDC->MoveTo(p);
            }
        } else if (final && corner != nullptr) {
            // Dashed corners are always mitered, whatever the join style and limit.
            if (MiterFits(*corner))
                MiterQuad(segment, *corner, segment.length, ink);
            else
                BevelJoin(segment, *corner, false, ink);
        } else {
            BodyQuad(segment, pos + length, ink);
        }
        m_current = p;
    });
}

void COutlineRenderer::BodyQuad(const Segment& segment, double x, bool draw)
{
    // Fills from the edges of the piece before to the two points at x, counted from the segment's
    // start, and makes those the new edges. The edges move without drawing too, or a dash after a
    // gap would stretch back over it.
    const double h = m_outline.width / 2.0;
    const POINT ahead = segment.frame.Map(x, h);
    const POINT behind = segment.frame.Map(x, -h);
    if (draw) {
        const POINT quad[4] = {m_edgeA, m_edgeB, behind, ahead};
        FillPolygon(quad, 4);
    }
    m_edgeA = ahead;
    m_edgeB = behind;
}

void COutlineRenderer::BevelJoin(const Segment& segment, const Corner& corner, bool seams, bool draw)
{
    // The body goes first, so that m_edgeA and m_edgeB are this segment's end corners when the
    // triangle is made; below they become the next segment's. As next is reversed, n1 on its left
    // belongs to edge B's side.
    BodyQuad(segment, segment.length, draw);
    const double h = m_outline.width / 2.0;
    const POINT n1 = corner.next.frame.Map(corner.next.length, h);
    const POINT n2 = corner.next.frame.Map(corner.next.length, -h);
    const POINT& at = m_points[corner.k];
    // The triangle fills the outer side of the turn.
    const POINT triangle[4] = {at, corner.turn ? m_edgeB : n2, corner.turn ? n1 : m_edgeA, at};
    if (draw)
        FillPolygon(triangle, 4);
    m_edgeA = n2;
    m_edgeB = n1;
    if (seams && draw)
        SeamLines(triangle);
}

bool COutlineRenderer::MiterFits(const Corner& corner) const
{
    // A right angle gives half the width; towards an angle of 0 the offset grows without limit,
    // and the finite test catches the division by 0.
    const double off = (m_outline.width / 2.0) / std::tan(corner.phi / 2.0);
    return std::isfinite(off) && std::fabs(off) <= kMaxMiterOffset;
}

void COutlineRenderer::MiterQuad(const Segment& segment, const Corner& corner, double x, bool draw)
{
    const double h = m_outline.width / 2.0;
    // The outer edge grows by off and the inner one shrinks by it: length 100, width 20 and a
    // right angle end the outer edge at 110 and the inner at 90. Both points lie on the line that
    // halves the corner, so the next body can start from them.
    const double off = h / std::tan(corner.phi / 2.0);
    const POINT p = segment.frame.Map(corner.turn ? x + off : x - off, -h);
    const POINT q = segment.frame.Map(corner.turn ? x - off : x + off, h);
    if (draw) {
        const POINT quad[4] = {m_edgeA, m_edgeB, p, q};
        FillPolygon(quad, 4);
    }
    m_edgeA = q;
    m_edgeB = p;
}

void COutlineRenderer::RoundJoin(const Segment& segment, const Corner& corner)
{
    const int n = JoinPointCount(m_outline.width);
    // Body and rounded end make one polygon: the two edge points, then the arc from edge A's side
    // round to edge B's. It must be filled before BuildHalfDisc, which takes the same buffer and
    // overwrites it.
    POINT* polygon = PieceBuffer(n + 2);
    polygon[0] = m_edgeB;
    polygon[1] = m_edgeA;
    const int built = BuildRoundPiece(segment.frame, segment.length, n, polygon + 2);
    FillPolygon(polygon, built + 2);
    BuildHalfDisc(corner.next, n);
}

// T(C, r), then q samples of each quarter arc about local (C, 0): n = 2q + 1 points.
int COutlineRenderer::BuildRoundPiece(const Frame& frame, LONG c, int n, POINT* out) const
{
    // n must be odd and out must hold n points: 2q + 1 are written, one more than an even n. An n
    // of 1 gives the start point alone, and the division by q is not reached.
    const LONG r = m_outline.width / 2;
    // The usual control distance for a quarter circle drawn as a cubic curve, about 0.5523 of the
    // radius: width 100 gives r 50 and m 27.
    const double k = (std::sqrt(2.0) - 1.0) * 4.0 / 3.0;
    const LONG m = TruncToLong(r * k);
    const double cx = c;
    CBezierSegment arc1;
    arc1.kind = SEG_CURVE_SYMMETRICAL;
    arc1.start = frame.Map(cx, r);
    arc1.control1 = frame.Map(cx + m, r);
    arc1.control2 = frame.Map(cx + r, m);
    arc1.end = frame.Map(cx + r, 0);
    CBezierSegment arc2;
    arc2.kind = SEG_CURVE_CUSP;
    arc2.start = arc1.end;
    arc2.control1 = frame.Map(cx + r, -m);
    arc2.control2 = frame.Map(cx + m, -r);
    arc2.end = frame.Map(cx, -r);
    const int q = n / 2;
    out[0] = arc1.start;
    for (int j = 1; j <= q; ++j) {
        const double t = static_cast<double>(j) / q;
        out[j] = GetSegmentPoint(arc1, t);
        out[q + j] = GetSegmentPoint(arc2, t);
    }
    return 2 * q + 1;
}

// The half-disc centred on reversed's end point and facing away from its start; it sets the
// edges where the following body begins.
int COutlineRenderer::BuildHalfDisc(const Segment& reversed, int n)
{
    POINT* disc = PieceBuffer(n);
    n = BuildRoundPiece(reversed.frame, reversed.length, n, disc);
    // Closing the outline on its first point replaces the last sample, so the arc now ends at n -
    // 2. The reversed frame exchanges the sides: the first point is edge B and the arc's end edge
    // A.
    disc[n - 1] = disc[0];
    FillPolygon(disc, n);
    // A single-point piece (a width under 10) has no edge points of its own.
    if (n >= 3) {
        m_edgeA = disc[n - 2];
        m_edgeB = disc[0];
    }
    return n;
}

// --- Output -----------------------------------------------------------------------------

void COutlineRenderer::SeamLines(const POINT* triangle)
{
    if (m_pDC == nullptr || m_pBounds != nullptr || m_pSeamPen == nullptr)
        return;
    if (m_pSeamPen->GetSafeHandle() == nullptr && !m_pSeamPen->CreatePen(PS_SOLID, 1, m_outline.colour))
        return;
    // The seams are drawn over what the fills covered: the fills after them count again.
    FlushPieces();
    m_bCovered = false;
    CPen* previous = m_pDC->SelectObject(m_pSeamPen);
    // Draws the two sides that meet at the corner point; the outer side gets no seam.
    m_pDC->MoveTo(triangle[0]);
    m_pDC->LineTo(triangle[1]);
    m_pDC->MoveTo(triangle[2]);
    m_pDC->LineTo(triangle[0]);
    if (previous != nullptr)
        m_pDC->SelectObject(previous);
}

void COutlineRenderer::FillPolygon(const POINT* points, int count)
{
    if (m_pBounds != nullptr) {
        if (count < 1)
            return;
        RECT box = {points[0].x, points[0].y, points[0].x, points[0].y};
        for (int i = 1; i < count; ++i) {
            box.left = std::min(box.left, points[i].x);
            box.top = std::min(box.top, points[i].y);
            box.right = std::max(box.right, points[i].x);
            box.bottom = std::max(box.bottom, points[i].y);
        }
        ::UnionRect(m_pBounds, m_pBounds, &box);
        return;
    }
    if (m_pDC == nullptr || count < 2)
        return;
    if (m_bFillArea && (m_bCovered || !MeetsFillArea(points, count)))
        return;
    if (m_bGatherPieces) {
        // The points are copied, which lets the callers reuse PieceBuffer at once.
        m_piecePoints.insert(m_piecePoints.end(), points, points + count);
        m_pieceCounts.push_back(count);
        if (m_pieceCounts.size() >= kMaxGatheredPieces)
            FlushPieces();
    } else {
        m_pDC->Polygon(points, count);
    }
    // Tested after the piece has been drawn or gathered: it must appear itself, and the fills
    // after it, in the same solid brush, are dropped.
    if (m_bCoverable && CoversFillArea(points, count))
        m_bCovered = true;
}

void COutlineRenderer::FlushPieces()
{
    if (m_pieceCounts.empty())
        return;
    FillPieces(m_piecePoints.data(), m_pieceCounts.data(), static_cast<int>(m_pieceCounts.size()));
    m_piecePoints.clear();
    m_pieceCounts.clear();
}

void COutlineRenderer::FillPieces(const POINT* points, const INT* counts, int count)
{
    m_pDC->PolygonSeries(points, counts, count);
}

void COutlineRenderer::FindFillArea()
{
    m_bFillArea = m_bCoverable = m_bCovered = false;
    // Into a path bracket every figure counts, visible or not.
    if (m_pDC == nullptr || m_pBounds != nullptr || ::IsPathOpen(m_pDC->GetSafeHdc()))
        return;
    // The border the pen draws, in its own width.
    long long penWidth = 0;
    LOGPEN pen = {};
    CPen* pPen = m_pDC->GetCurrentPen();
    // A pen of width 0 still draws a line one pixel wide, so it counts as 1; a null pen draws no
    // border and leaves 0.
    if (pPen != nullptr && pPen->GetLogPen(&pen) != 0 && pen.lopnStyle != PS_NULL)
        penWidth = std::max<long long>(std::llabs(pen.lopnWidth.x), 1);
    m_bFillArea = WidenedClipBox(0, penWidth, m_fillArea);
    m_bCoverable = m_bFillArea && CanCoverFillArea();
}

bool COutlineRenderer::CanCoverFillArea() const
{
    // Thin outlines draw their pieces with the pen, over the fills.
    if (m_outline.width < kPolygonWidth || m_pDC->GetROP2() != R2_COPYPEN)
        return false;
    // With a border pen, a hatched brush or another raster operation a later fill could still
    // change what is covered, so this asks for a null pen, a solid brush and plain copying.
    LOGPEN pen = {};
    CPen* pPen = m_pDC->GetCurrentPen();
    if (pPen == nullptr || pPen->GetLogPen(&pen) == 0 || pen.lopnStyle != PS_NULL)
        return false;
    LOGBRUSH brush = {};
    CBrush* pBrush = m_pDC->GetCurrentBrush();
    return pBrush != nullptr && pBrush->GetLogBrush(&brush) != 0 && brush.lbStyle == BS_SOLID;
}

bool COutlineRenderer::MeetsFillArea(const POINT* points, int count) const
{
    // Errs towards true: a piece is reported as outside only when its box or one of its sides
    // proves it.
    LONG left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    if (left > m_fillArea.right || right < m_fillArea.left || top > m_fillArea.bottom || bottom < m_fillArea.top)
        return false;
    // A turned piece's box can meet the area while the piece passes beside it: then one of
    // its sides has the whole area beyond it.
    const double turn = ConvexTurn(points, count);
    if (turn == 0.0)
        return true;
    POINT corners[4];
    CornersOfRect(m_fillArea, corners);
    for (int i = 0; i < count; ++i) {
        bool bAllBeyond = true;
        for (const auto& corner : corners)
            bAllBeyond = bAllBeyond && Beyond(points[i], points[(i + 1) % count], corner.x, corner.y, turn);
        if (bAllBeyond)
            return false;
    }
    return true;
}

// A convex quadrilateral holding the fill area's four corners holds all of it.
bool COutlineRenderer::CoversFillArea(const POINT* points, int count) const
{
    const double turn = ConvexTurn(points, count);
    if (turn == 0.0)
        return false;
    POINT corners[4];
    CornersOfRect(m_fillArea, corners);
    for (const auto& corner : corners)
        for (int i = 0; i < 4; ++i)
            if (!Inside(points[i], points[(i + 1) % 4], corner.x, corner.y, turn))
                return false;
    return true;
}

POINT* COutlineRenderer::PieceBuffer(int count)
{
    // The same buffer is handed out at the next call and may move when it grows, so a piece must
    // be filled before another is asked for.
    if (m_pieceBuffer.size() < static_cast<size_t>(count))
        m_pieceBuffer.resize(count);
    return m_pieceBuffer.data();
}
