/*
 * Checks how the view converts between document twips and client pixels, covering zoom, page
 * origin, scroll, clamping, centring and grid snap, without creating a window for it. The fixture
 * attaches the view to a document; the tests then set the view's fields directly and convert
 * points and sizes in place.
 */
#include <gtest/gtest.h>

#include "app/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/win/Arithmetic.h"

namespace {

class ViewMapping : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.AddView(&view);
        // Large enough that the centring of small scroll areas does not shift the converted
        // points.
        view.m_sizeTotal = CSize(100000, 100000);
    }
    CTelvaDoc doc;
    CTelvaView view;
};

}  // namespace

TEST_F(ViewMapping, ZoomScalesAnInchToTheScreenResolution)
{
    CSize inch(1440, 1440);
    view.DocToClientSize(inch);
    EXPECT_EQ(inch, CSize(96, 96));
    view.m_nZoomNum = 6;
    inch = CSize(1440, 1440);
    view.DocToClientSize(inch);
    EXPECT_EQ(inch, CSize(576, 576));
    CSize pixels(4, 4);
    // 4 * 1440 / (96 * 6) = 10 twips.
    view.ClientToDocSize(pixels);
    EXPECT_EQ(pixels, CSize(10, 10));
}

TEST_F(ViewMapping, PageCoordinatesStartAtThePageOriginAndFollowTheScroll)
{
    // The page's top-left corner lies at the page origin of the pasteboard, in pixels.
    CPoint corner(0, 0);
    view.DocToClient(corner);
    // 22680 * 96 / 1440 = 1512 and 20880 * 96 / 1440 = 1392; the scroll below brings that to (512,
    // 892).
    EXPECT_EQ(corner, CPoint(MulDiv(22680, 96, 1440), MulDiv(20880, 96, 1440)));
    view.m_ptScroll = CPoint(1000, 500);
    CPoint back(corner.x - 1000, corner.y - 500);
    view.ClientToDoc(back);
    EXPECT_EQ(back, CPoint(0, 0));
}

TEST_F(ViewMapping, ClientPointsClampToThePasteboardAndDocumentPointsDoNot)
{
    CPoint far(-100000, 100000);
    view.ClientToDoc(far);
    EXPECT_EQ(far, CPoint(doc.GetPasteboardRect().left, doc.GetPasteboardRect().bottom));
    CPoint outside(-40000, 0);
    view.DocToClient(outside);
    EXPECT_LT(outside.x, 0);
    // The right edge counts as outside, the left and top edges as inside.
    EXPECT_FALSE(view.IsInPasteboard(doc.GetPasteboardRect().right, 0));
    EXPECT_TRUE(view.IsInPasteboard(doc.GetPasteboardRect().left, doc.GetPasteboardRect().top));
}

TEST_F(ViewMapping, NarrowScrollAreasAreCentred)
{
    view.m_sizeTotal = CSize(200, 100);
    view.m_sizeClient = CSize(800, 600);
    CPoint corner(-22680, -20880);   // the pasteboard's top-left corner
    view.DocToClient(corner);
    // Half the spare room on both axes: (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250.
    EXPECT_EQ(corner, CPoint(300, 250));
}

TEST_F(ViewMapping, GridSnapRoundsHalvesAwayFromZero)
{
    view.m_nGridSize = 360;
    const int cases[][2] = {{179, 0}, {180, 360}, {-180, -360}, {-179, 0}, {360, 360}};
    for (const auto& c : cases) {
        CPoint p(c[0], 0);
        view.SnapToGrid(p);
        EXPECT_EQ(p.x, c[1]) << c[0];
    }
    CPoint onGrid(720, -360);
    EXPECT_FALSE(view.SnapToGrid(onGrid));

    // While the selection is dragged, its top-left corner lands on the grid.
    view.m_nDragMode = 2;
    view.m_nTrackMode = 1;
    view.m_rcSelection = CRect(100, 100, 300, 300);
    view.m_ptDragAnchor = CPoint(500, 500);
    CPoint pointer(800, 790);
    EXPECT_TRUE(view.SnapToGrid(pointer));
    // The drag of (300, 290) would put the corner at (400, 390), which snaps to (360, 360), so the
    // pointer becomes the anchor plus 260.
    EXPECT_EQ(pointer, CPoint(760, 760));
    pointer = CPoint(530, 520);
    view.SnapToGrid(pointer);
    EXPECT_EQ(pointer, CPoint(400, 400));
    view.m_nTrackMode = 0;
}
