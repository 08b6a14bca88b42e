// Editing a table: typing into cells and undoing it in the right cell, moving between cells with
// Tab and the arrows, ranges dragged with the mouse (also out of the table), border drags with
// their undo, the "Table Object" block copied and pasted, cleared ranges restored, and the spell
// check and find walking the cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/KeyboardState.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/frame/RecordingSpeller.h"
#include "tests/text/variants/TableTestSupport.h"
#include "text/frame/TextEditState.h"
#include "text/variants/UndoTableEditDelete.h"
#include "text/variants/UndoTableResize.h"

namespace table_edit_tests {

namespace {

using table_test_support::SetCellText;

// A view that edits text, measures on memory DCs and maps twips one to one for its bands.
class TableEditView : public CMeasuringView {
public:
    using CMeasuringView::CMeasuringView;
    BOOL IsTextEditing() override { return TRUE; }
};

// A 5 x 4 table (4 rows of 5 columns) of 1,000 x 500 twip cells in a document, shown in the
// view as the one selected object and being edited.
class EditedTable : public ::testing::Test {
protected:
    static constexpr int kRows = 4;
    static constexpr int kCols = 5;

    EditedTable() : view(&doc)
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
        table = MakeTable(doc, CRect(1000, 1000, 6000, 3000), kRows, kCols);
        view.AddToSelectionList(table);
        table->BeginTextEdit(&view, FALSE);
    }
    ~EditedTable() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    static CTable* MakeTable(CTelvaDoc& document, const CRect& bounds, int rows, int cols)
    {
        auto* pTable = new CTable(bounds, rows, cols);
        CTestObjectView maker(&document);
        pTable->CreateCells(&maker);
        document.Add(pTable);
        return pTable;
    }
    void Type(const char* text)
    {
        for (const char* p = text; *p; ++p)
            table->OnChar(&view, static_cast<UCHAR>(*p), 1, 0);
    }
    std::string CellText(int index) const
    {
        const CString& text = table->GetCell(index)->m_strText;
        return std::string(text.GetString(), static_cast<size_t>(text.GetLength()));
    }
    // The centre of a cell's text.
    CPoint CellMiddle(int index) const { return table->GetCell(index)->m_rcBounds.CenterPoint(); }
    CUndoStack& Stack() { return doc.GetUndoStack(); }

    CTelvaDoc doc;
    TableEditView view;
    CTable* table = nullptr;
};

}  // namespace

TEST_F(EditedTable, TypingGoesIntoTheCurrentCellAndUndoReachesThatCell)
{
    Type("ab");
    table->OnChar(&view, '\t', 1, 0);
    EXPECT_EQ(table->m_nCurCell, 1);
    Type("xyz");
    EXPECT_EQ(CellText(0), "ab\r");
    EXPECT_EQ(CellText(1), "xyz\r");
    // Undo of the first cell's typing, made while cell 1 is current, changes cell 0 only.
    while (Stack().CanUndo())
        Stack().Undo(&doc, &view);
    EXPECT_EQ(CellText(0), "\r");
    EXPECT_EQ(CellText(1), "\r");
    while (Stack().CanRedo())
        Stack().Redo(&doc, &view);
    EXPECT_EQ(CellText(0), "ab\r");
    EXPECT_EQ(CellText(1), "xyz\r");
}

TEST_F(EditedTable, TabWrapsFromTheLastCellToTheFirst)
{
    table->SelectCell(&view, kRows * kCols - 1);
    table->OnChar(&view, '\t', 1, 0);
    EXPECT_EQ(table->m_nCurCell, 0);
    EXPECT_EQ(table->m_nSelMode, CTable::kSelectNone);
    EXPECT_NE(table->GetCell(0)->m_pTEP, nullptr);
    EXPECT_EQ(table->GetCell(kRows * kCols - 1)->m_pTEP, nullptr);
}

TEST_F(EditedTable, ShiftTabGoesBackFromTheFirstCellToTheLastAndCtrlTabTypesATab)
{
    KeyboardState::NoteKey(VK_SHIFT, true);
    table->OnChar(&view, '\t', 1, 0);
    KeyboardState::NoteKey(VK_SHIFT, false);
    EXPECT_EQ(table->m_nCurCell, kRows * kCols - 1);
    KeyboardState::NoteKey(VK_CONTROL, true);
    table->OnChar(&view, '\t', 1, 0);
    KeyboardState::NoteKey(VK_CONTROL, false);
    EXPECT_EQ(table->m_nCurCell, kRows * kCols - 1);
    EXPECT_EQ(CellText(kRows * kCols - 1), "\t\r");
}

