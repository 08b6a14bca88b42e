/*
 * Checks how control bars are laid out along the sides of a window, docked, floated, hidden and
 * dragged. RepositionBarsTest uses a plain parent, so that the bare division of the client area
 * can be measured without dock bars. The DockingTest fixture builds a frame with one toolbar and
 * allows docking on all sides, but leaves the bar undocked; each test then docks, floats or hides
 * it as needed. Docking changes the bar's parent and RecalcLayout places the windows, so tests lay
 * the frame out before they measure. Rectangles are compared in the frame's client coordinates,
 * while docking rectangles and floating points are passed in screen coordinates.
 */
#include "platform/ui/DockBar.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "platform/res/FrameworkIds.h"
#include "platform/res/MenuFlags.h"
#include "platform/res/ResourceTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "tests/data/ui/BarsResource.h"

namespace docking_tests {

namespace {

// CBRS_TOP is the side the bar docks on by default, and CBRS_SIZE_DYNAMIC lets it wrap into
// several rows when its floating frame is made narrower.
const DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

// A plain top-level window as the bars' parent: RepositionBars alone lays them out.
class LayoutParent : public CWnd {
public:
    BOOL CreateTop() { return CreateEx(0, nullptr, "layout", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400, 300, nullptr, nullptr); }
};

// The index is the button's position in the bar, not its command id, and the result is in the
// bar's own client coordinates.
CRect ItemRect(CToolBar& bar, int index)
{
    CRect rect;
    bar.GetItemRect(index, &rect);
    return rect;
}

// A View menu item for the bar nID, as the frame's update handler leaves it.
struct ViewMenuItem {
    UINT state;               // MF_CHECKED, MF_GRAYED
    // TRUE when the frame has no bar with that id and leaves the item to other handlers.
    BOOL routingGoesOn;
};

// Runs the frame's handler on a popup menu with a single item, so no real menu bar is needed. The
// handler works through item and changes the menu behind it, which is why the state is read back
// from the menu.
ViewMenuItem UpdatedViewMenuItem(CFrameWnd* frame, UINT nID)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, nID, "Bar");
    CCmdUI item;
    item.m_pMenu = &menu;
    item.m_nID = nID;
    item.m_nIndex = 0;
    item.m_nIndexMax = 1;
    frame->OnUpdateControlBarMenu(&item);
    // The other state bits are masked off, so that callers can compare with exactly one flag or
    // with 0.
    UINT state = menu.GetMenuState(0, MF_BYPOSITION) & static_cast<UINT>(MF_CHECKED | MF_GRAYED);
    return {state, item.m_bContinueRouting};
}

// The bar is a member, so it outlives the body of each test, and frame comes from the base
// fixture.
class DockingTest : public BarFrameTest {
protected:
    CToolBar bar;

    void SetUp() override
    {
        CreateFrame();
        // An ASSERT that fails inside CreateFrame returns from that function only. Without this
        // check the setup would go on without a usable frame.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(bar.Create(frame, kToolBarStyle));
        ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_BAR));
        // This text becomes the title of the window the bar floats in.
        bar.SetWindowText("Test bar");
        // Docking has to be allowed on both sides: the frame provides the dock bars, and the bar
        // names the sides it accepts.
        frame->EnableDocking(CBRS_ALIGN_ANY);
        bar.EnableDocking(CBRS_ALIGN_ANY);
    }

    // Dock bars are themselves control bars of the frame, so they are found by id in the same way.
    CWnd* DockBarOf(UINT nID) { return frame->GetControlBar(nID); }

    // A point of the frame's client area in the bar's client coordinates.
    CPoint FramePointInBar(CPoint point)
    {
        // Goes through screen coordinates, since frame and bar share no origin. The result may lie
        // outside the bar or be negative, which a drag needs.
        frame->ClientToScreen(&point);
        bar.ScreenToClient(&point);
        return point;
    }

    // The empty space left of the first button, where the bar is grabbed.
    CPoint GrabPoint() { return CPoint(2, ItemRect(bar, 0).CenterPoint().y); }

    // Presses on the grab space, moves with the button held and lets go at the same point of the
    // frame. The point is converted again for the release, because it is relative to the bar and
    // the bar may have moved by then.
    void DragBarTo(CPoint framePoint)
    {
        PressAt(bar, GrabPoint());
        MoveTo(bar, FramePointInBar(framePoint), true);
        ReleaseAt(bar, FramePointInBar(framePoint));
    }
};

}  // namespace

