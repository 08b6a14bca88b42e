// What the view gives the objects, undo records and stories it shows through the object view.
#include <algorithm>

#include "commands/TelvaView.h"

#include "app/tools/InteractiveTool.h"
#include "app/tools/TextLinkTool.h"
#include "app/tools/ViewTool.h"
#include "commands/EffectRollups.h"
#include "platform/mfc/PtrList.h"
#include "commands/ToolInteraction.h"
#include "dialogs/PenSizeDlg.h"

namespace {

// The list holds the objects instead; handing a list itself leaves it as it is.
void ReplaceList(CObList& list, const CObList& objects)
{
    // RemoveAll runs before the append, so with the same list on both sides the objects would be
    // gone before they could be copied back.
    if (&list == &objects)
        return;
    list.RemoveAll();
    // AddTail takes a non-const list, hence the cast. Only the pointers are appended, in their
    // order, so both lists then refer to the same objects.
    list.AddTail(const_cast<CObList*>(&objects));
}

}  // namespace

void CTelvaView::GetViewClientRect(CRect& rect) { GetClientRect(&rect); }

void CTelvaView::ClientToScreenPoint(CPoint& point) { ClientToScreen(&point); }

BOOL CTelvaView::HasMouseCapture() { return HasCapture(); }

void CTelvaView::ReleaseMouseCapture() { ReleaseCapture(); }

// Only the list changes: m_rcSelection, the stored bounds, is not recomputed here and nothing is
// repainted.
void CTelvaView::SetSelectionList(const CObList& objects) { ReplaceList(m_selection, objects); }

// Appends at the tail, so the head of the selection stays the same unless the list was empty.
// Duplicates are not looked for, and handing in the selection itself changes nothing.
void CTelvaView::AddListToSelection(const CObList& objects)
{
    if (&objects != &m_selection)
        m_selection.AddTail(const_cast<CObList*>(&objects));
}

void CTelvaView::SetLockedList(const CObList& objects) { ReplaceList(m_lockedList, objects); }

// The new rectangle is stored first and then invalidated. The area the old one covered is not
// repainted from here.
void CTelvaView::RefreshLockedRect()
{
    m_rcLocked = GetLockedRect();
    InvalidateTrackerRect(m_rcLocked);
}

// A null pointer just empties the list.
void CTelvaView::SetRegroupList(const CObList* pObjects)
{
    m_regroupList.RemoveAll();
    if (pObjects)
        m_regroupList.AddTail(const_cast<CObList*>(pObjects));
}

void CTelvaView::EndCurrentTool()
{
    if (CViewTool* pTool = CViewTool::FindTool(GetCurrentTool()))
        pTool->EndTool(this);
}

// The source of all the drag state below. An interaction that a tool holds for this view comes
// first, and m_pReplayDrag stands in when there is none. Both may be null, so the getters then
// return zero or FALSE and the setters drop their value: after SetToolState(3) with no
// interaction, GetToolState still gives 0.
CToolInteraction* CTelvaView::GetCurrentInteraction() const
{
    CToolInteraction* pInteraction = CViewTool::FindInteraction(this);
    return pInteraction ? pInteraction : m_pReplayDrag;
}

CRect CTelvaView::GetTrackRect() const
{
    const CToolInteraction* pInteraction = GetCurrentInteraction();
    return pInteraction ? pInteraction->GetTrackRect() : CRect(0, 0, 0, 0);
}

void CTelvaView::SetTrackRect(const CRect& rect)
{
    if (CToolInteraction* pInteraction = GetCurrentInteraction())
        pInteraction->SetTrackRect(rect);
}

int CTelvaView::GetDragHandle() const
{
    const CToolInteraction* pInteraction = GetCurrentInteraction();
    return pInteraction ? pInteraction->GetDragHandle() : 0;
}

void CTelvaView::SetDragHandle(int nHandle)
{
    if (CToolInteraction* pInteraction = GetCurrentInteraction())
        pInteraction->SetDragHandle(nHandle);
}

CPoint CTelvaView::GetDragAnchor() const
{
    const CToolInteraction* pInteraction = GetCurrentInteraction();
    return pInteraction ? pInteraction->GetDragAnchor() : CPoint(0, 0);
}

void CTelvaView::SetDragAnchor(CPoint point)
{
    if (CToolInteraction* pInteraction = GetCurrentInteraction())
        pInteraction->SetDragAnchor(point);
}

int CTelvaView::GetToolState() const
{
    const CToolInteraction* pInteraction = GetCurrentInteraction();
    return pInteraction ? pInteraction->GetToolState() : 0;
}

