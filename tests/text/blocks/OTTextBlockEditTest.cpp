// Editing input of a text block laid out by hand: the caret keys, Delete and Backspace, typing at
// the end and in the middle, the mouse by character, word and line, and the select-all mark.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/res/VirtualKeys.h"
#include "tests/text/frame/TextEditFixture.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoInsertChars.h"
#include "undo/UndoTextEdit.h"

namespace ot_text_block_edit_tests {

namespace {

// Counting the beeps lets a test see that input was refused, which leaves no other trace in the
// text or the undo records.
class BlockEditView : public text_edit_fixture::EditView {
public:
    explicit BlockEditView(CTelvaDoc* pDoc) : EditView(pDoc) {}
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// The block (40, 30)-(340, 230) with insets of 10 holds three lines, ten twips a character:
// line n's characters start at x 50, its baseline is 60 + 20n, its band 46 + 20n to 64 + 20n.
//   line 0: "Hello world\r"  characters 0 to 11
//   line 1: "abc123 xy\r"    characters 12 to 21
//   line 2: "last\r"         characters 22 to 26
class EditedBlock : public ::testing::Test {
protected:
    // Each paragraph, the last one too, ends with "\r". The three lines hold 12, 10 and 5
    // characters, 27 in all.
    static constexpr const char* kText = "Hello world\rabc123 xy\rlast\r";
    static constexpr int kLength = 27;
    // The block's left side at 40 plus the inset of 10.
    static constexpr int kLeft = 50;
    static constexpr int kCharWidth = 10;

    EditedBlock() : view(&doc)
    {
        // The order matters: the tool and the document come first, then the block with its insets,
        // content and layout, and the edit begins last, when there are lines for the caret to
        // stand on.
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
        block = new COTTextBlock(CRect(40, 30, 340, 230));
        doc.Add(block);
        block->m_rcInsets = RECT{10, 10, 10, 10};
        // The run lengths add up to the 27 characters, and the one paragraph record covers all
        // three paragraphs. Each change of the text by hand has to keep both sums.
        SetContent(kText, {12, 15}, {3});
        LayOut({12, 10, 5});
        block->BeginTextEdit(&view, FALSE);
    }
    // The tool is shared by the whole program, so it is put back for the tests that follow.
    ~EditedBlock() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    // Replaces the text and its records directly, with no undo record. The layout still describes
    // the old text afterwards, so call LayOut next, before any input is sent. The run lengths must
    // add up to the text's length and the paragraph counts to its number of "\r".
    void SetContent(const char* text, std::initializer_list<LONG> runs, std::initializer_list<LONG> paragraphs)
    {
        // The null pointer is not used as a value; it tells the template which type the untyped
        // pointers of the array have, so that delete runs on the right one.
        DeleteRecordsOf(block->m_charRuns, static_cast<CharFormat*>(nullptr));
        DeleteRecordsOf(block->m_paraFormats, static_cast<ParaFormat*>(nullptr));
        block->m_strText = text;
        for (LONG length : runs) {
            CharFormat* pRun = new CharFormat;
            pRun->length = length;
            block->m_charRuns.Add(pRun);
        }
        for (LONG count : paragraphs) {
            ParaFormat* pPara = new ParaFormat;
            pPara->paragraphCount = count;
            block->m_paraFormats.Add(pPara);
        }
        // The block keeps one extra entry for each character, so the array is sized with the text.
        block->m_charExtra.SetSize(block->m_strText.GetLength());
    }
    template <typename Record>
    static void DeleteRecordsOf(CPtrArray& records, Record*)
    {
        for (INT_PTR i = 0; i < records.GetSize(); ++i)
            delete static_cast<Record*>(records[i]);
        // The records are deleted first and the array emptied after, so no pointer to a deleted
        // record is left in it.
        records.RemoveAll();
    }

    // Lines of the given character counts, each as wide as its characters (lineBottom, which
    // blocks do not use, is filled too).
    void LayOut(std::vector<int> counts)
    {
        // The counts must add up to the text's length.
        text_edit_fixture::LayOutByHand(block->m_layout, block->m_charPos, block->m_strText.GetLength(), counts);
    }