// Each bar takes its side from what the bars before it left; the pane gets the rest.
TEST(RepositionBarsTest, BarsTakeTheirSidesInCreationOrderAndThePaneTheRest)
{
    struct Case {
        bool leftBarFirst;
    };
    // The left bar is created first in one run and last in the other, so the same bars have to
    // share the corners differently.
    for (Case c : {Case{false}, Case{true}}) {
        LayoutParent parent;
        ASSERT_TRUE(parent.CreateTop());
        CToolBar top, left;
        CStatusBar status;
        const UINT panes[] = {ID_SEPARATOR};
        // A failed ASSERT in here leaves only the lambda, and the test goes on.
        auto makeLeft = [&] {
            ASSERT_TRUE(left.Create(&parent, WS_CHILD | WS_VISIBLE | CBRS_LEFT, ID_BAR_RULER));
            ASSERT_TRUE(left.LoadToolBar(IDR_TEST_BAR));
        };
        if (c.leftBarFirst)
            makeLeft();
        ASSERT_TRUE(top.Create(&parent));
        ASSERT_TRUE(top.LoadToolBar(IDR_TEST_BAR));
        ASSERT_TRUE(status.Create(&parent));
        ASSERT_TRUE(status.SetIndicators(panes, 1));
        if (!c.leftBarFirst)
            makeLeft();
        CWnd pane;
        // The id marks the window that gets the space left over. The 5 by 5 size is only a
        // starting value that shows whether a call has moved it.
        ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &parent, AFX_IDW_PANE_FIRST));

        // A query writes the space left for the pane into this rectangle, which must equal what
        // the real layout gives the pane afterwards.
        CRect query(0, 0, 0, 0);
        parent.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &query);
        EXPECT_EQ(CRect(0, 0, 5, 5), RectInFrame(pane, parent)) << "a query moves nothing";

        parent.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
        CRect client;
        parent.GetClientRect(&client);
        CRect topRect = RectInFrame(top, parent);
        CRect statusRect = RectInFrame(status, parent);
        CRect leftRect = RectInFrame(left, parent);
        CRect paneRect = RectInFrame(pane, parent);
        EXPECT_EQ(query, paneRect);
        EXPECT_EQ(client.bottom, statusRect.bottom);
        // The pane is bounded by the left bar, the top bar and the status bar, and reaches the
        // client's right edge.
        EXPECT_EQ(CRect(leftRect.right, topRect.bottom, client.right, statusRect.top), paneRect);
        EXPECT_GT(leftRect.Height(), leftRect.Width());
        // Coming first, the left bar takes the full client height, even beside the status bar, and
        // the top bar starts at its right edge.
        if (c.leftBarFirst) {
            EXPECT_EQ(CRect(0, 0, leftRect.right, client.bottom), leftRect);
            EXPECT_EQ(CRect(leftRect.right, 0, client.right, topRect.bottom), topRect);
        } else {
            // Coming last, the left bar gets only the height between the top bar and the status
            // bar.
            EXPECT_EQ(CRect(0, 0, client.right, topRect.bottom), topRect);
            EXPECT_EQ(CRect(0, topRect.bottom, leftRect.right, statusRect.top), leftRect);
        }

        // Extra borders come off what the pane gets.
        CRect border(3, 4, 5, 6);
        parent.RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposExtra, &border);
        EXPECT_EQ(CRect(paneRect.left + 3, paneRect.top + 4, paneRect.right - 5, paneRect.bottom - 6),
                  RectInFrame(pane, parent));
        // The window goes while the bar and pane objects are still alive, and the next run starts
        // with a new parent.
        parent.DestroyWindow();
    }
}

