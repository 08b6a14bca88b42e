// The grid pickers in real windows: where clicks land, how the arrow keys walk the cells, that
// only clicks tell the host, and what each kind of grid paints.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "dialogs/BeginArrowGridWnd.h"
#include "dialogs/BulletGridWnd.h"
#include "dialogs/DashGridWnd.h"
#include "dialogs/EndArrowGridWnd.h"
#include "dialogs/ExtrudeGridWnd.h"
#include "dialogs/HatchGridWnd.h"
#include "dialogs/LineStyleGridWnd.h"
#include "dialogs/NumberingGridWnd.h"
#include "dialogs/PatternGridWnd.h"
#include "dialogs/ShadowGridWnd.h"
#include "dialogs/WrapGridWnd.h"
#include "platform/gdi/SysColors.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "text/services/FontDesc.h"
#include "tests/dialogs/PickerTestSupport.h"

namespace grid_picker_tests {

namespace {

class GridPicker : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.CreateTop()); }
    void TearDown() override { host.DestroyWindow(); }

    void Open(CGridPickerWnd& grid, const CRect& rect, int selection = 0)
    {
        grid.SetupGrid(rect, selection, WM_USER + 39, 0x100, FALSE);
        ASSERT_TRUE(grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &host, 1125));
    }
    static void Click(CGridPickerWnd& grid, int x, int y)
    {
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    }
    static void Key(CGridPickerWnd& grid, UINT key) { grid.SendMessage(WM_KEYDOWN, key, 0); }

    PickerHostWnd host;
};

TEST_F(GridPicker, SetupSizesTheCellsFromTheRectangleAndThePartialLastRow)
{
    CPatternGridWnd patterns;
    patterns.SetupGrid(CRect(0, 0, 200, 123), 7, WM_USER + 38, 1, FALSE);
    EXPECT_EQ(patterns.m_nColumns, 6);
    EXPECT_EQ(patterns.m_nCellCount, 35);
    EXPECT_EQ(patterns.m_nCellWidth, 33);    // 200 / 6
    EXPECT_EQ(patterns.m_nCellHeight, 20);   // 123 / 6 rows, the last one partial
    EXPECT_EQ(patterns.m_nSelection, 7);
    EXPECT_EQ(patterns.CellRect(13), CRect(33, 40, 66, 60));
}

TEST_F(GridPicker, ClicksSelectTheCellUnderThePointAndTellTheHostOnce)
{
    CBeginArrowGridWnd arrows;   // 2 x 6, cells 30 x 30 in a rectangle 61 wide
    Open(arrows, CRect(0, 0, 61, 90));
    struct Case {
        int x, y, cell;
    };
    const Case cases[] = {
        {10, 10, 0},
        {30, 10, 0},    // the boundary pixel belongs to the left column
        {31, 10, 1},
        {60, 40, 3},    // right of the last full column: the last column
        {10, 65, 4},
        {45, 89, 5},
    };
    for (const Case& c : cases) {
        const int before = host.picks;
        Click(arrows, c.x, c.y);
        EXPECT_EQ(arrows.m_nSelection, c.cell) << c.x << "," << c.y;
        EXPECT_EQ(host.picks, before + 1);
        EXPECT_EQ(host.lastCode, 0u);
        EXPECT_EQ(host.lastValue, 0);
    }

    CPatternGridWnd patterns;   // 35 cells: the last row holds five
    Open(patterns, CRect(0, 0, 180, 120));
    Click(patterns, 170, 110);   // the empty end of the partial row
    EXPECT_EQ(patterns.m_nSelection, 34);
    Click(patterns, 5, 119 + 30);   // below the last row
    EXPECT_EQ(patterns.m_nSelection, 34);
}

TEST_F(GridPicker, ArrowKeysWrapAroundTheGridWithoutTellingTheHost)
{
    CPatternGridWnd patterns;
    Open(patterns, CRect(0, 0, 180, 120));
    CBeginArrowGridWnd arrows;
    Open(arrows, CRect(0, 0, 60, 90));
    struct Case {
        CGridPickerWnd* grid;
        int from;
        UINT key;
        int to;
    };
    const Case cases[] = {
        {&patterns, 29, VK_DOWN, 5},  {&patterns, 5, VK_UP, 29},   {&patterns, 30, VK_DOWN, 0},
        {&patterns, 6, VK_UP, 0},     {&patterns, 0, VK_LEFT, 34}, {&patterns, 34, VK_RIGHT, 0},
        {&patterns, 7, VK_RIGHT, 8},  {&patterns, 7, VK_DOWN, 13}, {&arrows, 0, VK_UP, 4},
        {&arrows, 2, VK_UP, 0},       {&arrows, 5, VK_DOWN, 1},    {&arrows, 3, 'A', 3},
    };
    for (const Case& c : cases) {
        c.grid->m_nSelection = c.from;
        Key(*c.grid, c.key);
        EXPECT_EQ(c.grid->m_nSelection, c.to) << c.from << " key " << c.key;
    }
    EXPECT_EQ(host.picks, 0);
}

