// The label text tool (24) on a real view: a click puts down a label that is edited at once,
// whose frame follows what is typed, and that keeps its turn through an edit.
#include "app/tools/LabelTextTool.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"

#include "platform/res/VirtualKeys.h"
#include "tests/app/DrawingView.h"
#include "text/frame/TextEditState.h"
#include "text/variants/LabelTextBlock.h"

namespace label_text_tool_tests {

namespace {

// Each test works on a label that is already in editing after its click, so characters sent to the
// view land in it without a further click.
class LabelTextTool : public DrawingView {
protected:
    // Null when the newest object is not a label, so callers check before they use it.
    CLabelTextBlock* LastLabel() { return dynamic_cast<CLabelTextBlock*>(Last()); }
    // The label the click made, in 12-point Arial on left-aligned lines.
    CLabelTextBlock* ClickLabel(CPoint at)
    {
        // Chosen anew for each click, because making a label switches the view to the Edit Text
        // tool.
        CTelvaView::SetCurrentTool(CLabelTextTool::kLabelTextTool);
        Press(at);
        Release(at);
        CLabelTextBlock* pLabel = LastLabel();
        if (pLabel == nullptr)
            return nullptr;
        // The run and the paragraph are changed in place, behind the label's back; the frame
        // matches them only after RefitAfterEdit below. Sizes are in twips, 20 to the point: 240
        // is 12 points, and the leading of 288 is 14.4.
        auto* pRun = static_cast<CharFormat*>(pLabel->m_charRuns[0]);
        pRun->size = 240;
        pRun->leading = 288;
        std::snprintf(pRun->faceName, sizeof pRun->faceName, "Arial");
        auto* pPara = static_cast<ParaFormat*>(pLabel->m_paraFormats[0]);
        pPara->alignment = 1;
        pPara->lineSpacing = 100;
        pLabel->RefitAfterEdit(&view);
        return pLabel;
    }
    void Type(const std::string& text)
    {
        // Through unsigned char first: where char is signed, a code above 127 would otherwise
        // reach WPARAM sign-extended.
        for (char ch : text)
            view.SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1);
        // Carries out any pending paint before the caller looks at the label.
        view.UpdateWindow();
    }
};

}  // namespace

TEST_F(LabelTextTool, AClickMakesALabelSelectedRecordedAndEditedAtThePoint)
{
    CTelvaView::SetCurrentTool(CLabelTextTool::kLabelTextTool);
    const INT_PTR undoBefore = UndoCount();
    // No release follows: the label, its undo step and the editing must all be there from the
    // press alone.
    Press(CPoint(150, 120));
    CLabelTextBlock* pLabel = LastLabel();
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->m_rcBounds.TopLeft(), Doc(CPoint(150, 120)));
    EXPECT_EQ(pLabel->m_strText, "\r");
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pLabel);
    EXPECT_EQ(UndoCount(), undoBefore + 1);
    EXPECT_EQ(CTelvaView::GetCurrentTool(), CTelvaView::kEditTextTool);
    ASSERT_NE(pLabel->m_pTEP, nullptr);
    EXPECT_FALSE(view.HasCapture());
    // Its one empty line gives it a height before anything is typed.
    EXPECT_GT(pLabel->m_rcBounds.Height(), 0);
}

TEST_F(LabelTextTool, TypedTextWidensTheFrameAndEnterAddsALine)
{
    CLabelTextBlock* pLabel = ClickLabel(CPoint(100, 100));
    ASSERT_NE(pLabel, nullptr);
    ASSERT_TRUE(view.IsTextEditing());
    const CRect empty = pLabel->m_rcBounds;
    Type("A label that goes on and on far past any width limit a block would have");
    EXPECT_EQ(pLabel->GetLineCount(), 1);
    // 3000 twips is a little over two inches.
    EXPECT_GT(pLabel->m_rcBounds.Width(), empty.Width() + 3000);
    EXPECT_EQ(pLabel->m_rcBounds.TopLeft(), empty.TopLeft());
    const CRect oneLine = pLabel->m_rcBounds;
    // Seven characters, the line break and six letters, which the seven backspaces below take out
    // again.
    Type("\rsecond");
    EXPECT_EQ(pLabel->GetLineCount(), 2);
    EXPECT_GT(pLabel->m_rcBounds.Height(), oneLine.Height());
    // The widest line sets the width, so the shorter second line leaves it alone.
    EXPECT_EQ(pLabel->m_rcBounds.Width(), oneLine.Width());
    // Backspace takes characters out again and the frame follows.
    for (int i = 0; i < 7; ++i)
        view.SendMessage(WM_CHAR, 8, 1);
    view.UpdateWindow();
    EXPECT_EQ(pLabel->GetLineCount(), 1);
    EXPECT_EQ(pLabel->m_rcBounds, oneLine);
    const CRect frame = pLabel->m_rcBounds;
    // Clockwise from the top left, the order of m_corners; an unturned label's corners must agree
    // with its bounds.
    const CPoint corners[4] = {frame.TopLeft(), {frame.right, frame.top}, frame.BottomRight(), {frame.left, frame.bottom}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pLabel->m_corners[i], corners[i]) << i;
}

TEST_F(LabelTextTool, UndoOfTypingTakesTheFrameBackWithTheText)
{
    CLabelTextBlock* pLabel = ClickLabel(CPoint(100, 100));
    ASSERT_NE(pLabel, nullptr);
    Type("Short");
    const CRect shortFrame = pLabel->m_rcBounds;
    // Counted after "Short", so undoing back to this number leaves that word however many steps
    // the later typing took.
    const INT_PTR before = UndoCount();
    Type(" and then a good deal longer");
    ASSERT_GT(UndoCount(), before);
    // Without a clear widening first, the frame's return would prove nothing.
    ASSERT_GT(pLabel->m_rcBounds.Width(), shortFrame.Width() + 1000);
    while (UndoCount() > before)
        doc.GetUndoStack().Undo(&doc, &view);
    EXPECT_EQ(std::string(pLabel->m_strText.GetString()), "Short\r");
    EXPECT_EQ(pLabel->m_rcBounds, shortFrame);
}

TEST_F(LabelTextTool, ATurnedLabelIsTypedIntoFlatAndTurnsBackWithItsNewText)
{
    CLabelTextBlock* pLabel = ClickLabel(CPoint(200, 200));
    ASSERT_NE(pLabel, nullptr);
    Type("Turn me");
    // Ends the editing the click began, so that BeginTextEdit below starts on a label already
    // turned.
    pLabel->EndTextEdit(&view);
    CPoint centre;
    pLabel->GetCenter(centre);
    // Takes the cosine and sine, here of 0.5 radians, about 29 degrees.
    pLabel->Rotate(std::cos(0.5), std::sin(0.5), centre.x, centre.y);
    ASSERT_NEAR(pLabel->GetTurnAngle(), 0.5, 0.01);

    pLabel->BeginTextEdit(&view, TRUE);
    EXPECT_NEAR(pLabel->GetTurnAngle(), 0.0, 0.001);
    // Puts the caret behind "me", so that the new text is appended.
    pLabel->OnKeyDown(&view, VK_END, 1, 0);
    for (char ch : std::string(" round"))
        pLabel->OnChar(&view, static_cast<UINT>(static_cast<unsigned char>(ch)), 1, 0);
    EXPECT_EQ(std::string(pLabel->m_strText.GetString()), "Turn me round\r");
    pLabel->EndTextEdit(&view);
    EXPECT_NEAR(pLabel->GetTurnAngle(), 0.5, 0.01);
}

}  // namespace label_text_tool_tests
