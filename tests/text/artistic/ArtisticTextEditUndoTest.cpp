// The undoable edits of an edited artistic text that work on the whole text: Delete of the
// selection, Paste through the clipboard, the alignment, and Undo and Redo of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/RegisteredIds.h"
#include "tests/text/artistic/ArtisticEditFixture.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "text/frame/TextClipboardTransfer.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextPasteQuick.h"

namespace artistic_text_edit_undo_test {

using namespace artistic_edit_fixture;

class ArtisticEditUndo : public ArtisticEditTest {
protected:
    void SetUp() override
    {
        ArtisticEditTest::SetUp();
        EmptyTheClipboard();
    }
    void TearDown() override
    {
        EmptyTheClipboard();
        ArtisticEditTest::TearDown();
    }
    static void EmptyTheClipboard()
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
};

TEST_F(ArtisticEditUndo, DeletingTheSelectionTakesItsRunsAndUndoBringsThemBack)
{
    CArtisticTextBlock* pText = MakeText("abcdefg\r", {3, 1, 2, 2});
    Select(*pText, 1, 4);
    pText->OnEditClear(&view);
    EXPECT_EQ(pText->m_strText, "afg\r");
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{1, 1, 2}));
    EXPECT_EQ(RunColours(*pText), (std::vector<COLORREF>{0, 2, 3}));
    EXPECT_EQ(pText->m_glyphs.GetSize(), 4);
    EXPECT_EQ(pText->GetCaretPos(), 1);
    EXPECT_FALSE(pText->m_pEditState->HasSelection());
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    EXPECT_NE(dynamic_cast<CUndoTextEdit*>(Stack().GetNextUndo()), nullptr);

    PutCaret(*pText, 0, 3);   // the caret moved on before Undo
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "abcdefg\r");
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{3, 1, 2, 2}));
    EXPECT_EQ(pText->m_glyphs.GetSize(), 8);
    EXPECT_EQ(pText->GetCaretPos(), 1);   // where the deletion began
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "afg\r");
    EXPECT_EQ(RunColours(*pText), (std::vector<COLORREF>{0, 2, 3}));
}

// Change, Change All and Replace leave an undo step that gives the text back.
TEST_F(ArtisticEditUndo, AReplacementOfTheSelectionIsUndoneAndRedone)
{
    CArtisticTextBlock* pText = MakeText("the zorp cat\r", {13});
    Select(*pText, 4, 7);
    pText->ReplaceSel(&view, "dogs");
    EXPECT_EQ(pText->m_strText, "the dogs cat\r");
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "the zorp cat\r");
    EXPECT_EQ(pText->m_glyphs.GetSize(), pText->m_strText.GetLength());
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "the dogs cat\r");
}

TEST_F(ArtisticEditUndo, DeletingNothingLeavesNoUndoStep)
{
    CArtisticTextBlock* pText = MakeText("abc\r", {4});
    PutCaret(*pText, 0, 1);
    pText->OnEditClear(&view);   // an empty selection
    Select(*pText, 3, 3);        // the final paragraph end alone
    pText->OnEditClear(&view);
    EXPECT_EQ(pText->m_strText, "abc\r");
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    Select(*pText, 2, 3);        // ending with it: the return stays
    pText->OnEditClear(&view);
    EXPECT_EQ(pText->m_strText, "ab\r");
    EXPECT_EQ(Stack().GetUndoCount(), 1);
    // Not edited: Delete under the shape tool changes nothing.
    delete pText->m_pEditState;
    pText->m_pEditState = nullptr;
    pText->OnEditClear(&view);
    EXPECT_EQ(pText->m_strText, "ab\r");
}

TEST_F(ArtisticEditUndo, PastingOverASelectionLeavesTwoSteps)
{
    CArtisticTextBlock* pSource = MakeText("xyz\r", {1, 3});
    Select(*pSource, 0, 1);
    pSource->OnEditCopy(&view);
    CArtisticTextBlock* pText = MakeText("abcd\r", {5});
    view.ClearSelectionList();   // the edited text alone is selected
    view.AddToSelectionList(pText);
    Select(*pText, 1, 2);
    pText->OnEditPaste(&view);
    EXPECT_EQ(pText->m_strText, "axyd\r");
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{1, 1, 1, 2}));
    EXPECT_EQ(RunColours(*pText), (std::vector<COLORREF>{0, 0, 1, 0}));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(Stack().GetUndoCount(), 2);
    EXPECT_NE(dynamic_cast<CUndoTextEdit*>(Stack().GetUndo(0)), nullptr);
    EXPECT_NE(dynamic_cast<CUndoTextPasteQuick*>(Stack().GetUndo(1)), nullptr);

    // Undo of the paste gives back the text after the deletion and leaves the caret alone.
    const int caret = pText->GetCaretPos();
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "ad\r");
    EXPECT_EQ(pText->GetCaretPos(), caret);
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "abcd\r");
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "axyd\r");
}

