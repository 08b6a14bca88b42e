#include "platform/ui/MenuUpdate.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"

void AfxUpdateMenuPopup(CMenu* popup, CCmdTarget* target, BOOL disableIfNoHandler)
{
    if (popup == nullptr || !::IsMenu(popup->m_hMenu) || target == nullptr)
        return;

    CCmdUI state;
    state.m_pMenu = popup;
    state.m_nIndexMax = popup->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;   // separator

        if (state.m_nID == static_cast<UINT>(-1)) {
            // A popup item: its submenu's first command speaks for it, but never disables it.
            state.m_pSubMenu = popup->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (state.m_pSubMenu == nullptr || (state.m_nID = state.m_pSubMenu->GetMenuItemID(0)) == 0 ||
                state.m_nID == static_cast<UINT>(-1))
                continue;
            state.DoUpdate(target, FALSE);
        } else {
            state.m_pSubMenu = nullptr;
            state.DoUpdate(target, disableIfNoHandler && state.m_nID < 0xF000);
        }

        // Handlers may change the menu (the recent-file list replaces its items, moving
        // m_nIndex and m_nIndexMax itself). When items went missing, step back by as many and
        // then past the item just updated; at worst the next round starts again at the top.
        UINT count = popup->GetMenuItemCount();
        if (count == static_cast<UINT>(-1))
            return;   // a handler destroyed the menu
        if (count < state.m_nIndexMax) {
            long index = static_cast<long>(state.m_nIndex) - static_cast<long>(state.m_nIndexMax - count);
            if (index < -1)
                index = -1;
            while (index >= 0 && index < static_cast<long>(count) &&
                   popup->GetMenuItemID(static_cast<int>(index)) == state.m_nID)
                index++;
            state.m_nIndex = static_cast<UINT>(index);   // -1 wraps to the top with the loop's step
        }
        state.m_nIndexMax = count;
    }
}
