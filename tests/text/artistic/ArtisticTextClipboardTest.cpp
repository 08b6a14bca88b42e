// The "Artistic Text Object" stream of an edited artistic text (the selection with the runs cut
// to it, and the checks a pasted stream must pass), the selection taken out of the runs, and the
// exchange records of its text edits.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CharFormat.h"
#include "core/FormatRecordArrays.h"
#include "core/ParaFormat.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"
#include "tests/text/artistic/ArtisticEditFixture.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextPasteQuick.h"

namespace artistic_text_clipboard_test {

using namespace artistic_edit_fixture;

typedef std::vector<unsigned char> Bytes;

Bytes Written(CArtisticTextBlock& text)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_EQ(text.WriteSelection(ar, 0), 1);
        ar.Close();
    }
    const BYTE* pData = file.GetData();
    return Bytes(pData, pData + file.GetLength());
}

// A stream written by hand: the text, then one run per count.
Bytes Stream(const char* chars, std::initializer_list<LONG> runs)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CString(chars);
        ar << static_cast<WORD>(runs.size());
        for (LONG count : runs) {
            CharFormat run;
            run.length = count;
            run.Write(ar);
        }
        ar.Close();
    }
    const BYTE* pData = file.GetData();
    return Bytes(pData, pData + file.GetLength());
}

struct Pasted {
    CString text;
    CPtrArray runs;
    ~Pasted() { DeleteRecordArray<CharFormat>(runs); }
    std::vector<LONG> Lengths() const
    {
        std::vector<LONG> lengths;
        for (INT_PTR i = 0; i < runs.GetSize(); ++i)
            lengths.push_back(static_cast<const CharFormat*>(runs[i])->length);
        return lengths;
    }
    std::vector<COLORREF> Colours() const
    {
        std::vector<COLORREF> colours;
        for (INT_PTR i = 0; i < runs.GetSize(); ++i)
            colours.push_back(static_cast<const CharFormat*>(runs[i])->colour);
        return colours;
    }
};

// The stream read back; FALSE when it is refused with the archive's exception.
BOOL Read(const Bytes& bytes, Pasted& pasted)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        CArtisticTextBlock::ReadPastedText(ar, pasted.text, pasted.runs);
    } catch (CException* e) {
        const BOOL archive = e->IsKindOf(RUNTIME_CLASS(CArchiveException));
        e->Delete();
        EXPECT_TRUE(archive);
        return FALSE;
    }
    return TRUE;
}

class ArtisticClipboard : public ArtisticEditTest {};

TEST_F(ArtisticClipboard, CopiedRunsAreCutToTheSelection)
{
    CArtisticTextBlock* pText = MakeText("abcdefgh\r", {3, 3, 3});
    struct Case {
        int first, last;
        const char* text;
        std::vector<LONG> lengths;
        std::vector<COLORREF> colours;
    };
    const std::vector<Case> cases = {
        {1, 2, "bc", {2}, {0}},                    // inside one run
        {1, 7, "bcdefgh", {2, 3, 2}, {0, 1, 2}},   // across three, the ends trimmed
        {2, 3, "cd", {1, 1}, {0, 1}},
        {3, 5, "def", {3}, {1}},                   // one run whole
        {0, 8, "abcdefgh\r", {3, 3, 3}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        Select(*pText, c.first, c.last);
        Pasted pasted;
        ASSERT_TRUE(Read(Written(*pText), pasted)) << c.first << "-" << c.last;
        EXPECT_EQ(pasted.text, c.text);
        EXPECT_EQ(pasted.Lengths(), c.lengths) << c.first << "-" << c.last;
        EXPECT_EQ(pasted.Colours(), c.colours) << c.first << "-" << c.last;
    }
    // The object's own runs keep their counts.
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{3, 3, 3}));
}

