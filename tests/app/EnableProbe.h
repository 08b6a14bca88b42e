// A command's user-interface item that remembers what its update handler enabled and checked.
#pragma once

#include "platform/ui/CmdUI.h"

class EnableProbe : public CCmdUI {
public:
    BOOL enabled = FALSE;
    int check = -1;   // -1 while the handler set no check
    void Enable(BOOL bOn) override
    {
        enabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { check = nCheck; }
};
