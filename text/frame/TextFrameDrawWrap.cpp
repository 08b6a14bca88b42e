// The outlines a frame's text flows around: the wrapping objects of the frame's page whose
// outlines overlap the frame's own, gathered into a new flow region before the text is composed,
// and the area to redraw around a frame when its editing ends.
#include "text/frame/TextFrame.h"

#include <memory>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "model/ObjectView.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextFlowRegion.h"
#include "text/frame/WrapOutline.h"

namespace {

// The frame's own outline carries this mode: text flows within it.
constexpr int kFrameOwnWrapMode = 2;

// The objects that may wrap into the frame: those of the page its story places it on, or the
// selection when a picture of the selected objects alone is being rendered.
void GatherWrapCandidates(CTextFrame& frame, CObjectView* pView, CTelvaDoc& doc, CStory& story, CObList& candidates)
{
    if (pView != nullptr && pView->IsRenderingExport() && pView->IsRenderingSelectionOnly()) {
        const CObList& selection = pView->GetSelection();
        for (POSITION pos = selection.GetHeadPosition(); pos != nullptr;)
            candidates.AddTail(selection.GetNext(pos));
        if (POSITION pos = candidates.Find(&frame))
            candidates.RemoveAt(pos);
        return;
    }
    int index = 0;
    int master = 0;
    const int place = story.GetFrameIndex(&frame);
    const StoryFrameEntry* pEntry = place >= 0 ? story.GetFrameEntry(place) : nullptr;
    if (pEntry != nullptr && pEntry->page != nullptr) {
        index = doc.GetPageIndex(pEntry->page);
        master = pEntry->page->m_bMaster != 0;
    } else {
        doc.LocateObject(&frame, index, master);
    }
    doc.GetPageObjects(candidates, index, master);
    if (POSITION pos = candidates.Find(&frame))
        candidates.RemoveAt(pos);
}

std::unique_ptr<CWrapOutline> MakeOwnWrapOutline(CTextFrame& frame)
{
    auto own = std::make_unique<CWrapOutline>();
    own->Build(&frame, kFrameOwnWrapMode, frame.m_rcBounds);
    return own;
}

}  // namespace

int CTextFrame::PrepareWrapRegion(CObjectView* pView)
{
    CStory* pStory = GetStory();
    CTelvaDoc* pDoc = m_pDocument;
    std::vector<std::unique_ptr<CWrapOutline>> found;
    std::unique_ptr<CWrapOutline> own;
    if (pStory != nullptr && pDoc != nullptr) {
        CObList candidates;
        GatherWrapCandidates(*this, pView, *pDoc, *pStory, candidates);
        for (POSITION pos = candidates.GetHeadPosition(); pos != nullptr;) {
            CTelvaObj* pObj = static_cast<CTelvaObj*>(candidates.GetNext(pos));
            CRect common;
            // The bounds decide before any outline is built.
            if (pObj->m_nWrapMode == 0 || !common.IntersectRect(&pObj->m_rcBounds, &m_rcBounds))
                continue;
            if (!own)
                own = MakeOwnWrapOutline(*this);
            auto outline = std::make_unique<CWrapOutline>();
            if (!outline->Build(pObj, pObj->m_nWrapMode, m_rcBounds))
                continue;
            if (CBooleanOperation::PathsOverlap(own->path, own->bounds, outline->path, outline->bounds))
                found.push_back(std::move(outline));
        }
    }
    DeleteFlowRegion();
    if (found.empty()) {
        // A frame shape always flows its text within itself.
        if (frameShape == nullptr)
            return 0;
        own = MakeOwnWrapOutline(*this);
    }
    found.push_back(std::move(own));
    flowRegion = new CTextFlowRegion(textInsets.left, textInsets.top, textInsets.right, textInsets.bottom);
    flowRegion->FreeOutlines();
    for (std::unique_ptr<CWrapOutline>& outline : found)
        flowRegion->outlines.Add(outline.release());
    return static_cast<int>(flowRegion->outlines.GetSize());
}

BOOL CTextFrame::HasNoWrapOutlines(CObjectView* pView)
{
    return PrepareWrapRegion(pView) <= 0;
}

BOOL CTextFrame::HasWrappingObjects(CObjectView* pView)
{
    CStory* pStory = storyId > 0 ? GetStory() : nullptr;
    if (pStory == nullptr || pStory->GetFrameCount() == 0)
        return FALSE;
    const int count = PrepareWrapRegion(pView);
    // A frame shape's own outline is no wrapping object.
    return frameShape != nullptr ? count - 1 > 0 : count > 0;
}

CRect CTextFrame::GetWrapRedrawRect(CObjectView* pView)
{
    CRect area = m_rcBounds;
    CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : m_pDocument;
    if (pDoc == nullptr)
        return area;
    CObList shown;
    pDoc->GetVisibleObjects(shown);
    for (POSITION pos = shown.GetHeadPosition(); pos != nullptr;) {
        const CTelvaObj* pObj = static_cast<const CTelvaObj*>(shown.GetNext(pos));
        CRect common;
        if (pObj == this || pObj->m_bLocked != 0 || !common.IntersectRect(&pObj->m_rcBounds, &m_rcBounds))
            continue;
        area.UnionRect(&area, &pObj->m_rcBounds);
    }
    return area;
}
