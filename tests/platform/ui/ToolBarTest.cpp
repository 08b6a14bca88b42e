#include "platform/ui/ToolBar.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "platform/gdi/SysColors.h"
#include "platform/res/FrameworkIds.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "tests/data/ui/BarsResource.h"

namespace tool_bar_tests {

namespace {

const DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;
const int kButtonWidth = 23;    // the 16 by 15 pictures plus the button's edges
const int kButtonHeight = 22;
const int kSeparatorWidth = 8;

class ToolBarTest : public BarFrameTest {
protected:
    CToolBar bar;

    void CreateBar(DWORD style = kBarStyle)
    {
        ASSERT_TRUE(bar.Create(frame, style));
        ASSERT_TRUE(bar.LoadToolBar(IDR_TEST_BAR));
        frame->RecalcLayout();
    }

    CRect ItemRect(int index)
    {
        CRect rect;
        bar.GetItemRect(index, &rect);
        return rect;
    }

    CPoint Center(int index) { return ItemRect(index).CenterPoint(); }

    void IdleUpdate() { bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE); }

    // The pixel at the middle of a button's picture, as the bar shows it.
    QRgb PictureMiddle(int index)
    {
        QImage shown = Snapshot(bar);
        CPoint middle = Center(index);
        return shown.pixel(middle.x, middle.y) & 0xFFFFFF;
    }
};

QRgb Rgb(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)) & 0xFFFFFF; }

}  // namespace

TEST_F(ToolBarTest, LoadToolBarMakesOneButtonPerIdAndSeparatorsInRow)
{
    CreateBar();
    ASSERT_EQ(5, bar.GetCount());
    EXPECT_EQ(UINT(ID_BAR_FIRST), bar.GetItemID(0));
    EXPECT_EQ(UINT(ID_SEPARATOR), bar.GetItemID(2));
    EXPECT_EQ(UINT(ID_BAR_FOURTH), bar.GetItemID(4));
    EXPECT_EQ(3, bar.CommandToIndex(ID_BAR_THIRD));
    EXPECT_EQ(-1, bar.CommandToIndex(ID_BAR_COMBO));
    EXPECT_EQ(TBBS_SEPARATOR, bar.GetButtonStyle(2));

    // The borders inset the first button; separators are narrow gaps in the row.
    CRect first = ItemRect(0);
    EXPECT_EQ(CRect(6, 3, 6 + kButtonWidth, 3 + kButtonHeight), first);
    EXPECT_EQ(first.right, ItemRect(1).left);
    EXPECT_EQ(kSeparatorWidth, ItemRect(2).Width());
    EXPECT_EQ(ItemRect(2).right, ItemRect(3).left);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(first.top, ItemRect(i).top) << i;

    // Docked along the frame's top, the bar spans it and is as high as a button and its borders.
    CRect client;
    frame->GetClientRect(&client);
    CRect placed = RectInFrame(bar, *frame);
    EXPECT_EQ(CRect(0, 0, client.right, 3 + kButtonHeight + 3 + 2), placed);
    EXPECT_EQ(placed.bottom, frame->PaneRect().top);
}

TEST_F(ToolBarTest, SeparatorWidenedForAControlMovesTheButtonsAfterIt)
{
    CreateBar();
    int thirdLeft = ItemRect(3).left;
    bar.SetButtonInfo(2, ID_BAR_COMBO, TBBS_SEPARATOR, 100);
    UINT id = 0, style = 0;
    int width = 0;
    bar.GetButtonInfo(2, id, style, width);
    EXPECT_EQ(UINT(ID_BAR_COMBO), id);
    EXPECT_EQ(TBBS_SEPARATOR, style);
    EXPECT_EQ(100, width);
    EXPECT_EQ(100, ItemRect(2).Width());
    EXPECT_EQ(thirdLeft + 100 - kSeparatorWidth, ItemRect(3).left);

    // A control the program put over the separator moves with it.
    CWnd combo;
    CRect slot = ItemRect(2);
    ASSERT_TRUE(combo.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, slot, &bar, ID_BAR_COMBO));
    bar.SetButtonInfo(0, ID_BAR_FIRST, TBBS_SEPARATOR, 40);
    EXPECT_EQ(ItemRect(2), RectInFrame(combo, bar));
    EXPECT_EQ(ID_BAR_COMBO, bar.OnToolHitTest(ItemRect(2).CenterPoint()));
}

