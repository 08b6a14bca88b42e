// The outline renderer: its exact polygons (recorded through a path bracket), the dash phase,
// the join choices, pixels and bounds of real strokes in a memory DC, and hostile input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/OutlineRenderer.h"
#include "core/OutlineRecord.h"
#include "tests/core/OutlineTestStyles.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/mfc/RectFunctions.h"

namespace outline_renderer_tests {

namespace {

using namespace outline_test_styles;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 200);
// Differs from kInk so that a pixel shows whether the caller's brush or the renderer's own pen
// painted it.
constexpr COLORREF kFill = RGB(0, 160, 0);

// The defaults are dash row 0 and miter limit 10, so a solid case needs to give just a style and a
// width.
OutlineRecord Outline(DWORD style, LONG width, LONG dash = 0, LONG miterLimit = 10, COLORREF colour = kInk)
{
    return MakeOutline(style, width, dash, miterLimit, colour);
}

// One subpath taken from a path bracket. Record starts a figure right before it adds a point, so
// points is never empty there and MinX and MaxX may dereference their iterators.
struct Figure {
    std::vector<POINT> points;
    bool closed = false;

    LONG MinX() const { return std::min_element(points.begin(), points.end(), ByX)->x; }
    LONG MaxX() const { return std::max_element(points.begin(), points.end(), ByX)->x; }
    bool Has(POINT p) const
    {
        return std::any_of(points.begin(), points.end(), [&](const POINT& q) { return q.x == p.x && q.y == p.y; });
    }
    static bool ByX(const POINT& a, const POINT& b) { return a.x < b.x; }
};

std::vector<POINT> Points(std::initializer_list<POINT> list)
{
    return std::vector<POINT>(list);
}

bool Same(const POINT& a, const POINT& b)
{
    return a.x == b.x && a.y == b.y;
}

// A white 800x600 memory DC in MM_TEXT, so twips are pixels here.
class OutlineRendererTest : public ::testing::Test {
protected:
    // A new memory DC holds a one-pixel monochrome bitmap, so a real bitmap must be selected
    // before anything is drawn. The pixel read at the end proves that the white ground is there,
    // since the pixel tests count everything that is not white as ink.
    void SetUp() override
    {
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateBitmap(kWidth, kHeight, 1, 32, nullptr));
        ASSERT_NE(nullptr, m_dc.SelectObject(&m_bitmap));
        ASSERT_TRUE(m_dc.PatBlt(0, 0, kWidth, kHeight, WHITENESS));
        ASSERT_EQ(kWhite, m_dc.GetPixel(10, 10));
    }
    // Selecting objects can leave temporary MFC wrappers behind. MFC clears them in its idle loop,
    // which a test does not run, so they are dropped here.
    void TearDown() override { CGdiObject::DeleteTempMap(); }

    // What the caller selects for a polygon stroke: no pen, a solid brush.
    void PrepareThick(COLORREF brush = kInk)
    {
        // Creates the member brush, so a test calls this once and keeps the brush for all its
        // cases.
        ASSERT_TRUE(m_brush.CreateSolidBrush(brush));
        m_dc.SelectStockObject(NULL_PEN);
        m_dc.SelectObject(&m_brush);
    }
    // Lines are drawn with the pen the caller has selected, so a thin stroke needs a real pen
    // here; the null brush keeps closed shapes unfilled.
    void PrepareThin(int width)
    {
        ASSERT_TRUE(m_pen.CreatePen(PS_SOLID, width, kInk));
        m_dc.SelectObject(&m_pen);
        m_dc.SelectStockObject(NULL_BRUSH);
    }

    // The figures that draw adds to a path bracket: every MoveTo, LineTo and Polygon it made.
    std::vector<Figure> Record(const std::function<void(CDC*)>& draw)
    {
        // Inside a path bracket GDI collects the figures instead of painting them, so the bitmap
        // stays as it was.
        std::vector<Figure> figures;
        EXPECT_TRUE(m_dc.BeginPath());
        draw(&m_dc);
        EXPECT_TRUE(m_dc.EndPath());
        // With a size of 0 GetPath returns the number of points and copies nothing. It returns -1
        // on failure, and both that and an empty path give an empty list.
        const int count = m_dc.GetPath(nullptr, nullptr, 0);
        if (count <= 0)
            return figures;
        std::vector<POINT> points(count);
        std::vector<BYTE> types(count);
        EXPECT_EQ(count, m_dc.GetPath(points.data(), types.data(), count));
        for (int i = 0; i < count; ++i) {
            // PT_MOVETO is 6 and shares bits with PT_LINETO (2) and PT_BEZIERTO (4), so the whole
            // mask must be compared; a test for non-zero would start a new figure at each line
            // point. The check for an empty list keeps back() valid.
            if ((types[i] & PT_MOVETO) == PT_MOVETO || figures.empty())
                figures.emplace_back();
            figures.back().points.push_back(points[i]);
            if (types[i] & PT_CLOSEFIGURE)
                figures.back().closed = true;
        }
        return figures;
    }

