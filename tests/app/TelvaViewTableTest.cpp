// The Table menu's selections and Format Table... on a real view: which of them the view offers
// for a table edited and selected as a whole, what they do, and that Format Table's OK is one
// undoable step while Cancel changes nothing.
#include <string>

#include "app/res/resource.h"
#include "app/tools/FrameTool.h"
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "dialogs/SelectRowsColsDlg.h"
#include "dialogs/TableFmt.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/DrawingView.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"
#include "undo/UndoCharFormat.h"

namespace telva_view_table_tests {

namespace {

class TableMenuProbe : public CCmdUI {
public:
    BOOL enabled = -1;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
};

class TableMenu : public DrawingView {
protected:
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        DrawingView::TearDown();
    }
    // A 3 x 2 table dragged out with the table tool, its first cell edited.
    CTable& DrawTable()
    {
        CTelvaView::SetCurrentTool(CFrameTool::kTableTool);
        ModalLoop::SetTestHook([](CWnd* wnd) {
            auto* dialog = static_cast<CDialog*>(wnd);
            dialog->SetDlgItemText(CSelectRowsColsDlg::kColumnsEdit, "3");
            dialog->SetDlgItemText(CSelectRowsColsDlg::kRowsEdit, "2");
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
        });
        Drag(CPoint(60, 60), CPoint(360, 260));
        ModalLoop::SetTestHook({});
        auto* pTable = dynamic_cast<CTable*>(Last());
        EXPECT_NE(pTable, nullptr);
        return *pTable;
    }
    BOOL Enabled(UINT nID)
    {
        TableMenuProbe probe;
        probe.m_nID = nID;
        probe.DoUpdate(&view, FALSE);
        return probe.enabled;
    }
    void Command(UINT nID) { view.SendMessage(WM_COMMAND, nID, 0); }
    void Type(const char* text)
    {
        for (const char* c = text; *c != 0; ++c)
            view.SendMessage(WM_CHAR, static_cast<WPARAM>(*c), 1);
    }
    // A click into the text of the cell in the second row, middle column (cell 4).
    void ClickIntoCellFour()
    {
        Press(CPoint(210, 210));
        Release(CPoint(210, 210));
    }
    static BOOL IsBold(CTable& table, int cell)
    {
        return (static_cast<CharFormat*>(table.GetCell(cell)->m_charRuns[0])->effects & CharFormat::kBold) != 0;
    }
    static WORD AlignmentOf(CTable& table, int cell)
    {
        return static_cast<ParaFormat*>(table.GetCell(cell)->m_paraFormats[0])->alignment;
    }
    // Cell 0 bold and centred or neither, cell 4 as it was.
    static void ExpectCellZeroFormatted(CTable& table, BOOL formatted, WORD alignment4)
    {
        EXPECT_EQ(IsBold(table, 0), formatted);
        EXPECT_EQ(AlignmentOf(table, 0) == 2, formatted);
        EXPECT_FALSE(IsBold(table, 4));
        EXPECT_EQ(AlignmentOf(table, 4), alignment4);
    }
    void UndoTwice()
    {
        ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
        ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    }
    void RedoTwice()
    {
        ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
        ASSERT_TRUE(doc.GetUndoStack().Redo(&doc, &view));
    }
    // Text in cells 0 and 4; cell 0 edited again with its text selected.
    CTable& TableWithTwoTexts()
    {
        CTable& table = DrawTable();
        Type("ab");
        ClickIntoCellFour();
        EXPECT_EQ(table.m_nCurCell, 4);
        Type("cd");
        Press(CPoint(110, 110));
        Release(CPoint(110, 110));
        EXPECT_EQ(table.m_nCurCell, 0);
        table.OnEditSelectAll(&view);
        return table;
    }
    // Bold and centring on cell 0 (alone, or as part of the selected first row), the caret moved
    // to cell 4, then Undo and Redo: the change leaves and comes back to cell 0 alone.
    void FormatCellZeroThenUndoInCellFour(BOOL rowSelected)
    {
        CTable& table = TableWithTwoTexts();
        if (rowSelected)
            Command(ID_TABLE_SELECT_ROW);
        const WORD alignment4 = AlignmentOf(table, 4);
        view.OnCharacterBold();
        Command(ID_TEXT_ALIGNMENT_CENTER);
        ExpectCellZeroFormatted(table, TRUE, alignment4);
        ClickIntoCellFour();
        ASSERT_EQ(table.m_nCurCell, 4);
        UndoTwice();
        ExpectCellZeroFormatted(table, FALSE, alignment4);
        // The caret stays in cell 4, which alone is edited, with no cells selected.
        EXPECT_EQ(table.m_nCurCell, 4);
        EXPECT_EQ(table.m_nSelMode, CTable::kSelectNone);
        EXPECT_NE(table.GetCell(4)->m_pTEP, nullptr);
        EXPECT_EQ(table.GetCell(0)->m_pTEP, nullptr);
        ClickIntoCellFour();
        RedoTwice();
        ExpectCellZeroFormatted(table, TRUE, alignment4);
    }
};

}  // namespace