TEST_F(ArtisticClipboard, NothingIsWrittenWhileTheTextIsNotEdited)
{
    CArtisticTextBlock* pText = MakeText("abc\r", {4});
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    EXPECT_EQ(pText->WriteSelection(ar, 0), 0);
    ar.Close();
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(ArtisticClipboard, StreamsWhoseRunsDoNotCoverTheTextAreRefused)
{
    Pasted sound;
    EXPECT_TRUE(Read(Stream("abc", {1, 2}), sound));
    EXPECT_EQ(sound.text, "abc");
    const std::vector<Bytes> damaged = {
        Stream("abc", {2}),          // too few characters covered
        Stream("abc", {2, 2}),       // too many
        Stream("abc", {3, 0}),       // an empty run
        Stream("abc", {4, -1}),      // a negative one that makes the sum come right
        Stream("abc", {}),           // characters without any run
    };
    for (const Bytes& bytes : damaged) {
        Pasted pasted;
        EXPECT_FALSE(Read(bytes, pasted));
    }
    // A stream cut short inside its last run.
    Bytes cut = Stream("abc", {3});
    cut.resize(cut.size() - 10);
    Pasted pasted;
    EXPECT_FALSE(Read(cut, pasted));
}

TEST_F(ArtisticClipboard, TheSelectionLeavesTheRunsButNeverTheFinalReturn)
{
    struct Case {
        int first, last;
        std::vector<LONG> lengths;
        std::vector<COLORREF> colours;
        LONG lastAfter;
    };
    const std::vector<Case> cases = {
        {4, 4, {3, 1, 1, 2}, {0, 1, 2, 3}, 4},   // one character of a longer run
        {3, 3, {3, 2, 2}, {0, 2, 3}, 3},         // the run that held only it goes
        {1, 5, {1, 2}, {0, 3}, 5},               // across runs: those inside go
        {6, 7, {3, 1, 2, 1}, {0, 1, 2, 3}, 6},   // ending with the final return keeps it
        {7, 7, {3, 1, 2, 2}, {0, 1, 2, 3}, 6},   // the final return alone: nothing goes
    };
    for (const Case& c : cases) {
        CArtisticTextBlock* pText = MakeText("abcdefg\r", {3, 1, 2, 2});
        Select(*pText, c.first, c.last);
        pText->RemoveSelectedRuns();
        EXPECT_EQ(RunLengths(*pText), c.lengths) << c.first << "-" << c.last;
        EXPECT_EQ(RunColours(*pText), c.colours) << c.first << "-" << c.last;
        EXPECT_EQ(pText->m_pEditState->m_nLastSelected, c.lastAfter) << c.first << "-" << c.last;
    }
    CArtisticTextBlock* pText = MakeText("abcdefg\r", {3, 1, 2, 2});
    Select(*pText, 7, 7);
    EXPECT_FALSE(pText->HasDeletableSelection());
    Select(*pText, 6, 7);
    EXPECT_TRUE(pText->HasDeletableSelection());
    PutCaret(*pText, 0, 2);
    EXPECT_FALSE(pText->HasDeletableSelection());
}

TEST_F(ArtisticClipboard, TheRecordHoldsTheTextAndExchangesItBothWays)
{
    CArtisticTextBlock* pText = MakeText("abcd\r", {2, 3});
    pText->m_nAlignment = CArtisticTextBlock::kAlignRight;
    PutCaret(*pText, 0, 3);
    std::unique_ptr<CUndoTextState> pRecord(pText->MakeTextUndoRecord(&view, CUndoTextEdit::kAction));
    ASSERT_TRUE(pRecord);
    EXPECT_NE(dynamic_cast<CUndoTextEdit*>(pRecord.get()), nullptr);
    EXPECT_EQ(pRecord->m_nPosition, 3);
    EXPECT_EQ(pRecord->m_text, "abcd\r");
    EXPECT_EQ(pRecord->m_rect, pText->m_rcBounds);
    ASSERT_EQ(pRecord->m_runs.GetSize(), 2);
    EXPECT_NE(pRecord->m_runs[0], pText->m_styleRuns[0]);   // copies, not the object's runs
    ASSERT_EQ(pRecord->m_paragraphs.GetSize(), 1);
    EXPECT_EQ(static_cast<ParaFormat*>(pRecord->m_paragraphs[0])->alignment, CArtisticTextBlock::kAlignRight);

    // The edit the record takes back.
    pText->m_strText = "xd\r";
    DeleteRecordArray<CharFormat>(pText->m_styleRuns);
    auto* pRun = new CharFormat;
    pRun->length = 3;
    pText->m_styleRuns.Add(pRun);
    pText->m_nAlignment = CArtisticTextBlock::kAlignCentre;
    pText->m_pEditState->m_pCurrentStyle = pRun;

    pText->ExchangeTextWith(*pRecord);
    EXPECT_EQ(pText->m_strText, "abcd\r");
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{2, 3}));
    EXPECT_EQ(pText->m_nAlignment, CArtisticTextBlock::kAlignRight);
    EXPECT_EQ(pRecord->m_text, "xd\r");
    ASSERT_EQ(pRecord->m_runs.GetSize(), 1);
    EXPECT_EQ(pRecord->m_runs[0], pRun);   // moved, not copied
    EXPECT_EQ(pText->m_pEditState->m_pCurrentStyle, nullptr);   // the run is the record's now

    pText->ExchangeTextWith(*pRecord);
    EXPECT_EQ(pText->m_strText, "xd\r");
    EXPECT_EQ(pText->m_styleRuns[0], pRun);
    EXPECT_EQ(pText->m_nAlignment, CArtisticTextBlock::kAlignCentre);
    EXPECT_EQ(static_cast<ParaFormat*>(pRecord->m_paragraphs[0])->alignment, CArtisticTextBlock::kAlignRight);

    std::unique_ptr<CUndoTextState> pPaste(pText->MakeTextUndoRecord(&view, CUndoTextPasteQuick::kAction));
    EXPECT_NE(dynamic_cast<CUndoTextPasteQuick*>(pPaste.get()), nullptr);
    EXPECT_EQ(Stack().GetUndoCount(), 0);   // made, not pushed
    pText->PushTextUndoRecord(&view, pPaste.release());
    EXPECT_EQ(Stack().GetUndoCount(), 1);
}

