// The table tool (26) dragging out a table on a real view: the counts asked for, the cells made,
// the table selected, recorded for undo and left to the Edit Text tool; Cancel makes nothing.
#include "app/tools/FrameTool.h"

#include "core/CharFormat.h"
#include "dialogs/SelectRowsColsDlg.h"
#include "model/UndoStack.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/DrawingView.h"
#include "tests/app/EnableProbe.h"
#include "text/variants/OTTextComp.h"
#include "text/variants/Table.h"

namespace table_tool_tests {

namespace {

class TableTool : public DrawingView {
protected:
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        DrawingView::TearDown();
    }
    // The dialog answered with the counts, or cancelled when answer is IDCANCEL.
    void AnswerCounts(const char* columns, const char* rows, int answer = IDOK)
    {
        ModalLoop::SetTestHook([=](CWnd* wnd) {
            auto* dialog = static_cast<CDialog*>(wnd);
            dialog->SetDlgItemText(CSelectRowsColsDlg::kColumnsEdit, columns);
            dialog->SetDlgItemText(CSelectRowsColsDlg::kRowsEdit, rows);
            dialog->SendMessage(WM_COMMAND, answer, 0);
        });
    }
    // A table dragged out with the table tool between the two client points.
    CTable* DragOutTable(const char* columns, const char* rows, CPoint from, CPoint to)
    {
        CTelvaView::SetCurrentTool(CFrameTool::kTableTool);
        AnswerCounts(columns, rows);
        Drag(from, to);
        return dynamic_cast<CTable*>(Last());
    }
};

}  // namespace

// The view's Bold command on a table being edited: the selected row takes it as one step, the
// button shows it checked there and mixed over the whole table, and Undo takes it back.
TEST_F(TableTool, BoldFromTheViewGoesToTheSelectedRowAndTheButtonFollowsTheCells)
{
    CTable* pTable = DragOutTable("3", "2", CPoint(100, 80), CPoint(400, 281));
    ASSERT_NE(pTable, nullptr);
    ASSERT_TRUE(view.IsTextEditing());
    pTable->SelectRow(&view);
    const INT_PTR undoBefore = UndoCount();
    view.OnCharacterBold();
    const auto isBold = [&](int cell) {
        return (static_cast<CharFormat*>(pTable->GetCell(cell)->m_charRuns[0])->effects & CharFormat::kBold) != 0;
    };
    for (int i = 0; i < pTable->GetCellCount(); ++i)
        EXPECT_EQ(isBold(i), i < 3) << i;
    EXPECT_EQ(UndoCount(), undoBefore + 1);
    EnableProbe probe;
    view.OnUpdateCharacterBold(&probe);
    EXPECT_EQ(probe.check, 1);
    pTable->SelectTable(&view);
    view.OnUpdateCharacterBold(&probe);
    EXPECT_EQ(probe.check, 2);
    ASSERT_TRUE(doc.GetUndoStack().Undo(&doc, &view));
    for (int i = 0; i < pTable->GetCellCount(); ++i)
        EXPECT_FALSE(isBold(i)) << i;
}

TEST_F(TableTool, TheReleaseAsksForTheCountsAndMakesTheTableOfThem)
{
    CTelvaView::SetCurrentTool(CFrameTool::kTableTool);
    const INT_PTR undoBefore = UndoCount();
    AnswerCounts("3", "2");
    const CRect dragged(Doc(CPoint(100, 80)), Doc(CPoint(400, 281)));
    Drag(CPoint(100, 80), CPoint(400, 281));
    auto* pTable = dynamic_cast<CTable*>(Last());
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->m_nCols, 3);
    EXPECT_EQ(pTable->m_nRows, 2);
    ASSERT_EQ(pTable->GetCellCount(), 6);
    // The dragged rectangle shrinks to whole cells.
    EXPECT_EQ(pTable->m_rcBounds.TopLeft(), dragged.TopLeft());
    EXPECT_EQ(pTable->m_rcBounds.Width(), dragged.Width() / 3 * 3);
    EXPECT_EQ(pTable->m_rcBounds.Height(), dragged.Height() / 2 * 2);
    EXPECT_EQ(pTable->GetCell(5)->m_rcBounds.BottomRight(), pTable->m_rcBounds.BottomRight());
    EXPECT_EQ(pTable->GetCell(0)->m_pDocument, view.GetDocument());
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pTable);
    EXPECT_EQ(UndoCount(), undoBefore + 1);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kEditTextTool);
    EXPECT_FALSE(view.HasCapture());
    // The view paints the new table.
    view.Invalidate(FALSE);
    view.UpdateWindow();
}

// Five rows of four columns through the dialog: rows and columns are not swapped on the way.
TEST_F(TableTool, AFiveByFourTableHasFiveRowsOfFourColumns)
{
    CTable* pTable = DragOutTable("4", "5", CPoint(100, 80), CPoint(420, 380));
    ASSERT_NE(pTable, nullptr);
    EXPECT_EQ(pTable->m_nRows, 5);
    EXPECT_EQ(pTable->m_nCols, 4);
    ASSERT_EQ(pTable->GetCellCount(), 20);
    // Row by row: the fourth cell ends the first row, the fifth starts the second.
    EXPECT_EQ(pTable->GetCell(3)->m_rcBounds.right, pTable->m_rcBounds.right);
    EXPECT_EQ(pTable->GetCell(4)->m_rcBounds.left, pTable->m_rcBounds.left);
    EXPECT_EQ(pTable->GetCell(4)->m_rcBounds.top, pTable->GetCell(0)->m_rcBounds.bottom);
    EXPECT_EQ(pTable->GetCell(19)->m_rcBounds.BottomRight(), pTable->m_rcBounds.BottomRight());
}

TEST_F(TableTool, CancellingTheCountsMakesNothing)
{
    CTelvaView::SetCurrentTool(CFrameTool::kTableTool);
    const INT_PTR before = Objects().GetCount();
    AnswerCounts("3", "2", IDCANCEL);
    Drag(CPoint(100, 80), CPoint(400, 280));
    EXPECT_EQ(Objects().GetCount(), before);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CFrameTool::kTableTool);
}

}  // namespace table_tool_tests
