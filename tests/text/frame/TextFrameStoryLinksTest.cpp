// Frames leaving their story as Delete takes them out, and coming back at their old places in
// the chain when the deletion is undone; the last frame of a story takes the story with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoDeletePage.h"
#include "model/UndoStack.h"
#include "tests/text/frame/FrameEditFixture.h"
#include "text/frame/StoryLinkRecord.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoDelete.h"

namespace text_frame_story_links_tests {

namespace {

// Unlinks removed frames as the program's view does.
class LinkingView : public EditCountingView {
public:
    using EditCountingView::EditCountingView;
    // An object that is not a text frame adds nothing to the links.
    void UnlinkObject(CTelvaObj* pObj, CObList& links) override
    {
        if (auto* pFrame = dynamic_cast<CTextFrame*>(pObj))
            pFrame->UnlinkFromStory(this, links);
    }
};

// Builds chains of frames in a document and deletes them the way the command does, so the tests
// can compare the chain before the deletion and after undo.
class StoryLinks : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }

    // A story of the text shown by count frames, the text split evenly between them.
    std::vector<CTextFrame*> MakeChain(DWORD id, const char* text, int count)
    {
        CStory* pStory = new CStory(id);
        const int length = static_cast<int>(std::string(text).size());
        // The story takes the id the caller chose, which lets a test look it up by number after
        // the frames are gone.
        FillStory(*pStory, text, {static_cast<LONG>(length)}, {1});
        // These arrays hold an entry for each character, so they are sized to the text by hand
        // here.
        pStory->charKerning.SetSize(length);
        pStory->charPositions.SetSize(length);
        doc.AddStory(pStory);
        std::vector<CTextFrame*> frames;
        for (int i = 0; i < count; ++i) {
            auto* pFrame = new CTextFrame(CRect(0, i * 2000, 4000, i * 2000 + 1500));
            AddFrameOfStory(doc, *pStory, pFrame);
            // Integer division leaves no gap and no overlap, because each frame ends just before
            // the next one's start. Ten characters in three frames give 0 to 2, 3 to 5 and 6 to 9.
            pFrame->firstChar = i * length / count;
            pFrame->lastChar = (i + 1) * length / count - 1;
            frames.push_back(pFrame);
        }
        return frames;
    }
    // What Edit > Delete does with the frames: out of the document, each leaving its link.
    CUndoDelete* Delete(const std::vector<CTextFrame*>& frames)
    {
        CObList list;
        for (CTextFrame* pFrame : frames)
            list.AddTail(pFrame);
        auto* pRecord = new CUndoDelete(CUndoDelete::kAction, 0, 0, 0, nullptr);
        // The places are read while the frames are still in the document; once they are removed
        // there is nothing left to read them from.
        doc.GetObjectPlaces(list, pRecord->m_places);
        for (CTextFrame* pFrame : frames) {
            doc.Remove(pFrame);
            pRecord->m_storyFrames.AddTail(pFrame);
            // Each frame adds its link in the order of deletion, which need not be the order of
            // the chain. Undo has to cope with both.
            pFrame->UnlinkFromStory(&view, pRecord->m_storyLinks);
            pRecord->m_objects.AddTail(pFrame);
        }
        // The record has to be on the document's stack for IsStoryIdNamedByUndo to find the
        // story's id in it. The pointer is returned so that tests can call Undo and Redo directly.
        doc.GetUndoStack().Push(pRecord);
        return pRecord;
    }
    // Lists the frames in the order of the story's entries, so one comparison checks both
    // membership and order.
    static std::vector<CTextFrame*> Chain(const CStory& story)
    {
        std::vector<CTextFrame*> frames;
        for (int i = 0; i < story.GetFrameCount(); ++i)
            frames.push_back(story.GetFrameEntry(i)->frame);
        return frames;
    }

    CTelvaDoc doc;
    LinkingView view{&doc};
};

}  // namespace

TEST_F(StoryLinks, RemovingTheOnlyFrameTakesTheStoryAlongAndUndoBringsItBackWithItsFormats)
{
    CTextFrame* pFrame = MakeChain(7, "one\rtwo\r", 1)[0];
    CStory* pStory = pFrame->GetStory();
    // Values set only here, so that a story rebuilt from its text alone, with default formats,
    // would fail the comparison after undo.
    RunOf(*pStory, 0).effects = CharFormat::kBold;
    ParagraphOf(*pStory, 0).alignment = 3;

    CUndoDelete* pRecord = Delete({pFrame});
    EXPECT_EQ(doc.FindStory(7), nullptr);
    EXPECT_EQ(pFrame->storyId, 0);
    EXPECT_EQ(pFrame->GetStory(), nullptr);
    ASSERT_EQ(pRecord->m_storyLinks.GetCount(), 1);
    auto* pLink = static_cast<CStoryLinkRecord*>(pRecord->m_storyLinks.GetHead());
    EXPECT_EQ(pLink->storyId, 7u);
    ASSERT_NE(pLink->snapshot, nullptr);
    EXPECT_EQ(std::string(pLink->snapshot->text), "one\rtwo\r");
    // The id stays the story's while the record can bring it back.
    EXPECT_TRUE(doc.IsStoryIdNamedByUndo(7));

    // The second round shows that Redo records the link and the snapshot afresh: Undo uses the
    // links up, and without new ones it could not bring the story back again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pRecord->Undo(&doc, &view);
        CStory* pBack = doc.FindStory(7);
        ASSERT_NE(pBack, nullptr);
        EXPECT_EQ(pFrame->GetStory(), pBack);
        EXPECT_EQ(std::string(pBack->text), "one\rtwo\r");
        EXPECT_EQ(RunOf(*pBack, 0).effects, CharFormat::kBold);
        EXPECT_EQ(ParagraphOf(*pBack, 0).alignment, 3);
        EXPECT_EQ(Chain(*pBack), std::vector<CTextFrame*>{pFrame});
        // The story is built anew from the snapshot, so its position array must again match the
        // text in length.
        EXPECT_EQ(pBack->charPositions.GetSize(), pBack->GetTextLength());
        EXPECT_TRUE(pRecord->m_storyLinks.IsEmpty());
        EXPECT_FALSE(doc.IsStoryIdNamedByUndo(7));

        pRecord->Redo(&doc, &view);
        EXPECT_EQ(doc.FindStory(7), nullptr);
        EXPECT_EQ(pRecord->m_storyLinks.GetCount(), 1);
    }
}