TEST_F(EditedTable, ArrowsCrossIntoNeighbouringCellsAtTheTextEdges)
{
    SetCellText(*table->GetCell(1), "abc");
    table->GetCell(1)->ComposeAllLines(&view);
    // Right at the end of cell 0 goes to cell 1 with the caret at its start.
    table->OnKeyDown(&view, 39, 1, 0);
    EXPECT_EQ(table->m_nCurCell, 1);
    EXPECT_EQ(table->GetCell(1)->m_pTEP->caretIndex, 0);
    // Left at the start of cell 1 goes back, the caret before cell 0's paragraph end.
    table->OnKeyDown(&view, 37, 1, 0);
    EXPECT_EQ(table->m_nCurCell, 0);
    // Down from the one line of cell 0 goes to the cell below; Up comes back.
    table->OnKeyDown(&view, 40, 1, 0);
    EXPECT_EQ(table->m_nCurCell, kCols);
    table->OnKeyDown(&view, 38, 1, 0);
    EXPECT_EQ(table->m_nCurCell, 0);
    // Up in row 0 and Left at the start of cell 0 stay in the cell.
    table->OnKeyDown(&view, 38, 1, 0);
    table->OnKeyDown(&view, 37, 1, 0);
    EXPECT_EQ(table->m_nCurCell, 0);
}

TEST_F(EditedTable, UpPastTheEndOfTheUpperCellsLineStopsBeforeItsBreak)
{
    SetCellText(*table->GetCell(0), "ab");
    SetCellText(*table->GetCell(kCols), "abcdef");
    table->GetCell(0)->ComposeAllLines(&view);
    table->GetCell(kCols)->ComposeAllLines(&view);
    table->SelectCell(&view, kCols);
    COTTextComp& lower = *table->GetCell(kCols);
    lower.m_pTEP->caretColumn = 5;
    lower.m_pTEP->caretIndex = 5;
    lower.SetCaretIndex(5);
    table->OnKeyDown(&view, 38, 1, 0);
    ASSERT_EQ(table->m_nCurCell, 0);
    EXPECT_EQ(table->GetCell(0)->m_pTEP->caretColumn, 2);
    EXPECT_EQ(table->GetCell(0)->GetCaretCharIndex(), 2);
}

TEST_F(EditedTable, ARangeDraggedOutOfTheTableEndsAtTheNearestCell)
{
    struct Case {
        CPoint to;
        int end;
    };
    const Case cases[] = {
        {CPoint(9000, 2200), 2 * kCols + kCols - 1},   // right of row 2: its last cell
        {CPoint(2500, 9000), (kRows - 1) * kCols + 1}, // below column 1: its bottom cell
        {CPoint(9000, 9000), kRows * kCols - 1},       // beyond the bottom-right corner
        {CPoint(3500, 1700), kCols + 2},               // inside: the cell under the point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        table->SelectCell(&view, 0);
        const CPoint start = CellMiddle(0);
        table->OnLButtonDown(&view, 0, start.x, start.y);
        table->OnMouseMove(&view, MK_LBUTTON, c.to.x, c.to.y);
        table->EndDrag(&view);
        EXPECT_EQ(table->m_nSelMode, CTable::kSelectCells);
        EXPECT_EQ(table->m_nSelAnchor, 0);
        EXPECT_EQ(table->m_nSelEnd, c.end);
        table->RedrawSelection(&view);
    }
}

