// The select tool (id 0): selects by click and rubber band, moves the selection, drags its
// handles and starts the editing of a double-clicked object. The drawing tools hand it their
// moves while they size a new object (the view's m_bHandlesHidden is set while they create).
#pragma once

#include "app/tools/ViewTool.h"

class CTelvaObj;

class CSelectTool : public CViewTool {
public:
    CSelectTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;

    // The select tool object of the tool list.
    static CSelectTool* Get();

protected:
    // The rotate and skew mode is the same tool under its own id.
    explicit CSelectTool(int nToolId);

    BOOL IsOwnToolCurrent() const;

private:
    // Press.
    int HitTestHandle(CTelvaView* pView, const CPoint& docPt, CPoint& handlePoint);
    void PressObject(CTelvaView* pView, UINT nFlags, CTelvaObj* pObj);
    void PressEmptySpace(CTelvaView* pView, UINT nFlags, const CPoint& point);
    // Moves.
    void MoveRubberBand(CTelvaView* pView, const CPoint& point);
    void MoveTrackedSelection(CTelvaView* pView, UINT nFlags, const CPoint& point, const CPoint& docPt);
    void BeginTracking(CTelvaView* pView, const CPoint& docPt);
    BOOL ScrollIfOutside(CTelvaView* pView, const CPoint& point, const CPoint& docPt);
    void MoveCreatedObject(CTelvaView* pView, UINT nFlags, const CPoint& point, const CPoint& docPt);
    // A move that leaves the document window's frame becomes a drag and drop of the selection.
    static BOOL IsOutsideDocumentFrame(CTelvaView* pView, const CPoint& point);
    void DragOutOfView(CTelvaView* pView);
    void SetDragCursor(CTelvaView* pView);
    void HoverCursor(CTelvaView* pView, UINT nFlags, const CPoint& point);
    // Without the capture: the handle cursor over a handle of the one selected line or blend.
    void HoverSingleObject(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pObj);
    void MoveLine(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pLine);
    // A blend with both ends is dragged by its own active part.
    void MoveBlend(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pBlend);
    void BeginBlendTracking(CTelvaView* pView, CTelvaObj* pBlend);
    // Releases.
    void ReleaseRubberBand(CTelvaView* pView);
    void ReleaseTrackedDrag(CTelvaView* pView);
    void ReleaseOutlineDrag(CTelvaView* pView);
    void ReleaseLiveDrag(CTelvaView* pView);
    void ReleaseLine(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pLine);
    void ReleaseBlend(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pBlend);
    void FinishBlendDrag(CTelvaView* pView, CTelvaObj* pBlend);
    // The area a blend drag repaints: the rectangle with its wrapped text, four pixels wider.
    static void InvalidateBlendArea(CTelvaView* pView, BOOL bErase);
    // The focus rectangle of the rubber band, from s_downPoint to the corner (XOR).
    static void DrawBand(CTelvaView* pView, const CPoint& corner);
};
