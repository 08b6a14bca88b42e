// Copy, paste, Delete and their undo on a text block: the "Text Object" stream carries the
// formats between blocks, the plain text carries every selected character, a damaged stream is
// refused with the block as it was, and Undo and Redo give back the exact text and formats.
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/OleDataSource.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "tests/model/TestObjectView.h"
#include "tests/text/blocks/TextBlockFixture.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFrame.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoInsertChars.h"
#include "undo/UndoTextEdit.h"
#include "undo/UndoTextPasteQuick.h"

namespace text_block_clipboard_tests {

namespace {

using text_block_fixture::BlockPara;
using text_block_fixture::BlockRun;
using text_block_fixture::FillBlock;

typedef std::vector<unsigned char> Bytes;

// Answers TRUE to IsTextEditing and keeps the last value given to SetQuickTextUpdate, so a test
// can tell whether an edit asked the view for a quick update.
class BlockEditView : public CTestObjectView {
public:
    explicit BlockEditView(CTelvaDoc* pDoc) : CTestObjectView(pDoc) {}
    void SetQuickTextUpdate(BOOL bOn) override { quickUpdate = bOn; }
    BOOL IsTextEditing() override { return TRUE; }
    BOOL quickUpdate = FALSE;
};

// Everything a block's content is, byte for byte: text, runs and paragraph records.
struct BlockContent {
    std::string text;
    std::vector<Bytes> runs;
    std::vector<Bytes> paragraphs;
    bool operator==(const BlockContent& other) const
    {
        return text == other.text && runs == other.runs && paragraphs == other.paragraphs;
    }
};

BlockContent ContentOf(const COTTextBlock& block)
{
    BlockContent content;
    // The length is passed explicitly, so a zero byte inside the text would be compared like any
    // other character instead of ending the string early.
    content.text = std::string(block.m_strText.GetString(), static_cast<size_t>(block.m_strText.GetLength()));
    for (INT_PTR i = 0; i < block.m_charRuns.GetSize(); ++i) {
        // Each record is compared as the bytes ToBytes writes, not as the struct in memory, so
        // padding between fields cannot make two equal records differ.
        Bytes bytes(CharFormat::kByteSize);
        static_cast<const CharFormat*>(block.m_charRuns[i])->ToBytes(bytes.data());
        content.runs.push_back(bytes);
    }
    for (INT_PTR i = 0; i < block.m_paraFormats.GetSize(); ++i) {
        Bytes bytes(ParaFormat::kByteSize);
        static_cast<const ParaFormat*>(block.m_paraFormats[i])->ToBytes(bytes.data());
        content.paragraphs.push_back(bytes);
    }
    return content;
}

std::vector<LONG> RunLengths(COTTextBlock& block)
{
    std::vector<LONG> lengths;
    for (INT_PTR i = 0; i < block.m_charRuns.GetSize(); ++i)
        lengths.push_back(BlockRun(block, static_cast<int>(i)).length);
    return lengths;
}

std::vector<LONG> ParagraphCounts(COTTextBlock& block)
{
    std::vector<LONG> counts;
    for (INT_PTR i = 0; i < block.m_paraFormats.GetSize(); ++i)
        counts.push_back(BlockPara(block, static_cast<int>(i)).paragraphCount);
    return counts;
}

std::vector<WORD> Alignments(COTTextBlock& block)
{
    std::vector<WORD> alignments;
    for (INT_PTR i = 0; i < block.m_paraFormats.GetSize(); ++i)
        alignments.push_back(BlockPara(block, static_cast<int>(i)).alignment);
    return alignments;
}

// What every edit must leave: runs covering the text, paragraph counts its ends, the final
// paragraph end in place.
void ExpectWhole(COTTextBlock& block)
{
    LONG characters = 0;
    for (LONG length : RunLengths(block)) {
        // A run of length 0 would leave the sum below unchanged, so it has to be caught on its
        // own.
        EXPECT_GT(length, 0);
        characters += length;
    }
    EXPECT_EQ(characters, block.m_strText.GetLength());
    LONG paragraphs = 0;
    for (LONG count : ParagraphCounts(block)) {
        EXPECT_GT(count, 0);
        paragraphs += count;
    }
    const std::string text(block.m_strText.GetString());
    EXPECT_EQ(paragraphs, static_cast<LONG>(std::count(text.begin(), text.end(), '\r')));
    // back() on an empty string is undefined, so the check must come first. A failed ASSERT leaves
    // only this helper; the calling test carries on.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\r');
    // m_charExtra runs parallel to the text, one entry per character, so an edit that changes the
    // text without resizing it shows up here.
    EXPECT_EQ(block.m_charExtra.GetSize(), block.m_strText.GetLength());
}

// Builds blocks in a fresh document with an emptied clipboard. MakeBlock gives the content and
// edit state, SetCaret and Select place the caret or selection as plain fields without mouse or
// key events, and Written and Paste carry a selection through a memory file instead of the
// clipboard.
class TextBlockClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCurrentTool::Set(CCurrentTool::kEditTextTool);
        doc.OnNewDocument();
        // The clipboard outlives a single test, so it is emptied before and after; otherwise a
        // paste could pick up what an earlier test copied.
        EmptyTheClipboard();
    }
    void TearDown() override
    {
        EmptyTheClipboard();
        // The current tool is set through a static call and is not part of the fixture, so it has
        // to be put back for the tests that follow.
        CCurrentTool::Set(CCurrentTool::kSelectTool);
    }
    static void EmptyTheClipboard()
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
    // A block on the page, edited with the caret at caret; one layout line per paragraph. Runs
    // alternate between plain and bold, paragraph records count up their alignments 1, 2, 4.
    COTTextBlock* MakeBlock(const char* text, std::initializer_list<LONG> runs, std::initializer_list<LONG> paragraphs,
                            int caret = 0)
    {
        COTTextBlock* pBlock = new COTTextBlock(CRect(0, 0, 4000, 3000));
        pBlock->m_pDocument = &doc;
        doc.Add(pBlock);
        // The text and records have to be in place before the loops below number them, and before
        // SetCaret, which counts lines from the text.
        FillBlock(*pBlock, text, runs, paragraphs);
        for (INT_PTR i = 0; i < pBlock->m_charRuns.GetSize(); ++i)
            BlockRun(*pBlock, static_cast<int>(i)).effects = (i % 2) ? CharFormat::kBold : 0;
        const WORD alignments[] = {1, 2, 4};
        for (INT_PTR i = 0; i < pBlock->m_paraFormats.GetSize(); ++i)
            BlockPara(*pBlock, static_cast<int>(i)).alignment = alignments[i % 3];
        pBlock->m_charExtra.SetSize(pBlock->m_strText.GetLength());
        pBlock->m_charPos.SetSize(pBlock->m_strText.GetLength());
        // SetCaret writes through m_pTEP, so the edit state has to exist before it is called.
        pBlock->m_pTEP = new CTextEditState;
        SetCaret(*pBlock, caret);
        view.AddToSelectionList(pBlock);
        return pBlock;
    }
    // The layout one line per paragraph as the text stands, and the caret's line and column.
    static void SetCaret(COTTextBlock& block, int caret)
    {
        // A line ends with its '\r' and counts it: "ab\rcd\r" gives the counts 3 and 3.
        std::vector<UINT> lines;
        UINT count = 0;
        for (int i = 0; i < block.m_strText.GetLength(); ++i) {
            ++count;
            if (block.m_strText[i] == '\r') {
                lines.push_back(count);
                count = 0;
            }
        }
        block.m_layout.SetLineCount(static_cast<int>(lines.size()));
        CTextEditState& edit = *block.m_pTEP;
        edit.caretLine = 0;
        edit.caretColumn = caret;
        for (size_t n = 0; n < lines.size(); ++n) {
            block.m_layout.lineCharCount[static_cast<INT_PTR>(n)] = lines[n];
            if (edit.caretColumn >= static_cast<LONG>(lines[n]) && n + 1 < lines.size()) {
                edit.caretColumn -= static_cast<LONG>(lines[n]);
                ++edit.caretLine;
            } else if (edit.caretColumn < static_cast<LONG>(lines[n])) {
                break;
            }
        }
        edit.caretIndex = caret;
        edit.charMode = 1;
        // An empty selection has all four positions at the caret. selectionStart and selectionEnd
        // are also equal when one character is selected; what differs then is currentChar, one
        // past anchorChar.
        edit.anchorChar = edit.currentChar = edit.selectionStart = edit.selectionEnd = caret;
    }
    // last is inclusive: Select(block, 4, 9) covers six characters, with selectionEnd 9 and
    // currentChar 10. caretIndex is left alone, so an edit made afterwards still sees the caret
    // the block had before the selection.
    static void Select(COTTextBlock& block, int first, int last)
    {
        CTextEditState& edit = *block.m_pTEP;
        edit.charMode = 1;
        edit.anchorChar = edit.selectionStart = first;
        edit.selectionEnd = last;
        edit.currentChar = last + 1;
    }
    // Gives the stream form of the selection. The function returns a value, so it can use EXPECT
    // but not ASSERT, which needs a void function.
    static Bytes Written(COTTextBlock& block)
    {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            EXPECT_TRUE(block.WriteSelection(ar, FALSE));
            // The archive buffers what it writes; it has to be closed before the file's data and
            // length are read below.
            ar.Close();
        }
        return Bytes(file.GetData(), file.GetData() + file.GetLength());
    }
    // Reads the bytes as a "Text Object" stream into the block. The memory file works directly on
    // the caller's buffer, which must therefore outlive the call; the cast only meets the
    // constructor's parameter type, as the archive is opened for loading. A refused stream leaves
    // as an exception, not as a FALSE result, so callers with damaged bytes have to catch it.
    BOOL Paste(COTTextBlock& block, const Bytes& bytes, int nFlag = 0)
    {
        CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        return block.PasteNative(&view, ar, nFlag);
    }
    // Returns a copy of one clipboard format, or an empty vector when the clipboard cannot be
    // opened or does not hold the format. The handle still belongs to the clipboard, so it is
    // unlocked but not freed.
    static Bytes ClipboardBytes(UINT format)
    {
        Bytes bytes;
        if (!OpenClipboard(nullptr))
            return bytes;
        if (HANDLE block = GetClipboardData(format)) {
            const BYTE* pData = static_cast<const BYTE*>(GlobalLock(block));
            bytes.assign(pData, pData + GlobalSize(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return bytes;
    }
    CUndoStack& Stack() { return doc.GetUndoStack(); }

    // doc is declared before view because view is constructed with its address; destruction runs
    // the other way, so the view goes first.
    CTelvaDoc doc;
    BlockEditView view{&doc};
};

// A stream made by hand: the text, runs of the given lengths, paragraph records of the given
// counts; the hook may spoil a record before it is written.
Bytes HandMadeStream(const CString& text, std::vector<LONG> runs, std::vector<LONG> paragraphs,
                     void (*spoil)(CharFormat&, ParaFormat&) = nullptr)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // The order is the stream's layout: text, run count, runs, paragraph count, paragraph
        // records. The counts are written as given, with no check against the text, which is what
        // lets a caller make a stream that contradicts itself.
        CTextFrame::WriteTextObjectText(ar, text);
        ar.WriteCount(static_cast<DWORD>(runs.size()));
        // The hook takes a run and a paragraph together, so each loop hands it a spare for the
        // kind it is not writing. The spares never reach the stream.
        ParaFormat unusedPara;
        for (LONG length : runs) {
            CharFormat run;
            run.length = length;
            std::strncpy(run.faceName, "Arial", sizeof run.faceName - 1);
            if (spoil)
                spoil(run, unusedPara);
            run.Write(ar);
        }
        ar.WriteCount(static_cast<DWORD>(paragraphs.size()));
        CharFormat unusedRun;
        for (LONG count : paragraphs) {
            ParaFormat para;
            para.paragraphCount = count;
            para.alignment = 4;
            if (spoil)
                spoil(unusedRun, para);
            para.Write(ar);
        }
        ar.Close();
    }
    return Bytes(file.GetData(), file.GetData() + file.GetLength());
}

}  // namespace

