// The steps the rectangle, ellipse, line and auto-shape tools share while they drag out a new
// object: the selections emptied before it, the press point in document twips, the new object
// put on the page as the only selection with the tool's creation drag, and the end of the drag
// keeping it (with its "Create" record) or taking it away again.
#pragma once

#include "platform/mfc/Afx.h"

class CInteractiveTool;
class CShapeCreationDrag;
class CTelvaObj;
class CTelvaView;

class CShapeCreation {
public:
    // The creation mode the Ctrl and Shift keys of the press give: 0 neither, 1 from the centre
    // (Ctrl), 2 a square or circle (Shift), 3 both.
    static UINT ModeFromFlags(UINT nFlags);
    // Empties the selection and the locked selection, repainting what they covered.
    static void ClearSelections(CTelvaView* pView);
    // The client point in document twips, on the grid when Snap To Grid is on.
    static CPoint SnappedDocPoint(CTelvaView* pView, const CPoint& point);
    // Puts the new object on the current page, selects it alone and gives the tool the creation
    // drag whose handle the select tool's moves continue.
    static CShapeCreationDrag& BeginCreating(CInteractiveTool* pTool, CTelvaView* pView, CTelvaObj* pObj,
                                             int nHandle, const CPoint& docPt);
    // A move while dragging out: the select tool sizes the new object; the cross cursor shows.
    static void MoveCreating(CTelvaView* pView, UINT nFlags, const CPoint& point);
    // The new object stays: it is repainted, recorded for undo and shown in the panels.
    static void RecordCreated(CTelvaView* pView, CTelvaObj* pObj);
    // The new object leaves the page and is deleted; nothing is recorded.
    static void Discard(CTelvaView* pView, CTelvaObj* pObj);
    // The tool's creation drag in the view, or null without one.
    static CShapeCreationDrag* GetCreation(const CInteractiveTool* pTool, const CTelvaView* pView);
    // The object the tool is dragging out, or null when it no longer has one: a command reached
    // during the drag (Cut, another tool) may have taken the object away from the page.
    static CTelvaObj* StillCreated(const CInteractiveTool* pTool, const CTelvaView* pView);
    // Esc while dragging out: the creation drag is cancelled and ended before the base cancel,
    // so that neither a half-drawn object nor the creating state stays behind.
    static void Cancel(CInteractiveTool* pTool, CTelvaView* pView);
    // The press of the rectangle and ellipse tools after the base press: the new shape of no size
    // at the press point, from make(press point, creation mode), dragged by its bottom-right
    // handle.
    using MakeShape = CTelvaObj* (*)(const CPoint& docPt, UINT nMode);
    static void PressFramedShape(CInteractiveTool* pTool, CTelvaView* pView, UINT nFlags, const CPoint& point,
                                 MakeShape make);
    // Their release before the base release: a shape with both sides over 19 twips stays, its
    // corners set from its bounds by setCorners; a smaller one is discarded. TRUE when it stays.
    using SetCorners = void (*)(CTelvaObj* pObj);
    static BOOL ReleaseFramedShape(CTelvaView* pView, CShapeCreationDrag& creation, CTelvaObj* pObj,
                                   SetCorners setCorners);
    // The whole release of those tools: the shape kept or discarded, then the base release;
    // the creation drag ends either way.
    static void EndFramedShape(CInteractiveTool* pTool, CTelvaView* pView, UINT nFlags, const CPoint& point,
                               SetCorners setCorners);
    // The two steps that tell a rectangle from an ellipse: the new shape of no size at the press
    // point with its anchor and creation mode, and its corners from its bounds.
    template <class Shape>
    static CTelvaObj* MakeFramed(const CPoint& docPt, UINT nMode)
    {
        auto* pShape = new Shape(CRect(docPt, docPt));
        pShape->m_anchor = docPt;
        pShape->m_dragMode = nMode;
        return pShape;
    }
    template <class Shape>
    static void SetFramedCorners(CTelvaObj* pObj)
    {
        static_cast<Shape*>(pObj)->SetCornersFromBounds();
    }

    // Whether both sides of a rectangle or ellipse are long enough to keep it.
    static BOOL IsLargeEnough(const CRect& bounds);

    // Sides of 19 twips or less make a rectangle or ellipse too small to keep.
    static constexpr int kLargestDiscardedSide = 19;
    // The handle a rectangle or ellipse is dragged out by: its bottom-right corner.
    static constexpr int kBottomRightHandle = 5;
    // A discarded object's area is repainted with this margin.
    static constexpr int kDiscardMargin = 72;
};
