#include "platform/ui/CmdUI.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Menu.h"

namespace {

// The menu item this CCmdUI stands for, when it is one that may be changed: a popup item
// reached through its submenu's first command is not.
CMenu* ChangeableMenu(const CCmdUI& ui)
{
    if (ui.m_pMenu == nullptr || ui.m_pSubMenu != nullptr || ui.m_nIndex >= ui.m_nIndexMax)
        return nullptr;
    return ui.m_pMenu;
}

}  // namespace

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu != nullptr) {
        if (m_pSubMenu != nullptr)
            return;   // popups are not changed through their first item
        if (CMenu* menu = ChangeableMenu(*this))
            menu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (CMenu* menu = ChangeableMenu(*this))
        menu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
    // The framework draws a dot instead of the check mark; the radio-check type says the same.
    if (CMenu* menu = ChangeableMenu(*this)) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        if (menu->GetMenuItemInfo(m_nIndex, &info, TRUE)) {
            info.fType |= MFT_RADIOCHECK;
            menu->SetMenuItemInfo(m_nIndex, &info, TRUE);
        }
    }
}

void CCmdUI::SetText(LPCSTR lpszText)
{
    CMenu* menu = ChangeableMenu(*this);
    if (menu == nullptr || lpszText == nullptr)
        return;
    // Keep the item's state; only its text changes.
    UINT state = menu->GetMenuState(m_nIndex, MF_BYPOSITION);
    if (state == static_cast<UINT>(-1) || menu->GetMenuItemID(static_cast<int>(m_nIndex)) != m_nID)
        return;
    state &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR);
    menu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    // Separators (0) and the system-menu range have no commands to update.
    if (pTarget == nullptr || m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return FALSE;

    m_bEnableChanged = FALSE;
    BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}
