#include "app/rulers/HorzRulerBar.h"

#include <cstdlib>

#include "app/rulers/RulerDrawing.h"
#include "tests/app/RulerTestSupport.h"

namespace horz_ruler_bar_tests {

namespace {

// Client rows of the horizontal ruler that tell a short tick (its lower rows only) from a long
// one (reaching higher), below the labels.
const RulerFrameTest::TickProbe kProbe = {TRUE, {17, 18, 19, 20}, 15};

class HorzRuler : public RulerFrameTest {
protected:
    CHorzRulerBar& ruler() { return frame->m_wndHorzRuler; }
};

// Whether a pixel shows a label's ink: the labels' font is smoothed at their size, so their thin
// strokes show in shades from the ruler's face toward the text colour, rarely in the colour itself.
bool IsLabelInk(COLORREF pixel)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE), text = ::GetSysColor(COLOR_WINDOWTEXT);
    auto distance = [](COLORREF a, COLORREF b) {
        return std::abs(int(GetRValue(a)) - int(GetRValue(b))) + std::abs(int(GetGValue(a)) - int(GetGValue(b))) +
               std::abs(int(GetBValue(a)) - int(GetBValue(b)));
    };
    return pixel != face && distance(pixel, text) < distance(face, text);
}

// A ruler column holds a label's ink in its upper rows.
bool HasLabelInk(CWnd& wnd, int from, int to)
{
    for (int x = from; x < to; ++x)
        for (int y = 2; y < 12; ++y)
            if (IsLabelInk(RulerFrameTest::PixelOf(wnd, x, y)))
                return true;
    return false;
}

}  // namespace

// The ticks at every zoom step and unit: short ticks at the minor step, long ones at the middle
// and label steps, and below 40 pixels an inch only the middle ticks, short.
TEST_F(HorzRuler, TicksFollowTheUnitsStepsAtEachZoom)
{
    struct Case {
        UINT zoom;
        int unit;
    };
    // Units of one size draw the same scale, so the ruler keeps the first it met: each inch
    // entry here follows a unit of another size.
    const Case cases[] = {{4, 0}, {2, 0}, {6, 0}, {7, 0}, {4, 1}, {7, 1}, {4, 2}, {4, 3}, {4, 4}};
    for (const Case& c : cases) {
        app.SetCurrentUnit(c.unit);
        view->SetZoom(c.zoom);
        Idle();
        Repaint(ruler());
        const std::string what = "zoom " + std::to_string(c.zoom) + ", unit " + std::to_string(c.unit);
        const CUnitTableEntry& unit = GetUnitEntry(c.unit);
        ASSERT_EQ(unit.twipsPerUnit, ruler().GetUnit().twipsPerUnit) << what;
        const double perInch = PixelsPerInch(LOGPIXELSX);
        const int zeroX = ruler().GetZeroClientX();
        const int pageLeft = ruler().GetRulerInfo().pageRect[0];
        CRect client;
        ruler().GetClientRect(&client);
        const int mismatches = CountTickMismatches(ruler(), kProbe, 16, client.right - 2,
                                                   ExpectedTicks(unit, perInch, zeroX, -pageLeft), {}, what);
        EXPECT_EQ(0, mismatches) << what;
    }
    // From the last inch entry (1/8-inch ticks) to the first, of the same size: no change.
    app.SetCurrentUnit(0);
    Idle();
    EXPECT_EQ(GetUnitEntry(4).minorStep, ruler().GetUnit().minorStep);
    EXPECT_EQ(GetUnitEntry(4).snapStep, ruler().GetUnit().snapStep);
}

