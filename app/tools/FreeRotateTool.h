// The rotate and skew mode of the select tool (id 55): the view shows rotation and skew handles
// and a rotation centre, and the select tool's drags rotate or skew instead of resizing. Esc
// cancels a drag in progress and returns to the select tool.
#pragma once

#include "app/tools/SelectTool.h"

class CFreeRotateTool : public CSelectTool {
public:
    CFreeRotateTool();

    void OnCancel(CTelvaView* pView) override;
};