// The selection takes the whole bold run "two" and the first three characters of the plain run
// after it, so it carries runs of 3 and 3. Pasted at 1 in "ab\r", they split the target's run of 3
// into "a" and "b\r", giving 1, 3, 3, 2.
TEST_F(TextBlockClipboard, CopiedTextPastesWithItsFormatsAndThePlainTextKeepsTheLastCharacter)
{
    COTTextBlock* pSource = MakeBlock("one two\rthree\r", {4, 3, 7}, {1, 1});
    BlockRun(*pSource, 1).size = 720;
    Select(*pSource, 4, 9);   // "two\rth"
    pSource->OnEditCopy(&view);

    // Plain text: every selected character, paragraph ends as CR LF, both forms terminated.
    const Bytes plain = ClipboardBytes(CF_TEXT);
    // The explicit length 8 keeps the terminating zero in the comparison: "two", CR, LF, "th" and
    // the zero.
    EXPECT_EQ(std::string(plain.begin(), plain.end()), std::string("two\r\nth\0", 8));
    const Bytes wide = ClipboardBytes(CF_UNICODETEXT);
    ASSERT_EQ(wide.size(), 8u * 2);
    // Two bytes per character, low byte first: byte 12 is the seventh character, 'h', and byte 14
    // starts the terminator.
    EXPECT_EQ(wide[12], 'h');
    EXPECT_EQ(wide[14], 0);

    COTTextBlock* pTarget = MakeBlock("ab\r", {3}, {1}, 1);
    BlockPara(*pTarget, 0).alignment = 8;
    pTarget->OnEditPaste(&view);
    EXPECT_EQ(std::string(pTarget->m_strText), "atwo\rthb\r");
    EXPECT_EQ(RunLengths(*pTarget), (std::vector<LONG>{1, 3, 3, 2}));
    EXPECT_EQ(BlockRun(*pTarget, 1).effects, CharFormat::kBold);
    EXPECT_EQ(BlockRun(*pTarget, 1).size, 720);
    // The paragraph before the caret takes the first pasted paragraph's format; the paragraph
    // the paste ends in keeps the target's.
    EXPECT_EQ(ParagraphCounts(*pTarget), (std::vector<LONG>{1, 1}));
    EXPECT_EQ(Alignments(*pTarget), (std::vector<WORD>{1, 8}));
    ExpectWhole(*pTarget);
    // The caret ends behind the pasted text: 1 plus the 6 characters brought in.
    EXPECT_EQ(pTarget->m_pTEP->caretIndex, 7);
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoTextPasteQuick::kAction);
    EXPECT_TRUE(doc.IsModified());
}

