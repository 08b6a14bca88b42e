#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ParagraphStyle.h"
#include "model/Page.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "model/UndoDeleteParaStyle.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/ViewTestSupport.h"
#include "tests/text/frame/StoryTestSupport.h"

namespace telva_doc_stories_tests {

namespace {

CStory* StyledStory(DWORD id, const char* style)
{
    CStory* story = new CStory(id);
    std::strcpy(ParagraphOf(*story, 0).styleName, style);
    std::strcpy(RunOf(*story, 0).styleName, style);
    return story;
}

// An undo record that keeps a story id, as the record of a deleted frame link does.
class StoryNamingAction : public CUndoAction {
public:
    explicit StoryNamingAction(DWORD id) : CUndoAction(0, 0, 0, 0, nullptr), m_id(id) {}
    BOOL NamesStory(DWORD nStoryId) const override { return nStoryId == m_id; }

private:
    DWORD m_id;
};

}  // namespace

TEST(TelvaDocStories, NewStoryIdsClimbAboveEveryIdInUse)
{
    CTelvaDoc doc;
    doc.m_nLastStoryId = 5;
    EXPECT_EQ(doc.GetNewStoryId(), 1u);
    EXPECT_EQ(doc.m_nLastStoryId, 5u);   // no story: the last id stays
    EXPECT_EQ(doc.RecomputeLastStoryId(), 0u);

    doc.AddStory(new CStory(3));
    doc.AddStory(new CStory(7));
    struct Case {
        DWORD last, expected;
    };
    for (const Case& c : {Case{2, 8}, Case{7, 8}, Case{9, 10}}) {
        doc.m_nLastStoryId = c.last;
        EXPECT_EQ(doc.GetNewStoryId(), c.expected) << c.last;
        EXPECT_EQ(doc.m_nLastStoryId, c.expected);
    }
    EXPECT_EQ(doc.RecomputeLastStoryId(), 7u);
}

TEST(TelvaDocStories, IdsPastWhatTheFileHoldsReuseAFreeOne)
{
    // The file keeps 16 bits of an id: a long-lived document must not hand out 65536, which
    // would be stored as 0, or 65537, which would come back as 1 beside the story with id 1.
    CTelvaDoc doc;
    doc.AddStory(new CStory(1));
    doc.AddStory(new CStory(2));
    doc.AddStory(new CStory(0xFFFF));
    EXPECT_EQ(doc.GetNewStoryId(), 3u);
    doc.AddStory(new CStory(3));
    EXPECT_EQ(doc.GetNewStoryId(), 4u);
}

TEST(TelvaDocStories, IdsThatUndoRecordsNameAreNotHandedOutAgain)
{
    // A deleted story whose record can bring it back still owns its id, on either side.
    CTelvaDoc doc;
    doc.GetUndoStack().Push(new StoryNamingAction(1));
    EXPECT_EQ(doc.GetNewStoryId(), 2u);   // no story at all, yet 1 is taken
    doc.GetUndoStack().PushUndone(new StoryNamingAction(3));
    doc.AddStory(new CStory(2));
    doc.AddStory(new CStory(0xFFFF));
    EXPECT_EQ(doc.GetNewStoryId(), 4u);   // past the top: the lowest id nothing names
}

TEST(TelvaDocStories, TheStoryPastTheLastStorableIdIsRefused)
{
    MessageBoxRecorder boxes;
    CTelvaDoc doc;
    for (DWORD id = 1; id <= CTelvaDoc::kMaxStoryId; ++id) {
        if (id == 70)
            continue;   // deleted, but its undo record may bring it back
        CStory* story = new CStory;
        story->storyId = id;
        doc.AddStory(story);
    }
    doc.GetUndoStack().Push(new StoryNamingAction(70));
    const DWORD last = doc.m_nLastStoryId;
    EXPECT_EQ(doc.GetNewStoryId(), 0u);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("65535"), std::string::npos);
    EXPECT_EQ(doc.m_nLastStoryId, last);   // nothing handed out

