/*
 * Checks how CScrollView turns a document size, a mapping mode and a scroll position into scroll
 * bars, device positions and painted pixels. Each test gets a fresh view from the fixture, gives
 * it a document size, then moves it through direct calls, window messages or a resize. Results are
 * read back from the scroll position, the bar style bits, or a device context set up by
 * OnPrepareDC. Many expected values are worked out from the client size, which has to be measured
 * after the bars have come or gone because a bar takes room from it.
 */
#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDC.h"
#include "tests/platform/ui/DocumentTestSupport.h"

namespace scroll_view_tests {

namespace {

// The document sizes in the bar tests are chosen around these three numbers. A height of 140, for
// instance, fits in 150 but not in the 134 left above a horizontal bar, so changing a number here
// means choosing those cases again.
const int kViewWidth = 200;
const int kViewHeight = 150;
const int kBar = 16;

// A scroll view that paints a blue square at logical (100, 100) to (110, 110).
class SquareView : public CScrollView {
public:
    using CScrollView::CenterOnPoint;
    void OnDraw(CDC* pDC) override
    {
        CBrush blue(RGB(0, 0, 255));
        // The right and bottom edges are left out of a filled rectangle, so pixels 100 to 109 turn
        // blue each way and 105 is well inside.
        CRect square(100, 100, 110, 110);
        pDC->FillRect(&square, &blue);
    }
};

class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both bar styles are asked for at creation, so a test that finds no bar shows that the
        // view took it away.
        view = host.CreateView<SquareView>(nullptr, CRect(0, 0, kViewWidth, kViewHeight),
                                          WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL);
        // A fatal failure in SetUp makes gtest skip the test body, which is why the tests use view
        // without checking it.
        ASSERT_NE(nullptr, view);
    }

    // Takes the point by value and converts that copy. OnPrepareDC is what gives the new context
    // the view's mapping mode and scroll offset; without it LPtoDP would ignore the scrolling.
    CPoint DeviceOf(POINT logical)
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        dc.LPtoDP(&logical);
        return logical;
    }
    bool HasBar(DWORD bit) const { return (view->GetStyle() & bit) != 0; }
    CSize Client() const
    {
        CRect client;
        view->GetClientRect(&client);
        return client.Size();
    }
    // The code goes in the low word and the thumb position in the high word, so pos has only 16
    // bits. SendMessage returns after the view has handled the message, so the position read next
    // is already the new one.
    int Scroll(UINT message, UINT code, int pos = 0)
    {
        view->SendMessage(message, MAKEWPARAM(code, pos));
        return view->GetScrollPos(message == WM_VSCROLL ? SB_VERT : SB_HORZ);
    }

    ViewHost host;
    SquareView* view = nullptr;
};

}  // namespace

TEST_F(ScrollViewTest, TextModeMapsLogicalPointsAgainstTheScrollPosition)
{
    view->SetScrollSizes(MM_TEXT, CSize(1000, 800));
    view->ScrollToPosition(CPoint(120, 90));
    EXPECT_EQ(CPoint(120, 90), view->GetScrollPosition());
    EXPECT_EQ(CPoint(120, 90), view->GetDeviceScrollPosition());
    // Scrolling is subtracted from the logical point, which gives (180, 110) here.
    EXPECT_EQ(CPoint(300 - 120, 200 - 90), DeviceOf(CPoint(300, 200)));

    // Past the end the position stops where the last page fills the window.
    view->ScrollToPosition(CPoint(5000, 5000));
    // Both bars are showing, so the client is 184 by 134 and the furthest position is (816, 666).
    CSize client = Client();
    EXPECT_EQ(CPoint(1000 - client.cx, 800 - client.cy), view->GetScrollPosition());
    view->ScrollToPosition(CPoint(-40, -40));
    EXPECT_EQ(CPoint(0, 0), view->GetScrollPosition());
}

