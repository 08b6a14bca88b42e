/*
 * Drives a real CStatusBar docked in a test frame and checks both what it reports and what it
 * paints. The fixture creates a 640 by 300 frame and the bar; a test then loads panes with
 * SetIndicators, lays the frame out and reads pane texts, styles and rectangles back. Order
 * matters: pane rectangles are read after RecalcLayout or a flushed resize, since that is when the
 * stretching pane gets its width. Where text can be stored yet not drawn, a snapshot of the bar is
 * searched for pixels that differ from the button face.
 */
#include "platform/ui/StatusBar.h"

#include <gtest/gtest.h>

#include "BarTestSupport.h"
#include "platform/gdi/SysColors.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "tests/data/ui/BarsResource.h"

namespace status_bar_tests {

namespace {

const int kPaneMargins = 6;   // a pane is its text width and three pixels on either side
const int kPaneGap = 2;
// The last pane ends this far short of the client's right edge.
const int kGripWidth = 16;

class StatusBarTest : public BarFrameTest {
protected:
    CStatusBar bar;

    void SetUp() override
    {
        CreateFrame(640, 300);
        // A fatal assertion inside CreateFrame leaves that helper but not SetUp, so the failure
        // has to be asked for here; otherwise the bar would be created on a frame that may not
        // exist.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(bar.Create(frame));
    }

    // In the bar's own coordinates, so the result can index straight into a snapshot of the bar.
    CRect PaneRect(int index)
    {
        CRect rect;
        bar.GetItemRect(index, &rect);
        return rect;
    }

