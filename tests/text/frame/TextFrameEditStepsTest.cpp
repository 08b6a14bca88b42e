// The range operations of frame text and the undoable steps built on them: what a cut, a copy
// and an insertion do to the runs and paragraph records, and that undo and redo bring a story
// back exactly.
#include <gtest/gtest.h>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextPaste.h"

namespace text_frame_edit_steps_tests {

namespace {

class TextFrameEditSteps : public FrameEditTest {};

}  // namespace

// Both ends of a range are inclusive: 3 to 4 takes "de", so the run "cdef" shrinks from 4 to 2,
// and a run that loses all its characters leaves the list. A paragraph record stays as long as it
// still counts a paragraph end. Cutting 5 to 8 takes the only one of record 0, so that record
// goes.
TEST_F(TextFrameEditSteps, CuttingARangeTakesExactlyItsShareOfEveryRecord)
{
    // Runs: "ab" "cdef" "g\rhi" "j\r"; paragraphs "abcdefg\r" (record 0) and "hij\r" (record 1).
    const struct {
        const char* name;
        int first, last;
        const char* text;
        std::vector<LONG> runs;
        std::vector<LONG> paragraphs;
        std::vector<WORD> alignments;
    } cases[] = {
        {"inside one run", 3, 4, "abcfg\rhij\r", {2, 2, 4, 2}, {1, 1}, {1, 2}},
        {"a whole run", 2, 5, "abg\rhij\r", {2, 4, 2}, {1, 1}, {1, 2}},
        {"across runs", 1, 6, "a\rhij\r", {1, 3, 2}, {1, 1}, {1, 2}},
        // The joined paragraph keeps the format of the second one.
        {"across a paragraph end", 5, 8, "abcdeij\r", {2, 3, 1, 2}, {1}, {2}},
        // The final paragraph end stays whatever the selection says.
        {"ending on the final end", 8, 11, "abcdefg\r\r", {2, 4, 2, 1}, {1, 1}, {1, 2}},
        {"everything", 0, 10, "\r", {1}, {1}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTextFrame* pFrame = MakeFrame("abcdefg\rhij\r", {2, 4, 4, 2}, {1, 1});
        Select(*pFrame, c.first, c.last);
        pFrame->CutSelection(&view);
        CStory& story = *pFrame->GetStory();
        EXPECT_EQ(std::string(story.text), c.text);
        // The lengths of a row add up to its text. Ending on the final end leaves 2 + 4 + 2 + 1 =
        // 9 characters, "abcdefg" and two paragraph ends: only "hij" went, although index 11 was
        // selected too.
        EXPECT_EQ(RunLengths(story), c.runs);
        EXPECT_EQ(ParagraphCounts(story), c.paragraphs);
        if (std::string(c.name) != "everything") {
            EXPECT_EQ(ParagraphAlignments(story), c.alignments);
        }
        ExpectWhole(story);
        // Equal ends alone would not prove a collapsed selection: because the last index is
        // inclusive, a selection of one character has equal ends as well. The anchor and the
        // current place must also coincide.
        EXPECT_EQ(pFrame->editState->selectionStart, pFrame->editState->selectionEnd);
        EXPECT_EQ(pFrame->editState->anchorChar, pFrame->editState->currentChar);
        EXPECT_EQ(pFrame->redrawMode, 2);
        EXPECT_TRUE(view.quickUpdate);
        // Each case needs a fresh document and an empty selection list, so that nothing of the
        // previous frame reaches the next one. Neither pFrame nor story may be used past this
        // point.
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }
}

TEST_F(TextFrameEditSteps, ASnapshotCountsOnlyWhatTheSelectionCovers)
{
    CTextFrame* pFrame = MakeFrame("abcdefg\rhij\r", {2, 4, 4, 2}, {1, 1});
    CTextSnapshot snapshot;
    // Characters 3 to 8 are "def" from the run "cdef" and "g\rh" from "g\rhi", which gives two
    // runs of 3 instead of the story's 4 and 4. The range touches both paragraphs, so both records
    // come along.
    Select(*pFrame, 3, 8);
    EXPECT_TRUE(pFrame->GetSelText(snapshot));
    EXPECT_EQ(std::string(snapshot.text), "defg\rh");
    ASSERT_EQ(snapshot.runs.GetSize(), 2);
    EXPECT_EQ(static_cast<CharFormat*>(snapshot.runs[0])->length, 3);
    EXPECT_EQ(static_cast<CharFormat*>(snapshot.runs[1])->length, 3);
    ASSERT_EQ(snapshot.paragraphs.GetSize(), 2);
    EXPECT_EQ(static_cast<ParaFormat*>(snapshot.paragraphs[0])->paragraphCount, 1);
    EXPECT_EQ(static_cast<ParaFormat*>(snapshot.paragraphs[1])->paragraphCount, 1);
    // The same snapshot is filled again below, so its records are dropped first; leftovers would
    // spoil the count of zero that follows.
    snapshot.DeleteRecords();

    // Inside one paragraph no paragraph record travels.
    Select(*pFrame, 1, 2);
    pFrame->GetSelText(snapshot);
    EXPECT_EQ(snapshot.paragraphs.GetSize(), 0);
    snapshot.DeleteRecords();
}

// Position is the index the first new character gets. At 4 the insertion falls between the runs of
// 4 and 3, so a run of 2 slips in between; at 2 the run of 4 splits into 2 and 2 around it. With
// "X\r" the new paragraph end divides the only paragraph, hence the counts 1 and 1.
TEST_F(TextFrameEditSteps, InsertingASnapshotSplitsAtThePlaceAndJoinsAnOpenParagraph)
{
    const struct {
        const char* name;
        int position;
        const char* text;
        std::vector<LONG> snapshotRuns;
        std::vector<LONG> snapshotParagraphs;
        const char* result;
        std::vector<LONG> runs;
        std::vector<LONG> paragraphs;
    } cases[] = {
        // A run boundary takes the runs as they are: nothing splits.
        {"at a run boundary", 4, "XY", {2}, {}, "abcdXYef\r", {4, 2, 3}, {1}},
        {"inside a run", 2, "XY", {2}, {}, "abXYcdef\r", {2, 2, 2, 3}, {1}},
        // The last paragraph of the snapshot joins the one it lands in: one record of count 1
        // brings no record at all.
        {"an open paragraph", 2, "XY", {2}, {1}, "abXYcdef\r", {2, 2, 2, 3}, {1}},
        {"a closed paragraph", 2, "X\r", {2}, {1}, "abX\rcdef\r", {2, 2, 2, 3}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTextFrame* pFrame = MakeFrame("abcdef\r", {4, 3}, {1});
        CTextSnapshot snapshot;
        snapshot.text = c.text;
        // The run lengths must cover the snapshot's text exactly, here 2 for "XY" and for "X\r".
        // The story keeps the same rule afterwards: 2 + 2 + 2 + 3 = 9 characters.
        for (LONG length : c.snapshotRuns) {
            CharFormat* pRun = new CharFormat;
            pRun->length = length;
            pRun->size = -500;
            snapshot.runs.Add(pRun);
        }
        for (LONG count : c.snapshotParagraphs) {
            ParaFormat* pPara = new ParaFormat;
            pPara->paragraphCount = count;
            pPara->alignment = 4;
            snapshot.paragraphs.Add(pPara);
        }
        EXPECT_TRUE(pFrame->InsertText(&view, snapshot, c.position));
        // The snapshot gives up its records before the story is examined, so the expectations
        // below hold only if the story does not depend on records the snapshot still owned.
        snapshot.DeleteRecords();
        CStory& story = *pFrame->GetStory();
        EXPECT_EQ(std::string(story.text), c.result);
        EXPECT_EQ(RunLengths(story), c.runs);
        EXPECT_EQ(ParagraphCounts(story), c.paragraphs);
        ExpectWhole(story);
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }
}

TEST_F(TextFrameEditSteps, ClearRecordsTheWholeStoryAndUndoRedoBringItBackExactly)
{
    CTextFrame* pFrame = MakeFrame("one two\rthree\r", {4, 3, 7}, {1, 1});
    CStory& story = *pFrame->GetStory();
    // Run 1 is "two", which the cut removes completely. Its bold can come back only if the undo
    // step kept the run's format along with the characters.
    RunOf(story, 1).effects = CharFormat::kBold;
    Select(*pFrame, 4, 9);
    pFrame->OnEditClear(&view);
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoTextEdit::kAction);
    EXPECT_EQ(std::string(story.text), "one ree\r");
    ExpectWhole(story);

    // One call serves both directions: it exchanges the story's content with the record's. The
    // test calls it directly, so the same record stays next on the stack and the second call
    // redoes. The reference story must remain valid throughout, since only the content of the
    // story changes.
    pFrame->SwapEditText(&view, Stack().GetNextUndo());   // undo
    EXPECT_EQ(std::string(story.text), "one two\rthree\r");
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{4, 3, 7}));
    EXPECT_EQ(RunOf(story, 1).effects, CharFormat::kBold);
    EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{1, 1}));
    ExpectWhole(story);
    pFrame->SwapEditText(&view, Stack().GetNextUndo());   // redo
    EXPECT_EQ(std::string(story.text), "one ree\r");
    ExpectWhole(story);
}