TEST_F(ToolBarTest, BadIndexesAndMissingResourcesFailCleanly)
{
    CreateBar();
    CRect rect(1, 2, 3, 4);
    bar.GetItemRect(5, &rect);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_EQ(0u, bar.GetItemID(-1));
    EXPECT_EQ(0u, bar.GetButtonStyle(99));
    bar.SetButtonStyle(99, TBBS_CHECKED);
    bar.SetButtonInfo(-1, ID_BAR_FIRST, TBBS_BUTTON, 0);
    EXPECT_EQ(5, bar.GetCount());

    CToolBar other;
    EXPECT_FALSE(other.Create(nullptr));
    ASSERT_TRUE(other.Create(frame, kBarStyle, ID_BAR_RULER));
    EXPECT_FALSE(other.LoadToolBar(IDR_TEST_NO_PICTURE));   // the toolbar is there, its picture not
    EXPECT_FALSE(other.LoadToolBar(9999));
    EXPECT_FALSE(other.LoadBitmap(9999));
    EXPECT_FALSE(other.SetBitmap(nullptr));
    EXPECT_FALSE(other.SetButtons(nullptr, -1));
}

TEST_F(ToolBarTest, ClickSendsTheCommandToTheOwnerOnlyWhenReleasedOverTheButton)
{
    CreateBar();
    ClickAt(bar, Center(0));
    EXPECT_EQ(std::vector<UINT>{ID_BAR_FIRST}, frame->commands);

    // Held down the button is pressed; dragged off it pops up, and letting go there does nothing.
    frame->commands.clear();
    PressAt(bar, Center(1));
    EXPECT_NE(0u, bar.GetButtonStyle(1) & TBBS_PRESSED);
    MoveTo(bar, Center(4), true);
    EXPECT_EQ(0u, bar.GetButtonStyle(1) & TBBS_PRESSED);
    ReleaseAt(bar, Center(4));
    EXPECT_TRUE(frame->commands.empty());

    // Dragged off and back on, it goes down again and the release counts.
    PressAt(bar, Center(1));
    MoveTo(bar, Center(4), true);
    MoveTo(bar, Center(1), true);
    EXPECT_NE(0u, bar.GetButtonStyle(1) & TBBS_PRESSED);
    ReleaseAt(bar, Center(1));
    EXPECT_EQ(std::vector<UINT>{ID_BAR_SECOND}, frame->commands);
    EXPECT_EQ(0u, bar.GetButtonStyle(1) & TBBS_PRESSED);
    EXPECT_EQ(nullptr, CWnd::GetCapture());

    frame->commands.clear();
    ClickAt(bar, Center(2));   // a separator
    EXPECT_TRUE(frame->commands.empty());
}

TEST_F(ToolBarTest, CheckBoxButtonsToggleAndGroupsKeepOneDown)
{
    CreateBar();
    bar.SetButtonStyle(0, TBBS_CHECKBOX);
    ClickAt(bar, Center(0));
    EXPECT_NE(0u, bar.GetButtonStyle(0) & TBBS_CHECKED);
    ClickAt(bar, Center(0));
    EXPECT_EQ(0u, bar.GetButtonStyle(0) & TBBS_CHECKED);

    bar.SetButtonStyle(3, TBBS_CHECKGROUP | TBBS_CHECKED);
    bar.SetButtonStyle(4, TBBS_CHECKGROUP);
    ClickAt(bar, Center(4));
    EXPECT_EQ(0u, bar.GetButtonStyle(3) & TBBS_CHECKED);
    EXPECT_NE(0u, bar.GetButtonStyle(4) & TBBS_CHECKED);
    ClickAt(bar, Center(4));   // the one down stays down
    EXPECT_NE(0u, bar.GetButtonStyle(4) & TBBS_CHECKED);
}

TEST_F(ToolBarTest, UpdateUIDisablesAndChecksThroughTheFramesRouting)
{
    const UINT unhandled = 34999;
    const UINT ids[] = {ID_BAR_FIRST, ID_BAR_SECOND, ID_SEPARATOR, ID_BAR_THIRD, unhandled};
    CreateBar();
    ASSERT_TRUE(bar.SetButtons(ids, 5));
    frame->enableSecond = FALSE;
    frame->checkThird = 1;
    IdleUpdate();
    EXPECT_EQ(0u, bar.GetButtonStyle(0) & TBBS_DISABLED);
    EXPECT_NE(0u, bar.GetButtonStyle(1) & TBBS_DISABLED);
    EXPECT_EQ(TBBS_CHECKBOX | TBBS_CHECKED, bar.GetButtonStyle(3));
    EXPECT_NE(0u, bar.GetButtonStyle(4) & TBBS_DISABLED);   // nobody handles it

    ClickAt(bar, Center(1));
    EXPECT_TRUE(frame->commands.empty());

    frame->enableSecond = TRUE;
    frame->checkThird = 2;
    IdleUpdate();
    EXPECT_EQ(0u, bar.GetButtonStyle(1) & TBBS_DISABLED);
    EXPECT_EQ(TBBS_CHECKBOX | TBBS_INDETERMINATE, bar.GetButtonStyle(3));
    ClickAt(bar, Center(1));
    EXPECT_EQ(std::vector<UINT>{ID_BAR_SECOND}, frame->commands);
}