    void PutCaret(int line, int column)
    {
        Edit().caretLine = line;
        Edit().caretColumn = column;
        Edit().caretIndex = block->GetLineStartPos(line) + column;
        block->CollapseSelection(Edit().caretIndex);
    }
    // Two twips inside the character's left edge, so a press there puts the caret before that
    // character: column 2 gives x 72, within 70 to 80.
    static int CharX(int column) { return kLeft + column * kCharWidth + 2; }
    static int LineY(int line) { return 55 + 20 * line; }
    CString Text() const { return block->m_strText; }
    CharFormat& Run(int i) { return *static_cast<CharFormat*>(block->m_charRuns[i]); }
    ParaFormat& Para(int i) { return *static_cast<ParaFormat*>(block->m_paraFormats[i]); }
    // Valid while an edit is on; EndTextEdit leaves m_pTEP null, so do not call this after it.
    CTextEditState& Edit() { return *block->m_pTEP; }
    INT_PTR UndoCount() { return doc.GetUndoStack().GetUndoCount(); }
    CUndoAction* LastUndo() { return doc.GetUndoStack().GetNextUndo(); }

    // The document is declared before the view, which is built from its address.
    CTelvaDoc doc;
    BlockEditView view;
    COTTextBlock* block = nullptr;
};

}  // namespace

TEST_F(EditedBlock, CaretKeysMoveOverTheLinesAsTheKeyTableSays)
{
    struct Case {
        int line, column;
        UINT key;
        int toLine, toColumn;
        const char* what;
    };
    const Case cases[] = {
        {0, 11, VK_RIGHT, 1, 0, "Right at a line's end goes to the next line's start"},
        {2, 4, VK_RIGHT, 2, 4, "Right at the end of the last line stays"},
        {0, 3, VK_RIGHT, 0, 4, "Right inside a line"},
        {1, 0, VK_LEFT, 0, 11, "Left at a line's start goes to the previous line's end"},
        {0, 0, VK_LEFT, 0, 0, "Left at the text's start stays"},
        {0, 9, VK_DOWN, 1, 9, "Down keeps the column on a long enough line"},
        {1, 9, VK_DOWN, 2, 4, "Down to a shorter line goes to its last column"},
        {2, 2, VK_DOWN, 2, 2, "Down on the last line stays"},
        {2, 2, VK_UP, 1, 2, "Up keeps the column"},
        {0, 5, VK_UP, 0, 5, "Up on the first line stays"},
        {1, 5, VK_PRIOR, 0, 0, "Page Up goes to the text's start"},
        {0, 5, VK_NEXT, 2, 4, "Page Down goes to the last column of the last line"},
        {1, 5, VK_HOME, 1, 0, "Home"},
        {1, 5, VK_END, 1, 9, "End"},
    };
    for (const Case& c : cases) {
        // Each case places the caret anew, so a failed case does not disturb the next.
        PutCaret(c.line, c.column);
        block->OnKeyDown(&view, c.key, 1, 0);
        EXPECT_EQ(Edit().caretLine, c.toLine) << c.what;
        EXPECT_EQ(Edit().caretColumn, c.toColumn) << c.what;
        const int position = block->GetLineStartPos(c.toLine) + c.toColumn;
        EXPECT_EQ(Edit().caretIndex, position) << c.what;
        EXPECT_FALSE(block->HasSelection()) << c.what;
    }
    EXPECT_EQ(Text(), kText);
    // Moving the caret is not an edit and leaves nothing to undo.
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(EditedBlock, OtherKeysAndKeysDuringACaptureDoNothing)
{
    PutCaret(1, 3);
    // A letter arrives as a key press too, but typing goes through OnChar, so the press alone must
    // change nothing.
    block->OnKeyDown(&view, 'A', 1, 0);
    // The low byte of this value is that of VK_RIGHT. It shows that the key is compared as a whole
    // and not cut to a byte.
    block->OnKeyDown(&view, VK_RIGHT + 0x100, 1, 0);
    EXPECT_EQ(Edit().caretColumn, 3);
    EXPECT_EQ(Edit().caretIndex, 15);
}

TEST_F(EditedBlock, DeleteTakesOutTheCharacterAfterTheCaretAsOneRecordedStep)
{
    PutCaret(0, 4);
    block->OnKeyDown(&view, VK_DELETE, 1, 0);
    EXPECT_EQ(Text(), "Hell world\rabc123 xy\rlast\r");
    // The deleted "o" is in the first run, which goes from 12 to 11, and the per-character array
    // shrinks by one as well. Text, runs and extras have to stay in step.
    EXPECT_EQ(Run(0).length, 11);
    EXPECT_EQ(block->m_charExtra.GetSize(), kLength - 1);
    EXPECT_EQ(Edit().caretIndex, 4);
    ASSERT_EQ(UndoCount(), 1);
    auto* pRecord = dynamic_cast<CUndoTextEdit*>(LastUndo());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nPosition, 4);
    // The record holds the whole text as it was before the deletion.
    EXPECT_EQ(pRecord->m_text, kText);
    ASSERT_EQ(pRecord->m_runs.GetSize(), 2);
    // Still 12 although the block's run is now 11: the record keeps copies of the runs, not
    // pointers to the ones that go on changing.
    EXPECT_EQ(static_cast<CharFormat*>(pRecord->m_runs[0])->length, 12);
    EXPECT_EQ(pRecord->m_paragraphs.GetSize(), 1);
}

TEST_F(EditedBlock, DeleteAtTheFinalParagraphEndBeepsAndKeepsEverything)
{
    // The caret stands before the last "\r", index 26. That paragraph end has to stay, since the
    // text must close with one.
    PutCaret(2, 4);
    block->OnKeyDown(&view, VK_DELETE, 1, 0);
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(Text(), kText);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(EditedBlock, DeletingAParagraphEndJoinsTheParagraphsInTheirRecords)
{
    struct Case {
        std::initializer_list<LONG> before;
        std::vector<LONG> after;
        const char* what;
    };
    // Character 11 ends the first paragraph, and one paragraph must go from the counts. With {1,
    // 2} the first record is used up by the joined paragraph, so the second gives one up: {1, 1}.
    // With {1, 1, 1} the second would drop to 0, so it is removed.
    const Case cases[] = {
        {{3}, {2}, "one record covering all loses a paragraph"},
        {{1, 2}, {1, 1}, "the first paragraph closes its record: the next record loses one"},
        {{1, 1, 1}, {1, 1}, "a record left with no paragraph goes"},
    };
    for (const Case& c : cases) {
        // The case before has changed text and records, so both are built again, and the layout
        // with them.
        SetContent(kText, {12, 15}, c.before);
        LayOut({12, 10, 5});
        PutCaret(0, 11);
        block->OnKeyDown(&view, VK_DELETE, 1, 0);
        EXPECT_EQ(Text(), "Hello worldabc123 xy\rlast\r") << c.what;
        // This has to hold before the loop asks for the records by index.
        ASSERT_EQ(block->m_paraFormats.GetSize(), static_cast<INT_PTR>(c.after.size())) << c.what;
        for (size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(Para(static_cast<int>(i)).paragraphCount, c.after[i]) << c.what;
    }
}

TEST_F(EditedBlock, TypingAtTheFinalParagraphEndAppendsBeforeItUnderOneRecord)
{
    PutCaret(2, 4);
    // The third argument is the repeat count of a held key: one message puts in three characters.
    block->OnChar(&view, '!', 3, 0);
    EXPECT_EQ(Text(), "Hello world\rabc123 xy\rlast!!!\r");
    // The final run takes the new characters, 15 + 3 = 18, and the caret moves from 26 to 29,
    // still before the closing "\r".
    EXPECT_EQ(Run(1).length, 18);
    EXPECT_EQ(block->m_charExtra.GetSize(), kLength + 3);
    EXPECT_EQ(Edit().caretIndex, 29);
    EXPECT_FALSE(block->HasSelection());
    ASSERT_EQ(UndoCount(), 1);
    auto* pRecord = dynamic_cast<CUndoInsertChars*>(LastUndo());
    ASSERT_NE(pRecord, nullptr);
    // One record describes all three characters by position, count and character, instead of a
    // copy of the text as a deletion keeps.
    EXPECT_EQ(pRecord->m_nPosition, 26);
    EXPECT_EQ(pRecord->m_nCount, 3);
    EXPECT_EQ(pRecord->m_nChar, '!');
    EXPECT_EQ(block->m_nRedrawMode, 2);
}

TEST_F(EditedBlock, EnterAtTheEndAddsAParagraphToTheCaretsRecord)
{
    PutCaret(2, 4);
    block->OnChar(&view, '\r', 1, 0);
    EXPECT_EQ(Text(), "Hello world\rabc123 xy\rlast\r\r");
    // The new paragraph is counted in the record the caret is in, 3 + 1, and the typed "\r" also
    // lengthens the last run from 15 to 16.
    EXPECT_EQ(Para(0).paragraphCount, 4);
    EXPECT_EQ(Run(1).length, 16);
    EXPECT_EQ(Edit().caretColumn, 0);
}

TEST_F(EditedBlock, ACharacterTypedInTheMiddleGoesInEvenWhenNoPaintReachesTheBlock)
{
    // The view has no window: nothing paints, so the character waiting for the paint must not
    // be lost (the undo record already counts it).
    PutCaret(0, 5);
    block->OnChar(&view, ',', 1, 0);
    EXPECT_EQ(Text(), "Hello, world\rabc123 xy\rlast\r");
    // The run that holds the caret grows from 12 to 13, just as it would had a paint come first.
    EXPECT_EQ(Run(0).length, 13);
    EXPECT_EQ(Edit().caretIndex, 6);
    EXPECT_EQ(block->m_nRedrawMode, 2);
    EXPECT_EQ(UndoCount(), 1);
}

TEST_F(EditedBlock, ControlCharactersAreRefused)
{
    PutCaret(0, 5);
    block->OnChar(&view, 1, 1, 0);
    // The character 0x7F lies above the blank, so a check for codes below 32 alone would let it
    // in.
    block->OnChar(&view, 0x7F, 1, 0);
    EXPECT_EQ(Text(), kText);
    // One beep for each refused character.
    EXPECT_EQ(view.beeps, 2);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(EditedBlock, BackspaceDeletesTheCharacterBeforeTheCaretAndNothingAtTheStart)
{
    PutCaret(0, 0);
    // Backspace comes as the character 8 through OnChar, not as a key through OnKeyDown.
    block->OnChar(&view, 8, 1, 0);
    EXPECT_EQ(Text(), kText);
    EXPECT_EQ(UndoCount(), 0);
    PutCaret(0, 5);
    // A repeat count of two takes out "o" and the "l" before it, so the caret goes from 5 to 3.
    block->OnChar(&view, 8, 2, 0);
    EXPECT_EQ(Text(), "Hel world\rabc123 xy\rlast\r");
    EXPECT_EQ(Edit().caretIndex, 3);
    // Each step back is a Delete of its own.
    EXPECT_EQ(UndoCount(), 2);
}

TEST_F(EditedBlock, SetCaretIndexPutsALineEndsPositionAtTheNextLinesStart)
{
    struct Case {
        int position, line, column;
    };
    const Case cases[] = {{0, 0, 0}, {11, 0, 11}, {12, 1, 0}, {21, 1, 9}, {22, 2, 0}, {26, 2, 4}, {27, 3, 0}};
    for (const Case& c : cases) {
        block->SetCaretIndex(c.position);
        EXPECT_EQ(Edit().caretLine, c.line) << c.position;
        EXPECT_EQ(Edit().caretColumn, c.column) << c.position;
    }
    // A caret line past the lines is pulled back to the text's start.
    EXPECT_EQ(block->HideSelection(), 0);
    EXPECT_EQ(Edit().caretLine, 0);
}

TEST_F(EditedBlock, APressRightOfTheInsetPlacesTheCaretAndADragSelectsCharacters)
{
    block->OnLButtonDown(&view, 0, CharX(2), LineY(0));
    EXPECT_EQ(Edit().charMode, 1);
    EXPECT_EQ(Edit().caretIndex, 2);
    EXPECT_EQ(Edit().caretLine, 0);
    EXPECT_EQ(Edit().caretColumn, 2);
    block->OnMouseMove(&view, MK_LBUTTON, CharX(6), LineY(1));
    EXPECT_EQ(Edit().anchorChar, 2);
    EXPECT_EQ(Edit().currentChar, 18);
    EXPECT_EQ(Edit().selectionStart, 2);
    EXPECT_EQ(Edit().selectionEnd, 17);
    // The highlight is checked on both lines: character 4 and character 13 lie within 2 to 17,
    // while character 19 does not.
    EXPECT_TRUE(view.IsInverted(CharX(4), LineY(0)));
    EXPECT_TRUE(view.IsInverted(CharX(1), LineY(1)));
    EXPECT_FALSE(view.IsInverted(CharX(7), LineY(1)));
    block->EndDrag(&view);
    // After the release the caret index is the selection's start, not the place where the mouse
    // was let go.
    EXPECT_EQ(Edit().caretIndex, 2);
    EXPECT_TRUE(block->HasSelection());
}

TEST_F(EditedBlock, ADragBackwardsIsPutInOrderByTheRelease)
{
    block->OnLButtonDown(&view, 0, CharX(6), LineY(1));
    block->OnMouseMove(&view, MK_LBUTTON, CharX(2), LineY(0));
    // While the drag goes on, the selection keeps the direction of the mouse, so the start may be
    // greater than the end. Code that reads it before the release must allow for that.
    EXPECT_EQ(Edit().selectionStart, 17);
    EXPECT_EQ(Edit().selectionEnd, 2);
    block->EndDrag(&view);
    // The release exchanges the ends, so a backward drag from 18 to 2 leaves the same state as a
    // forward one from 2 to 18.
    EXPECT_EQ(Edit().anchorChar, 2);
    EXPECT_EQ(Edit().currentChar, 18);
    EXPECT_EQ(Edit().selectionStart, 2);
    EXPECT_EQ(Edit().selectionEnd, 17);
    EXPECT_EQ(Edit().caretIndex, 2);
}

TEST_F(EditedBlock, APressInTheLeftInsetSelectsWholeLinesAndADragAddsLines)
{
    // x 45 lies between the block's side at 40 and the text at 50, in the inset. There a press
    // selects by line and charMode is 0, unlike 1 for characters.
    block->OnLButtonDown(&view, 0, 45, LineY(1));
    EXPECT_EQ(Edit().charMode, 0);
    EXPECT_EQ(Edit().selectionStart, 12);
    // The line is taken with its closing "\r": characters 12 to 21.
    EXPECT_EQ(Edit().selectionEnd, 21);
    EXPECT_TRUE(view.IsInverted(CharX(3), LineY(1)));
    EXPECT_TRUE(block->HasSelection());
    block->OnMouseMove(&view, MK_LBUTTON, 45, LineY(2));
    EXPECT_TRUE(view.IsInverted(CharX(3), LineY(2)));
    block->OnMouseMove(&view, MK_LBUTTON, 45, LineY(0));
    // Across the first line: line 2 is given back, line 0 joins, line 1 stays.
    EXPECT_FALSE(view.IsInverted(CharX(3), LineY(2)));
    EXPECT_TRUE(view.IsInverted(CharX(3), LineY(0)));
    EXPECT_TRUE(view.IsInverted(CharX(3), LineY(1)));
    block->EndDrag(&view);
    EXPECT_EQ(Edit().selectionStart, 0);
    EXPECT_EQ(Edit().selectionEnd, 21);
    EXPECT_EQ(Edit().caretIndex, 0);
    // The next press takes the highlight off.
    block->OnLButtonDown(&view, 0, CharX(1), LineY(2));
    // The highlight is made by inverting, so it goes when the same area is inverted once more. An
    // untouched view means that each inversion was matched by a second one.
    EXPECT_TRUE(view.IsUntouched());
}

TEST_F(EditedBlock, ADoubleClickSelectsTheWordOfLettersAndNothingOnADigit)
{
    struct Case {
        int column, line;
        bool selects;
        int first, last;
    };
    const Case cases[] = {
        {2, 0, true, 0, 4},      // "Hello"
        {1, 1, true, 12, 14},    // "abc" ends at the digits
        {4, 1, false, 0, 0},     // a digit
        {5, 0, false, 0, 0},     // the blank
    };
    for (const Case& c : cases) {
        // A double click arrives after a full press and release of the same button, so the test
        // sends those first.
        block->OnLButtonDown(&view, 0, CharX(c.column), LineY(c.line));
        block->EndDrag(&view);
        block->OnLButtonDblClk(&view, 0, CharX(c.column), LineY(c.line));
        EXPECT_EQ(block->HasSelection(), c.selects) << c.column << "," << c.line;
        if (!c.selects)
            continue;
        EXPECT_EQ(Edit().selectionStart, c.first);
        EXPECT_EQ(Edit().selectionEnd, c.last);
        EXPECT_EQ(Edit().anchorChar, c.first);
        // As with a drag, currentChar is one past the word: for "abc" at 12 to 14 it is 15.
        EXPECT_EQ(Edit().currentChar, c.last + 1);
        EXPECT_EQ(Edit().caretIndex, c.first);
        // Takes the word's highlight off again. Without it the inverted area would stay for the
        // next case and for the final check.
        block->RedrawSelection(&view);
    }
    EXPECT_TRUE(view.IsUntouched());
}

TEST_F(EditedBlock, TheSelectAllMarkMakesAClickSelectEverythingUntilTypingClearsIt)
{
    block->m_nEditFlag = 1;
    // A plain press here would put the caret at 15; with the mark set it selects all 27
    // characters.
    block->OnLButtonDown(&view, 0, CharX(3), LineY(1));
    EXPECT_EQ(Edit().anchorChar, 0);
    EXPECT_EQ(Edit().currentChar, kLength);
    EXPECT_EQ(Edit().selectionStart, 0);
    EXPECT_EQ(Edit().selectionEnd, kLength - 1);
    // Moving the mouse must not shrink the selection to the pointer while the mark is set.
    block->OnMouseMove(&view, MK_LBUTTON, CharX(1), LineY(0));
    EXPECT_EQ(Edit().currentChar, kLength);
    block->OnChar(&view, 'Z', 1, 0);
    EXPECT_EQ(block->m_nEditFlag, 0);
    // The selection covers the final "\r" too, yet it survives the replacement, so the text still
    // closes with a paragraph end.
    EXPECT_EQ(Text(), "Z\r");
}

TEST_F(EditedBlock, WithASelectionBackspaceDeletesItAloneAndACharacterReplacesIt)
{
    // Sets the state a finished drag would leave, without the mouse: end is one past the last
    // character, so select(6, 11) is "world", 6 to 10.
    const auto select = [this](int first, int end) {
        Edit().charMode = 1;
        Edit().anchorChar = first;
        Edit().currentChar = end;
        Edit().selectionStart = first;
        Edit().selectionEnd = end - 1;
    };
    select(6, 11);
    block->OnChar(&view, 8, 1, 0);
    // The blank before the selection stays: Backspace removes the selection and not one character
    // more.
    EXPECT_EQ(Text(), "Hello \rabc123 xy\rlast\r");
    EXPECT_EQ(UndoCount(), 1);
    // The first line has lost five characters, 12 - 5 = 7, and the lines laid by hand must again
    // add up to the text, now 22 long.
    LayOut({7, 10, 5});
    select(0, 5);
    block->OnChar(&view, 'Z', 1, 0);
    EXPECT_EQ(Text(), "Z \rabc123 xy\rlast\r");
    // The replacement leaves two records, one for the deletion and one for the typed character, on
    // top of the one from Backspace.
    EXPECT_EQ(UndoCount(), 3);
    EXPECT_FALSE(block->HasSelection());
}

TEST_F(EditedBlock, EndingEditDropsTheStateAndTheLayout)
{
    block->EndTextEdit(&view);
    EXPECT_EQ(block->m_pTEP, nullptr);
    EXPECT_EQ(block->m_layout.GetLineCount(), 0);
    EXPECT_GE(view.caretsDestroyed, 1);
    // Keys without an edit state do nothing.
    block->OnKeyDown(&view, VK_DELETE, 1, 0);
    EXPECT_EQ(Text(), kText);
}

TEST_F(EditedBlock, TheCaretIsTwoPixelsWideAndAsHighAsItsLine)
{
    // The caret was made by BeginTextEdit in the fixture. Its height is the line's band, 64 - 46 =
    // 18.
    EXPECT_EQ(view.caretSize, CSize(2, 18));
    EXPECT_TRUE(view.caretShown);
    block->BeginTextEditAt(&view, 15, FALSE);
    EXPECT_EQ(Edit().caretLine, 1);
    EXPECT_EQ(Edit().caretColumn, 3);
    EXPECT_EQ(Edit().caretIndex, 15);
}

TEST_F(EditedBlock, TheBlockKeepsItsPlaceWhileTheEditTextToolEditsIt)
{
    const CRect moved(100, 100, 400, 300);
    block->MoveTo(moved, &view);
    EXPECT_EQ(block->m_rcBounds, CRect(40, 30, 340, 230));
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    // The flag is cleared after the refused move, so the check at the end speaks for the second
    // move alone.
    doc.SetModifiedFlag(FALSE);
    block->MoveTo(moved, &view);
    EXPECT_EQ(block->m_rcBounds, moved);
    EXPECT_TRUE(doc.IsModified());
}

// ---- The typed character's run --------------------------------------------------------------

namespace {

// One character run as a case gives it; symbol chooses the symbol character set, which is what
// sets such a run apart from a plain one.
struct RunSpec {
    LONG length;
    bool symbol;
    const char* face;
};

}  // namespace

class TypedCharRun : public EditedBlock {
protected:
    // "abSSScd\r" with the runs given; the typing run is run typing, the caret at caret.
    void Prepare(std::initializer_list<RunSpec> runs, int typing, int caret)
    {
        // The runs are left empty here and added below, since SetContent can set nothing but their
        // lengths. The given lengths must add up to the 8 characters.
        SetContent("abSSScd\r", {}, {1});
        for (const RunSpec& r : runs) {
            CharFormat* pRun = new CharFormat;
            pRun->length = r.length;
            pRun->charSet = r.symbol ? SYMBOL_CHARSET : ANSI_CHARSET;
            std::strncpy(pRun->faceName, r.face, sizeof(pRun->faceName) - 1);
            block->m_charRuns.Add(pRun);
        }
        LayOut({8});
        // The index, the run and the waiting character are set directly, which is all these tests
        // give InsertPendingChar; line and column are not placed.
        Edit().caretIndex = caret;
        // This points at a record in the block's array, so it must be set after the runs are
        // added: SetContent has deleted the earlier ones.
        Edit().typingRun = &Run(typing);
        Edit().pendingChar = 'x';
    }
    // Gives each run as face and length, "Sym:3", so a failed comparison shows the whole list at
    // once.
    std::vector<std::string> Runs()
    {
        std::vector<std::string> out;
        for (INT_PTR i = 0; i < block->m_charRuns.GetSize(); ++i)
            out.push_back(std::string(Run(static_cast<int>(i)).faceName) + ":" + std::to_string(Run(static_cast<int>(i)).length));
        return out;
    }
};

TEST_F(TypedCharRun, ACharacterTypedIntoASymbolRunGetsARunOfItsOwn)
{
    struct Case {
        std::initializer_list<RunSpec> runs;
        int typing, caret;
        std::vector<std::string> after;
        const char* what;
    };
    // In the first case the symbol run covers 2 to 4 and the caret is at 3, so one symbol stays
    // before the new run and two go after it. In the second the caret at 5 is the run's end, and
    // there is nothing to split. In the third the run starts at 2 and the caret at 4 parts its six
    // symbols into 2 and 4.
    const Case cases[] = {
        {{{2, false, "A"}, {3, true, "Sym"}, {3, false, "B"}}, 1, 3,
         {"A:2", "Sym:1", "B:1", "Sym:2", "B:3"}, "inside the symbol run: split, the next plain run's format between"},
        {{{2, false, "A"}, {3, true, "Sym"}, {3, false, "B"}}, 1, 5,
         {"A:2", "Sym:3", "B:1", "B:3"}, "at the symbol run's end: the new run follows it, where the character goes"},
        {{{1, false, "A"}, {1, false, "B"}, {6, true, "Sym"}}, 2, 4,
         {"A:1", "B:1", "Sym:2", "B:1", "Sym:4"}, "no plain run after: the nearest before it"},
        {{{2, false, "A"}, {3, false, "B"}, {3, false, "C"}}, 1, 3,
         {"A:2", "B:4", "C:3"}, "a plain typing run just grows"},
    };
    for (const Case& c : cases) {
        Prepare(c.runs, c.typing, c.caret);
        block->InsertPendingChar(TRUE);
        EXPECT_EQ(Runs(), c.after) << c.what;
        EXPECT_EQ(Text().GetAt(c.caret), 'x') << c.what;
        EXPECT_EQ(Edit().caretIndex, c.caret + 1) << c.what;
        // Every case types in the format of run "B".
        EXPECT_STREQ(Edit().typingRun->faceName, "B") << c.what;
    }
}

TEST_F(TypedCharRun, TheFirstRunIsNeverTheModelSoTheDefaultFormatIsTaken)
{
    // The one plain run is "A", the first, and none follows the symbols. The six symbols are split
    // 2 and 4 around the new run, which makes four runs with the new one at index 2.
    Prepare({{2, false, "A"}, {6, true, "Sym"}}, 1, 4);
    block->InsertPendingChar(TRUE);
    ASSERT_EQ(block->m_charRuns.GetSize(), 4);
    // The format of "A" must not be taken over, and the symbol character set must not either, or
    // the typed letter would show as a symbol.
    EXPECT_STRNE(Run(2).faceName, "A");
    EXPECT_NE(Run(2).charSet, SYMBOL_CHARSET);
    EXPECT_EQ(Run(2).length, 1);
    EXPECT_EQ(Edit().typingRun, &Run(2));
}

}  // namespace ot_text_block_edit_tests
