// The keys and characters of an edited frame: what Delete, Backspace and typing do to the story
// and its records, which characters are refused, how the caret keys move, and that one typing
// record covers a key's repeat count and is undone and redone whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/res/VirtualKeys.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "undo/UndoInsertChars.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextPaste.h"

namespace text_frame_keys_tests {

namespace {

// Key and Type call the handlers directly, without a message loop. Delete and the caret keys go
// through OnKeyDown, while Backspace (8) and Enter (13) arrive as characters through OnChar, as
// Windows delivers them.
class TextFrameKeys : public FrameEditTest {
protected:
    static std::string Text(CTextFrame& frame) { return std::string(frame.GetStory()->text); }
    void Key(CTextFrame& frame, UINT key, UINT repeat = 1) { frame.OnKeyDown(&view, key, repeat, 0); }
    void Type(CTextFrame& frame, UINT ch, UINT repeat = 1) { frame.OnChar(&view, ch, repeat, 0); }
    // A second frame of the story, below the first on the page, holding [first, last] in lines
    // of the given counts.
    CTextFrame* AddSecondFrame(CStory& story, LONG first, LONG last, const std::vector<UINT>& lines)
    {
        // Frame and story have to know each other: the story gets an entry for the frame, and the
        // frame gets the story's pointer and id. The first frame is left alone, so the caller must
        // cut its lastChar to first - 1, or both would show the same characters. The line counts
        // add up to last - first + 1.
        CTextFrame* pSecond = new CTextFrame(CRect(0, 4000, 4000, 7000));
        doc.Add(pSecond);
        story.AddFrame(new StoryFrameEntry{doc.GetCurrentPage(), pSecond});
        pSecond->storyId = 1;
        pSecond->story = &story;
        pSecond->firstChar = first;
        pSecond->lastChar = last;
        SetLines(*pSecond, lines);
        return pSecond;
    }
};

// A view whose window paints at once: its update runs the edited frame's quick redraw.
class PaintingView : public EditCountingView {
public:
    explicit PaintingView(CTelvaDoc* pDoc) : EditCountingView(pDoc)
    {
        // A new memory DC holds a bitmap of a single monochrome pixel, so a larger one is selected
        // to give the drawing a surface.
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(64, 64, 1, 32, nullptr);
        dc.SelectObject(&bitmap);
    }
    void UpdateViewWindow() override
    {
        ++windowUpdates;
        // Painting happens only when a quick update was asked for, and the flag is cleared
        // afterwards so that one request gives one redraw. Without a frame the call is merely
        // counted.
        if (pFrame && quickUpdate)
            pFrame->DrawTextContent(&dc, this);
        quickUpdate = FALSE;
    }
    CTextFrame* pFrame = nullptr;
    CDC dc;
    CBitmap bitmap;
};

}  // namespace

TEST_F(TextFrameKeys, DeleteTakesTheCharacterAfterTheCaretAndRecordsTheStoryFirst)
{
    const struct {
        const char* name;
        const char* text;
        // Run lengths add up to the length of the text, and paragraph counts to its number of
        // paragraph ends. "ab\rcd\r" is one run of 6, with two records of one paragraph each or
        // one record of two. In the second case below, the run of 1 loses its only character and
        // goes.
        std::initializer_list<LONG> runs;
        std::initializer_list<LONG> paragraphs;
        int caret;
        const char* result;
        std::vector<LONG> resultRuns;
        std::vector<LONG> resultParagraphs;
        int records;
        int beeps;
    } cases[] = {
        {"inside a run", "abc\r", {2, 2}, {1}, 0, "bc\r", {1, 2}, {1}, 1, 0},
        {"the last character of a run", "abc\r", {1, 3}, {1}, 0, "bc\r", {3}, {1}, 1, 0},
        // The two paragraphs become one: its record counts one less and goes when it counts none.
        {"a paragraph end", "ab\rcd\r", {6}, {1, 1}, 2, "abcd\r", {5}, {1}, 1, 0},
        {"a paragraph end of a shared record", "ab\rcd\r", {6}, {2}, 2, "abcd\r", {5}, {1}, 1, 0},
        {"before the final paragraph end", "ab\r", {3}, {1}, 2, "ab\r", {3}, {1}, 0, 0},
        {"in a story of one character", "\r", {1}, {1}, 0, "\r", {1}, {1}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTextFrame* pFrame = MakeFrame(c.text, c.runs, c.paragraphs, c.caret);
        // Undo steps and beeps are checked as differences, so what an earlier case left behind
        // does not count.
        const int before = Stack().GetUndoCount();
        const int beeps = view.beeps;
        Key(*pFrame, VK_DELETE);
        EXPECT_EQ(Text(*pFrame), c.result);
        EXPECT_EQ(RunLengths(*pFrame->GetStory()), c.resultRuns);
        EXPECT_EQ(ParagraphCounts(*pFrame->GetStory()), c.resultParagraphs);
        EXPECT_EQ(Stack().GetUndoCount() - before, c.records);
        EXPECT_EQ(view.beeps - beeps, c.beeps);
        ExpectWhole(*pFrame->GetStory());
        if (c.records == 1) {
            // The record holds the story as it was: its exchange brings it back.
            pFrame->SwapEditText(&view, Stack().GetNextUndo());
            EXPECT_EQ(Text(*pFrame), c.text);
            ExpectWhole(*pFrame->GetStory());
        }
        // Each case needs a fresh document, and the view's selection is emptied too, so that it
        // names no frame of the old one.
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }
}

TEST_F(TextFrameKeys, DeletingTheOnlyCharacterLeftResetsTheStory)
{
    // Two runs of one character each come down to a single run for the paragraph end, which a
    // story always keeps.
    CTextFrame* pFrame = MakeFrame("x\r", {1, 1}, {1}, 0);
    RunOf(*pFrame->GetStory(), 0).effects = CharFormat::kBold;
    Key(*pFrame, VK_DELETE);
    EXPECT_EQ(Text(*pFrame), "\r");
    EXPECT_EQ(RunLengths(*pFrame->GetStory()), std::vector<LONG>{1});
    EXPECT_EQ(ParagraphCounts(*pFrame->GetStory()), std::vector<LONG>{1});
    ExpectWhole(*pFrame->GetStory());
}

TEST_F(TextFrameKeys, OnlyTabAndPrintingCharactersReachTheStory)
{
    // Backspace and Enter are missing from the list because they are commands to OnChar and have
    // tests of their own. The upper limit is one byte: 0xFF is typed, 0x100 is refused.
    const struct {
        UINT ch;
        BOOL typed;
    } cases[] = {
        {0, FALSE}, {1, FALSE}, {7, FALSE}, {10, FALSE}, {27, FALSE}, {0x7F, FALSE}, {0x100, FALSE},
        {'\t', TRUE}, {' ', TRUE}, {'z', TRUE}, {0x80, TRUE}, {0xE9, TRUE}, {0xFF, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ch);
        CTextFrame* pFrame = MakeFrame("ab\r", {3}, {1}, 1);
        const int beeps = view.beeps;
        const int records = Stack().GetUndoCount();
        Type(*pFrame, c.ch);
        // An accepted character goes in at caret 1, so 'z' gives "azb\r". The cast keeps the byte,
        // also for values above 127.
        const std::string expected = c.typed ? std::string("a") + static_cast<char>(c.ch) + "b\r" : "ab\r";
        EXPECT_EQ(Text(*pFrame), expected);
        EXPECT_EQ(Stack().GetUndoCount() - records, c.typed ? 1 : 0);
        EXPECT_EQ(view.beeps - beeps, c.typed ? 0 : 1);
        ExpectWhole(*pFrame->GetStory());
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }
}

TEST_F(TextFrameKeys, ARepeatedKeyTypesAllItsCharactersUnderOneRecord)
{
    for (int caret : {1, 2}) {   // in the middle, and at the story's end
        SCOPED_TRACE(caret);
        CTextFrame* pFrame = MakeFrame("ab\r", {3}, {1}, caret);
        const int records = Stack().GetUndoCount();
        Type(*pFrame, 'x', 3);
        EXPECT_EQ(Text(*pFrame), caret == 1 ? "axxxb\r" : "abxxx\r");
        ASSERT_EQ(Stack().GetUndoCount() - records, 1);
        CUndoInsertChars* pRecord = dynamic_cast<CUndoInsertChars*>(Stack().GetNextUndo());
        ASSERT_NE(pRecord, nullptr);
        EXPECT_EQ(pRecord->m_nPosition, caret);
        EXPECT_EQ(pRecord->m_nCount, 3);
        EXPECT_EQ(pRecord->m_nChar, 'x');
        // The caret ends behind the last inserted character: from 1 with three characters it goes
        // to 4.
        EXPECT_EQ(pFrame->editState->caretIndex, caret + 3);
        EXPECT_EQ(pFrame->redrawMode, 2);
        ExpectWhole(*pFrame->GetStory());

        // Undo and redo are called on the frame rather than through the stack, so the record stays
        // where it is and can serve both calls. Position, count and character are enough to put
        // "xxx" back.
        pFrame->UndoInsertChars(&view, pRecord);
        EXPECT_EQ(Text(*pFrame), "ab\r");
        ExpectWhole(*pFrame->GetStory());
        pFrame->RedoInsertChars(&view, pRecord);
        EXPECT_EQ(Text(*pFrame), caret == 1 ? "axxxb\r" : "abxxx\r");
        ExpectWhole(*pFrame->GetStory());
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }
}

TEST_F(TextFrameKeys, TheRedrawAfterTypingInsertsThePendingCharacterOnce)
{
    PaintingView painting(&doc);
    CTextFrame* pFrame = MakeFrame("abcd\r", {5}, {1}, 2);
    painting.pFrame = pFrame;
    // Each of the two characters updates the window, and that update runs the redraw while the
    // character is still pending. Both the redraw and the typing code could put it in, so more
    // than two x in the text would mean that it went in twice.
    pFrame->OnChar(&painting, 'x', 2, 0);
    EXPECT_EQ(Text(*pFrame), "abxxcd\r");
    EXPECT_EQ(painting.windowUpdates, 2);
    EXPECT_EQ(pFrame->redrawMode, 2);
    EXPECT_EQ(pFrame->editState->caretIndex, 4);
    ExpectWhole(*pFrame->GetStory());
}

TEST_F(TextFrameKeys, TypingThatFlowedBackIsUndoneInTheFrameThatNowHoldsIt)
{
    // Typed into the second frame at 7; the chain has since moved that text into the first.
    CTextFrame* pFirst = MakeFrame("abcdefxyghij\r", {13}, {1}, 0);
    CStory& story = *pFirst->GetStory();
    CTextFrame* pSecond = AddSecondFrame(story, 10, 12, {3});
    // The first frame now shows 0 to 9 and the second 10 to 12, so the record's two characters at
    // 6 and 7 lie in the first, although the record names the second.
    pFirst->lastChar = 9;
    SetLines(*pFirst, {10});
    // Ending the edit here makes the last check meaningful: an edit state found in the first frame
    // afterwards was begun by the undo.
    delete pFirst->editState;
    pFirst->editState = nullptr;

    view.ClearSelectionList();
    view.AddToSelectionList(pSecond);
    CObList objects;
    objects.AddTail(pSecond);
    CUndoInsertChars* pRecord = new CUndoInsertChars(CUndoInsertChars::kAction, 0, 0, 3, &objects);
    pRecord->m_nPosition = 6;
    pRecord->m_nCount = 2;
    pRecord->m_nChar = 'x';
    Stack().Push(pRecord);
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(Text(*pFirst), "abcdefghij\r");
    ExpectWhole(story);
    // The undo must replace the selection, not add to it: the second frame was selected before and
    // only the first may be now.
    ASSERT_EQ(view.GetSelection().GetCount(), 1);
    EXPECT_EQ(view.GetSelection().GetHead(), pFirst);
    EXPECT_NE(pFirst->editState, nullptr);
}

TEST_F(TextFrameKeys, CaretKeysCrossIntoTheFramesBeforeAndAfter)
{
    // "abc de " in the first frame, "fg hi\r" in the second.
    CTextFrame* pFirst = MakeFrame("abc de fg hi\r", {13}, {1}, 0, {4, 3});
    CStory& story = *pFirst->GetStory();
    pFirst->lastChar = 6;
    CTextFrame* pSecond = AddSecondFrame(story, 7, 12, {3, 3});

    pFirst->editState->caretLine = 1;
    pFirst->editState->caretColumn = 1;
    Key(*pFirst, VK_DOWN);
    ASSERT_NE(pSecond->editState, nullptr);
    EXPECT_EQ(pFirst->editState, nullptr);
    // The column is not carried over: Down lands on the second frame's first position, 7, not 8.
    // Up from there lands on the last position of the first frame, 6.
    EXPECT_EQ(pSecond->editState->caretIndex, 7);
    EXPECT_EQ(view.GetSelection().GetHead(), pSecond);

    Key(*pSecond, VK_UP);
    ASSERT_NE(pFirst->editState, nullptr);
    EXPECT_EQ(pFirst->editState->caretIndex, 6);
    EXPECT_EQ(view.GetSelection().GetHead(), pFirst);
}

TEST_F(TextFrameKeys, EnterSplitsTheParagraphAndItsRecordCountsOneMore)
{
    CTextFrame* pFrame = MakeFrame("abcd\r", {5}, {1}, 2);
    Type(*pFrame, 13);
    EXPECT_EQ(Text(*pFrame), "ab\rcd\r");
    // Both halves share the format, so the one record goes from 1 to 2 instead of a second one
    // being made.
    EXPECT_EQ(ParagraphCounts(*pFrame->GetStory()), std::vector<LONG>{2});
    ExpectWhole(*pFrame->GetStory());

    // A paragraph with a drop capital gives the new paragraph a record without it.
    CTextFrame* pDropped = MakeFrame("abcd\r", {5}, {1}, 2);
    ParagraphOf(*pDropped->GetStory(), 0).dropCapLines = 2;
    Type(*pDropped, 13);
    EXPECT_EQ(ParagraphCounts(*pDropped->GetStory()), (std::vector<LONG>{1, 1}));
    EXPECT_EQ(ParagraphOf(*pDropped->GetStory(), 1).dropCapLines, 0);
    ExpectWhole(*pDropped->GetStory());
}

TEST_F(TextFrameKeys, TypingOverASelectionClearsItAsAStepOfItsOwn)
{
    CTextFrame* pFrame = MakeFrame("abcdef\r", {7}, {1}, 1);
    // Select takes the last character inclusively, so "bcd" goes and leaves "aef\r" before the X
    // goes in at 1.
    Select(*pFrame, 1, 3);
    Type(*pFrame, 'X');
    EXPECT_EQ(Text(*pFrame), "aXef\r");
    ASSERT_EQ(Stack().GetUndoCount(), 2);
    // Index 0 is the older step. The clearing is recorded before the typing, so undoing takes the
    // X away first and then brings "bcd" back.
    EXPECT_EQ(Stack().GetUndo(0)->m_nAction, CUndoTextEdit::kAction);
    EXPECT_EQ(Stack().GetUndo(1)->m_nAction, CUndoInsertChars::kAction);

    // Backspace over a selection only clears it.
    Select(*pFrame, 0, 1);
    Type(*pFrame, 8);
    EXPECT_EQ(Text(*pFrame), "ef\r");
    EXPECT_EQ(Stack().GetUndoCount(), 3);
}

TEST_F(TextFrameKeys, BackspaceDeletesTheCharacterBeforeTheCaret)
{
    CTextFrame* pFrame = MakeFrame("abc\r", {4}, {1}, 2);
    Type(*pFrame, 8, 3);   // one deletion per message, whatever the count
    EXPECT_EQ(Text(*pFrame), "ac\r");
    EXPECT_EQ(pFrame->editState->caretIndex, 1);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoTextEdit::kAction);
    pFrame->editState->caretIndex = 0;
    pFrame->SetCaretIndex(0);
    Type(*pFrame, 8);   // at the start of the story's first frame: nothing
    EXPECT_EQ(Text(*pFrame), "ac\r");
}

TEST_F(TextFrameKeys, ACharacterWithTheCaretPastTheTextBeepsAndChangesNothing)
{
    // The caret stands at 3, the length of the text. The last place that takes typing is 2, before
    // the final paragraph end.
    CTextFrame* pFrame = MakeFrame("ab\r", {3}, {1}, 3);
    Type(*pFrame, 'x');
    EXPECT_EQ(Text(*pFrame), "ab\r");
    EXPECT_EQ(view.beeps, 1);
    EXPECT_EQ(Stack().GetUndoCount(), 0);
}

TEST_F(TextFrameKeys, CaretKeysMoveOverTheLinesAndDropASelection)
{
    // Three lines of 4, 3 and 3 characters: "abc " "de " "fg\r".
    const struct {
        UINT key;
        int line, column;
        int toLine, toColumn, toIndex;
    } cases[] = {
        {VK_RIGHT, 0, 1, 0, 2, 2},  {VK_RIGHT, 0, 3, 1, 0, 4},  {VK_LEFT, 1, 0, 0, 3, 3},
        {VK_LEFT, 0, 2, 0, 1, 1},   {VK_UP, 1, 2, 0, 2, 2},     {VK_DOWN, 0, 3, 1, 2, 6},
        {VK_HOME, 1, 2, 1, 0, 4},   {VK_END, 1, 0, 1, 2, 6},    {VK_PRIOR, 2, 1, 0, 0, 0},
        {VK_NEXT, 0, 1, 2, 2, 9},
        // At the last position of the last line of the story's only frame: nowhere to go.
        {VK_RIGHT, 2, 2, 2, 2, 9},  {VK_DOWN, 2, 1, 2, 1, 8},   {VK_UP, 0, 1, 0, 1, 1},
    };
    CTextFrame* pFrame = MakeFrame("abc de fg\r", {10}, {1}, 0, {4, 3, 3});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The reference is held across the key press. That works because the story has a single
        // frame: a key that moved the editing to another frame would end this edit state.
        CTextEditState& edit = *pFrame->editState;
        edit.caretLine = c.line;
        edit.caretColumn = c.column;
        Select(*pFrame, 0, 1);   // an arrow key drops a selection
        Key(*pFrame, c.key);
        EXPECT_EQ(edit.caretLine, c.toLine);
        EXPECT_EQ(edit.caretColumn, c.toColumn);
        EXPECT_EQ(edit.caretIndex, c.toIndex);
        // This holds for the keys with nowhere to go as well: the caret stays, but the selection
        // is dropped.
        EXPECT_EQ(edit.anchorChar, edit.currentChar);
        EXPECT_EQ(edit.selectionStart, c.toIndex);
    }
    EXPECT_EQ(Text(*pFrame), "abc de fg\r");
    EXPECT_EQ(Stack().GetUndoCount(), 0);
}

