/*
 * Checks how stories are written to and read from archives, alone and inside a whole document, in
 * format versions 150, 151 and 200. Helpers set the document's version, run Serialize into or out
 * of a byte vector and put version 200 back, so a test can compare exact bytes or damage them
 * before loading. Load helpers return the archive exception's cause, or -1 when the load succeeds.
 * The later tests cover what a document does around its stories: story ids, unfilled frame
 * entries, and refusal of arrays that cannot be right.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/DrawUtils.h"
#include "model/Page.h"
#include "model/Pasteboard.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/frame/StoryTestSupport.h"

namespace story_file_tests {

namespace {

// Two paragraphs in two runs: "Hello\r" and "World\r".
void FillHelloWorld(CStory& story)
{
    // The runs split the text before the first paragraph end: 5 characters for "Hello", then 7 for
    // the rest, 12 in all. Each paragraph has its own record.
    FillStory(story, "Hello\rWorld\r", {5, 7}, {1, 1});
    RunOf(story, 1).effects = CharFormat::kItalic;
    RunOf(story, 1).colour = RGB(10, 20, 30);
    ParagraphOf(story, 1).leftIndent = 360;
    story.storyId = 0x10005;   // only the low 16 bits are stored
    story.defaultTabWidth = 900;
}

Bytes StoreStory(CTelvaDoc& doc, WORD version, CStory& story)
{
    // Serialize takes the version from the document, so it is set around the call and then put
    // back for whatever the test does next.
    doc.m_nFormatVersion = version;
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { story.Serialize(ar); });
    doc.m_nFormatVersion = 200;
    return bytes;
}

int LoadStory(CTelvaDoc& doc, WORD version, const Bytes& bytes, CStory& story)
{
    doc.m_nFormatVersion = version;
    const int cause = LoadErrorCause(doc, bytes, [&](CArchive& ar) { story.Serialize(ar); });
    doc.m_nFormatVersion = 200;
    return cause;
}

Bytes FormatLists(CTelvaDoc& doc, WORD version, CStory& story)
{
    // Writes the run and paragraph lists alone, so the record test can splice them between the
    // literal bytes of the other fields.
    return StoreBytes([&](CArchive& ar) {
        CDrawUtils::SerializeFormatLists(version, doc.GetStyleForm(), ar, story.runs, story.paragraphs, TRUE);
    });
}

Bytes SaveDocument(CTelvaDoc& doc, WORD version)
{
    doc.m_nFormatVersion = version;
    const Bytes bytes = StoreForDocument(doc, [&](CArchive& ar) { doc.Serialize(ar); });
    doc.m_nFormatVersion = 200;
    return bytes;
}

int LoadDocument(CTelvaDoc& doc, const Bytes& bytes)
{
    // Sets no version, unlike LoadStory: a whole document has to learn it from its own bytes.
    return LoadErrorCause(doc, bytes, [&](CArchive& ar) { doc.Serialize(ar); });
}

void PutWord(Bytes& bytes, size_t at, WORD value)
{
    // Low byte first, as the archive stores a WORD; at + 1 must still lie inside the vector.
    bytes[at] = BYTE(value);
    bytes[at + 1] = BYTE(value >> 8);
}

}  // namespace

TEST(StoryFile, RecordIsIdTextListsTabWidthAndFrameCountInEveryVersion)
{
    struct Case {
        WORD version;
        size_t lists;   // both counts and records
    };
    // 150: WORD counts, 62-byte runs, 294-byte paragraphs; 151: DWORD counts, the same forms;
    // 200: DWORD counts, run images and stream paragraphs of 46 bytes without names or tabs.
    for (const Case& c : {Case{150, 2 + 2 * 62 + 2 + 2 * 294}, Case{151, 4 + 2 * 62 + 4 + 2 * 294},
                          Case{200, 4 + 2 * 184 + 4 + 2 * 46}}) {
        SCOPED_TRACE(c.version);
        CTelvaDoc doc;
        CStory story;
        FillHelloWorld(story);
        // Three null entries suffice, since the record stores just their number.
        story.frames.SetSize(3);
        const Bytes bytes = StoreStory(doc, c.version, story);
        // StoreStory has put the version back to 200, so it is set again for the lists and the
        // load below.
        doc.m_nFormatVersion = c.version;
        const Bytes lists = FormatLists(doc, c.version, story);
        ASSERT_EQ(lists.size(), c.lists);
        // Id 0x10005 leaves 05 00, and 0C is the text length, 12. After the lists, 84 03 00 00 is
        // the tab width, 0x384 = 900, and 03 00 the three frames.
        const Bytes expected =
            Concat({MakeBytes("05 00 0C 'Hello' 0D 'World' 0D"), lists, MakeBytes("84 03 00 00 03 00")});
        EXPECT_EQ(bytes, expected);

        CStory back;
        ASSERT_EQ(LoadStory(doc, c.version, bytes, back), -1);
        EXPECT_EQ(back.storyId, 5u);
        EXPECT_EQ(back.text, story.text);
        EXPECT_EQ(RunLengths(back), (std::vector<LONG>{5, 7}));
        EXPECT_EQ(RunOf(back, 1).effects, CharFormat::kItalic);
        EXPECT_EQ(RunOf(back, 1).colour, RGB(10, 20, 30));
        ASSERT_EQ(back.paragraphs.GetSize(), 2);
        EXPECT_EQ(ParagraphOf(back, 1).leftIndent, 360);
        EXPECT_EQ(back.defaultTabWidth, 900);
        // The frames fill their entries later in the file.
        ASSERT_EQ(back.GetFrameCount(), 3);
        EXPECT_EQ(back.GetFrameEntry(0), nullptr);
        EXPECT_EQ(StoreStory(doc, c.version, back), bytes);
    }
    // Version 200 keeps the runs' memory images.
    CTelvaDoc doc;
    CStory story;
    FillHelloWorld(story);
    const Bytes bytes = StoreStory(doc, 200, story);
    BYTE image[CharFormat::kByteSize];
    RunOf(story, 1).ToBytes(image);
    // Skips the id (2), the length byte with 12 characters (13), the run count (4) and the first
    // run's image, to land on the second run.
    const size_t second = 2 + 13 + 4 + CharFormat::kByteSize;
    EXPECT_EQ(Bytes(bytes.begin() + second, bytes.begin() + second + CharFormat::kByteSize),
              Bytes(image, image + CharFormat::kByteSize));
}

TEST(StoryFile, DamagedRecordsRaiseTheArchiveError)
{
    CTelvaDoc doc;
    CStory story;
    FillHelloWorld(story);
    const Bytes good = StoreStory(doc, 150, story);
    // The version 150 record has 2 bytes of id and 13 of text, so the run count is at 15 and the
    // first run's length at 17.
    const size_t runCount = 2 + 13;
    const size_t firstRunLength = runCount + 2;
    struct Case {
        const char* what;
        size_t at;
        WORD value;
        int cause;
    };
    // A first run of 4 makes 4 + 7 = 11 characters against a text of 12. A length of 0 is refused
    // as well, and a count of 0xFFFF runs out of data.
    const Case cases[] = {
        {"more runs than the data holds", runCount, 0xFFFF, CArchiveException::endOfFile},
        {"runs that do not cover the text", firstRunLength, 4, CArchiveException::badIndex},
        {"an empty run", firstRunLength, 0, CArchiveException::badIndex},
        {"id 0, which no frame can name", 0, 0, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        Bytes bytes = good;
        PutWord(bytes, c.at, c.value);
        CStory back;
        EXPECT_EQ(LoadStory(doc, 150, bytes, back), c.cause) << c.what;
    }
    // A text without a closing paragraph end (an imported text, say) is sound as long as its
    // records agree with it.
    CStory open;
    // No paragraph end in the text, hence no paragraph record; the run of 5 covers it all.
    FillStory(open, "Hello", {5}, {});
    open.storyId = 1;
    CStory back;
    EXPECT_EQ(LoadStory(doc, 150, StoreStory(doc, 150, open), back), -1);
    EXPECT_EQ(back.text, CString("Hello"));
}

TEST(StoryFile, DocumentsWithStoriesLoadAndSaveAgainUnchanged)
{
    for (WORD version : {200, 151, 150}) {
        SCOPED_TRACE(version);
        CTelvaDoc doc;
        doc.OnNewDocument();
        CStory* story = new CStory(4);
        FillHelloWorld(*story);
        // FillHelloWorld has overwritten the id with 0x10005, so the 4 has to be set again.
        story->storyId = 4;
        doc.AddStory(story);
        doc.AddStory(new CStory(9));
        const Bytes bytes = SaveDocument(doc, version);
        // The array's count of 2, then the archive's tag for a class met for the first time: FF
        // FF, schema 1, name length 6 and the name. The story's own id, 4, follows.
        const Bytes header = MakeBytes("02 00 FF FF 01 00 06 00 'CStory' 04 00");
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), header.begin(), header.end()), bytes.end());

        CTelvaDoc back;
        ASSERT_EQ(LoadDocument(back, bytes), -1);
        ASSERT_EQ(back.m_stories.GetSize(), 2);
        CStory* loaded = back.FindStory(4);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->text, CString("Hello\rWorld\r"));
        EXPECT_NE(back.FindStory(9), nullptr);
        // Version 150 files take the highest stored id as the last one handed out.
        EXPECT_EQ(back.m_nLastStoryId, version == 150 ? 9u : 1u);
        EXPECT_EQ(SaveDocument(back, version), bytes);
    }
}

TEST(StoryFile, EntriesNoFrameFilledAreDroppedAfterLoading)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CStory* story = new CStory(3);
    // These entries have neither page nor frame. The file still counts two, and since no frame
    // claims them, the document must end up with none.
    story->AddFrame(new StoryFrameEntry);
    story->AddFrame(new StoryFrameEntry);
    doc.AddStory(story);
    CTelvaDoc back;
    ASSERT_EQ(LoadDocument(back, SaveDocument(doc, 200)), -1);
    ASSERT_NE(back.FindStory(3), nullptr);
    EXPECT_EQ(back.FindStory(3)->GetFrameCount(), 0);
}

TEST(StoryFile, ADocumentWithAStoryOfIdZeroIsRefusedAndFreesWhatItRead)
{
    CTelvaDoc damaged;
    damaged.OnNewDocument();
    damaged.AddStory(new CStory(2));
    // Comes after a sound story, so the load has already read one when it fails and has to let go
    // of it.
    CStory* nameless = new CStory(3);
    nameless->storyId = 0;
    damaged.AddStory(nameless);
    const Bytes bytes = SaveDocument(damaged, 200);

    CTelvaDoc back;
    // A value that a fresh load would not give, to show that the failed load leaves the counter as
    // it was.
    back.m_nLastStoryId = 7;
    EXPECT_EQ(LoadDocument(back, bytes), CArchiveException::badIndex);
    EXPECT_EQ(back.m_stories.GetSize(), 0);
    EXPECT_EQ(back.m_nLastStoryId, 7u);
}

TEST(StoryFile, StoryArraysOfOtherClassesOrRepeatedIdsAreRefused)
{
    CTelvaDoc other;
    other.OnNewDocument();
    other.m_stories.Add(new CPasteboard);
    const Bytes wrongClass = SaveDocument(other, 200);
    CTelvaDoc back;
    EXPECT_EQ(LoadDocument(back, wrongClass), CArchiveException::badClass);

    CTelvaDoc twice;
    twice.OnNewDocument();
    // Each record is sound by itself; it is the second story with id 6 that makes the document
    // refuse the array.
    twice.AddStory(new CStory(6));
    twice.AddStory(new CStory(6));
    CTelvaDoc again;
    EXPECT_EQ(LoadDocument(again, SaveDocument(twice, 151)), CArchiveException::generic);
}

}  // namespace story_file_tests
