// The colour grids in real windows: their cells and frames, what a click chooses and whom it
// tells, the clicks that choose nothing, and the scrolling grid's range and frames.
#include <gtest/gtest.h>

#include <vector>

#include <QImage>
#include <QWidget>

#include "commands/TelvaView.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/ColorScrollGridWnd.h"
#include "dialogs/PaletteGridWnd.h"
#include "dialogs/PictureColorGridWnd.h"
#include "dialogs/SwatchGridWnd.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "shapes/DrawRectCurve.h"
#include "tests/dialogs/ColorTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace color_grids_tests {

namespace {

using namespace ColorMessages;

// Puts grids into a parent that records their messages, beside a real document view, so a test can
// check both receivers of a click.
class ColourGrids : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.Resize(400, 300);
        window.doc->OnNewDocument();
        parent.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 400), window.main, 1);
    }
    // SetupGrid comes first because it fixes the rectangle, the cell size and the selection that
    // the window is then created with. By default the view is not told, so a test must ask for
    // that with bNotifyView.
    template <class Grid>
    void Make(Grid& grid, const CRect& rect, COLORREF colour, BOOL bSet, WORD id = 1, BOOL bNotifyView = FALSE)
    {
        grid.SetupGrid(rect, colour, bSet, id, bNotifyView);
        ASSERT_TRUE(grid.CreateGrid(&parent, 157));
    }
    // Gives a grid that notifies the view something to colour. Tests that look only at the grid or
    // its parent leave this out.
    CDrawRectCurve* SelectRect()
    {
        auto* rect = new CDrawRectCurve(CRect(1000, 1000, 3000, 2000));
        window.doc->Add(rect);
        window.view->Select(rect, TRUE);
        return rect;
    }

    ViewWindow window;
    RecordingParent parent;
};

TEST_F(ColourGrids, SetUpFitsTheCellsAndSelectsTheGivenColourOnlyWhenItIsSetAndInTheTable)
{
    struct Case {
        COLORREF colour;
        BOOL set;
        int selected;
    };
    // Red appears twice to show that bSet decides: with FALSE nothing is selected although cell 24
    // holds the colour. The last colour is set but is not in the table, which also gives -1.
    const Case cases[] = {
        {RGB(255, 255, 255), TRUE, 5},
        {RGB(255, 0, 0), TRUE, 24},
        {RGB(255, 0, 0), FALSE, -1},
        {RGB(1, 2, 3), TRUE, -1},
    };
    for (const Case& c : cases) {
        CPaletteGridWnd grid;
        grid.SetupGrid(CRect(4, 4, 104, 84), c.colour, c.set, 1, FALSE);
        EXPECT_EQ(grid.m_nSelected, c.selected);
        EXPECT_EQ(grid.m_nCellWidth, 16);    // 100 / 6
        EXPECT_EQ(grid.m_nCellHeight, 11);   // 80 / 7
    }
    CSwatchGridWnd swatches;
    swatches.SetupGrid(CRect(0, 0, 180, 140), RGB(0, 0, 0), TRUE, 1, FALSE);
    // Black is the last cube cell. The sizes below follow from 18 columns and 14 rows: 180 / 18
    // and 140 / 14 are both 10.
    EXPECT_EQ(swatches.m_nSelected, 215);
    EXPECT_EQ(swatches.m_crChosen, RGB(0, 0, 0));
    EXPECT_EQ(swatches.m_nCellWidth, 10);
    EXPECT_EQ(swatches.m_nCellHeight, 10);
    CPictureColorGridWnd picture;
    picture.SetupGrid(CRect(0, 0, 160, 160), RGB(9, 9, 9), TRUE, 1, FALSE);
    // Unlike the other two grids, this one starts on cell 0 here, although the colour given is set
    // and is neither black nor white.
    EXPECT_EQ(picture.m_nSelected, 0);
}