// The stream pasted at the text's caret; FALSE when it is refused with the archive's exception.
BOOL PasteInto(CArtisticTextBlock& text, CObjectView& view, const Bytes& bytes)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        EXPECT_EQ(text.PasteNative(&view, ar, 0), 1);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

TEST_F(ArtisticClipboard, PastedRunsGoInAtTheCaretSplittingTheRunThere)
{
    struct Case {
        int column;
        const char* text;
        std::vector<LONG> lengths;
        std::vector<COLORREF> colours;
    };
    // The text's runs "abc" 0 and "de\r" 1; the stream "XY\rZ" in runs of 2 and 2, both colour 0.
    const std::vector<Case> cases = {
        {1, "aXY\rZbcde\r", {1, 2, 2, 2, 3}, {0, 0, 0, 0, 1}},   // inside a run: split around the paste
        {3, "abcXY\rZde\r", {3, 2, 2, 3}, {0, 0, 0, 1}},         // at a run's start: no split
        {0, "XY\rZabcde\r", {2, 2, 3, 3}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        CArtisticTextBlock* pText = MakeText("abcde\r", {3, 3});
        PutCaret(*pText, 0, c.column);
        const int undoBefore = Stack().GetUndoCount();
        ASSERT_TRUE(PasteInto(*pText, view, Stream("XY\rZ", {2, 2})));
        EXPECT_EQ(pText->m_strText, c.text);
        EXPECT_EQ(RunLengths(*pText), c.lengths) << c.column;
        EXPECT_EQ(RunColours(*pText), c.colours) << c.column;
        // The lines follow the new paragraph end.
        ASSERT_EQ(pText->m_lineMetrics.GetLineCount(), 2);
        EXPECT_EQ(pText->m_lineMetrics.m_charCounts[0] + pText->m_lineMetrics.m_charCounts[1],
                  static_cast<UINT>(pText->m_strText.GetLength()));
        ASSERT_EQ(Stack().GetUndoCount(), undoBefore + 1);
        auto* pRecord = dynamic_cast<CUndoTextPasteQuick*>(Stack().GetNextUndo());
        ASSERT_NE(pRecord, nullptr);
        EXPECT_EQ(pRecord->m_text, "abcde\r");
        EXPECT_EQ(pRecord->m_nPosition, c.column);
        EXPECT_EQ(pText->m_pEditState->m_nFirstSelected, c.column);
    }
}

TEST_F(ArtisticClipboard, ARefusedStreamLeavesTheTextAndTheUndoStackAlone)
{
    CArtisticTextBlock* pText = MakeText("abcde\r", {3, 3});
    PutCaret(*pText, 0, 1);
    EXPECT_FALSE(PasteInto(*pText, view, Stream("XYZ", {2})));
    EXPECT_EQ(pText->m_strText, "abcde\r");
    EXPECT_EQ(RunLengths(*pText), (std::vector<LONG>{3, 3}));
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    // An empty stream pastes nothing and records nothing.
    EXPECT_TRUE(PasteInto(*pText, view, Stream("", {})));
    EXPECT_EQ(Stack().GetUndoCount(), 0);
}

}  // namespace artistic_text_clipboard_test
