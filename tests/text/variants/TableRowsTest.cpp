// Rows and columns of a table: what the Table > Insert and Table > Delete commands do to the cells
// and the bounds, which cell is current after them, when they are enabled, and their undo and
// redo through the document's stack.
#include <gtest/gtest.h>

#include <vector>

#include "model/UndoStack.h"
#include "tests/text/variants/TableTestSupport.h"
#include "undo/UndoTableDeleteColumns.h"
#include "undo/UndoTableDeleteRows.h"
#include "undo/UndoTableInsertColumn.h"
#include "undo/UndoTableInsertRow.h"

namespace table_rows_test {

namespace {

using table_test_support::SetCellText;

// A table on a page of a new document, selected in a view of it.
class TableRows : public table_test_support::TableOnPage {
protected:
    static std::vector<LONG> Heights(const CTable& t)
    {
        std::vector<LONG> out;
        for (LONG r = 0; r < t.m_nRows; ++r)
            out.push_back(t.RowHeight(r));
        return out;
    }
    static std::vector<LONG> Widths(const CTable& t)
    {
        std::vector<LONG> out;
        for (LONG c = 0; c < t.m_nCols; ++c)
            out.push_back(t.ColumnWidth(c));
        return out;
    }
    // Every cell's place, index and document agree with the grid, and the cells tile the bounds.
    static void ExpectGrid(const CTable& t)
    {
        ASSERT_EQ(t.GetCellCount(), t.m_nRows * t.m_nCols);
        EXPECT_EQ(t.CalcBounds(), CRect(t.m_rcBounds));
        LONG y = t.m_rcBounds.top;
        for (LONG r = 0; r < t.m_nRows; ++r) {
            LONG x = t.m_rcBounds.left;
            for (LONG c = 0; c < t.m_nCols; ++c) {
                const COTTextComp* pCell = t.CellAt(c, r);
                SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
                EXPECT_EQ(pCell->m_nCellIndex, r * t.m_nCols + c);
                EXPECT_EQ(pCell->m_rcBounds.left, x);
                EXPECT_EQ(pCell->m_rcBounds.top, y);
                EXPECT_EQ(pCell->m_rcBounds.Width(), t.ColumnWidth(c));
                EXPECT_EQ(pCell->m_rcBounds.Height(), t.RowHeight(r));
                x += t.ColumnWidth(c);
            }
            y += t.RowHeight(r);
        }
    }
    // Row 0 becomes 300 twips high and row 1 500 in a two-row table.
    static void SetTwoRowHeights(CTable& t)
    {
        for (LONG c = 0; c < t.m_nCols; ++c) {
            t.CellAt(c, 0)->m_rcBounds.bottom = t.CellAt(c, 0)->m_rcBounds.top + 300;
            t.CellAt(c, 1)->m_rcBounds.bottom = t.CellAt(c, 1)->m_rcBounds.top + 500;
        }
        t.LayoutRows();
        t.m_rcBounds = t.CalcBounds();
    }
    void Undo() { ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view)); }
    void Redo() { ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view)); }
};

}  // namespace

TEST_F(TableRows, ARowAboveTakesTheHeightOfItsRowAndTheCurrentCellMovesDownWithIt)
{
    CTable& t = AddTable(CRect(0, 0, 2000, 800), 2, 2);
    SetTwoRowHeights(t);
    COTTextComp* pCurrent = t.GetCell(1);
    t.m_nCurCell = 1;
    t.InsertRowsAbove(&view);
    EXPECT_EQ(Heights(t), (std::vector<LONG>{300, 300, 500}));
    EXPECT_EQ(t.m_rcBounds.Height(), 1100);
    EXPECT_EQ(t.GetCell(t.m_nCurCell), pCurrent);
    EXPECT_EQ(t.m_nCurCell, 3);
    EXPECT_EQ(t.m_nSelMode, CTable::kSelectNone);
    ExpectGrid(t);
    // The new cells are empty, white and without insets, whatever their neighbours carry.
    EXPECT_EQ(t.GetCell(0)->m_crBack, RGB(255, 255, 255));
    EXPECT_TRUE(t.GetCell(0)->m_bEmbedded);
    EXPECT_EQ(t.GetCell(0)->m_pDocument, &doc);
    auto* pRecord = dynamic_cast<CUndoTableInsertRow*>(doc.GetUndoStack().GetNextUndo());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nFirst, 0);
    EXPECT_EQ(pRecord->m_nCount, 1);
    EXPECT_EQ(pRecord->m_cells.GetSize(), 0);
}