TEST_F(ColourGrids, TheSwatchTableRunsThroughTheCubeThenTheDarkColoursAndTheGreys)
{
    CSwatchGridWnd grid;
    // Cube cells count each channel down from 255 in steps of 51, blue fastest, then green, then
    // red. Cell 1 lowers blue to 204, cell 6 lowers green, and 5 * 36 + 5 * 6 + 5 = 215 is black.
    // The entries from 216 on are probed at their start, in the middle and near the end.
    const std::pair<int, COLORREF> entries[] = {
        {0, RGB(255, 255, 255)}, {1, RGB(255, 255, 204)}, {6, RGB(255, 204, 255)}, {215, RGB(0, 0, 0)},
        {216, RGB(0, 0, 128)},   {222, RGB(128, 128, 128)}, {223, RGB(0, 0, 85)}, {248, RGB(170, 170, 170)},
        {249, RGB(216, 216, 216)}, {251, RGB(242, 242, 242)},
    };
    for (const auto& [cell, colour] : entries)
        EXPECT_EQ(grid.GetDisplayColor(cell), colour) << cell;
}

TEST_F(ColourGrids, AClickFillsTheSelectionThroughTheViewAndTellsTheParent)
{
    CDrawRectCurve* rect = SelectRect();
    CPaletteGridWnd grid;
    // The size divides evenly into 6 columns of 16 and 7 rows of 12, which the click positions
    // below rely on. The id does double duty: it makes the view change the fill and comes back to
    // the parent as wParam.
    Make(grid, CRect(0, 0, 96, 84), RGB(0, 0, 0), FALSE, static_cast<WORD>(kFillColor), TRUE);
    ASSERT_EQ(grid.m_nSelected, -1);
    // Red is cell 24: row 4, column 0.
    Click(grid, CPoint(5, 4 * 12 + 5));
    EXPECT_EQ(grid.m_nSelected, 24);
    EXPECT_EQ(grid.m_crChosen, RGB(255, 0, 0));
    EXPECT_EQ(rect->m_fill.colour, RGB(255, 0, 0));
    // The view handles the click as one undoable change; the second click on the same cell adds
    // another, although the fill is already red.
    EXPECT_EQ(window.doc->GetUndoStack().GetUndoCount(), 1);
    ASSERT_EQ(parent.messages.size(), 1u);
    EXPECT_EQ(parent.messages[0].message, kChosen);
    EXPECT_EQ(parent.messages[0].wParam, kFillColor);
    EXPECT_EQ(parent.messages[0].colour, RGB(255, 0, 0));
    // The same cell again tells them again.
    Click(grid, CPoint(5, 4 * 12 + 5));
    EXPECT_EQ(parent.messages.size(), 2u);
    EXPECT_EQ(window.doc->GetUndoStack().GetUndoCount(), 2);
}

TEST_F(ColourGrids, ClicksBesideOrBelowTheCellsChooseNothing)
{
    CDrawRectCurve* rect = SelectRect();
    const COLORREF before = rect->m_fill.colour;
    CPaletteGridWnd grid;
    // 100 by 90 leaves a 4-pixel strip right of the cells and 6 pixels below them.
    grid.SetupGrid(CRect(0, 0, 100, 90), 0, FALSE, static_cast<WORD>(kFillColor), TRUE);
    ASSERT_TRUE(grid.CreateGrid(&parent, 157));
    // Gives the window its full 100 by 90, so that both points lie inside it and it is the grid
    // that turns the clicks down.
    grid.MoveWindow(0, 0, 100, 90);
    // The cells end at 6 * 16 = 96 and 7 * 12 = 84, so x 98 and y 87 each lie just past them,
    // while the other coordinate is over a cell.
    for (CPoint p : {CPoint(98, 10), CPoint(10, 87)}) {
        Click(grid, p);
        EXPECT_EQ(grid.m_nSelected, -1);
    }
    EXPECT_TRUE(parent.messages.empty());
    EXPECT_EQ(rect->m_fill.colour, before);
    EXPECT_EQ(window.doc->GetUndoStack().GetUndoCount(), 0);
}

