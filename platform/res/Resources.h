// Resource ids and types of the Windows API (MAKEINTRESOURCE, RT_*) and LoadString.
#pragma once

#include "platform/win/WinTypes.h"

#define MAKEINTRESOURCE(i) (reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)

// The resource types as numbers, for the compiled tables; the RT_ names below are these.
#define RT_CURSOR_ID 1
#define RT_BITMAP_ID 2
#define RT_ICON_ID 3
#define RT_MENU_ID 4
#define RT_DIALOG_ID 5
#define RT_STRING_ID 6
#define RT_ACCELERATOR_ID 9
#define RT_RCDATA_ID 10
#define RT_GROUP_CURSOR_ID 12
#define RT_GROUP_ICON_ID 14
#define RT_VERSION_ID 16
#define RT_DLGINIT_ID 240
#define RT_TOOLBAR_ID 241

#define RT_CURSOR MAKEINTRESOURCE(RT_CURSOR_ID)
#define RT_BITMAP MAKEINTRESOURCE(RT_BITMAP_ID)
#define RT_ICON MAKEINTRESOURCE(RT_ICON_ID)
#define RT_MENU MAKEINTRESOURCE(RT_MENU_ID)
#define RT_DIALOG MAKEINTRESOURCE(RT_DIALOG_ID)
#define RT_STRING MAKEINTRESOURCE(RT_STRING_ID)
#define RT_ACCELERATOR MAKEINTRESOURCE(RT_ACCELERATOR_ID)
#define RT_RCDATA MAKEINTRESOURCE(RT_RCDATA_ID)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(RT_GROUP_CURSOR_ID)
#define RT_GROUP_ICON MAKEINTRESOURCE(RT_GROUP_ICON_ID)
#define RT_VERSION MAKEINTRESOURCE(RT_VERSION_ID)
#define RT_DLGINIT MAKEINTRESOURCE(RT_DLGINIT_ID)
#define RT_TOOLBAR MAKEINTRESOURCE(RT_TOOLBAR_ID)

// Copies string id into buffer, at most max - 1 bytes and a NUL; the number of bytes copied.
// 0, with buffer untouched, when the id has no string (an empty string counts as none), buffer is
// NULL or max < 1. The instance is not used: every registered script is searched.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int max);
