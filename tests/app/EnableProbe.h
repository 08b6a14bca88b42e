// A command's user-interface item that remembers what its update handler enabled.
#pragma once

#include "platform/ui/CmdUI.h"

class EnableProbe : public CCmdUI {
public:
    BOOL enabled = FALSE;
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
};