TEST_F(ColourGrids, FramesAreTheInverseOrWhiteOnThePaletteGridAndByRowOnTheSwatches)
{
    CPaletteGridWnd palette;
    // Cell 7, (153, 0, 255): framed 2 pixels in with its inverse.
    Make(palette, CRect(0, 0, 96, 84), RGB(153, 0, 255), TRUE);
    const QImage paletteImage = Grab(palette);
    SavePicture(paletteImage, "palette-grid");
    // Cell 7 is row 1, column 1, so its corner is at (16, 12). Two pixels in lies on the frame,
    // whose colour is 255 less each channel; five pixels in is past the frame and shows the cell's
    // own colour.
    EXPECT_EQ(paletteImage.pixel(16 + 2, 12 + 5), qRgb(102, 255, 0));
    EXPECT_EQ(paletteImage.pixel(16 + 5, 12 + 5), qRgb(153, 0, 255));
    // Cell 2, (153, 153, 153), lies too close to its inverse: white.
    palette.SelectColor(RGB(153, 153, 153));
    // The inverse would be (102, 102, 102), only 51 away in each channel, and would hardly show.
    EXPECT_EQ(Grab(palette).pixel(2 * 16 + 2, 5), qRgb(255, 255, 255));

    CSwatchGridWnd swatches;
    // Starts at y 100, below the palette grid that ends at 84, because both are children of the
    // same parent and must not cover each other.
    swatches.SetupGrid(CRect(0, 100, 180, 240), RGB(255, 255, 255), TRUE, 1, FALSE);
    ASSERT_TRUE(swatches.CreateGrid(&parent, 158));
    const QImage image = Grab(swatches);
    SavePicture(image, "swatch-grid");
    struct Case {
        COLORREF colour;
        int cell;
        QRgb frame;
    };
    // Even rows get a black frame and odd rows a white one, as the first four entries show. Cell
    // 251 breaks the pattern: it is in row 13, column 17, yet its frame is black, so the row alone
    // does not decide for the last greys.
    const Case cases[] = {
        {RGB(255, 255, 255), 0, qRgb(0, 0, 0)},        // row 0
        {RGB(255, 102, 255), 18, qRgb(255, 255, 255)},  // row 1
        {RGB(204, 255, 255), 36, qRgb(0, 0, 0)},        // row 2
        {RGB(0, 0, 0), 215, qRgb(255, 255, 255)},       // row 11
        {RGB(242, 242, 242), 251, qRgb(0, 0, 0)},       // the last grey
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(swatches.SelectColor(c.colour));
        ASSERT_EQ(swatches.m_nSelected, c.cell);
        // Turns the cell number into a pixel with 18 cells a row, 10 pixels each. Cell 36 is row
        // 2, column 0, so the pixel read is (2, 25), on the frame's left side.
        EXPECT_EQ(Grab(swatches).pixel((c.cell % 18) * 10 + 2, (c.cell / 18) * 10 + 5), c.frame) << c.cell;
    }
}

TEST_F(ColourGrids, SwatchSelectColorClearsTheFrameForAColourNotInTheTable)
{
    CSwatchGridWnd grid;
    Make(grid, CRect(0, 0, 180, 140), RGB(255, 255, 255), TRUE);
    EXPECT_TRUE(grid.SelectColor(RGB(0, 0, 128)));
    EXPECT_EQ(grid.m_nSelected, 216);
    EXPECT_EQ(grid.m_crChosen, RGB(0, 0, 128));
    // A colour that is not found removes the selection but leaves m_crChosen at the last one
    // found. m_crChosen is therefore no sign that a cell is selected.
    EXPECT_FALSE(grid.SelectColor(RGB(1, 2, 3)));
    EXPECT_EQ(grid.m_nSelected, -1);
    EXPECT_EQ(grid.m_crChosen, RGB(0, 0, 128));
    Click(grid, CPoint(5, 5));
    ASSERT_EQ(parent.messages.size(), 1u);
    EXPECT_EQ(parent.messages[0].wParam, 0u);
    // This grid's message carries no colour, unlike those of the palette and picture grids, so the
    // chosen one is checked in m_crChosen.
    EXPECT_FALSE(parent.messages[0].hasColour);
    EXPECT_EQ(grid.m_crChosen, RGB(255, 255, 255));
}