TEST_F(DockingTest, DockingLeftTurnsTheBarIntoAColumn)
{
    // Without a dock bar id the bar goes to its own side, here the top.
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
    ASSERT_NE(nullptr, DockBarOf(AFX_IDW_DOCKBAR_TOP));
    EXPECT_EQ(DockBarOf(AFX_IDW_DOCKBAR_TOP), bar.GetParent());
    EXPECT_EQ(frame, bar.GetDockingFrame());
    CRect docked = RectInFrame(bar, *frame);
    EXPECT_GT(docked.Width(), docked.Height());
    // Equal tops mean the buttons stand in a row. After docking left, equal left edges show that
    // they stand in a column.
    EXPECT_EQ(ItemRect(bar, 0).top, ItemRect(bar, 1).top);
    // The top dock bar is as high as the bar less the border it hides, and the pane starts below.
    CRect topDock = RectInFrame(*DockBarOf(AFX_IDW_DOCKBAR_TOP), *frame);
    // With a bar 30 pixels high this gives 30 - 4 + 2 = 28.
    EXPECT_EQ(docked.Height() - 2 * 2 + 2, topDock.Height());
    EXPECT_EQ(topDock.bottom, frame->PaneRect().top);

    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);
    frame->RecalcLayout();
    EXPECT_EQ(DockBarOf(AFX_IDW_DOCKBAR_LEFT), bar.GetParent());
    // Docking also rewrites the alignment bits of the bar's style, so they name the side it is on
    // now.
    EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), bar.GetBarStyle() & CBRS_ALIGN_ANY);
    docked = RectInFrame(bar, *frame);
    EXPECT_GT(docked.Height(), docked.Width());
    EXPECT_EQ(ItemRect(bar, 0).left, ItemRect(bar, 1).left);
    EXPECT_GT(ItemRect(bar, 1).top, ItemRect(bar, 0).top);
    CRect leftDock = RectInFrame(*DockBarOf(AFX_IDW_DOCKBAR_LEFT), *frame);
    CRect pane = frame->PaneRect();
    // The top dock bar is empty once the bar has left it and takes no height from the pane.
    EXPECT_EQ(0, pane.top);
    EXPECT_EQ(leftDock.right, pane.left);
}

TEST_F(DockingTest, TheDefaultSideIsTheBarsOwnWhenItMayDockThere)
{
    // Replaces the sides allowed in SetUp, and the top is no longer among them.
    bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    frame->DockControlBar(&bar);   // aligned top, which it may not dock on: the first side it may
    EXPECT_EQ(DockBarOf(AFX_IDW_DOCKBAR_LEFT), bar.GetParent());

    CToolBar bottom;
    // Needs an id of its own, because the fixture's bar already has the default toolbar id in this
    // frame.
    ASSERT_TRUE(bottom.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, ID_BAR_RULER));
    ASSERT_TRUE(bottom.LoadToolBar(IDR_TEST_BAR));
    bottom.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bottom);
    EXPECT_EQ(DockBarOf(AFX_IDW_DOCKBAR_BOTTOM), bottom.GetParent());
    frame->DockControlBar(&bottom, AFX_IDW_PANE_FIRST);   // no dock bar: nothing happens
    EXPECT_EQ(DockBarOf(AFX_IDW_DOCKBAR_BOTTOM), bottom.GetParent());
}

TEST_F(DockingTest, BarsDockedSideBySideShareARowAndLaterOnesGetRowsOfTheirOwn)
{
    CToolBar second;
    ASSERT_TRUE(second.Create(frame, kToolBarStyle, ID_BAR_RULER));
    ASSERT_TRUE(second.LoadToolBar(IDR_TEST_BAR));
    second.EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(&bar);
    // No rectangle is given, so the bar does not join the first one's row but starts a new one
    // below it.
    frame->DockControlBar(&second);
    frame->RecalcLayout();
    CRect first = RectInFrame(bar, *frame);
    CRect below = RectInFrame(second, *frame);
    EXPECT_EQ(first.left, below.left);
    EXPECT_EQ(first.bottom - 2, below.top);   // neighbours share their borders

    // Dropped at the right of the first bar's row, the second bar joins that row.
    CRect target(first.right + 10, first.top, first.right + 10 + below.Width(), first.top + below.Height());
    // DockControlBar expects the drop rectangle in screen coordinates.
    frame->ClientToScreen(&target);
    frame->DockControlBar(&second, AFX_IDW_DOCKBAR_TOP, &target);
    frame->RecalcLayout();
    below = RectInFrame(second, *frame);
    EXPECT_EQ(first.top, below.top);
    // Neighbours in a row may overlap by the 2 pixels of their shared border, so the bar can begin
    // that much before the first one's right edge.
    EXPECT_GE(below.left, first.right - 2);
    // The pane starts where the first bar ends, so the second row is gone.
    EXPECT_EQ(first.bottom, frame->PaneRect().top);
}