// The generic object interface names only a face: the frame must take the symbol all the same.
TEST_F(TextFrameKeys, ASymbolAskedOfAnyObjectGoesInWithTheFacesDefaultCharacterSet)
{
    CTextFrame* pFrame = MakeFrame("abcd\r", {5}, {1}, 2);
    CTelvaObj* pObj = pFrame;
    // The call goes through the base class with three arguments and no character set. The run of 5
    // is split at the caret, 2 and 3, with the symbol between them.
    pObj->InsertSymbol(&view, 0x61, "Symbol");
    EXPECT_EQ(Text(*pFrame), "abacd\r");
    CStory& story = *pFrame->GetStory();
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{2, 1, 3}));
    EXPECT_STREQ(RunOf(story, 1).faceName, "Symbol");
    EXPECT_EQ(RunOf(story, 1).charSet, DEFAULT_CHARSET);
    ExpectWhole(story);
}

TEST_F(TextFrameKeys, ASymbolJoinsARunOfItsFaceAndTakesARunOfItsOwnInAnother)
{
    CTextFrame* pFrame = MakeFrame("abcd\r", {5}, {1}, 2);
    pFrame->InsertSymbol(&view, 0xB7, "Arial", 0);   // the run's own face
    // The literal is in two parts because "c" and "d" are hex digits and would otherwise be read
    // as part of the \xB7 escape.
    EXPECT_EQ(Text(*pFrame), "ab\xB7" "cd\r");
    // The run is split at the caret all the same, and the symbol joins the part after it: 2
    // before, 1 + 3 after.
    EXPECT_EQ(RunLengths(*pFrame->GetStory()), (std::vector<LONG>{2, 4}));
    ExpectWhole(*pFrame->GetStory());

    pFrame->editState->caretIndex = 1;
    pFrame->SetCaretIndex(1);
    pFrame->InsertSymbol(&view, 0x61, "Symbol", 2);
    CStory& story = *pFrame->GetStory();
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{1, 1, 1, 4}));
    EXPECT_STREQ(RunOf(story, 1).faceName, "Symbol");
    EXPECT_EQ(RunOf(story, 1).charSet, 2);
    ExpectWhole(story);
    CUndoTextPaste* pRecord = dynamic_cast<CUndoTextPaste*>(Stack().GetNextUndo());
    ASSERT_NE(pRecord, nullptr);
    ASSERT_EQ(pRecord->m_runs.GetSize(), 1);

    // The undo needs only the place and the length. The redo takes the whole record, whose single
    // run carries the face that is checked afterwards.
    pFrame->UndoEditPaste(&view, pRecord->m_nPosition, pRecord->m_nLength);
    EXPECT_EQ(Text(*pFrame), "ab\xB7" "cd\r");
    ExpectWhole(story);
    pFrame->RedoEditPaste(&view, pRecord);
    EXPECT_STREQ(RunOf(story, 1).faceName, "Symbol");
    ExpectWhole(story);
}

