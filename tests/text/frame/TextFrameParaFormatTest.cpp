// Paragraph formats and styles of frame text: records split at the selection's edges and joined
// again, every attribute read back with its mask, undo and redo to the same bytes, the indent
// steps, and the changes that must leave the story and the undo stack as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "core/ParagraphStyle.h"
#include "export/ExportContext.h"
#include "export/ExportResourceTable.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBox.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "tests/text/frame/RecordCopyFailures.h"
#include "text/frame/SavedParagraphRange.h"
#include "undo/UndoCharRuns.h"
#include "undo/UndoParaFormat.h"

// Record copies fail as the tests ask.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return record_copy_failures::NextRecordCopy(size);
}

namespace text_frame_para_format_tests {

namespace {

using Images = std::vector<std::string>;

// Every record's stored image: two stories with equal images hold equal records.
template <typename Record>
Images ImagesOf(const CPtrArray& records)
{
    Images images;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        std::string image(Record::kByteSize, '\0');
        static_cast<const Record*>(records[i])->ToBytes(reinterpret_cast<BYTE*>(&image[0]));
        images.push_back(image);
    }
    return images;
}

class TextFrameParaFormat : public FrameEditTest {
protected:
    void TearDown() override
    {
        record_copy_failures::copiesUntilFailure = -1;
        SetMessageBoxAnswer(nullptr);
        FrameEditTest::TearDown();
    }
    // Five one-letter paragraphs in records of the given counts.
    CTextFrame* MakeFiveParagraphs(std::initializer_list<LONG> records)
    {
        return MakeFrame("a\rb\rc\rd\re\r", {3, 4, 3}, records);
    }
    // Paragraphs first to last (0-based) selected from the first letter to the last one's end.
    static void SelectParagraphs(CTextFrame& frame, int first, int last) { Select(frame, 2 * first, 2 * last + 1); }
    static std::vector<LONG> SpaceBefore(const CStory& story)
    {
        std::vector<LONG> values;
        for (INT_PTR i = 0; i < story.paragraphs.GetSize(); ++i)
            values.push_back(ParagraphOf(story, static_cast<int>(i)).spaceBefore);
        return values;
    }
    static ParaFormat SpaceBeforeFormat(LONG value)
    {
        ParaFormat format;
        format.mask = ParaFormat::kMaskSpaceBefore;
        format.spaceBefore = value;
        return format;
    }
    static ParaFormat IndentStep(LONG direction)
    {
        ParaFormat format;
        format.mask = ParaFormat::kMaskLeftIndent;
        format.leftIndent = direction;
        return format;
    }
    BOOL Undo() { return Stack().Undo(&doc, &view); }
    BOOL Redo() { return Stack().Redo(&doc, &view); }
};

struct AttributeCase {
    const char* name;
    DWORD mask;
    std::function<void(ParaFormat&)> set;
    std::function<bool(const ParaFormat&)> holds;
    BOOL listParagraphs = FALSE;   // the bullet block only counts in list paragraphs
};

// Each attribute over paragraphs 2 to 4 of records covering 2 and 3: both records split, the
// format is read back with its bit, and undo and redo give the very bytes of before and after.
TEST_F(TextFrameParaFormat, EveryAttributeOverASelectionAcrossRecordsUndoesAndRedoesToTheSameBytes)
{
    const std::vector<AttributeCase> cases = {
        {"alignment", 0x1, [](ParaFormat& f) { f.alignment = 4; }, [](const ParaFormat& f) { return f.alignment == 4; }},
        {"indent step", 0x2, [](ParaFormat& f) { f.leftIndent = 1; },
         [](const ParaFormat& f) { return f.leftIndent == 720; }},
        {"right indent", 0x4, [](ParaFormat& f) { f.rightIndent = 300; },
         [](const ParaFormat& f) { return f.rightIndent == 300; }},
        {"first line", 0x8, [](ParaFormat& f) { f.firstLineIndent = -200; },
         [](const ParaFormat& f) { return f.firstLineIndent == -200; }},
        {"space before", 0x10, [](ParaFormat& f) { f.spaceBefore = 120; },
         [](const ParaFormat& f) { return f.spaceBefore == 120; }},
        {"space after", 0x20, [](ParaFormat& f) { f.spaceAfter = 60; },
         [](const ParaFormat& f) { return f.spaceAfter == 60; }},
        {"line spacing", 0x40, [](ParaFormat& f) { f.lineSpacing = 150; },
         [](const ParaFormat& f) { return f.lineSpacing == 150; }},
        {"list kind", 0x80, [](ParaFormat& f) { f.listKind = 2; }, [](const ParaFormat& f) { return f.listKind == 2; }},
        {"bullet", 0x100, [](ParaFormat& f) { f.bullet.size = 333; std::strcpy(f.bullet.faceName, "Symbol"); },
         [](const ParaFormat& f) { return f.bullet.size == 333 && std::strcmp(f.bullet.faceName, "Symbol") == 0; },
         TRUE},
        {"tab count", 0x200, [](ParaFormat& f) { f.tabCount = 3; }, [](const ParaFormat& f) { return f.tabCount == 3; }},
        {"tab stops", 0x400, [](ParaFormat& f) { f.tabStops[0] = 500; f.tabKinds[0] = 1; f.tabStops[31] = 9000; },
         [](const ParaFormat& f) { return f.tabStops[0] == 500 && f.tabKinds[0] == 1 && f.tabStops[31] == 9000; }},
        {"drop capital", 0x800, [](ParaFormat& f) { f.dropCapLines = 3; },
         [](const ParaFormat& f) { return f.dropCapLines == 3; }},
    };
    for (const AttributeCase& c : cases) {
        SCOPED_TRACE(c.name);
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
        CTextFrame* pFrame = MakeFiveParagraphs({2, 3});
        CStory& story = *pFrame->GetStory();
        for (INT_PTR i = 0; i < story.paragraphs.GetSize() && c.listParagraphs; ++i)
            ParagraphOf(story, static_cast<int>(i)).listKind = 1;
        const Images before = ImagesOf<ParaFormat>(story.paragraphs);
        SelectParagraphs(*pFrame, 1, 3);
        ParaFormat format;
        format.mask = c.mask;
        c.set(format);
        ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, FALSE));
        ASSERT_EQ(Stack().GetUndoCount(), 1);
        EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoParaFormat::kAction);
        ExpectWhole(story);
        // Paragraphs 1 and 5 keep their records; 2 to 4 hold the attribute.
        EXPECT_FALSE(c.holds(ParagraphOf(story, 0)));
        EXPECT_FALSE(c.holds(ParagraphOf(story, static_cast<int>(story.paragraphs.GetSize()) - 1)));
        for (int i = 1; i + 1 < story.paragraphs.GetSize(); ++i)
            EXPECT_TRUE(c.holds(ParagraphOf(story, i))) << "record " << i;
        const Images after = ImagesOf<ParaFormat>(story.paragraphs);

        ParaFormat read;
        BOOL valid[12] = {};
        pFrame->GetParaFormat(&read, valid, 0);
        EXPECT_TRUE(c.holds(read));
        const int bit = __builtin_ctz(c.mask);
        EXPECT_TRUE(valid[bit]);
        EXPECT_EQ(read.mask & c.mask, c.mask == 0x800 ? 0u : c.mask);
        // The selection spans two original records of different alignment.
        if (c.mask != 0x1) {
            EXPECT_FALSE(read.mask & ParaFormat::kMaskAlignment);
            EXPECT_FALSE(valid[0]);
        }

        ASSERT_TRUE(Undo());
        EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), before);
        ASSERT_TRUE(Redo());
        EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), after);
        ASSERT_TRUE(Undo());
        EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), before);
        ExpectWhole(story);
    }
}