TEST_F(ScrollViewTest, FixedModesConvertSizesAndPositionsThroughTheScreenMapping)
{
    for (int mode : {MM_LOENGLISH, MM_TWIPS}) {
        SCOPED_TRACE(mode);
        // A null window gives a context for the whole screen, whose resolution is the one the
        // fixed modes are expected to convert with.
        CWindowDC screen(nullptr);
        screen.SetMapMode(mode);
        CPoint total(30000, -30000);   // y grows upwards in the fixed modes
        screen.LPtoDP(&total);

        view->SetScrollSizes(mode, CSize(30000, 30000));
        int mapMode = 0;
        SIZE totalDev, pageDev, lineDev;
        view->GetDeviceScrollSizes(mapMode, totalDev, pageDev, lineDev);
        EXPECT_EQ(mode, mapMode);
        EXPECT_EQ(CSize(total.x, total.y), CSize(totalDev));
        // No page or line size was passed to SetScrollSizes, so the defaults apply: a tenth and a
        // hundredth of the total in device units, with integer division.
        EXPECT_EQ(CSize(total.x / 10, total.y / 10), CSize(pageDev));
        EXPECT_EQ(CSize(total.x / 100, total.y / 100), CSize(lineDev));
        // The total size stays positive both ways, while positions below the origin have a
        // negative y.
        EXPECT_EQ(CSize(30000, 30000), view->GetTotalSize());

        CPoint scrolledTo(4000, -3000);
        view->ScrollToPosition(scrolledTo);
        CPoint device = scrolledTo;
        screen.LPtoDP(&device);
        EXPECT_EQ(device, view->GetDeviceScrollPosition());
        CPoint logical(7000, -5000);
        // The expected point is converted as if unscrolled, then moved by the scroll position in
        // device pixels. Subtracting in logical units first could round differently.
        CPoint expected = logical;
        screen.LPtoDP(&expected);
        expected -= device;
        EXPECT_EQ(expected, DeviceOf(logical));
        // Back in logical units as the device position maps, to the nearest device pixel.
        CPoint back = device;
        screen.DPtoLP(&back);
        EXPECT_EQ(back, view->GetScrollPosition());
        // The position is held in whole pixels, so the trip back loses up to half a pixel. At 96
        // pixels an inch a pixel is 15 twips, which makes the loss 7.5 units at most.
        EXPECT_NEAR(scrolledTo.x, back.x, 8);
        EXPECT_NEAR(scrolledTo.y, back.y, 8);
    }
}

TEST_F(ScrollViewTest, ADocumentSmallerThanTheWindowIsCentredWhenAsked)
{
    view->SetScrollSizes(MM_TEXT, CSize(100, 60));
    CSize client = Client();
    EXPECT_EQ(CSize(kViewWidth, kViewHeight), client);   // no bars are needed
    EXPECT_EQ(CPoint(0, 0), DeviceOf(CPoint(0, 0)));

    // Setting the field is enough: the positions asked for next are already centred, with no
    // further call to SetScrollSizes.
    view->m_bCenter = TRUE;
    // The spare room is halved, (200 - 100) / 2 = 50 across and (150 - 60) / 2 = 45 down. The
    // scroll position is then (-50, -45), and subtracting it moves the document right and down.
    CPoint origin((client.cx - 100) / 2, (client.cy - 60) / 2);
    EXPECT_EQ(-origin, view->GetDeviceScrollPosition());
    EXPECT_EQ(origin, DeviceOf(CPoint(0, 0)));
    EXPECT_EQ(origin + CSize(100, 60), DeviceOf(CPoint(100, 60)));

    // Centring only the way that has room: the wider document scrolls across, centred down.
    view->SetScrollSizes(MM_TEXT, CSize(500, 60));
    view->ScrollToPosition(CPoint(30, 0));
    // The client is measured again because the horizontal bar has cut its height to 134, which
    // puts the document's top at (134 - 60) / 2 = 37.
    client = Client();
    EXPECT_EQ(CPoint(-30, (client.cy - 60) / 2), DeviceOf(CPoint(0, 0)));
}

TEST_F(ScrollViewTest, BarsAppearOnlyWhenTheDocumentNeedsThem)
{
    struct Case {
        SIZE total;
        bool horizontal;
        bool vertical;
    };
    // The window is 200 by 150 with no bars; a bar takes 16 of that.
    const Case cases[] = {
        {{150, 100}, false, false},
        {{200, 150}, false, false},
        {{300, 100}, true, false},
        {{300, 140}, true, true},   // the horizontal bar's height leaves too little for 140
        {{180, 400}, false, true},
        {{190, 400}, true, true},   // the vertical bar's width leaves too little for 190
        {{1000, 1000}, true, true},
    };
    // One view goes through the cases in order, so a case also has to remove bars left by the one
    // before it. 180 by 400, for example, must drop the horizontal bar that 300 by 140 needed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total.cx) + "x" + std::to_string(c.total.cy));
        view->SetScrollSizes(MM_TEXT, c.total);
        EXPECT_EQ(c.horizontal, HasBar(WS_HSCROLL));
        EXPECT_EQ(c.vertical, HasBar(WS_VSCROLL));
        CSize client = Client();
        // The bars cross over: a vertical bar narrows the client and a horizontal one lowers it.
        EXPECT_EQ(CSize(kViewWidth - (c.vertical ? kBar : 0), kViewHeight - (c.horizontal ? kBar : 0)), client);
        if (c.vertical) {
            SCROLLINFO info = {};
            info.cbSize = sizeof info;
            ASSERT_TRUE(view->GetScrollInfo(SB_VERT, &info, SIF_RANGE | SIF_PAGE));
            EXPECT_EQ(0, info.nMin);
            // The range includes its last value, so the furthest position is nMax - nPage + 1. For
            // 180 by 400 that is 399 - 150 + 1 = 250, the same as the document height less the
            // client height.
            EXPECT_EQ(c.total.cy - 1, info.nMax);
            EXPECT_EQ(static_cast<UINT>(client.cy), info.nPage);
        }
    }
}

