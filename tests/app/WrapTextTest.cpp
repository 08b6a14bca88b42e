// Text > Wrap Text... on a real view: the dialog's mode becomes the object's, the text frames
// under the object are composed again, and only a change is recorded.
#include "app/res/resource.h"
#include "dialogs/TextWrapDlg.h"
#include "platform/ui/ModalLoop.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/app/OverflowingChain.h"
#include "text/frame/TextFrame.h"

namespace wrap_text_tests {

namespace {

constexpr WORD kWrapTextCode = 26;

class WrapText : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        view.SetZoomRatio(1, 1);
        view.ApplyZoom();
        // Two linked frames, the first under an ellipse.
        OverflowingChain chain;
        ASSERT_TRUE(chain.Make(doc, view, CRect(Doc(CPoint(20, 20)), Doc(CPoint(180, 160))),
                               CRect(Doc(CPoint(200, 20)), Doc(CPoint(360, 260)))));
        pFirst = chain.first;
        pSecond = chain.second;
        pEllipse = new CDrawEllipseCurve(CRect(Doc(CPoint(60, 60)), Doc(CPoint(120, 120))));
        pEllipse->SetCornersFromBounds();
        pEllipse->RecalcBounds();
        doc.Add(pEllipse);
        view.Select(pEllipse, FALSE);
        view.Invalidate(FALSE);
        view.UpdateWindow();
        doc.SetModifiedFlag(FALSE);
        recordsBefore = UndoCount();
    }
    void TearDown() override
    {
        ModalLoop::SetTestHook({});
        DrawingView::TearDown();
    }
    // The dialog is answered with a click on cell (none for -1) and the button.
    void RunWrapText(int nCell, int nButton)
    {
        ModalLoop::SetTestHook([=](CWnd* wnd) {
            auto* pDialog = dynamic_cast<CTextWrapDlg*>(wnd);
            ASSERT_NE(pDialog, nullptr);
            if (nCell >= 0) {
                const CPoint centre = pDialog->m_grid.CellRect(nCell).CenterPoint();
                pDialog->GetDlgItem(CTextWrapDlg::kGridPlace)
                    ->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
            }
            pDialog->SendMessage(WM_COMMAND, static_cast<WPARAM>(nButton), 0);
        });
        view.SendMessage(WM_COMMAND, ID_TEXT_WRAP_TEXT, 0);
    }
    // Both frames forget their lines; only a repaint that composes them gives them back.
    void ForgetLines()
    {
        for (CTextFrame* pFrame : {pFirst, pSecond}) {
            pFrame->RemoveLayoutLinesFrom(0);
            pFrame->lastChar = pFrame->firstChar;
        }
    }
    CTextFrame* pFirst = nullptr;
    CTextFrame* pSecond = nullptr;
    CDrawEllipseCurve* pEllipse = nullptr;
    INT_PTR recordsBefore = 0;
};

}  // namespace

TEST_F(WrapText, OkWithANewModeSetsItRecomposesTheFramesUnderTheObjectAndUndoes)
{
    const int firstLines = pFirst->layout.GetLineCount();
    const int secondLines = pSecond->layout.GetLineCount();
    ASSERT_GT(secondLines, 0);
    ForgetLines();
    RunWrapText(1, IDOK);
    EXPECT_EQ(pEllipse->m_nWrapMode, 1);
    ASSERT_EQ(UndoCount(), recordsBefore + 1);
    EXPECT_EQ(LastUndoCode(), kWrapTextCode);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.GetReflowCount(), 0);
    view.UpdateWindow();
    // The text now flows around the ellipse: the frames hold the lines a composition of the
    // chain anew gives them.
    const int wrappedFirst = pFirst->layout.GetLineCount();
    const int wrappedSecond = pSecond->layout.GetLineCount();
    EXPECT_GT(wrappedFirst, 0);
    EXPECT_GT(wrappedSecond, 0);
    pFirst->ComposeFrameLines(&view);
    pSecond->ComposeFrameLines(&view);
    EXPECT_EQ(pFirst->layout.GetLineCount(), wrappedFirst);
    EXPECT_EQ(pSecond->layout.GetLineCount(), wrappedSecond);

    ForgetLines();
    view.Undo();
    EXPECT_EQ(pEllipse->m_nWrapMode, 0);
    view.UpdateWindow();
    EXPECT_EQ(pFirst->layout.GetLineCount(), firstLines);
    EXPECT_EQ(pSecond->layout.GetLineCount(), secondLines);
    view.Redo();
    EXPECT_EQ(pEllipse->m_nWrapMode, 1);
}

TEST_F(WrapText, CancelOrTheSameModeChangesAndRecordsNothing)
{
    pEllipse->m_nWrapMode = 2;
    struct Case {
        int cell;
        int button;
    };
    const Case cases[] = {{3, IDCANCEL}, {-1, IDCANCEL}, {-1, IDOK}, {2, IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " button " << c.button);
        ForgetLines();
        RunWrapText(c.cell, c.button);
        EXPECT_EQ(pEllipse->m_nWrapMode, 2);
        EXPECT_EQ(UndoCount(), recordsBefore);
        EXPECT_FALSE(doc.IsModified());
        view.UpdateWindow();
        EXPECT_EQ(pSecond->layout.GetLineCount(), 0);
    }
}

TEST_F(WrapText, TheCommandIsForOneObjectThatCanWrapText)
{
    view.Select(pFirst, TRUE);
    RunWrapText(1, IDOK);
    EXPECT_EQ(pEllipse->m_nWrapMode, 0);
    EXPECT_EQ(UndoCount(), recordsBefore);
}

}  // namespace wrap_text_tests
