// The layer's menu objects behind HMENU. Internal to platform/ui: the program sees only handles.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/res/MenuFlags.h"
#include "platform/ui/UiTypes.h"

// One item of a menu. flags holds the item's type and state as one MF_ word, the way
// GetMenuState reports them (MF_POPUP, MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MFT_RADIOCHECK...).
struct MenuItemRecord {
    UINT flags = 0;
    UINT id = 0;
    CString text;
    HMENU subMenu = nullptr;   // popup items; checked for life before it is followed
    ULONG_PTR itemData = 0;
    HBITMAP bitmap = nullptr;  // MF_BITMAP items
};

// Every menu registers itself while it lives, so a stale or foreign handle is refused.
struct HMENU__ {
    HMENU__();
    ~HMENU__();
    HMENU__(const HMENU__&) = delete;
    HMENU__& operator=(const HMENU__&) = delete;

    std::vector<MenuItemRecord> items;
};

// The live menu behind a handle, or NULL for NULL, stale and foreign handles.
HMENU__* MenuFromHandle(HMENU menu);

// The menu holding the item named and the item's position in it. MF_BYCOMMAND searches submenus
// depth first; a popup item whose own id matches is taken only when nothing deeper matched.
HMENU__* MenuFindItem(HMENU menu, UINT item, UINT flags, int* position);

// The item state that makes an item unselectable.
inline bool MenuItemIsDisabled(const MenuItemRecord& item) { return (item.flags & (MF_GRAYED | MF_DISABLED)) != 0; }