TEST_F(ScrollViewTest, GrowingTheWindowHidesTheBarsAndBringsTheDocumentBackToItsOrigin)
{
    view->SetScrollSizes(MM_TEXT, CSize(300, 300));
    view->ScrollToPosition(CPoint(50, 60));
    ASSERT_TRUE(HasBar(WS_HSCROLL) && HasBar(WS_VSCROLL));
    view->MoveWindow(0, 0, 320, 320);
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    EXPECT_FALSE(HasBar(WS_VSCROLL));
    EXPECT_EQ(CPoint(0, 0), view->GetScrollPosition());
    // The mapping has to return to the origin too, not just the reported position.
    EXPECT_EQ(CPoint(5, 5), DeviceOf(CPoint(5, 5)));

    // Shrinking again past the end keeps the last page in view.
    view->MoveWindow(0, 0, kViewWidth, kViewHeight);
    view->ScrollToPosition(CPoint(1000, 1000));
    CSize client = Client();
    EXPECT_EQ(CPoint(300 - client.cx, 300 - client.cy), view->GetScrollPosition());
    // The window is larger but still needs both bars. The client grows from 184 by 134 to 234 by
    // 184, so the end moves from (116, 166) to (66, 116) and the old position must be pulled back.
    view->MoveWindow(0, 0, kViewWidth + 50, kViewHeight + 50);
    client = Client();
    EXPECT_EQ(CPoint(300 - client.cx, 300 - client.cy), view->GetScrollPosition());
}

TEST_F(ScrollViewTest, ScrollMessagesMoveByLinesPagesAndToTheThumb)
{
    view->SetScrollSizes(MM_TEXT, CSize(1000, 2000));   // page 100 by 200, line 10 by 20
    const int limit = 2000 - Client().cy;
    struct Step {
        UINT code;
        int pos;
        int expected;
    };
    // The steps build on each other, so their order matters: a page down from 40 gives 240, and a
    // line down at the bottom or a line up at the top changes nothing.
    const Step steps[] = {
        {SB_LINEDOWN, 0, 20},   {SB_LINEDOWN, 0, 40},   {SB_PAGEDOWN, 0, 240},      {SB_LINEUP, 0, 220},
        {SB_PAGEUP, 0, 20},     {SB_PAGEUP, 0, 0},      {SB_LINEUP, 0, 0},          {SB_THUMBTRACK, 777, 777},
        {SB_THUMBPOSITION, 500, 500}, {SB_BOTTOM, 0, limit}, {SB_LINEDOWN, 0, limit}, {SB_TOP, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.code) + " " + std::to_string(step.pos));
        EXPECT_EQ(step.expected, Scroll(WM_VSCROLL, step.code, step.pos));
    }
    EXPECT_EQ(10, Scroll(WM_HSCROLL, SB_LINERIGHT));
    EXPECT_EQ(110, Scroll(WM_HSCROLL, SB_PAGERIGHT));
    // The vertical steps ended with SB_TOP, so y is 0 here.
    EXPECT_EQ(CPoint(110, 0), view->GetScrollPosition());
}

TEST_F(ScrollViewTest, ScrollingMovesWhatIsPainted)
{
    view->SetScrollSizes(MM_TEXT, CSize(1000, 1000));
    // Invalidate and UpdateWindow paint at once, so there are pixels to read before the first
    // check.
    view->Invalidate();
    view->UpdateWindow();
    // Reads in window pixels, because OnPrepareDC is left out and the scroll position therefore
    // plays no part.
    auto pixel = [this](int x, int y) {
        CClientDC dc(view);
        return dc.GetPixel(x, y);
    };
    EXPECT_EQ(RGB(0, 0, 255), pixel(105, 105));
    Scroll(WM_VSCROLL, SB_PAGEDOWN);   // a page is a tenth: 100 down
    Scroll(WM_HSCROLL, SB_PAGERIGHT);  // and 100 across
    // The square now covers pixels 0 to 9. Window pixel (105, 105) shows logical (205, 205), which
    // is outside it.
    EXPECT_EQ(RGB(0, 0, 255), pixel(5, 5));
    EXPECT_NE(RGB(0, 0, 255), pixel(105, 105));
}

