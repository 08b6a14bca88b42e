#include "undo/UndoHandleReplay.h"

#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "model/UndoLiveObjects.h"
#include "model/ViewServices.h"
#include "model/ViewUpdateHint.h"
#include "undo/UndoViewServices.h"

void CUndoHandleReplay::Begin(CUndoAction& record, CTelvaDoc* pDoc, CTelvaView* pView, CObList& live)
{
    record.ActivatePage(pDoc, pView);
    CUndoAction::Erase(pDoc, pView, ViewUpdateHint::kRedrawAll, nullptr);
    CUndoLiveObjects::Select(pDoc, pView, record.m_objects, live);
    CViewServices& view = CViewServices::Get();
    view.GetStoredSelectionRect(pView) = view.GetSelectionRect(pView);
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, nullptr);
    if (CCurrentTool::Get() != record.m_nTool)
        CUndoViewServices::Get().ChangeTool(pView, CCurrentTool::Get(), record.m_nTool);
}

BOOL CUndoHandleReplay::ResizeFrameAbout(CTelvaView* pView, const CObList& live, int nHandle, CPoint point,
                                         CPoint centre)
{
    if (live.GetCount() != 1 || CViewServices::Get().GetSelectionKind(pView) != 2)
        return FALSE;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(live.GetHead());
    CUndoViewServices::Get().SetRotationCentre(pView, centre);
    pObj->SaveFrameCoords(centre.x, centre.y);
    pObj->ResizeBoundsByHandle(nHandle, point.x, point.y, pView);
    pObj->FreeFrameCoords(pView);
    return TRUE;
}