TEST_F(DockingTest, ShowControlBarHidesTheBarAndTheLayoutTakesItsSpaceBack)
{
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
    int withBar = frame->PaneRect().top;
    // If the bar took no height, the checks for 0 below would prove nothing.
    ASSERT_GT(withBar, 0);

    // With the last argument FALSE the change applies at once, layout included, so the test needs
    // no RecalcLayout of its own.
    frame->ShowControlBar(&bar, FALSE, FALSE);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(0, frame->PaneRect().top);
    frame->ShowControlBar(&bar, TRUE, FALSE);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(withBar, frame->PaneRect().top);

    // Delayed, the layout leaves the bar out at once and the idle update hides it.
    frame->ShowControlBar(&bar, FALSE, TRUE);
    // The two calls differ while the change is pending: IsWindowVisible tells what is on screen,
    // IsVisible what the bar is meant to be.
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_FALSE(bar.IsVisible());
    frame->RecalcLayout();
    EXPECT_EQ(0, frame->PaneRect().top);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(bar.IsWindowVisible());
}

TEST_F(DockingTest, TheViewMenuShowsAndHidesBarsByTheirIds)
{
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
    EXPECT_EQ(UINT(MF_CHECKED), UpdatedViewMenuItem(frame, AFX_IDW_TOOLBAR).state);

    // Each call switches the bar to the other state, and TRUE says that a bar with this id was
    // found.
    EXPECT_TRUE(frame->OnBarCheck(AFX_IDW_TOOLBAR));
    EXPECT_FALSE(bar.IsWindowVisible());
    // The item is unchecked but not grayed, so the user can bring the bar back.
    EXPECT_EQ(0u, UpdatedViewMenuItem(frame, AFX_IDW_TOOLBAR).state);
    EXPECT_TRUE(frame->OnBarCheck(AFX_IDW_TOOLBAR));
    EXPECT_TRUE(bar.IsWindowVisible());

    EXPECT_FALSE(frame->OnBarCheck(AFX_IDW_STATUS_BAR));   // this frame has none
    ViewMenuItem missing = UpdatedViewMenuItem(frame, AFX_IDW_STATUS_BAR);
    EXPECT_EQ(UINT(MF_GRAYED), missing.state);
    EXPECT_TRUE(missing.routingGoesOn);
}