// A paragraph record is carried only when the selection holds a paragraph end; a piece of one
// paragraph has none. Once an end is included, a partly covered last paragraph counts too: 5 to 9
// is "fg\rhi", with one end but a count of 2. Runs are cut at both edges, so the same selection
// has 1 character of the second run and all 4 of the third.
TEST_F(TextBlockClipboard, TheStreamCountsOnlyWhatTheSelectionCovers)
{
    COTTextBlock* pBlock = MakeBlock("abcdefg\rhij\rkl\r", {2, 4, 4, 5}, {2, 1});
    const struct {
        const char* name;
        int first, last;
        std::vector<LONG> runs;
        std::vector<LONG> paragraphs;
    } cases[] = {
        {"inside one run and one paragraph", 3, 4, {2}, {}},
        {"across runs, stopping before the end", 1, 6, {1, 4, 1}, {}},
        {"a paragraph with its end", 0, 7, {2, 4, 2}, {1}},
        {"into the next paragraph", 5, 9, {1, 4}, {2}},
        {"across records, the last one partly", 6, 13, {4, 4}, {2, 1}},
        {"everything", 0, 14, {2, 4, 4, 5}, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(*pBlock, c.first, c.last);
        CTextSnapshot snapshot;
        ASSERT_TRUE(pBlock->GetSelText(snapshot));
        // The table's last is inclusive, so the expected length is last - first + 1.
        EXPECT_EQ(std::string(snapshot.text), std::string(pBlock->m_strText).substr(c.first, c.last - c.first + 1));
        std::vector<LONG> runs;
        for (INT_PTR i = 0; i < snapshot.runs.GetSize(); ++i)
            runs.push_back(static_cast<CharFormat*>(snapshot.runs[i])->length);
        std::vector<LONG> paragraphs;
        for (INT_PTR i = 0; i < snapshot.paragraphs.GetSize(); ++i)
            paragraphs.push_back(static_cast<ParaFormat*>(snapshot.paragraphs[i])->paragraphCount);
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(paragraphs, c.paragraphs);
        // The snapshot's arrays hold plain pointers, so the records are released here before the
        // next case makes its own.
        snapshot.DeleteRecords();
    }
}

TEST_F(TextBlockClipboard, SelectAllCopiedIntoAnEmptyBlockKeepsItsFinalParagraphEndLast)
{
    COTTextBlock* pSource = MakeBlock("ab\rcd\r", {3, 3}, {1, 1});
    pSource->OnEditSelectAll(&view);
    // Six characters, so the inclusive end is 5: Select All takes the final paragraph end as well.
    EXPECT_EQ(pSource->m_pTEP->selectionEnd, 5);
    const Bytes stream = Written(*pSource);

    COTTextBlock* pEmpty = MakeBlock("\r", {1}, {1});
    ASSERT_TRUE(Paste(*pEmpty, stream));
    // The pasted text brings its own final '\r' and the target keeps the one it had, which makes
    // three paragraphs. The first two take the source's alignments 1 and 2, the last keeps the
    // target's 1.
    EXPECT_EQ(std::string(pEmpty->m_strText), "ab\rcd\r\r");
    EXPECT_EQ(Alignments(*pEmpty), (std::vector<WORD>{1, 2, 1}));
    ExpectWhole(*pEmpty);
    EXPECT_EQ(pEmpty->m_pTEP->caretIndex, 6);

    // The whole-text form replaces the content and comes back the same.
    COTTextBlock* pWhole = MakeBlock("xyz\r", {4}, {1});
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        pSource->WriteSelection(ar, 1);
        ar.Close();
    }
    // The flag has to agree on both sides: the stream was written with 1 and is read with 1.
    // Nothing of "xyz\r" may remain, so the two contents are compared byte for byte.
    ASSERT_TRUE(Paste(*pWhole, Bytes(file.GetData(), file.GetData() + file.GetLength()), 1));
    EXPECT_EQ(ContentOf(*pWhole), ContentOf(*pSource));
}

