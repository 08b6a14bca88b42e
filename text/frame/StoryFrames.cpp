// The story's frame chain: entries {page, frame} in reading order.
#include "text/frame/Story.h"

#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"

namespace {

// A text frame is a filled and outlined drawing object whose only base chain is CDrawPenBrush,
// CTelvaObj, CObject, so the drawing object starts at the frame's own address.
const CTelvaObj* FrameObject(const StoryFrameEntry* pEntry)
{
    return pEntry ? reinterpret_cast<const CTelvaObj*>(pEntry->frame) : nullptr;
}

}  // namespace

StoryFrameEntry* CStory::GetFrameEntry(int index) const
{
    return index >= 0 && index < frames.GetSize() ? static_cast<StoryFrameEntry*>(frames[index]) : nullptr;
}

void CStory::AddFrame(StoryFrameEntry* pEntry)
{
    frames.Add(pEntry);
}

void CStory::InsertFrame(int index, StoryFrameEntry* pEntry)
{
    const int count = GetFrameCount();
    frames.InsertAt(index < 0 ? 0 : (index > count ? count : index), pEntry);
}

BOOL CStory::SetFrameEntry(int index, CPage* pPage, CTextFrame* pFrame)
{
    if (index < 0 || index >= GetFrameCount())
        return FALSE;
    StoryFrameEntry* pEntry = GetFrameEntry(index);
    // Two frames of a damaged file claiming one place: the first keeps it, the second would
    // otherwise push it out of the chain while it still names the story.
    if (pEntry && pEntry->frame && pEntry->frame != pFrame)
        return FALSE;
    if (!pEntry) {
        pEntry = new StoryFrameEntry;
        frames[index] = pEntry;
    }
    pEntry->page = pPage;
    pEntry->frame = pFrame;
    return TRUE;
}

BOOL CStory::RemoveFrame(const CTelvaObj* pFrame, const CPage* pPage)
{
    // By identity: two frames of a chain may well have the same bounds (one above the other on
    // facing pages, or a copy pasted in place), and the wrong one would leave a dangling entry.
    const int index = FindFrame(pFrame);
    StoryFrameEntry* pEntry = GetFrameEntry(index);
    if (!pEntry || pEntry->page != pPage)
        return FALSE;
    delete pEntry;
    frames.RemoveAt(index);
    return TRUE;
}

int CStory::FindFrame(const CTelvaObj* pFrame) const
{
    for (int i = 0; i < GetFrameCount(); ++i) {
        const StoryFrameEntry* pEntry = GetFrameEntry(i);
        if (pFrame && FrameObject(pEntry) == pFrame)
            return i;
    }
    return -1;
}

void CStory::SetFramePage(const CTelvaObj* pFrame, CPage* pPage)
{
    if (StoryFrameEntry* pEntry = GetFrameEntry(GetFrameIndex(pFrame)))
        pEntry->page = pPage;
}

int CStory::GetFrameIndex(const CTelvaObj* pFrame) const
{
    return FindFrame(pFrame);
}

void CStory::SortFramesByPage(const CTelvaDoc* pDoc)
{
    const auto pageIndex = [&](int i) {
        const StoryFrameEntry* pEntry = GetFrameEntry(i);
        return pEntry ? pDoc->GetPageIndex(pEntry->page) : 0;
    };
    const int count = GetFrameCount();
    for (int i = 0; i < count; ++i) {
        int smallest = i;
        for (int j = i + 1; j < count; ++j)
            if (pageIndex(j) < pageIndex(smallest))
                smallest = j;
        if (smallest == i)
            continue;
        void* pInPlace = frames[i];
        frames[i] = frames[smallest];
        frames[smallest] = pInPlace;
    }
}

void CStory::RemoveEmptyFrameEntries()
{
    for (int i = GetFrameCount() - 1; i >= 0; --i) {
        StoryFrameEntry* pEntry = GetFrameEntry(i);
        if (pEntry && pEntry->frame)
            continue;
        delete pEntry;
        frames.RemoveAt(i);
    }
}

void CStory::DeleteFrameEntries()
{
    for (int i = GetFrameCount() - 1; i >= 0; --i)
        delete GetFrameEntry(i);
    frames.RemoveAll();
}
