// The Bezier, freeform or polygon tool drawing a curve in a view: the handle each press drags,
// the last point of the drag and the hidden handles of the selection while the curve is built.
// A Bezier or polygon curve stays open across presses, so those tools keep this until the curve
// is finished; the freeform tool keeps it for one stroke.
#pragma once

#include "commands/ToolInteraction.h"

class CCurveDrawing : public CToolInteraction {
public:
    explicit CCurveDrawing(const CTelvaView* pView);

    // The step's capture ends and the selection's handles show again; the tool decides what
    // becomes of the curve and its feedback (Esc finishes a Bezier or polygon curve and gives
    // a freeform stroke up).
    void Cancel(CTelvaView* pView) override;
};
