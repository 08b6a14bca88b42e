// What the view gives the objects, undo records and stories it shows through the object view.
#include "commands/TelvaView.h"

#include "app/tools/ViewTool.h"
#include "commands/EffectRollups.h"
#include "commands/ToolInteraction.h"
#include "dialogs/PenSizeDlg.h"

namespace {

// The list holds the objects instead; handing a list itself leaves it as it is.
void ReplaceList(CObList& list, const CObList& objects)
{
    if (&list == &objects)
        return;
    list.RemoveAll();
    list.AddTail(const_cast<CObList*>(&objects));
}

}  // namespace

CToolInteraction* CTelvaView::GetCurrentInteraction() const
{
    CViewTool* pTool = GetCurrentToolObject();
    return pTool ? pTool->GetInteraction() : nullptr;
}

// The drag state the objects read and set belongs to the current tool's drag in progress; the
// view's own fields serve the tools that keep no interaction yet.
CRect CTelvaView::GetTrackRect() const
{
    const CToolInteraction* pDrag = GetCurrentInteraction();
    return pDrag ? pDrag->GetTrackRect() : m_rcTrack;
}

void CTelvaView::SetTrackRect(const CRect& rect)
{
    if (CToolInteraction* pDrag = GetCurrentInteraction())
        pDrag->SetTrackRect(rect);
    else
        m_rcTrack = rect;
}

int CTelvaView::GetDragHandle() const
{
    const CToolInteraction* pDrag = GetCurrentInteraction();
    return pDrag ? pDrag->GetDragHandle() : m_nDragHandle;
}

void CTelvaView::SetDragHandle(int nHandle)
{
    if (CToolInteraction* pDrag = GetCurrentInteraction())
        pDrag->SetDragHandle(nHandle);
    else
        m_nDragHandle = nHandle;
}

CPoint CTelvaView::GetDragAnchor() const
{
    const CToolInteraction* pDrag = GetCurrentInteraction();
    return pDrag ? pDrag->GetDragAnchor() : m_ptDragAnchor;
}

void CTelvaView::SetDragAnchor(CPoint point)
{
    if (CToolInteraction* pDrag = GetCurrentInteraction())
        pDrag->SetDragAnchor(point);
    else
        m_ptDragAnchor = point;
}

void CTelvaView::GetViewClientRect(CRect& rect) { GetClientRect(&rect); }

void CTelvaView::ClientToScreenPoint(CPoint& point) { ClientToScreen(&point); }

BOOL CTelvaView::HasMouseCapture() { return HasCapture(); }

void CTelvaView::ReleaseMouseCapture() { ReleaseCapture(); }

void CTelvaView::SetSelectionList(const CObList& objects) { ReplaceList(m_selection, objects); }

void CTelvaView::AddListToSelection(const CObList& objects)
{
    if (&objects != &m_selection)
        m_selection.AddTail(const_cast<CObList*>(&objects));
}

void CTelvaView::SetLockedList(const CObList& objects) { ReplaceList(m_lockedList, objects); }

void CTelvaView::RefreshLockedRect()
{
    m_rcLocked = GetLockedRect();
    InvalidateTrackerRect(m_rcLocked);
}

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

BOOL CTelvaView::AskPenSize(UINT& nSize)
{
    CPenSizeDlg dialog;
    dialog.m_nPenSize = nSize;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    nSize = dialog.m_nPenSize;
    return TRUE;
}
