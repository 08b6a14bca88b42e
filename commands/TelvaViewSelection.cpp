// What the commands, tools, panels and undo records ask of the selection: its rectangle, centre,
// size and kind, what must be redrawn after it moved, and a few services beside them.
#include "commands/TelvaView.h"

#include <algorithm>

#include "commands/FramePanels.h"
#include "commands/ObjectListWalk.h"
#include "core/CharFormat.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "text/frame/Story.h"

using ObjectListWalk::Any;
using ObjectListWalk::ForEach;

namespace {

// Half the side of the box drawn at the rotation centre, in twips.
constexpr int kCentreMarkHalf = 4;
// The largest character size a format may ask for: ten inches.
constexpr LONG kMaxCharSize = CTelvaView::kMaxFormatSize;
constexpr LONG kMaxLeading = CTelvaView::kMaxFormatLeading;

CRect Normalized(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

// One object gives its bounds as stored, a mirrored one reversed; several the union of their
// normalised bounds, in which an object without width or height adds nothing.
CRect BoundsOfList(const CObList& list, BOOL bSkipEmptyEntries)
{
    if (list.IsEmpty())
        return CRect(0, 0, 0, 0);
    CTelvaObj* pFirst = static_cast<CTelvaObj*>(list.GetHead());
    if (list.GetCount() == 1)
        return pFirst ? pFirst->m_rcBounds : CRect(0, 0, 0, 0);
    CRect united = pFirst ? pFirst->m_rcBounds : CRect(0, 0, 0, 0);
    ForEach(list, [&](CTelvaObj* pObj) {
        if (!pObj && bSkipEmptyEntries)
            return;
        const CRect bounds = Normalized(pObj->m_rcBounds);
        united.UnionRect(&united, &bounds);
    });
    return Normalized(united);
}

CPoint SelectionCentreOf(const CRect& rect)
{
    return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// The program's text frames are drawing objects first; the story's chain names them by their
// own class.
CTelvaObj* FrameObject(const StoryFrameEntry* pEntry)
{
    return pEntry ? reinterpret_cast<CTelvaObj*>(pEntry->frame) : nullptr;
}

// Composition reaches a story's frames as text frames.
BOOL HoldsOnlyTextFrames(const CStory& story)
{
    for (int f = 0; f < story.GetFrameCount(); ++f) {
        CTelvaObj* pObj = FrameObject(story.GetFrameEntry(f));
        if (pObj == nullptr || !pObj->IsTextFrame())
            return FALSE;
    }
    return TRUE;
}

}  // namespace

CRect CTelvaView::GetSelectionRect() const
{
    return BoundsOfList(m_selection, TRUE);
}

CRect CTelvaView::GetLockedRect() const
{
    return GetListRect(m_lockedList);
}

CRect CTelvaView::GetListRect(const CObList& list) const
{
    return BoundsOfList(list, FALSE);
}

CRect CTelvaView::UnionListRect(const CObList& list) const
{
    CRect united(0, 0, 0, 0);
    ForEach(list, [&](CTelvaObj* pObj) {
        const CRect bounds = Normalized(pObj->m_rcBounds);
        united.UnionRect(&united, &bounds);
    });
    return united;
}

void CTelvaView::GetSelectionCorners(CPoint corners[4]) const
{
    const CRect rect = GetSelectionRect();
    corners[0] = CPoint(rect.left, rect.top);
    corners[1] = CPoint(rect.right, rect.top);
    corners[2] = CPoint(rect.right, rect.bottom);
    corners[3] = CPoint(rect.left, rect.bottom);
}

CSize CTelvaView::GetSelectionSize()
{
    CTelvaObj* pOnly = GetSingleSelected();
    if (pOnly && m_nSelectionKind == kSelectionKindFramed) {
        // A framed object's size is that of its rotated frame, not of its bounds.
        CSize size(0, 0);
        pOnly->GetSize(size);
        return size;
    }
    const CRect rect = GetSelectionRect();
    return CSize(rect.right - rect.left, rect.bottom - rect.top);
}

CPoint CTelvaView::GetSelectionCenter()
{
    CTelvaObj* pOnly = GetSingleSelected();
    if (pOnly && (m_nSelectionKind == kSelectionKindFramed || pOnly->IsBlendObject())) {
        CPoint centre(0, 0);
        pOnly->GetCenter(centre);
        return centre;
    }
    m_rcSelectionCopy = GetSelectionRect();
    return SelectionCentreOf(m_rcSelectionCopy);
}

CPoint CTelvaView::GetSelectionTopLeft()
{
    if (CTelvaObj* pOnly = GetSingleSelected())
        return pOnly->m_rcBounds.TopLeft();
    m_rcSelectionCopy = GetSelectionRect();
    return m_rcSelectionCopy.TopLeft();
}

CRect CTelvaView::GetSelectionRedrawRect()
{
    return GetRedrawRectWithWrap(GetSelectionRect());
}

CRect CTelvaView::GetRedrawRectWithWrap(CRect rect)
{
    if (GetCurrentTool() == kRotateTool) {
        const CPoint& c = m_ptRotateCenter;
        const BOOL bInside = c.x >= rect.left && c.x < rect.right && c.y >= rect.top && c.y < rect.bottom;
        if (!bInside) {
            const CRect mark(c.x - kCentreMarkHalf, c.y - kCentreMarkHalf, c.x + kCentreMarkHalf,
                             c.y + kCentreMarkHalf);
            rect.UnionRect(&rect, &mark);
        }
    }
    ForEach(m_selection, [&](CTelvaObj* pObj) {
        if (!pObj || pObj->m_nWrapMode == 0)
            return;
        const CRect wrapped = GetWrapAffectedRect(pObj);
        if (!wrapped.IsRectEmpty())
            rect.UnionRect(&rect, &wrapped);
    });
    rect.NormalizeRect();
    return rect;
}

int CTelvaView::GetSelectionKind() const
{
    if (CTelvaObj* pOnly = GetSingleSelected())
        return pOnly->GetObjectKind();
    int counts[6] = {};
    ForEach(m_selection, [&](CTelvaObj* pObj) {
        const int kind = pObj ? pObj->GetObjectKind() : 0;
        if (kind >= 1 && kind <= 5)
            ++counts[kind];
    });
    const int c1 = counts[1], c2 = counts[2], c3 = counts[3], c4 = counts[4], c5 = counts[5];
    if (c1 > 0 && c2 == 0 && c3 == 0 && c4 == 0 && c5 == 0)
        return kSelectionKindShapes;
    if (c1 == 0 && c2 > 0 && c3 == 0 && c4 == 0 && c5 == 0)
        return kSelectionKindFramed;
    if (c2 == 0 && c4 == 0 && c5 == 0)
        return kSelectionKindFixed;
    if (c3 == 0 && c5 == 0)
        return kSelectionKindMixed;
    return kSelectionKindMixedFixed;
}

int CTelvaView::GetSelectionMinSize()
{
    if (CTelvaObj* pOnly = GetSingleSelected())
        return pOnly->GetMinimumSize();
    return 20;
}

int CTelvaView::GetHandleSize() const
{
    // Half a handle at the output resolution, in twips; never under 2.
    const int dpi = m_renderSettings.dpiX > 0 ? m_renderSettings.dpiX : 96;
    const int half = 1440 / dpi / 2;
    return half < 2 ? 2 : half;
}

void CTelvaView::NotifySelectionSelected()
{
    ForEach(m_selection, [](CTelvaObj* pObj) {
        if (pObj)
            pObj->ResetActivePart();
    });
}

BOOL CTelvaView::HasExportableObjects()
{
    if (!m_selection.IsEmpty())
        return Any(m_selection, [](CTelvaObj* pObj) { return pObj->CanExportSelected(); });
    CObList shown;
    if (CTelvaDoc* pDoc = GetDocument())
        pDoc->GetVisibleObjects(shown);
    return Any(shown, [](CTelvaObj* pObj) { return pObj->CanExportSelected(); });
}

BOOL CTelvaView::IsCharFormatSizeValid(const CharFormat* pFormat)
{
    if (!pFormat)
        return FALSE;
    // Magnitudes are taken in 64 bits: the negation of the smallest LONG does not fit.
    const auto magnitude = [](LONG value) { return value < 0 ? -static_cast<long long>(value) : value; };
    if (pFormat->mask & CharFormat::kMaskSize)
        return magnitude(pFormat->size) <= kMaxCharSize;
    // Without a size the leading is held to what the largest size may ask for.
    if (pFormat->mask & CharFormat::kMaskLeading)
        return magnitude(pFormat->leading) <= kMaxLeading;
    return TRUE;
}

// ---- Wrapped text and the reflow list -------------------------------------------------------

CRect CTelvaView::GetWrapAffectedRect(CTelvaObj* pObj)
{
    CRect affected(0, 0, 0, 0);
    CTelvaDoc* pDoc = GetDocument();
    if (!pObj || !pDoc)
        return affected;
    const CRect bounds = Normalized(pObj->m_rcBounds);
    CObList shown;
    pDoc->GetVisibleObjects(shown);
    ForEach(shown, [&](CTelvaObj* pFrame) {
        if (!pFrame || !pFrame->IsWrapTarget())
            return;
        const CRect frameBounds = Normalized(pFrame->m_rcBounds);
        CRect common;
        if (!common.IntersectRect(&frameBounds, &bounds))
            return;
        affected.UnionRect(&affected, &frameBounds);
        AddStoryFramesAfter(pFrame, affected);
    });
    return affected;
}

void CTelvaView::AddStoryFramesAfter(CTelvaObj* pFrame, CRect& affected)
{
    CTelvaDoc* pDoc = GetDocument();
    for (INT_PTR s = 0; s < pDoc->m_stories.GetSize(); ++s) {
        CStory* pStory = static_cast<CStory*>(pDoc->m_stories[s]);
        if (!pStory || !pStory->HoldsFrame(pFrame))
            continue;
        const int index = pStory->GetFrameIndex(pFrame);
        // The text that flows on into the later frames moves with it.
        for (int i = index + 1; i < pStory->GetFrameCount(); ++i) {
            const StoryFrameEntry* pEntry = pStory->GetFrameEntry(i);
            CTelvaObj* pLater = FrameObject(pEntry);
            if (pLater && pDoc->IsFrameVisible(pEntry->page)) {
                const CRect laterBounds = Normalized(pLater->m_rcBounds);
                affected.UnionRect(&affected, &laterBounds);
            }
        }
        AddToReflowList(static_cast<LONG>(pStory->storyId), index);
        return;
    }
}

void CTelvaView::AddToReflowList(LONG nStoryId, int nFrame)
{
    for (INT_PTR i = 0; i < m_reflowList.GetSize(); ++i) {
        auto* pRecord = static_cast<ReflowEntry*>(m_reflowList[i]);
        if (pRecord->storyId != nStoryId)
            continue;
        if (nFrame < pRecord->first)
            pRecord->first = nFrame;
        if (nFrame > pRecord->last)
            pRecord->last = nFrame;
        return;
    }
    m_reflowList.Add(new ReflowEntry{nStoryId, nFrame, nFrame});
}

CTelvaView::ReflowEntry CTelvaView::GetReflowEntry(INT_PTR nIndex) const
{
    return *static_cast<const ReflowEntry*>(m_reflowList[nIndex]);
}

void CTelvaView::ClearReflowList()
{
    for (INT_PTR i = 0; i < m_reflowList.GetSize(); ++i)
        delete static_cast<ReflowEntry*>(m_reflowList[i]);
    m_reflowList.RemoveAll();
}

void CTelvaView::ReflowWrappedStories()
{
    // A moved or changed wrapping object changes where every frame of the listed stories lays
    // its text out: each story is composed again from its first frame, and the listed frames and
    // those after them are repainted with their new lines.
    CTelvaDoc* pDoc = GetDocument();
    for (INT_PTR i = 0; pDoc && i < m_reflowList.GetSize(); ++i) {
        const auto* pRecord = static_cast<ReflowEntry*>(m_reflowList[i]);
        CStory* pStory = pDoc->FindStory(static_cast<DWORD>(pRecord->storyId));
        if (pStory == nullptr)
            continue;
        if (HoldsOnlyTextFrames(*pStory))
            pStory->PrepareFrames(this, 0, pStory->GetFrameCount() - 1);
        for (int f = std::max(pRecord->first, 0); f < pStory->GetFrameCount(); ++f)
            if (CTelvaObj* pFrame = FrameObject(pStory->GetFrameEntry(f)))
                InvalidateObject(pFrame);
    }
    ClearReflowList();
}

// ---- The panels that show the selection ------------------------------------------------------

void CTelvaView::UpdateTransformPages()
{
    RefreshTransformPanel();
    // The position the Transformation panel shows for several objects is kept with the view.
    if (m_selection.GetCount() > 1)
        m_rcSelectionCopy = GetSelectionRect();
    CFramePanels* pPanels = CFramePanels::Find();
    if (pPanels)
        pPanels->UpdateColorPanels();
    UpdateColorPanelsFromSelection();
    CTelvaObj* pOnly = GetSingleSelected();
    if (!pOnly)
        return;
    pOnly->UpdateEffectPanels(this);
    if (pPanels && pOnly->UsesTextRuler())
        pPanels->UpdateTextPanels();
}
