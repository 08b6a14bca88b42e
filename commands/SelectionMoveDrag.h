// The select tools' move of the selection: a press on an object, then the objects (or, for a
// complex selection, an outline) follow the pointer; the right button makes the drop copies.
#pragma once

#include "commands/SelectionDrag.h"

class CSelectionMoveDrag final : public CSelectionDrag {
public:
    explicit CSelectionMoveDrag(const CTelvaView* pView);

    // The objects go back by what the stored selection rectangle moved.
    void GiveBack(CTelvaView* pView) override;
};
