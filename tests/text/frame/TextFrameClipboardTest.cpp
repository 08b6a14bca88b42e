// Copy and paste of frame text: the "Text Object" stream carries the formats from one frame to
// another, refuses what does not add up (and the plain text beside it is pasted instead), keeps
// every record of a large selection, and plain text from any program arrives in code page 1252.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/MemFile.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/OleDataSource.h"
#include "platform/win/GlobalMemory.h"
#include "platform/win/RegisteredIds.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoTextPasteQuick.h"

namespace text_frame_clipboard_tests {

// While it is 0 or more, that many allocations succeed and the next one fails, once.
long g_allocationsLeft = -1;

}  // namespace text_frame_clipboard_tests

// Allocation that a test can make fail: the only way to reach the paths that run out of memory.
// Disarmed, it is malloc and free.
void* operator new(std::size_t size)
{
    // A reference, because the countdown must reach the variable the test arms. With 2 the first
    // two requests take it to 1 and then 0, and the third throws.
    long& left = text_frame_clipboard_tests::g_allocationsLeft;
    if (left == 0) {
        // Disarmed before the throw, so whatever the handlers allocate on the way out succeeds and
        // one arming gives one failure.
        left = -1;
        throw std::bad_alloc();
    }
    if (left > 0)
        --left;
    // malloc may answer a request for 0 bytes with null, but operator new has to return a usable
    // pointer, so an empty request asks for one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Memory from the replaced operator new comes from malloc, so both forms of delete must give it
// back with free.
void operator delete(void* p) noexcept
{
    std::free(p);
}

// The compiler may choose this sized form when it knows the size; it has to end in the same place.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace text_frame_clipboard_tests {

namespace {

// Unsigned, so that a stored 0xFF compares equal to 0xFF and bytes can be shifted together into a
// number.
typedef std::vector<unsigned char> Bytes;

// What a storing archive wrote into the memory file.
Bytes BytesOf(CMemFile& file)
{
    // The bytes are copied, so the result outlives the memory file. The archive must have been
    // closed first, or data still in its buffer would be missing.
    const BYTE* pData = file.GetData();
    return Bytes(pData, pData + file.GetLength());
}

// Keeps the text of each status message, copied into a string, so a test can count the messages
// and search them.
class MessageView : public EditCountingView {
public:
    using EditCountingView::EditCountingView;
    void ShowStatusMessage(LPCSTR text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

// The clipboard outlives a test, so it is emptied on both sides of each one. Otherwise a test that
// expects nothing to paste could find what an earlier one left.
class TextFrameClipboard : public FrameEditTest {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the fixture is whole whenever the
        // clipboard is emptied.
        FrameEditTest::SetUp();
        EmptyTheClipboard();
    }
    void TearDown() override
    {
        EmptyTheClipboard();
        FrameEditTest::TearDown();
    }
    static void EmptyTheClipboard()
    {
        // A failed ASSERT leaves only this function. The clipboard has to be open before it can be
        // emptied, and closed again before anybody else can open it.
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
    // A second frame with a story of its own (the fixture gives every story the id 1).
    CTextFrame* MakeOtherFrame(const char* text, std::initializer_list<LONG> runs,
                               std::initializer_list<LONG> paragraphs, int caret = 0)
    {
        CTextFrame* pFrame = MakeFrame(text, runs, paragraphs, caret);
        // Story and frame each carry the id, so both change together. With the fixture's id 1 the
        // second story could not be told from the first.
        pFrame->GetStory()->storyId = 2;
        pFrame->storyId = 2;
        return pFrame;
    }
    static Bytes Written(CTextFrame& frame)
    {
        // The file is declared outside the inner block so that it outlives the archive writing
        // into it.
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            EXPECT_TRUE(frame.WriteSelection(ar, FALSE));
            // Closing flushes the archive's buffer into the file, which is read right after.
            ar.Close();
        }
        return BytesOf(file);
    }
    // The stream read into the frame at its caret; the archive's exception passes.
    BOOL Paste(CTextFrame& frame, const Bytes& bytes, BOOL bWholeStory = FALSE)
    {
        // The file works directly on the caller's bytes, and its constructor wants a writable
        // pointer. The archive on top is opened for loading, so it only reads them.
        CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load);
        return frame.PasteNative(&view, ar, bWholeStory);
    }
    // TRUE when the stream is refused with the archive's exception.
    BOOL Refused(CTextFrame& frame, const Bytes& bytes)
    {
        try {
            Paste(frame, bytes);
        } catch (CException* e) {
            // The kind is read before Delete, which ends the exception's life. Another kind of MFC
            // exception gives FALSE, as does a paste that goes through.
            const BOOL archive = e->IsKindOf(RUNTIME_CLASS(CArchiveException));
            e->Delete();
            return archive;
        }
        return FALSE;
    }
    // An empty textObject leaves the native format out and a null plain leaves CF_TEXT out, so a
    // test can offer either form, both or neither. An empty string for plain is still offered, as
    // a single zero byte.
    static void PutOnClipboard(const Bytes& textObject, const char* plain)
    {
        auto* pSource = new COleDataSource;
        if (!textObject.empty()) {
            const QByteArray bytes(reinterpret_cast<const char*>(textObject.data()), static_cast<int>(textObject.size()));
            pSource->CacheGlobalData(static_cast<CLIPFORMAT>(RegisterClipboardFormat("Text Object")), GlobalBlockOf(bytes));
        }
        if (plain)
            pSource->CacheGlobalData(CF_TEXT, GlobalBlockOf(QByteArray(plain, static_cast<int>(strlen(plain) + 1))));
        pSource->SetClipboard();
    }
    // Goes through Qt's clipboard directly, so the paste finds Unicode text as another program
    // would leave it, with no native stream beside it. Qt takes over the QMimeData.
    static void PutForeignText(const QString& text)
    {
        auto* pData = new QMimeData;
        pData->setText(text);
        QGuiApplication::clipboard()->setMimeData(pData);
    }
    // The bytes are empty when the clipboard can't be opened or lacks the format. Otherwise the
    // whole block is copied, closing zero included.
    static Bytes ClipboardBytes(UINT format)
    {
        Bytes bytes;
        if (!OpenClipboard(nullptr))
            return bytes;
        if (HANDLE block = GetClipboardData(format)) {
            // The block belongs to the clipboard, so it is copied while locked and before the
            // clipboard is closed.
            const BYTE* pData = static_cast<const BYTE*>(GlobalLock(block));
            bytes.assign(pData, pData + GlobalSize(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return bytes;
    }
    // Called at the end of each table case, so that the next starts with a new document and no
    // selected frame.
    void ResetDocument()
    {
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
    }

    // A second view on the same document, for tests that need to see the messages.
    MessageView messageView{&doc};
};

// Bytes of a stream made by hand: text, runs of the given lengths in the face, paragraph
// records of the given counts and alignment.
Bytes HandMadeStream(const CString& text, std::vector<LONG> runs, std::vector<LONG> paragraphs, WORD alignment = 4,
                     const char* face = "Arial")
{
    // Lengths and counts are written as given, without checking that they fit the text. That lets
    // the tests build damaged streams as easily as good ones.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CTextFrame::WriteTextObjectText(ar, text);
        // The order is fixed: text, number of runs, the runs, number of paragraph records, the
        // records. The reader has nothing but these counts to find its way.
        ar.WriteCount(static_cast<DWORD>(runs.size()));
        for (LONG length : runs) {
            CharFormat run;
            run.length = length;
            // strncpy fills the rest of the field with zeros after a short name and leaves the
            // last byte as the constructor set it.
            strncpy(run.faceName, face, sizeof run.faceName - 1);
            run.Write(ar);
        }
        ar.WriteCount(static_cast<DWORD>(paragraphs.size()));
        for (LONG count : paragraphs) {
            ParaFormat para;
            para.paragraphCount = count;
            para.alignment = alignment;
            para.Write(ar);
        }
        ar.Close();
    }
    return BytesOf(file);
}

}  // namespace

TEST_F(TextFrameClipboard, FormattedTextCopiedInOneFramePastesWithItsFormatsIntoAnother)
{
    CTextFrame* pSource = MakeFrame("one two\rthree\r", {4, 3, 7}, {1, 1});
    // The runs are "one ", "two" and "\rthree\r". The selection therefore takes all of the bold
    // run and the first three characters of the last one.
    CStory& source = *pSource->GetStory();
    RunOf(source, 1).effects = CharFormat::kBold;
    RunOf(source, 1).size = -720;
    ParagraphOf(source, 0).alignment = 3;
    Select(*pSource, 4, 9);   // "two\rth"
    pSource->OnEditCopy(&view);

    CTextFrame* pTarget = MakeOtherFrame("ab\r", {3}, {1}, 1);
    pTarget->OnEditPaste(&view);
    CStory& target = *pTarget->GetStory();
    EXPECT_EQ(std::string(target.text), "atwo\rthb\r");
    // The target's single run is cut at the caret: "a", then the pasted "two" and "\rth", then
    // "b\r". That is 1 + 3 + 3 + 2 = 9 characters.
    EXPECT_EQ(RunLengths(target), (std::vector<LONG>{1, 3, 3, 2}));
    EXPECT_EQ(RunOf(target, 1).effects, CharFormat::kBold);
    EXPECT_EQ(RunOf(target, 1).size, -720);
    EXPECT_EQ(ParagraphCounts(target), (std::vector<LONG>{1, 1}));
    // The pasted paragraph end brings its record along, so "atwo" takes alignment 3 from the
    // source.
    EXPECT_EQ(ParagraphOf(target, 0).alignment, 3);
    ExpectWhole(target);
    // The caret was at 1 and six characters went in, so it ends behind them at 7.
    EXPECT_EQ(pTarget->editState->caretIndex, 7);
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoTextPasteQuick::kAction);
    EXPECT_TRUE(doc.IsModified());

    // The plain text went out beside it: CR LF line ends and a zero.
    const Bytes plain = ClipboardBytes(CF_TEXT);
    // The length is given because a string built from the literal alone would stop at the zero the
    // test wants to see.
    EXPECT_EQ(std::string(plain.begin(), plain.end()), std::string("two\r\nth\0", 8));

    // The record is exchanged with the story directly, without going through the stack's own Undo.
    pTarget->SwapPasteText(&view, Stack().GetNextUndo());   // undo
    EXPECT_EQ(std::string(target.text), "ab\r");
    ExpectWhole(target);
}

TEST_F(TextFrameClipboard, TheStreamCountsOnlyWhatTheSelectionCovers)
{
    // The runs are "ab", "cdef", "g\rhi" and "j\r". From 5 to 9 the selection touches two of them,
    // and it counts two paragraphs although the second one's end lies outside.
    CTextFrame* pFrame = MakeFrame("abcdefg\rhij\r", {2, 4, 4, 2}, {1, 1});
    const struct {
        const char* name;
        int first, last;
        size_t runs;
        size_t paragraphs;
    } cases[] = {
        {"one character", 3, 3, 1, 0},
        {"inside one paragraph, short of its end", 1, 4, 2, 0},
        {"a paragraph's end", 6, 7, 1, 1},
        {"across paragraphs", 5, 9, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(*pFrame, c.first, c.last);
        const Bytes bytes = Written(*pFrame);
        // Both ends of the selection are included, hence the 1.
        const size_t length = static_cast<size_t>(c.last - c.first + 1);
        // One byte of text length, the text, a 16-bit run count, the runs, a 16-bit record count
        // and the records. For 6 to 7 that is 1 + 2 + 2 + 184 + 2 + 398 = 589 bytes.
        ASSERT_EQ(bytes.size(), 1 + length + 2 + c.runs * CharFormat::kByteSize + 2 + c.paragraphs * 398);
        EXPECT_EQ(bytes[0], length);
        // Counts are stored low byte first, so for these small numbers the first byte is the whole
        // value.
        EXPECT_EQ(bytes[1 + length], c.runs);
        EXPECT_EQ(bytes[1 + length + 2 + c.runs * CharFormat::kByteSize], c.paragraphs);
    }
}

TEST_F(TextFrameClipboard, PastingPiecesKeepsTheTargetsParagraphsWhereTheyBelong)
{
    const struct {
        const char* name;
        const char* text;
        std::vector<LONG> runs;
        std::vector<LONG> paragraphs;
        int caret;
        const char* result;
        std::vector<LONG> counts;
        std::vector<WORD> alignments;
    } cases[] = {
        // Without a paragraph record the target's paragraph formats stay as they are.
        {"a piece of one paragraph", "XY", {2}, {}, 1, "aXYb\rcd\r", {1, 1}, {1, 2}},
        // Paragraphs pasted at a paragraph start go in before its record, which stays whole.
        {"paragraphs at a paragraph start", "P\rQ\r", {4}, {2}, 3, "ab\rP\rQ\rcd\r", {1, 2, 1}, {1, 4, 2}},
        // The first pasted paragraph takes its record's format; the open last one joins the
        // paragraph it lands in, which keeps its own.
        {"an open last paragraph", "P\rQ", {3}, {2}, 1, "aP\rQb\rcd\r", {1, 1, 1}, {4, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One run covers the whole target, so only the paragraph records tell the cases apart.
        CTextFrame* pFrame = MakeFrame("ab\rcd\r", {6}, {1, 1}, c.caret);
        ParagraphOf(*pFrame->GetStory(), 0).alignment = 1;
        ParagraphOf(*pFrame->GetStory(), 1).alignment = 2;
        // Every pasted record is centred, which no record of the target is.
        const Bytes stream = HandMadeStream(c.text, c.runs, c.paragraphs, 4);
        EXPECT_TRUE(Paste(*pFrame, stream));
        CStory& story = *pFrame->GetStory();
        EXPECT_EQ(std::string(story.text), c.result);
        EXPECT_EQ(ParagraphCounts(story), c.counts);
        // In the last case the stream's one record stands for two paragraphs, but only "P" ends
        // inside the piece. So "aP" gets 4, "Qb" keeps the 1 of the paragraph it landed in, and
        // "cd" keeps 2.
        EXPECT_EQ(ParagraphAlignments(story), c.alignments);
        ExpectWhole(story);
        ResetDocument();
    }
}

TEST_F(TextFrameClipboard, AStreamThatDoesNotAddUpIsRefusedAndThePlainTextBesideItPasted)
{
    Bytes truncated = HandMadeStream("xy", {2}, {});
    // With no paragraph records the stream ends in a run and a 16-bit count. Cutting 10 bytes
    // removes the count and the last 8 bytes of the run.
    truncated.resize(truncated.size() - 10);
    // The archive's mark for a Unicode string, then a length of 1 and the letter x in two bytes.
    const Bytes unicodeMark = {0xFF, 0xFE, 0xFF, 0x01, 'x', 0};
    Bytes countBeyondData = HandMadeStream("xy", {2}, {});
    // Byte 0 is the text length and bytes 1 and 2 are "xy", so byte 3 is the low byte of the run
    // count. It now promises 240 runs where one follows.
    countBeyondData[3] = 0xF0;
    // A face name that runs out of its field.
    Bytes unterminated = HandMadeStream("xy", {2}, {}, 4, "QQQQ");
    // A name that occurs nowhere else in the stream, so the search lands on the face field without
    // the test having to know its offset.
    const std::string marker = "QQQQ";
    const auto face = std::search(unterminated.begin(), unterminated.end(), marker.begin(), marker.end());
    ASSERT_NE(face, unterminated.end());
    std::fill(face, face + 32, 'F');
    // The cases break one rule each: the runs must cover the text exactly and none may be empty,
    // the paragraph records must match the paragraphs, and the text must hold plain 8-bit
    // characters.
    const struct {
        const char* name;
        Bytes stream;
    } cases[] = {
        {"cut short", truncated},
        {"runs short of the text", HandMadeStream("xyz", {2}, {})},
        {"runs beyond the text", HandMadeStream("xy", {2, 1}, {})},
        {"an empty run", HandMadeStream("xy", {2, 0}, {})},
        {"no runs", HandMadeStream("xy", {}, {})},
        {"a paragraph end without a record", HandMadeStream("x\ry", {3}, {})},
        {"records for paragraphs the text lacks", HandMadeStream("x\ry", {3}, {3})},
        {"an empty paragraph record", HandMadeStream("x\ry", {3}, {2, 0})},
        {"a control character", HandMadeStream("x\ny", {3}, {})},
        {"a zero byte", HandMadeStream(CString("x\0y", 3), {3}, {})},
        {"16-bit characters", unicodeMark},
        {"a run count beyond the data", countBeyondData},
        {"an unterminated face name", unterminated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTextFrame* pFrame = MakeFrame("ab\r", {3}, {1}, 1);
        // Asked directly first, because OnEditPaste keeps the exception to itself and only its
        // fallback can be seen.
        EXPECT_TRUE(Refused(*pFrame, c.stream));
        EXPECT_EQ(std::string(pFrame->GetStory()->text), "ab\r");
        ExpectWhole(*pFrame->GetStory());
        // A refused stream leaves no undo step behind, so the check has to come before the whole
        // stream was accepted: nothing is applied piece by piece.
        EXPECT_EQ(Stack().GetUndoCount(), 0);

        // Through the clipboard the plain text beside it goes in instead.
        PutOnClipboard(c.stream, "pq");
        pFrame->OnEditPaste(&view);
        EXPECT_EQ(std::string(pFrame->GetStory()->text), "apqb\r");
        ExpectWhole(*pFrame->GetStory());
        // And with no plain text nothing is pasted.
        PutOnClipboard(c.stream, nullptr);
        // The text still reads "apqb" from the step before, which shows that this second paste
        // added nothing.
        pFrame->OnEditPaste(&view);
        EXPECT_EQ(std::string(pFrame->GetStory()->text), "apqb\r");
        ResetDocument();
    }
}

TEST_F(TextFrameClipboard, ASelectionWithMoreRunsThanSixteenBitsHoldTravelsWhole)
{
    // 70,000 one-character runs in alternating sizes.
    const int count = 70000;
    std::string text(count, 'x');
    text += '\r';
    CTextFrame* pSource = MakeFrame(text.c_str(), {static_cast<LONG>(count + 1)}, {1});
    CStory& source = *pSource->GetStory();
    source.runs.RemoveAll();
    // One run more than count, for the closing paragraph end.
    for (int i = 0; i <= count; ++i) {
        CharFormat* pRun = new CharFormat;
        pRun->length = 1;
        // Neighbours always differ, so no two of them can be joined and the number of runs stays
        // as built.
        pRun->size = i % 2 ? -240 : -480;
        source.runs.Add(pRun);
    }
    // The paragraph end stays out, which makes it exactly 70,000 characters and as many runs.
    Select(*pSource, 0, count - 1);
    const Bytes bytes = Written(*pSource);
    // The count is marked: 16 bits of 0xFFFF, then the count in 32 bits.
    const size_t at = 1 + 2 + 4 + count;
    ASSERT_GT(bytes.size(), at + 6);
    EXPECT_EQ(bytes[at], 0xFF);
    EXPECT_EQ(bytes[at + 1], 0xFF);
    // 70,000 is 0x11170, stored as 0x70, 0x11, 0x01, so the low three bytes carry all of it.
    EXPECT_EQ(bytes[at + 2] | bytes[at + 3] << 8 | bytes[at + 4] << 16, count);

    CTextFrame* pTarget = MakeOtherFrame("\r", {1}, {1});
    EXPECT_TRUE(Paste(*pTarget, bytes));
    CStory& target = *pTarget->GetStory();
    ASSERT_EQ(target.GetTextLength(), count + 1);
    // The pasted runs and the target's own run for its paragraph end: 70,000 + 1.
    ASSERT_EQ(target.runs.GetSize(), count + 1);
    EXPECT_EQ(RunOf(target, 0).size, -480);
    // Index 69,999 is odd, hence -240. The run after it is the target's own.
    EXPECT_EQ(RunOf(target, count - 1).size, -240);
    ExpectWhole(target);
}

TEST_F(TextFrameClipboard, TheWholeStoryStreamReplacesTheStoryWithItsRecordsInTextOrder)
{
    CTextFrame* pSource = MakeFrame("ab\rcd\r", {2, 4}, {1, 1});
    ParagraphOf(*pSource->GetStory(), 0).alignment = 1;
    ParagraphOf(*pSource->GetStory(), 1).alignment = 2;
    RunOf(*pSource->GetStory(), 0).size = -300;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        // No selection is made in the source: TRUE asks for the story from end to end.
        EXPECT_TRUE(pSource->WriteSelection(ar, TRUE));
        ar.Close();
    }
    const Bytes bytes = BytesOf(file);

    CTextFrame* pTarget = MakeOtherFrame("xyz\r", {4}, {1});
    // TRUE here replaces instead of inserting. Nothing of "xyz" remains, and the target's final
    // paragraph end isn't kept in addition to the pasted one.
    EXPECT_TRUE(Paste(*pTarget, bytes, TRUE));
    CStory& target = *pTarget->GetStory();
    EXPECT_EQ(std::string(target.text), "ab\rcd\r");
    EXPECT_EQ(RunLengths(target), (std::vector<LONG>{2, 4}));
    EXPECT_EQ(RunOf(target, 0).size, -300);
    EXPECT_EQ(ParagraphAlignments(target), (std::vector<WORD>{1, 2}));
    ExpectWhole(target);
}

TEST_F(TextFrameClipboard, PlainTextTakesTheFormatOfTheCharacterAfterTheCaret)
{
    // "xy\r" with the runs "x" and "y\r" (italic), one paragraph.
    const struct {
        const char* name;
        const char* text;
        int caret;
        const char* result;
        std::vector<LONG> runs;
        std::vector<LONG> paragraphs;
        int caretAfter;
    } cases[] = {
        // The line feed goes: three characters, and the caret's record gains a paragraph.
        {"a CR LF b", "a\r\nb", 1, "xa\rby\r", {1, 5}, {2}, 4},
        {"at the start", "pq", 0, "pqxy\r", {3, 2}, {1}, 2},
        {"before the final end", "pq", 2, "xypq\r", {1, 4}, {1}, 4},
        {"a lone CR", "\r", 1, "x\ry\r", {1, 3}, {2}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTextFrame* pFrame = MakeFrame("xy\r", {1, 2}, {1}, c.caret);
        // Called directly, so the clipboard plays no part. With the caret at 1 the next character
        // is "y", so its run grows from 2 to 5; with the caret at 0 the run of "x" grows from 1 to
        // 3.
        EXPECT_TRUE(pFrame->PasteText(&view, c.text));
        CStory& story = *pFrame->GetStory();
        EXPECT_EQ(std::string(story.text), c.result);
        EXPECT_EQ(RunLengths(story), c.runs);
        EXPECT_EQ(ParagraphCounts(story), c.paragraphs);
        // The caret moves by what was stored, not by what was supplied: "a\r\nb" is four
        // characters but moves it only from 1 to 4.
        EXPECT_EQ(pFrame->editState->caretIndex, c.caretAfter);
        ExpectWhole(story);
        ASSERT_EQ(Stack().GetUndoCount(), 1);
        pFrame->SwapPasteText(&view, Stack().GetNextUndo());   // undo
        EXPECT_EQ(std::string(story.text), "xy\r");
        ExpectWhole(story);
        ResetDocument();
    }
}

TEST_F(TextFrameClipboard, TextFromAnotherProgramArrivesInTheCodePageAndOneMessageSaysWhatWasReplaced)
{
    CTextFrame* pFrame = MakeFrame("ab\r", {3}, {1}, 1);
    // The euro sign has a byte in the code page; the snowman and the emoji (a surrogate pair)
    // have none and become one '?' each.
    PutForeignText(QString::fromUtf8("x\u20AC\u2603y\U0001F600\nz"));
    pFrame->OnEditPaste(&messageView);
    // The line feed arrives as a paragraph end, and each replaced character leaves one '?'. The
    // emoji counts once although it takes two UTF-16 units, which makes the 2 in the message.
    EXPECT_EQ(std::string(pFrame->GetStory()->text), "ax\x80?y?\rzb\r");
    ExpectWhole(*pFrame->GetStory());
    // Asserted, because the next line reads the first message.
    ASSERT_EQ(messageView.messages.size(), 1u);
    EXPECT_NE(messageView.messages[0].find("2 pasted characters"), std::string::npos);

    // Text the code page holds says nothing.
    PutForeignText(QString::fromUtf8("caf\u00E9"));
    pFrame->OnEditPaste(&messageView);
    // Still the one message from the first paste: é has a byte in the code page, so nothing was
    // replaced.
    EXPECT_EQ(messageView.messages.size(), 1u);
}

TEST_F(TextFrameClipboard, NothingToPasteLeavesTheDocumentUnmodifiedAndRecordsNothing)
{
    CTextFrame* pFrame = MakeFrame("ab\r", {3}, {1}, 1);
    // Cleared here so that a flag found set below can only come from the pastes.
    doc.SetModifiedFlag(FALSE);
    // The clipboard was emptied in SetUp, so this paste finds no format at all. The next one finds
    // both formats, each with nothing in it.
    pFrame->OnEditPaste(&view);
    PutOnClipboard(HandMadeStream("", {}, {}), "");
    pFrame->OnEditPaste(&view);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    EXPECT_EQ(std::string(pFrame->GetStory()->text), "ab\r");

    // Paste and Copy do nothing under another tool.
    PutOnClipboard(Bytes(), "pq");
    // The clipboard holds text that would otherwise go in, so the unchanged story is down to the
    // tool.
    CCurrentTool::Set(CCurrentTool::kSelectTool);
    pFrame->OnEditPaste(&view);
    EXPECT_EQ(std::string(pFrame->GetStory()->text), "ab\r");
}

TEST_F(TextFrameClipboard, PasteOverASelectionReplacesIt)
{
    CTextFrame* pFrame = MakeFrame("abcd\r", {5}, {1});
    // Characters 1 and 2 are "bc".
    Select(*pFrame, 1, 2);
    PutOnClipboard(Bytes(), "XYZ");
    pFrame->OnEditPaste(&view);
    EXPECT_EQ(std::string(pFrame->GetStory()->text), "aXYZd\r");
    ExpectWhole(*pFrame->GetStory());
    // The clear and the paste are two steps.
    EXPECT_EQ(Stack().GetUndoCount(), 2);
}

TEST_F(TextFrameClipboard, PasteIntoAnEmptyOverflowFrameGoesToTheEndOfTheStory)
{
    CTextFrame* pFirst = MakeFrame("ab\r", {3}, {1}, 0);
    CStory& story = *pFirst->GetStory();
    // Editing is taken away from the first frame and given to the overflow frame below, so that
    // only one frame of the story has an edit state.
    delete pFirst->editState;
    pFirst->editState = nullptr;
    view.ClearSelectionList();
    auto* pOverflow = new CTextFrame(CRect(0, 4000, 4000, 6000));
    AddFrameOfStory(doc, story, pOverflow);
    // Both ends stand at 3, behind the last character: the frame shows none of the story's text.
    pOverflow->firstChar = pOverflow->lastChar = story.GetTextLength();
    pOverflow->editState = new CTextEditState;
    view.AddToSelectionList(pOverflow);

    PutOnClipboard(Bytes(), "XY");
    pOverflow->OnEditPaste(&view);
    // The text goes in before the final paragraph end, not after it, so the story still closes
    // with one.
    EXPECT_EQ(std::string(story.text), "abXY\r");
    ExpectWhole(story);
    // Editing has moved to the frame that shows the pasted text; the overflow frame gives up its
    // edit state.
    EXPECT_NE(pFirst->editState, nullptr);
    EXPECT_EQ(pOverflow->editState, nullptr);
}

TEST_F(TextFrameClipboard, PastingOrCopyingWithoutMemoryLeavesEverythingAsItWas)
{
    const Bytes stream = HandMadeStream("P\rQR\rS", {2, 2, 2}, {1, 1, 1}, 4);
    BOOL completed = FALSE;
    // Each round lets one more allocation succeed, so the failure moves through the paste step by
    // step until a round gets by without one. The limit of 2,000 keeps a paste that never
    // completes from looping for ever.
    for (long failAt = 0; !completed && failAt < 2000; ++failAt) {
        SCOPED_TRACE(failAt);
        CTextFrame* pFrame = MakeFrame("ab\rcd\r", {2, 4}, {1, 1}, 1);
        CStory& story = *pFrame->GetStory();
        BOOL pasted = FALSE;
        BOOL refused = FALSE;
        {
            CMemFile file(const_cast<BYTE*>(stream.data()), static_cast<UINT>(stream.size()));
            CArchive ar(&file, CArchive::load);
            // Armed only once the frame, file and archive exist, so the countdown covers the paste
            // alone.
            g_allocationsLeft = failAt;
            try {
                pasted = pFrame->PasteNative(&view, ar, FALSE);
            } catch (const std::bad_alloc&) {
                // Past the paste, in the redraw that follows it: the story is whole either way.
                pasted = story.GetTextLength() > 6;
            } catch (CException* e) {
                e->Delete();
                refused = TRUE;
            }
            // Only a countdown above 0 proves that no allocation failed: after a failure it is -1.
            // A paste needing 5 allocations ends at 0 in round 5 and completes in round 6 with 1
            // left.
            completed = g_allocationsLeft > 0;
            // Disarmed before the checks, which allocate too.
            g_allocationsLeft = -1;
        }
        if (pasted) {
            EXPECT_EQ(std::string(story.text), "aP\rQR\rSb\rcd\r");
            EXPECT_EQ(Stack().GetUndoCount(), 1);
        } else {
            // Running out of memory has to show as FALSE from PasteNative. An MFC exception would
            // make the caller treat the stream as damaged.
            EXPECT_FALSE(refused) << "running out of memory is no damaged stream";
            EXPECT_EQ(std::string(story.text), "ab\rcd\r");
            EXPECT_EQ(RunLengths(story), (std::vector<LONG>{2, 4}));
            EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{1, 1}));
            EXPECT_EQ(Stack().GetUndoCount(), 0);
        }
        ExpectWhole(story);
        ResetDocument();
    }
    // Fails if the limit ended the loop, in which case the last failure points were not reached.
    EXPECT_TRUE(completed);

    completed = FALSE;
    for (long failAt = 0; !completed && failAt < 2000; ++failAt) {
        SCOPED_TRACE(failAt);
        CTextFrame* pFrame = MakeFrame("ab\rcd\r", {2, 4}, {1, 1});
        // The selection crosses a run edge and a paragraph end, so runs and paragraph records are
        // both written.
        Select(*pFrame, 1, 4);
        CMemFile file;
        BOOL written = FALSE;
        {
            CArchive ar(&file, CArchive::store);
            g_allocationsLeft = failAt;
            try {
                written = pFrame->WriteSelection(ar, FALSE);
            } catch (CException* e) {
                e->Delete();
            } catch (const std::bad_alloc&) {
            }
            completed = g_allocationsLeft > 0;
            g_allocationsLeft = -1;
            // Abort drops what is still buffered instead of flushing it, so the file length shows
            // only what was written before the failure.
            ar.Abort();
        }
        if (!written) {
            // A copy that fails must not leave part of a stream in the file.
            EXPECT_EQ(file.GetLength(), 0u);
        }
        ResetDocument();
    }
    EXPECT_TRUE(completed);
}

TEST_F(TextFrameClipboard, PlainTextGoesOutWithCrLfAndAZeroInBothForms)
{
    CTextFrame* pFrame = MakeFrame("a\rb\xE9\r", {5}, {2});
    Select(*pFrame, 0, 3);
    pFrame->CopyPlainText(&view);
    const Bytes ansi = ClipboardBytes(CF_TEXT);
    // The selection stops before the second paragraph end, so only one CR LF goes out. Six bytes
    // in all, the zero included.
    EXPECT_EQ(std::string(ansi.begin(), ansi.end()), std::string("a\r\nb\xE9\0", 6));
    const Bytes wide = ClipboardBytes(CF_UNICODETEXT);
    // Two bytes make one unit; the length is taken from the block so that the closing zero is
    // compared as well.
    const std::u16string units(reinterpret_cast<const char16_t*>(wide.data()), wide.size() / 2);
    EXPECT_EQ(units, std::u16string(u"a\r\nb\u00E9\0", 6));

    // With nothing selected the clipboard keeps what it had.
    pFrame->editState->selectionStart = 2;
    pFrame->editState->selectionEnd = 1;
    pFrame->CopyPlainText(&view);
    EXPECT_EQ(ClipboardBytes(CF_TEXT), ansi);
}

TEST_F(TextFrameClipboard, SelectAllSelectsThisFramesCharacters)
{
    CTextFrame* pFrame = MakeFrame("abcdef\r", {7}, {1}, 2);
    // The frame shows only characters 2 to 4 of a 7-character story, so selecting the whole story
    // would give different numbers.
    pFrame->firstChar = 2;
    pFrame->lastChar = 4;
    pFrame->OnEditSelectAll(&view);
    const CTextEditState& edit = *pFrame->editState;
    EXPECT_EQ(edit.selectionStart, 2);
    EXPECT_EQ(edit.anchorChar, 2);
    EXPECT_EQ(edit.selectionEnd, 4);
    // The selection's end is its last character, while the current position stands one behind it.
    EXPECT_EQ(edit.currentChar, 5);
}

}  // namespace text_frame_clipboard_tests