struct SplitCase {
    std::initializer_list<LONG> records;
    int first;
    int last;
    std::vector<LONG> counts;
    std::vector<LONG> spaceBefore;
};

// Where the selection's paragraphs start and end within their records decides which records
// split and into what.
TEST_F(TextFrameParaFormat, RecordsSplitAtTheSelectionsParagraphs)
{
    const std::vector<SplitCase> cases = {
        {{5}, 1, 2, {1, 2, 2}, {0, 120, 0}},
        {{5}, 0, 1, {2, 3}, {120, 0}},
        {{5}, 3, 4, {3, 2}, {0, 120}},
        {{5}, 2, 2, {2, 1, 2}, {0, 120, 0}},
        {{2, 3}, 0, 4, {2, 3}, {120, 120}},
        {{2, 3}, 0, 3, {2, 2, 1}, {120, 120, 0}},
        {{2, 3}, 1, 4, {1, 1, 3}, {0, 120, 120}},
        {{2, 3}, 1, 3, {1, 1, 2, 1}, {0, 120, 120, 0}},
        {{1, 3, 1}, 0, 4, {1, 3, 1}, {120, 120, 120}},
        {{1, 3, 1}, 1, 3, {1, 3, 1}, {0, 120, 0}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "paragraphs " << c.first << ".." << c.last << " of "
                                        << c.records.size() << " records");
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
        CTextFrame* pFrame = MakeFiveParagraphs(c.records);
        CStory& story = *pFrame->GetStory();
        // One letter short of the whole text, so that even 1 to 5 goes through the splitting.
        SelectParagraphs(*pFrame, c.first, c.last);
        if (c.first == 0 && c.last == 4)
            pFrame->editState->selectionEnd = 8;
        ParaFormat format = SpaceBeforeFormat(120);
        ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, FALSE));
        EXPECT_EQ(ParagraphCounts(story), c.counts);
        EXPECT_EQ(SpaceBefore(story), c.spaceBefore);
        ExpectWhole(story);
    }
}

