// The text frame's story and chain: giving a frame a story, linking a frame after another,
// leaving the chain, the chain commands and their enabling, and the undo steps of the chain's
// records.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewUpdateHint.h"
#include "text/frame/Story.h"
#include "undo/FrameChainEditing.h"
#include "undo/UndoAddFrame.h"
#include "undo/UndoBreakForwardLink.h"
#include "undo/UndoCreateFrameLink.h"

namespace {

// Keeps each text frame's storyId and story pointer in step with the entry list of the story it
// belongs to, where the order of entries is the order in which text flows. Creating or attaching
// adds an entry and sets both fields; detaching or cutting clears them and drops the entry, and a
// reflow then spreads the text where frames were added. User commands push a record holding the
// story id and the frames, and the undo class at the end replays it through the same entry and cut
// helpers. Moving along the chain ends any edit first, then changes page, selects the target frame
// and reopens the edit there if needed.
CTextFrame* ChainFrameOf(CObject* pObj)
{
    return pObj && pObj->IsKindOf(RUNTIME_CLASS(CTextFrame)) ? static_cast<CTextFrame*>(pObj) : nullptr;
}

// A frame the record names, when it is still in the document.
CTextFrame* LiveChainFrame(CTelvaDoc* pDoc, CTelvaObj* pObj)
{
    // Membership is tested before ChainFrameOf, because that calls into the object and a record
    // may name one that no longer exists.
    return pDoc && CUndoLiveObjects::IsInDocument(pDoc, pObj) ? ChainFrameOf(pObj) : nullptr;
}

// The caller hands the new entry to the story's list; CutChainFrom deletes the entries it takes
// out. The page is stored beside the frame because DetachFromStory passes it to RemoveFrame.
StoryFrameEntry* MakeChainEntry(CTelvaDoc* pDoc, CTextFrame* pFrame)
{
    StoryFrameEntry* pEntry = new StoryFrameEntry;
    pEntry->page = pDoc ? pDoc->GetObjectPage(pFrame) : nullptr;
    pEntry->frame = pFrame;
    return pEntry;
}

void SelectChainFrame(CObjectView* pView, CTextFrame* pFrame)
{
    if (!pView)
        return;
    pView->ClearSelectionList();
    pView->AddToSelectionList(pFrame);
    pView->SetStoredSelectionRect(pFrame->m_rcBounds);
}

// Frame n of the chain, its page made current and the frame selected; null, with nothing
// changed, past the chain's ends or at an entry without a frame.
CTextFrame* GoToLinkedFrame(CTelvaDoc& doc, CObjectView* pView, CStory& story, int nFrame, int nCurrentPage)
{
    // Checked before anything changes, so a caller can pass index - 1 or index + 1 without testing
    // the ends.
    if (nFrame > story.GetFrameCount() - 1 || nFrame < 0)
        return nullptr;
    CTextFrame* pFrame = story.GetFrameEntry(nFrame)->frame;
    if (pFrame == nullptr)
        return nullptr;
    const int page = doc.GetPageIndex(doc.GetObjectPage(pFrame));
    if (page != nCurrentPage)
        doc.GoToPage(page);
    SelectChainFrame(pView, pFrame);
    return pFrame;
}

// The frame lies off the current page, on the pasteboard: the view need only scroll there.
BOOL IsOffCurrentPage(const CTelvaDoc& doc, const CTextFrame& frame)
{
    CRect page = doc.GetCurrentPageRect();
    page.NormalizeRect();
    CRect bounds = frame.m_rcBounds;
    bounds.NormalizeRect();
    CRect common;
    // IntersectRect gives FALSE for an empty overlap, so a frame that only touches the page edge
    // counts as off the page, while one overlapping it by a single unit does not. Both rectangles
    // are normalized first, since IntersectRect expects left and top to be the smaller sides.
    return !common.IntersectRect(&page, &bounds);
}

}  // namespace

// ---- Story ---------------------------------------------------------------------------------------

int CTextFrame::GetChainIndex() const
{
    // -1 means no story, which lets callers test the story and the place in the chain with one
    // comparison.
    const CStory* pStory = GetStory();
    return pStory ? pStory->GetFrameIndex(this) : -1;
}

