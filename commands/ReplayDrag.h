// The drag state an undo or redo hands to the objects it replays while no tool has a drag in
// progress: a record sets the handle, the node-edit mode and the rest through the view as the
// drag did, and the objects read them back within the same replay.
#pragma once

#include "commands/ToolInteraction.h"

class CReplayDrag : public CToolInteraction {
public:
    explicit CReplayDrag(const CTelvaView* pView);

    // A replay is never interrupted: nothing to give back.
    void Cancel(CTelvaView* pView) override;
};