TEST_F(ScrollViewTest, TheWheelScrollsThreeLinesANotchAcrossWithShiftAndNotWithControl)
{
    view->SetScrollSizes(MM_TEXT, CSize(1000, 2000));   // a line is 20 down
    // The high word holds a signed distance, and the cast keeps the 16 bits of the negative value.
    // A negative notch scrolls down, three lines of 20 making 60.
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)));
    EXPECT_EQ(60, view->GetScrollPos(SB_VERT));
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)));
    EXPECT_EQ(180, view->GetScrollPos(SB_VERT));
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
    EXPECT_EQ(120, view->GetScrollPos(SB_VERT));
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-WHEEL_DELTA)));
    EXPECT_EQ(120, view->GetScrollPos(SB_VERT));
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-WHEEL_DELTA)));
    EXPECT_EQ(CPoint(30, 120), view->GetScrollPosition());   // a line across is 10
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WHEEL_DELTA));
    EXPECT_EQ(CPoint(0, 120), view->GetScrollPosition());

    // With only a horizontal bar the wheel scrolls across.
    view->SetScrollSizes(MM_TEXT, CSize(2000, 100));
    ASSERT_FALSE(HasBar(WS_VSCROLL));
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)));
    // The new size makes a line across 20 units, so three lines give 60. The old offset of 120
    // down is gone because the height now fits.
    EXPECT_EQ(CPoint(60, 0), view->GetScrollPosition());
}

TEST_F(ScrollViewTest, ScaleToFitMapsTheWholeDocumentOntoTheWindowWithoutBars)
{
    view->SetScrollSizes(MM_TEXT, CSize(1000, 1000));
    // Bars must be showing first, or their absence below would prove nothing.
    ASSERT_TRUE(HasBar(WS_VSCROLL));
    view->SetScaleToFitSize(CSize(4000, 3000));
    EXPECT_FALSE(HasBar(WS_HSCROLL));
    EXPECT_FALSE(HasBar(WS_VSCROLL));
    CSize client = Client();
    // 4000 by 3000 on a client of 200 by 150 makes 20 logical units a pixel, so the document's far
    // corner lands on the client's far corner.
    EXPECT_EQ(CPoint(client.cx, client.cy), DeviceOf(CPoint(4000, 3000)));
    EXPECT_EQ(CPoint(0, 0), view->GetScrollPosition());

    view->MoveWindow(0, 0, 400, 300);
    client = Client();
    // The resize must work out the scale anew: at 400 by 300 it is 10 units a pixel, so the
    // document's middle lands on (200, 150).
    EXPECT_EQ(CPoint(client.cx / 2, client.cy / 2), DeviceOf(CPoint(2000, 1500)));
}

TEST_F(ScrollViewTest, CenterOnPointScrollsTheBarsWithinTheirRange)
{
    view->SetScrollSizes(MM_TEXT, CSize(1000, 1000));
    CSize client = Client();
    view->CenterOnPoint(CPoint(500, 400));
    // Half of the 184 by 134 client is taken off the point, giving (408, 333).
    EXPECT_EQ(CPoint(500 - client.cx / 2, 400 - client.cy / 2), view->GetDeviceScrollPosition());
    view->CenterOnPoint(CPoint(10, 990));
    // Centring would need x = -82 and y = 923, so both are held to the range, at 0 and 866.
    EXPECT_EQ(CPoint(0, 1000 - client.cy), view->GetDeviceScrollPosition());
}

TEST_F(ScrollViewTest, FillOutsideRectPaintsOnlyBesideAndBelowTheDocument)
{
    view->SetScrollSizes(MM_TEXT, CSize(120, 80));
    CClientDC dc(view);
    CBrush green(RGB(0, 255, 0));
    CBrush white(RGB(255, 255, 255));
    CRect client;
    view->GetClientRect(&client);
    // The client is first made white, so a pixel that FillOutsideRect leaves alone can be told
    // from one it fills.
    dc.FillRect(&client, &white);
    view->FillOutsideRect(&dc, &green);
    // (119, 79) is the document's last pixel; column 120 and row 80 are the first ones outside it.
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(119, 79));
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(120, 10));
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(10, 80));
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(client.right - 1, client.bottom - 1));
}

}  // namespace scroll_view_tests