void CTelvaView::SetToolState(int nState)
{
    if (CToolInteraction* pInteraction = GetCurrentInteraction())
        pInteraction->SetToolState(nState);
}

BOOL CTelvaView::IsHandleHit() const
{
    const CToolInteraction* pInteraction = GetCurrentInteraction();
    return pInteraction ? pInteraction->IsHandleHit() : FALSE;
}

void CTelvaView::SetHandleHit(BOOL bHit)
{
    if (CToolInteraction* pInteraction = GetCurrentInteraction())
        pInteraction->SetHandleHit(bHit);
}

BOOL CTelvaView::IsNodeOnPoint() const
{
    const CToolInteraction* pInteraction = GetCurrentInteraction();
    return pInteraction ? pInteraction->IsNodeOnPoint() : FALSE;
}

void CTelvaView::SetNodeOnPoint(BOOL bOnPoint)
{
    if (CToolInteraction* pInteraction = GetCurrentInteraction())
        pInteraction->SetNodeOnPoint(bOnPoint);
}

BOOL CTelvaView::AreHandlesHidden() const
{
    const CToolInteraction* pInteraction = GetCurrentInteraction();
    return pInteraction ? pInteraction->AreHandlesHidden() : FALSE;
}

// Clears the flag only, without invalidating anything. With no interaction there is nothing to
// clear, as AreHandlesHidden already answers FALSE.
void CTelvaView::StopHidingHandles()
{
    if (CToolInteraction* pInteraction = GetCurrentInteraction())
        pInteraction->SetHandlesHidden(FALSE);
}

// Goes through every registered tool, not just the current one, because a tool that is no longer
// current may still hold an interaction for this view.
void CTelvaView::EndToolInteractions()
{
    CPtrList& tools = CViewTool::GetToolList();
    for (POSITION pos = tools.GetHeadPosition(); pos;) {
        // The list stores untyped pointers, so each is first cast to CViewTool; the dynamic_cast
        // then passes over tools that keep no interactions. GetNext has already moved pos on
        // before the tool is called.
        if (auto* pTool = dynamic_cast<CInteractiveTool*>(static_cast<CViewTool*>(tools.GetNext(pos))))
            pTool->EndInteractionsOf(this);
    }
}

int CTelvaView::GetLinkMode() const { return CTextLinkTool::Get()->GetLinkMode(this); }

// ---- Text frame chains ----------------------------------------------------------------------------

CTelvaObj* CTelvaView::GetLinkSource() const { return CTextLinkTool::Get()->GetLinkSource(this); }

// Does nothing when the whole rectangle is already in the window, which is tested in document
// coordinates.
void CTelvaView::ScrollRectIntoView(const CRect& rect)
{
    CRect client;
    GetClientRect(&client);
    CRect shown = client;
    ClientToDocRect(shown);
    shown.NormalizeRect();
    CRect wanted = rect;
    wanted.NormalizeRect();
    CRect common;
    // IntersectRect fails for an empty rectangle, so one without width or height is centred even
    // if it lies in view. So is one larger than the window, since the common part is then smaller
    // than it.
    if (common.IntersectRect(&shown, &wanted) && common == wanted)
        return;
    // The rectangle's centre comes to the window's centre.
    CPoint target = wanted.CenterPoint();
    DocToClient(target);
    // Adding the scroll position turns the window pixel into a position in the whole scrolled
    // area. With a window 800 wide, a centre at pixel 300 and a scroll of 500, the sum is 800 and
    // the new scroll 400, which puts the point at pixel 400. Results below 0 are held at 0.
    target += GetScrollPosition();
    ScrollToDevicePos(std::max<LONG>(target.x - client.Width() / 2, 0), std::max<LONG>(target.y - client.Height() / 2, 0));
    RefreshScrollBars();
}

void CTelvaView::ShowContourParameters(const ContourParams& params)
{
    CEffectRollups::Get().ShowContourParameters(params);
}

void CTelvaView::ShowShadowParameters(const ShadowParams& params)
{
    CEffectRollups::Get().ShowShadowParameters(params);
}

void CTelvaView::ShowExtrudeParameters(const ExtrudeParameterBlock& params)
{
    CEffectRollups::Get().ShowExtrudeParameters(params);
}

void CTelvaView::ShowBlendParameters(const BlendParams& params) { CEffectRollups::Get().ShowBlendParameters(params); }

// nSize is both the value first shown and the answer; it is left alone unless the dialog ends with
// OK.
BOOL CTelvaView::AskPenSize(UINT& nSize)
{
    CPenSizeDlg dialog;
    dialog.m_nPenSize = nSize;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    nSize = dialog.m_nPenSize;
    return TRUE;
}