TEST_F(TextFrameParaFormat, EqualNeighboursJoinAndTheSameFormatAgainChangesNothing)
{
    CTextFrame* pFrame = MakeFiveParagraphs({5});
    CStory& story = *pFrame->GetStory();
    SelectParagraphs(*pFrame, 1, 2);
    ParaFormat format = SpaceBeforeFormat(120);
    ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, FALSE));
    EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{1, 2, 2}));
    const Images once = ImagesOf<ParaFormat>(story.paragraphs);
    const void* pFirstRecord = story.paragraphs[0];

    // Again: nothing changes, so nothing is recorded and the story keeps its very records.
    ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, FALSE));
    EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), once);
    EXPECT_EQ(story.paragraphs[0], pFirstRecord);
    EXPECT_EQ(Stack().GetUndoCount(), 1);

    // The rest of the text taking the same format joins everything into one record.
    SelectParagraphs(*pFrame, 3, 4);
    ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, FALSE));
    SelectParagraphs(*pFrame, 0, 0);
    ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, FALSE));
    EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{5}));
    EXPECT_EQ(Stack().GetUndoCount(), 3);
}

TEST_F(TextFrameParaFormat, ACaretFormatsItsParagraphOnlyAndTheWholeTextFlagFormatsAll)
{
    CTextFrame* pFrame = MakeFiveParagraphs({5});
    CStory& story = *pFrame->GetStory();
    Select(*pFrame, 4, 4);
    pFrame->editState->anchorChar = pFrame->editState->currentChar = 4;
    ParaFormat format = SpaceBeforeFormat(90);
    ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, FALSE));
    EXPECT_EQ(SpaceBefore(story), (std::vector<LONG>{0, 90, 0}));
    EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{2, 1, 2}));

    format = SpaceBeforeFormat(30);
    ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, TRUE));
    EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{5}));
    EXPECT_EQ(SpaceBefore(story), (std::vector<LONG>{30}));
}

