// Editing a label in its document: typed characters, Enter and Delete are undone and redone
// through the document's undo stack, and each undo and redo refits the frame to the text it
// restores; a copy keeps every setting of the label's text.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"

#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/res/VirtualKeys.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/variants/LabelTestSupport.h"
#include "text/frame/TextEditState.h"
#include "text/variants/LabelTextBlock.h"

namespace label_text_block_edit_tests {

namespace {

using label_test_support::MakeLabel;

// Fixture for a label under edit inside a real document, so that edits reach the document's undo
// stack. The constructor leaves the label holding "Label\r", fitted to its text and with its edit
// open, which each test takes as its starting point.
class EditedLabel : public ::testing::Test {
protected:
    EditedLabel() : view(&doc)
    {
        doc.OnNewDocument();
        view.SetMeasureDC(1);
        // The label is released to the document on the next line; the fixture keeps a plain
        // pointer and never deletes it.
        label = MakeLabel("Label\r").release();
        doc.Add(label);
        // The records name the selection they were made with.
        CObList selection;
        selection.AddTail(label);
        view.SetSelectionList(selection);
        // The frame starts as a single point, so it is fitted before the edit opens and tests can
        // read a real starting size.
        label->Relayout(&view);
        label->BeginTextEdit(&view, TRUE);
    }
    void Type(const char* text) { label_test_support::TypeIntoLabel(*label, view, text); }
    // Needs an open edit, since the helper writes through m_pTEP.
    void PutCaret(int position) { label_test_support::PutLabelCaret(*label, position); }
    CUndoStack& Stack() { return doc.GetUndoStack(); }

