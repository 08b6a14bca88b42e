// Format Table: the values a table reports for its cells, the change it applies, and the undo and
// redo of that change through the document's stack.
#include <gtest/gtest.h>

#include <vector>

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "core/TableFormatInfo.h"
#include "model/UndoStack.h"
#include "tests/text/variants/TableTestSupport.h"
#include "undo/UndoTableFormat.h"

namespace table_format_test {

namespace {

struct CellState {
    CRect bounds;
    RECT insets;
    COLORREF shade;
    bool operator==(const CellState& o) const
    {
        return bounds == o.bounds && insets.left == o.insets.left && insets.top == o.insets.top &&
               insets.right == o.insets.right && insets.bottom == o.insets.bottom && shade == o.shade;
    }
};

class TableFormat : public table_test_support::TableOnPage {
protected:
    static std::vector<CellState> StateOf(const CTable& t)
    {
        std::vector<CellState> out;
        for (int i = 0; i < t.GetCellCount(); ++i)
            out.push_back({t.GetCell(i)->m_rcBounds, t.GetCell(i)->m_rcInsets, t.GetCell(i)->m_crBack});
        return out;
    }
    static void SetColumnWidth(CTable& t, LONG col, LONG width)
    {
        for (LONG r = 0; r < t.m_nRows; ++r)
            t.CellAt(col, r)->m_rcBounds.right = t.CellAt(col, r)->m_rcBounds.left + width;
        t.LayoutColumns();
        t.m_rcBounds = t.CalcBounds();
    }
};

}  // namespace

TEST_F(TableFormat, SizesWithinTwentyTwipsAndShadesWithFillOffReportAsOne)
{
    const struct {
        LONG secondWidth;
        LONG fill;
        COLORREF shade;
        DWORD expectWidth, expectShade;
    } cases[] = {
        {320, 1, RGB(255, 255, 255), CTableFormatInfo::kCellWidth, CTableFormatInfo::kShade},
        {321, 1, RGB(255, 255, 255), 0, CTableFormatInfo::kShade},
        {300, 1, RGB(9, 9, 9), CTableFormatInfo::kCellWidth, 0},
        {300, 0, RGB(9, 9, 9), CTableFormatInfo::kCellWidth, CTableFormatInfo::kShade},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.secondWidth << " " << c.fill);
        CTable& t = AddTable(CRect(0, 0, 900, 600), 2, 3);
        SetColumnWidth(t, 1, c.secondWidth);
        t.m_settings.m_bFill = c.fill;
        t.GetCell(4)->m_crBack = c.shade;
        t.m_settings.m_sizeGutter = SIZE{30, 40};
        CTableFormatInfo info;
        t.GetFormat(&view, info);
        EXPECT_EQ(info.dwMask & CTableFormatInfo::kCellWidth, c.expectWidth);
        EXPECT_EQ(info.dwMask & CTableFormatInfo::kShade, c.expectShade);
        EXPECT_EQ(info.dwMask & 0xC9u, 0xC9u);
        EXPECT_EQ(info.nCellWidth, 300);
        EXPECT_EQ(info.nCellHeight, 300);
        EXPECT_EQ(info.nGutterX, 30);
        EXPECT_EQ(info.bNoFill, !c.fill);
    }
}

TEST_F(TableFormat, AGutterOfThreeWidensEveryCellAndAddsOneToEachInset)
{
    CTable& t = AddTable(CRect(0, 0, 900, 600), 2, 3);
    CTableFormatInfo info;
    t.GetFormat(&view, info);
    info.dwMask = CTableFormatInfo::kGutterX | CTableFormatInfo::kGutterY;
    info.nGutterX = 3;
    t.SetFormat(&view, info);
    for (int i = 0; i < t.GetCellCount(); ++i) {
        EXPECT_EQ(t.GetCell(i)->m_rcBounds.Width(), 303);
        EXPECT_EQ(t.GetCell(i)->m_rcInsets.left, 1);
        EXPECT_EQ(t.GetCell(i)->m_rcInsets.right, 1);
    }
    EXPECT_EQ(t.m_rcBounds.Width(), 909);
    EXPECT_EQ(t.m_settings.m_sizeGutter.cx, 3);
}

