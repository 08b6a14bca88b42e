// A frame leaving its story before it goes out of the document, and coming back into it when
// that is undone. The link it leaves is all the story needs to take it back at its old place;
// the last frame of a story takes the story's content along, since the story goes with it.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoDeletePage.h"
#include "model/UndoDeletePageRecord.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/StoryLinkRecord.h"
#include "text/frame/TextSnapshot.h"
#include "undo/UndoDelete.h"

namespace {

// The list of the record that holds the frame's link, and the link; null when none does.
CStoryLinkRecord* StoryLinkTakeFrom(CObList& links, const CTelvaObj* pFrame)
{
    CStoryLinkRecord* pLink = dynamic_cast<CStoryLinkRecord*>(CStoryLink::Find(links, pFrame));
    if (pLink)
        links.RemoveAt(links.Find(pLink));
    return pLink;
}

CStoryLinkRecord* StoryLinkTakeFromRecord(CUndoAction* pRecord, const CTelvaObj* pFrame)
{
    if (auto* pDelete = dynamic_cast<CUndoDelete*>(pRecord))
        return StoryLinkTakeFrom(pDelete->m_storyLinks, pFrame);
    if (auto* pPage = dynamic_cast<CUndoDeletePage*>(pRecord))
        return StoryLinkTakeFrom(pPage->m_snapshot.m_storyLinks, pFrame);
    if (auto* pMaster = dynamic_cast<CUndoDeletePageRecord*>(pRecord)) {
        if (CStoryLinkRecord* pLink = StoryLinkTakeFrom(pMaster->m_left.m_storyLinks, pFrame))
            return pLink;
        return StoryLinkTakeFrom(pMaster->m_right.m_storyLinks, pFrame);
    }
    return nullptr;
}

}  // namespace

void CTextFrame::UnlinkFromStory(CObjectView* pView, CObList& links)
{
    CStory* pStory = GetStory();
    if (!pStory)
        return;
    CTelvaDoc* pDoc = m_pDocument ? m_pDocument : (pView ? pView->GetDocument() : nullptr);
    auto* pLink = new CStoryLinkRecord;
    pLink->storyId = static_cast<DWORD>(storyId);
    pLink->frame = this;
    const int index = pStory->GetFrameIndex(this);
    pLink->frameIndex = index >= 0 ? index : pStory->GetFrameCount();
    if (index >= 0) {
        // The next frame starts where this one did: it shows this frame's text from now on.
        if (StoryFrameEntry* pNext = pStory->GetFrameEntry(index + 1))
            if (pNext->frame)
                pNext->frame->firstChar = firstChar;
        delete pStory->GetFrameEntry(index);
        pStory->frames.RemoveAt(index);
    }
    storyId = 0;
    story = nullptr;
    if (pStory->GetFrameCount() == 0) {
        pLink->snapshot = new CTextSnapshot;
        pStory->MoveContentTo(*pLink->snapshot);
        if (pDoc)
            pDoc->RemoveStory(pStory);
        delete pStory;
    }
    links.AddTail(pLink);
    if (pView)
        pView->InvalidateAll(TRUE);
}

void CTextFrame::RestoreStoryLinks(CTelvaDoc* pDoc, CObjectView* pView, CTelvaObj* /*pObj*/, CUndoAction* pRecord)
{
    CStoryLinkRecord* pLink = StoryLinkTakeFromRecord(pRecord, this);
    if (!pLink || !pDoc) {
        delete pLink;
        return;
    }
    storyId = static_cast<LONG>(pLink->storyId);
    CStory* pStory = pDoc->FindStory(pLink->storyId);
    if (!pStory) {
        pStory = new CStory(pLink->storyId);
        pDoc->AddStory(pStory);
    }
    story = pStory;
    auto* pEntry = new StoryFrameEntry;
    pEntry->page = pDoc->GetObjectPage(this);
    pEntry->frame = this;
    if (CTextSnapshot* pSnapshot = pLink->TakeSnapshot()) {
        pStory->TakeContentFrom(*pSnapshot);
        FitCharArrays(*pStory);
        delete pSnapshot;
        pStory->AddFrame(pEntry);
    } else {
        const int index = pLink->frameIndex;
        if (index >= 0 && index < pStory->GetFrameCount())
            pStory->InsertFrame(index, pEntry);
        else
            pStory->AddFrame(pEntry);
        pStory->ReflowFrames(pView, std::max(index - 1, 0), pStory->GetFrameCount() - 1);
    }
    delete pLink;
}