    // Declared before the view, which takes its address on construction and is destroyed first.
    CTelvaDoc doc;
    CMeasuringView view;
    CLabelTextBlock* label = nullptr;
};

}  // namespace

TEST_F(EditedLabel, TypingEnterAndDeleteAreUndoneAndRedoneWithTheFrameFollowing)
{
    const CRect start = label->m_rcBounds;
    // Position 5 lies after the last letter and before the closing '\r'.
    PutCaret(5);
    Type(" text");
    ASSERT_EQ(label->m_strText, "Label text\r");
    const CRect typed = label->m_rcBounds;
    EXPECT_GT(typed.Width(), start.Width());
    const int afterTyping = Stack().GetUndoCount();
    EXPECT_GE(afterTyping, 1);

    // Between "Label" and " text", so Enter splits the paragraph in two and the space opens the
    // second line.
    PutCaret(5);
    Type("\r");
    ASSERT_EQ(label->m_strText, "Label\r text\r");
    EXPECT_EQ(label->GetLineCount(), 2);
    const CRect split = label->m_rcBounds;
    EXPECT_GT(split.Height(), typed.Height());

    PutCaret(0);
    label->OnKeyDown(&view, VK_DELETE, 1, 0);
    ASSERT_EQ(label->m_strText, "abel\r text\r");
    const int afterDelete = Stack().GetUndoCount();
    EXPECT_GT(afterDelete, afterTyping);

    // The first undo brings back the "L", the second joins the two paragraphs again.
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(label->m_strText, "Label\r text\r");
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(label->m_strText, "Label text\r");
    EXPECT_EQ(label->GetLineCount(), 1);
    EXPECT_EQ(label->m_rcBounds.Height(), typed.Height());
    // How many records the typing made is left open, so the rest are undone until none remain.
    while (Stack().CanUndo())
        ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(label->m_strText, "Label\r");
    EXPECT_EQ(label->m_rcBounds.Width(), start.Width());

    while (Stack().CanRedo())
        ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(label->m_strText, "abel\r text\r");
    EXPECT_EQ(label->GetLineCount(), 2);
    // Only the height is compared with the split label: the line count is the same, but the "L" is
    // gone again.
    EXPECT_EQ(label->m_rcBounds.Height(), split.Height());
}

TEST_F(EditedLabel, DeleteAtTheClosingParagraphEndChangesNothingAndRecordsNothing)
{
    PutCaret(5);
    const int before = Stack().GetUndoCount();
    label->OnKeyDown(&view, VK_DELETE, 1, 0);
    EXPECT_EQ(label->m_strText, "Label\r");
    EXPECT_EQ(Stack().GetUndoCount(), before);
    // Backspace at the start removes nothing either.
    PutCaret(0);
    // Backspace arrives as character 8 through OnChar, whereas Delete arrives as a key through
    // OnKeyDown.
    label->OnChar(&view, 8, 1, 0);
    EXPECT_EQ(label->m_strText, "Label\r");
}

TEST_F(EditedLabel, ACopyKeepsTabSpacingAlignmentBackgroundAndTheEmbeddedFlag)
{
    label->EndTextEdit(&view);
    label->m_nTabWidth = 777;
    label->m_nVertAlign = 4;
    label->m_crBack = RGB(10, 20, 30);
    label->m_bEmbedded = 1;
    std::unique_ptr<CTelvaObj> copy(label->Clone());
    auto* pCopy = dynamic_cast<CLabelTextBlock*>(copy.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->m_nTabWidth, 777);
    EXPECT_EQ(pCopy->m_nVertAlign, 4);
    EXPECT_EQ(pCopy->m_crBack, RGB(10, 20, 30));
    EXPECT_EQ(pCopy->m_bEmbedded, 1);
}

TEST_F(EditedLabel, PageKeysGoToTheFirstAndLastLineKeepingTheColumnTheLineAllows)
{
    PutCaret(5);
    Type("\rLonger line");
    ASSERT_EQ(label->m_strText, "Label\rLonger line\r");
    ASSERT_EQ(label->GetLineCount(), 2);
    struct Case {
        // A position in the whole text. The second line starts at 6, after five letters and a
        // '\r', so 6 + 9 is column 9 there, and Page Up cuts it to 5, the length of "Label".
        int from;
        UINT key;
        int line, column;
        const char* what;
    };
    const Case cases[] = {
        {6 + 3, VK_PRIOR, 0, 3, "Page Up keeps the column"},
        {6 + 9, VK_PRIOR, 0, 5, "Page Up on a shorter first line stops at its end"},
        {2, VK_NEXT, 1, 2, "Page Down keeps the column"},
        {0, VK_NEXT, 1, 0, "Page Down from the start"},
    };
    for (const Case& c : cases) {
        PutCaret(c.from);
        label->OnKeyDown(&view, c.key, 1, 0);
        EXPECT_EQ(label->m_pTEP->caretLine, c.line) << c.what;
        EXPECT_EQ(label->m_pTEP->caretColumn, c.column) << c.what;
        // The index must agree with line and column: Page Down from 2 gives 6 + 2 = 8.
        EXPECT_EQ(label->m_pTEP->caretIndex, label->GetLineStartPos(c.line) + c.column) << c.what;
    }
}

// Typing that widens a left-aligned label keeps the lines composed before the frame moved its
// right edge; they must be those a full composition in the new frame gives.
TEST_F(EditedLabel, AWidenedFrameKeepsTheLinesAFullCompositionGives)
{
    for (WORD alignment : {WORD(1), WORD(2), WORD(4)}) {
        SCOPED_TRACE(alignment);
        static_cast<ParaFormat*>(label->m_paraFormats[0])->alignment = alignment;
        // The label is reused, so each pass puts back the text the last one changed, along with
        // the run length, 6 for "Label\r", and the paragraph count that must match it.
        label->m_strText = "Label\r";
        static_cast<CharFormat*>(label->m_charRuns[0])->length = 6;
        static_cast<ParaFormat*>(label->m_paraFormats[0])->paragraphCount = 1;
        label->Relayout(&view);
        PutCaret(5);
        Type("\rnext");
        // Each character widens the widest line, and the frame with it.
        PutCaret(5);
        Type(" wider");
        const int lines = label->GetLineCount();
        // Line places and caret slots are copied now, because the Relayout below composes into the
        // same arrays.
        std::vector<LONG> lineX;
        for (int i = 0; i < lines; ++i)
            lineX.push_back(label->m_layout.lineX[i]);
        std::vector<CPoint> charSlots;
        for (INT_PTR i = 0; i < label->m_charPos.GetSize(); ++i)
            charSlots.push_back(label->m_charPos[i]);
        const CRect frame = label->m_rcBounds;
        // FALSE means the frame already fitted.
        EXPECT_FALSE(label->Relayout(&view));
        EXPECT_EQ(label->m_rcBounds, frame);
        // Stops on a differing count, before the loop indexes the saved values.
        ASSERT_EQ(label->GetLineCount(), lines);
        for (int i = 0; i < lines; ++i)
            EXPECT_EQ(label->m_layout.lineX[i], lineX[static_cast<size_t>(i)]) << i;
        ASSERT_EQ(label->m_charPos.GetSize(), static_cast<INT_PTR>(charSlots.size()));
        for (size_t i = 0; i < charSlots.size(); ++i)
            EXPECT_EQ(label->m_charPos[static_cast<INT_PTR>(i)], charSlots[i]) << i;
    }
}

}  // namespace label_text_block_edit_tests