// Line feeds are dropped, not turned into paragraph ends: "one\r\ntwo\n" comes in as "one\rtwo", 7
// characters. They lengthen the run holding the caret from 2 to 9, and the one '\r' raises that
// paragraph record's count from 1 to 2.
TEST_F(TextBlockClipboard, PlainTextLosesItsLineFeedsAndJoinsTheCaretsFormats)
{
    COTTextBlock* pBlock = MakeBlock("abc\rd\r", {2, 4}, {1, 1}, 1);
    ASSERT_TRUE(pBlock->PasteText(&view, "one\r\ntwo\n"));
    EXPECT_EQ(std::string(pBlock->m_strText), "aone\rtwobc\rd\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{9, 4}));
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{2, 1}));
    ExpectWhole(*pBlock);
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 8);

    // Undo and Redo exchange the whole text.
    const BlockContent pasted = ContentOf(*pBlock);
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(std::string(pBlock->m_strText), "abc\rd\r");
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 1);
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(ContentOf(*pBlock), pasted);
}

TEST_F(TextBlockClipboard, CutThenUndoAndRedoGiveBackTheExactTextAndFormats)
{
    COTTextBlock* pBlock = MakeBlock("one two\rthree\rfour\r", {4, 3, 7, 5}, {1, 1, 1}, 2);
    // A value other than the usual one, so that the check on the undo record below shows it was
    // copied from the block.
    pBlock->m_nCellIndex = 7;
    const BlockContent before = ContentOf(*pBlock);
    Select(*pBlock, 5, 10);   // "wo\rthr"
    // Copied before it is deleted: the end of the test pastes this text from the clipboard, after
    // the undo and redo steps have run.
    pBlock->OnEditCopy(&view);
    pBlock->OnEditClear(&view);

    // The joined paragraph takes the format of the paragraph the deletion ends in.
    EXPECT_EQ(std::string(pBlock->m_strText), "one tee\rfour\r");
    // "wo" goes from the run of 3, leaving 1, and "\rthr" from the run of 7, leaving 3; the runs
    // on either side keep 4 and 5.
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{4, 1, 3, 5}));
    EXPECT_EQ(Alignments(*pBlock), (std::vector<WORD>{2, 4}));
    ExpectWhole(*pBlock);
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 5);
    EXPECT_EQ(pBlock->m_nRedrawMode, 2);
    EXPECT_TRUE(view.quickUpdate);
    const BlockContent cut = ContentOf(*pBlock);

    ASSERT_EQ(Stack().GetUndoCount(), 1);
    auto* pRecord = dynamic_cast<CUndoTextEdit*>(Stack().GetNextUndo());
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->m_nCellIndex, 7);
    // The record holds the caret from before the cut, 2, and not the start of the deleted text, 5.
    // Undo puts the caret back there.
    EXPECT_EQ(pRecord->m_nPosition, 2);

    // Undo and Redo both run the exchange: each direction gives back exactly what was.
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(ContentOf(*pBlock), before);
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 2);
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    EXPECT_EQ(ContentOf(*pBlock), cut);
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(ContentOf(*pBlock), before);

    // The cut text pastes back to the same content.
    SetCaret(*pBlock, 5);
    Select(*pBlock, 5, 10);
    pBlock->OnEditClear(&view);
    // The caret and line layout are worked out again from the shortened text before the paste,
    // which goes in where the cut text was.
    SetCaret(*pBlock, 5);
    pBlock->OnEditPaste(&view);
    EXPECT_EQ(std::string(pBlock->m_strText), std::string(before.text));
    // The paste splits the joined paragraph again: the part before the caret takes the pasted
    // format 1, and the rest keeps 2. Run boundaries are not compared byte for byte here, only
    // checked to cover the text.
    EXPECT_EQ(Alignments(*pBlock), (std::vector<WORD>{1, 2, 4}));
    ExpectWhole(*pBlock);
}