TEST_F(EditedTable, ABorderDragResizesOneColumnAndUndoGivesBackEveryRectangle)
{
    std::vector<CRect> before;
    for (int i = 0; i < table->GetCellCount(); ++i)
        before.push_back(table->GetCell(i)->m_rcBounds);
    const CRect boundsBefore = table->m_rcBounds;
    // Column 1's right border (x 3000), pressed just inside the border strip of cell 6.
    table->OnLButtonDown(&view, 0, 2990, 1750);
    ASSERT_EQ(table->m_nDragMode, CTable::kDragColumn);
    table->OnMouseMove(&view, MK_LBUTTON, 3000, 1750);   // starts the feedback
    table->OnMouseMove(&view, MK_LBUTTON, 3400, 1750);
    table->EndDrag(&view);
    EXPECT_EQ(Stack().GetUndoCount(), 1);
    EXPECT_EQ(table->GetCell(1)->m_rcBounds, CRect(2000, 1000, 3400, 1500));
    EXPECT_EQ(table->GetCell(2)->m_rcBounds, CRect(3400, 1000, 4400, 1500));
    EXPECT_EQ(table->m_rcBounds.right, boundsBefore.right + 400);

    Stack().Undo(&doc, &view);
    for (int i = 0; i < table->GetCellCount(); ++i)
        EXPECT_EQ(table->GetCell(i)->m_rcBounds, before[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(table->m_rcBounds, boundsBefore);
    Stack().Redo(&doc, &view);
    EXPECT_EQ(table->GetCell(2)->m_rcBounds, CRect(3400, 1000, 4400, 1500));
    EXPECT_EQ(table->m_rcBounds.right, boundsBefore.right + 400);
}

TEST_F(EditedTable, BorderDragsThatChangeNothingRecordNothing)
{
    // Released where it started.
    table->OnLButtonDown(&view, 0, 1500, 1490);
    ASSERT_EQ(table->m_nDragMode, CTable::kDragRow);
    table->OnMouseMove(&view, MK_LBUTTON, 1500, 1500);
    table->EndDrag(&view);
    // Shrinking row 0 (500 high) by 600 would give it no height: refused, and not recorded.
    table->OnLButtonDown(&view, 0, 1500, 1490);
    table->OnMouseMove(&view, MK_LBUTTON, 1500, 1500);
    table->OnMouseMove(&view, MK_LBUTTON, 1500, 900);
    table->EndDrag(&view);
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    EXPECT_EQ(table->GetCell(0)->m_rcBounds, CRect(1000, 1000, 2000, 1500));
    EXPECT_EQ(table->m_nDragMode, CTable::kDragNone);
}

TEST_F(EditedTable, ClearingARangeIsUndoneAndRedoneCellByCell)
{
    const char* const words[] = {"one", "two", "three", "four"};
    const int cells[] = {kCols + 1, kCols + 2, 2 * kCols + 1, 2 * kCols + 2};
    for (int i = 0; i < 4; ++i)
        SetCellText(*table->GetCell(cells[i]), words[i]);
    table->m_nSelMode = CTable::kSelectCells;
    table->m_nSelAnchor = kCols + 1;
    table->m_nSelEnd = 2 * kCols + 2;
    table->OnKeyDown(&view, 46, 1, 0);   // Delete with a cell selection clears it
    EXPECT_EQ(table->m_nSelMode, CTable::kSelectNone);
    for (int cell : cells)
        EXPECT_EQ(CellText(cell), "\r");
    ASSERT_EQ(Stack().GetUndoCount(), 1);

    Stack().Undo(&doc, &view);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(CellText(cells[i]), std::string(words[i]) + "\r");
    Stack().Redo(&doc, &view);
    for (int cell : cells)
        EXPECT_EQ(CellText(cell), "\r");
    Stack().Undo(&doc, &view);
    EXPECT_EQ(CellText(cells[3]), "four\r");
}

TEST_F(EditedTable, PressesRoundTheTablePickRowsColumnsOrAllOfIt)
{
    // The band is 8 client pixels; the view maps one pixel to one twip.
    struct Case {
        int x, y, zone;
    };
    const Case cases[] = {
        {999, 999, 0},     // above and left: the whole table
        {-5000, -5000, 0}, // however far out
        {995, 1700, 2},    // the strip left of the table: a row
        {1000, 1700, 3},   // the left edge itself is inside
        {992, 1700, 3},    // beyond the band
        {2500, 995, 1},    // above: a column
        {2500, 1500, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table->GetZoneAt(&view, c.x, c.y), c.zone) << c.x << "," << c.y;

    table->OnLButtonDown(&view, 0, 995, 1700);
    EXPECT_EQ(table->m_nSelMode, CTable::kSelectRows);
    EXPECT_EQ(table->m_nSelAnchor, 1);
    table->OnMouseMove(&view, MK_LBUTTON, 995, 1200);   // dragged up to row 0
    table->EndDrag(&view);
    EXPECT_EQ(table->m_nSelAnchor, 0);
    EXPECT_EQ(table->m_nSelEnd, 1);
    table->OnLButtonDown(&view, 0, 999, 999);
    EXPECT_EQ(table->m_nSelMode, CTable::kSelectAll);
    EXPECT_EQ(table->m_nSelEnd, kRows * kCols - 1);
    table->RedrawSelection(&view);
    EXPECT_EQ(table->m_nSelMode, CTable::kSelectNone);
    EXPECT_EQ(table->m_nSelAnchor, table->m_nCurCell);
    EXPECT_EQ(table->m_nSelEnd, table->m_nCurCell);
    // A selected table under the edit-text tool has no handles: a press inside it hits none.
    EXPECT_EQ(table->HitTest(2500, 1500, &view, TRUE, nullptr), 0);
    EXPECT_EQ(table->HitTest(995, 1700, &view, FALSE, nullptr), 1);
}

TEST_F(EditedTable, CellTextAfterTheSelectionAndDeleteKeysWithoutOneEditTheCell)
{
    SetCellText(*table->GetCell(0), "abc");
    table->GetCell(0)->ComposeAllLines(&view);
    table->SelectCell(&view, 0);
    table->OnKeyDown(&view, 46, 1, 0);   // Delete without a cell selection: the cell's own
    EXPECT_EQ(CellText(0), "bc\r");
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    table->SelectCell(&view, 5);
    Stack().Undo(&doc, &view);
    EXPECT_EQ(CellText(0), "abc\r");
    EXPECT_EQ(CellText(5), "\r");
}

// ---- The "Table Object" block --------------------------------------------------------------------

namespace {

std::vector<BYTE> WriteBlock(CTable& source)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        source.WriteTableObject(ar);
        ar.Close();
    }
    const auto size = static_cast<size_t>(file.GetLength());
    std::vector<BYTE> bytes(size);
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(size));
    return bytes;
}

// The result of reading the bytes into the table, or -1 when an archive error refused them.
int ReadBlock(CTable& target, CObjectView& view, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    try {
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = view.GetDocument();
        const int result = target.PasteTableObject(&view, ar);
        ar.Close();
        return result;
    } catch (CException* e) {
        e->Delete();
        return -1;
    }
}

}  // namespace