TEST_F(GridPicker, SetSelectionClampsFromAboveAndRepaintsBothCells)
{
    CHatchGridWnd hatches;
    Open(hatches, CRect(0, 0, 60, 120));
    const QRgb well = AsQRgb(::GetSysColor(COLOR_WINDOW));
    const QRgb edge = AsQRgb(::GetSysColor(COLOR_BTNSHADOW));
    const QRgb face = AsQRgb(::GetSysColor(COLOR_BTNFACE));
    hatches.SetSelection(9);
    EXPECT_EQ(hatches.m_nSelection, 5);
    QImage picture = GrabWindow(hatches);
    // The selected cell's sunken well shows between its edge and its hatch.
    EXPECT_EQ(picture.pixel(2, 5 * 20 + 10), edge);
    EXPECT_EQ(picture.pixel(3, 5 * 20 + 3), well);
    hatches.SetSelection(1);
    picture = GrabWindow(hatches);
    EXPECT_EQ(picture.pixel(2, 20 + 10), edge);
    // The cell that lost the selection lost its well with it.
    EXPECT_EQ(picture.pixel(2, 5 * 20 + 10), face);
    EXPECT_EQ(picture.pixel(3, 5 * 20 + 3), face);
}

TEST_F(GridPicker, LineWidthsUpToFourAndAHalfPointsAreLinesTheRestBars)
{
    CLineStyleGridWnd widths;
    Open(widths, CRect(0, 0, 100, 240), 0);
    widths.SetSelection(0);
    const QImage picture = GrabWindow(widths);
    KeepPicture(picture, "grid-line-widths");
    // At 96 dots per inch: 0.5 to 3 points are lines 1 to 4 pixels thick with round ends,
    // 4.5, 6 and 12 points bars of 6, 8 and 16 pixels with square ends 3 pixels in.
    const int thickness[8] = {1, 1, 2, 3, 4, 6, 8, 16};
    for (int cell = 1; cell < 8; ++cell) {
        int measured = 0;
        int top = -1;
        for (int y = cell * 30; y < cell * 30 + 30; ++y) {
            if (IsBlack(picture.pixel(50, y))) {
                ++measured;
                top = top < 0 ? y : top;
            }
        }
        EXPECT_EQ(measured, thickness[cell]) << cell;
        const bool squareEnd = IsBlack(picture.pixel(3, top)) && !IsBlack(picture.pixel(2, top));
        EXPECT_EQ(squareEnd, cell >= 5) << cell;
    }
}