// Labels stand left of the long ticks, on both sides of the zero, and nowhere else.
TEST_F(HorzRuler, LabelsStandLeftOfTheLabelTicksOnBothSidesOfZero)
{
    view->SetZoom(4);
    view->OnScrollBy(CSize(-150, 0));
    Idle();
    Repaint(ruler());
    const double perInch = PixelsPerInch(LOGPIXELSX);
    const int zeroX = ruler().GetZeroClientX();
    const int inch = Px(1440, perInch);
    ASSERT_GT(zeroX - inch, 20) << "the scale must show an inch left of the zero";
    EXPECT_TRUE(HasLabelInk(ruler(), zeroX + inch - 8, zeroX + inch - 1));
    EXPECT_TRUE(HasLabelInk(ruler(), zeroX + 2 * inch - 8, zeroX + 2 * inch - 1));
    EXPECT_TRUE(HasLabelInk(ruler(), zeroX - inch - 8, zeroX - inch - 1));
    // The 0 itself, left of the zero's tick.
    EXPECT_TRUE(HasLabelInk(ruler(), zeroX - 8, zeroX - 1));
    // Nothing right of a label tick up to the middle of the inch.
    EXPECT_FALSE(HasLabelInk(ruler(), zeroX + inch + 1, zeroX + inch + inch / 2 - 8));
}

// Scrolling moves the horizontal scale; the scale's 0 stays over the page's left edge.
TEST_F(HorzRuler, ScrollingTheViewScrollsTheScale)
{
    view->SetZoom(2);
    Idle();
    const int before = ruler().GetZeroClientX();
    view->OnScrollBy(CSize(120, 0));
    Idle();
    EXPECT_EQ(before - 120, ruler().GetZeroClientX());
    const int vertical = frame->m_wndVertRuler.GetZeroClientY();
    view->OnScrollBy(CSize(0, 90));
    Idle();
    EXPECT_EQ(before - 120, ruler().GetZeroClientX());
    EXPECT_EQ(vertical - 90, frame->m_wndVertRuler.GetZeroClientY());
}

// While a text is edited the 0 moves to its column's left edge and the column shows white; the
// corner shows the tab-kind button instead of the origin symbol. Ending the editing undoes it.
TEST_F(HorzRuler, EditingMovesTheZeroToTheTextColumnAndShowsItsBand)
{
    view->SetZoom(4);
    Idle();
    const int pageZero = ruler().GetZeroClientX();
    Repaint(ruler());
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const double perInch = PixelsPerInch(LOGPIXELSX);

    EditedTextObj* pObj = StartEditing(CRect(1440, 1440, 5760, 4320));
    ASSERT_TRUE(ruler().IsEditing());
    EXPECT_EQ(4320 - 180 - 360, ruler().GetColumnWidth());
    EXPECT_EQ(ruler().GetRulerInfo().pageRect[0] + 1440 + 180, ruler().GetZeroPoint());
    const int zeroX = ruler().GetZeroClientX();
    EXPECT_NEAR(pageZero + Px(1440 + 180, perInch), zeroX, 1);
    Repaint(ruler());
    const int bandEnd = zeroX + Px(ruler().GetColumnWidth(), perInch);
    EXPECT_EQ(window, PixelOf(ruler(), zeroX + 20, 2 + 3));
    EXPECT_EQ(window, PixelOf(ruler(), bandEnd - 4, 2 + 3));
    EXPECT_EQ(face, PixelOf(ruler(), bandEnd + 4, 2 + 3));
    // Left of the 0 and its label.
    EXPECT_EQ(face, PixelOf(ruler(), zeroX - 12, 2 + 1));

    // A single-line text shows no column.
    pObj->singleLine = TRUE;
    Idle();
    EXPECT_FALSE(ruler().IsEditing());
    pObj->singleLine = FALSE;
    Idle();
    EXPECT_TRUE(ruler().IsEditing());

    StopEditing();
    EXPECT_FALSE(ruler().IsEditing());
    EXPECT_EQ(pageZero, ruler().GetZeroClientX());
    Repaint(ruler());
    EXPECT_EQ(face, PixelOf(ruler(), zeroX + 20, 2 + 3));
}