    // Whether anything but the face colour shows inside the pane's edges.
    bool PaneShowsSomething(int index)
    {
        QImage shown = Snapshot(bar);
        CRect pane = PaneRect(index);
        // Two pixels come off each side so that a border is not mistaken for text.
        pane.DeflateRect(2, 2);
        COLORREF face = GetSysColor(COLOR_BTNFACE);
        // qRgb sets alpha to 255, and the comparison below covers all four channels, so it relies
        // on the snapshot being opaque.
        QRgb faceRgb = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
        for (int y = pane.top; y < pane.bottom; ++y)
            for (int x = pane.left; x < pane.right; ++x)
                if (shown.pixel(x, y) != faceRgb)
                    return true;
        return false;
    }
};

}  // namespace

TEST_F(StatusBarTest, IndicatorsShowTheirStringsAndTheMessagePaneTakesTheSpareWidth)
{
    // The separator in front becomes pane 0, the message pane; the two indicators after it take
    // their texts from the string resources with the same ids.
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
    ASSERT_TRUE(bar.SetIndicators(indicators, 3));
    frame->RecalcLayout();
    EXPECT_EQ(CString("CAP"), bar.GetPaneText(1));
    EXPECT_EQ(CString("NUM"), bar.GetPaneText(2));
    EXPECT_EQ(SBPS_STRETCH | SBPS_NOBORDERS, bar.GetPaneStyle(0));
    EXPECT_EQ(1, bar.CommandToIndex(ID_INDICATOR_CAPS));
    EXPECT_EQ(UINT(ID_INDICATOR_NUM), bar.GetItemID(2));

    // Along the bottom, the full width; the panes run left to right up to the size grip.
    CRect client;
    frame->GetClientRect(&client);
    CRect placed = RectInFrame(bar, *frame);
    EXPECT_EQ(client.bottom, placed.bottom);
    // What the frame keeps for its content ends exactly where the bar begins, so the two neither
    // overlap nor leave a gap.
    EXPECT_EQ(CRect(0, 0, client.right, placed.top), frame->PaneRect());
    EXPECT_EQ(0, PaneRect(0).left);
    EXPECT_EQ(PaneRect(0).right + kPaneGap, PaneRect(1).left);
    EXPECT_EQ(PaneRect(1).right + kPaneGap, PaneRect(2).left);
    EXPECT_EQ(client.right - kGripWidth, PaneRect(2).right);
    UINT id = 0, style = 0;
    int capsWidth = 0;
    bar.GetPaneInfo(1, id, style, capsWidth);
    EXPECT_GT(capsWidth, 0);
    // GetPaneInfo reports the text width without margins, GetItemRect the pane with them: a text
    // width of 24 would give a pane of 30.
    EXPECT_EQ(capsWidth + kPaneMargins, PaneRect(1).Width());

    // A wider frame widens only the message pane.
    CRect before = PaneRect(0);
    // SWP_NOMOVE makes the two zeros irrelevant; the frame grows from 640 to 740, which is the 100
    // expected in pane 0.
    frame->SetWindowPos(nullptr, 0, 0, 740, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    FlushEvents();
    EXPECT_EQ(before.Width() + 100, PaneRect(0).Width());
    EXPECT_EQ(capsWidth + kPaneMargins, PaneRect(1).Width());
}

TEST_F(StatusBarTest, AnIndicatorWithoutAStringFails)
{
    // 34999 stands for an id with no string resource; one such entry makes the whole call fail.
    const UINT indicators[] = {ID_SEPARATOR, 34999};
    EXPECT_FALSE(bar.SetIndicators(indicators, 2));
    // A negative count is refused even though the array itself is valid.
    EXPECT_FALSE(bar.SetIndicators(indicators, -1));
}

TEST_F(StatusBarTest, PaneInfoSetsWidthsAndPaneTextIsShown)
{
    const UINT panes[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    ASSERT_TRUE(bar.SetIndicators(panes, 4));
    // Each width is different, so a mix-up between panes would show in the rectangles below.
    bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NOBORDERS, 60);
    bar.SetPaneInfo(2, ID_SEPARATOR, SBPS_NOBORDERS, 120);
    bar.SetPaneInfo(3, ID_SEPARATOR, SBPS_NORMAL, 200);
    frame->RecalcLayout();
    // Starts at 1 because the expected id is 0: an untouched variable would fail the check.
    UINT id = 1, style = 0;
    int width = 0;
    bar.GetPaneInfo(2, id, style, width);
    EXPECT_EQ(0u, id);
    EXPECT_EQ(UINT(SBPS_NOBORDERS), style);
    EXPECT_EQ(120, width);
    EXPECT_EQ(60 + kPaneMargins, PaneRect(1).Width());
    EXPECT_EQ(120 + kPaneMargins, PaneRect(2).Width());
    EXPECT_EQ(200 + kPaneMargins, PaneRect(3).Width());

    // Taken while the pane has no text, this shows that the later hit comes from the text and not
    // from a border.
    EXPECT_FALSE(PaneShowsSomething(2));
    EXPECT_TRUE(bar.SetPaneText(2, "Page 1"));
    EXPECT_EQ(CString("Page 1"), bar.GetPaneText(2));
    EXPECT_TRUE(PaneShowsSomething(2));
    // Index 4 is one past the last of the four panes: setting is refused and reading gives an
    // empty string.
    EXPECT_FALSE(bar.SetPaneText(4, "nowhere"));
    EXPECT_EQ(CString(), bar.GetPaneText(4));

    // The frame's message text arrives as the bar's window text: pane 0.
    frame->SetMessageText("Drawing a rectangle");
    EXPECT_EQ(CString("Drawing a rectangle"), bar.GetPaneText(0));
    CString text;
    bar.GetWindowText(text);
    EXPECT_EQ(CString("Drawing a rectangle"), text);
}

TEST_F(StatusBarTest, UpdateUIHidesTheTextOfDisabledIndicators)
{
    const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
    ASSERT_TRUE(bar.SetIndicators(indicators, 2));
    frame->RecalcLayout();
    EXPECT_TRUE(PaneShowsSomething(1));
    // The frame's key indicator handler disables CAP while Caps Lock is off, as it is here.
    ASSERT_EQ(0, ::GetKeyState(VK_CAPITAL) & 1);
    // SendMessage returns after the bar has handled the update, so the style can be read without
    // running the event loop.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_NE(0u, bar.GetPaneStyle(1) & SBPS_DISABLED);
    EXPECT_FALSE(PaneShowsSomething(1));
    // Disabling affects the drawing alone; the stored string stays and is there for when the pane
    // is enabled again.
    EXPECT_EQ(CString("CAP"), bar.GetPaneText(1));
}

}  // namespace status_bar_tests