TEST_F(TextFrameParaFormat, AFormatThatChangesNothingRecordsNothingAndLeavesTheDocumentUnmodified)
{
    CTextFrame* pFrame = MakeFiveParagraphs({2, 3});
    CStory& story = *pFrame->GetStory();
    doc.SetModifiedFlag(FALSE);
    const void* pFirstRecord = story.paragraphs[0];
    SelectParagraphs(*pFrame, 0, 1);
    ParaFormat format;
    format.mask = ParaFormat::kMaskAlignment;
    format.alignment = 1;   // what the first record has
    pFrame->SetParaFormat(&view, &format);
    EXPECT_EQ(Stack().GetUndoCount(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(story.paragraphs[0], pFirstRecord);
    EXPECT_EQ(pFrame->editState->caretParagraph, story.paragraphs[0]);
    // A left step at indent 0 changes nothing either.
    ParaFormat step = IndentStep(-1);
    pFrame->SetParaFormat(&view, &step);
    EXPECT_EQ(Stack().GetUndoCount(), 0);
}

TEST_F(TextFrameParaFormat, AFailedCopyRestoresTheStorySaysOutOfMemoryAndRecordsNothing)
{
    std::vector<std::string> boxes;
    SetMessageBoxAnswer([&](LPCSTR text, LPCSTR, UINT) {
        boxes.push_back(text);
        return IDOK;
    });
    // The first copies fail while the story is handed copies; the later one while a record splits.
    for (int failing : {0, 1, 2}) {
        SCOPED_TRACE(failing);
        doc.DeleteContents();
        doc.OnNewDocument();
        view.ClearSelectionList();
        boxes.clear();
        CTextFrame* pFrame = MakeFiveParagraphs({2, 3});
        CStory& story = *pFrame->GetStory();
        const Images before = ImagesOf<ParaFormat>(story.paragraphs);
        const void* pFirstRecord = story.paragraphs[0];
        SelectParagraphs(*pFrame, 1, 3);
        ParaFormat format = SpaceBeforeFormat(120);
        record_copy_failures::copiesUntilFailure = failing;
        EXPECT_FALSE(pFrame->ApplyParaFormat(&view, &format, FALSE));
        record_copy_failures::copiesUntilFailure = -1;
        EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), before);
        EXPECT_EQ(story.paragraphs[0], pFirstRecord);
        EXPECT_EQ(Stack().GetUndoCount(), 0);
        EXPECT_EQ(boxes, (std::vector<std::string>{"Out Of Memory"}));
    }
    // A split needs two copies here: the fourth copy is the second of the split's.
    doc.DeleteContents();
    doc.OnNewDocument();
    view.ClearSelectionList();
    CTextFrame* pFrame = MakeFiveParagraphs({5});
    CStory& story = *pFrame->GetStory();
    const Images before = ImagesOf<ParaFormat>(story.paragraphs);
    SelectParagraphs(*pFrame, 1, 2);
    ParagraphStyle style;
    std::strcpy(style.name, "Body");
    record_copy_failures::copiesUntilFailure = 3;
    EXPECT_FALSE(pFrame->SetParaStyleRange(&view, style, FALSE));
    record_copy_failures::copiesUntilFailure = -1;
    EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), before);
    EXPECT_EQ(Stack().GetUndoCount(), 0);
}

struct IndentCase {
    const char* name;
    LONG left;
    LONG firstLine;
    LONG right;
    WORD listKind;
    SHORT tabCount;
    LONG firstTab;
    LONG direction;
    LONG expectedLeft;
    LONG expectedFirstLine;
};