// The corner: the dotted origin symbol while nothing is edited, the framed tab-kind button
// while text is; the button's picture changes with each click and comes back after three.
TEST_F(HorzRuler, TheTabKindButtonCyclesThroughThreeKinds)
{
    auto corner = [&]() {
        Repaint(ruler());
        std::string picture;
        for (int y = 2; y < 17; ++y)
            for (int x = 0; x < 15; ++x)
                picture += IsInk(PixelOf(ruler(), x, y)) ? '#' : '.';
        return picture;
    };
    const std::string origin = corner();
    EXPECT_NE(std::string::npos, origin.find('#')) << "the origin symbol is drawn";
    StartEditing();
    CRulerTabTypeButton& button = ruler().GetTabTypeButton();
    EXPECT_EQ(CRulerTabTypeButton::kLeftTab, button.GetKind());
    const std::string left = corner();
    EXPECT_NE(origin, left);
    const CPoint inButton(5, ruler().m_cyTopBorder + 5);
    std::string seen[3] = {left};
    for (int click = 1; click <= 3; ++click) {
        Press(ruler(), inButton);
        Release(ruler(), inButton);
        EXPECT_EQ(click % 3, button.GetKind()) << click;
        EXPECT_EQ(click % 3, button.GetAnchorValue()) << click;
        EXPECT_EQ(nullptr, ruler().GetDraggedMarker());
        if (click < 3)
            seen[click] = corner();
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_NE(seen[0], seen[2]);
    EXPECT_EQ(left, corner());
}

// A press while nothing is edited pulls a horizontal guide out at the top of the visible area.
TEST_F(HorzRuler, APressWithoutTextEditingStartsAHorizontalGuide) { ExpectPressStartsAGuide(ruler(), FALSE); }

// The view's mouse moves reach both rulers through the frame: a dotted line at the pointer's
// document x on the top ruler and y on the left one, none while text is edited.
TEST_F(HorzRuler, TheViewsMouseMovesMoveTheMarksOnBothRulers)
{
    view->SetZoom(4);
    view->SetActive(TRUE);
    Idle();
    CVertRulerBar& vert = frame->m_wndVertRuler;
    Repaint(ruler());
    Repaint(vert);
    auto line = [](CWnd& wnd, BOOL horz, int along) {
        CRect client;
        wnd.GetClientRect(&client);
        std::string pixels;
        for (int across = 0; across < (horz ? client.bottom : client.right); ++across)
            pixels += std::to_string(horz ? PixelOf(wnd, along, across) : PixelOf(wnd, across, along)) + ",";
        return pixels;
    };
    const double perInch = PixelsPerInch(LOGPIXELSX);
    const CPoint client(300, 200);
    CPoint doc = client;
    view->ClientToDoc(doc);
    const int x = ruler().GetZeroClientX() + Px(doc.x, perInch);
    const int y = vert.GetZeroClientY() + Px(doc.y, PixelsPerInch(LOGPIXELSY));
    const std::string column = line(ruler(), TRUE, x);
    const std::string row = line(vert, FALSE, y);
    const std::string beside = line(ruler(), TRUE, x + 3);

    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    EXPECT_TRUE(ruler().IsMouseLineShown());
    EXPECT_TRUE(vert.IsMouseLineShown());
    EXPECT_EQ(doc, frame->m_ptCursor);
    EXPECT_NE(column, line(ruler(), TRUE, x));
    EXPECT_NE(row, line(vert, FALSE, y));
    EXPECT_EQ(beside, line(ruler(), TRUE, x + 3));
    // The mark lines up with the pointer: the ruler's x is the view's, seen on the screen.
    CPoint onScreen(x, 0);
    ruler().ClientToScreen(&onScreen);
    CPoint pointer = client;
    view->ClientToScreen(&pointer);
    EXPECT_NEAR(pointer.x, onScreen.x, 1);

    // The next move takes the mark away from there.
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x + 50, client.y + 40));
    EXPECT_EQ(column, line(ruler(), TRUE, x));
    EXPECT_EQ(row, line(vert, FALSE, y));

    StartEditing();
    const CPoint stored = frame->m_ptCursor;
    view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    EXPECT_EQ(stored, frame->m_ptCursor);
}

}  // namespace horz_ruler_bar_tests
