/*
 * Applies character formats to the text of a frame, reads them back and checks what the undo stack
 * records on the way. A request is a CharFormat whose mask names the attributes to change and
 * whose other fields give their values. SetCharFormat puts it on the selected runs; GetCharFormat
 * fills a CharFormat and an array of flags telling which attributes agree across the range. Runs
 * are compared as byte images where their contents matter and as pointers where ownership matters.
 * The document, view and undo stack outlive a single table case, so the table loops reset them
 * after each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "model/TextPanelServices.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "undo/UndoCharFormat.h"

namespace text_frame_char_format_tests {

namespace {

// Agreement flags by attribute.
constexpr int kBoldFlag = 0;
constexpr int kItalicFlag = 1;
constexpr int kUnderlineFlag = 2;
constexpr int kStrikeOutFlag = 3;
constexpr int kSizeFlag = 4;
constexpr int kSpacingFlag = 5;
// The values are indexes into the array GetCharFormat fills, not bits, and they leave gaps.
// Indexes without a name here are still covered by the test that walks the whole array.
constexpr int kColourFlag = 7;
constexpr int kFaceFlag = 10;
constexpr int kSubscriptFlag = 11;
constexpr int kSuperscriptFlag = 12;
constexpr int kKerningFlag = 13;
constexpr int kLeadingFlag = 15;

using RunImages = std::vector<std::vector<BYTE>>;

// The stored 184-byte image of every run.
RunImages ImagesOf(const CStory& story)
{
    RunImages images;
    for (INT_PTR i = 0; i < story.runs.GetSize(); ++i) {
        // Copies rather than references: an image stays comparable after undo or redo has put
        // other run objects into the story.
        std::vector<BYTE> image(CharFormat::kByteSize);
        RunOf(story, static_cast<int>(i)).ToBytes(image.data());
        images.push_back(image);
    }
    return images;
}

// The mask holds bold alone, so size, colour and the other attributes stay outside the request.
// Effects of 0 would name bold with its bit clear.
CharFormat Bold(DWORD effects = CharFormat::kBold)
{
    CharFormat format;
    format.mask = CharFormat::kBold;
    format.effects = effects;
    return format;
}

// Counts the calls, so a test can tell that the panels were told of a change and how often.
class CountingPanels : public CTextPanelServices {
public:
    void UpdateTextPanels() override { ++updates; }
    int updates = 0;
};

// The panels of the test in place of the program's while it lives.
class PanelsInPlace {
public:
    // The saved pointer is read before the body registers the new panels; the other way round it
    // would save the replacement. The destructor's body runs before the members go, so the
    // registered pointer is back to the old one by the time the panels are destroyed.
    PanelsInPlace() : m_pSaved(CTextPanelServices::Find()) { CTextPanelServices::Register(&panels); }
    ~PanelsInPlace() { CTextPanelServices::Register(m_pSaved); }
    CountingPanels panels;

private:
    CTextPanelServices* m_pSaved;
};

// Starts out all FALSE, so a flag the query leaves alone reads as disagreement and can't pass for
// an answer.
struct Agreement {
    BOOL flags[CTextFrame::kCharAgreementCount] = {};
};

}  // namespace

// "alpha beta\r" and "gamma\r": runs 0-5 (-200), 6-10 (-220) and 11-16 (-240), so a selection
// from 3 to 13 crosses both run edges and the paragraph end.
class CharFormatTest : public FrameEditTest {
protected:
    // The run lengths add up to the text: 6 + 5 + 6 = 17 characters, 11 in the first paragraph and
    // 6 in the second. One paragraph record with a count of 2 stands for both paragraphs.
    CTextFrame* MakeTwoParagraphs(int caret = 0) { return MakeFrame("alpha beta\rgamma\r", {6, 5, 6}, {2}, caret); }
    void Reset()
    {
        // Emptying the stack lets the next case count its own records from 0.
        Stack().Clear();
        view.ClearSelectionList();
        doc.DeleteContents();
        doc.OnNewDocument();
    }
    // With nFlag 0 the answer is for the caret or selection, with 1 for the whole story. The
    // values come back through the format argument, the agreement as the result.
    Agreement Query(CTextFrame& frame, CharFormat& format, int nFlag)
    {
        Agreement agreement;
        frame.GetCharFormat(&format, agreement.flags, nFlag);
        return agreement;
    }
};

// Every case goes the same way: apply, check each run, read back, undo, redo. Bold over 3 to 13
// cuts the runs at 3 and 14, giving 0-2, 3-5, 6-10, 11-13 and 14-16, of which the middle three are
// bold.
TEST_F(CharFormatTest, EachAttributeFormatsTheSelectionUndoesAndRedoesToTheSameRuns)
{
    struct Case {
        const char* what;
        // Both ends belong to the selection, so 3 to 13 is 11 characters.
        int first, last;
        std::function<void(CharFormat&)> set;
        std::function<bool(const CharFormat&)> has;
        // A list, because subscript and superscript share one mask bit: setting either must leave
        // both flags agreeing.
        std::vector<int> agreeing;
        DWORD maskBit;
    };
    const Case cases[] = {
        {"bold", 3, 13, [](CharFormat& f) { f.mask = CharFormat::kBold; f.effects = CharFormat::kBold; },
         [](const CharFormat& r) { return (r.effects & CharFormat::kBold) != 0; }, {kBoldFlag}, CharFormat::kBold},
        {"italic", 3, 13, [](CharFormat& f) { f.mask = CharFormat::kItalic; f.effects = CharFormat::kItalic; },
         [](const CharFormat& r) { return (r.effects & CharFormat::kItalic) != 0; }, {kItalicFlag},
         CharFormat::kItalic},
        {"underline", 3, 13,
         [](CharFormat& f) { f.mask = CharFormat::kUnderline; f.effects = CharFormat::kUnderline; },
         [](const CharFormat& r) { return (r.effects & CharFormat::kUnderline) != 0; }, {kUnderlineFlag},
         CharFormat::kUnderline},
        {"strike-through", 3, 13,
         [](CharFormat& f) { f.mask = CharFormat::kStrikeOut; f.effects = CharFormat::kStrikeOut; },
         [](const CharFormat& r) { return (r.effects & CharFormat::kStrikeOut) != 0; }, {kStrikeOutFlag},
         CharFormat::kStrikeOut},
        {"size", 3, 13, [](CharFormat& f) { f.mask = CharFormat::kMaskSize; f.size = -480; },
         [](const CharFormat& r) { return r.size == -480; }, {kSizeFlag}, CharFormat::kMaskSize},
        {"colour", 3, 13, [](CharFormat& f) { f.mask = CharFormat::kMaskColour; f.colour = RGB(200, 0, 0); },
         [](const CharFormat& r) { return r.colour == RGB(200, 0, 0); }, {kColourFlag}, CharFormat::kMaskColour},
        {"face", 3, 13,
         [](CharFormat& f) {
             // No mask bit is set for the pitch, yet the check below expects it to arrive along
             // with the face name.
             f.mask = CharFormat::kMaskFace | CharFormat::kMaskCharSet;
             std::strcpy(f.faceName, "Courier New");
             f.charSet = 0;
             f.pitchAndFamily = 0x31;
         },
         [](const CharFormat& r) { return std::strcmp(r.faceName, "Courier New") == 0 && r.pitchAndFamily == 0x31; },
         {kFaceFlag}, CharFormat::kMaskFace},
        {"subscript", 3, 13, [](CharFormat& f) { f.mask = CharFormat::kMaskScript; f.effects = CharFormat::kSubscript; },
         [](const CharFormat& r) { return (r.effects & CharFormat::kSubscript) != 0; },
         {kSubscriptFlag, kSuperscriptFlag}, CharFormat::kMaskScript},
        {"superscript", 3, 13,
         [](CharFormat& f) { f.mask = CharFormat::kMaskScript; f.effects = CharFormat::kSuperscript; },
         [](const CharFormat& r) { return (r.effects & CharFormat::kSuperscript) != 0; },
         {kSubscriptFlag, kSuperscriptFlag}, CharFormat::kMaskScript},
        {"letter spacing", 3, 13, [](CharFormat& f) { f.mask = CharFormat::kMaskSpacing; f.spacing = 40; },
         [](const CharFormat& r) { return r.spacing == 40; }, {kSpacingFlag}, CharFormat::kMaskSpacing},
        {"leading", 3, 13, [](CharFormat& f) { f.mask = CharFormat::kMaskLeading; f.leading = 400; },
         [](const CharFormat& r) { return r.leading == 400; }, {kLeadingFlag}, CharFormat::kMaskLeading},
        // Run equality leaves kerning out, so a kerned stretch beginning inside a run would join
        // the run before it: this case keeps to whole runs.
        {"kerning", 6, 16, [](CharFormat& f) { f.mask = CharFormat::kMaskKerning; f.kerning = 1; },
         [](const CharFormat& r) { return r.kerning == 1; }, {kKerningFlag}, CharFormat::kMaskKerning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTextFrame* pFrame = MakeTwoParagraphs();
        CStory& story = *pFrame->GetStory();
        Select(*pFrame, c.first, c.last);
        const RunImages before = ImagesOf(story);

        CharFormat format;
        c.set(format);
        pFrame->SetCharFormat(&view, &format);
        ExpectWhole(story);
        // Asserted, since the next line goes through the record at the top of the stack.
        ASSERT_EQ(Stack().GetUndoCount(), 1);
        EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoCharFormat::kAction);
        int pos = 0;
        for (LONG length : RunLengths(story)) {
            // pos is the first character of a run. Testing that one position is enough to place
            // the run, because a run that straddled the edge of the selection would differ from
            // what is expected on one side or fail the query below.
            const CharFormat& run = RunOf(story, story.GetRunIndex(pos));
            const bool inside = pos >= c.first && pos <= c.last;
            EXPECT_EQ(c.has(run), inside) << "run at " << pos;
            pos += length;
        }
        const RunImages after = ImagesOf(story);

        CharFormat read;
        // This reads the selection the command left in place, so it also depends on the selection
        // surviving the change.
        const Agreement agreement = Query(*pFrame, read, 0);
        EXPECT_TRUE(c.has(read));
        EXPECT_NE(read.mask & c.maskBit, 0u);
        for (int flag : c.agreeing)
            EXPECT_TRUE(agreement.flags[flag]) << "flag " << flag;
        // The selected runs keep their different sizes, unless the size was the change.
        EXPECT_EQ(agreement.flags[kSizeFlag] != 0, c.maskBit == CharFormat::kMaskSize);
        // The mask and the flags are two forms of the same answer and have to tell the same story.
        EXPECT_EQ((read.mask & CharFormat::kMaskSize) != 0, c.maskBit == CharFormat::kMaskSize);

        ASSERT_TRUE(Stack().Undo(&doc, &view));
        EXPECT_EQ(ImagesOf(story), before);
        ASSERT_TRUE(Stack().Redo(&doc, &view));
        // Redo must give the same bytes as the first application, including where the runs were
        // cut.
        EXPECT_EQ(ImagesOf(story), after);
        ExpectWhole(story);
        Reset();
    }
}

TEST_F(CharFormatTest, FormatsThatChangeNothingRecordNothing)
{
    struct Case {
        const char* what;
        int caret, first, last;   // first < 0: only a caret
    };
    const Case cases[] = {
        {"a caret alone", 4, -1, -1},
        {"bold over text that is bold throughout", 0, 6, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTextFrame* pFrame = MakeTwoParagraphs(c.caret);
        CStory& story = *pFrame->GetStory();
        // Run 1 is characters 6 to 10, exactly the selection of the second case. The caret of the
        // first case stands at 4, in run 0, so there it makes no difference.
        RunOf(story, 1).effects = CharFormat::kBold;
        if (c.first >= 0)
            Select(*pFrame, c.first, c.last);
        const RunImages before = ImagesOf(story);
        // Set beforehand so that the FALSE expected below shows the command cleared it.
        view.quickUpdate = TRUE;
        CharFormat bold = Bold();
        pFrame->SetCharFormat(&view, &bold);
        EXPECT_EQ(ImagesOf(story), before);
        EXPECT_EQ(Stack().GetUndoCount(), 0);
        EXPECT_FALSE(view.quickUpdate);
        // TRUE doesn't mean that something changed: the call succeeds here and still adds no
        // record.
        EXPECT_TRUE(pFrame->ApplyCharFormat(&view, &bold, FALSE));
        EXPECT_EQ(Stack().GetUndoCount(), 0);
        Reset();
    }
}

// Undo and redo exchange whole sets of run objects between story and record, so the test compares
// addresses. Equal contents in new objects would not do.
TEST_F(CharFormatTest, UndoAndRedoAlternateTheRunSetsAndTheRecordOwnsTheOneNotInUse)
{
    CTextFrame* pFrame = MakeTwoParagraphs();
    CStory& story = *pFrame->GetStory();
    const std::vector<void*> original(story.runs.GetData(), story.runs.GetData() + story.runs.GetSize());
    Select(*pFrame, 0, 4);
    CharFormat bold = Bold();
    pFrame->SetCharFormat(&view, &bold);
    // The pointer is kept through undo and redo, so the record has to remain the same object while
    // it moves between the two lists.
    auto* pRecord = dynamic_cast<CUndoCharFormat*>(Stack().GetNextUndo());
    ASSERT_NE(pRecord, nullptr);
    const std::vector<void*> formatted(story.runs.GetData(), story.runs.GetData() + story.runs.GetSize());

    // Captured by reference, so each call reads the sets as they are at that moment.
    auto expectOwnsOnly = [&](const std::vector<void*>& inStory, const std::vector<void*>& owned) {
        EXPECT_EQ(std::vector<void*>(story.runs.GetData(), story.runs.GetData() + story.runs.GetSize()), inStory);
        EXPECT_EQ(std::vector<void*>(pRecord->m_ownedRuns.GetData(),
                                     pRecord->m_ownedRuns.GetData() + pRecord->m_ownedRuns.GetSize()),
                  owned);
        EXPECT_EQ(std::vector<void*>(pRecord->m_heldRuns.GetData(),
                                     pRecord->m_heldRuns.GetData() + pRecord->m_heldRuns.GetSize()),
                  owned);
    };
    expectOwnsOnly(formatted, original);
    // Put in place after the formatting, so the count of 1 below belongs to the undo alone.
    PanelsInPlace shown;
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    expectOwnsOnly(original, formatted);
    // The caret's format came back with the runs: the format bar shows it.
    EXPECT_EQ(pFrame->editState->typingRun, story.runs[0]);
    EXPECT_EQ(shown.panels.updates, 1);
    ASSERT_TRUE(Stack().Redo(&doc, &view));
    expectOwnsOnly(formatted, original);
    // Undone once more so that the bold runs are the record's when the stack is cleared. After
    // that pRecord points to nothing usable.
    ASSERT_TRUE(Stack().Undo(&doc, &view));
    expectOwnsOnly(original, formatted);
    // Dropped from the redo list, it frees the bold runs; the story's stay whole.
    Stack().Clear();
    ExpectWhole(story);
    EXPECT_EQ(RunOf(story, 0).effects, 0u);
}

TEST_F(CharFormatTest, EditedFrameRedrawsAndShowsItsSelectionAgain)
{
    CTextFrame* pFrame = MakeTwoParagraphs();
    Select(*pFrame, 3, 13);
    CharFormat bold = Bold();
    // Taken after the frame is made and selected, so only updates from the command itself count.
    const int updates = view.windowUpdates;
    pFrame->SetCharFormat(&view, &bold);
    EXPECT_EQ(pFrame->redrawMode, 2);
    // The counterpart of the test in which nothing changes, where the same member ends up FALSE.
    EXPECT_TRUE(view.quickUpdate);
    EXPECT_GT(view.windowUpdates, updates);
    EXPECT_FALSE(view.invalidatedDocRects.empty());
    // The selection is the one the command was given.
    EXPECT_EQ(pFrame->editState->selectionStart, 3);
    EXPECT_EQ(pFrame->editState->selectionEnd, 13);
}

TEST_F(CharFormatTest, QueryAnswersForTheCaretTheSelectionOrTheWholeStory)
{
    struct Case {
        const char* what;
        int caret, first, last;   // first < 0: only a caret
        int nFlag;
        // With several runs the first one supplies the value: a selection from 4 to 7 crosses the
        // edge at 6 and still answers -200, with the size marked as not agreeing.
        LONG size;                // the run the answer copies
        bool sizeAgrees;
    };
    const Case cases[] = {
        {"caret inside a run: the run before it", 8, -1, -1, 0, -220, true},
        {"caret at a paragraph's start: the run after it", 11, -1, -1, 0, -240, true},
        {"one selected character: its own run", 0, 6, 6, 0, -220, true},
        {"selection across two runs", 0, 4, 7, 0, -200, false},
        {"whole story asked while a caret stands in one run", 8, -1, -1, 1, -200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTextFrame* pFrame = MakeTwoParagraphs(c.caret);
        if (c.first >= 0)
            Select(*pFrame, c.first, c.last);
        const LONG selectionStart = pFrame->editState->selectionStart;
        const LONG selectionEnd = pFrame->editState->selectionEnd;
        CharFormat read;
        const Agreement agreement = Query(*pFrame, read, c.nFlag);
        EXPECT_EQ(read.size, c.size);
        EXPECT_EQ(agreement.flags[kSizeFlag] != 0, c.sizeAgrees);
        EXPECT_EQ((read.mask & CharFormat::kMaskSize) != 0, c.sizeAgrees);
        // The fixture's runs differ in size but not in face, so the face agrees whatever range is
        // asked.
        EXPECT_TRUE(agreement.flags[kFaceFlag]);
        // Asking never moves the selection the screen shows.
        EXPECT_EQ(pFrame->editState->selectionStart, selectionStart);
        EXPECT_EQ(pFrame->editState->selectionEnd, selectionEnd);
        Reset();
    }
}

TEST_F(CharFormatTest, RunsDifferingOnlyInColourLeaveTheColourOpen)
{
    CTextFrame* pFrame = MakeFrame("abcdef\r", {3, 4}, {1});
    CStory& story = *pFrame->GetStory();
    // The fixture gives each run its own size; making them equal leaves colour as the only
    // difference.
    RunOf(story, 1).size = RunOf(story, 0).size;
    RunOf(story, 0).colour = RGB(0, 0, 255);
    Select(*pFrame, 0, 6);
    CharFormat read;
    const Agreement agreement = Query(*pFrame, read, 0);
    // The first run's colour is filled in even though it is open, so a caller has to look at the
    // mask or flag before using the value.
    EXPECT_EQ(read.colour, RGB(0, 0, 255));
    EXPECT_FALSE(agreement.flags[kColourFlag]);
    // An exact comparison: a bit too many fails just as a missing one does.
    EXPECT_EQ(read.mask, (CharFormat::kCompleteMask & ~CharFormat::kMaskColour) | CharFormat::kMaskScript |
                             CharFormat::kMaskKerning | 0x20000 | CharFormat::kMaskLeading);
    for (int flag = 0; flag < CTextFrame::kCharAgreementCount; ++flag)
        EXPECT_EQ(agreement.flags[flag] != 0, flag != kColourFlag) << flag;
}

TEST_F(CharFormatTest, UneditedFrameAnswersWithTheCurrentFormatUnlessTheWholeStoryIsAsked)
{
    CTextFrame* pFrame = MakeTwoParagraphs();
    // A frame without an edit state has neither caret nor selection to ask about.
    delete pFrame->editState;
    pFrame->editState = nullptr;
    CharFormat read;
    // A value no run has, so finding it afterwards would mean the query wrote nothing.
    read.size = 12345;
    Agreement agreement = Query(*pFrame, read, 0);
    EXPECT_EQ(read.mask, 0xF820002Fu);
    EXPECT_EQ(read.size, CharFormat().size);
    for (BOOL flag : agreement.flags)
        EXPECT_TRUE(flag);

    // Asked for the whole story, the query goes to the runs despite the missing edit state.
    agreement = Query(*pFrame, read, 1);
    EXPECT_EQ(read.size, -200);
    EXPECT_FALSE(agreement.flags[kSizeFlag]);

    CharFormat first;
    pFrame->GetFirstCharFormat(&first);
    EXPECT_EQ(first.size, -200);
    // The length is copied too: 6, for characters 0 to 5.
    EXPECT_EQ(first.length, 6);
}

TEST_F(CharFormatTest, TextOffsetIsTheFrameInsets)
{
    CTextFrame* pFrame = MakeTwoParagraphs();
    // Four different numbers, so two exchanged edges would show.
    pFrame->textInsets = CRect(10, 20, 30, 40);
    CRect offset;
    pFrame->GetTextOffset(offset);
    EXPECT_EQ(offset, CRect(10, 20, 30, 40));
}

}  // namespace text_frame_char_format_tests