// The runs are "abc", "def" and "g\rh\r", under one paragraph record that counts 2. A selection
// reaching the last '\r' deletes up to it but not the '\r' itself, so 3 to 9 leaves "abc\r" with
// runs 3 and 1, and selecting everything still leaves one character in one run. Deleting "g\r"
// joins the paragraphs by lowering the count to 1.
TEST_F(TextBlockClipboard, DeletingKeepsTheFinalParagraphEndAndLeavesNoEmptyRun)
{
    const struct {
        const char* name;
        int first, last;
        const char* text;
        std::vector<LONG> runs;
        std::vector<LONG> paragraphs;
    } cases[] = {
        {"up to and with the final paragraph end", 3, 9, "abc\r", {3, 1}, {1}},
        {"a whole run", 3, 5, "abcg\rh\r", {3, 4}, {2}},
        {"two paragraphs of one record joined", 6, 7, "abcdefh\r", {3, 3, 2}, {1}},
        {"everything", 0, 9, "\r", {1}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one document, so the records of the previous case's block are dropped
        // before a new block is made.
        doc.GetUndoStack().Clear();
        COTTextBlock* pBlock = MakeBlock("abcdefg\rh\r", {3, 3, 4}, {2});
        Select(*pBlock, c.first, c.last);
        pBlock->OnEditClear(&view);
        EXPECT_EQ(std::string(pBlock->m_strText), c.text);
        EXPECT_EQ(RunLengths(*pBlock), c.runs);
        EXPECT_EQ(ParagraphCounts(*pBlock), c.paragraphs);
        ExpectWhole(*pBlock);
    }
}

// Each stream breaks one rule and keeps the others. The runs 0 and 3 do add up to the 3 characters
// of "ab\r", so only a check on each run can refuse them; "ab" with a paragraph count of 2 has no
// paragraph end that could account for it.
TEST_F(TextBlockClipboard, ADamagedStreamIsRefusedAndTheBlockStaysAsItWas)
{
    const struct {
        const char* name;
        Bytes stream;
    } cases[] = {
        {"runs counting fewer characters than the text", HandMadeStream("ab\r", {2}, {1})},
        {"runs counting more characters than the text", HandMadeStream("ab\r", {4}, {1})},
        {"a run of no characters", HandMadeStream("ab\r", {0, 3}, {1})},
        {"paragraph counts beside the paragraph ends", HandMadeStream("a\rb\r", {4}, {1})},
        {"a record count for a piece of one paragraph", HandMadeStream("ab", {2}, {2})},
        {"paragraph ends without records", HandMadeStream("a\rb", {3}, {})},
        {"a face name without its end",
         HandMadeStream("ab\r", {3}, {1}, [](CharFormat& run, ParaFormat&) { std::memset(run.faceName, 'A', 32); })},
        {"a style name without its end",
         HandMadeStream("ab\r", {3}, {1}, [](CharFormat&, ParaFormat& para) { std::memset(para.styleName, 'S', 100); })},
        {"more tab stops than a paragraph holds",
         HandMadeStream("ab\r", {3}, {1}, [](CharFormat&, ParaFormat& para) { para.tabCount = 40; })},
        {"a control character in the text", HandMadeStream(CString("a\x01\r"), {3}, {1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COTTextBlock* pBlock = MakeBlock("xyz\r", {2, 2}, {1}, 1);
        const BlockContent before = ContentOf(*pBlock);
        const int records = Stack().GetUndoCount();
        BOOL refused = FALSE;
        try {
            Paste(*pBlock, c.stream);
        } catch (CException* e) {
            // Only an archive exception counts as a refusal here; another kind would leave refused
            // FALSE and fail the case. The exception arrives as a pointer, so it is released with
            // Delete.
            refused = e->IsKindOf(RUNTIME_CLASS(CArchiveException));
            e->Delete();
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(ContentOf(*pBlock), before);
        // A refused paste must not leave an undo record behind, as there would be nothing for it
        // to take back.
        EXPECT_EQ(Stack().GetUndoCount(), records);
        // A stream cut short is refused too.
        Bytes cutShort = HandMadeStream("ab\r", {3}, {1});
        // The paragraph record is written last, so the missing 10 bytes are from it. The text and
        // runs before it read without error, yet none of them may have reached the block when the
        // reading fails.
        cutShort.resize(cutShort.size() - 10);
        refused = FALSE;
        try {
            Paste(*pBlock, cutShort);
        } catch (CException* e) {
            refused = TRUE;
            e->Delete();
        }
        EXPECT_TRUE(refused);
        EXPECT_EQ(ContentOf(*pBlock), before);
    }

    // On the clipboard, a damaged stream gives way to the plain text beside it.
    COTTextBlock* pBlock = MakeBlock("xyz\r", {4}, {1}, 1);
    auto* pSource = new COleDataSource;
    // The runs count 9 characters for a text of 3.
    const Bytes damaged = HandMadeStream("ab\r", {9}, {1});
    pSource->CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormat("Text Object")),
                             GlobalBlockOf(QByteArray(reinterpret_cast<const char*>(damaged.data()),
                                                      static_cast<int>(damaged.size()))));
    // The 3 bytes are "pl" and its terminating zero.
    pSource->CacheGlobalData(CF_TEXT, GlobalBlockOf(QByteArray("pl", 3)));
    // From here the clipboard uses the data source, so the test does not delete it.
    pSource->SetClipboard();
    pBlock->OnEditPaste(&view);
    EXPECT_EQ(std::string(pBlock->m_strText), "xplyz\r");
    ExpectWhole(*pBlock);
}

// At caret 2, between the two runs, a symbol in the runs' own face joins the run after the caret:
// 2 and 3 become 2 and 4. A symbol in another face gets a run of length 1.
TEST_F(TextBlockClipboard, ASymbolJoinsARunOfItsFaceOrMakesARunOfItsOwn)
{
    COTTextBlock* pBlock = MakeBlock("abcd\r", {2, 3}, {1}, 2);
    pBlock->InsertSymbol(&view, 0xB7, "Arial", 0);
    // The literal is split because a hex escape takes every hex digit that follows: "\xB7cd" would
    // be read as a single escape.
    EXPECT_EQ(std::string(pBlock->m_strText), "ab\xB7" "cd\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{2, 4}));
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 3);

    SetCaret(*pBlock, 1);
    pBlock->InsertSymbol(&view, 'J', "Wingdings", 2);
    EXPECT_EQ(std::string(pBlock->m_strText), "aJb\xB7" "cd\r");
    // The caret at 1 lies inside the first run of 2, which is split into 1 and 1 around the
    // symbol.
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{1, 1, 1, 4}));
    EXPECT_STREQ(BlockRun(*pBlock, 1).faceName, "Wingdings");
    EXPECT_EQ(BlockRun(*pBlock, 1).charSet, 2);
    ExpectWhole(*pBlock);
    EXPECT_EQ(Stack().GetUndoCount(), 2);

    // A control character is no symbol.
    pBlock->InsertSymbol(&view, 1, "Arial", 0);
    // The count stays at 2, so the two undos below take back the two symbols. They must also join
    // the split run again, giving 2 and 3.
    EXPECT_EQ(Stack().GetUndoCount(), 2);
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    EXPECT_EQ(std::string(pBlock->m_strText), "abcd\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{2, 3}));
}

// A run of 5 split at 2 leaves 2 and 3 characters around the symbol's own run; both halves keep
// the face they had.
TEST_F(TextBlockClipboard, ASymbolInsideARunSplitsItAndSitsBetweenItsHalves)
{
    COTTextBlock* pBlock = MakeBlock("abcd\r", {5}, {1}, 0);
    SetCaret(*pBlock, 2);
    pBlock->InsertSymbol(&view, 'J', "Wingdings", 2);
    EXPECT_EQ(std::string(pBlock->m_strText), "abJcd\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{2, 1, 3}));
    EXPECT_STREQ(BlockRun(*pBlock, 1).faceName, "Wingdings");
    EXPECT_STRNE(BlockRun(*pBlock, 0).faceName, "Wingdings");
    ExpectWhole(*pBlock);
}

// The typed state is put together by hand: three more characters in the second run, 3 to 6, and
// one more paragraph end, 1 to 2. Undo works from the record's position and count: m_nChar is 'x',
// yet the '\r' in the middle is removed as well and the paragraph count goes back to 1.
TEST_F(TextBlockClipboard, TypingIsTakenBackAndReplayedAtItsPlace)
{
    COTTextBlock* pBlock = MakeBlock("abcd\r", {2, 3}, {1}, 2);
    // The typing code has typed "x\rx" after "ab"; the record says where.
    pBlock->m_strText = "abx\rxcd\r";
    BlockRun(*pBlock, 1).length = 6;
    BlockPara(*pBlock, 0).paragraphCount = 2;
    pBlock->m_charExtra.SetSize(8);
    auto* pTyping = new CUndoInsertChars(CUndoInsertChars::kAction, 0, 0, CCurrentTool::kEditTextTool, nullptr);
    pTyping->m_nPosition = 2;
    pTyping->m_nCount = 3;
    pTyping->m_nChar = 'x';
    pBlock->UndoInsertChars(&view, pTyping);
    EXPECT_EQ(std::string(pBlock->m_strText), "abcd\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{2, 3}));
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{1}));

    // Redo inserts m_nChar as many times as m_nCount says. Two paragraph ends at 2 raise the count
    // from 1 to 3 and leave the caret at 2 + 2.
    pTyping->m_nChar = '\r';
    pTyping->m_nCount = 2;
    pBlock->RedoInsertChars(&view, pTyping);
    EXPECT_EQ(std::string(pBlock->m_strText), "ab\r\rcd\r");
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{3}));
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 4);
    ExpectWhole(*pBlock);
    // The record was passed to the block directly and never put on the undo stack, so the test
    // deletes it.
    delete pTyping;
}