TEST_F(EditedTable, TwoCopiedColumnsKeepTheirTextsInTheirColumnsInAnotherTable)
{
    for (int row = 0; row < kRows; ++row) {
        SetCellText(*table->GetCell(row * kCols + 1), ("L" + std::to_string(row)).c_str());
        SetCellText(*table->GetCell(row * kCols + 2), ("R" + std::to_string(row)).c_str());
    }
    table->m_nSelMode = CTable::kSelectColumns;
    table->m_nSelAnchor = 1;
    table->m_nSelEnd = 2;
    const std::vector<BYTE> block = WriteBlock(*table);

    CTable* other = MakeTable(doc, CRect(0, 5000, 3000, 6500), 3, 3);
    view.ClearSelectionList();
    view.AddToSelectionList(other);
    other->m_nCurCell = 1;   // column 1 is the paste's first column
    ASSERT_EQ(ReadBlock(*other, view, block), TRUE);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(other->GetCell(row * 3 + 1)->m_strText, CString(("L" + std::to_string(row) + "\r").c_str()));
        EXPECT_EQ(other->GetCell(row * 3 + 2)->m_strText, CString(("R" + std::to_string(row) + "\r").c_str()));
        EXPECT_EQ(other->GetCell(row * 3)->m_strText, CString("\r"));
        EXPECT_EQ(other->GetCell(row * 3 + 1)->m_rcBounds, CRect(1000, 5000 + 500 * row, 2000, 5500 + 500 * row));
    }
    // Undo gives the table its own cells back.
    Stack().Undo(&doc, &view);
    EXPECT_EQ(other->GetCell(1)->m_strText, CString("\r"));
}

TEST_F(EditedTable, ABlockLargerThanTheRoomLeftFillsOnlyTheCellsThatExist)
{
    for (int i = 0; i < 9; ++i)
        SetCellText(*table->GetCell((i / 3) * kCols + i % 3), std::to_string(i).c_str());
    table->m_nSelMode = CTable::kSelectCells;
    table->m_nSelAnchor = 0;
    table->m_nSelEnd = 2 * kCols + 2;
    const std::vector<BYTE> block = WriteBlock(*table);
    table->RedrawSelection(&view);
    // The next-to-last row and column: room for 2 x 2.
    table->m_nCurCell = 2 * kCols + 3;
    ASSERT_EQ(ReadBlock(*table, view, block), TRUE);
    EXPECT_EQ(CellText(2 * kCols + 3), "0\r");
    EXPECT_EQ(CellText(2 * kCols + 4), "1\r");
    EXPECT_EQ(CellText(3 * kCols + 3), "3\r");
    EXPECT_EQ(CellText(3 * kCols + 4), "4\r");
    EXPECT_EQ(table->GetCellCount(), kRows * kCols);
}

