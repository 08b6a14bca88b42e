// Text > Fit Text To Path in a real view: Fit Text to Path with an ellipse (first made a curve,
// with its own undo step), when the commands are enabled, Undo giving back the very objects and
// Redo the same text on a path, Hide /Show Path undone twice, Word Count naming the text on the
// path as artistic text, and Separate Text from Path leaving both parts selected on the page
// until Undo brings the pair back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/res/resource.h"
#include "dialogs/WordCountDlg.h"
#include "model/UndoStack.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalLoop.h"
#include "shapes/DrawEllipseCurve.h"
#include "tests/app/DrawingView.h"
#include "tests/text/artistic/PathTextTestSupport.h"
#include "text/artistic/TextOnCurve.h"
#include "undo/UndoConvertToCurve.h"
#include "undo/UndoFitTextToPath.h"
#include "undo/UndoHideTextPath.h"

namespace fit_text_to_path_commands_tests {

namespace {

using path_text_test_support::EnableProbe;
using path_text_test_support::MakeBoxText;

class FitTextToPath : public DrawingView {
protected:
    void SetUp() override
    {
        DrawingView::SetUp();
        const CPoint corner = doc.GetCurrentPageRect().TopLeft();
        pText = MakeBoxText("Round", corner + CPoint(200, 200));
        doc.Add(pText);
        pEllipse = new CDrawEllipseCurve(CRect(corner + CPoint(1000, 1000), corner + CPoint(4000, 3000)));
        pEllipse->SetCornersFromBounds();
        doc.Add(pEllipse);
    }
    void SelectBoth(CTelvaObj* pFirst, CTelvaObj* pSecond)
    {
        view.Select(pFirst, FALSE);
        view.Select(pSecond, TRUE);
    }
    BOOL Enabled(void (CTelvaView::*update)(CCmdUI*))
    {
        EnableProbe probe;
        (view.*update)(&probe);
        return probe.enabled;
    }
    CTextOnCurve* Selected() { return view.GetSelectedTextOnCurve(); }
    BOOL OnPage(CObject* pObj) { return Objects().Find(pObj) != nullptr; }