TEST_F(DockingTest, FloatingPutsTheBarInAToolWindowThatFitsIt)
{
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
    // The point is where the top left corner of the floating window's outer frame goes, not that
    // of the bar.
    frame->FloatControlBar(&bar, CPoint(200, 150));
    frame->RecalcLayout();
    EXPECT_TRUE(bar.IsFloating());
    EXPECT_EQ(0, frame->PaneRect().top);
    CFrameWnd* floating = bar.GetParentFrame();
    ASSERT_NE(nullptr, floating);
    ASSERT_TRUE(floating->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)));
    // The bar's parent frame is now the small one, but its dock site is still the main frame,
    // which is how it finds its way back.
    EXPECT_EQ(frame, bar.m_pDockSite);
    EXPECT_EQ(frame->m_hWnd, ::GetWindow(floating->m_hWnd, GW_OWNER));
    EXPECT_TRUE(floating->IsWindowVisible());
    QWidget* window = floating->GetWidget()->window();
    EXPECT_EQ(Qt::Tool, window->windowType());
    EXPECT_EQ(QString("Test bar"), window->windowTitle());
    CRect outer;
    floating->GetWindowRect(&outer);
    EXPECT_EQ(CPoint(200, 150), outer.TopLeft());
    // Floating, the bar is one row, and the frame is just big enough to show it.
    EXPECT_EQ(ItemRect(bar, 0).top, ItemRect(bar, 4).top);
    CRect inner;
    floating->GetClientRect(&inner);
    CRect shown = RectInFrame(bar, *floating);
    CRect visible;
    // The bar may reach beyond the client area with its borders, so its rectangle is not compared
    // directly. The part that shows has to fill the client area without a gap.
    visible.IntersectRect(&shown, &inner);
    EXPECT_EQ(inner, visible);
    EXPECT_EQ(ItemRect(bar, 4).right + bar.m_cxRightBorder + 2, shown.Width());

    // Docked again, the floating frame goes.
    HWND floatingHandle = floating->m_hWnd;
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    frame->RecalcLayout();
    EXPECT_FALSE(::IsWindow(floatingHandle));
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(DockBarOf(AFX_IDW_DOCKBAR_TOP), bar.GetParent());
    EXPECT_GT(frame->PaneRect().top, 0);
}

TEST_F(DockingTest, AHiddenBarFloatsHiddenAndShowsWithItsFrame)
{
    // The hiding is delayed and still pending when the bar is floated. The new frame has to go by
    // the bar's intended state, not by what is on screen.
    frame->ShowControlBar(&bar, FALSE, TRUE);
    frame->FloatControlBar(&bar, CPoint(100, 100), CBRS_ALIGN_TOP);
    CFrameWnd* floating = bar.GetParentFrame();
    ASSERT_NE(nullptr, floating);
    EXPECT_FALSE(floating->IsWindowVisible());
    EXPECT_FALSE(bar.IsVisible());

    // Showing the bar by its id also shows the floating frame around it, so the menu command works
    // the same for docked and floating bars.
    EXPECT_TRUE(frame->OnBarCheck(AFX_IDW_TOOLBAR));
    EXPECT_TRUE(floating->IsWindowVisible());
    EXPECT_TRUE(bar.IsWindowVisible());
    // The floating frame's close box hides the bar, frame and all, and keeps both.
    floating->SendMessage(WM_CLOSE);
    EXPECT_TRUE(floating->IsWindow());
    EXPECT_FALSE(floating->IsWindowVisible());
    EXPECT_FALSE(bar.IsVisible());
}

TEST_F(DockingTest, AWrappingFloatingBarFollowsItsFramesWidth)
{
    frame->FloatControlBar(&bar, CPoint(100, 100));
    CFrameWnd* floating = bar.GetParentFrame();
    ASSERT_NE(nullptr, floating);
    CRect wide;
    floating->GetClientRect(&wide);
    // SWP_NOMOVE makes the two zeros count for nothing, so only the size changes. The buttons no
    // longer fit in one row at this width, and the client area ends up higher than before.
    floating->SetWindowPos(nullptr, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Lets the pending window events run, so that the resize has reached the bar before the sizes
    // are read.
    FlushEvents();
    CRect narrow;
    floating->GetClientRect(&narrow);
    EXPECT_LT(narrow.Width(), wide.Width());
    EXPECT_GT(narrow.Height(), wide.Height());
    // The fourth button has moved to a lower row than the first.
    EXPECT_GT(ItemRect(bar, 3).top, ItemRect(bar, 0).top);
}

TEST_F(DockingTest, DraggingDocksOnTheSideItIsDroppedOnElseFloats)
{
    frame->DockControlBar(&bar);
    frame->RecalcLayout();
    CRect client;
    frame->GetClientRect(&client);

    // One pixel from the left edge and halfway down lies on the left docking side, clear of the
    // top and bottom ones.
    DragBarTo(CPoint(1, client.Height() / 2));
    EXPECT_EQ(DockBarOf(AFX_IDW_DOCKBAR_LEFT), bar.GetParent());
    // The drag captures the mouse and has to give it up when it ends.
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    CRect docked = RectInFrame(bar, *frame);
    EXPECT_GT(docked.Height(), docked.Width());

    // The middle of the client area is near no side, so the bar floats.
    DragBarTo(CPoint(client.Width() / 2, client.Height() / 2));
    EXPECT_TRUE(bar.IsFloating());
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);   // the frame lays itself out again at idle
    EXPECT_EQ(0, frame->PaneRect().left);

    // A press that does not move is no drag; nor is a press on a button.
    CWnd* floating = bar.GetParentFrame();
    PressAt(bar, GrabPoint());
    ReleaseAt(bar, GrabPoint());
    EXPECT_EQ(floating, bar.GetParentFrame());
    CPoint button = ItemRect(bar, 0).CenterPoint();
    PressAt(bar, button);
    MoveTo(bar, FramePointInBar(CPoint(1, client.Height() / 2)), true);
    ReleaseAt(bar, FramePointInBar(CPoint(1, client.Height() / 2)));
    EXPECT_TRUE(bar.IsFloating());
}