TEST_F(TableRows, RowsBelowASelectionTakeTheHeightOfItsLastRow)
{
    CTable& t = AddTable(CRect(0, 0, 1000, 1000), 5, 2);
    // Rows 1..3 selected, row 3 400 twips high.
    for (LONG c = 0; c < 2; ++c)
        t.CellAt(c, 3)->m_rcBounds.bottom = t.CellAt(c, 3)->m_rcBounds.top + 400;
    t.LayoutRows();
    t.m_rcBounds = t.CalcBounds();
    t.m_nSelMode = CTable::kSelectRows;
    t.m_nSelAnchor = 1;
    t.m_nSelEnd = 3;
    t.InsertRowsBelow(&view);
    EXPECT_EQ(Heights(t), (std::vector<LONG>{200, 200, 200, 400, 400, 400, 400, 200}));
    EXPECT_EQ(t.m_nCurCell, 4 * 2);
    ExpectGrid(t);
}

TEST_F(TableRows, ColumnsGoInLeftAndRightWithTheWidthOfTheirColumn)
{
    CTable& t = AddTable(CRect(0, 0, 900, 600), 2, 3);
    t.GetCell(5)->m_crBack = RGB(1, 2, 3);
    t.m_nCurCell = 5;   // row 1, last column
    t.InsertColumnsRight(&view);
    EXPECT_EQ(Widths(t), (std::vector<LONG>{300, 300, 300, 300}));
    EXPECT_EQ(t.m_rcBounds.right, 1200);
    EXPECT_EQ(t.m_nCurCell, 1 * 4 + 3);   // the new cell right of the old current one
    EXPECT_EQ(t.GetCell(t.m_nCurCell)->m_crBack, RGB(255, 255, 255));
    ExpectGrid(t);

    COTTextComp* pFormer = t.GetCell(4);   // row 1, column 0
    t.m_nCurCell = 4;
    t.InsertColumnsLeft(&view);
    EXPECT_EQ(t.m_nCols, 5);
    EXPECT_EQ(t.GetCell(t.m_nCurCell), pFormer);
    ExpectGrid(t);
}

TEST_F(TableRows, DeletingColumnsKeepsTheOthersWidthsAndNarrowsTheTable)
{
    CTable& t = AddTable(CRect(0, 0, 1000, 400), 2, 4);
    for (LONG r = 0; r < 2; ++r)
        t.CellAt(0, r)->m_rcBounds.right = 100;
    t.LayoutColumns();
    t.m_rcBounds = t.CalcBounds();
    COTTextComp* pGone = t.CellAt(1, 1);
    t.m_nSelMode = CTable::kSelectColumns;
    t.m_nSelAnchor = 1;
    t.m_nSelEnd = 2;
    t.DeleteColumns(&view);
    EXPECT_EQ(Widths(t), (std::vector<LONG>{100, 250}));
    EXPECT_EQ(t.m_rcBounds.Width(), 350);
    EXPECT_EQ(t.m_nCurCell, 0);
    ExpectGrid(t);
    auto* pRecord = dynamic_cast<CUndoTableDeleteColumns*>(doc.GetUndoStack().GetNextUndo());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nFirst, 1);
    EXPECT_EQ(pRecord->m_nCount, 2);
    ASSERT_EQ(pRecord->m_cells.GetSize(), 4);
    EXPECT_EQ(pRecord->m_cells[2], pGone);   // row by row, columns left to right
}

TEST_F(TableRows, DeletingTheFirstRowOrColumnLeavesTheLastCellCurrent)
{
    for (const bool rows : {true, false}) {
        CTable& t = AddTable(CRect(0, 0, 900, 900), 3, 3);
        COTTextComp* pLast = t.GetCell(8);
        t.m_nCurCell = 0;
        if (rows)
            t.DeleteRows(&view);
        else
            t.DeleteColumns(&view);
        EXPECT_EQ(t.GetCellCount(), 6);
        EXPECT_EQ(t.GetCell(t.m_nCurCell), pLast);
        ExpectGrid(t);
    }
}

TEST_F(TableRows, CommandsAreEnabledOnlyForTheirKindOfSelection)
{
    CTable& t = AddTable(CRect(0, 0, 900, 900), 1, 3);
    const struct {
        LONG mode, anchor, end;
        BOOL rowsIn, colsIn, rowsOut, colsOut;
    } cases[] = {
        {CTable::kSelectNone, 0, 0, TRUE, TRUE, FALSE, TRUE},
        {CTable::kSelectCells, 0, 1, FALSE, FALSE, FALSE, FALSE},
        {CTable::kSelectRows, 0, 0, TRUE, FALSE, FALSE, FALSE},     // every row selected
        {CTable::kSelectColumns, 0, 1, FALSE, TRUE, FALSE, TRUE},
        {CTable::kSelectColumns, 0, 2, FALSE, TRUE, FALSE, FALSE},  // every column selected
        {CTable::kSelectAll, 0, 2, FALSE, FALSE, FALSE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << c.anchor << ".." << c.end);
        t.m_nSelMode = c.mode;
        t.m_nSelAnchor = c.anchor;
        t.m_nSelEnd = c.end;
        EXPECT_EQ(t.CanInsertRows(), c.rowsIn);
        EXPECT_EQ(t.CanInsertColumns(), c.colsIn);
        EXPECT_EQ(t.CanDeleteRows(), c.rowsOut);
        EXPECT_EQ(t.CanDeleteColumns(), c.colsOut);
    }
    // A refused delete changes nothing and records nothing.
    t.m_nSelMode = CTable::kSelectNone;
    t.DeleteRows(&view);
    EXPECT_EQ(t.m_nRows, 1);
    EXPECT_FALSE(doc.GetUndoStack().CanUndo());
}