// One record's indent step with the story's 720-twip tab and a text area 3856 twips wide.
TEST_F(TextFrameParaFormat, IndentStepsMoveByOneTabWithinTheirLimits)
{
    const std::vector<IndentCase> cases = {
        {"left at zero stays", 0, 0, 0, 0, 0, 0, -1, 0, 0},
        {"left by one tab", 1000, 0, 0, 0, 0, 0, -1, 280, 0},
        {"right by one tab", 720, 0, 0, 0, 0, 0, 1, 1440, 0},
        {"right with more than two tabs free", 2215, 0, 200, 0, 0, 0, 1, 2935, 0},
        {"right stops at two tabs free", 2216, 0, 200, 0, 0, 0, 1, 2216, 0},
        {"tabs: right before the first stop", 0, 0, 0, 0, 1, 2000, 1, 720, 0},
        {"tabs: no right step past the first stop", 720, 0, 0, 0, 1, 2000, 1, 720, 0},
        {"tabs, list: both move right", 360, 0, 0, 2, 1, 3000, 1, 1080, 720},
        {"tabs, list: both move left", 1080, 720, 0, 2, 1, 3000, -1, 360, 0},
        {"tabs, list: left by what the first line has", 1080, 200, 0, 1, 1, 3000, -1, 880, 0},
        {"tabs, hanging list: left keeps the hang", 1440, -360, 0, 2, 1, 3000, -1, 720, -360},
        {"tabs, hanging list at its edge: no move", 360, -360, 0, 2, 1, 3000, -1, 360, -360},
    };
    CTextFrame* pFrame = MakeFiveParagraphs({5});
    pFrame->GetStory()->defaultTabWidth = 720;
    for (const IndentCase& c : cases) {
        SCOPED_TRACE(c.name);
        ParaFormat record;
        record.leftIndent = c.left;
        record.firstLineIndent = c.firstLine;
        record.rightIndent = c.right;
        record.listKind = c.listKind;
        record.tabCount = c.tabCount;
        record.tabStops[0] = c.firstTab;
        pFrame->SetRecordParaFormat(record, IndentStep(c.direction));
        EXPECT_EQ(record.leftIndent, c.expectedLeft);
        EXPECT_EQ(record.firstLineIndent, c.expectedFirstLine);
        // A left step never moves an indent to the right.
        if (c.direction < 0) {
            EXPECT_LE(record.leftIndent, c.left);
            EXPECT_LE(record.firstLineIndent, c.firstLine);
        }
    }
}

TEST_F(TextFrameParaFormat, RangeFormatsMarkTheLocalChangesOfStyledRecords)
{
    CTextFrame* pFrame = MakeFiveParagraphs({2, 3});
    CStory& story = *pFrame->GetStory();
    std::strcpy(ParagraphOf(story, 0).styleName, "Body");
    std::strcpy(ParagraphOf(story, 1).styleName, "Body");
    // The second paragraph alone: a split copy that is a local change all the same.
    SelectParagraphs(*pFrame, 1, 1);
    ParaFormat format = SpaceBeforeFormat(120);
    ASSERT_TRUE(pFrame->ApplyParaFormat(&view, &format, FALSE));
    ASSERT_EQ(ParagraphCounts(story), (std::vector<LONG>{1, 1, 3}));
    EXPECT_EQ(ParagraphOf(story, 0).overrideMask, 0u);
    EXPECT_EQ(ParagraphOf(story, 1).overrideMask, ParaFormat::kMaskSpaceBefore);
    EXPECT_EQ(ParagraphOf(story, 2).overrideMask, 0u);

    ParagraphStyle style;
    BOOL uniform = FALSE;
    int modified = 0;
    pFrame->GetParaStyle(&style, &uniform, &modified, 0);
    EXPECT_TRUE(uniform);
    EXPECT_EQ(std::string(style.name), "Body");
    EXPECT_EQ(modified, static_cast<int>(ParaFormat::kMaskSpaceBefore));
}

