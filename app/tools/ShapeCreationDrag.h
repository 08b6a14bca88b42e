// A drawing tool dragging out a new line, rectangle, ellipse or auto-shape: the object put on
// the page at the press, the handle the select tool's moves drag and the bounds being shaped.
// The selection's handles stay hidden while it lasts. A new line's drag also keeps what its
// release repaints and whether a move scrolled the view, which the select tool's moves set.
#pragma once

#include "commands/ToolInteraction.h"

class CTelvaObj;

class CShapeCreationDrag : public CToolInteraction {
public:
    CShapeCreationDrag(const CTelvaView* pView, CTelvaObj* pNewObject, int nHandle, const CPoint& docPt);

    // Esc: the feedback is erased and the new object leaves the page again; nothing is recorded.
    void Cancel(CTelvaView* pView) override;

    // The object being dragged out, or null when it no longer is: a command reached during the
    // drag (Cut, another tool) may have taken it away from the page, or ended the creating.
    CTelvaObj* GetStillCreated(const CTelvaView* pView) const;

private:
    CTelvaObj* m_pNewObject;
};