TEST_F(TextFrameEditSteps, NothingToClearRecordsNothing)
{
    CTextFrame* pFrame = MakeFrame("\r", {1}, {1});
    // This range holds one character, but it is the final paragraph end, which a cut leaves in
    // place. Nothing would change, so no undo step may appear.
    Select(*pFrame, 0, 0);
    pFrame->OnEditClear(&view);
    CTextFrame* pOther = MakeFrame("abc\r", {4}, {1}, 1);
    pOther->OnEditClear(&view);   // an empty selection
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    EXPECT_EQ(std::string(pOther->GetStory()->text), "abc\r");
}

TEST_F(TextFrameEditSteps, APasteRecordCutsItsCharactersAndPutsThemBackWithTheirRuns)
{
    CTextFrame* pFrame = MakeFrame("abcd\r", {5}, {1}, 2);
    CUndoTextPaste record(CUndoTextPaste::kAction, 0, 0, 0, nullptr);
    record.m_nPosition = 2;
    record.m_nLength = 1;
    record.m_text = "S";
    CStory& story = *pFrame->GetStory();
    // As a symbol in a face of its own left it: a one-character run at 2.
    story.text = "abScd\r";
    // Kerning and positions hold one entry per character, so they grow with the text from 5 to 6.
    // The text is set by hand here, and the runs below must likewise add up: 2 + 1 + 3 = 6.
    story.charKerning.SetSize(6);
    story.charPositions.SetSize(6);
    RunOf(story, 0).length = 2;
    CharFormat* pSymbol = new CharFormat(RunOf(story, 0));
    pSymbol->length = 1;
    pSymbol->charSet = 2;
    story.runs.Add(pSymbol);
    CharFormat* pRest = new CharFormat(RunOf(story, 0));
    pRest->length = 3;
    story.runs.Add(pRest);
    // The record gets a run of its own. pSymbol belongs to the story's list, and the undo below
    // cuts it out, while the redo still needs its format.
    record.m_runs.Add(new CharFormat(*pSymbol));

    pFrame->UndoEditPaste(&view, record.m_nPosition, record.m_nLength);
    EXPECT_EQ(std::string(story.text), "abcd\r");
    ExpectWhole(story);
    // Undo needs only a place and a length, but redo takes the whole record because it must put
    // back the text and the runs. The caret then lands behind the inserted text, at 2 + 1 = 3.
    pFrame->RedoEditPaste(&view, &record);
    EXPECT_EQ(std::string(story.text), "abScd\r");
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{2, 1, 3}));
    EXPECT_EQ(RunOf(story, 1).charSet, 2);
    EXPECT_EQ(pFrame->editState->caretIndex, 3);
    ExpectWhole(story);

    // A symbol that joined the run at its place left no run in the record: it joins again.
    CUndoTextPaste joined(CUndoTextPaste::kAction, 0, 0, 0, nullptr);
    joined.m_nPosition = 0;
    joined.m_nLength = 1;
    joined.m_text = "J";
    // With no run in the record, the run already at position 0 has to grow by one; otherwise the
    // run lengths would fall one short of the text.
    pFrame->RedoEditPaste(&view, &joined);
    EXPECT_EQ(std::string(story.text), "JabScd\r");
    ExpectWhole(story);
}

}  // namespace text_frame_edit_steps_tests
