// Keys and characters in a label shown in a view that repaints the edited label as the program's
// view does: the repaint composes what the edit changed and the frame is fitted from those lines,
// with the lines a full layout would give; caret keys keep the caret in sight.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ParaFormat.h"
#include "model/TelvaDoc.h"
#include "platform/res/VirtualKeys.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/variants/LabelTestSupport.h"
#include "text/frame/TextEditState.h"
#include "text/variants/LabelTextBlock.h"

namespace label_text_block_relayout_tests {

namespace {

// Counts the lines composed, by either step that stores one.
class LabelRelayoutCounting : public CLabelTextBlock {
public:
    using CLabelTextBlock::CLabelTextBlock;
    void FinishLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak) override
    {
        ++finished;
        CLabelTextBlock::FinishLine(pDC, pRun, pLine, pBreak);
    }
    void InsertLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak) override
    {
        ++finished;
        CLabelTextBlock::InsertLine(pDC, pRun, pLine, pBreak);
    }
    int finished = 0;
};

// A window's update: the label drawn, or with a quick update the edited label alone drawn through
// its edit-time paint. Points
// right of a limit are out of sight; the points the view is asked to scroll to are kept.
class LabelRelayoutView : public CMeasuringView {
public:
    using CMeasuringView::CMeasuringView;
    void SetQuickTextUpdate(BOOL bOn) override { quick = bOn; }
    BOOL IsQuickTextUpdate() const override { return quick; }
    void UpdateViewWindow() override
    {
        if (pEdited == nullptr)
            return;
        std::unique_ptr<CDC> dc(CreateClientDC());
        if (!quick)
            pEdited->Draw(dc.get(), this);
        else if (pEdited->m_pTEP != nullptr)
            pEdited->DrawTextContent(dc.get(), this);
    }
    BOOL IsPointVisible(int x, int /*y*/, int /*nHeight*/) override { return x < visibleRight; }
    void ScrollCaretIntoView(CTelvaObj* /*pObj*/, int x, int y) override { scrolledTo.emplace_back(x, y); }

    CLabelTextBlock* pEdited = nullptr;
    BOOL quick = FALSE;
    int visibleRight = 1 << 30;
    std::vector<CPoint> scrolledTo;
};

class LabelRelayout : public ::testing::Test {
protected:
    LabelRelayout() : view(&doc) { doc.OnNewDocument(); }

    void Start(const char* text, std::initializer_list<WORD> alignments)
    {
        label = label_test_support::MakeLabel<LabelRelayoutCounting>(text, alignments).release();
        doc.Add(label);
        CObList selection;
        selection.AddTail(label);
        view.SetSelectionList(selection);
        view.SetMeasureDC(1);
        view.pEdited = label;
        label->Relayout(&view);
        label->BeginTextEdit(&view, TRUE);
    }
    void Type(const char* text) { label_test_support::TypeIntoLabel(*label, view, text); }
    void PutCaret(int position) { label_test_support::PutLabelCaret(*label, position); }
    // The frame and the lines' places stand as a full layout of the text gives them.
    void ExpectAsFullLayout()
    {
        const CRect frame = label->m_rcBounds;
        std::vector<LONG> lineX;
        for (int i = 0; i < label->GetLineCount(); ++i)
            lineX.push_back(label->m_layout.lineX[i]);
        EXPECT_FALSE(label->Relayout(&view));
        EXPECT_EQ(label->m_rcBounds, frame);
        ASSERT_EQ(static_cast<size_t>(label->GetLineCount()), lineX.size());
        for (int i = 0; i < label->GetLineCount(); ++i)
            EXPECT_EQ(label->m_layout.lineX[i], lineX[static_cast<size_t>(i)]) << i;
    }

    CTelvaDoc doc;
    LabelRelayoutView view;
    LabelRelayoutCounting* label = nullptr;
};

}  // namespace

TEST_F(LabelRelayout, TypingComposesOnlyTheEditedLineAndTheFrameFollowsAsAFullLayoutGives)
{
    for (WORD alignment : {WORD(1), WORD(2)}) {
        SCOPED_TRACE(alignment);
        Start("The widest first line\rmid\rend\r", {alignment, alignment, alignment});
        // The first paint of an edit draws the label whole.
        PutCaret(23);
        Type("x");
        ASSERT_EQ(label->m_strText, "The widest first line\rmxid\rend\r");
        label->finished = 0;
        Type("yz");
        EXPECT_EQ(label->m_strText, "The widest first line\rmxyzid\rend\r");
        // One line a character, where a full layout composes all three.
        EXPECT_EQ(label->finished, 2);
        ExpectAsFullLayout();

        // Widening the widest line widens the frame; centred lines move with its right edge.
        const LONG width = label->m_rcBounds.Width();
        PutCaret(21);
        Type(" and more");
        EXPECT_GT(label->m_rcBounds.Width(), width);
        ExpectAsFullLayout();

        // A caret move lays nothing out.
        label->finished = 0;
        label->OnKeyDown(&view, VK_RIGHT, 1, 0);
        label->OnKeyDown(&view, VK_DOWN, 1, 0);
        EXPECT_EQ(label->finished, 0);
        label->EndTextEdit(&view);
    }
}

TEST_F(LabelRelayout, AnEnterOrADeleteLaysTheLabelOutAsAFullLayoutDoes)
{
    Start("First\rsecond line\r", {1, 1});
    PutCaret(2);
    Type("\r");
    EXPECT_EQ(label->GetLineCount(), 3);
    ExpectAsFullLayout();
    PutCaret(2);
    label->OnKeyDown(&view, VK_DELETE, 1, 0);
    EXPECT_EQ(label->m_strText, "First\rsecond line\r");
    EXPECT_EQ(label->GetLineCount(), 2);
    ExpectAsFullLayout();
}

// Page Up and Page Down keep the caret's column: the view is asked to show the caret where it
// ends, not where the first or last line's ends put it on the way.
TEST_F(LabelRelayout, PageKeysScrollTheViewToWhereTheCaretEnds)
{
    Start("A long first line of the label\rA second line longer than the first one\r", {1, 1});
    PutCaret(3);
    CPoint start;
    label->GetCaretPoint(start, &view);
    view.visibleRight = start.x - 1;
    label->OnKeyDown(&view, VK_NEXT, 1, 0);
    ASSERT_EQ(label->m_pTEP->caretLine, 1);
    ASSERT_EQ(label->m_pTEP->caretColumn, 3);
    CPoint caret;
    label->GetCaretPoint(caret, &view);
    ASSERT_FALSE(view.scrolledTo.empty());
    EXPECT_EQ(view.scrolledTo.back(), caret);

    // In sight, the caret moves without scrolling.
    view.scrolledTo.clear();
    view.visibleRight = 1 << 30;
    label->OnKeyDown(&view, VK_PRIOR, 1, 0);
    EXPECT_EQ(label->m_pTEP->caretLine, 0);
    EXPECT_TRUE(view.scrolledTo.empty());
}

}  // namespace label_text_block_relayout_tests
