/*
 * Checks how text frames are linked into a story's chain, cut from it, walked through and restored
 * by undo and redo. Most tests build a small document whose story runs through several frames,
 * call one command on a frame, and compare the chain read back from the story with the frames in
 * their first order. A link is held on both sides, as an entry in the story and as the story id
 * and pointer in the frame, so the tests look at both. The view stands in for the link tool and
 * records scrolling, and the document's undo stack shows whether a command left a record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/res/resource.h"
#include "model/Page.h"
#include "model/UndoAction.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/text/compose/MeasuringView.h"
#include "tests/text/frame/StoryTestSupport.h"
#include "text/frame/TextFrame.h"
#include "undo/UndoAddFrame.h"
#include "undo/UndoBreakForwardLink.h"
#include "undo/UndoCreateFrameLink.h"

namespace text_frame_chain_tests {

namespace {

// A view in the link tool's frame-link pick from a source.
class LinkView : public CMeasuringView {
public:
    using CMeasuringView::CMeasuringView;
    // The link mode and source come from plain members, so a test can pose any state of the link
    // pick without driving the tool.
    int GetLinkMode() const override { return mode; }
    CTelvaObj* GetLinkSource() const override { return source; }
    // Only records the rectangle, which lets a test count the scrolls and compare their targets.
    void ScrollRectIntoView(const CRect& rect) override { scrolledTo.push_back(rect); }

    int mode = 0;
    CTelvaObj* source = nullptr;
    std::vector<CRect> scrolledTo;
};

// A document with pages and one story whose chain holds frames on the pages given, each frame
// showing ten characters of the story's text.
struct ChainDocument {
    // The view is given the document's address, which is sound because the document is declared
    // first and so built before it.
    ChainDocument(std::initializer_list<int> framePages, int pageCount = 1) : view(&doc)
    {
        doc.OnNewDocument();
        const CRect sheet = doc.GetPage(0)->GetRect();
        // Starts at 1 because a new document already has page 0, whose rectangle the added pages
        // copy.
        for (int i = 1; i < pageCount; ++i)
            doc.InsertPageAt(i, FALSE, new CPage(sheet.left, sheet.top, sheet.right, sheet.bottom));
        const CRect page = doc.GetCurrentPageFrame();
        story = new CStory(doc.GetNewStoryId());
        // 41 characters: four runs of ten and the closing mark. Four frames show 0 to 39, so the
        // mark at 40 lies in no frame's range.
        story->text = "0123456789abcdefghijABCDEFGHIJ0123456789\r";
        story->FitDefaultFormats();
        doc.AddStory(story);
        int i = 0;
        for (int pageIndex : framePages) {
            // Steps of 1000 with a height of 700 leave 300 between frames, so frames sharing a
            // page never overlap.
            CTextFrame* frame = AddFrame(pageIndex, CRect(page.left + 100, page.top + 100 + 1000 * i, page.left + 2000,
                                                          page.top + 800 + 1000 * i));
            auto* entry = new StoryFrameEntry;
            entry->page = doc.GetPage(pageIndex);
            entry->frame = frame;
            story->AddFrame(entry);
            // The entry alone links only the story to the frame. The frame needs both id and
            // pointer to find its way back, and breaking a link has to clear both.
            frame->storyId = static_cast<LONG>(story->storyId);
            frame->story = story;
            frame->firstChar = 10 * i;
            // The last character is inclusive: frame 1 shows 10 to 19.
            frame->lastChar = 10 * i + 9;
            frames.push_back(frame);
            ++i;
        }
    }

    // The frame is on its page but has no story, so it can serve as a candidate for linking.
    CTextFrame* AddFrame(int pageIndex, const CRect& rect)
    {
        auto* frame = new CTextFrame(rect);
        frame->m_pDocument = &doc;
        doc.GetPage(pageIndex)->Add(frame);
        return frame;
    }

    // Reads the order from the story's entries, not from the list of frames made at the start, so
    // it follows every cut, insertion and undo.
    std::vector<CTextFrame*> Chain() const
    {
        std::vector<CTextFrame*> chain;
        for (int i = 0; i < story->GetFrameCount(); ++i)
            chain.push_back(story->GetFrameEntry(i)->frame);
        return chain;
    }

    // The order of these two matters: members are destroyed in reverse, so the view goes before
    // the document it points to.
    CTelvaDoc doc;
    LinkView view;
    CStory* story = nullptr;
    // Keeps the frames in the order they were made, also after they leave the chain, as the
    // yardstick for comparisons.
    std::vector<CTextFrame*> frames;
};

}  // namespace

TEST(TextFrameChain, EnablingOfTheLinkCommands)
{
    struct Case {
        int frame;       // -1: a frame without story
        BOOL kinds[4];   // create, break forward, previous, next
    };
    // Breaking forward takes the frame itself out of the chain, so the first frame, with nothing
    // before it to break from, cannot do it. Previous and next each need a neighbour on that side.
    const Case cases[] = {
        {-1, {TRUE, FALSE, FALSE, FALSE}},
        {0, {TRUE, FALSE, FALSE, TRUE}},
        {1, {TRUE, TRUE, TRUE, TRUE}},
        {2, {TRUE, TRUE, TRUE, FALSE}},
    };
    for (const Case& c : cases) {
        ChainDocument d({0, 0, 0});
        CTextFrame* frame = c.frame < 0 ? d.AddFrame(0, CRect(0, 0, 1000, 1000)) : d.frames[c.frame];
        for (UINT kind = 1; kind <= 4; ++kind)
            EXPECT_EQ(frame->CanLinkFrame(kind), c.kinds[kind - 1]) << "frame " << c.frame << " kind " << kind;
    }
    // A story id that names no story enables nothing.
    ChainDocument d({0});
    d.frames[0]->story = nullptr;
    d.frames[0]->storyId = 77;
    for (UINT kind = 1; kind <= 4; ++kind)
        EXPECT_FALSE(d.frames[0]->CanLinkFrame(kind)) << kind;
}

TEST(TextFrameChain, BreakForwardLinkCutsTheRestOfTheChainAndUndoes)
{
    ChainDocument d({0, 0, 0, 0});
    // The cut falls before the frame the command is called on: frames 2 and 3 leave, 0 and 1 stay.
    d.frames[2]->OnBreakForwardLink(&d.view);
    EXPECT_EQ(d.Chain(), (std::vector<CTextFrame*>{d.frames[0], d.frames[1]}));
    for (int i : {2, 3}) {
        EXPECT_EQ(d.frames[i]->storyId, 0) << i;
        EXPECT_EQ(d.frames[i]->story, nullptr) << i;
        EXPECT_EQ(d.frames[i]->lastChar, 0) << i;
    }
    ASSERT_EQ(d.doc.GetUndoStack().GetUndoCount(), 1);
    auto* record = static_cast<CUndoBreakForwardLink*>(d.doc.GetUndoStack().GetUndo(0));
    EXPECT_EQ(record->GetNameId(), static_cast<UINT>(IDS_UNDO_BREAK_FORWARD_LINK));
    ASSERT_EQ(record->m_cutFrames.GetSize(), 2);
    // The frame the command was called on comes first in the record, and undo selects that same
    // frame.
    EXPECT_EQ(record->m_cutFrames[0], static_cast<CTelvaObj*>(d.frames[2]));
    EXPECT_TRUE(d.doc.IsModified());

    ASSERT_TRUE(d.doc.GetUndoStack().Undo(&d.doc, &d.view));
    EXPECT_EQ(d.Chain(), d.frames);
    EXPECT_EQ(d.frames[3]->story, d.story);
    // Undo must bring back each entry's page as well as the order of the frames.
    EXPECT_EQ(d.story->GetFrameEntry(3)->page, d.doc.GetPage(0));
    EXPECT_EQ(d.view.GetSelection().GetHead(), static_cast<CObject*>(d.frames[2]));
    ASSERT_TRUE(d.doc.GetUndoStack().Redo(&d.doc, &d.view));
    EXPECT_EQ(d.Chain(), (std::vector<CTextFrame*>{d.frames[0], d.frames[1]}));
    EXPECT_EQ(d.frames[2]->storyId, 0);

    // Nothing for the first frame of a chain.
    d.frames[0]->OnBreakForwardLink(&d.view);
    EXPECT_EQ(d.Chain().size(), 2u);
}

TEST(TextFrameChain, CreateStoryRecordsTheLinkAndUndoRemovesTheStory)
{
    ChainDocument d({0});
    CTextFrame* frame = d.AddFrame(0, CRect(0, 0, 1000, 1000));
    ASSERT_TRUE(frame->CreateStory(&d.view));
    const LONG id = frame->storyId;
    // The chain's own story has already taken an id, so the new story's must lie above 1.
    EXPECT_GT(id, 1);
    CStory* story = d.doc.FindStory(static_cast<DWORD>(id));
    ASSERT_EQ(frame->story, story);
    ASSERT_EQ(story->GetFrameCount(), 1);
    EXPECT_EQ(story->GetFrameEntry(0)->page, d.doc.GetPage(0));
    EXPECT_FALSE(frame->CreateStory(&d.view));   // it has one
    // The refused second call must leave no record, or the undo below would meet that one first.
    EXPECT_EQ(d.doc.GetUndoStack().GetUndoCount(), 1);

    ASSERT_TRUE(d.doc.GetUndoStack().Undo(&d.doc, &d.view));
    EXPECT_EQ(d.doc.FindStory(static_cast<DWORD>(id)), nullptr);
    EXPECT_EQ(frame->storyId, 0);
    EXPECT_EQ(frame->story, nullptr);
    // The id stays reserved for the redo.
    EXPECT_NE(d.doc.GetNewStoryId(), static_cast<DWORD>(id));
    ASSERT_TRUE(d.doc.GetUndoStack().Redo(&d.doc, &d.view));
    EXPECT_EQ(frame->storyId, id);
    // The story is looked up by its id again, as the pointer taken before the undo need not name
    // the same object after the redo.
    ASSERT_NE(d.doc.FindStory(static_cast<DWORD>(id)), nullptr);
    EXPECT_EQ(d.doc.FindStory(static_cast<DWORD>(id))->GetFrameEntry(0)->frame, frame);
}

TEST(TextFrameChain, NoStoryWhenTheDocumentHasNoIdLeft)
{
    MessageBoxRecorder boxes;
    CTelvaDoc doc;
    doc.OnNewDocument();
    // Takes every id from 1 to the maximum, so none is left for the frame's story. The failure
    // must show one message and leave frame, story list and undo stack as they were.
    for (DWORD id = 1; id <= CTelvaDoc::kMaxStoryId; ++id) {
        CStory* story = new CStory;
        story->storyId = id;
        doc.AddStory(story);
    }
    auto* frame = new CTextFrame(CRect(0, 0, 1000, 1000));
    frame->m_pDocument = &doc;
    doc.GetCurrentPage()->Add(frame);
    CTestObjectView view(&doc);
    EXPECT_FALSE(frame->CreateStory(&view));
    EXPECT_EQ(frame->storyId, 0);
    EXPECT_EQ(doc.m_stories.GetSize(), static_cast<INT_PTR>(CTelvaDoc::kMaxStoryId));
    EXPECT_EQ(doc.GetUndoStack().GetUndoCount(), 0);
    EXPECT_EQ(boxes.texts.size(), 1u);
}

TEST(TextFrameChain, OnlyAnotherFrameWithoutTextOfTheSameKindOfPageAcceptsALink)
{
    ChainDocument d({0, 0});
    CTextFrame* joining = d.AddFrame(0, CRect(5000, 100, 6000, 800));
    d.view.mode = 1;
    d.view.source = d.frames[0];
    EXPECT_TRUE(joining->CanAcceptLink(&d.view));
    EXPECT_FALSE(d.frames[1]->CanAcceptLink(&d.view));   // has a story
    EXPECT_FALSE(d.frames[0]->CanAcceptLink(&d.view));   // the source itself
    auto* onMaster = new CTextFrame(CRect(0, 0, 1000, 1000));
    onMaster->m_pDocument = &d.doc;
    // The source lies on an ordinary page, so a frame on a master page is refused even though it
    // has no story.
    static_cast<CPage*>(d.doc.m_masters[0])->Add(onMaster);
    EXPECT_FALSE(onMaster->CanAcceptLink(&d.view));
    // The frame accepted above is refused once the mode is not 1, with nothing else changed.
    d.view.mode = 3;
    EXPECT_FALSE(joining->CanAcceptLink(&d.view));
}

TEST(TextFrameChain, AttachedFrameJoinsAfterItsSourceWithUndo)
{
    ChainDocument d({0, 0});
    CTextFrame* joining = d.AddFrame(0, CRect(5000, 100, 6000, 800));
    d.frames[0]->AttachObject(joining, &d.view, 0, 0);
    EXPECT_EQ(d.Chain(), (std::vector<CTextFrame*>{d.frames[0], joining, d.frames[1]}));
    EXPECT_EQ(joining->story, d.story);
    EXPECT_EQ(joining->redrawMode, 2);
    auto* record = static_cast<CUndoAddFrame*>(d.doc.GetUndoStack().GetUndo(0));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetNameId(), static_cast<UINT>(IDS_UNDO_ADD_FRAME));
    // The recorded index is the frame's place in the chain: right after its source at 0, which
    // moves the old second frame to 2.
    EXPECT_EQ(record->m_nIndex, 1);

    // A frame that has text already does not join a second chain.
    CTextFrame* other = d.AddFrame(0, CRect(7000, 100, 8000, 800));
    // Id 99 belongs to no story here; a nonzero id alone is enough to refuse the link.
    other->storyId = 99;
    d.frames[0]->AttachObject(other, &d.view, 0, 0);
    EXPECT_EQ(d.Chain().size(), 3u);

    // This takes back the first attachment, which shows that the refused one added no record.
    ASSERT_TRUE(d.doc.GetUndoStack().Undo(&d.doc, &d.view));
    EXPECT_EQ(d.Chain(), (std::vector<CTextFrame*>{d.frames[0], d.frames[1]}));
    EXPECT_EQ(joining->storyId, 0);
    EXPECT_EQ(d.view.GetSelection().GetHead(), static_cast<CObject*>(joining));
    ASSERT_TRUE(d.doc.GetUndoStack().Redo(&d.doc, &d.view));
    EXPECT_EQ(d.Chain(), (std::vector<CTextFrame*>{d.frames[0], joining, d.frames[1]}));
    EXPECT_EQ(joining->story, d.story);
}

TEST(TextFrameChain, NextAndPreviousTextFrameSelectAndChangePage)
{
    ChainDocument d({0, 1, 1}, 2);
    d.frames[0]->OnNextTextFrame(&d.view);
    EXPECT_EQ(d.view.GetSelection().GetHead(), static_cast<CObject*>(d.frames[1]));
    // Frame 1 lies on the second page, so going to it must also switch the current page; going
    // back switches it again.
    EXPECT_EQ(d.doc.m_nCurrentPage, 1);
    ASSERT_EQ(d.view.scrolledTo.size(), 1u);
    EXPECT_EQ(d.view.scrolledTo[0], d.frames[1]->m_rcBounds);
    d.frames[1]->OnPreviousTextFrame(&d.view);
    EXPECT_EQ(d.view.GetSelection().GetHead(), static_cast<CObject*>(d.frames[0]));
    EXPECT_EQ(d.doc.m_nCurrentPage, 0);
    // A frame off the page, on the pasteboard, is only scrolled to.
    d.frames[1]->Offset(-100000, 0);
    // Frame 1's entry still names the second page, but its bounds no longer touch the sheet, so
    // the current page stays 0.
    d.frames[2]->OnPreviousTextFrame(&d.view);
    EXPECT_EQ(d.view.GetSelection().GetHead(), static_cast<CObject*>(d.frames[1]));
    EXPECT_EQ(d.doc.m_nCurrentPage, 0);
    // Nothing past the ends of the chain.
    d.frames[2]->OnNextTextFrame(&d.view);
    d.frames[0]->OnPreviousTextFrame(&d.view);
    EXPECT_EQ(d.view.GetSelection().GetHead(), static_cast<CObject*>(d.frames[1]));
    // Editing a frame past the chain ends at its last frame's index.
    EXPECT_EQ(d.frames[0]->EditLinkedFrameAt(&d.view, 7, 0), 2);
}

TEST(TextFrameChain, OnTextMessageClearsThePendingReflow)
{
    ChainDocument d({0, 0, 0});
    // The first frame has two frames after it and the last has none. The marker of five lines is
    // set anew in each round, because the first round's composition replaces it.
    for (int i : {0, 2}) {
        // Stale lines show whether a frame was composed again.
        for (CTextFrame* frame : d.frames)
            frame->layout.SetLineCount(5);
        d.frames[i]->reflowPending = 1;
        d.frames[i]->OnTextMessage(&d.view, 1);
        EXPECT_EQ(d.frames[i]->reflowPending, 0) << i;
        // The frames after it are composed again; the last frame reflows nothing.
        EXPECT_EQ(d.frames[1]->layout.GetLineCount() != 5, i == 0) << i;
        EXPECT_EQ(d.frames[2]->layout.GetLineCount() != 5, i == 0) << i;
    }
}

TEST(TextFrameChain, DetachFromStoryLeavesTheChain)
{
    ChainDocument d({0, 0});
    // Returns the frame itself when it was detached, and null on the second call, when it has no
    // story left to leave.
    EXPECT_EQ(d.frames[1]->DetachFromStory(&d.view), d.frames[1]);
    EXPECT_EQ(d.Chain(), (std::vector<CTextFrame*>{d.frames[0]}));
    EXPECT_EQ(d.frames[1]->storyId, 0);
    EXPECT_EQ(d.frames[1]->DetachFromStory(&d.view), nullptr);
}

}  // namespace text_frame_chain_tests