// A record without text, at position 2, takes out the single '\r' there. The joined paragraph
// keeps alignment 1, that of the first paragraph; deleting a selection across a paragraph end goes
// the other way and keeps the later one's.
TEST_F(TextBlockClipboard, DeletingOneParagraphEndKeepsTheFormatOfTheParagraphItEnded)
{
    COTTextBlock* pBlock = MakeBlock("ab\rcd\r", {6}, {1, 1});
    CUndoTextEdit record(CUndoTextEdit::kAction, 0, 0, CCurrentTool::kEditTextTool, nullptr);
    record.m_nPosition = 2;
    pBlock->RedoTextEdit(&view, &record);
    EXPECT_EQ(std::string(pBlock->m_strText), "abcd\r");
    EXPECT_EQ(Alignments(*pBlock), (std::vector<WORD>{1}));
    ExpectWhole(*pBlock);
}

TEST_F(TextBlockClipboard, FormattedTextCountsTheParagraphsItBrings)
{
    COTTextBlock* pBlock = MakeBlock("abcd\r", {5}, {1}, 2);
    CUndoTextEdit record(CUndoTextEdit::kAction, 0, 0, CCurrentTool::kEditTextTool, nullptr);
    record.m_text = "xy\rz";
    // The copy still has the length of the run it came from, 5. The run expected in the block is
    // 4, the length of the inserted text, so the block has to set it itself.
    CharFormat* pRun = new CharFormat(BlockRun(*pBlock, 0));
    pRun->effects = CharFormat::kItalic;
    record.m_runs.Add(pRun);
    ParaFormat* pPara = new ParaFormat(BlockPara(*pBlock, 0));
    pPara->alignment = 2;
    record.m_paragraphs.Add(pPara);
    pBlock->UndoTextEdit(&view, &record);
    EXPECT_EQ(std::string(pBlock->m_strText), "abxy\rzcd\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{2, 4, 3}));
    EXPECT_EQ(BlockRun(*pBlock, 1).effects, CharFormat::kItalic);
    // One paragraph end came in, so one paragraph more, whatever the text's length.
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{1, 1}));
    // The text before the inserted '\r' takes the record's alignment 2; the rest, "zcd\r", keeps
    // the block's 1.
    EXPECT_EQ(Alignments(*pBlock), (std::vector<WORD>{2, 1}));
    ExpectWhole(*pBlock);
}