TEST_F(TextFrameKeys, TypingBesideASymbolTakesTheNeighbouringTextFormat)
{
    // "a" in run 0, the symbol "S" in a run of its own, then "bc\r".
    CTextFrame* pFrame = MakeFrame("aSbc\r", {1, 1, 3}, {1}, 2);
    CStory& story = *pFrame->GetStory();
    RunOf(story, 1).charSet = 2;
    pFrame->editState->caretIndex = 2;
    pFrame->RefreshTypingFormats();   // the run before the caret: the symbol's
    // The typing format points at the story's own run, not at a copy, and at this moment it is the
    // symbol's.
    ASSERT_EQ(pFrame->editState->typingRun, &RunOf(story, 1));
    Type(*pFrame, 'x');
    EXPECT_EQ(Text(*pFrame), "aSxbc\r");
    // The typed "x" joins neither neighbour: it gets a run of its own, with character set and size
    // as in the text run after it, so that it does not come out in the symbol's face.
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{1, 1, 1, 3}));
    EXPECT_EQ(RunOf(story, 2).charSet, 0);
    EXPECT_EQ(RunOf(story, 2).size, RunOf(story, 3).size);
    ExpectWhole(story);
}

TEST_F(TextFrameKeys, ThePageNumberFieldIsOnePlaceholderInARunOfItsOwn)
{
    CTextFrame* pFrame = MakeFrame("ab\r", {3}, {1}, 1);
    pFrame->InsertPageNumber(&view);
    CStory& story = *pFrame->GetStory();
    // The "A" merely holds the place. What sets it apart from a typed "A" is the kPageNumberField
    // effect on its run, which is why that run must hold nothing else.
    EXPECT_EQ(Text(*pFrame), "aAb\r");
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{1, 1, 2}));
    EXPECT_TRUE(RunOf(story, 1).effects & CharFormat::kPageNumberField);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoTextPaste::kAction);
    ExpectWhole(story);
}

}  // namespace text_frame_keys_tests
