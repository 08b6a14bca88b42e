// A handle drag of rotate and skew mode: a corner handle turns the selection about the rotation
// centre, an edge handle skews it about the opposite edge, the centre handle moves the centre.
#pragma once

#include "commands/SelectionDrag.h"

class CSelectionTurnDrag final : public CSelectionDrag {
public:
    explicit CSelectionTurnDrag(const CTelvaView* pView);

    // The objects take back their coordinates saved when the tracking began.
    void GiveBack(CTelvaView* pView) override;
};
