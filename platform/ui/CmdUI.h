// One user-interface item (menu item, toolbar button, pane) being brought up to date.
#pragma once

#include "platform/win/WinTypes.h"

class CCmdTarget;
class CMenu;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    // A menu item: m_pMenu holds it at position m_nIndex. For a popup item updated through the
    // first command of its submenu, m_pSubMenu is that submenu and the item is left alone.
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    void* m_pOther = nullptr;  // the control bar or window being updated
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    // Kinds of item override these; every Enable must set m_bEnableChanged.
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);

    // Lets the next target in the route update the item as well.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks target's update handler; when none changed the enable state and disableIfNoHandler is
    // set, the item is enabled exactly when the target handles the command. TRUE when handled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};
