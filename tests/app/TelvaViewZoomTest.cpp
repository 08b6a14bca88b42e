/*
 * Drives a real view window through eight fixed zoom ratios and two modes that fit the page,
 * checking the ratio, the page's place and the scroll position that result. The fixture sizes the
 * client area exactly, because the fit modes derive their ratio from it and a few pixels can tip a
 * case onto another step. Tests size the window, set the zoom, then read the ratio or convert page
 * coordinates to client pixels.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "commands/TelvaView.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowMessages.h"
#include "platform/win/Arithmetic.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_view_zoom_tests {

namespace {

// The default page, 12240 by 15840 twips, at 100% on the 96-dpi screen.
constexpr int kPageCx = 816;

struct Ratio {
    int num;
    int den;
};

// Compares the terms as they stand: 2/4 would not equal 1/2, so the view must report the very pair
// a case lists.
bool operator==(const Ratio& a, const Ratio& b)
{
    return a.num == b.num && a.den == b.den;
}

std::ostream& operator<<(std::ostream& out, const Ratio& r)
{
    return out << r.num << '/' << r.den;
}

// A CCmdUI that records what the update handler checked.
class CheckProbe : public CCmdUI {
public:
    void SetCheck(int nCheck) override { checked = nCheck; }
    // Starts at -1 so that a handler which never calls SetCheck differs from one that unchecks the
    // item with 0.
    int checked = -1;
};

class ViewZoom : public ::testing::Test {
protected:
    // Sizes the client area itself, whatever the scroll bars take.
    void SizeClient(int cx, int cy)
    {
        view.MoveWindow(0, 0, cx, cy);
        const CRect client = Client();
        // Adds what the frame took to the wanted size: for 500 wanted and 484 measured, the window
        // becomes 516 wide.
        view.MoveWindow(0, 0, 2 * cx - client.Width(), 2 * cy - client.Height());
        ASSERT_EQ(Client().Size(), CSize(cx, cy));
    }
    CRect Client()
    {
        CRect client;
        view.GetClientRect(&client);
        return client;
    }
    CRect PageInClient()
    {
        CRect page = doc.GetCurrentPageRect();
        view.DocToClientRect(page);
        return page;
    }
    // A new document shown whole in a 500 x 400 window, with one object selected.
    void SelectNewObjectOnWholePage(const CRect& bounds)
    {
        SizeClient(500, 400);
        doc.OnNewDocument();
        view.SetZoom(CTelvaView::kZoomWholePage);
        auto* obj = new CTelvaObj(bounds);
        doc.Add(obj);
        view.Select(obj, FALSE);
    }
    Ratio Zoom() const { return Ratio{view.GetZoomNum(), view.GetZoomDen()}; }

    // Declared before doc and view, whose references are initialised from it.
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
};

// The client width at which Page Width's raw ratio, after its border, is num / 816.
int PageWidthClient(int num)
{
    // 816 * 105 / 100 truncates to 856, and 856 / 1.05 is 815.2, short of the page; the added 1
    // gives 857, which comes back as 816.2.
    return num * 105 / 100 + 1;
}

}  // namespace

TEST_F(ViewZoom, FixedRatiosMapAnInchToTheirPixels)
{
    SizeClient(400, 300);
    const int inchPixels[] = {576, 384, 192, 144, 96, 72, 48, 24};
    for (UINT index = 0; index < 8; ++index) {
        view.SetZoom(index);
        CSize inch(1440, 1440);
        view.DocToClientSize(inch);
        EXPECT_EQ(inch, CSize(inchPixels[index], inchPixels[index])) << "index " << index;
        EXPECT_EQ(view.GetZoomIndex(), index);
    }
    // The width text drawing takes for four pixels follows the zoom applied last: 4 * 4 at 25%.
    EXPECT_EQ(CTelvaView::s_nZoomedFourPixels, 16);
}

TEST_F(ViewZoom, PageWidthSnapsTheWindowToPageRatio)
{
    struct Case {
        int num;   // the client width after the border, in page pixels of 816
        Ratio expected;
    };
    // Ratios between two steps take the lower one here, except the last row: 194 / 816 is 0.238
    // and goes up to 1/4.
    const Case cases[] = {
        {898, {1, 1}},    // 1.1
        {1061, {6, 5}},   // 1.3
        {1306, {3, 2}},   // 1.6
        {3019, {3, 1}},   // 3.7
        {kPageCx, {1, 1}},  // exactly the page
        {742, {5, 6}},    // 1 / 1.1
        {510, {1, 2}},    // 1 / 1.6
        {194, {1, 4}},    // 1 / 4.2
    };
    for (const Case& c : cases) {
        SizeClient(PageWidthClient(c.num), 600);
        view.SetZoom(CTelvaView::kZoomPageWidth);
        EXPECT_EQ(Zoom(), c.expected) << "raw width " << c.num;
    }
}

TEST_F(ViewZoom, WholePageSnapsTheTighterSide)
{
    struct Case {
        CSize client;
        Ratio expected;
    };
    // The page is 816 x 1056 pixels at 100%, and the smaller side ratio decides: 2000 x 1373
    // allows 2.45 across but 1.3 down, so the height leads to 6/5.
    const Case cases[] = {
        {{1306, 1800}, {2, 1}},   // width-bound at 1.6: 2/1, not Page Width's 3/2
        {{1795, 2500}, {2, 1}},   // 2.2
        {{2203, 3000}, {5, 2}},   // 2.7
        {{510, 1000}, {1, 2}},    // 1 / 1.6
        {{2000, 1373}, {6, 5}},   // height-bound at 1.3
        {{700, 500}, {2, 5}},     // height-bound at 1 / 2.1
    };
    for (const Case& c : cases) {
        SizeClient(c.client.cx, c.client.cy);
        view.SetZoom(CTelvaView::kZoomWholePage);
        EXPECT_EQ(Zoom(), c.expected) << c.client.cx << " x " << c.client.cy;
    }
}

TEST_F(ViewZoom, PageWidthCentresThePageWithinTheWidth)
{
    SizeClient(1000, 600);
    view.SetZoom(CTelvaView::kZoomPageWidth);
    ASSERT_EQ(Zoom(), (Ratio{1, 1}));
    const CRect page = PageInClient();
    EXPECT_EQ(page.Width(), kPageCx);
    // The border is shared equally by the two sides.
    EXPECT_EQ(page.left, (1000 - kPageCx) / 2);
    EXPECT_EQ(1000 - page.right, page.left);
}

TEST_F(ViewZoom, WholePageShowsThePageCentredInBothDirections)
{
    SizeClient(700, 500);
    view.SetZoom(CTelvaView::kZoomWholePage);
    const CRect page = PageInClient();
    const CRect client = Client();
    // 2/5 of the 96-dpi inch rounds to 38 pixels.
    const int inch = MulDiv(96, 2, 5);
    // Scaling goes through the rounded inch: 8.5 x 11 inches at 38 pixels give 323 x 418, where
    // 38.4 would give 326 x 422. The margins are then 188 and 41.
    EXPECT_EQ(page.Size(), CSize(MulDiv(12240, inch, 1440), MulDiv(15840, inch, 1440)));
    EXPECT_EQ(page.left, (client.Width() - page.Width()) / 2);
    EXPECT_EQ(page.top, (client.Height() - page.Height()) / 2);
}

TEST_F(ViewZoom, ResizingRefitsTheFitModesAndKeepsFixedRatios)
{
    SizeClient(700, 500);
    view.SetZoom(CTelvaView::kZoomWholePage);
    ASSERT_EQ(Zoom(), (Ratio{2, 5}));
    // No SetZoom follows, so the resize alone must refit. The sides allow 1400 / 816 = 1.72 and
    // 1200 / 1056 = 1.14, and the smaller snaps to 1/1.
    SizeClient(1400, 1200);
    EXPECT_EQ(Zoom(), (Ratio{1, 1}));
    const CRect page = PageInClient();
    EXPECT_TRUE(page.left >= 0 && page.top >= 0 && page.right <= 1400 && page.bottom <= 1200);

    view.SetZoom(2);
    SizeClient(500, 400);
    EXPECT_EQ(Zoom(), (Ratio{2, 1}));
}

TEST_F(ViewZoom, AnEmptyClientAreaKeepsThePreviousRatio)
{
    for (UINT index : {CTelvaView::kZoomPageWidth, CTelvaView::kZoomWholePage}) {
        SizeClient(700, 500);
        view.SetZoom(index);
        const Ratio before = Zoom();
        // A minimised window.
        view.MoveWindow(0, 0, 0, 0);
        ASSERT_TRUE(Client().IsRectEmpty());
        // With no area to fit to, the view must keep the old ratio yet still record the index.
        view.SetZoom(index);
        EXPECT_EQ(Zoom(), before) << "index " << index;
        EXPECT_EQ(view.GetZoomIndex(), index);
    }
}

TEST_F(ViewZoom, AnIndexOutsideTheTableKeepsTheRatio)
{
    SizeClient(400, 300);
    view.SetZoom(1);
    view.SetZoom(12);
    EXPECT_EQ(Zoom(), (Ratio{4, 1}));
}

TEST_F(ViewZoom, ZoomCommandsSetTheirIndexAndCheckTheCurrentItem)
{
    SizeClient(700, 500);
    // The order matters: a command's position here is the zoom index it must set, with the fit
    // modes at 8 and 9.
    const UINT ids[] = {ID_ZOOM_600, ID_ZOOM_400, ID_ZOOM_200, ID_ZOOM_150,        ID_ZOOM_100,
                        ID_ZOOM_75,  ID_ZOOM_50,  ID_ZOOM_25,  ID_ZOOM_PAGE_WIDTH, ID_ZOOM_WHOLE_PAGE};
    for (UINT index = 0; index < 10; ++index) {
        view.SendMessage(WM_COMMAND, MAKEWPARAM(ids[index], 0), 0);
        EXPECT_EQ(view.GetZoomIndex(), index);
        for (UINT other = 0; other < 10; ++other) {
            CheckProbe probe;
            probe.m_nID = ids[other];
            ASSERT_TRUE(probe.DoUpdate(&view, FALSE));
            EXPECT_EQ(probe.checked, other == index ? 1 : 0) << "item " << other << " at index " << index;
        }
    }
}

TEST_F(ViewZoom, ZoomingInBringsTheSelectionIntoView)
{
    // An object near the page's bottom-right corner.
    SelectNewObjectOnWholePage(CRect(10000, 13000, 11000, 14000));
    // At 600% the page is 8.5 * 576 = 4896 pixels wide in a 500-pixel window, so the object shows
    // only if SetZoom itself scrolls to it.
    view.SetZoom(0);
    CRect shown = view.GetSelectionRect();
    view.DocToClientRect(shown);
    const CRect client = Client();
    CRect visible;
    // Overlap is enough: the object is now 1000 * 576 / 1440 = 400 pixels square and need not fit
    // whole.
    EXPECT_TRUE(visible.IntersectRect(&shown, &client)) << shown.left << ", " << shown.top;
}

TEST_F(ViewZoom, ASelectionOnAFullyShownPageDoesNotScroll)
{
    SelectNewObjectOnWholePage(CRect(1000, 1000, 2000, 2000));
    const CPoint before = view.GetScrollPosition();
    view.ScrollToSelection();
    EXPECT_EQ(view.GetScrollPosition(), before);
}

}  // namespace telva_view_zoom_tests
