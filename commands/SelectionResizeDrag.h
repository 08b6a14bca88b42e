// The select tool's drag of a selection handle: the selection (or one framed object by its
// own frame) is resized from the opposite side or corner.
#pragma once

#include "commands/SelectionDrag.h"

class CSelectionResizeDrag final : public CSelectionDrag {
public:
    explicit CSelectionResizeDrag(const CTelvaView* pView);

    // The handle goes back to where the press took it.
    void GiveBack(CTelvaView* pView) override;
};
