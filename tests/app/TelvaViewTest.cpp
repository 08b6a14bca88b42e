/*
 * Checks the view's arithmetic and its selection lists on a real view in a window. The mapping
 * tests convert between twips and client pixels under different zooms, scroll positions and
 * rendering modes and compare the results with fixed numbers. The selection tests put plain
 * objects into the document and follow which list, ordinary or locked, takes them up and what
 * rectangle is stored with it. The closing tests tear down the window or the document's contents
 * while the view still holds a DC or selected objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/tools/SelectTool.h"
#include "commands/SelectionMoveDrag.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/win/Arithmetic.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_view_tests {

namespace {

// A 400 x 300 view at 100%, scrolled to the pasteboard's top-left corner.
class ViewMapping : public ::testing::Test {
protected:
    void SetUp() override { window.Resize(400, 300); }
    ViewWindow window;
    // Both references point into window, so window must stay declared before them: members are
    // initialised in the order of their declaration.
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

}  // namespace

TEST_F(ViewMapping, ZoomScalesAnInchToTheScreenResolution)
{
    // 1440 twips are one inch, 96 pixels at 1:1. At 6:1 the inch takes 576 pixels, so 4 pixels
    // convert back to 4 * 1440 / 576 = 10 twips.
    CSize inch(1440, 1440);
    view.DocToClientSize(inch);
    EXPECT_EQ(inch, CSize(96, 96));
    view.SetZoomRatio(6, view.GetZoomDen());
    inch = CSize(1440, 1440);
    view.DocToClientSize(inch);
    EXPECT_EQ(inch, CSize(576, 576));
    CSize pixels(4, 4);
    view.ClientToDocSize(pixels);
    EXPECT_EQ(pixels, CSize(10, 10));
}

TEST_F(ViewMapping, PageCoordinatesStartAtThePageOriginAndFollowTheScroll)
{
    // The page's top-left corner lies at the page origin of the pasteboard, in pixels.
    CPoint corner(0, 0);
    view.DocToClient(corner);
    EXPECT_EQ(corner, CPoint(MulDiv(22680, 96, 1440), MulDiv(20880, 96, 1440)));
    view.ScrollToDocPosition(CPoint(1000, 500));
    ASSERT_EQ(view.GetDeviceScrollPosition(), CPoint(1000, 500));
    // Unscrolled, the corner lies at pixel (1512, 1392); after the scroll it shows at (512, 892).
    // ScrollToDocPosition took pixels, so its values are subtracted without conversion.
    CPoint back(corner.x - 1000, corner.y - 500);
    view.ClientToDoc(back);
    EXPECT_EQ(back, CPoint(0, 0));
}

TEST_F(ViewMapping, ClientPointsClampToThePasteboardAndDocumentPointsDoNot)
{
    // Each coordinate is clamped on its own: x is pulled to the left edge and y to the bottom
    // edge.
    CPoint far(-100000, 100000);
    view.ClientToDoc(far);
    EXPECT_EQ(far, CPoint(doc.GetPasteboardRect().left, doc.GetPasteboardRect().bottom));
    // This x lies beyond the left edge at -22680, and the result stays negative instead of being
    // pulled to the edge.
    CPoint outside(-40000, 0);
    view.DocToClient(outside);
    EXPECT_LT(outside.x, 0);
    // The right edge counts as outside while the left and top edges count as inside, the same
    // half-open rule as CRect::PtInRect.
    EXPECT_FALSE(view.IsInPasteboard(doc.GetPasteboardRect().right, 0));
    EXPECT_TRUE(view.IsInPasteboard(doc.GetPasteboardRect().left, doc.GetPasteboardRect().top));
}

TEST_F(ViewMapping, NarrowScrollAreasAreCentred)
{
    // At 5% an inch is 5 pixels and the pasteboard 200 pixels square: centred in the window.
    // An index outside the table keeps the ratio when the hidden bars resize the window.
    view.SetZoomIndex(10);
    // At 1:20 an inch is 96 / 20 = 4.8 pixels, rounded to 5 before it is multiplied. The 57600
    // twips are 40 inches and so give 200 pixels, where unrounded scaling would give 192.
    view.SetZoomRatio(view.GetZoomNum(), 20);
    view.SetDocScrollSizes(57600, 57600);
    CRect client;
    view.GetClientRect(&client);
    // The width must exceed the 200 pixels of the pasteboard clearly, or there would be no margin
    // to centre it in.
    ASSERT_GT(client.Width(), 300);
    CPoint corner(-22680, -20880);   // the pasteboard's top-left corner
    view.DocToClient(corner);
    EXPECT_EQ(corner, CPoint((client.Width() - 200) / 2, (client.Height() - 200) / 2));
}

TEST_F(ViewMapping, GridSnapRoundsHalvesAwayFromZero)
{
    // With a grid of 360 the halfway point is 180: 179 falls back to 0 and 180 goes up to 360. The
    // negative cases mirror this, so -180 goes to -360 and not to 0.
    view.SetStandInGridSize(360);
    const int cases[][2] = {{179, 0}, {180, 360}, {-180, -360}, {-179, 0}, {360, 360}};
    for (const auto& c : cases) {
        CPoint p(c[0], 0);
        view.SnapToGrid(p);
        EXPECT_EQ(p.x, c[1]) << c[0];
    }
    CPoint onGrid(720, -360);
    // The return value tells whether the point was moved, so a point already on the grid gives
    // FALSE.
    EXPECT_FALSE(view.SnapToGrid(onGrid));

    // While the selection is dragged, its top-left corner lands on the grid.
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    // The tool takes over the drag through the unique_ptr, and the reference is used only until
    // EndInteraction below.
    CSelectionDrag& drag = CSelectTool::Get()->BeginSelectionDrag(std::make_unique<CSelectionMoveDrag>(&view));
    view.SetTrackMode(1);
    view.SetStoredSelectionRect(CRect(100, 100, 300, 300));
    drag.SetDragAnchor(CPoint(500, 500));
    // The pointer is (300, 290) from the anchor, which would put the corner at (400, 390). That
    // snaps to (360, 360), a move of 260 each way, so the pointer becomes 500 + 260 = 760.
    CPoint pointer(800, 790);
    EXPECT_TRUE(view.SnapToGrid(pointer));
    EXPECT_EQ(pointer, CPoint(760, 760));
    // Here the corner would come to (130, 120), under half a grid step, and snaps to (0, 0). That
    // is a move of -100 from its start, hence 400.
    pointer = CPoint(530, 520);
    view.SnapToGrid(pointer);
    EXPECT_EQ(pointer, CPoint(400, 400));
    view.SetTrackMode(0);
    CSelectTool::Get()->EndInteraction();
}

TEST_F(ViewMapping, RenderingModesMapTwipsToTheirOwnResolution)
{
    struct Case {
        const char* name;
        BOOL export_, object, brush;
        int measure;
        CPoint origin;   // where the document point (0, 0) lands
        LONG inch;       // what 1440 twips become
    };
    view.SetRenderResolution(300, 300);
    // The mapping's origin is the document point that lands on pixel (0, 0). In the brush case the
    // point (0, 0) is therefore 720 and 1440 twips further in, which at 600 dots per inch is (300,
    // 600).
    view.SetPrintMapping(CSize(600, 600), CPoint(-720, -1440));
    const Case cases[] = {
        {"export", TRUE, FALSE, FALSE, 0, CPoint(0, 0), 300},
        {"object on screen", FALSE, TRUE, FALSE, 0, CPoint(0, 0), 96},
        {"object into a brush", FALSE, TRUE, TRUE, 0, CPoint(0, 0), 300},
        {"brush", FALSE, FALSE, TRUE, 0, CPoint(300, 600), 600},
        {"measuring", FALSE, FALSE, FALSE, 1, CPoint(MulDiv(22680, 300, 1440), MulDiv(20880, 300, 1440)), 300},
    };
    // All four switches are set in each pass, so no mode carries over from the case before.
    for (const Case& c : cases) {
        view.SetRenderingExport(c.export_);
        view.SetRenderingObject(c.object);
        view.SetRenderingBrush(c.brush);
        view.SetMeasureMode(c.measure);
        CPoint origin(0, 0);
        view.DocToClient(origin);
        EXPECT_EQ(origin, c.origin) << c.name;
        CSize inch(1440, 1440);
        view.DocToClientSize(inch);
        EXPECT_EQ(inch, CSize(c.inch, c.inch)) << c.name;
    }
}

TEST_F(ViewMapping, PasteboardTestsLeaveTheEdgesOut)
{
    // The rectangle test refuses a rectangle that touches the left edge, although the point test
    // below accepts a point on the left and top edges. Only the right edge is refused by the point
    // test here.
    const CRect pb = doc.GetPasteboardRect();
    EXPECT_TRUE(view.IsRectInPasteboard(pb.left + 1, pb.top + 1, pb.right - 1, pb.bottom - 1));
    EXPECT_FALSE(view.IsRectInPasteboard(pb.left, pb.top + 1, pb.right - 1, pb.bottom - 1));
    const POINT inside[] = {{0, 0}, {pb.left, pb.top}};
    const POINT edge[] = {{0, 0}, {pb.right, 0}};
    EXPECT_TRUE(view.ArePointsInPasteboard(inside, 2));
    EXPECT_FALSE(view.ArePointsInPasteboard(edge, 2));
    // With a count of 0 the array is not needed, and no point is outside.
    EXPECT_TRUE(view.ArePointsInPasteboard(nullptr, 0));
    CRect far(-100000, -100000, 100000, 100000);
    EXPECT_EQ(view.ClampRectToPasteboard(far), pb);
}

TEST_F(ViewMapping, ScrollingToADocumentPositionStaysInTheScrollRange)
{
    // Each direction is limited separately: -50 becomes 0 and the oversized y stops at the
    // vertical scroll limit.
    view.ScrollToDocPosition(CPoint(-50, 1000000));
    EXPECT_EQ(view.GetDeviceScrollPosition(), CPoint(0, view.GetScrollLimit(SB_VERT)));
    // The insert rectangle follows the scroll position.
    view.ScrollToDocPosition(CPoint(0, 0));
    const CRect pb = doc.GetPasteboardRect();
    // At 96 pixels an inch, 1500 twips are 100 pixels, and 6000 and 4500 are 400 and 300, the
    // window size from SetUp. The rectangle is in document units, so it starts from the
    // pasteboard's corner.
    EXPECT_EQ(view.GetInsertRect(), CRect(pb.left + 1500, pb.top + 1500, pb.left + 6000, pb.top + 4500));
}

namespace {

// Three objects on the page shown, one of them locked.
class ViewSelection : public ViewMapping {
protected:
    void SetUp() override
    {
        ViewMapping::SetUp();
        doc.OnNewDocument();
        // The loop variable is a reference to the pointer, so the array itself is filled. All
        // three objects start with the same bounds, and the first keeps them.
        for (CTelvaObj*& obj : objects) {
            obj = new CTelvaObj(CRect(0, 0, 100, 100));
            doc.Add(obj);
        }
        objects[1]->m_rcBounds = CRect(200, 200, 400, 500);
        objects[2]->m_rcBounds = CRect(1000, 1000, 1200, 1200);
        objects[2]->m_bLocked = 1;
    }
    // A marquee in client pixels round a document rectangle.
    CRect Marquee(CRect rect)
    {
        // The margin of 30 twips is added before the conversion. It is 2 pixels at 100%, enough
        // that rounding cannot leave an object's edge outside the marquee.
        rect.InflateRect(30, 30);
        view.DocToClientRect(rect);
        return rect;
    }
    CTelvaObj* objects[3] = {};
};

}  // namespace

TEST_F(ViewSelection, SelectAddsOnceAndReplacesWithoutTheAddFlag)
{
    view.Select(objects[0], FALSE);
    view.Select(objects[1], TRUE);
    view.Select(objects[1], TRUE);
    ASSERT_EQ(view.GetSelection().GetCount(), 2);
    // The stored rectangle is the union of (0, 0, 100, 100) and (200, 200, 400, 500).
    EXPECT_EQ(view.GetStoredSelectionRect(), CRect(0, 0, 400, 500));
    EXPECT_EQ(view.GetSelectionBottom(), 500);
    view.Select(objects[1], FALSE);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), objects[1]);

    // Clearing redraws what was selected and keeps the stored rectangle.
    view.ValidateRect(nullptr);
    view.Select(nullptr, FALSE);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_EQ(view.GetStoredSelectionRect(), CRect(200, 200, 400, 500));
}

TEST_F(ViewSelection, LockedObjectsHaveTheirOwnList)
{
    view.Select(objects[0], FALSE);
    view.AddLockedSelection(objects[2], TRUE);   // ordinary objects are selected: refused
    EXPECT_TRUE(view.GetLockedList().IsEmpty());
    view.AddLockedSelection(objects[1], FALSE);  // not locked
    EXPECT_EQ(view.GetSelection().GetCount(), 1);
    // Without the add flag the ordinary selection is dropped first, so the two lists are not
    // filled together.
    view.AddLockedSelection(objects[2], FALSE);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    ASSERT_EQ(view.GetLockedList().GetCount(), 1);
    EXPECT_EQ(view.GetStoredLockedRect(), objects[2]->m_rcBounds);
}

TEST_F(ViewSelection, MarqueesPreferUnlockedObjects)
{
    // This marquee surrounds all three objects, yet the locked one is left out. The second one
    // surrounds nothing else, and only then is the locked object taken.
    view.SelectInRect(Marquee(CRect(0, 0, 1200, 1200)), FALSE);
    EXPECT_EQ(view.GetSelection().GetCount(), 2);
    EXPECT_TRUE(view.GetLockedList().IsEmpty());
    view.SelectInRect(Marquee(CRect(1000, 1000, 1200, 1200)), FALSE);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    ASSERT_EQ(view.GetLockedList().GetCount(), 1);
    EXPECT_EQ(view.GetStoredLockedRect(), objects[2]->m_rcBounds);
}

TEST_F(ViewSelection, HintsThatDropObjectsFromTheSelection)
{
    view.SelectQuiet(objects[0], FALSE);
    view.SelectQuiet(objects[1], TRUE);
    // The view's own list as the hint: nothing happens.
    view.OnUpdate(nullptr, 4, const_cast<CObList*>(&view.GetSelection()));
    EXPECT_EQ(view.GetSelection().GetCount(), 2);
    // The hint list holds plain pointers and owns nothing. The view drops the objects named in it
    // and keeps the others.
    CObList gone;
    gone.AddTail(objects[0]);
    view.OnUpdate(nullptr, 4, &gone);
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), objects[1]);
    view.DeselectAndInvalidate(objects[1]);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    view.SelectQuiet(objects[0], FALSE);
    // Hint 8 comes without a list and empties the selection.
    view.OnUpdate(nullptr, 8, nullptr);
    EXPECT_TRUE(view.GetSelection().IsEmpty());
}

// There is no expectation to check: the test passes when the window is destroyed without a failure
// while the DC is still set. Neither the view nor its DC may be used afterwards.
TEST(TelvaViewLife, TheDestructorReleasesATrackDCLeftOpen)
{
    ViewWindow window;
    window.view->SetTrackDC(window.view->CreateClientDC());
    window.main->DestroyWindow();
}

TEST(DocumentContents, DeletingThemEmptiesTheViewsSelections)
{
    ViewWindow window;
    window.Resize(400, 300);
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    auto* selected = new CTelvaObj(CRect(100, 100, 400, 400));
    auto* locked = new CTelvaObj(CRect(500, 500, 800, 800));
    doc.Add(selected);
    doc.Add(locked);
    view.Select(selected, FALSE);
    // AddToLockedList takes the object although its lock flag was not set here, unlike
    // AddLockedSelection, which refuses unlocked objects.
    view.AddToLockedList(locked);
    // The lists hold plain pointers, so an entry that stayed behind could outlive its object. For
    // the same reason neither pointer is used after this call.
    doc.DeleteContents();
    EXPECT_TRUE(view.GetSelection().IsEmpty());
    EXPECT_TRUE(view.GetLockedList().IsEmpty());
}

}  // namespace telva_view_tests
