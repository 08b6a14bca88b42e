// Recomposing a story's chain of frames, frame after frame in chain order: composing a frame
// fixes where the next one begins, so a reflow always runs from the first changed frame on.
#include "text/frame/Story.h"

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/TextFrame.h"

namespace {

CTextFrame* FrameOfEntry(const StoryFrameEntry* pEntry)
{
    return pEntry ? pEntry->frame : nullptr;
}

// The frames after index up to last show nothing: they start and end at the text's end.
void EmptyFramesUpTo(const CStory& story, int index, int last)
{
    const LONG length = story.GetTextLength();
    for (int i = index + 1; i <= last; ++i) {
        if (CTextFrame* pFrame = FrameOfEntry(story.GetFrameEntry(i))) {
            pFrame->firstChar = length;
            pFrame->lastChar = length;
            pFrame->RemoveLayoutLinesFrom(0);
        }
    }
}

}  // namespace

void CStory::ReflowFrames(CObjectView* pView, int first, int last)
{
    if (pView == nullptr)
        return;
    last = std::min(last, GetFrameCount() - 1);
    first = std::max(first, 0);
    const LONG length = GetTextLength();
    CTelvaDoc* pDoc = pView->GetDocument();
    CDC* pDC = pView->CreateClientDC();
    if (pDC == nullptr) {
        // A view without a window draws nothing; the frames are composed all the same.
        PrepareFrames(pView, first, last);
        return;
    }
    pView->PrepareDC(pDC);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    for (int i = first; i <= last; ++i) {
        const StoryFrameEntry* pEntry = GetFrameEntry(i);
        CTextFrame* pFrame = FrameOfEntry(pEntry);
        if (pFrame == nullptr)
            continue;
        if (pDoc != nullptr && !pDoc->IsFrameVisible(pEntry->page)) {
            pFrame->PrepareLinePartion(pDC, pView);
        } else if (pFrame->firstChar > length - 1) {
            pFrame->EraseFrame(pDC, pView);
            pFrame->DrawFrame(pDC, pView);
            EmptyFramesUpTo(*this, i, last);
        } else {
            pFrame->EraseFrame(pDC, pView);
            pFrame->Draw(pDC, pView);
            if (pFrame->lastChar == length - 1)
                EmptyFramesUpTo(*this, i, last);
        }
    }
    pDC->SetBkMode(oldMode);
    delete pDC;
}

void CStory::PrepareFrames(CObjectView* pView, int first, int last)
{
    if (pView == nullptr)
        return;
    const BOOL bOwnMeasureDC = pView->GetMeasureDC() == nullptr;
    if (bOwnMeasureDC)
        pView->SetMeasureDC(1);
    if (CDC* pDC = pView->GetMeasureDC()) {
        for (int i = std::max(first, 0); i <= std::min(last, GetFrameCount() - 1); ++i) {
            if (CTextFrame* pFrame = FrameOfEntry(GetFrameEntry(i)))
                pFrame->PrepareLinePartion(pDC, pView);
        }
    }
    if (bOwnMeasureDC)
        pView->SetMeasureDC(0);
}

void CStory::RecomposeAll(CObjectView* pView)
{
    charPositions.SetSize(GetTextLength());
    charKerning.SetSize(GetTextLength());
    PrepareFrames(pView, 0, GetFrameCount() - 1);
}