// A style brings its paragraph part to the selected paragraphs and its character part to every
// run of those paragraphs, splitting the runs at the paragraphs' edges; undo and redo exchange
// both record kinds.
TEST_F(TextFrameParaFormat, AStyleOverARangeFormatsTheParagraphsAndTheirRunsAndUndoesBoth)
{
    CTextFrame* pFrame = MakeFrame("one\rtwo three\rfour\r", {2, 5, 6, 6}, {3});
    CStory& story = *pFrame->GetStory();
    const Images paragraphsBefore = ImagesOf<ParaFormat>(story.paragraphs);
    const Images runsBefore = ImagesOf<CharFormat>(story.runs);
    ParagraphStyle style;
    std::strcpy(style.name, "Heading");
    style.paragraph.alignment = 2;
    style.paragraph.spaceBefore = 240;
    style.character.size = -480;
    std::strcpy(style.character.faceName, "Courier");
    // From inside "two" to inside "three": the whole second paragraph takes the style.
    Select(*pFrame, 5, 10);
    ASSERT_TRUE(pFrame->SetParaStyleRange(&view, style, FALSE));
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    EXPECT_EQ(Stack().GetNextUndo()->m_nAction, CUndoCharRuns::kAction);
    ExpectWhole(story);
    EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{1, 1, 1}));
    EXPECT_EQ(std::string(ParagraphOf(story, 1).styleName), "Heading");
    EXPECT_EQ(ParagraphOf(story, 1).alignment, 2);
    EXPECT_EQ(ParagraphOf(story, 1).spaceBefore, 240);
    EXPECT_EQ(ParagraphOf(story, 0).styleName[0], '\0');
    // Runs: "on" | "e\rt" split at 4 | "wo thr" | "ee\r" split at 14 | "four\r"...
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{2, 2, 10, 5}));
    EXPECT_EQ(RunSizes(story), (std::vector<LONG>{-200, -220, -480, -260}));
    EXPECT_EQ(std::string(RunOf(story, 2).faceName), "Courier");
    EXPECT_EQ(std::string(RunOf(story, 2).styleName), "Heading");
    const Images paragraphsAfter = ImagesOf<ParaFormat>(story.paragraphs);
    const Images runsAfter = ImagesOf<CharFormat>(story.runs);

    ASSERT_TRUE(Undo());
    EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), paragraphsBefore);
    EXPECT_EQ(ImagesOf<CharFormat>(story.runs), runsBefore);
    // The edit state's formats are records the story holds again.
    EXPECT_EQ(pFrame->editState->typingRun, story.runs[story.GetTypingRunIndex(pFrame->editState->caretIndex)]);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), paragraphsAfter);
    EXPECT_EQ(ImagesOf<CharFormat>(story.runs), runsAfter);
    ExpectWhole(story);

    // The style over the whole text reaches every run.
    ASSERT_TRUE(pFrame->SetParaStyleRange(&view, style, TRUE));
    EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{3}));
    EXPECT_EQ(RunSizes(story), (std::vector<LONG>{-480}));
    BOOL uniform = FALSE;
    int modified = -1;
    ParagraphStyle read;
    pFrame->GetParaStyle(&read, &uniform, &modified, 1);
    EXPECT_TRUE(uniform);
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(std::string(read.name), "Heading");
    EXPECT_EQ(read.character.size, -480);
}

TEST_F(TextFrameParaFormat, QueriesWithoutTextGiveTheDefaultsAllValid)
{
    CTextFrame frame(CRect(0, 0, 2000, 1000));
    ParaFormat read;
    read.alignment = 77;
    BOOL valid[12] = {};
    frame.GetParaFormat(&read, valid, 0);
    EXPECT_EQ(read.mask, 0x7FFu);
    EXPECT_NE(read.alignment, 77);
    for (BOOL flag : valid)
        EXPECT_TRUE(flag);
    // A story id whose story is gone writes nothing.
    frame.storyId = 9;
    read.alignment = 77;
    frame.GetParaFormat(&read, valid, 0);
    EXPECT_EQ(read.alignment, 77);
    frame.storyId = 0;
    ParagraphStyle style;
    BOOL uniform = TRUE;
    int modified = 5;
    frame.GetParaStyle(&style, &uniform, &modified, 0);
    EXPECT_EQ(style.name[0], '\0');
    EXPECT_FALSE(uniform);
    EXPECT_EQ(modified, 0);
}

TEST_F(TextFrameParaFormat, AParagraphEndTypedIntoADropCapitalParagraphSplitsItsRecord)
{
    CTextFrame* pFrame = MakeFiveParagraphs({1, 4});
    CStory& story = *pFrame->GetStory();
    ParagraphOf(story, 1).dropCapLines = 2;
    // Typed at the third paragraph, the second of record 1: the count grows by the new one.
    ASSERT_TRUE(pFrame->SplitParagraphRecord(4));
    EXPECT_EQ(ParagraphCounts(story), (std::vector<LONG>{1, 2, 3}));
    EXPECT_EQ(ParagraphOf(story, 1).dropCapLines, 2);
    EXPECT_EQ(ParagraphOf(story, 2).dropCapLines, 0);
}