TEST_F(StoryLinks, FramesComeBackAtTheirOldPlacesInTheChain)
{
    // The places count in the full chain before anything is deleted. In {2, 0} the last frame goes
    // first, so its link is made while the first frame is still there.
    const struct {
        const char* name;
        std::vector<int> deleted;   // places in the chain, in deletion order
    } cases[] = {
        {"the middle frame", {1}},
        {"the first frame", {0}},
        {"the last frame", {2}},
        {"two frames", {0, 1}},
        {"two frames, the later first", {2, 0}},
        {"every frame", {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CTextFrame*> frames = MakeChain(3, "abcdefghi\r", 3);
        std::vector<CTextFrame*> deleted;
        for (int place : c.deleted)
            deleted.push_back(frames[static_cast<size_t>(place)]);
        CStory* pStory = frames[0]->GetStory();
        // Kept before the deletion changes the ranges. With the middle frame gone, the third
        // frame's start moves from 6 to 3.
        const int firstOfSecond = frames[1]->firstChar;
        CUndoDelete* pRecord = Delete(deleted);
        if (c.deleted.size() < frames.size()) {
            // The frame after a removed one starts where the removed one did.
            if (c.deleted == std::vector<int>{1}) {
                EXPECT_EQ(frames[2]->firstChar, firstOfSecond);
            }
            EXPECT_EQ(pStory->GetFrameCount(), static_cast<int>(frames.size() - c.deleted.size()));
        } else {
            EXPECT_EQ(doc.FindStory(3), nullptr);
        }
        pRecord->Undo(&doc, &view);
        // The story is looked up again and not taken from pStory, since deleting all three frames
        // removed it from the document.
        CStory* pBack = doc.FindStory(3);
        ASSERT_NE(pBack, nullptr);
        EXPECT_EQ(Chain(*pBack), frames);
        EXPECT_EQ(std::string(pBack->text), "abcdefghi\r");
        for (CTextFrame* pFrame : frames)
            EXPECT_EQ(pFrame->GetStory(), pBack);
        // The next case uses story id 3 again, so the story and the undo record of this one have
        // to go first.
        doc.DeleteContents();
        doc.OnNewDocument();
    }
}

TEST_F(StoryLinks, ADeletedPageGivesItsFrameBackToTheChainOnUndo)
{
    const std::vector<CTextFrame*> frames = MakeChain(4, "first\rsecond\r", 2);
    CPage* pFirst = doc.GetCurrentPage();
    CPage* pSecond = new CPage(pFirst->GetRect().left, pFirst->GetRect().top, pFirst->GetRect().right,
                               pFirst->GetRect().bottom);
    doc.InsertPageAt(1, FALSE, pSecond);
    // RemoveAt takes the frame out of the page's list without deleting it, so it can be added to
    // the second page.
    pFirst->m_objects.RemoveAt(pFirst->m_objects.Find(frames[1]));
    pSecond->Add(frames[1]);
    CStory* pStory = frames[0]->GetStory();
    // Moving the frame between the lists does not touch the chain, so the entry's page is set by
    // hand.
    pStory->GetFrameEntry(1)->page = pSecond;

    auto* pRecord = new CUndoDeletePage(CUndoDeletePage::kAction, 1, 0, 0, nullptr);
    // Taking the snapshot must come before the page is deleted: it takes the frame over and
    // unlinks it. That is why frames[1] can still be asked for its story after the delete.
    pRecord->m_snapshot.Take(&view, pSecond);
    doc.m_pages.RemoveAt(1);
    delete pSecond;
    doc.GetUndoStack().Push(pRecord);
    EXPECT_EQ(Chain(*pStory), std::vector<CTextFrame*>{frames[0]});
    EXPECT_EQ(frames[1]->GetStory(), nullptr);

    pRecord->Undo(&doc, &view);
    EXPECT_EQ(Chain(*pStory), frames);
    EXPECT_EQ(frames[1]->GetStory(), pStory);
    // The old page object is deleted, so the entry has to point at the page that Undo put at index
    // 1.
    EXPECT_EQ(pStory->GetFrameEntry(1)->page, doc.GetPage(1));
}

}  // namespace text_frame_story_links_tests