    // Strokes one path with a new renderer and a reset dash, so no phase is carried over from an
    // earlier recording. The flags run parallel to the points and must be as many; a 1 marks a
    // corner that gets a join.
    std::vector<Figure> RecordPath(const OutlineRecord& outline, const std::vector<POINT>& points,
                                   const std::vector<UINT>& flags)
    {
        return Record([&](CDC* dc) {
            COutlineRenderer renderer(outline, dc);
            renderer.ResetDash();
            renderer.StrokePath(points.data(), flags.data(), int(points.size()));
        });
    }

    // The smallest rectangle (right and bottom inclusive) holding every pixel that is not white.
    RECT InkBox()
    {
        // The box starts inside out, so the first inked pixel sets all four sides. On a blank
        // bitmap right and bottom stay at -1.
        RECT box = {kWidth, kHeight, -1, -1};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (m_dc.GetPixel(x, y) != kWhite) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x);
                    box.bottom = std::max<LONG>(box.bottom, y);
                }
        return box;
    }

    CBitmap m_bitmap;   // before the DC: the DC goes first and lets the bitmap go
    CPen m_pen;
    CBrush m_brush;
    CDC m_dc;
};

// The pointers refer into the caller's vector, which must outlive the result and must not grow
// meanwhile.
std::vector<const Figure*> Closed(const std::vector<Figure>& figures)
{
    std::vector<const Figure*> closed;
    for (const Figure& f : figures)
        if (f.closed)
            closed.push_back(&f);
    return closed;
}

// A MoveTo with no line after it records a figure of one point. It draws nothing and is left out,
// so the counts in the tests are those of real lines. The pointers refer into the caller's vector,
// as in Closed.
std::vector<const Figure*> Open(const std::vector<Figure>& figures)
{
    std::vector<const Figure*> open;
    for (const Figure& f : figures)
        if (!f.closed && f.points.size() >= 2)
            open.push_back(&f);
    return open;
}

}   // namespace

// --- Caps and round pieces ---------------------------------------------------------------