// Gives the frame a new story with this frame as its only entry, and pushes the undo record. The
// record carries the story's id rather than a pointer, as undo deletes the story and redo builds
// another under the same id. On FALSE the frame is unchanged.
BOOL CTextFrame::CreateStory(CObjectView* pView)
{
    CTelvaDoc* pDoc = m_pDocument ? m_pDocument : (pView ? pView->GetDocument() : nullptr);
    // A frame with text keeps its story: a second one would leave the first with a dead entry.
    if (pDoc == nullptr || storyId != 0)
        return FALSE;
    // The document has told the user already that it holds as many stories as it can.
    const DWORD id = pDoc->GetNewStoryId();
    if (id == 0)
        return FALSE;
    CStory* pStory = new CStory(id);
    pStory->AddFrame(MakeChainEntry(pDoc, this));
    pDoc->AddStory(pStory);
    storyId = static_cast<LONG>(id);
    story = pStory;
    CObList frame;
    frame.AddTail(this);
    auto* pRecord = MakeUndoRecord<CUndoCreateFrameLink>(*pDoc, CCurrentTool::Get(), &frame);
    pRecord->m_nStoryId = storyId;
    pDoc->GetUndoStack().Push(pRecord);
    return TRUE;
}

// Starts editing only when a story was really made; a frame that already has one gets FALSE and is
// not opened.
BOOL CTextFrame::CreateStoryAndEdit(CObjectView* pView)
{
    if (!CreateStory(pView))
        return FALSE;
    redrawMode = 2;
    BeginTextEdit(pView, 1);
    return TRUE;
}

// Fills a new story from imported text. Unlike CreateStory it pushes no undo record. importedText
// is emptied only once its text has been taken; on an early return it keeps its content.
void CTextFrame::CreateStoryWithText(CObjectView* pView, CString& importedText)
{
    CTelvaDoc* pDoc = m_pDocument ? m_pDocument : (pView ? pView->GetDocument() : nullptr);
    if (pDoc == nullptr || storyId != 0)
        return;
    const DWORD id = pDoc->GetNewStoryId();
    if (id == 0)
        return;
    CStory* pStory = new CStory(id);
    // Every story ends with a paragraph mark that no edit removes.
    CString text = importedText;
    // An empty import becomes a single paragraph mark, and "abc" becomes four characters; text
    // that already ends with the mark is left as it is.
    if (text.IsEmpty() || text[text.GetLength() - 1] != CStory::kParagraphEnd)
        text += CStory::kParagraphEnd;
    pStory->text = text;
    importedText.Empty();
    pStory->AddFrame(MakeChainEntry(pDoc, this));
    pDoc->AddStory(pStory);
    storyId = static_cast<LONG>(id);
    story = pStory;
    ResetCorners();
    pStory->FitDefaultFormats();
    redrawMode = 2;
}

// ---- Linking and leaving the chain ---------------------------------------------------------------

void CTextFrame::AttachObject(CTelvaObj* pObj, CObjectView* pView, int /*x*/, int /*y*/)
{
    if (CTextFrame* pFrame = ChainFrameOf(pObj))
        AttachFrame(pFrame, pView);
}

// Links pFrame directly after this frame and returns its index in the chain. 0 means refusal,
// which cannot be mistaken for a success because the first possible index is 1.
int CTextFrame::AttachFrame(CTextFrame* pFrame, CObjectView* pView)
{
    CStory* pStory = GetStory();
    const int a = GetChainIndex();
    // Only a frame without text joins: one with a story would end up in two chains.
    if (pStory == nullptr || a < 0 || pFrame == nullptr || pFrame == this || pFrame->storyId != 0)
        return 0;
    // The count before the insertion equals the last index after it: with three frames and a = 0,
    // the new frame gets index 1 and the reflow runs from 0 to 3.
    const int b = pStory->GetFrameCount();
    CTelvaDoc* pDoc = m_pDocument;
    pStory->InsertFrame(a + 1, MakeChainEntry(pDoc, pFrame));
    if (pDoc) {
        auto* pRecord = MakeUndoRecord<CUndoAddFrame>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        pRecord->m_pPreviousFrame = this;
        pRecord->m_pAddedFrame = pFrame;
        pRecord->m_nStoryId = storyId;
        pRecord->m_nIndex = a + 1;
        pDoc->GetUndoStack().Push(pRecord);
    }
    // The new frame must name the story before ReflowFrames runs, as its entry is already in the
    // list.
    pFrame->storyId = storyId;
    pFrame->story = pStory;
    pFrame->redrawMode = 2;
    pStory->ReflowFrames(pView, a, b);
    return a + 1;
}