TEST_F(TableFormat, EveryChangeUndoesAndRedoesToTheSameCells)
{
    const struct {
        const char* name;
        DWORD mask;
    } cases[] = {
        {"height alone", CTableFormatInfo::kCellHeight},
        {"width alone", CTableFormatInfo::kCellWidth},
        // The gutter bit names no height: heights stay as they were both ways.
        {"width and horizontal gutter", CTableFormatInfo::kCellWidth | CTableFormatInfo::kGutterX},
        {"height and vertical gutter", CTableFormatInfo::kCellHeight | CTableFormatInfo::kGutterY},
        {"shade and grid", CTableFormatInfo::kShade | CTableFormatInfo::kGridColor | CTableFormatInfo::kGridWidth},
        {"gutters and sizes", 0xFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTable& t = AddTable(CRect(0, 0, 1000, 800), 4, 5);
        SetColumnWidth(t, 2, 150);
        const std::vector<CellState> before = StateOf(t);
        const CRect bounds = t.m_rcBounds;
        const CTableSettings settings = t.m_settings;
        CTableFormatInfo info;
        t.GetFormat(&view, info);
        info.dwMask = c.mask;
        info.nCellWidth = 250;
        info.nCellHeight = 333;
        info.crShade = RGB(10, 200, 30);
        info.crGrid = RGB(1, 2, 3);
        info.nGridWidth = 240;
        info.nGutterX = 40;
        info.nGutterY = 61;
        t.SetFormat(&view, info);
        const std::vector<CellState> after = StateOf(t);
        const CRect changed = t.m_rcBounds;
        ASSERT_NE(after, before);
        EXPECT_EQ(t.CalcBounds(), changed);
        ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
        EXPECT_EQ(StateOf(t), before);
        EXPECT_EQ(CRect(t.m_rcBounds), bounds);
        EXPECT_EQ(0, std::memcmp(&t.m_settings, &settings, sizeof settings));
        ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
        EXPECT_EQ(StateOf(t), after);
        EXPECT_EQ(CRect(t.m_rcBounds), changed);
        ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
        EXPECT_EQ(StateOf(t), before);
    }
}

TEST_F(TableFormat, OutlineAndFillCommandsSetTheGridAndTheShadesAndWordsAreCounted)
{
    CTable& t = AddTable(CRect(0, 0, 900, 600), 2, 3);
    OutlineRecord outline;
    outline.width = 80;
    outline.colour = RGB(5, 6, 7);
    t.SetPen(outline);
    EXPECT_EQ(t.m_settings.m_nGridWidth, 80);
    EXPECT_EQ(t.m_settings.m_crGrid, RGB(5, 6, 7));
    t.ModifyPen(CTable::kPenColour, 0, 999, RGB(1, 1, 1), 0, 0);
    t.ModifyPen(CTable::kPenWidth, 0, 20, RGB(9, 9, 9), 0, 0);
    t.ModifyPen(3, 0, 55, RGB(8, 8, 8), 0, 0);
    EXPECT_EQ(t.m_settings.m_nGridWidth, 20);
    EXPECT_EQ(t.m_settings.m_crGrid, RGB(1, 1, 1));
    FillRecord fill;
    fill.colour = RGB(200, 100, 50);
    t.SetFill(&fill);
    for (int i = 0; i < t.GetCellCount(); ++i)
        EXPECT_EQ(t.GetCell(i)->m_crBack, RGB(200, 100, 50));
    table_test_support::SetCellText(*t.GetCell(0), "two words");
    table_test_support::SetCellText(*t.GetCell(5), "and three more");
    CString label;
    int count = 0;
    t.GetWordCount(label, &count);
    EXPECT_EQ(label, CString("Words in the table:"));
    EXPECT_EQ(count, 5);
    // What Tools > Word Count asks of any object.
    CTelvaObj& object = t;
    label.Empty();
    object.GetWordCountLabel(label);
    EXPECT_EQ(label, CString("Words in the table:"));
}

}  // namespace table_format_test