TEST_F(OutlineRendererTest, EndCapsAreTheExactPolygons)
{
    struct Case {
        DWORD cap;
        LONG width;
        std::vector<POINT> expected;
    };
    // Both caps reach half the width past the end at x = 1000: the square one to 1050 for width
    // 100, the round one to 1025 for width 50. The points are compared in drawing order, so a
    // change of winding or of the first point fails too.
    const Case cases[] = {
        {kCapSquare, 100, Points({{1050, 50}, {1050, -50}, {1000, -50}, {1000, 50}})},
        {kCapRound, 50,
         Points({{1000, -25}, {1007, -23}, {1014, -19}, {1019, -14}, {1023, -7}, {1025, 0}, {1023, 7},
                 {1019, 14}, {1014, 19}, {1007, 23}, {1000, 25}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto figures = RecordPath(Outline(kSolid | c.cap, c.width), Points({{0, 0}, {1000, 0}}), {0, 0});
        ASSERT_FALSE(figures.empty());
        // The end cap is drawn after the bodies, so it is the last figure.
        const Figure& end = figures.back();
        EXPECT_TRUE(end.closed);
        ASSERT_EQ(c.expected.size(), end.points.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(c.expected[i].x, end.points[i].x) << i;
            EXPECT_EQ(c.expected[i].y, end.points[i].y) << i;
        }
    }
}

TEST_F(OutlineRendererTest, RoundPiecesGrowWithTheWidthAndJoinsAddTwoPoints)
{
    struct Case {
        LONG width;
        size_t capPoints;
    };
    // The counts follow 2 * (width / 10) + 1 in whole numbers: 40 and 45 both give 9, 50 gives 11,
    // 64 gives 13 and 99 gives 19.
    const Case cases[] = {{40, 9}, {45, 9}, {50, 11}, {64, 13}, {99, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto figures = RecordPath(Outline(kSolid | kCapRound | kJoinRound, c.width),
                                        Points({{0, 0}, {500, 0}, {500, 500}}), {0, 1, 0});
        // Start half-disc, join polygon (body and a half-disc), the half-disc facing back
        // from the corner, the second body, the end cap.
        ASSERT_EQ(5u, figures.size());
        // For width 50 the five figures have 11, 15, 13, 4 and 11 points. The join's round piece
        // has two points more than a cap, and merging it with the first body adds another two.
        EXPECT_EQ(c.capPoints, figures[0].points.size());
        EXPECT_EQ(c.capPoints + 2 + 2, figures[1].points.size());
        EXPECT_EQ(c.capPoints + 2, figures[2].points.size());
        EXPECT_EQ(4u, figures[3].points.size());
        EXPECT_EQ(c.capPoints, figures[4].points.size());
        // The start half-disc is closed on its first point.
        EXPECT_TRUE(Same(figures[0].points.front(), figures[0].points.back()));
        // The join's half-disc is centred on the corner.
        for (const POINT& p : figures[2].points)
            EXPECT_LE(std::hypot(p.x - 500.0, p.y - 0.0), c.width / 2 + 1.0);
    }
}

TEST_F(OutlineRendererTest, AClosedPathGetsAStartHalfDiscButNoEndCap)
{
    // The path counts as closed because its last point equals its first. No corner is flagged, so
    // each of the four sides is a plain body of four points.
    const auto square = Points({{0, 0}, {400, 0}, {400, 400}, {0, 400}, {0, 0}});
    const auto closed = RecordPath(Outline(kSolid | kCapRound, 50), square, {0, 0, 0, 0, 0});
    ASSERT_EQ(5u, closed.size());   // the half-disc and four bodies
    EXPECT_EQ(11u, closed.front().points.size());
    EXPECT_EQ(4u, closed.back().points.size());

    auto open = square;
    // Ten units between the first and last point are enough to make the path open, which adds the
    // end cap as a sixth figure.
    open.back() = {0, 10};
    const auto figures = RecordPath(Outline(kSolid | kCapRound, 50), open, {0, 0, 0, 0, 0});
    ASSERT_EQ(6u, figures.size());
    EXPECT_EQ(11u, figures.back().points.size());
}

// --- Thin and thick ----------------------------------------------------------------------

TEST_F(OutlineRendererTest, WidthsBelowFortyUseLinesAndFromFortyPolygons)
{
    const auto path = Points({{0, 0}, {100, 0}, {100, 100}});
    // Below 40 the path is one open run of lines through all three points, and the flagged corner
    // adds no figure of its own.
    const auto thin = RecordPath(Outline(kSolid | kCapFlat | kJoinMiter, 39), path, {0, 1, 0});
    ASSERT_EQ(1u, thin.size());
    EXPECT_FALSE(thin[0].closed);
    ASSERT_EQ(3u, thin[0].points.size());
    EXPECT_TRUE(Same(path[2], thin[0].points[2]));

    const auto thick = RecordPath(Outline(kSolid | kCapFlat | kJoinMiter, 40), path, {0, 1, 0});
    // Flat caps add no figures and the miter is part of the first body's polygon, which leaves the
    // two bodies.
    EXPECT_EQ(2u, Closed(thick).size());
    EXPECT_TRUE(Open(thick).empty());
}

// --- Dashes ------------------------------------------------------------------------------

TEST_F(OutlineRendererTest, DashPhaseRunsOnAcrossSegmentsAndCallsUntilReset)
{
    // Row 1 at width 40: 40 ink, 80 gap.
    const auto figures = Record([](CDC* dc) {
        // This constructor takes the values one by one: after the colour come the dash row, 1, and
        // the miter limit, 10.
        COutlineRenderer renderer(kDashed | kCapFlat, 40, kInk, 1, 10, dc);
        renderer.ResetDash();
        const POINT first[] = {{0, 0}, {100, 0}, {200, 0}};
        const UINT flags[] = {0, 0, 0};
        renderer.StrokePath(first, flags, 3);
        const POINT second[] = {{0, 100}, {100, 100}};
        renderer.StrokePath(second, flags, 2);
        renderer.ResetDash();
        const POINT third[] = {{0, 200}, {100, 200}};
        renderer.StrokePath(third, flags, 2);
    });
    const auto ink = Closed(figures);
    ASSERT_EQ(4u, ink.size());
    // The period is 120. The first path is 200 long, inks 0-40 and 120-160, and ends 80 into the
    // second period. That leaves 40 of gap, so the second path inks from 40 to 80. After the reset
    // the third starts with ink at 0 again.
    const LONG expected[][2] = {{0, 40}, {120, 160}, {40, 80}, {0, 40}};
    for (size_t i = 0; i < ink.size(); ++i) {
        EXPECT_EQ(expected[i][0], ink[i]->MinX()) << i;
        EXPECT_EQ(expected[i][1], ink[i]->MaxX()) << i;
    }
}

TEST_F(OutlineRendererTest, ThinDashesAreLinesAndPolylinesSkipEmptySegments)
{
    // Row 1 at width 20: 20 ink, 40 gap. Two equal points neither draw nor use up the pattern.
    const auto figures = Record([](CDC* dc) {
        COutlineRenderer renderer(Outline(0, 20, 1), dc);
        renderer.ResetDash();
        // Stroked ahead of the real line: had it moved the pattern on, the first dash below would
        // not start at 0 and be 20 long.
        const POINT dot[] = {{5, 5}, {5, 5}};
        renderer.StrokePolyline(dot, 2);
        const POINT line[] = {{0, 0}, {100, 0}, {100, 0}, {200, 0}};
        renderer.StrokePolyline(line, 4);
    });
    const auto lines = Open(figures);
    ASSERT_EQ(4u, lines.size());
    // The period is 60, and the repeated point at x = 100 falls in the gap from 80 to 120. The
    // dash at 120 shows that the pattern ran through it unchanged.
    const LONG expected[][2] = {{0, 20}, {60, 80}, {120, 140}, {180, 200}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(expected[i][0], lines[i]->MinX()) << i;
        EXPECT_EQ(expected[i][1], lines[i]->MaxX()) << i;
    }
    EXPECT_TRUE(Closed(figures).empty());
}

TEST_F(OutlineRendererTest, ThickPolylineDashesAreQuadsFromThePenPosition)
{
    const auto figures = Record([](CDC* dc) {
        COutlineRenderer renderer(Outline(0, 40, 1), dc);
        renderer.ResetDash();
        const POINT line[] = {{0, 0}, {100, 0}, {200, 0}};
        renderer.StrokePolyline(line, 3);
    });
    // The pattern of 40 ink and 80 gap puts the second dash at 120 to 160, in the second segment.
    // Its quad reaches 20, half the width, to each side of the line.
    const auto ink = Closed(figures);
    ASSERT_EQ(2u, ink.size());
    EXPECT_TRUE(ink[1]->Has({120, -20}));
    EXPECT_TRUE(ink[1]->Has({160, 20}));
}

TEST_F(OutlineRendererTest, DashesFarOutsideTheDCAreSkippedAndThePatternRunsOnAsIfDrawn)
{
    // A first segment a million twips long ends just inside the DC: the dashes of its hidden
    // length make no figures, and the second segment starts where the pattern had reached.
    struct Case {
        const char* name;
        LONG width;
        bool thick;
        std::vector<std::pair<LONG, LONG>> visible;
    } cases[] = {
        // 20 ink, 40 gap: 1000010 twips end 10 twips into a gap.
        {"thin polyline", 20, false, {{20, 40}, {80, 100}, {140, 160}, {200, 220}, {260, 280}, {320, 340}, {380, 400}}},
        // 40 ink, 80 gap: the same length ends 10 twips into a gap of 80.
        {"thick path", 40, true, {{80, 120}, {200, 240}, {320, 360}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const POINT line[] = {{-1000000, 100}, {10, 100}, {400, 100}};
        const UINT flags[] = {0, 0, 0};
        const auto figures = Record([&](CDC* dc) {
            COutlineRenderer renderer(Outline(kDashed | kCapFlat, c.width, 1), dc);
            renderer.ResetDash();
            // The two entry points are tested through the same line: StrokePath takes corner flags
            // and gives closed quads at width 40, StrokePolyline takes points alone and gives open
            // lines at width 20.
            if (c.thick)
                renderer.StrokePath(line, flags, 3);
            else
                renderer.StrokePolyline(line, 3);
        });
        const auto pieces = c.thick ? Closed(figures) : Open(figures);
        // Without the skip there would be one piece per period: over 8,000 of them.
        EXPECT_LT(pieces.size(), 20u);
        std::vector<std::pair<LONG, LONG>> inside;
        // Some dashes may still be made just left of the DC. The comparison leaves them out, and
        // the count above keeps them few.
        for (const Figure* f : pieces)
            if (f->MinX() >= 0)
                inside.push_back({f->MinX(), f->MaxX()});
        // At x = 10 both patterns stand at 50, as 1000010 is 16666 * 60 + 50 and also 8333 * 120 +
        // 50. The thin one has 10 of its gap left and inks from 20, the thick one has 70 left and
        // inks from 80.
        EXPECT_EQ(inside, c.visible);
    }
}

TEST_F(OutlineRendererTest, PiecesOutsideTheDCAndPiecesOverAFilledViewChangeNoPixel)
{
    // An arc of short segments through the DC, stroked into it and into a DC three times its
    // size that shows the same area in its middle: the pieces the small DC passes over (those
    // outside it, and those drawn after one piece covered all of it) leave its pixels as the
    // large DC draws them.
    std::vector<POINT> arc;
    // A quarter circle of radius 3000 around (400, 3300), so its top passes through the middle of
    // the small DC at (400, 300). Its 400 segments are about 12 long, and both ends lie far
    // outside the DC.
    for (int i = 0; i <= 400; ++i) {
        const double a = 3.14159265 * (0.25 + 0.5 * i / 400.0);
        arc.push_back({static_cast<LONG>(400 + 3000 * std::cos(a)), static_cast<LONG>(3300 - 3000 * std::sin(a))});
    }
    const std::vector<UINT> flags(arc.size(), 0);
    struct Case {
        const char* name;
        OutlineRecord outline;
    } cases[] = {
        {"dashed", Outline(kDashed | kCapFlat, 60, 1)},
        {"dashed wider than the DC", Outline(kDashed | kCapFlat, 400000, 1)},
        {"solid, mitered", Outline(kSolid | kCapSquare | kJoinMiter, 90)},
    };
    CDC large;
    CBitmap largeBitmap;
    ASSERT_TRUE(large.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(largeBitmap.CreateBitmap(3 * kWidth, 3 * kHeight, 1, 32, nullptr));
    ASSERT_NE(nullptr, large.SelectObject(&largeBitmap));
    // Moves logical (0, 0) to the middle third of the large bitmap, so both DCs take the same path
    // coordinates and GetPixel(x, y) reads matching pixels. The clearing below therefore starts at
    // minus the width and height.
    large.SetViewportOrg(kWidth, kHeight);
    CBrush brush;
    ASSERT_TRUE(brush.CreateSolidBrush(kInk));
    PrepareThick();
    large.SelectStockObject(NULL_PEN);
    large.SelectObject(&brush);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_dc.PatBlt(0, 0, kWidth, kHeight, WHITENESS));
        ASSERT_TRUE(large.PatBlt(-kWidth, -kHeight, 3 * kWidth, 3 * kHeight, WHITENESS));
        // Each DC gets its own renderer and reset, so both strokes start at the same dash phase.
        for (CDC* dc : {&m_dc, &large}) {
            COutlineRenderer renderer(c.outline, dc);
            renderer.ResetDash();
            renderer.StrokePath(arc.data(), flags.data(), static_cast<int>(arc.size()));
        }
        int differing = 0, inked = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const COLORREF pixel = m_dc.GetPixel(x, y);
                differing += pixel != large.GetPixel(x, y) ? 1 : 0;
                inked += pixel != kWhite ? 1 : 0;
            }
        EXPECT_EQ(differing, 0);
        // Two blank bitmaps would also agree, so there must be some ink.
        EXPECT_GT(inked, 0);
    }
}

// --- Joins -------------------------------------------------------------------------------

TEST_F(OutlineRendererTest, MiterLimitChoosesBetweenMiterAndBevel)
{
    // A corner of angle a has a miter ratio of 1 / sin(a / 2), which must not exceed the limit.
    // Limit 10 gives 2 * asin(0.1) = 11.48 degrees and limit 5 gives 23.07, so 12 degrees is
    // mitered with the first and bevelled with the second. Limit 1 would need 180 degrees, so even
    // a right angle is bevelled.
    struct Case {
        double degrees;
        LONG limit;
        bool mitered;
    };
    // With limit 10 a corner is mitered above 11.48 degrees.
    const Case cases[] = {{90, 10, true}, {12, 10, true}, {10, 10, false}, {12, 5, false}, {90, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double a = c.degrees * 3.14159265358979 / 180.0;
        const POINT corner = {1000, 0};
        // The path arrives from the left, and this point lies at the given angle from the way
        // back. So degrees is the angle between the two segments: near 0 the path folds back, at
        // 90 it turns square.
        const POINT ahead = {corner.x - LONG(std::lround(1000 * std::cos(a))),
                             corner.y - LONG(std::lround(1000 * std::sin(a)))};
        const auto figures = RecordPath(Outline(kSolid | kCapFlat | kJoinMiter, 100, 0, c.limit),
                                        Points({{0, 0}, corner, ahead}), {0, 1, 0});
        // Bodies have four points as well. The bevel triangle is told from them by starting and
        // ending on the corner.
        const bool triangle = std::any_of(figures.begin(), figures.end(), [&](const Figure& f) {
            return f.closed && f.points.size() == 4 && Same(f.points[0], corner) && Same(f.points[3], corner);
        });
        EXPECT_EQ(!c.mitered, triangle);
        // Only a bevel draws seam lines.
        EXPECT_EQ(c.mitered ? 0u : 2u, Open(figures).size());
    }

    // The right-angle miter reaches the outer corner of the two bodies.
    const auto right = RecordPath(Outline(kSolid | kCapFlat | kJoinMiter, 100), Points({{0, 0}, {500, 0}, {500, 500}}),
                                  {0, 1, 0});
    ASSERT_EQ(2u, right.size());
    // With half-width 50 the outer edges meet at (550, -50) and the inner ones at (450, 50). Both
    // points are in the first polygon, so the miter needs no figure of its own.
    EXPECT_TRUE(right[0].Has({550, -50}));
    EXPECT_TRUE(right[0].Has({450, 50}));
}

TEST_F(OutlineRendererTest, JoinStylesDrawTheirOwnPieces)
{
    // largest is the point count of the biggest closed figure, seams the number of open lines. For
    // the round join at width 100 a cap would have 21 points, the join piece has 23, and merged
    // with the body it has 25.
    struct Case {
        DWORD join;
        size_t largest;
        size_t seams;
    };
    const Case cases[] = {
        {kJoinBevel, 4, 2},    // body, triangle, body; two seam lines
        {kJoinOther, 4, 0},    // a bevel without seams
        {kJoinRound, 25, 0},   // body with a 23-point round piece, half-disc, body
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.join);
        const auto figures = RecordPath(Outline(kSolid | kCapFlat | c.join, 100),
                                        Points({{0, 0}, {500, 0}, {500, 500}}), {0, 1, 0});
        const auto closed = Closed(figures);
        ASSERT_EQ(3u, closed.size());
        size_t largest = 0;
        for (const Figure* f : closed)
            largest = std::max(largest, f->points.size());
        EXPECT_EQ(c.largest, largest);
        const auto seams = Open(figures);
        ASSERT_EQ(c.seams, seams.size());
        // Both seams touch the corner point itself; they run from there to the outer edges of the
        // two bodies.
        for (const Figure* seam : seams)
            EXPECT_TRUE(seam->Has({500, 0}));
    }
}

TEST_F(OutlineRendererTest, DashedStrokesMiterEvenAFiveDegreeCornerAndTheirBoundsHoldTheTip)
{
    // Row 0 has no gaps; the bevel join style and limit 10 do not apply to dashed strokes.
    const auto path = Points({{0, 0}, {1000, 0}, {4, -87}});
    const std::vector<UINT> flags = {0, 1, 0};
    const auto dashed = RecordPath(Outline(kDashed | kCapFlat | kJoinBevel, 100, 0), path, flags);
    LONG reach = 0;
    for (const Figure& f : dashed)
        reach = std::max(reach, f.MaxX());
    // The tip lies h / tan(2.5 degrees), about 1146, beyond the corner.
    EXPECT_GT(reach, 2100);
    EXPECT_TRUE(Open(dashed).empty());

    // Measuring needs no DC. The right bound must equal the recorded reach exactly, so the bounds
    // have to follow the same polygons as the drawing, miter tip included.
    COutlineRenderer renderer(Outline(kDashed | kCapFlat | kJoinBevel, 100, 0), nullptr);
    renderer.ResetDash();
    EXPECT_EQ(reach, renderer.GetStrokeBounds(path.data(), flags.data(), 3).right);

    // The same corner in a solid stroke obeys the limit: 5 degrees is below 11.48, so it is
    // bevelled and stays near 1050 instead of passing 2100.
    COutlineRenderer solid(Outline(kSolid | kCapFlat | kJoinMiter, 100), nullptr);
    solid.ResetDash();
    EXPECT_LT(solid.GetStrokeBounds(path.data(), flags.data(), 3).right, 1100);
}

// --- Pixels ------------------------------------------------------------------------------

TEST_F(OutlineRendererTest, BevelSeamsUseAOnePixelPenOfTheOutlineColourAndThePenComesBack)
{
    // The brush differs from the outline colour on purpose, so that bodies and seams can be told
    // apart by their pixels.
    PrepareThick(kFill);
    // Taken before the stroke and compared afterwards: the renderer selects a pen of its own for
    // the seams and must put the caller's back.
    HGDIOBJ callerPen = ::GetCurrentObject(m_dc, OBJ_PEN);
    COutlineRenderer renderer(Outline(kSolid | kCapFlat | kJoinBevel, 60, 0, 10, kInk), &m_dc);
    renderer.ResetDash();
    const POINT path[] = {{50, 150}, {300, 150}, {300, 350}};
    const UINT flags[] = {0, 1, 0};
    renderer.StrokePath(path, flags, 3);

    EXPECT_EQ(callerPen, ::GetCurrentObject(m_dc, OBJ_PEN));
    EXPECT_EQ(kFill, m_dc.GetPixel(150, 150));   // the body, in the caller's brush
    EXPECT_EQ(kFill, m_dc.GetPixel(300, 250));
    // With half-width 30 the first seam runs from (300, 120) to the corner at (300, 150), and the
    // second from the corner to (330, 150). The pixels read here and below lie on those two lines.
    EXPECT_EQ(kInk, m_dc.GetPixel(300, 135));    // the seam from the body's outer edge
    EXPECT_EQ(kInk, m_dc.GetPixel(310, 150));    // and the one to the next body's edge
    EXPECT_EQ(kWhite, m_dc.GetPixel(340, 110));  // outside the bevel
}

TEST_F(OutlineRendererTest, BoundsMatchTheInkOfTheStroke)
{
    struct Case {
        const char* name;
        DWORD style;
        LONG dash;
    };
    const Case cases[] = {
        {"round", kSolid | kCapRound | kJoinRound, 0},
        {"square miter", kSolid | kCapSquare | kJoinMiter, 0},
        {"flat bevel", kSolid | kCapFlat | kJoinBevel, 0},
        {"other join", kSolid | kCapSquare | kJoinOther, 0},
        {"dashed without gaps", kDashed | kCapRound | kJoinRound, 0},
    };
    // A sharp corner (about 26 degrees), a wide one, and an unflagged bend.
    const POINT path[] = {{100, 500}, {300, 100}, {340, 500}, {560, 380}, {700, 420}};
    const UINT flags[] = {0, 1, 1, 0, 0};
    PrepareThick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // InkBox sees everything on the bitmap, so the ink of the case before must go first.
        ASSERT_TRUE(m_dc.PatBlt(0, 0, kWidth, kHeight, WHITENESS));
        COutlineRenderer renderer(Outline(c.style, 40, c.dash), &m_dc);
        renderer.ResetDash();
        renderer.StrokePath(path, flags, 5);
        const RECT ink = InkBox();

        // A second renderer without a DC measures the same outline, with its dash reset in the
        // same way as for the drawing.
        COutlineRenderer measure(Outline(c.style, 40, c.dash), nullptr);
        measure.ResetDash();
        const RECT bounds = measure.GetStrokeBounds(path, flags, 5);
        // One unit of tolerance covers rounding and the right and bottom edges, which a GDI fill
        // leaves out while InkBox gives the last inked pixel.
        EXPECT_NEAR(bounds.left, ink.left, 1);
        EXPECT_NEAR(bounds.top, ink.top, 1);
        EXPECT_NEAR(bounds.right, ink.right, 1);
        EXPECT_NEAR(bounds.bottom, ink.bottom, 1);
    }
}

TEST(OutlineRendererBounds, HorizontalSquareCappedPath)
{
    // Square caps add half the width at both ends and the body adds it above and below, so the box
    // of the line grows by 50 on all sides.
    COutlineRenderer renderer(Outline(kSolid | kCapSquare, 100), nullptr);
    renderer.ResetDash();
    const POINT path[] = {{0, 0}, {1000, 0}};
    const UINT flags[] = {0, 0};
    const RECT bounds = renderer.GetStrokeBounds(path, flags, 2);
    EXPECT_NEAR(-50, bounds.left, 1);
    EXPECT_NEAR(-50, bounds.top, 1);
    EXPECT_NEAR(1050, bounds.right, 1);
    EXPECT_NEAR(50, bounds.bottom, 1);
}

TEST(OutlineRendererBounds, BelowFortyOnlyTheCapsCount)
{
    const POINT path[] = {{100, 100}, {500, 100}, {500, 400}};
    const UINT flags[] = {0, 1, 0};
    COutlineRenderer round(Outline(kSolid | kCapRound, 30), nullptr);
    round.ResetDash();
    // With radius 15 the left and top sides come from the half-disc at (100, 100), the right and
    // bottom sides from the cap at (500, 400).
    const RECT caps = round.GetStrokeBounds(path, flags, 3);
    EXPECT_NEAR(85, caps.left, 1);
    // The start half-disc closes on its first point, one arc sample short of the top.
    EXPECT_NEAR(87, caps.top, 1);
    EXPECT_NEAR(515, caps.right, 1);
    EXPECT_NEAR(415, caps.bottom, 1);

    COutlineRenderer flat(Outline(kSolid | kCapFlat, 30), nullptr);
    flat.ResetDash();
    // Flat caps add no polygon, and the lines between the points are not counted, so nothing is
    // left to measure.
    const RECT none = flat.GetStrokeBounds(path, flags, 3);
    EXPECT_TRUE(::IsRectEmpty(&none));
}

// --- Hostile input -----------------------------------------------------------------------

TEST_F(OutlineRendererTest, ADashedOutlineOfWidthZeroStrokesSolid)
{
    PrepareThin(1);
    // Dash lengths grow with the width: row 1 inks 20 at width 20 and 40 at width 40. At width 0
    // each piece would have no length and the pattern could not advance along the path, so the
    // stroke has to be solid.
    COutlineRenderer renderer(Outline(kDashed | kCapFlat, 0, 1), &m_dc);
    renderer.ResetDash();
    const POINT path[] = {{10, 100}, {410, 100}};
    const UINT flags[] = {0, 0};
    renderer.StrokePath(path, flags, 2);
    const POINT line[] = {{10, 200}, {410, 200}};
    renderer.StrokePolyline(line, 2);
    // The end at x = 410 is left out because LineTo does not draw its last pixel.
    for (int x = 10; x < 410; ++x) {
        ASSERT_EQ(kInk, m_dc.GetPixel(x, 100)) << x;
        ASSERT_EQ(kInk, m_dc.GetPixel(x, 200)) << x;
    }
}

TEST_F(OutlineRendererTest, ADashRowOutsideTheTableStrokesSolid)
{
    struct Case {
        LONG row;
        bool reset;
    };
    // Rows -1, 8 and 100000 are outside the table. Row 1 is a valid row, but without ResetDash no
    // pattern is in force, so it strokes solid too: dashes need that call before the first stroke.
    const Case cases[] = {{-1, true}, {8, true}, {100000, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const auto figures = Record([&](CDC* dc) {
            COutlineRenderer renderer(Outline(kDashed | kCapFlat, 20, c.row), dc);
            if (c.reset)
                renderer.ResetDash();
            const POINT path[] = {{0, 0}, {300, 0}};
            const UINT flags[] = {0, 0};
            renderer.StrokePath(path, flags, 2);
            const POINT line[] = {{0, 50}, {300, 50}};
            renderer.StrokePolyline(line, 2);
        });
        const auto lines = Open(figures);
        // One unbroken line from each of the two calls, running the full 300.
        ASSERT_EQ(2u, lines.size());
        for (const Figure* line : lines) {
            EXPECT_EQ(0, line->MinX());
            EXPECT_EQ(300, line->MaxX());
        }
    }
}

TEST_F(OutlineRendererTest, AnInstalledDashTableIsUsedAndItsMissingRowsStrokeSolid)
{
    const LONG even[] = {1, 1};
    const COutlineRenderer::DashPattern table[] = {{2, even}};
    // The table is static and shared by all renderers, so it must be put back before the test
    // ends. The checks in between are EXPECTs, which do not leave the test early and skip that.
    COutlineRenderer::SetDashTable(table, 1);
    // Counts the lines that one row makes of a stroke 200 long. The recorded figures are
    // temporary, so the size is all that may be read from the result.
    auto strokeRow = [&](LONG row) {
        return Open(Record([&](CDC* dc) {
                        COutlineRenderer renderer(Outline(kDashed, 20, row), dc);
                        renderer.ResetDash();
                        const POINT line[] = {{0, 0}, {200, 0}};
                        renderer.StrokePolyline(line, 2);
                    })).size();
    };
    // Row 0 of the installed table has equal ink and gap, 20 each at width 20: five periods of 40
    // fit in 200. Row 1 is missing there and gives one solid line.
    EXPECT_EQ(5u, strokeRow(0));
    EXPECT_EQ(1u, strokeRow(1));
    COutlineRenderer::SetDashTable(nullptr, 0);
    EXPECT_EQ(1u, strokeRow(0));   // row 0 of the built-in table has no gaps
    // Back in the built-in table, row 1 has a period of 60, so dashes start at 0, 60, 120 and 180.
    EXPECT_EQ(4u, strokeRow(1));
}

TEST_F(OutlineRendererTest, DegeneratePathsDrawNothingAndMeasureEmpty)
{
    const POINT one[] = {{10, 10}};
    const POINT same[] = {{10, 10}, {10, 10}, {10, 10}};
    // All points are flagged and the style has square caps and bevels, so a cap or join made from
    // a path without length would show up.
    const UINT flags[] = {1, 1, 1};
    const auto figures = Record([&](CDC* dc) {
        COutlineRenderer renderer(Outline(kSolid | kCapSquare | kJoinBevel, 100), dc);
        renderer.ResetDash();
        // A null point array is accepted even with a count of 3.
        renderer.StrokePath(nullptr, flags, 3);
        renderer.StrokePath(one, flags, 1);
        renderer.StrokePath(same, flags, 3);
        renderer.StrokePolyline(same, 3);
        const RECT fromSame = renderer.GetStrokeBounds(same, flags, 3);
        const RECT fromOne = renderer.GetStrokeBounds(one, flags, 1);
        EXPECT_TRUE(::IsRectEmpty(&fromSame));
        EXPECT_TRUE(::IsRectEmpty(&fromOne));
    });
    EXPECT_TRUE(Closed(figures).empty());
    EXPECT_TRUE(Open(figures).empty());
}

TEST_F(OutlineRendererTest, RepeatedEndPointsAndFlagsWithNothingAfterThemChangeNothing)
{
    const OutlineRecord outline = Outline(kSolid | kCapSquare | kJoinBevel, 100);
    const auto plain = RecordPath(outline, Points({{0, 0}, {500, 0}, {500, 500}}), {0, 1, 0});
    // Repeated first and last points, the last flagged, and NULL flags for a straight path.
    const auto repeated = RecordPath(outline, Points({{0, 0}, {0, 0}, {500, 0}, {500, 500}, {500, 500}}),
                                     {0, 0, 1, 1, 1});
    // The sizes are asserted before the loops index both lists with the same numbers.
    ASSERT_EQ(plain.size(), repeated.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(plain[i].points.size(), repeated[i].points.size());
        for (size_t j = 0; j < plain[i].points.size(); ++j)
            EXPECT_TRUE(Same(plain[i].points[j], repeated[i].points[j])) << i << "," << j;
    }

    COutlineRenderer renderer(outline, nullptr);
    renderer.ResetDash();
    const POINT straight[] = {{0, 0}, {500, 0}};
    const UINT* noFlags = nullptr;
    // Null flags mean that no point is a corner. The square caps still add 50 at both ends.
    const RECT bounds = renderer.GetStrokeBounds(straight, noFlags, 2);
    EXPECT_NEAR(-50, bounds.left, 1);
    EXPECT_NEAR(550, bounds.right, 1);
}

TEST_F(OutlineRendererTest, CornersFoldedBackStayWithinRange)
{
    // A path that turns back on itself: the miter tip would be infinitely far.
    const auto path = Points({{100, 100}, {600, 100}, {200, 100}});
    // The limit of 2000000000 is meant to let any miter through, so it cannot be what keeps the
    // tip in range. The corner angle is 0, where the ratio 1 / sin(a / 2) has no finite value, and
    // the join must do without a tip.
    for (DWORD style : {kSolid | kJoinMiter, kDashed | kJoinMiter}) {
        SCOPED_TRACE(style);
        COutlineRenderer measure(Outline(style | kCapFlat, 100, 0, 2000000000), nullptr);
        measure.ResetDash();
        const UINT flags[] = {0, 1, 0};
        const RECT bounds = measure.GetStrokeBounds(path.data(), flags, 3);
        // The box is that of the bodies alone: x from 100 to 600, and y 50 to each side of 100.
        // The fold adds nothing to the right.
        EXPECT_NEAR(100, bounds.left, 1);
        EXPECT_NEAR(600, bounds.right, 1);
        EXPECT_NEAR(50, bounds.top, 1);
        EXPECT_NEAR(150, bounds.bottom, 1);
        // The drawn polygons are checked as well as the bounds, with some room around the box,
        // because a far tip could overflow the coordinates.
        for (const Figure& f : RecordPath(Outline(style | kCapFlat, 100, 0, 2000000000), path, {0, 1, 0}))
            for (const POINT& p : f.points)
                EXPECT_TRUE(p.x >= 0 && p.x <= 700 && p.y >= 0 && p.y <= 200) << p.x << "," << p.y;
    }
}

TEST(OutlineRendererBounds, AHugeWidthStaysCheap)
{
    // By the rule for small widths a half-disc would have 2 * (1000000000 / 10) + 1 points, over
    // 200 million, so the number of points has to be bounded. Half the width, 500000000, still
    // fits in a LONG.
    COutlineRenderer renderer(Outline(kSolid | kCapRound | kJoinRound, 1000000000), nullptr);
    renderer.ResetDash();
    const POINT path[] = {{0, 0}, {1000, 0}, {1000, 1000}};
    const UINT flags[] = {0, 1, 0};
    const RECT bounds = renderer.GetStrokeBounds(path, flags, 3);
    // The limits are looser than the 500000000 of the half-width, which leaves room for an arc of
    // few points.
    EXPECT_LT(bounds.left, -400000000);
    EXPECT_GT(bounds.right, 400000000);
}

}  // namespace outline_renderer_tests
