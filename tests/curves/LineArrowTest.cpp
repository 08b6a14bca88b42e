#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/BezierSegment.h"
#include "core/OutlineRecord.h"
#include "platform/gdi/mfc/Brush.h"
#include "curves/LineArrow.h"
#include "tests/fills/FillTestSupport.h"

namespace line_arrow_tests {

namespace {

OutlineRecord Outline(LONG width)
{
    OutlineRecord outline;
    outline.width = width;
    return outline;
}

std::vector<POINT> Head(int beginStyle, int endStyle, LONG width, POINT a, POINT b, int end)
{
    const POINT line[2] = {a, b};
    POINT out[4] = {};
    const CLineArrow arrow;
    if (!arrow.CalcArrowHeadFromPoints(out, line, beginStyle, endStyle, Outline(width), end))
        return {};
    return std::vector<POINT>(out, out + 4);
}

CBezierSegment Segment(WORD kind, POINT p0, POINT p1, POINT p2, POINT p3) { return {{}, kind, p0, p1, p2, p3}; }

bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

TEST(LineArrow, BeginArrowOfAHorizontalLineStandsBeforeTheStart)
{
    const std::vector<POINT> head = Head(2, 0, 20, {0, 0}, {1000, 0}, 0);
    ASSERT_EQ(head.size(), 4u);
    const POINT expected[4] = {{-75, 0}, {25, -32}, {25, 0}, {25, 32}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(head[i] == expected[i]) << i << ": " << head[i].x << "," << head[i].y;
}

TEST(LineArrow, EndArrowPointsAwayFromTheStart)
{
    const std::vector<POINT> head = Head(0, 2, 20, {0, 0}, {1000, 0}, 1);
    ASSERT_EQ(head.size(), 4u);
    // The half turn of 3.1415926 leaves cos just above -1: 100 twips along the shaft truncate
    // to 99, and the two wings differ by the sine's last bit.
    const POINT expected[4] = {{1075, 0}, {975, 32}, {976, 0}, {976, -32}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(head[i] == expected[i]) << i << ": " << head[i].x << "," << head[i].y;
}

TEST(LineArrow, SizeFollowsTheWidthFromTwentyTwipsUp)
{
    // Widths under 20 count as 20; the tip stands 3L/4 before the start point.
    struct Case {
        LONG width;
        LONG tipX;
    };
    const Case cases[] = {{0, -75}, {10, -75}, {20, -75}, {40, -150}, {100, -375}};
    for (const Case& c : cases) {
        const std::vector<POINT> head = Head(1, 0, c.width, {0, 0}, {5000, 0}, 0);
        ASSERT_EQ(head.size(), 4u) << c.width;
        EXPECT_EQ(head[0].x, c.tipX) << c.width;
        EXPECT_EQ(head[2].x, c.tipX + 5 * std::max<LONG>(c.width, 20)) << c.width;
    }
}

TEST(LineArrow, StylesHaveTheirShapes)
{
    // The diamond: wing tips at half the length along and half the length off the shaft.
    const std::vector<POINT> diamond = Head(5, 0, 20, {0, 0}, {1000, 0}, 0);
    ASSERT_EQ(diamond.size(), 4u);
    EXPECT_EQ(diamond[1].x - diamond[0].x, 50);
    EXPECT_EQ(std::abs(diamond[1].y), 50);
    EXPECT_EQ(diamond[2].x - diamond[0].x, 100);
    // Styles 6 and 7 draw exactly as style 1.
    EXPECT_EQ(Head(6, 0, 30, {10, 20}, {700, 400}, 0).size(), 4u);
    for (int style : {6, 7}) {
        const std::vector<POINT> a = Head(style, 0, 30, {10, 20}, {700, 400}, 0);
        const std::vector<POINT> b = Head(1, 0, 30, {10, 20}, {700, 400}, 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(a[i] == b[i]) << style << " " << i;
    }
    // Swept back (1): the back centre lies inside the wing tips; long kite (3): beyond them.
    const std::vector<POINT> swept = Head(1, 0, 20, {0, 0}, {1000, 0}, 0);
    EXPECT_LT(swept[2].x, swept[1].x);
    const std::vector<POINT> kite = Head(3, 0, 20, {0, 0}, {1000, 0}, 0);
    EXPECT_GT(kite[2].x, kite[1].x);
}

TEST(LineArrow, NoArrowheadWithoutStyleOrDirection)
{
    EXPECT_TRUE(Head(8, 0, 20, {0, 0}, {1000, 0}, 0).empty());
    EXPECT_TRUE(Head(-1, 0, 20, {0, 0}, {1000, 0}, 0).empty());
    EXPECT_TRUE(Head(0, 65535, 20, {0, 0}, {1000, 0}, 1).empty());
    EXPECT_TRUE(Head(2, 2, 20, {300, 300}, {300, 300}, 0).empty());
    EXPECT_TRUE(Head(2, 2, 20, {300, 300}, {300, 300}, 1).empty());
}

TEST(LineArrow, SegmentArrowsFollowTheCurveNearTheirEnd)
{
    const CLineArrow arrow;
    POINT out[4];
    // A straight segment record gives the line's arrowhead.
    const CBezierSegment straight = Segment(SEG_LINE_CUSP, {0, 0}, {0, 0}, {1000, 0}, {1000, 0});
    ASSERT_TRUE(arrow.CalcArrowHead(out, straight, 2, 2, Outline(20), 0));
    EXPECT_TRUE(out[0] == POINT({-75, 0}));
    ASSERT_TRUE(arrow.CalcArrowHead(out, straight, 2, 2, Outline(20), 1));
    EXPECT_TRUE(out[0] == POINT({1075, 0}));
    // A curve that leaves horizontally and arrives going straight down.
    const CBezierSegment curve = Segment(SEG_CURVE_CUSP, {0, 0}, {1000, 0}, {1000, 0}, {1000, 1000});
    ASSERT_TRUE(arrow.CalcArrowHead(out, curve, 2, 2, Outline(20), 1));
    EXPECT_NEAR(out[0].x, 1000, 10);
    EXPECT_NEAR(out[0].y, 1075, 10);
    ASSERT_TRUE(arrow.CalcArrowHead(out, curve, 2, 2, Outline(20), 0));
    EXPECT_NEAR(out[0].x, -75, 10);
    EXPECT_NEAR(out[0].y, 0, 10);
    // A segment that never leaves its start has no direction.
    const CBezierSegment dot = Segment(SEG_CURVE_CUSP, {5, 5}, {5, 6}, {5, 6}, {5, 5});
    EXPECT_FALSE(arrow.CalcArrowHead(out, dot, 2, 2, Outline(20), 1));
}

TEST(LineArrow, SampleArrowsHaveTheirTipOnTheEndPoint)
{
    const CLineArrow arrow;
    POINT out[4];
    const CBezierSegment cell = Segment(SEG_LINE_CUSP, {10, 50}, {10, 50}, {90, 50}, {90, 50});
    ASSERT_TRUE(arrow.CalcLineArrowHead(out, cell, 2, 2, 30, 1));
    EXPECT_TRUE(out[0] == POINT({90, 50}));
    // The control point equals the end: the shaft runs back toward the start, and the
    // seven-decimal half turn truncates 30 to 29.
    EXPECT_EQ(out[2].x, 61);
    ASSERT_TRUE(arrow.CalcLineArrowHead(out, cell, 2, 2, 30, 0));
    EXPECT_TRUE(out[0] == POINT({10, 50}));
    EXPECT_EQ(out[2].x, 40);
}

TEST(LineArrow, DirectionAnglesHaveYUp)
{
    struct Case {
        POINT to;
        double angle;
    };
    const Case cases[] = {{{10, 0}, 0.0},        {{0, -10}, 1.5707963}, {{-10, 0}, 3.1415926},
                          {{0, 10}, 4.7123889},   {{10, -10}, 0.7853981634}, {{-10, 10}, 3.1415926 + 0.7853981634}};
    for (const Case& c : cases)
        EXPECT_NEAR(CLineArrow::GetDirectionAngle({0, 0}, c.to), c.angle, 1e-7) << c.to.x << "," << c.to.y;
}

TEST(LineArrow, ShorteningStopsThePolylineAtTheLength)
{
    const CLineArrow arrow;
    struct Case {
        int end;
        int length;
        int index;
        POINT moved;      // the point that may move, after the call
        int movedIndex;
    };
    const Case cases[] = {
        {1, 50, 2, {150, 0}, 2},   {1, 100, 1, {200, 0}, 2}, {1, 500, 1, {200, 0}, 2},
        {0, 50, 0, {50, 0}, 0},    {0, 100, 1, {0, 0}, 0},   {0, 130, 1, {130, 0}, 1},
        {0, 500, 1, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        POINT points[3] = {{0, 0}, {100, 0}, {200, 0}};
        int index = -1;
        arrow.ShortenForArrow(index, c.end, 3, points, c.length);
        EXPECT_EQ(index, c.index) << c.end << " " << c.length;
        EXPECT_TRUE(points[c.movedIndex] == c.moved) << c.end << " " << c.length << ": "
                                                    << points[c.movedIndex].x;
    }
    POINT single[1] = {{7, 7}};
    int index = -1;
    arrow.ShortenForArrow(index, 1, 1, single, 10);
    EXPECT_TRUE(single[0] == POINT({7, 7}));
    // Coincident points do not move and do not divide by zero.
    POINT same[2] = {{5, 5}, {5, 5}};
    CLineArrow::MovePointToward(0, 1, 3, same);
    EXPECT_TRUE(same[1] == POINT({5, 5}));
}

TEST(LineArrow, DrawingFillsThePolygonAndGivesTheDCsObjectsBack)
{
    fill_test::Surface surface(60, 60);
    CDC* pDC = surface.dc();
    CBrush original(RGB(0, 200, 0));
    CBrush* pBefore = pDC->SelectObject(&original);
    const POINT head[4] = {{10, 30}, {50, 10}, {40, 30}, {50, 50}};
    const CLineArrow arrow;
    arrow.DrawArrowHead(pDC, head, RGB(200, 0, 0));
    EXPECT_EQ(surface.Pixel(35, 30), RGB(200, 0, 0));
    EXPECT_EQ(surface.Pixel(45, 30), fill_test::kBackground);   // behind the swept-back centre
    EXPECT_EQ(pDC->GetCurrentBrush(), &original);
    pDC->SelectObject(pBefore);
}

TEST(LineArrow, TheInstalledTableIsCopied)
{
    ArrowStyle rows[CLineArrow::kStyleCount];
    for (int i = 0; i < CLineArrow::kStyleCount; ++i)
        CLineArrow::GetStyle(i, rows[i]);
    rows[2].size = 10;
    CLineArrow::SetStyleTable(rows, CLineArrow::kStyleCount);
    rows[2].size = 1;
    EXPECT_EQ(Head(2, 0, 20, {0, 0}, {1000, 0}, 0)[0].x, -150);
    CLineArrow::SetStyleTable(nullptr, 0);
    EXPECT_EQ(Head(2, 0, 20, {0, 0}, {1000, 0}, 0)[0].x, -75);
}

// A damaged file's outline width can make an arrowhead of any size: its points stay inside the
// 32-bit range and the tip keeps its side of the line.
TEST(LineArrow, HugeArrowheadsStayInsideTheCoordinateRange)
{
    const std::vector<POINT> head = Head(2, 0, 2000000000, {0, 0}, {1000, 0}, 0);
    ASSERT_EQ(head.size(), 4u);
    EXPECT_LT(head[0].x, -2000000000);
    EXPECT_EQ(head[0].y, 0);
    for (const POINT& p : head)
        EXPECT_LE(p.x, 2147483647);
}

}  // namespace line_arrow_tests