TEST_F(EditedTable, ABlockOfRowsGoesToTheSelectedRowsOrElseTheCurrentCellsRow)
{
    for (int col = 0; col < kCols; ++col)
        SetCellText(*table->GetCell(col), ("top" + std::to_string(col)).c_str());
    table->m_nSelMode = CTable::kSelectRows;
    table->m_nSelAnchor = table->m_nSelEnd = 0;
    const std::vector<BYTE> row = WriteBlock(*table);
    struct Case {
        LONG mode, anchor;
        int current, row;
    };
    const Case cases[] = {
        {CTable::kSelectNone, 0, 2 * kCols + 3, 2},
        {CTable::kSelectRows, 3, 0, 3},
        {CTable::kSelectAll, 0, 2 * kCols, 0},
        // A range's anchor is a cell index, not a row: the current cell's row is taken.
        {CTable::kSelectCells, kCols + 2, kCols + 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        table->m_nSelMode = c.mode;
        table->m_nSelAnchor = table->m_nSelEnd = c.anchor;
        table->m_nCurCell = c.current;
        ASSERT_EQ(ReadBlock(*table, view, row), TRUE);
        EXPECT_EQ(CellText(c.row * kCols + 4), "top4\r");
        Stack().Undo(&doc, &view);
        if (c.row != 0) {
            EXPECT_EQ(CellText(c.row * kCols + 4), "\r");
        }
    }
}

TEST_F(EditedTable, CraftedBlocksAreRefusedAndLeaveTheTableAsItWas)
{
    SetCellText(*table->GetCell(0), "keep");
    table->m_nSelMode = CTable::kSelectCells;
    table->m_nSelAnchor = table->m_nSelEnd = 0;
    const std::vector<BYTE> good = WriteBlock(*table);
    table->RedrawSelection(&view);
    table->m_nCurCell = 0;

    std::vector<BYTE> badMode = good;
    badMode[0] = 9;
    std::vector<BYTE> noCells = good;
    noCells[18] = noCells[19] = 0;   // no columns
    std::vector<BYTE> huge = good;
    huge[18] = huge[19] = huge[20] = huge[21] = 0xFF;   // 65,535 x 65,535 cells, one of them there
    std::vector<BYTE> cut(good.begin(), good.begin() + 30);
    for (const auto& bytes : {badMode, noCells, huge, cut}) {
        EXPECT_EQ(ReadBlock(*table, view, bytes), -1);
        EXPECT_EQ(CellText(0), "keep\r");
        EXPECT_EQ(Stack().GetUndoCount(), 0);
    }
}

// ---- Spell check and find through the cells -----------------------------------------------------

TEST_F(EditedTable, FindWalksEveryCellAndComesBackToTheStart)
{
    SetCellText(*table->GetCell(7), "needle");
    for (int i = 0; i < table->GetCellCount(); ++i)
        table->GetCell(i)->ComposeAllLines(&view);
    EXPECT_TRUE(table->FindInCells(&view, "needle", 1, 0));
    EXPECT_EQ(table->m_nCurCell, 7);
    EXPECT_TRUE(table->FindInFollowingCells(&view, "needle") == FALSE);
    EXPECT_EQ(table->m_nCurCell, kRows * kCols - 1);
    EXPECT_FALSE(table->FindInCells(&view, "absent", 1, 0));
    EXPECT_EQ(table->m_nCurCell, kRows * kCols - 1);
}

TEST_F(EditedTable, TheSpellCheckGoesOnFromCellToCellAndFinishesOnce)
{
    RecordingSpeller speller{{"the", "fox"}};
    SpellerSession session{speller};
    SetCellText(*table->GetCell(0), "the qick");
    SetCellText(*table->GetCell(3), "fox jumpd");
    SetCellText(*table->GetCell(9), "the");
    for (int i = 0; i < table->GetCellCount(); ++i)
        table->GetCell(i)->ComposeAllLines(&view);
    EXPECT_TRUE(table->DoSpellCheck(&view));
    EXPECT_EQ(table->m_nCurCell, 0);
    // Ignoring the first cell's word moves on to the next cell that holds one, not to the end.
    EXPECT_TRUE(table->SpIgnore(&view));
    EXPECT_EQ(table->m_nCurCell, 3);
    EXPECT_TRUE(session.messages.empty());
    EXPECT_EQ(speller.shown, (std::vector<std::string>{"qick", "jumpd"}));
    EXPECT_FALSE(table->SpIgnore(&view));
    EXPECT_EQ(table->m_nCurCell, kRows * kCols - 1);
    EXPECT_EQ(session.messages, (std::vector<std::string>{"Finished the spelling check"}));
}

}  // namespace table_edit_tests
