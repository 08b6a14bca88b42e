// The select tool (id 0): selects by click and rubber band, moves the selection, drags its
// handles and starts the editing of a double-clicked object. Each press makes the drag it
// begins (a CSelectionDrag or a CRubberBandDrag), which the tool owns until the release or Esc.
// The drawing tools hand it their moves while they size a new object (their creation drag
// hides the selection's handles meanwhile); those moves read and write that drag, the current
// tool's interaction, not one of the select tool's own.
#pragma once

#include <memory>

#include "app/tools/InteractiveTool.h"

class CRubberBandDrag;
class CSelectionDrag;
class CTelvaObj;
class CToolInteraction;

class CSelectTool : public CInteractiveTool {
public:
    CSelectTool();
    ~CSelectTool();

    void OnLButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonDblClk(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnLButtonUp(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnMouseMove(CTelvaView* pView, UINT nFlags, const CPoint& point) override;
    void OnCancel(CTelvaView* pView) override;
    // The right button during a tracked drag: the drop makes copies.
    void OnRButtonDown(CTelvaView* pView, UINT nFlags, const CPoint& point) override;

    // The select tool object of the tool list.
    static CSelectTool* Get();
    // The move or handle drag in progress; null between drags and during a rubber band.
    CSelectionDrag* GetSelectionDrag() const;
    // A move or handle drag of the view's selection begins (the press makes it; tests of the
    // view's tracking too); it replaces any drag in progress.
    CSelectionDrag& BeginSelectionDrag(std::unique_ptr<CSelectionDrag> pDrag);
    // The last release of the select tool ended a rubber band.
    BOOL IsBandSelected() const { return m_bBandSelected; }

protected:
    // The rotate and skew mode is the same tool under its own id.
    explicit CSelectTool(int nToolId);

    BOOL IsOwnToolCurrent() const;
    // Esc: with the capture, the drag in progress is cancelled and ends.
    void CancelInteraction(CTelvaView* pView);

private:
    CRubberBandDrag* GetRubberBand() const;
    // The select tool object of the current id (0 or 55), which owns the press's drag.
    static CSelectTool* GetCurrentSelectTool();
    // Press.
    int HitTestHandle(CTelvaView* pView, const CPoint& docPt, CPoint& handlePoint);
    // Returns whether the press took a blend's part.
    BOOL PressObject(CTelvaView* pView, UINT nFlags, CTelvaObj* pObj);
    void PressEmptySpace(CTelvaView* pView, UINT nFlags, const CPoint& point);
    // The press's move or handle drag takes its start: the client and document points, the
    // stored selection rectangle, whether only an outline follows the pointer.
    void PrepareSelectionDrag(CTelvaView* pView, CSelectionDrag& drag, const CPoint& point, const CPoint& docPt);
    // Moves.
    void MoveRubberBand(CTelvaView* pView, const CPoint& point);
    void MoveTrackedSelection(CTelvaView* pView, CSelectionDrag& drag, const CPoint& point, const CPoint& docPt);
    void BeginTracking(CTelvaView* pView, CSelectionDrag& drag, const CPoint& docPt);
    BOOL ScrollIfOutside(CTelvaView* pView, const CPoint& point, const CPoint& docPt);
    void MoveCreatedObject(CTelvaView* pView, UINT nFlags, const CPoint& point, const CPoint& docPt);
    // A new line being drawn follows its own end point, in the line tool's creation drag.
    void MoveCreatedLine(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pLine);
    // A move that leaves the document window's frame becomes a drag and drop of the selection.
    static BOOL IsOutsideDocumentFrame(CTelvaView* pView, const CPoint& point);
    void DragOutOfView(CTelvaView* pView, CSelectionDrag& drag);
    void SetDragCursor(CTelvaView* pView, const CSelectionDrag& drag);
    void HoverCursor(CTelvaView* pView, UINT nFlags, const CPoint& point);
    // Without the capture: the handle cursor over a handle of the one selected line or blend.
    void HoverSingleObject(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pObj);
    void MoveLine(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pLine);
    // A blend with both ends is dragged by its own active part.
    void MoveBlend(CTelvaView* pView, UINT nFlags, const CPoint& point, CTelvaObj* pBlend);
    void BeginBlendTracking(CTelvaView* pView, CSelectionDrag& drag, CTelvaObj* pBlend);
    // Releases.
    void ReleaseRubberBand(CTelvaView* pView, const CRubberBandDrag& band);
    void ReleaseTrackedDrag(CTelvaView* pView, CSelectionDrag& drag);
    void ReleaseOutlineDrag(CTelvaView* pView, CSelectionDrag& drag);
    void ReleaseLiveDrag(CTelvaView* pView, CSelectionDrag& drag);
    void ReleaseLine(CTelvaView* pView, CSelectionDrag& drag, CTelvaObj* pLine);
    void ReleaseBlend(CTelvaView* pView, CSelectionDrag& drag, CTelvaObj* pBlend);
    void FinishBlendDrag(CTelvaView* pView, CSelectionDrag& drag, CTelvaObj* pBlend);
    // The area a blend drag repaints: the rectangle with its wrapped text, four pixels wider.
    static void InvalidateBlendArea(CTelvaView* pView, BOOL bErase);

    BOOL m_bBandSelected = FALSE;
    // The last press on an object took a blend's part; a later handle drag of the selection
    // ends as that press found it. Both modes keep it in the select tool object.
    BOOL m_bHitIsBlend = FALSE;
};