TEST_F(ColourGrids, ThePictureGridPaintsItsPlainColoursAndPassesTheChosenOne)
{
    CPictureColorGridWnd grid;
    Make(grid, CRect(0, 0, 160, 160), 0, FALSE);
    const QImage image = Grab(grid);
    SavePicture(image, "picture-grid");
    // The grid has 16 cells a row, each 10 pixels square: row 7, column 5 is 7 * 16 + 5 = 117, a
    // grey with that same value in each channel.
    EXPECT_EQ(image.pixel(10 * 5 + 5, 10 * 7 + 5), qRgb(117, 117, 117));   // cell 117
    // Row 15, column 15 is the last cell, 255, which is white.
    Click(grid, CPoint(10 * 15 + 5, 10 * 15 + 5));
    ASSERT_EQ(parent.messages.size(), 1u);
    EXPECT_EQ(parent.messages[0].wParam, 0u);
    EXPECT_EQ(parent.messages[0].colour, RGB(255, 255, 255));
}

TEST_F(ColourGrids, TheScrollingGridScrollsItsRowsAndFramesBlackOrWhiteByRow)
{
    CColorScrollGridWnd grid;
    // 12 columns and 10 visible rows for 252 colours make 252 / 12 = 21 rows, so 11 of them start
    // out of sight.
    grid.SetGridSize(12, 10, 252);
    const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
    // The scroll bar's width is added on top of the 120 pixels, so that what is left beside the
    // bar gives cells of exactly 10.
    grid.Setup(CRect(0, 0, 12 * 10 + bar, 100), RGB(255, 255, 255), TRUE, 0, 0);
    EXPECT_EQ(grid.m_nSelected, 0);
    EXPECT_EQ(grid.m_nCellWidth, 10);
    EXPECT_EQ(grid.m_nCellHeight, 10);
    ASSERT_TRUE(grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 12 * 10 + bar, 100),
                            &parent, 159));
    // Sends the size of the cell area by hand, so the scroll range is worked out from known
    // numbers and not from what the platform reports.
    grid.SendMessage(WM_SIZE, 0, MAKELPARAM(120, 100));
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    grid.GetScrollInfo(SB_VERT, &info, SIF_ALL);
    EXPECT_EQ(info.nMin, 0);
    // Rows run from 0 to 20 with 10 on a page, so the furthest scroll position is 20 - 10 + 1 =
    // 11, the one SB_BOTTOM reaches below.
    EXPECT_EQ(info.nMax, 20);
    EXPECT_EQ(info.nPage, 10u);
    QImage image = Grab(grid);
    SavePicture(image, "scroll-grid");
    EXPECT_EQ(image.pixel(2, 5), qRgb(0, 0, 0));   // cell 0, row 0
    grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(grid.GetScrollPos(SB_VERT), 11);
    // Cell 12 is in row 1: its frame is white.
    EXPECT_TRUE(grid.SelectColor(grid.GetCellRGB(12)));
    // Row 1 was above the visible rows at position 11, so selecting its cell scrolled the grid
    // back until that row is at the top.
    EXPECT_EQ(grid.GetScrollPos(SB_VERT), 1);
    // The pixel is the one read for cell 0 before, but it now belongs to row 1, whose frame is
    // white.
    EXPECT_EQ(Grab(grid).pixel(2, 5), qRgb(255, 255, 255));
    // A click must add the scroll position: column 1 in the top visible row is 1 * 12 + 1 = 13,
    // where an unscrolled grid would give cell 1.
    Click(grid, CPoint(15, 5));
    EXPECT_EQ(grid.m_nSelected, 13);
    ASSERT_EQ(parent.messages.size(), 1u);
    // This grid has a message of its own, kSwatchPicked, where the palette grid sends kChosen.
    EXPECT_EQ(parent.messages[0].message, kSwatchPicked);
    EXPECT_EQ(parent.messages[0].wParam, 1u);
    EXPECT_EQ(parent.messages[0].colour, grid.GetCellRGB(13));
    EXPECT_FALSE(grid.SelectColor(RGB(1, 2, 3)));
    EXPECT_EQ(grid.m_nSelected, -1);
}

}  // namespace

}  // namespace color_grids_tests