TEST_F(TextBlockClipboard, TheTextGoesIntoASnapshotAndBackAndClearTextLeavesOneEmptyParagraph)
{
    COTTextBlock* pBlock = MakeBlock("ab\rcd\r", {3, 3}, {1, 1}, 4);
    const BlockContent before = ContentOf(*pBlock);
    CTextSnapshot snapshot;
    pBlock->MoveTextTo(snapshot);
    EXPECT_TRUE(pBlock->m_strText.IsEmpty());
    EXPECT_EQ(pBlock->m_charRuns.GetSize(), 0);
    // ClearText starts here from a block with no text and no runs at all, and still has to leave
    // the smallest valid content: one paragraph end, one run of 1 and one paragraph.
    pBlock->ClearText(&view);
    EXPECT_EQ(std::string(pBlock->m_strText), "\r");
    EXPECT_EQ(RunLengths(*pBlock), (std::vector<LONG>{1}));
    EXPECT_EQ(ParagraphCounts(*pBlock), (std::vector<LONG>{1}));
    EXPECT_EQ(pBlock->m_pTEP->caretIndex, 0);
    pBlock->SetTextFrom(snapshot);
    EXPECT_EQ(ContentOf(*pBlock), before);
    // The records move back into the block instead of being copied, which leaves the snapshot
    // empty.
    EXPECT_EQ(snapshot.runs.GetSize(), 0);

    // Text put back by an undo record is selected.
    CUndoTextEdit record(CUndoTextEdit::kAction, 0, 0, CCurrentTool::kEditTextTool, nullptr);
    record.m_nPosition = 1;
    record.m_text = "q\r";
    record.m_runs.Add(new CharFormat(BlockRun(*pBlock, 1)));
    // The copied run has length 3 and is set to the 2 characters of "q\r". The text goes in at the
    // record's position 1, although the caret was left at 0 by ClearText.
    static_cast<CharFormat*>(record.m_runs[0])->length = 2;
    record.m_paragraphs.Add(new ParaFormat(BlockPara(*pBlock, 1)));
    pBlock->InsertRecordText(&view, &record);
    EXPECT_EQ(std::string(pBlock->m_strText), "aq\rb\rcd\r");
    EXPECT_EQ(pBlock->m_pTEP->selectionStart, 1);
    EXPECT_EQ(pBlock->m_pTEP->selectionEnd, 2);
    ExpectWhole(*pBlock);
    // And taken out again into the record.
    record.m_nLength = 2;
    pBlock->DeleteRecordText(&view, &record);
    // Text and paragraph records are compared exactly; for the runs only their cover of the text
    // is checked.
    EXPECT_EQ(ContentOf(*pBlock).text, before.text);
    EXPECT_EQ(ContentOf(*pBlock).paragraphs, before.paragraphs);
    ExpectWhole(*pBlock);
    EXPECT_EQ(std::string(record.m_text), "q\r");
    EXPECT_EQ(record.m_runs.GetSize(), 1);
}

TEST_F(TextBlockClipboard, ABlockRecordWithoutTabSpacingIsRefused)
{
    // Table cells travel on the clipboard as block records; a tab spacing of 0 would leave a tab
    // advancing nowhere.
    for (LONG spacing : {720, 0}) {
        SCOPED_TRACE(spacing);
        COTTextBlock block(CRect(0, 0, 2000, 1000));
        // The spacing of 720 is the control: the same record must load without an exception, so
        // the refusal at 0 comes from the spacing and not from the way the stream was made.
        block.m_nTabWidth = spacing;
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            block.Serialize(ar);
            ar.Close();
        }
        const Bytes bytes(file.GetData(), file.GetData() + file.GetLength());
        CMemFile in(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&in, CArchive::load);
        COTTextBlock loaded;
        BOOL refused = FALSE;
        try {
            loaded.Serialize(ar);
        } catch (CException* e) {
            refused = e->IsKindOf(RUNTIME_CLASS(CArchiveException));
            e->Delete();
        }
        // Holds in both directions: 720 must load, and 0 must fail with an archive exception,
        // since any other kind leaves refused FALSE.
        EXPECT_EQ(refused, spacing == 0);
    }
}

}  // namespace text_block_clipboard_tests