    doc.GetUndoStack().Clear();
    EXPECT_EQ(doc.GetNewStoryId(), 70u);
    EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST(TelvaDocStories, StoriesAreFoundAndRemovedById)
{
    CTelvaDoc doc;
    CStory* first = new CStory(4);
    CStory* second = new CStory(6);
    doc.AddStory(first);
    doc.AddStory(second);
    doc.AddStory(nullptr);
    EXPECT_EQ(doc.m_stories.GetSize(), 2);
    EXPECT_EQ(doc.FindStory(6), second);
    EXPECT_EQ(doc.FindStory(5), nullptr);

    // Another story with the same id stands for the one in the array.
    CStory standIn(4);
    doc.RemoveStory(&standIn);
    EXPECT_EQ(doc.FindStory(4), nullptr);
    delete first;
    doc.DeleteStory(second);
    EXPECT_EQ(doc.m_stories.GetSize(), 0);
}

TEST(TelvaDocStories, StyleQueriesAndChangesReachTheStories)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    doc.AddStory(StyledStory(1, "Body"));
    ParagraphStyle body;
    std::strcpy(body.name, "Body");
    ParagraphStyle other;
    std::strcpy(other.name, "Other");
    EXPECT_TRUE(doc.IsParagraphStyleUsed(&body));
    EXPECT_FALSE(doc.IsParagraphStyleUsed(&other));

    ParagraphStyle renamed = body;
    std::strcpy(renamed.name, "Text");
    renamed.paragraph.alignment = 4;
    doc.ApplyParagraphStyleChange(&renamed, &body);
    const CStory* story = doc.FindStory(1);
    EXPECT_STREQ(ParagraphOf(*story, 0).styleName, "Text");
    EXPECT_EQ(ParagraphOf(*story, 0).alignment, 4);
    EXPECT_STREQ(RunOf(*story, 0).styleName, "Text");
}

TEST(TelvaDocStories, DeletingAStyleDetachesItFromTheStoriesWithUndo)
{
    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    doc.m_pages.Add(new CPage);
    doc.ResetParagraphStyles();
    ParagraphStyle* body = new ParagraphStyle;
    std::strcpy(body->name, "Body");
    doc.m_paragraphStyles.Add(body);
    doc.AddStory(StyledStory(2, "Body"));

    doc.DeleteParagraphStyle(body);
    const CStory* story = doc.FindStory(2);
    EXPECT_STREQ(ParagraphOf(*story, 0).styleName, "");
    EXPECT_STREQ(RunOf(*story, 0).styleName, "");
    auto* record = dynamic_cast<CUndoDeleteParaStyle*>(doc.GetUndoStack().GetNextUndo());
    ASSERT_NE(record, nullptr);
    record->Undo(&doc, window.view);
    EXPECT_STREQ(ParagraphOf(*story, 0).styleName, "Body");
    EXPECT_STREQ(RunOf(*story, 0).styleName, "Body");
}

TEST(TelvaDocStories, PagesPointTheirStoryFramesEntriesAtThemselvesAndDetachTheirOwn)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CPage* page = doc.GetCurrentPage();
    // An object standing for a text frame: the page asks which of its objects are story frames.
    struct StoryFrameObject : CTelvaObj {
        using CTelvaObj::CTelvaObj;
        BOOL IsStoryFrame() override { return TRUE; }
    };
    StoryFrameObject* frame = new StoryFrameObject(CRect(0, 0, 500, 500));
    doc.Add(frame);
    CTelvaObj* plain = new CTelvaObj(CRect(0, 0, 500, 500));
    doc.Add(plain);
    CStory* story = new CStory(1);
    story->AddFrame(new StoryFrameEntry{page, reinterpret_cast<CTextFrame*>(plain)});
    story->AddFrame(new StoryFrameEntry{nullptr, reinterpret_cast<CTextFrame*>(static_cast<CTelvaObj*>(frame))});
    doc.AddStory(story);

    // After loading, the page that holds a frame is the page of its entry.
    LoadForDocument(doc, Bytes(), [&](CArchive& ar) { page->FixUpAfterLoad(ar); });
    EXPECT_EQ(story->GetFrameEntry(1)->page, page);

    page->DetachStoryFrames();
    // The entry that goes is the frame's own, not the first with its bounds on this page.
    ASSERT_EQ(story->GetFrameCount(), 1);
    EXPECT_FALSE(story->HoldsFrame(frame));
    EXPECT_TRUE(story->HoldsFrame(plain));
}

}  // namespace telva_doc_stories_tests
