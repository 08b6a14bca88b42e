#include "undo/UndoFormatChange.h"

#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"

CUndoFormatChange::CUndoFormatChange(WORD nAction, int nPage, int bMaster, int nTool, CObList* pObjects)
    : CUndoAction(nAction, nPage, bMaster, nTool, pObjects)
{
}

void CUndoFormatChange::GetLeaves(CPtrList& leaves)
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(m_objects.GetNext(pos))->AddToList(leaves);
}

void CUndoFormatChange::BeginChange(CTelvaDoc* pDoc, CTelvaView* pView)
{
    ActivatePage(pDoc, pView);
    SelectList(pView, m_objects);
    if (pView)
        CViewServices::Get().InvalidateTrackerRect(pView, CViewServices::Get().GetStoredSelectionRect(pView));
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_objects);
}

void CUndoFormatChange::EndChange(CTelvaDoc* pDoc, CTelvaView* pView)
{
    if (pView) {
        CViewServices& services = CViewServices::Get();
        CRect& handles = services.GetStoredSelectionRect(pView);
        handles = services.GetSelectionRect(pView);
        services.SetRotationCentre(pView, handles.CenterPoint());
        services.InvalidateTrackerRect(pView, handles);
    }
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_objects);
}