    CArtisticTextBlock* pText = nullptr;
    CDrawEllipseCurve* pEllipse = nullptr;
};

}  // namespace

TEST_F(FitTextToPath, IsEnabledForAnArtisticTextAndAShapeThatCarriesTextInEitherOrder)
{
    view.Select(pText, FALSE);
    EXPECT_FALSE(Enabled(&CTelvaView::OnUpdateFitTextToPath));
    SelectBoth(pText, pEllipse);
    EXPECT_TRUE(Enabled(&CTelvaView::OnUpdateFitTextToPath));
    SelectBoth(pEllipse, pText);
    EXPECT_TRUE(Enabled(&CTelvaView::OnUpdateFitTextToPath));
    auto* pOther = MakeBoxText("x", CPoint(0, 0));
    doc.Add(pOther);
    SelectBoth(pText, pOther);
    EXPECT_FALSE(Enabled(&CTelvaView::OnUpdateFitTextToPath));
    EXPECT_FALSE(Enabled(&CTelvaView::OnUpdateTextPathCommand));
}

TEST_F(FitTextToPath, AnEllipseIsMadeACurveAndTheTextLaidAlongItUndoGivingBackTheSameObjects)
{
    SelectBoth(pEllipse, pText);
    const INT_PTR records = UndoCount();
    view.OnFitTextToPath();
    CTextOnCurve* pCombined = Selected();
    ASSERT_NE(pCombined, nullptr);
    // Two steps: the ellipse made a curve, then the text on the path.
    ASSERT_EQ(UndoCount(), records + 2);
    EXPECT_EQ(doc.GetUndoStack().GetUndo(records)->m_nAction, CUndoConvertToCurve::kAction);
    EXPECT_EQ(LastUndoCode(), CUndoFitTextToPath::kAction);
    EXPECT_TRUE(OnPage(pCombined));
    EXPECT_FALSE(OnPage(pText));
    EXPECT_EQ(pCombined->GetText()->m_pPathBinding, pCombined);
    EXPECT_TRUE(pCombined->IsPathShown());
    // The first glyph starts where the path does.
    const CPoint start = pCombined->GetStartPoint();
    const CPoint origin = pCombined->GetText()->GetGlyph(0)->m_points[CGlyphOutline::kBaselineOrigin];
    EXPECT_LE(std::abs(origin.x - start.x) + std::abs(origin.y - start.y), 4);
    EXPECT_EQ(view.GetStoredSelectionRect(), pCombined->m_rcBounds);

    CTelvaObj* pCurve = static_cast<CTelvaObj*>(view.GetSelection().GetHead());
    view.Undo();
    EXPECT_FALSE(OnPage(pCombined));
    EXPECT_TRUE(OnPage(pText));
    ASSERT_EQ(view.GetSelection().GetCount(), 2);
    EXPECT_TRUE(view.IsSelected(pText));
    EXPECT_EQ(pText->m_pPathBinding, nullptr);
    pCurve = static_cast<CTelvaObj*>(view.GetSelection().GetHead() == pText ? view.GetSelection().GetTail()
                                                                              : view.GetSelection().GetHead());
    EXPECT_TRUE(pCurve->IsCurve());
    view.Redo();
    EXPECT_TRUE(OnPage(pCombined));
    EXPECT_FALSE(OnPage(pText));
    EXPECT_FALSE(OnPage(pCurve));
    EXPECT_EQ(Selected(), pCombined);
}

TEST_F(FitTextToPath, HideShowPathUndoneTwiceRestoresTheVisibility)
{
    SelectBoth(pText, pEllipse);
    view.OnFitTextToPath();
    CTextOnCurve* pCombined = Selected();
    ASSERT_NE(pCombined, nullptr);
    EXPECT_TRUE(Enabled(&CTelvaView::OnUpdateTextPathCommand));
    const CRect bounds = pCombined->m_rcBounds;
    view.OnHideShowPath();
    EXPECT_EQ(LastUndoCode(), CUndoHideTextPath::kAction);
    EXPECT_FALSE(pCombined->IsPathShown());
    EXPECT_EQ(pCombined->m_rcBounds, bounds);
    view.Undo();
    EXPECT_TRUE(pCombined->IsPathShown());
    view.Redo();
    EXPECT_FALSE(pCombined->IsPathShown());
    view.Undo();
    EXPECT_TRUE(pCombined->IsPathShown());
}

TEST_F(FitTextToPath, WordCountNamesTheTextOnThePathAsArtisticText)
{
    SelectBoth(pText, pEllipse);
    view.OnFitTextToPath();
    ASSERT_NE(Selected(), nullptr);
    CString label;
    int count = -1;
    ModalLoop::SetTestHook([&](CWnd* wnd) {
        auto* shown = static_cast<CDialog*>(wnd);
        shown->GetDlgItemText(CWordCountDlg::kLabel, label);
        CString value;
        shown->GetDlgItemText(CWordCountDlg::kCount, value);
        count = std::atoi(value);
        shown->SendMessage(WM_COMMAND, IDOK, 0);
    });
    view.OnToolsWordCount();
    ModalLoop::SetTestHook({});
    EXPECT_EQ(label, "Words in the artistic text:");
    EXPECT_EQ(count, CTelvaObj::CountWords(pText->m_strText));
}

TEST_F(FitTextToPath, SeparatingLeavesTextAndPathSelectedOnThePageUntilUndo)
{
    SelectBoth(pText, pEllipse);
    view.OnFitTextToPath();
    CTextOnCurve* pCombined = Selected();
    ASSERT_NE(pCombined, nullptr);
    view.OnSeparateTextFromPath();
    EXPECT_FALSE(OnPage(pCombined));
    ASSERT_EQ(view.GetSelection().GetCount(), 2);
    auto* pFreeText = static_cast<CTelvaObj*>(view.GetSelection().GetHead());
    auto* pFreePath = static_cast<CTelvaObj*>(view.GetSelection().GetTail());
    EXPECT_TRUE(pFreeText->IsArtisticText());
    EXPECT_TRUE(pFreePath->IsCurve());
    EXPECT_TRUE(OnPage(pFreeText));
    EXPECT_TRUE(OnPage(pFreePath));
    EXPECT_EQ(static_cast<CArtisticTextBlock*>(pFreeText)->m_pPathBinding, nullptr);
    // The pair in the record keeps its own parts.
    EXPECT_NE(pCombined->GetText(), pFreeText);
    EXPECT_EQ(pCombined->GetText()->m_pPathBinding, pCombined);

    view.Undo();
    EXPECT_TRUE(OnPage(pCombined));
    EXPECT_FALSE(OnPage(pFreeText));
    EXPECT_FALSE(OnPage(pFreePath));
    EXPECT_EQ(Selected(), pCombined);
    view.Redo();
    EXPECT_FALSE(OnPage(pCombined));
    EXPECT_TRUE(OnPage(pFreeText));
    EXPECT_TRUE(OnPage(pFreePath));
}

}  // namespace fit_text_to_path_commands_tests
