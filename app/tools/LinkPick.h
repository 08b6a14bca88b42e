// The link tool's pick in progress: from entering the tool until a click or Esc ends it, the
// object that asked for the link and the request it made (its first word the link mode, which
// the objects under the pointer read through the view).
#pragma once

#include "commands/ToolInteraction.h"

class CTelvaObj;

class CLinkPick : public CToolInteraction {
public:
    CLinkPick(const CTelvaView* pView, CTelvaObj* pSource);

    // Nothing was linked yet: there is nothing to give back.
    void Cancel(CTelvaView* pView) override;

    CTelvaObj* GetSource() const { return m_pLinkSource; }
    int GetLinkMode() const { return m_nLinkState[0]; }
    void SetLinkState(const LONG* pRequest);

private:
    CTelvaObj* m_pLinkSource;
    int m_nLinkState[3] = {0, 0, 0};
};