TEST_F(ToolBarTest, DisabledButtonsShowTheirPictureEmbossed)
{
    CreateBar();
    // The second picture is a red square on the button face.
    EXPECT_EQ(qRgb(255, 0, 0) & 0xFFFFFF, PictureMiddle(1));
    QImage before = Snapshot(bar);

    frame->enableSecond = FALSE;
    IdleUpdate();
    EXPECT_EQ(Rgb(GetSysColor(COLOR_BTNSHADOW)), PictureMiddle(1));
    QImage after = Snapshot(bar);
    CRect second = ItemRect(1);
    QRect button(second.left, second.top, second.Width(), second.Height());
    EXPECT_NE(before.copy(button), after.copy(button));
    CRect first = ItemRect(0);
    QRect untouched(first.left, first.top, first.Width(), first.Height());
    EXPECT_EQ(before.copy(untouched), after.copy(untouched));

    // Checked, the button is sunk in: the picture moves a pixel down and right.
    frame->enableSecond = TRUE;
    IdleUpdate();
    CPoint corner = ItemRect(1).TopLeft();
    QImage raised = Snapshot(bar);
    bar.SetButtonStyle(1, TBBS_CHECKBOX | TBBS_CHECKED);
    QImage sunk = Snapshot(bar);
    // The square's top-left corner is 4 + 3 pixels in (its place in the cell, the cell's in the button).
    EXPECT_EQ(qRgb(255, 0, 0), raised.pixel(corner.x + 7, corner.y + 6));
    EXPECT_NE(qRgb(255, 0, 0), sunk.pixel(corner.x + 7, corner.y + 6));
    EXPECT_EQ(qRgb(255, 0, 0), sunk.pixel(corner.x + 8, corner.y + 7));
}

TEST_F(ToolBarTest, HoveringShowsTheToolTipAndTheStatusPrompt)
{
    CreateBar();
    MoveTo(bar, Center(0));
    EXPECT_EQ(QString("First"), bar.GetWidget()->toolTip());
    ASSERT_FALSE(frame->prompts.empty());
    EXPECT_EQ(UINT(ID_BAR_FIRST), frame->prompts.back());

    MoveTo(bar, Center(3));   // its string has no tool tip part
    EXPECT_EQ(QString(), bar.GetWidget()->toolTip());
    EXPECT_EQ(UINT(ID_BAR_THIRD), frame->prompts.back());

    MoveTo(bar, Center(2));   // over a separator the idle prompt comes back
    EXPECT_EQ(UINT(AFX_IDS_IDLEMESSAGE), frame->prompts.back());

    MoveTo(bar, Center(1));
    EXPECT_EQ(UINT(ID_BAR_SECOND), frame->prompts.back());
    bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(UINT(AFX_IDS_IDLEMESSAGE), frame->prompts.back());
}

TEST_F(ToolBarTest, WithoutFlyByOnlyAPressShowsThePrompt)
{
    CreateBar(WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS);
    MoveTo(bar, Center(0));
    EXPECT_TRUE(frame->prompts.empty());
    EXPECT_EQ(QString("First"), bar.GetWidget()->toolTip());
    PressAt(bar, Center(0));
    EXPECT_EQ(std::vector<UINT>{ID_BAR_FIRST}, frame->prompts);
    ReleaseAt(bar, Center(0));
    EXPECT_EQ(UINT(AFX_IDS_IDLEMESSAGE), frame->prompts.back());
}

TEST_F(ToolBarTest, DynamicBarWrapsAtTheLastSeparatorThatFits)
{
    CreateBar(WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    // Two buttons, a separator and two buttons do not fit in 60 pixels: the separator ends the
    // first row and the rows come out even.
    CRect inside;
    bar.CalcInsideRect(inside, TRUE);
    CSize size = bar.CalcDynamicLayout(60 - inside.Width(), LM_HORZ | LM_COMMIT);
    EXPECT_EQ(ItemRect(0).left, ItemRect(3).left);
    EXPECT_EQ(ItemRect(0).top + kButtonHeight + kSeparatorWidth * 2 / 3, ItemRect(3).top);
    EXPECT_EQ(ItemRect(3).top, ItemRect(4).top);
    EXPECT_EQ(CSize(2 * kButtonWidth - inside.Width(), 2 * kButtonHeight + 5 - inside.Height()), size);
    // The width the rows need is remembered for the floating layout.
    EXPECT_EQ(UINT(2 * kButtonWidth), bar.m_nMRUWidth);
    EXPECT_EQ(size, bar.CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH));

    // Turned into a column, every button has a row of its own; the separator is a gap below.
    bar.SetBarStyle((bar.GetBarStyle() & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | CBRS_ALIGN_LEFT);
    const int column[] = {0, 1, 3, 4};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(ItemRect(0).left, ItemRect(column[i]).left) << column[i];
        EXPECT_EQ(ItemRect(column[i - 1]).bottom + (column[i] == 3 ? 5 : 0), ItemRect(column[i]).top) << column[i];
    }
}

}  // namespace tool_bar_tests
