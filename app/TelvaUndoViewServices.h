// The program's view answering the undo records: each call goes to CTelvaView where the view
// has the operation, else to the records' own work on the objects.
#pragma once

#include "undo/UndoViewServices.h"

class CTelvaUndoViewServices : public CUndoViewServices {
public:
    void ChangeTool(CTelvaView* pView, int nFrom, int nTo) override;
    void EndCurrentTool(CTelvaView* pView) override;
    void PrepareFirstSelected(CTelvaView* pView) override;
    void MoveSelectionHandle(CTelvaView* pView, int nHandle, CPoint point) override;
    CRect GetListRect(CTelvaView* pView, const CObList& objects) override;
    CPoint GetRotationCentre(CTelvaView* pView) override;
    void SetRotationCentre(CTelvaView* pView, CPoint centre) override;
    void GetDragState(CTelvaView* pView, int state[2]) override;
    void SetDragState(CTelvaView* pView, const int state[2]) override;
    int DeviceToDocLength(CTelvaView* pView, int nPixels) override;
    BOOL IsRegroupListEmpty(CTelvaView* pView) override;
    void RemoveFromRegroupList(CTelvaView* pView, CObList* pObjects) override;
    void SetRegroupList(CTelvaView* pView, const CObList* pObjects) override;
    void RefreshLockedRect(CTelvaView* pView) override;
    BOOL SelectionWrapsText(CTelvaView* pView) override;
    void UnlinkObject(CTelvaView* pView, CTelvaObj* pObj, CObList& links) override;
    void UpdateStatusPane(CTelvaView* pView, int nPane) override;
};