// Takes just this frame out and leaves those after it in the chain. The entry is looked up while
// the frame still names its story; both fields are cleared afterwards.
CTextFrame* CTextFrame::DetachFromStory(CObjectView* /*pView*/)
{
    CStory* pStory = GetStory();
    if (pStory == nullptr || pStory->GetFrameCount() == 0)
        return nullptr;
    if (StoryFrameEntry* pEntry = pStory->GetFrameEntry(pStory->GetFrameIndex(this)))
        pStory->RemoveFrame(this, pEntry->page);
    story = nullptr;
    storyId = 0;
    return this;
}

// The caller must set storyId and story first, since the story is found through them. A frame that
// already has an entry is refused, so it cannot stand in the chain twice.
int CTextFrame::ReinsertIntoStory(CObjectView* pView, CUndoAddFrame* pRecord)
{
    CStory* pStory = GetStory();
    if (pStory == nullptr || pRecord == nullptr || pStory->GetFrameIndex(this) >= 0)
        return 0;
    const int n = pStory->GetFrameCount();
    pStory->InsertFrame(pRecord->m_nIndex, MakeChainEntry(m_pDocument, this));
    redrawMode = 2;
    pStory->ReflowFrames(pView, n - 1, n);
    return 1;
}

// Cuts the frame at index and all after it out of the story, and adds them to cut in chain order.
// The frames live on without a story; only their entries are deleted. The caller pushes any undo
// record.
void CTextFrame::CutChainFrom(int index, CPtrArray& cut)
{
    CStory* pStory = GetStory();
    if (pStory == nullptr || index < 0)
        return;
    const int count = pStory->GetFrameCount();
    for (int i = index; i < count; ++i) {
        StoryFrameEntry* pEntry = pStory->GetFrameEntry(i);
        if (pEntry && pEntry->frame) {
            CTextFrame* pFrame = pEntry->frame;
            pFrame->storyId = 0;
            pFrame->story = nullptr;
            pFrame->firstChar = 0;
            pFrame->lastChar = 0;
            // The array holds void pointers, and UndoBreakForwardLink casts them back to
            // CTelvaObj, so exactly that type has to go in.
            cut.Add(static_cast<CTelvaObj*>(pFrame));
        }
        delete pEntry;
    }
    // The deleted entries leave the list in one block after the loop, which keeps the indices
    // steady meanwhile. With five frames and index 2, three entries go.
    if (index < count)
        pStory->frames.RemoveAt(index, count - index);
}

// Breaks the link leading into this frame: in a chain A, B, C the command on B leaves A alone and
// cuts both B and C. The first frame has no such link, and a frame without a story gives -1, so
// both return.
void CTextFrame::OnBreakForwardLink(CObjectView* pView)
{
    const int index = GetChainIndex();
    if (index <= 0)
        return;
    if (pView && pView->IsTextEditing())
        EndTextEdit(pView);
    if (pView)
        pView->InvalidateAll(TRUE);
    CTelvaDoc* pDoc = m_pDocument;
    // Saved before the cut, which sets this frame's storyId to 0.
    const LONG id = storyId;
    CPtrArray cut;
    CutChainFrom(index, cut);
    if (pDoc) {
        auto* pRecord =
            MakeUndoRecord<CUndoBreakForwardLink>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
        pRecord->m_nStoryId = id;
        pRecord->m_pFrame = this;
        pRecord->m_cutFrames.Append(cut);
        pDoc->GetUndoStack().Push(pRecord);
        pDoc->SetModifiedFlag();
    }
}

// Cuts this frame as well as those after it, and does nothing on the first frame. No undo record
// is pushed, and the list of cut frames is dropped on return.
void CTextFrame::DetachFollowingFrames(CTelvaDoc* /*pDoc*/, CObjectView* pView)
{
    const int index = GetChainIndex();
    if (index <= 0)
        return;
    CPtrArray cut;
    CutChainFrom(index, cut);
    if (pView)
        pView->InvalidateAll(TRUE);
}

// ---- Moving along the chain ----------------------------------------------------------------------