TEST_F(TableRows, InsertionsStopWhereTheStoredCountsEnd)
{
    CTable& t = AddTable(CRect(0, 0, 6553500, 200), 1, CTable::kMaxRowsOrColumns - 1);
    t.m_nSelMode = CTable::kSelectColumns;
    t.m_nSelAnchor = 0;
    t.m_nSelEnd = 2;
    t.InsertColumnsRight(&view);
    EXPECT_EQ(t.m_nCols, CTable::kMaxRowsOrColumns);
    auto* pRecord = dynamic_cast<CUndoTableInsertColumn*>(doc.GetUndoStack().GetNextUndo());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nCount, 1);
    EXPECT_FALSE(t.CanInsertColumns());
    t.InsertColumnsLeft(&view);
    EXPECT_EQ(t.m_nCols, CTable::kMaxRowsOrColumns);
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 1);
}

TEST_F(TableRows, EveryChangeUndoesAndRedoesToTheSameCells)
{
    CTable& t = AddTable(CRect(0, 0, 2000, 1600), 4, 5);
    for (int i = 0; i < t.GetCellCount(); ++i)
        t.GetCell(i)->m_crBack = RGB(i, 0, 0);
    SetCellText(*t.GetCell(7), "seven");
    const auto cellsOf = [](const CTable& table) {
        std::vector<CObject*> out;
        for (int i = 0; i < table.GetCellCount(); ++i)
            out.push_back(table.GetCell(i));
        return out;
    };
    using Command = void (CTable::*)(CObjectView*);
    const struct {
        const char* name;
        LONG mode, anchor, end, current;
        Command command;
    } cases[] = {
        {"rows above", CTable::kSelectNone, 0, 0, 7, &CTable::InsertRowsAbove},
        {"rows below", CTable::kSelectRows, 1, 2, 0, &CTable::InsertRowsBelow},
        {"columns left", CTable::kSelectColumns, 0, 1, 0, &CTable::InsertColumnsLeft},
        {"columns right", CTable::kSelectNone, 0, 0, 19, &CTable::InsertColumnsRight},
        {"delete rows", CTable::kSelectRows, 1, 2, 0, &CTable::DeleteRows},
        {"delete row 0", CTable::kSelectNone, 0, 0, 3, &CTable::DeleteRows},
        {"delete columns", CTable::kSelectColumns, 2, 4, 0, &CTable::DeleteColumns},
        {"delete column", CTable::kSelectNone, 0, 0, 7, &CTable::DeleteColumns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CObject*> before = cellsOf(t);
        const CRect bounds = t.m_rcBounds;
        const std::vector<LONG> widths = Widths(t), heights = Heights(t);
        t.m_nSelMode = c.mode;
        t.m_nSelAnchor = c.anchor;
        t.m_nSelEnd = c.end;
        t.m_nCurCell = c.current;
        (t.*c.command)(&view);
        ExpectGrid(t);
        const std::vector<CObject*> after = cellsOf(t);
        const CRect changed = t.m_rcBounds;
        Undo();
        EXPECT_EQ(cellsOf(t), before);
        EXPECT_EQ(CRect(t.m_rcBounds), bounds);
        EXPECT_EQ(Widths(t), widths);
        EXPECT_EQ(Heights(t), heights);
        ExpectGrid(t);
        Redo();
        EXPECT_EQ(cellsOf(t), after);
        EXPECT_EQ(CRect(t.m_rcBounds), changed);
        ExpectGrid(t);
        Undo();
        EXPECT_EQ(cellsOf(t), before);
    }
    EXPECT_EQ(t.m_nRows, 4);
    EXPECT_EQ(t.m_nCols, 5);
}

TEST_F(TableRows, ARecordThatNoLongerFitsTheTableLeavesItAlone)
{
    CTable& t = AddTable(CRect(0, 0, 900, 900), 3, 3);
    t.m_nCurCell = 4;
    t.DeleteRows(&view);
    // Another column came in between: the record's rows have the wrong width now.
    t.InsertColumnsRight(&view);
    auto* pRecord = dynamic_cast<CUndoTableCells*>(doc.GetUndoStack().GetUndo(0));
    ASSERT_NE(pRecord, nullptr);
    t.UndoDeleteRows(&view, pRecord);
    EXPECT_EQ(t.m_nRows, 2);
    EXPECT_EQ(pRecord->m_cells.GetSize(), 3);
    ExpectGrid(t);
}

}  // namespace table_rows_test