TEST_F(ArtisticEditUndo, PasteWithoutArtisticTextDataKeepsTheSelection)
{
    // Only frame text's form on the clipboard: artistic text cannot read it.
    CTextClipboardTransfer::CopyStream(&view, &doc, CTextClipboardTransfer::TextObjectFormat(),
                                       [](CArchive& ar) { ar << CString("hello"); return TRUE; });
    CArtisticTextBlock* pText = MakeText("abcd\r", {5});
    Select(*pText, 1, 2);
    doc.SetModifiedFlag(FALSE);
    pText->OnEditPaste(&view);
    EXPECT_EQ(pText->m_strText, "abcd\r");
    EXPECT_TRUE(pText->m_pEditState->HasSelection());
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    EXPECT_FALSE(doc.IsModified());
    // Outside the edit-text tool Copy and Paste do nothing.
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    pText->OnEditCopy(&view);
    EXPECT_FALSE(IsClipboardFormatAvailable(CArtisticTextBlock::ArtisticTextFormat()));
}

TEST_F(ArtisticEditUndo, TheAlignmentChangesWithOneStepAndTheSameOneWithNone)
{
    CArtisticTextBlock* pText = MakeText("ab\r", {3});
    PutCaret(*pText, 0, 1);
    ParaFormat para;
    para.mask = ParaFormat::kMaskAlignment;
    para.alignment = CArtisticTextBlock::kAlignLeft;
    pText->SetParaFormat(&view, &para);
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    para.alignment = CArtisticTextBlock::kAlignRight;
    pText->SetParaFormat(&view, &para);
    EXPECT_EQ(pText->m_nAlignment, CArtisticTextBlock::kAlignRight);
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pText->m_nAlignment, CArtisticTextBlock::kAlignLeft);
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(pText->m_nAlignment, CArtisticTextBlock::kAlignRight);
}

TEST_F(ArtisticEditUndo, TypingIsUndoneAndRedoneWithItsCaret)
{
    CArtisticTextBlock* pText = MakeText("ab\r", {3});
    PutCaret(*pText, 0, 1);
    pText->OnChar(&view, 'x', 2, 0);
    EXPECT_EQ(pText->m_strText, "axxb\r");
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "ab\r");
    EXPECT_EQ(pText->GetCaretPos(), 1);
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{3}));
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(pText->m_strText, "axxb\r");
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{5}));
    // The current style is one of the text's own runs again.
    EXPECT_EQ(pText->m_pEditState->m_pCurrentStyle, pText->GetStyleRun(0));
}

TEST_F(ArtisticEditUndo, AFormatWhoseGlyphsShowNothingIsTakenBackInTheSameText)
{
    // Without a DC nothing is built: the text would show nothing, and the change goes.
    EditCountingView bare(&doc);
    std::vector<std::string> messages;
    SetMessageBoxAnswer([&](LPCSTR text, LPCSTR, UINT) {
        messages.emplace_back(text);
        return IDOK;
    });
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    CArtisticTextBlock* pText = MakeText("abc\r", {2, 2});
    CharFormat format;
    format.mask = CharFormat::kMaskColour;
    format.colour = 9;
    pText->SetCharFormat(&bare, &format);
    SetMessageBoxAnswer(nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Windows function call fails, try not to use undefined letter(square) for symbol font");
    // The same object, still on the page, with its runs as they were and no undo step.
    EXPECT_EQ(doc.GetCurrentPage()->m_objects.GetCount(), 1);
    EXPECT_EQ(doc.GetCurrentPage()->m_objects.GetHead(), pText);
    EXPECT_EQ(RunColours(*pText), (std::vector<COLORREF>{0, 1}));
    EXPECT_EQ(pText->m_glyphs.GetSize(), 4);
    EXPECT_EQ(Stack().GetUndoCount(), 0);
}

}  // namespace artistic_text_edit_undo_test