CTextFrame* CTextFrame::ShowChainFrame(CObjectView* pView, int nFrame, BOOL bScrollOnly)
{
    CStory* pStory = GetStory();
    StoryFrameEntry* pEntry = pStory ? pStory->GetFrameEntry(nFrame) : nullptr;
    CTextFrame* pFrame = pEntry ? pEntry->frame : nullptr;
    CTelvaDoc* pDoc = m_pDocument;
    if (pFrame == nullptr || pDoc == nullptr || pView == nullptr)
        return nullptr;
    // For a frame beside the current page scrolling is enough; otherwise its page is made current
    // first, as only then can its bounds be scrolled to.
    if (bScrollOnly) {
        pView->InvalidateAll(TRUE);
        pView->ScrollRectIntoView(pFrame->m_rcBounds);
    } else {
        pView->ClearSelectionList();
        pView->ClearLockedList();
        pView->InvalidateAll(TRUE);
        pDoc->SetCurrentPage(pDoc->GetPageIndex(pDoc->GetObjectPage(pFrame)));
        pView->InvalidateAll(TRUE);
        pView->ScrollRectIntoView(pFrame->m_rcBounds);
    }
    SelectChainFrame(pView, pFrame);
    return pFrame;
}

void CTextFrame::OnPreviousTextFrame(CObjectView* pView)
{
    const int a = GetChainIndex();
    if (a < 0)
        return;
    if (pView && pView->IsTextEditing()) {
        // The caret goes to the character just before this frame's text: with firstChar 120 it
        // lands on 119. On the first frame both limits give 0, so the same frame is reopened at
        // the story's start.
        EditLinkedFrameAt(pView, std::max(a - 1, 0), std::max<int>(firstChar - 1, 0));
        return;
    }
    if (a == 0 || m_pDocument == nullptr)
        return;
    const StoryFrameEntry* pEntry = GetStory()->GetFrameEntry(a - 1);
    const BOOL bOutside = pEntry && pEntry->frame && IsOffCurrentPage(*m_pDocument, *pEntry->frame);
    ShowChainFrame(pView, a - 1, bOutside);
}

void CTextFrame::OnNextTextFrame(CObjectView* pView)
{
    const int a = GetChainIndex();
    CStory* pStory = GetStory();
    // A non-negative index proves that a story exists, so pStory needs no test of its own.
    if (a < 0 || a >= pStory->GetFrameCount() - 1)
        return;
    if (pView && pView->IsTextEditing()) {
        // With lastChar 119 the caret goes to 120, the first character after this frame, but never
        // beyond the text length.
        EditLinkedFrameAt(pView, a + 1, std::min<int>(pStory->GetTextLength(), lastChar + 1));
        return;
    }
    ShowChainFrame(pView, a + 1, FALSE);
}

// Moves the edit to frame nFrame and returns that index. If there is no such frame, the edit has
// still ended and the last index of the chain is returned.
int CTextFrame::EditLinkedFrame(CObjectView* pView, int nFrame)
{
    CTelvaDoc* pDoc = m_pDocument;
    CStory* pStory = GetStory();
    if (pDoc == nullptr || pStory == nullptr)
        return 0;
    const int current = pDoc->ValidateCurrentPage();
    if (pView)
        pView->ClearLockedList();
    EndTextEdit(pView);
    CTextFrame* pFrame = GoToLinkedFrame(*pDoc, pView, *pStory, nFrame, current);
    if (pFrame == nullptr)
        return pStory->GetFrameCount() - 1;
    pFrame->BeginTextEdit(pView, 1);
    return nFrame;
}

// Like EditLinkedFrame, but with the caret at a given story position, which is capped at the text
// length.
int CTextFrame::EditLinkedFrameAt(CObjectView* pView, int nFrame, int nPosition)
{
    CTelvaDoc* pDoc = m_pDocument;
    CStory* pStory = GetStory();
    if (pDoc == nullptr || pStory == nullptr)
        return 0;
    const int current = pDoc->ValidateCurrentPage();
    EndTextEdit(pView);
    if (pView) {
        pView->ClearSelectionList();
        pView->ClearLockedList();
    }
    CTextFrame* pFrame = GoToLinkedFrame(*pDoc, pView, *pStory, nFrame, current);
    if (pFrame == nullptr)
        return pStory->GetFrameCount() - 1;
    // The first frame of a chain begins with the story's first character, so its start is set
    // before the edit opens.
    if (nFrame == 0)
        pFrame->firstChar = 0;
    // The frame may lie anywhere on its page: the caret is scrolled into sight.
    pFrame->BeginTextEditAt(pView, std::min(pStory->GetTextLength(), nPosition), TRUE);
    return nFrame;
}

// ---- Enabling and the idle reflow ----------------------------------------------------------------

