/*
 * Checks how a text frame's four corners, its bounds and its handles follow from one another and
 * from the transforms applied to them. A test builds a frame on the stack, applies an operation,
 * then compares corners, m_rcBounds or handle positions. Whole-twip results are compared exactly,
 * while results of turning by an arbitrary angle get a small tolerance because corners are
 * integers. The current tool is shared state that decides which handles a frame offers, so a test
 * that needs another tool sets it through ToolScope for the length of a block.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/CurrentTool.h"
#include "tests/model/TestObjectView.h"
#include "text/compose/FrameCurve.h"
#include "text/frame/TextFrame.h"

namespace text_frame_geometry_tests {

namespace {

constexpr double kDegree = 3.14159265358979 / 180;

// The tool of the test, back to the select tool afterwards.
struct ToolScope {
    explicit ToolScope(int tool) { CCurrentTool::Set(tool); }
    // Sets the select tool, not the tool that was current before, so an inner scope would not give
    // an outer one its tool back.
    ~ToolScope() { CCurrentTool::Set(CCurrentTool::kSelectTool); }
};

// A view that remembers which standard cursor it was asked for.
class CursorView : public CTestObjectView {
public:
    HCURSOR LoadStandardCursor(LPCSTR name) override
    {
        // Only the pointer is kept, and the test compares pointers: the IDC_ values are small
        // integers cast to a string type, so there are no characters to compare.
        last = name;
        return nullptr;
    }
    LPCSTR last = nullptr;   // a cursor number, not a text
};

// The centre is read before the turn, so the frame turns in place. Positive degrees turn to the
// left on the page: at 45 the top left handle has moved to the left side and asks for IDC_SIZEWE.
void TurnBy(CTextFrame& frame, double degrees)
{
    CPoint c;
    frame.GetCenter(c);
    frame.Rotate(std::cos(degrees * kDegree), std::sin(degrees * kDegree), c.x, c.y);
}

CPoint Minus(const CPoint& a, const CPoint& b) { return CPoint(a.x - b.x, a.y - b.y); }

// Opposite sides equal within a twip of truncation.
bool IsParallelogram(const CTextFrame& frame)
{
    // Corners run round the frame, so the bottom side is taken from 3 to 2 to point the same way
    // as the top, 0 to 1. One equal pair of opposite sides implies the other.
    const CPoint top = Minus(frame.corners[1], frame.corners[0]);
    const CPoint bottom = Minus(frame.corners[2], frame.corners[3]);
    return std::abs(top.x - bottom.x) <= 2 && std::abs(top.y - bottom.y) <= 2;
}

}  // namespace

TEST(TextFrameGeometry, UprightFrameHandlesAndRectangles)
{
    CTextFrame frame(CRect(0, 0, 1440, 720));
    EXPECT_EQ(frame.GetHandleCount(nullptr), 8);
    // Handles count from 1, clockwise from corner 0: odd ones are corners, even ones side
    // midpoints. Handle 4 is halfway between (1440, 0) and (1440, 720).
    const CPoint handles[8] = {{0, 0}, {720, 0}, {1440, 0}, {1440, 360}, {1440, 720}, {720, 720}, {0, 720}, {0, 360}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(frame.GetHandle(i + 1, nullptr), handles[i]) << i + 1;
    EXPECT_EQ(frame.GetUnrotatedRect(), CRect(0, 0, 1440, 720));
    EXPECT_EQ(frame.GetUnrotatedRectAt(10, 20), CRect(10, 20, 1450, 740));
    CSize size;
    frame.GetSize(size);
    EXPECT_EQ(size, CSize(1440, 720));
    EXPECT_EQ(frame.GetObjectKind(), 2);
}

TEST(TextFrameGeometry, VectorAngle)
{
    struct Case {
        POINT p;
        BOOL flip;
        double angle;
    };
    // TRUE reverses the y axis: (0, 5) gives three quarters of a turn with it and one quarter
    // without. A zero vector also gives three quarters, and (3, 3) shows that a negative angle is
    // not brought up to a positive one. The short 3.1415926 matters, because EXPECT_DOUBLE_EQ
    // allows only 4 units in the last place and a more exact pi would fail.
    const Case cases[] = {
        {{0, 0}, TRUE, 4.7123889},  {{0, 0}, FALSE, 4.7123889}, {{-1, 0}, TRUE, 3.1415926},
        {{0, 5}, TRUE, 4.7123889},  {{0, 5}, FALSE, 1.5707963}, {{3, 3}, TRUE, -std::atan(1.0)},
        {{-3, 3}, TRUE, std::atan(1.0) + 3.1415926},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CTextFrame::VectorAngle(c.p, POINT{0, 0}, c.flip), c.angle) << c.p.x << "," << c.p.y;
}

// Handles n and n + 4 share the sizing cursor that the frame's turn gives them.
TEST(TextFrameGeometry, SizingCursorsTurnWithTheFrame)
{
    struct Case {
        double degrees;
        LPCSTR cursors[4];
    };
    // Every 45 degrees shifts the four cursors by one place, so half a turn gives the upright row
    // again. Ten degrees is less than half a step and changes nothing.
    const Case cases[] = {
        {0, {IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE}},
        {-10, {IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE}},
        {45, {IDC_SIZEWE, IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW}},
        {90, {IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENWSE, IDC_SIZENS}},
        {180, {IDC_SIZENWSE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZEWE}},
    };
    CursorView view;
    for (const Case& c : cases) {
        CTextFrame frame(CRect(0, 0, 14400, 7200));
        TurnBy(frame, c.degrees);
        for (int h = 1; h <= 8; ++h) {
            frame.GetHandleCursor(h, &view);
            EXPECT_EQ(view.last, c.cursors[(h - 1) % 4]) << c.degrees << " handle " << h;
        }
    }
}

TEST(TextFrameGeometry, HandlesOfTheFreeRotateAndShapeTools)
{
    CTestObjectView view;
    view.SetRotationCentre(CPoint(5, 6));
    CTextFrame plain(CRect(0, 0, 1440, 720));
    CTextFrame shaped(CRect(0, 0, 1440, 720));
    shaped.SetFrameShape(new CFrameCurve(shaped.corners, 4));
    {
        // This tool numbers the handles differently: 1 to 4 are the corners and 5 is the view's
        // rotation centre. Handle 3 is therefore corner 2 here, but corner 1 under the select
        // tool.
        ToolScope tool(CCurrentTool::kRotateTool);
        EXPECT_EQ(plain.GetHandleCount(&view), 5);
        EXPECT_EQ(plain.GetHandle(3, &view), CPoint(1440, 720));
        EXPECT_EQ(plain.GetHandle(5, &view), CPoint(5, 6));
        EXPECT_EQ(shaped.GetHandleCount(&view), 0);
    }
    {
        ToolScope tool(CCurrentTool::kShapeTool);
        EXPECT_EQ(plain.GetHandleCount(&view), 0);
        EXPECT_EQ(shaped.GetHandleCount(&view), 4);
    }
    EXPECT_EQ(shaped.GetHandleCount(&view), 8);
    EXPECT_EQ(shaped.GetObjectKind(), 1);
}

TEST(TextFrameGeometry, HitTestOfHandlesAndArea)
{
    CTestObjectView view;   // 4 pixels are 4 twips
    CTextFrame frame(CRect(0, 0, 1440, 720));
    CPoint handle;
    EXPECT_EQ(frame.HitTest(1441, 362, &view, TRUE, &handle), 4);
    EXPECT_EQ(handle, CPoint(1440, 360));
    // Left and top edges of a handle's square belong to it, right and bottom ones do not.
    EXPECT_EQ(frame.HitTest(1436, 356, &view, TRUE, &handle), 4);
    // The square round (1440, 360) covers 1436 to 1443 across and 356 to 363 down, so this point
    // lies just outside in both directions.
    EXPECT_EQ(frame.HitTest(1444, 364, &view, TRUE, &handle), 0);
    EXPECT_EQ(frame.HitTest(700, 300, &view, TRUE, &handle), 0);
    // With FALSE the handles play no part, and 1 means that the area was hit, not handle 1.
    EXPECT_EQ(frame.HitTest(700, 300, &view, FALSE, &handle), 1);
    EXPECT_EQ(frame.HitTest(2000, 300, &view, FALSE, &handle), 0);
}

// An unfilled frame is hit inside only when it shows a few characters; otherwise near its outline,
// within its pen width held to 20..100 twips.
TEST(TextFrameGeometry, IntersectsAreaOrOutline)
{
    CTestObjectView view;
    struct Case {
        LONG fill;
        LONG storyId;
        LONG first, last;
        LONG pen;
        CPoint point;
        BOOL hit;
    };
    // Characters 5 to 6 are too few to make the inside count, 5 to 7 are enough. A pen of 5 is
    // raised to 20, so 15 twips from the top edge hits and 25 misses; a pen of 300 is cut to 100,
    // so 95 hits and 105 misses.
    const Case cases[] = {
        {FillRecord::kSolid, 0, 0, 0, 1, {700, 300}, TRUE},
        {FillRecord::kNone, 0, 0, 0, 1, {700, 300}, FALSE},
        {FillRecord::kNone, 1, 5, 6, 1, {700, 300}, FALSE},
        {FillRecord::kNone, 1, 5, 7, 1, {700, 300}, TRUE},
        {FillRecord::kNone, 0, 0, 0, 5, {700, 15}, TRUE},
        {FillRecord::kNone, 0, 0, 0, 5, {700, 25}, FALSE},
        {FillRecord::kNone, 0, 0, 0, 300, {700, 95}, TRUE},
        {FillRecord::kNone, 0, 0, 0, 300, {700, 105}, FALSE},
    };
    for (const Case& c : cases) {
        CTextFrame frame(CRect(0, 0, 1440, 720));
        frame.m_fill.kind = c.fill;
        frame.storyId = c.storyId;
        frame.firstChar = c.first;
        frame.lastChar = c.last;
        frame.m_outline.width = c.pen;
        const CRect at(c.point, CSize(1, 1));
        EXPECT_EQ(frame.Intersects(at, &view, 0), c.hit) << c.fill << " " << c.last - c.first << " " << c.point.y;
    }
    CTextFrame frame(CRect(0, 0, 1440, 720));
    EXPECT_FALSE(frame.Intersects(CRect(3000, 3000, 3100, 3100), &view, 0));
    EXPECT_TRUE(frame.HitTestShape(CRect(1400, 700, 1600, 900), &view, 0));
    TurnBy(frame, 45);
    // The turned frame's bounds reach this corner of them; the frame itself does not.
    const CRect bounds = frame.m_rcBounds;
    EXPECT_FALSE(frame.HitTestShape(CRect(bounds.left, bounds.top, bounds.left + 20, bounds.top + 20), &view, 0));
}

TEST(TextFrameGeometry, RemoveRotation)
{
    CTextFrame upright(CRect(0, 0, 1440, 720));
    upright.RemoveRotation(nullptr);
    EXPECT_EQ(upright.corners[0], CPoint(0, 0));
    EXPECT_EQ(upright.corners[2], CPoint(1440, 720));

    CTextFrame turned(CRect(0, 0, 1440, 720));
    TurnBy(turned, 30);
    turned.RemoveRotation(nullptr);
    // One twip across a top edge of 1440 is about 0.0007 radians, so this allows for roughly three
    // twips of rounding.
    EXPECT_NEAR(turned.GetTopEdgeAngle(), 0.0, 0.002);

    // Mirrored, the top edge points left: removing the rotation turns the frame half a turn.
    CTextFrame mirrored(CRect(0, 0, 1440, 720));
    // Mirroring about the centre puts corner 0 at (1440, 0) and corner 1 at (0, 0). The half turn
    // that follows takes them to (0, 720) and (1440, 720), so the frame stays mirrored, now top to
    // bottom.
    mirrored.Mirror(720, 360, TRUE);
    EXPECT_DOUBLE_EQ(mirrored.GetTopEdgeAngle(), 3.1415926);
    mirrored.RemoveRotation(nullptr);
    EXPECT_NEAR(mirrored.corners[0].x, 0, 1);
    EXPECT_NEAR(mirrored.corners[0].y, 720, 1);
    EXPECT_NEAR(mirrored.corners[1].x, 1440, 1);
    EXPECT_NEAR(mirrored.GetTopEdgeAngle(), 0.0, 0.002);
}

TEST(TextFrameGeometry, StraightenedForEditingAndTurnedBack)
{
    CTextFrame frame(CRect(0, 0, 1440, 720));
    frame.RestoreRotation();   // angle exactly 0: nothing
    EXPECT_EQ(frame.corners[1], CPoint(1440, 0));

    TurnBy(frame, 30);
    CPoint before[4];
    frame.GetCorners(before);
    const double a = CTextFrame::VectorAngle(frame.corners[1], frame.corners[0], FALSE);
    // The frame has to remember the angle given here, since RestoreRotation takes no argument.
    // Until then its sides are exactly upright, and corners 0 and 2 alone describe the bounds.
    frame.StraightenForEditing(a);
    EXPECT_EQ(frame.corners[0].y, frame.corners[1].y);
    EXPECT_EQ(frame.corners[1].x, frame.corners[2].x);
    EXPECT_EQ(frame.m_rcBounds, CRect(frame.corners[0], frame.corners[2]));
    frame.RestoreRotation();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(frame.corners[i].x, before[i].x, 3) << i;
        EXPECT_NEAR(frame.corners[i].y, before[i].y, 3) << i;
    }
}

TEST(TextFrameGeometry, ScalingATurnedFrameGivesAParallelogramThatStaysOne)
{
    CTextFrame frame(CRect(0, 0, 1440, 720));
    TurnBy(frame, 30);
    const CRect old = frame.m_rcBounds;
    frame.ScaleToRect(old.left, old.top, old.Width(), old.Height() / 2, old.left, old.top, old.right, old.bottom);
    EXPECT_TRUE(IsParallelogram(frame));
    const CPoint a = Minus(frame.corners[1], frame.corners[0]);
    const CPoint b = Minus(frame.corners[3], frame.corners[0]);
    // The dot product of two adjacent sides is zero at a right angle. Halving only the height
    // makes them about (1247, -360) and (360, 312), which gives well over 300,000.
    EXPECT_GT(std::abs(static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y), 1000.0);   // no right angle
    TurnBy(frame, 20);
    EXPECT_TRUE(IsParallelogram(frame));
}

TEST(TextFrameGeometry, HandleDragsKeepTooSmallOrTurnedOverFramesAsTheyAre)
{
    CTestObjectView view;
    struct Case {
        int handle;
        CPoint to;
        CRect bounds;
    };
    // Handle 4 moves the right side alone and handle 6 the bottom alone, so the pointer's other
    // coordinate has no effect. A refused drag must leave both corners and bounds at their old
    // values.
    const Case cases[] = {
        {4, {2880, 300}, CRect(0, 0, 2880, 720)},   // right side out
        {4, {3, 300}, CRect(0, 0, 1440, 720)},      // too narrow
        {4, {-1000, 300}, CRect(0, 0, 1440, 720)},  // over the left side
        {6, {700, 1440}, CRect(0, 0, 1440, 1440)},
    };
    for (const Case& c : cases) {
        CTextFrame frame(CRect(0, 0, 1440, 720));
        frame.MoveHandleTo(c.handle, c.to.x, c.to.y, &view);
        EXPECT_EQ(frame.m_rcBounds, c.bounds) << c.handle << " to " << c.to.x;
        EXPECT_EQ(CRect(frame.corners[0], frame.corners[2]), c.bounds) << c.handle << " to " << c.to.x;
    }
}

TEST(TextFrameGeometry, FreeRotateCornerDragTurnsTheCornerOntoThePointer)
{
    CTestObjectView view;
    ToolScope tool(CCurrentTool::kRotateTool);
    CTextFrame frame(CRect(0, 0, 1440, 720));
    view.SetRotationCentre(CPoint(720, 360));
    frame.SaveFrameCoords(720, 360);
    // The pointer gives only a direction. Corner 1 keeps its distance of about 805 from the centre
    // and ends near (720, -445), although the pointer is 2360 away.
    frame.MoveHandleTo(2, 720, -2000, &view);   // corner 1 straight above the centre
    EXPECT_NEAR(frame.corners[1].x, 720, 1);
    EXPECT_LT(frame.corners[1].y, 360 - 700);
    EXPECT_NEAR(CTextFrame::PointDistance(frame.corners[1].x, frame.corners[1].y, 720, 360),
                CTextFrame::PointDistance(1440, 0, 720, 360), 2);
    EXPECT_EQ(frame.m_rcBounds, CTextFrame::GetPointsBounds(frame.corners, 4));
    frame.FreeFrameCoords(&view);
    EXPECT_EQ(frame.savedOffsets, nullptr);
}

TEST(TextFrameGeometry, DirectTransforms)
{
    CTextFrame frame(CRect(0, 0, 1440, 720));
    frame.Flip(0, 0, TRUE);   // a quarter turn to the left about the origin
    EXPECT_EQ(frame.corners[0], CPoint(0, 0));
    EXPECT_EQ(frame.corners[1], CPoint(0, -1440));
    EXPECT_EQ(frame.m_rcBounds, CRect(0, -1440, 720, 0));

    CTextFrame moved(CRect(0, 0, 1440, 720));
    moved.Offset(10, -20);
    EXPECT_EQ(moved.corners[2], CPoint(1450, 700));
    EXPECT_EQ(moved.m_rcBounds, CRect(10, -20, 1450, 700));
    CTestObjectView view;
    moved.MoveTo(CRect(100, 100, 1540, 820), &view);
    EXPECT_EQ(moved.corners[0], CPoint(100, 100));
    EXPECT_EQ(view.m_invalidatedObjects.size(), 2u);

    // Resizing through the panel keeps the angle and puts corner 0 and corner 2 where asked.
    CTextFrame sized(CRect(0, 0, 1440, 720));
    TurnBy(sized, 30);
    const double angle = sized.GetTopEdgeAngle();
    const CPoint start = sized.corners[0];
    // With the angle fixed, the diagonal decides both sides: (2000, 500) splits into about 1482
    // along the top edge and 1433 down the side. The frame's old proportions are not kept.
    sized.ResizeFromAnchor(start.x, start.y, start.x + 2000, start.y + 500, nullptr);
    EXPECT_EQ(sized.corners[0], start);
    EXPECT_NEAR(sized.corners[2].x, start.x + 2000, 2);
    EXPECT_NEAR(sized.corners[2].y, start.y + 500, 2);
    EXPECT_NEAR(sized.GetTopEdgeAngle(), angle, 0.002);
}

TEST(TextFrameGeometry, ShapedFrameTransformsItsShape)
{
    CTextFrame frame(CRect(0, 0, 1440, 720));
    frame.SetFrameShape(new CFrameCurve(frame.corners, 4));
    frame.Offset(100, 100);
    EXPECT_EQ(frame.m_rcBounds, CRect(100, 100, 1540, 820));
    // Mirroring about x = 0 turns 100..1540 into -1540..-100. The bounds must come out with left
    // below right, and the centre is taken from them.
    frame.Mirror(0, 0, TRUE);
    EXPECT_EQ(frame.m_rcBounds, CRect(-1540, 100, -100, 820));
    CPoint centre;
    frame.GetCenter(centre);
    EXPECT_EQ(centre, frame.m_rcBounds.CenterPoint());
}

}  // namespace text_frame_geometry_tests
