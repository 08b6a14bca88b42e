// What the view gives the objects, undo records and stories it shows through the object view.
#include "app/TelvaView.h"

#include "app/EffectRollups.h"
#include "app/ViewTool.h"
#include "dialogs/PenSizeDlg.h"

void CTelvaView::GetViewClientRect(CRect& rect) { GetClientRect(&rect); }

void CTelvaView::ClientToScreenPoint(CPoint& point) { ClientToScreen(&point); }

BOOL CTelvaView::HasMouseCapture() { return HasCapture(); }

void CTelvaView::ReleaseMouseCapture() { ReleaseCapture(); }

void CTelvaView::SetSelectionList(const CObList& objects)
{
    if (&objects == &m_selection)
        return;
    m_selection.RemoveAll();
    m_selection.AddTail(const_cast<CObList*>(&objects));
}

void CTelvaView::AddListToSelection(const CObList& objects)
{
    if (&objects != &m_selection)
        m_selection.AddTail(const_cast<CObList*>(&objects));
}

void CTelvaView::SetLockedList(const CObList& objects)
{
    if (&objects == &m_lockedList)
        return;
    m_lockedList.RemoveAll();
    m_lockedList.AddTail(const_cast<CObList*>(&objects));
}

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
