// The window system's menu calls, as the Windows API gives them: menus and their items behind
// HMENU, loaded from MENU and MENUEX resources, and TrackPopupMenu.
#pragma once

#include <functional>

#include "platform/res/MenuFlags.h"
#include "platform/ui/UiTypes.h"

// TrackPopupMenu flags.
#define TPM_LEFTBUTTON 0x0000L
#define TPM_RIGHTBUTTON 0x0002L
#define TPM_LEFTALIGN 0x0000L
#define TPM_CENTERALIGN 0x0004L
#define TPM_RIGHTALIGN 0x0008L
#define TPM_TOPALIGN 0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN 0x0020L
#define TPM_HORIZONTAL 0x0000L
#define TPM_VERTICAL 0x0040L
#define TPM_NONOTIFY 0x0080L
#define TPM_RETURNCMD 0x0100L
#define TPM_RECURSE 0x0001L

// GetMenuDefaultItem flags.
#define GMDI_USEDISABLED 0x0001L
#define GMDI_GOINTOPOPUPS 0x0002L

// MENUITEMINFO masks.
#define MIIM_STATE 0x00000001
#define MIIM_ID 0x00000002
#define MIIM_SUBMENU 0x00000004
#define MIIM_CHECKMARKS 0x00000008
#define MIIM_TYPE 0x00000010
#define MIIM_DATA 0x00000020
#define MIIM_STRING 0x00000040
#define MIIM_BITMAP 0x00000080
#define MIIM_FTYPE 0x00000100

// One item as GetMenuItemInfo reports it and SetMenuItemInfo/InsertMenuItem take it.
struct MENUITEMINFO {
    UINT cbSize;
    UINT fMask;
    UINT fType;           // MFT_*
    UINT fState;          // MFS_*
    UINT wID;
    HMENU hSubMenu;
    HBITMAP hbmpChecked;
    HBITMAP hbmpUnchecked;
    ULONG_PTR dwItemData;
    LPSTR dwTypeData;     // the text (MFT_STRING)
    UINT cch;             // buffer size in; text length out
    HBITMAP hbmpItem;
};
typedef MENUITEMINFO* LPMENUITEMINFO;
typedef const MENUITEMINFO* LPCMENUITEMINFO;

// A handle that is not a live menu fails each call the way Windows reports it: NULL, FALSE or -1.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and every submenu its items still hold.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// A MENU or MENUEX resource of the registered scripts as a new menu; NULL when there is none.
// The instance is not used: every registered script is searched.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);

// The item flags are MF_*: MF_BYPOSITION or MF_BYCOMMAND says how the item is named; with
// MF_POPUP, id is the submenu's HMENU. MF_BYCOMMAND searches submenus depth first, as Windows
// does, and a popup item answers to its own id only when nothing deeper does.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, LPCSTR newItem);
// Before the item named; past the end (or position -1) it appends.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR newItem);
// Replacing a popup item destroys its old submenu.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR newItem);
// DeleteMenu destroys the submenu of a popup item; RemoveMenu leaves it to the caller.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// The previous MF_CHECKED / MF_UNCHECKED state, or (DWORD)-1 for no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The previous MF_ENABLED / MF_GRAYED / MF_DISABLED state, or -1 for no such item.
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Checks `check` with a radio mark and unchecks the other items from first to last.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// The item's MF_ flags; for a popup item the low byte holds them and the next byte the number
// of items of its submenu. (UINT)-1 for no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Copies at most max - 1 bytes and a NUL; the length copied. With a NULL buffer, the length of
// the text. 0 for no such item.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags);
int GetMenuItemCount(HMENU menu);
// (UINT)-1 for a popup item or no such item; 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
// One default item per menu; item (UINT)-1 clears it. The menu's own items only.
BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition);
UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags);
BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFO info);
BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info);
BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info);

// Shows the menu at the screen point and tracks it until the user chooses or cancels. Unless
// TPM_NONOTIFY, the owner gets WM_ENTERMENULOOP, WM_INITMENU and WM_INITMENUPOPUP first (each
// submenu its own WM_INITMENUPOPUP as it opens), WM_MENUSELECT as items are hovered and at the
// end, and WM_EXITMENULOOP. With TPM_RETURNCMD it answers the chosen command (0 if cancelled)
// and sends nothing more; otherwise it posts WM_COMMAND for the choice and answers TRUE, also
// when the user cancelled. 0 for a bad menu or owner.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT excludeRect);

// For tests, which cannot click a modal popup: while set, TrackPopupMenu asks this instead of
// showing the menu. It answers the command the "user" chose, 0 to cancel; a command that is not
// an enabled command item of the menu (or its submenus) counts as cancelled, as no click could
// choose it. An empty function restores the real popup.
void SetPopupMenuAnswer(std::function<UINT(HMENU menu, int x, int y)> answer);