BOOL CTextFrame::CanLinkFrame(UINT nKind)
{
    // A frame without a story can only be given one; the other commands need a chain.
    if (storyId == 0)
        return nKind == kLinkCreate;
    CStory* pStory = GetStory();
    if (pStory == nullptr)
        return FALSE;
    const int r = pStory->GetFrameIndex(this);
    const int n = pStory->GetFrameCount();
    switch (nKind) {
    case kLinkCreate: return r >= 0 && r <= n - 1;
    // In a chain of three, index 0 allows neither breaking nor going back, while 1 and 2 allow
    // both.
    case kLinkBreakForward: return r > 0 && r < n;
    case kLinkPrevious: return r > 0;
    case kLinkNext:
        // While the frame is edited the next frame must hold some of the text.
        if (r < 0 || r >= n - 1)
            return FALSE;
        // With 100 characters the last index is 99: a lastChar of 60 enables the command, 99 does
        // not. A frame that is not being edited skips this test, so an empty next frame can still
        // be reached.
        return !HasTextContent() || lastChar < pStory->GetTextLength() - 1;
    default: return FALSE;
    }
}

// Tells whether this frame may be the target of a link being drawn: it has no story yet and is not
// the source itself.
BOOL CTextFrame::CanAcceptLink(CObjectView* pView)
{
    if (pView == nullptr || pView->GetLinkMode() != 1 || storyId != 0 || m_pDocument == nullptr)
        return FALSE;
    CTextFrame* pSource = ChainFrameOf(pView->GetLinkSource());
    if (pSource == nullptr || pSource == this)
        return FALSE;
    const CPage* pMine = m_pDocument->GetObjectPage(this);
    const CPage* pTheirs = m_pDocument->GetObjectPage(pSource);
    // Both frames must lie on master pages or both on ordinary ones, so a chain is not linked
    // across the two kinds.
    return pMine && pTheirs && pMine->m_bMaster == pTheirs->m_bMaster;
}

// Carries out a delayed reflow of the frames after this one: for index 1 of four frames it covers
// 2 and 3. The pending flags are cleared even when no frame follows.
void CTextFrame::OnTextMessage(CObjectView* pView, int /*nType*/)
{
    if (storyId == 0 || !reflowPending)
        return;
    if (CStory* pStory = GetStory()) {
        const int index = pStory->GetFrameIndex(this);
        const int last = pStory->GetFrameCount() - 1;
        if (index >= 0 && index < last)
            pStory->ReflowFrames(pView, index + 1, last);
    }
    reflowPending = 0;
    if (pView)
        pView->SetTextUpdatePending(FALSE);
}

// ---- The undo steps of the chain's records -------------------------------------------------------

namespace {

class CTextFrameChainUndo : public CFrameChainEditing {
public:
    void UndoAddFrame(CUndoAddFrame& record, CTelvaDoc* pDoc, CObjectView* pView) override
    {
        CTextFrame* pFrame = LiveChainFrame(pDoc, record.m_pAddedFrame);
        if (pFrame == nullptr)
            return;
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
        if (pView)
            pView->ClearSelectionList();
        // The frame keeps its place in the document and loses only its story, so it can be
        // selected right after.
        pFrame->DetachFromStory(pView);
        SelectChainFrame(pView, pFrame);
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
    }

    void RedoAddFrame(CUndoAddFrame& record, CTelvaDoc* pDoc, CObjectView* pView) override
    {
        CTextFrame* pFrame = LiveChainFrame(pDoc, record.m_pAddedFrame);
        CStory* pStory = pDoc ? pDoc->FindStory(static_cast<DWORD>(record.m_nStoryId)) : nullptr;
        // A frame that has joined a story since is left alone.
        if (pFrame == nullptr || pStory == nullptr || pFrame->storyId != 0)
            return;
        // Set before ReinsertIntoStory, which finds the story through the frame and puts it back
        // at the recorded index.
        pFrame->storyId = record.m_nStoryId;
        pFrame->story = pStory;
        pFrame->ReinsertIntoStory(pView, &record);
    }

