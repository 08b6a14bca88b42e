/*
 * Checks how a control bar works with its frame: layout along a side, painting, idle updates,
 * command routing and deletion. The tests derive a small bar with a fixed depth that counts its
 * updates and fills its inside with one colour. The frame comes from the BarFrameTest fixture;
 * bars are created as its children, RecalcLayout places them, and the pane gets the space left
 * over. Results are read from window rectangles, from pixels of a snapshot and from what the frame
 * recorded.
 */
#include "platform/ui/ControlBar.h"

#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "tests/data/ui/BarsResource.h"

namespace control_bar_tests {

namespace {

const COLORREF kInk = RGB(0, 255, 0);
const int kRulerDepth = 15;

// A bar of the program's own making, as its rulers are: a fixed depth, painted by itself inside
// the borders the base paints.
class RulerLikeBar : public CControlBar {
public:
    int updates = 0;
    CFrameWnd* target = nullptr;
    // Points to a flag owned by the test, which can still be read once the bar itself is gone.
    bool* destroyed = nullptr;

    ~RulerLikeBar() override
    {
        if (destroyed != nullptr)
            *destroyed = true;
    }

    BOOL Create(CWnd* pParent, DWORD dwStyle, UINT nID)
    {
        // The CBRS bits are kept in m_dwStyle, which layout and painting read, and are masked out
        // of the style given to the window. The window starts empty because the frame's layout
        // sizes it.
        m_dwStyle = dwStyle & CBRS_ALL;
        return CWnd::Create(nullptr, nullptr, (dwStyle & ~CBRS_ALL) | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pParent,
                            nID);
    }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override
    {
        CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
        CRect inside;
        // Shrinking an empty rectangle by the borders gives a negative size, so subtracting it
        // adds them. For the top bar in the first test the inside height is -6, and 15 + 6 makes
        // 21.
        CalcInsideRect(inside, bHorz);
        if (bHorz)
            size.cy = kRulerDepth - inside.Height();
        else
            size.cx = kRulerDepth - inside.Width();
        return size;
    }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) override
    {
        ++updates;
        target = pTarget;
    }

protected:
    void DoPaint(CDC* pDC) override
    {
        // The base paints the borders first; the fill then covers just the inside and leaves them
        // visible.
        CControlBar::DoPaint(pDC);
        CRect inside;
        GetClientRect(&inside);
        CalcInsideRect(inside, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
        pDC->FillSolidRect(&inside, kInk);
    }
};

// COLORREF has red in its lowest byte and QRgb has blue there, so the colour is rebuilt before it
// is compared with a pixel.
QRgb Rgb(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

typedef BarFrameTest ControlBarTest;

}  // namespace

TEST_F(ControlBarTest, OwnBarsTakeTheirDepthAlongTheirSideAndPaintInsideTheirBorders)
{
    RulerLikeBar top, left;
    ASSERT_TRUE(top.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM, ID_BAR_RULER));
    ASSERT_TRUE(left.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, ID_BAR_COMBO));
    top.SetBorders(20, 2, 0, 2);
    left.SetBorders(0, 2, 2, 0);
    // The borders add to the depth, so layout has to run after they are set.
    frame->RecalcLayout();
    EXPECT_EQ(frame, top.m_pDockSite);
    EXPECT_EQ(&top, frame->GetControlBar(ID_BAR_RULER));
    EXPECT_EQ(&left, frame->GetControlBar(ID_BAR_COMBO));
    EXPECT_EQ(nullptr, frame->GetControlBar(0));

    CRect client;
    frame->GetClientRect(&client);
    const int topDepth = kRulerDepth + 2 + 2 + 2;   // borders above and below, and the bottom line
    EXPECT_EQ(CRect(0, 0, client.right, topDepth), RectInFrame(top, *frame));
    // Along a column the borders turn with the bar: its top border is now at the left.
    EXPECT_EQ(CRect(0, topDepth, kRulerDepth + 2, client.bottom), RectInFrame(left, *frame));
    EXPECT_EQ(CRect(kRulerDepth + 2, topDepth, client.right, client.bottom), frame->PaneRect());

    QImage shown = Snapshot(top);
    // With borders of 20 at the left and 2 at the top, (20, 2) is the first pixel inside, and its
    // left neighbour still belongs to the border.
    EXPECT_EQ(Rgb(kInk), shown.pixel(20, 2));
    EXPECT_EQ(Rgb(GetSysColor(COLOR_BTNFACE)), shown.pixel(19, 2));
    EXPECT_EQ(Rgb(GetSysColor(COLOR_BTNSHADOW)), shown.pixel(100, topDepth - 1));
}

TEST_F(ControlBarTest, IdleUpdateReachesVisibleBarsWithTheirFrame)
{
    RulerLikeBar bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_BAR_RULER));
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_EQ(1, bar.updates);
    EXPECT_EQ(frame, bar.target);

    bar.ShowWindow(SW_HIDE);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    // The count stays at 1 because a hidden bar skips the update.
    EXPECT_EQ(1, bar.updates);

    // A delayed show happens at the idle update, which then brings the bar up to date.
    bar.DelayShow(TRUE);
    // IsVisible already counts the pending show, while the window itself stays hidden until the
    // idle message.
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_FALSE(bar.IsWindowVisible());
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(2, bar.updates);
}

TEST_F(ControlBarTest, CommandsOfControlsOnABarGoToItsFrame)
{
    RulerLikeBar bar;
    ASSERT_TRUE(bar.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_BAR_RULER));
    CWnd control;
    ASSERT_TRUE(control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &bar, ID_BAR_FIRST));
    // The message goes to the bar, the control's parent, and the frame must receive the command
    // exactly once.
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(ID_BAR_FIRST, 0), reinterpret_cast<LPARAM>(control.m_hWnd));
    EXPECT_EQ(std::vector<UINT>{ID_BAR_FIRST}, frame->commands);
}

TEST_F(ControlBarTest, BarsMadeWithNewGoWithTheirWindow)
{
    bool destroyed = false;
    auto* bar = new RulerLikeBar;
    // The bar deletes itself with its window, so it must come from new and must not be touched
    // after DestroyWindow.
    bar->m_bAutoDelete = TRUE;
    bar->destroyed = &destroyed;
    ASSERT_TRUE(bar->Create(frame, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_BAR_RULER));
    frame->RecalcLayout();
    // Makes sure the bar took up space at first; otherwise the final check for 0 would prove
    // nothing.
    ASSERT_GT(frame->PaneRect().top, 0);
    bar->DestroyWindow();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(nullptr, frame->GetControlBar(ID_BAR_RULER));
    frame->RecalcLayout();
    EXPECT_EQ(0, frame->PaneRect().top);
}

}  // namespace control_bar_tests
