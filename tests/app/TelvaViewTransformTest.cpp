#include <gtest/gtest.h>

#include <cmath>

#include "commands/SelectionResizeDrag.h"
#include "commands/SelectionTurnDrag.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_view_transform_tests {

namespace {

// An object that writes down the saved-coordinate transforms the drags ask of it.
class TransformProbe : public CTelvaObj {
public:
    explicit TransformProbe(const CRect& bounds) : CTelvaObj(bounds) {}

    int kind = 1;
    int rotations = 0;
    int skews = 0;
    double lastFactor = 0;
    BOOL lastHorizontal = FALSE;
    CPoint savedAbout{0, 0};

    int GetObjectKind() override { return kind; }
    void SaveCoords(int cx, int cy) override { savedAbout = CPoint(cx, cy); }
    void RotateSaved(double, double, int, int) override { ++rotations; }
    void SkewSaved(int, int, double factor, BOOL bHorizontal) override
    {
        ++skews;
        lastFactor = factor;
        lastHorizontal = bHorizontal;
    }
};

// A 400 x 300 view at 100% (two pixels are 30 twips) with objects on its page.
class ViewTransform : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        doc.OnNewDocument();
        origin = doc.GetCurrentPageFrame().TopLeft();
        CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    }
    void TearDown() override { CTelvaView::SetCurrentTool(CTelvaView::kSelectTool); }

    TransformProbe* AddSelected(const CRect& bounds)
    {
        auto* pObj = new TransformProbe(bounds + origin);
        doc.Add(pObj);
        view.AddToSelectionList(pObj);
        view.StoreSelectionKind();
        view.StoreSelectionRect();
        view.SetSelectionCopyRect(view.GetStoredSelectionRect());
        resize.m_rcDragStart = turn.m_rcDragStart = view.GetStoredSelectionRect();
        return pObj;
    }
    CPoint At(int x, int y) const { return origin + CPoint(x, y); }
    CRect Doc(int l, int t, int r, int b) const { return CRect(l, t, r, b) + origin; }

    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CPoint origin;
    // The handle drags the tracking steps work on, as the select tools' press makes them.
    CSelectionResizeDrag resize{&view};
    CSelectionTurnDrag turn{&view};
};

}  // namespace

TEST(ViewTransformGeometry, PointAngleUsesTheTruncatedConstantsWithYUp)
{
    EXPECT_DOUBLE_EQ(CTelvaView::PointAngle(0, -10, 0, 0, TRUE), 1.5707963);   // straight above
    EXPECT_DOUBLE_EQ(CTelvaView::PointAngle(0, 10, 0, 0, TRUE), 4.7123889);    // straight below
    EXPECT_DOUBLE_EQ(CTelvaView::PointAngle(0, 0, 0, 0, TRUE), 4.7123889);     // the centre itself
    EXPECT_DOUBLE_EQ(CTelvaView::PointAngle(10, -10, 0, 0, TRUE), std::atan(1.0));
    EXPECT_DOUBLE_EQ(CTelvaView::PointAngle(-10, -10, 0, 0, TRUE), std::atan(-1.0) + 3.1415926);
    EXPECT_DOUBLE_EQ(CTelvaView::PointAngle(10, 10, 0, 0, FALSE), std::atan(1.0));
}

TEST(ViewTransformGeometry, RotatePointsTurnsAboutTheCentreWithYUp)
{
    CPoint same[4] = {{110, 50}, {0, 0}, {-30, 70}, {5, 5}};
    CTelvaView::RotatePoints(same, 1, 0, 10, 50);
    EXPECT_EQ(same[0], CPoint(110, 50));
    EXPECT_EQ(same[2], CPoint(-30, 70));

    CPoint quarter[4] = {{110, 50}, {10, 150}, {10, 50}, {-90, 50}};
    CTelvaView::RotatePoints(quarter, 0, 1, 10, 50);
    EXPECT_EQ(quarter[0], CPoint(10, -50));    // right of the centre goes above it
    EXPECT_EQ(quarter[1], CPoint(110, 50));    // below goes to the right
    EXPECT_EQ(quarter[2], CPoint(10, 50));
    EXPECT_EQ(quarter[3], CPoint(10, 150));
}

TEST(ViewTransformGeometry, SkewRectSkewsTheCornersAboutTheAnchor)
{
    // Horizontal: x moves by f * (anchor y - y); the bottom edge is the anchor's.
    EXPECT_EQ(CTelvaView::SkewRect(CRect(0, 0, 1000, 1200), 500, 1200, 0.25, TRUE), CRect(0, 0, 1300, 1200));
    // Vertical: y moves by -f * (x - anchor x).
    EXPECT_EQ(CTelvaView::SkewRect(CRect(0, 0, 1000, 1000), 0, 500, 0.5, FALSE), CRect(0, -500, 1000, 1000));
}

TEST_F(ViewTransform, HandleFiveScalesAboutTheTopLeftCorner)
{
    TransformProbe* pObj = AddSelected(CRect(1000, 1000, 2000, 2000));
    const CRect result = view.TrackResize(resize, 5, At(2500, 2500).x, At(2500, 2500).y);
    EXPECT_EQ(result, Doc(1000, 1000, 2500, 2500));
    EXPECT_EQ(pObj->m_rcBounds, Doc(1000, 1000, 2500, 2500));   // scaled by 1.5 about (1000, 1000)
}

