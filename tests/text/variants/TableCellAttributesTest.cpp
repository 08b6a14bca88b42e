// Vertical alignment and insets over a table's selected cells, and the undo and redo of an
// alignment change through the document's stack.
#include <gtest/gtest.h>

#include <vector>

#include "model/MakeUndoRecord.h"
#include "model/UndoStack.h"
#include "tests/text/variants/TableTestSupport.h"
#include "undo/UndoVerticalAlign.h"

namespace table_cell_attributes_test {

namespace {

// Reads the alignments back as plain values, so that the state before a change, after it, and
// after undo and redo can be compared as whole lists.
class TableCellAttributes : public table_test_support::TableOnPage {
protected:
    static std::vector<int> Aligns(const CTable& t)
    {
        std::vector<int> out;
        for (int i = 0; i < t.GetCellCount(); ++i)
            out.push_back(t.GetCell(i)->m_nVertAlign);
        return out;
    }
};

}  // namespace

TEST_F(TableCellAttributes, AnAlignmentGoesToTheSelectedCellsAndIsUndoneCellByCell)
{
    CTable& t = AddTable(CRect(0, 0, 900, 900), 3, 3);
    // One cell of the column starts with its own value, so undo has to give back a separate old
    // alignment for each cell; one shared old value would not restore the list.
    t.GetCell(4)->m_nVertAlign = 4;
    const std::vector<int> before = Aligns(t);
    // In column mode the anchor and end are column numbers. Cells are numbered row by row, so
    // column 1 of this 3 x 3 table is cells 1, 4 and 7.
    t.m_nSelMode = CTable::kSelectColumns;
    t.m_nSelAnchor = t.m_nSelEnd = 1;
    short align = 0;
    int valid = 1;
    t.GetVertAlign(&align, &valid, 0);
    EXPECT_EQ(valid, 0);   // cell 4 differs from cells 1 and 7
    // As the Vertical Alignment command records and applies it.
    auto* pRecord = MakeUndoRecord<CUndoVerticalAlign>(doc, 0, nullptr);
    pRecord->m_objects.AddTail(&t);
    // The old alignments have to be saved before SetVertAlign overwrites them.
    t.SaveVertAlign(pRecord);
    pRecord->m_nNewAlign = 2;
    doc.GetUndoStack().Push(pRecord);
    t.SetVertAlign(&view, 2);
    EXPECT_EQ(Aligns(t), (std::vector<int>{before[0], 2, before[2], before[3], 2, before[5], before[6], 2, before[8]}));
    t.GetVertAlign(&align, &valid, 0);
    EXPECT_EQ(align, 2);
    EXPECT_EQ(valid, 1);
    // With 1 as the last argument the cells outside the selection count too, so the result is
    // mixed although column 1 now agrees on 2.
    t.GetVertAlign(&align, &valid, 1);
    EXPECT_EQ(valid, 0);
    const std::vector<int> after = Aligns(t);
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    EXPECT_EQ(Aligns(t), before);
    ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
    EXPECT_EQ(Aligns(t), after);
}

TEST_F(TableCellAttributes, InsetsGoToTheSelectedCellsAndTheReferenceCellReportsThem)
{
    CTable& t = AddTable(CRect(0, 0, 900, 900), 3, 3);
    // Rows 1 to 2 of three columns are cells 3 to 8, hence the i >= 3 below.
    t.m_nSelMode = CTable::kSelectRows;
    t.m_nSelAnchor = 1;
    t.m_nSelEnd = 2;
    t.SetTextInsets(&view, 10, 20, 30, 40);
    for (int i = 0; i < t.GetCellCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.GetCell(i)->m_rcInsets.bottom, i >= 3 ? 40 : 0);
    }
    // Cell 0 lies outside the selection and keeps a bottom inset of 0, so these values can only
    // come from a selected cell.
    CRect insets;
    t.GetTextInsets(insets);
    EXPECT_EQ(insets, CRect(10, 20, 30, 40));
}

}  // namespace table_cell_attributes_test

namespace table_cell_attributes_test {

TEST_F(TableCellAttributes, AFormatOverTheWholeTableIsUndoneAndRedoneInEveryCell)
{
    CTable& t = AddTable(CRect(0, 0, 900, 900), 2, 2);
    for (int i = 0; i < t.GetCellCount(); ++i)
        table_test_support::SetCellText(*t.GetCell(i), "cell words");
    // Counts a cell as bold by its first character run alone.
    const auto boldCells = [&] {
        int bold = 0;
        for (int i = 0; i < t.GetCellCount(); ++i)
            if (static_cast<CharFormat*>(t.GetCell(i)->m_charRuns[0])->effects & CharFormat::kBold)
                ++bold;
        return bold;
    };
    CharFormat change;
    change.mask = CharFormat::kBold;
    change.effects = CharFormat::kBold;
    // No selection is set beforehand and no record is pushed here: the call itself leaves the
    // whole table selected and an undoable step on the stack.
    ASSERT_EQ(t.ApplyCharFormat(&view, &change, 1), 1);
    EXPECT_EQ(t.m_nSelMode, CTable::kSelectAll);
    EXPECT_EQ(boldCells(), 4);
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    EXPECT_EQ(boldCells(), 0);
    ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
    EXPECT_EQ(boldCells(), 4);
    // After undo and redo each cell's stored index must still match its place in the table.
    for (int i = 0; i < t.GetCellCount(); ++i)
        EXPECT_EQ(t.GetCell(i)->m_nCellIndex, i);
}

}  // namespace table_cell_attributes_test