TEST_F(TableMenu, SelectionsNeedEditedCellsAndFormatTableATable)
{
    const UINT selections[] = {ID_TABLE_SELECT_ROW, ID_TABLE_SELECT_COLUMN, ID_TABLE_SELECT_TABLE};
    EXPECT_FALSE(Enabled(ID_TABLE_FORMAT_TABLE));
    CTable& table = DrawTable();
    ASSERT_TRUE(table.IsEditedInView(&view));
    for (UINT id : selections)
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_TABLE_FORMAT_TABLE));

    // A selected range keeps the table edited: the commands then follow the range.
    const struct {
        UINT command;
        LONG mode, anchor, end;
        BOOL insertRows, insertColumns;
    } selects[] = {
        {ID_TABLE_SELECT_COLUMN, CTable::kSelectColumns, 0, 0, FALSE, TRUE},
        {ID_TABLE_SELECT_ROW, CTable::kSelectRows, 0, 0, TRUE, FALSE},
        {ID_TABLE_SELECT_TABLE, CTable::kSelectAll, 0, 5, FALSE, FALSE},
    };
    for (const auto& s : selects) {
        doc.SetModifiedFlag(FALSE);
        Command(s.command);
        EXPECT_EQ(table.m_nSelMode, s.mode) << s.command;
        EXPECT_EQ(table.m_nSelAnchor, s.anchor) << s.command;
        EXPECT_EQ(table.m_nSelEnd, s.end) << s.command;
        EXPECT_FALSE(doc.IsModified()) << s.command;
        EXPECT_EQ(Enabled(ID_TABLE_INSERT_ROWS_ABOVE), s.insertRows) << s.command;
        EXPECT_EQ(Enabled(ID_TABLE_INSERT_COLUMNS_LEFT), s.insertColumns) << s.command;
        EXPECT_TRUE(Enabled(ID_TABLE_SELECT_ROW)) << s.command;
    }

    // Selected with the select tool, the table is no longer edited.
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    ASSERT_FALSE(table.IsEditedInView(&view));
    for (UINT id : selections)
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_TABLE_FORMAT_TABLE));
}

TEST_F(TableMenu, FormatTableOkIsOneUndoableStepAndCancelChangesNothing)
{
    CTable& table = DrawTable();
    CTelvaView::SetCurrentTool(CTelvaView::kSelectTool);
    const LONG rowHeight = table.GetCell(0)->m_rcBounds.Height();
    ASSERT_NE(rowHeight, 720);
    const INT_PTR before = UndoCount();
    std::string heightShown;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* dialog = static_cast<CDialog*>(wnd);
        CString text;
        dialog->GetDlgItemText(CTableFmt::kCellHeightEdit, text);
        heightShown = text.GetString();
        dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_TABLE_FORMAT_TABLE);
    EXPECT_EQ(heightShown, "0.069");   // 100 twips in inches
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(table.GetCell(0)->m_rcBounds.Height(), rowHeight);

    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dialog = static_cast<CDialog*>(wnd);
        dialog->SetDlgItemText(CTableFmt::kCellHeightEdit, "0.5");
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_TABLE_FORMAT_TABLE);
    ASSERT_EQ(UndoCount(), before + 1);
    for (int i = 0; i < table.GetCellCount(); ++i)
        EXPECT_EQ(table.GetCell(i)->m_rcBounds.Height(), 720) << i;
    EXPECT_EQ(table.m_rcBounds.Height(), 1440);
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    EXPECT_EQ(table.GetCell(5)->m_rcBounds.Height(), rowHeight);
}

TEST_F(TableMenu, FormatTableOnASelectedRowChangesThatRowAlone)
{
    CTable& table = DrawTable();
    Command(ID_TABLE_SELECT_ROW);
    ASSERT_EQ(table.m_nSelMode, CTable::kSelectRows);
    const LONG rowHeight = table.GetCell(3)->m_rcBounds.Height();
    ModalLoop::SetTestHook([](CWnd* wnd) {
        auto* dialog = static_cast<CDialog*>(wnd);
        dialog->SetDlgItemText(CTableFmt::kCellHeightEdit, "0.5");
        dialog->SendMessage(WM_COMMAND, IDOK, 0);
    });
    Command(ID_TABLE_FORMAT_TABLE);
    for (int col = 0; col < 3; ++col) {
        EXPECT_EQ(table.GetCell(col)->m_rcBounds.Height(), 720) << col;
        EXPECT_EQ(table.GetCell(3 + col)->m_rcBounds.Height(), rowHeight) << col;
    }
}

TEST_F(TableMenu, FormatUndoAndRedoOfTheCurrentCellReachItWhereverTheCaretIs)
{
    FormatCellZeroThenUndoInCellFour(FALSE);
}

TEST_F(TableMenu, FormatUndoAndRedoOfASelectedRowReachItWhereverTheCaretIs)
{
    FormatCellZeroThenUndoInCellFour(TRUE);
}

// A cell's own character and paragraph records name the cell: undone with another cell current,
// they change the cell they were made in.
TEST_F(TableMenu, ACellsOwnFormatRecordsNameTheirCell)
{
    CTable& table = TableWithTwoTexts();
    const WORD alignment4 = AlignmentOf(table, 4);
    CharFormat bold;
    bold.mask = bold.effects = CharFormat::kBold;
    ParaFormat centred;
    centred.mask = ParaFormat::kMaskAlignment;
    centred.alignment = 2;
    ASSERT_TRUE(table.GetCell(0)->COTTextBlock::ApplyCharFormat(&view, &bold, 1));
    auto* pRecord = dynamic_cast<CUndoCharFormat*>(doc.GetUndoStack().GetNextUndo());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nCellIndex, 0);
    ASSERT_TRUE(table.GetCell(0)->COTTextBlock::ApplyParaFormat(&view, &centred, 1));
    ExpectCellZeroFormatted(table, TRUE, alignment4);
    ClickIntoCellFour();
    ASSERT_EQ(table.m_nCurCell, 4);
    UndoTwice();
    ExpectCellZeroFormatted(table, FALSE, alignment4);
    RedoTwice();
    ExpectCellZeroFormatted(table, TRUE, alignment4);
}

}  // namespace telva_view_table_tests