TEST_F(ViewTransform, ResizeStepsThatFlipOrChangeNothingAreRefused)
{
    TransformProbe* pObj = AddSelected(CRect(1000, 1000, 2000, 2000));
    const CRect before = view.GetStoredSelectionRect();
    struct Case {
        int handle;
        CPoint point;
    } refused[] = {
        {4, At(900, 1500)},    // the right edge dragged past the left one
        {4, At(1000, 1500)},   // exactly onto it
        {6, At(1500, 999)},    // the bottom edge above the top
        {1, At(2000, 1200)},   // the top-left corner onto the right edge
        {5, At(1500, 1000)},   // the bottom-right corner onto the top edge
        {8, At(2001, 1500)},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(view.TrackResize(resize, c.handle, c.point.x, c.point.y), before) << c.handle;
        EXPECT_EQ(pObj->m_rcBounds, before) << c.handle;
    }
}

TEST_F(ViewTransform, ASelectionMayShrinkToTwoPixelsButNoFurther)
{
    AddSelected(CRect(1000, 1000, 3000, 3000));
    // 719 twips wide is allowed although under half an inch.
    EXPECT_EQ(view.TrackResize(resize, 4, At(1719, 2000).x, At(1719, 2000).y), Doc(1000, 1000, 1719, 3000));
    view.StoreSelectionRect();
    const CRect before = view.GetStoredSelectionRect();
    // 29 twips is under the 30 twips of two pixels at 100%.
    EXPECT_EQ(view.TrackResize(resize, 4, At(1029, 2000).x, At(1029, 2000).y), before);
    EXPECT_EQ(view.TrackResize(resize, 4, At(1030, 2000).x, At(1030, 2000).y).Width(), 30);
}

TEST_F(ViewTransform, ASelectionWithoutExtentIsNotScaledNorSkewed)
{
    // A horizontal line's selection has no height to scale or skew across.
    TransformProbe* pObj = AddSelected(CRect(1000, 1000, 3000, 1000));
    turn.m_bDragOutline = FALSE;
    const CRect before = view.GetStoredSelectionRect();
    EXPECT_EQ(view.ResizeSelectionTo(5, At(3000, 2000).x, At(3000, 2000).y), before);
    EXPECT_EQ(pObj->m_rcBounds, before);

    CTelvaView::SetCurrentTool(CTelvaView::kRotateTool);
    turn.SetDragHandle(2);
    view.TrackSelection(turn, At(1500, 1000));
    view.TrackRotateSkew(turn, 2, At(1800, 1000).x, At(1800, 1000).y);
    EXPECT_EQ(pObj->skews, 0);
    double factor = 0;
    BOOL bHorizontal = FALSE;
    EXPECT_FALSE(view.GetSkewFactor(2, At(1800, 1000).x, At(1800, 1000).y, factor, bHorizontal));
}

TEST_F(ViewTransform, EdgeHandlesSkewAboutTheOppositeEdgeMiddle)
{
    TransformProbe* pObj = AddSelected(CRect(1000, 1000, 2000, 2200));   // 1200 high
    CTelvaView::SetCurrentTool(CTelvaView::kRotateTool);
    turn.m_bDragOutline = FALSE;
    struct Case {
        int handle;
        CPoint anchor;
        double factor;
    } cases[] = {{2, At(1500, 2200), 0.25}, {6, At(1500, 1000), -0.25}};
    for (const Case& c : cases) {
        turn.SetDragHandle(c.handle);
        view.TrackSelection(turn, At(1500, 1000));
        view.BeginTransform(turn);
        EXPECT_EQ(turn.m_ptFixedPoint, c.anchor) << c.handle;
        EXPECT_EQ(pObj->savedAbout, c.anchor) << c.handle;
        const CPoint start = view.GetHandleStartPoint(c.handle);
        view.MoveSelectionHandle(turn, c.handle, start.x + 300, start.y);
        EXPECT_DOUBLE_EQ(pObj->lastFactor, c.factor) << c.handle;
        EXPECT_TRUE(pObj->lastHorizontal);
    }
}

TEST_F(ViewTransform, AQuarterTurnRotatesTheTrackedCorners)
{
    AddSelected(CRect(1000, 1000, 2000, 2000));
    CTelvaView::SetCurrentTool(CTelvaView::kRotateTool);
    turn.m_bDragOutline = TRUE;
    view.SetRotationCentre(At(1500, 1500));
    turn.SetDragHandle(3);   // the top-right corner rotates
    view.TrackSelection(turn, At(2000, 1000));
    // From the top-right corner a quarter turn counter-clockwise ends at the top-left.
    view.MoveSelectionHandle(turn, 3, At(1000, 1000).x, At(1000, 1000).y);
    const CPoint expected[4] = {At(1000, 2000), At(1000, 1000), At(2000, 1000), At(2000, 2000)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(turn.m_trackPoints[i].x, expected[i].x, 1) << i;
        EXPECT_NEAR(turn.m_trackPoints[i].y, expected[i].y, 1) << i;
    }
    // A turn that would take a corner off the pasteboard is refused.
    const CPoint before = turn.m_trackPoints[0];
    view.SetRotationCentre(doc.GetPasteboardRect().TopLeft() + CPoint(10, 10));
    view.MoveSelectionHandle(turn, 3, At(1000, 1000).x, At(1000, 1000).y);
    EXPECT_EQ(turn.m_trackPoints[0], before);
}

}  // namespace telva_view_transform_tests