// Floating keeps a record of the last docked side, so the second double click returns the bar to
// the bottom rather than to its default top.
TEST_F(DockingTest, DoubleClickingTheEmptySpaceFloatsAndDocksBackWhereTheBarWas)
{
    frame->DockControlBar(&bar, AFX_IDW_DOCKBAR_BOTTOM);
    frame->RecalcLayout();
    DoubleClickAt(bar, GrabPoint());
    EXPECT_TRUE(bar.IsFloating());
    DoubleClickAt(bar, GrabPoint());
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(DockBarOf(AFX_IDW_DOCKBAR_BOTTOM), bar.GetParent());
    // Clears what earlier steps may have recorded, so any command found below comes from the
    // button.
    frame->commands.clear();
    DoubleClickAt(bar, ItemRect(bar, 0).CenterPoint());   // on a button: two clicks
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_FALSE(frame->commands.empty());
}

TEST_F(DockingTest, ADialogBarIsItsTemplatesSizeInDialogUnits)
{
    // Takes the fixture's toolbar out of the layout, so that the dialog bar is placed at the very
    // top.
    frame->ShowControlBar(&bar, FALSE, FALSE);
    CDialogBar dialogBar;
    // No dialog template has this id. Creation fails, and the same object can be created properly
    // afterwards.
    EXPECT_FALSE(dialogBar.Create(frame, 9999, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_BAR_RULER));
    ASSERT_TRUE(dialogBar.Create(frame, IDD_TEST_DIALOGBAR, WS_CHILD | WS_VISIBLE | CBRS_TOP, ID_BAR_RULER));
    const DLGRESOURCE* dialog = CResourceTable::FindDialog(IDD_TEST_DIALOGBAR);
    ASSERT_NE(nullptr, dialog);
    // A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the
    // base height. With a base of 6 by 13, the 120 by 24 template becomes 120 * 6 / 4 = 180 by 24
    // * 13 / 8 = 39 pixels.
    CSize units = CDialogBar::DialogBaseUnits(*dialog);
    EXPECT_GT(units.cx, 4);   // an 8-point font is wider than a pixel a unit
    EXPECT_EQ(CSize(120 * units.cx / 4, 24 * units.cy / 8), dialogBar.CalcFixedLayout(FALSE, TRUE));
    frame->RecalcLayout();
    CRect placed = RectInFrame(dialogBar, *frame);
    CRect client;
    frame->GetClientRect(&client);
    // In the frame the bar keeps its computed height but is stretched to the full client width.
    EXPECT_EQ(CRect(0, 0, client.right, 24 * units.cy / 8), placed);

    CDialogBar plain;
    // This bar is created without WS_VISIBLE, as its size can be asked for without showing it or
    // laying out the frame.
    ASSERT_TRUE(plain.Create(frame, IDD_TEST_PLAIN_DIALOGBAR, WS_CHILD | CBRS_TOP, ID_BAR_COMBO));
    EXPECT_EQ(CSize(50, 10), plain.CalcFixedLayout(FALSE, TRUE));
}

}  // namespace docking_tests
