// The shape tool's node editing of one view, from entering the tool until leaving it: the
// node-edit mode, the item the object under the pointer took at the last press and how far a
// drag of it has come. The mode outlives the presses, so the shape tool keeps this as long as
// node editing lasts rather than for one drag.
#pragma once

#include "commands/ToolInteraction.h"

class CTelvaObj;
class CUndoMoveShapeHandle;

class CNodeEditing : public CToolInteraction {
public:
    explicit CNodeEditing(const CTelvaView* pView);

    // Ends the outline a drag of a node, control point or handle draws; the object keeps
    // where the last move took it, as the release would.
    void Cancel(CTelvaView* pView) override;

    // A press begins a drag of the item at the document point: the grabbed point and the
    // stored selection rectangle as they were, which the release records and repaints.
    void BeginItemDrag(const CPoint& handleStart, const CRect& selection);
    CPoint GetHandleStart() const { return m_ptHandleStart; }
    CRect GetDragStartRect() const { return m_rcDragStart; }
    // The release's record of the drag of the object's item to the document point: the item,
    // where it started, the mode it was dragged in and the object's node selection.
    CUndoMoveShapeHandle* MakeDragRecord(CTelvaView* pView, CTelvaObj* pObj, const CPoint& release) const;

private:
    CPoint m_ptHandleStart{0, 0};
    CRect m_rcDragStart{0, 0, 0, 0};
};
