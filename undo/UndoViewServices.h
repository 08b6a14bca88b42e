// What the undo records ask of the view beyond the object model's questions: switching tools,
// the handle and resize operations that end a drag, the rotation centre and drag state, and the
// bookkeeping of deleted objects. The application registers the view's own answers; until then
// (and for what the view does not answer itself) the records' transforms go to the objects.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaDoc;
class CTelvaObj;
class CTelvaView;

class CUndoViewServices {
public:
    virtual ~CUndoViewServices() = default;

    // The registered services, or a set that works on the objects alone.
    static void Register(CUndoViewServices* pServices);
    static CUndoViewServices& Get();

    // ---- Tools ------------------------------------------------------------------------------
    // Switches from the current tool to another one the way the tool commands do.
    virtual void ChangeTool(CTelvaView* pView, int nFrom, int nTo);
    // The current tool ends what it is doing (a curve or shape in progress).
    virtual void EndCurrentTool(CTelvaView* pView);
    // Back to the select tool from the shape or the edit-text tool, which edit one object.
    void LeaveEditingTools(CTelvaView* pView);
    // The Bezier or polygon tool forgets the curve it was building.
    virtual void ForgetCurveInProgress(CTelvaView* pView);
    // The first selected object stops editing its text.
    virtual void PrepareFirstSelected(CTelvaView* pView);

    // ---- Handles and resizing ---------------------------------------------------------------
    // Moves one handle of the selection to a point as the end of a handle drag does: a single
    // object moves its own handle, several objects are resized with the selection rectangle.
    virtual void MoveSelectionHandle(CTelvaView* pView, int nHandle, CPoint point);
    // Moves that handle of the normalised selection rectangle to the point and maps every
    // selected object into the new rectangle; answers the new rectangle.
    virtual CRect ResizeSelection(CTelvaView* pView, int nHandle, CPoint point);
    // The bounding rectangle of the listed objects.
    virtual CRect GetListRect(CTelvaView* pView, const CObList& objects);

    // ---- View state -------------------------------------------------------------------------
    virtual CPoint GetRotationCentre(CTelvaView* pView);
    virtual void SetRotationCentre(CTelvaView* pView, CPoint centre);
    // The two values of the current drag (the shape tool's node-editing mode and hit code).
    virtual void GetDragState(CTelvaView* pView, int state[2]);
    virtual void SetDragState(CTelvaView* pView, const int state[2]);
    // The handle the current drag moves.
    virtual void SetDragHandle(CTelvaView* pView, int nHandle);
    // The length of a number of device pixels in document units.
    virtual int DeviceToDocLength(CTelvaView* pView, int nPixels);

    // ---- Objects leaving and coming back ----------------------------------------------------
    virtual BOOL IsRegroupListEmpty(CTelvaView* pView);
    virtual void RemoveFromRegroupList(CTelvaView* pView, CObList* pObjects);
    // The regroup list (what Arrange > Regroup groups again) becomes the listed objects; null
    // empties it.
    virtual void SetRegroupList(CTelvaView* pView, const CObList* pObjects);
    // The locked rectangle follows the locked list and its marks are redrawn.
    virtual void RefreshLockedRect(CTelvaView* pView);
    // TRUE when a selected object that text wraps around overlaps a text frame shown.
    virtual BOOL SelectionWrapsText(CTelvaView* pView);
    // An object about to leave the document gives its picture back (and a story frame its link).
    virtual void UnlinkObject(CTelvaView* pView, CTelvaObj* pObj, CObList& links);
    virtual void UpdateStatusPane(CTelvaView* pView, int nPane);
};