    void UndoBreakForwardLink(CUndoBreakForwardLink& record, CTelvaDoc* pDoc, CObjectView* pView) override
    {
        CStory* pStory = pDoc ? pDoc->FindStory(static_cast<DWORD>(record.m_nStoryId)) : nullptr;
        if (pStory == nullptr)
            return;
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
        if (pView)
            pView->ClearSelectionList();
        // Frames are added at the chain's end, so before - 1 is the last one that had stayed. If
        // one stayed and three return, the reflow runs from 0 to 3.
        const int before = pStory->GetFrameCount();
        CTextFrame* pFirst = nullptr;
        for (INT_PTR i = 0; i < record.m_cutFrames.GetSize(); ++i) {
            CTextFrame* pFrame = LiveChainFrame(pDoc, static_cast<CTelvaObj*>(record.m_cutFrames[i]));
            // A frame that found another story meanwhile stays with it.
            if (pFrame == nullptr || pFrame->storyId != 0)
                continue;
            pFrame->storyId = record.m_nStoryId;
            pFrame->story = pStory;
            pStory->AddFrame(MakeChainEntry(pDoc, pFrame));
            if (pFirst == nullptr)
                pFirst = pFrame;
        }
        // Redo fills this list again through CutChainFrom, which appends; without emptying it each
        // frame would be listed twice.
        record.m_cutFrames.RemoveAll();
        pStory->ReflowFrames(pView, before - 1, pStory->GetFrameCount() - 1);
        if (pFirst)
            SelectChainFrame(pView, pFirst);
    }

    void RedoBreakForwardLink(CUndoBreakForwardLink& record, CTelvaDoc* pDoc, CObjectView* pView) override
    {
        if (pView && pView->IsTextEditing())
            pView->PrepareFirstSelected();
        if (pDoc == nullptr)
            return;
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kRedrawAll, nullptr);
        if (pView) {
            pView->ClearSelectionList();
            pView->InvalidateAll(TRUE);
        }
        // The frame's place is looked up anew rather than taken from the record. An index of 0 or
        // -1 leaves the chain whole.
        CTextFrame* pFrame = LiveChainFrame(pDoc, record.m_pFrame);
        if (pFrame == nullptr)
            return;
        const int index = pFrame->GetChainIndex();
        if (index > 0)
            pFrame->CutChainFrom(index, record.m_cutFrames);
    }

    void UndoCreateFrameLink(CUndoCreateFrameLink& record, CTelvaDoc* pDoc, CObjectView* /*pView*/) override
    {
        if (pDoc == nullptr)
            return;
        if (CStory* pStory = pDoc->FindStory(static_cast<DWORD>(record.m_nStoryId))) {
            // Frames linked since have left again with their own records' undo; any left are
            // unlinked too rather than keep a pointer to the deleted story.
            for (int i = 0; i < pStory->GetFrameCount(); ++i)
                if (StoryFrameEntry* pEntry = pStory->GetFrameEntry(i))
                    if (pEntry->frame && pEntry->frame->story == pStory) {
                        pEntry->frame->storyId = 0;
                        pEntry->frame->story = nullptr;
                    }
            // Runs after the loop above, which still reads the entries, and before the story
            // itself is deleted.
            pStory->DeleteFrameEntries();
            pDoc->DeleteStory(pStory);
        }
        // Also clears the recorded frame when the story was not found or held no entry for it.
        if (CTextFrame* pFrame = LiveChainFrame(pDoc, CUndoLiveObjects::FindFirst(pDoc, record.m_objects))) {
            pFrame->storyId = 0;
            pFrame->story = nullptr;
        }
    }

    void RedoCreateFrameLink(CUndoCreateFrameLink& record, CTelvaDoc* pDoc, CObjectView* /*pView*/) override
    {
        CTextFrame* pFrame = LiveChainFrame(pDoc, CUndoLiveObjects::FindFirst(pDoc, record.m_objects));
        const DWORD id = static_cast<DWORD>(record.m_nStoryId);
        // LiveChainFrame gives null for a null document, so pDoc is not used in the last test
        // unless it is set. An id already in use stops the redo, as two stories under one id could
        // not be told apart.
        if (pFrame == nullptr || pFrame->storyId != 0 || id == 0 || pDoc->FindStory(id) != nullptr)
            return;
        // The recorded id is used again, so that later records naming it find this story through
        // FindStory.
        CStory* pStory = new CStory(id);
        pStory->AddFrame(MakeChainEntry(pDoc, pFrame));
        pDoc->AddStory(pStory);
        pFrame->storyId = record.m_nStoryId;
        pFrame->story = pStory;
    }
};

// The initializer runs for its side effect, registering the steps at program start. The object is
// static because Register is given its address, which has to stay valid after the lambda returns.
[[maybe_unused]] const bool g_bFrameChainUndoRegistered = [] {
    static CTextFrameChainUndo steps;
    CFrameChainEditing::Register(&steps);
    return true;
}();

}  // namespace