TEST_F(TextFrameParaFormat, SavedRecordsExchangeWholeAndOutOfRangeOnesAreLeft)
{
    CTextFrame* pFrame = MakeFiveParagraphs({2, 3});
    CStory& story = *pFrame->GetStory();
    EXPECT_EQ(pFrame->SwapParaRecords(&view, nullptr), 0);
    SavedParagraphRange saved;
    saved.firstRecord = 1;
    saved.count = 2;
    saved.records.resize(2);
    saved.records[0].paragraphCount = 3;
    saved.records[0].alignment = 16;
    EXPECT_EQ(pFrame->SwapParaRecords(&view, &saved), 1);
    EXPECT_EQ(ParagraphOf(story, 1).alignment, 16);
    EXPECT_EQ(saved.records[0].alignment, 2);
    EXPECT_EQ(pFrame->SwapParaRecords(&view, &saved), 1);
    EXPECT_EQ(ParagraphOf(story, 1).alignment, 2);
}

TEST_F(TextFrameParaFormat, InsetsAreKeptAndEffectsAreDisabled)
{
    CTextFrame* pFrame = MakeFiveParagraphs({5});
    pFrame->SetTextInsets(&view, 10, 20, 30, 40);
    CRect insets;
    pFrame->GetTextInsets(insets);
    EXPECT_EQ(insets, CRect(10, 20, 30, 40));
    EXPECT_FALSE(view.invalidatedDocRects.empty());
    CCmdUI ui;
    pFrame->OnUpdateEffects(0, &ui, 0);
    EXPECT_TRUE(ui.m_bEnableChanged);
}

// A drop capital gives the paragraph's first character a run of its own; undo takes the run back
// with the record.
TEST_F(TextFrameParaFormat, ADropCapitalsRunIsUndoneWithItsParagraph)
{
    CTextFrame* pFrame = MakeFrame("one\rtwo\r", {8}, {2}, 5);
    CStory& story = *pFrame->GetStory();
    const Images paragraphsBefore = ImagesOf<ParaFormat>(story.paragraphs);
    const Images runsBefore = ImagesOf<CharFormat>(story.runs);
    ParaFormat format;
    format.mask = ParaFormat::kMaskDropCap;
    format.dropCapLines = 2;
    pFrame->SetParaFormat(&view, &format);
    ASSERT_EQ(Stack().GetUndoCount(), 1);
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{4, 1, 3}));
    EXPECT_EQ(RunOf(story, 1).size, -400);
    EXPECT_EQ(ParagraphOf(story, 1).dropCapLines, 2);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(ImagesOf<ParaFormat>(story.paragraphs), paragraphsBefore);
    EXPECT_EQ(ImagesOf<CharFormat>(story.runs), runsBefore);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(RunLengths(story), (std::vector<LONG>{4, 1, 3}));
    ExpectWhole(story);
}

// A PDF export learns the fonts of the runs the frame shows and of its list paragraphs' bullets.
TEST_F(TextFrameParaFormat, APdfExportCollectsTheFontsOfTheFramesOwnText)
{
    CTextFrame* pFrame = MakeFiveParagraphs({2, 3});
    CStory& story = *pFrame->GetStory();
    std::strcpy(RunOf(story, 2).faceName, "Courier");
    ParagraphOf(story, 0).listKind = 1;
    std::strcpy(ParagraphOf(story, 0).bullet.faceName, "Symbol");
    // The frame shows the first two paragraphs only: the last run is another frame's.
    pFrame->lastChar = 3;
    CExportContext context;
    ExportResourceTable table;
    context.m_pPageResources = &table;
    CExportContext::AttachScope attached(context, &view);
    pFrame->CollectPDFResources(&view);
    std::vector<std::string> faces;
    for (const ExportFontRecord& font : table.fonts)
        faces.push_back(font.face);
    EXPECT_EQ(std::count(faces.begin(), faces.end(), "Arial"), 1);
    EXPECT_EQ(std::count(faces.begin(), faces.end(), "Courier"), 0);
    EXPECT_EQ(std::count(faces.begin(), faces.end(), "Symbol"), 1);
}

}  // namespace

}  // namespace text_frame_para_format_tests
