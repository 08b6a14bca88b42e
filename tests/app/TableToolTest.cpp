// The table tool (26) dragging out a table on a real view: the counts asked for, the cells made,
// the table selected, recorded for undo and left to the Edit Text tool; Cancel makes nothing.
#include "app/tools/FrameTool.h"

#include "dialogs/SelectRowsColsDlg.h"
#include "platform/ui/ModalLoop.h"
#include "tests/app/DrawingView.h"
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
};

}  // namespace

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