TEST_F(GridPicker, ArrowCellsOfStyleZeroShowOnlyTheShaftTheOthersAHead)
{
    CBeginArrowGridWnd begins;
    CEndArrowGridWnd ends;
    Open(begins, CRect(0, 0, 120, 150), 1);
    Open(ends, CRect(0, 0, 120, 150), 1);
    const QImage begin = GrabWindow(begins);
    const QImage end = GrabWindow(ends);
    KeepPicture(begin, "grid-begin-arrows");
    KeepPicture(end, "grid-end-arrows");
    // Cell 0 (not selected): inset 2 of 60 x 50, so the line runs from x1 = 13 to x2 = 47 at y 25.
    auto heightAt = [](const QImage& p, int x, int top) {
        int n = 0;
        for (int y = top; y < top + 50; ++y)
            n += IsBlack(p.pixel(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_LE(heightAt(begin, 20, 0), 4);   // the 4-pixel shaft, no head
    EXPECT_LE(heightAt(end, 40, 0), 4);
    // Cell 2 (style 2): the head stands taller than the shaft near its end of the line.
    EXPECT_GT(heightAt(begin, 20, 50), 4);
    EXPECT_LE(heightAt(begin, 44, 50), 4);
    EXPECT_GT(heightAt(end, 40, 50), 4);
    EXPECT_LE(heightAt(end, 16, 50), 4);
}

TEST_F(GridPicker, EveryKindPaintsItsCellsAndItsSelection)
{
    std::vector<std::unique_ptr<CGridPickerWnd>> grids;
    grids.emplace_back(new CHatchGridWnd);
    grids.emplace_back(new CDashGridWnd);
    grids.emplace_back(new CPatternGridWnd);
    grids.emplace_back(new CShadowGridWnd);
    grids.emplace_back(new CExtrudeGridWnd);
    grids.emplace_back(new CWrapGridWnd);
    grids.emplace_back(new CBulletGridWnd);
    grids.emplace_back(new CNumberingGridWnd);
    const char* names[] = {"hatch", "dash", "pattern", "shadow", "extrude", "wrap", "bullet", "numbering"};
    const CRect rects[] = {CRect(0, 0, 60, 120),  CRect(0, 0, 90, 160),  CRect(0, 0, 180, 150), CRect(0, 0, 100, 100),
                           CRect(0, 0, 96, 96),   CRect(0, 0, 128, 128), CRect(0, 0, 200, 50),  CRect(0, 0, 200, 50)};
    for (size_t i = 0; i < grids.size(); ++i) {
        CGridPickerWnd& grid = *grids[i];
        Open(grid, rects[i], 1);
        const QImage picture = GrabWindow(grid);
        KeepPicture(picture, (std::string("grid-") + names[i]).c_str());
        // Each cell shows something darker than white: a hatch, a line, a pattern, a picture or text.
        for (int cell = 0; cell < grid.m_nCellCount; ++cell) {
            const CRect r = grid.CellRect(cell);
            int dark = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
            EXPECT_GT(dark, 0) << names[i] << " cell " << cell;
        }
    }
    // The pattern grid draws its patterns in its own two colours.
    auto* patterns = static_cast<CPatternGridWnd*>(grids[2].get());
    patterns->SetForeColor(RGB(255, 0, 0));
    patterns->SetBackColor(RGB(0, 0, 255));
    patterns->Invalidate();
    const QImage coloured = GrabWindow(*patterns);
    const CRect solidish = patterns->CellRect(2);   // "50%": alternate pixels
    bool red = false, blue = false;
    for (int x = solidish.left + 6; x < solidish.left + 14; ++x) {
        red = red || coloured.pixel(x, solidish.top + 10) == qRgb(255, 0, 0);
        blue = blue || coloured.pixel(x, solidish.top + 10) == qRgb(0, 0, 255);
    }
    EXPECT_TRUE(red && blue);
    EXPECT_EQ(CPatternGridWnd::FindPatternIndex(237), 2);
    EXPECT_EQ(CPatternGridWnd::FindPatternIndex(1), -1);
}

TEST_F(GridPicker, BulletGridTakesANewCharacterAndFormatForItsSelectedCell)
{
    CBulletGridWnd bullets;
    EXPECT_EQ(bullets.m_cells[0].symbol, 0xB7);
    EXPECT_EQ(bullets.m_cells[3].symbol, 0x2A);
    bullets.m_nSelection = 2;
    CFontDesc font;
    font.m_strFace = "Wingdings";
    font.m_nCharSet = 2;
    font.m_nPitchAndFamily = 0x12;
    bullets.SetSelectedChar(font, 0x6C);
    EXPECT_STREQ(bullets.m_cells[2].faceName, "Wingdings");
    EXPECT_EQ(bullets.m_cells[2].symbol, 0x6C);
    EXPECT_EQ(bullets.m_cells[2].pitchAndFamily, 0x12);
    BulletFormat format;
    format.fontStyle = 1;
    format.size = -300;
    format.colour = RGB(0, 128, 0);
    std::snprintf(format.faceName, sizeof(format.faceName), "Arial");
    format.symbol = 0x41;
    bullets.SetSelectedFormat(format);
    EXPECT_EQ(bullets.m_cells[2].colour, RGB(0, 128, 0));
    EXPECT_EQ(bullets.m_cells[2].size, -300);
    EXPECT_STREQ(bullets.m_cells[2].faceName, "Arial");
    EXPECT_EQ(bullets.m_cells[2].symbol, 0x6C);   // the character stays
    EXPECT_EQ(bullets.m_cells[1].symbol, 0xA7);
}

}  // namespace

}  // namespace grid_picker_tests
