// The window system's accelerator tables behind HACCEL, as the Windows API gives them.
#pragma once

#include "platform/res/ResourceRecords.h"
#include "platform/ui/UiTypes.h"

typedef ACCEL* LPACCEL;

// An ACCELERATORS resource of the registered scripts; NULL when there is none. Loading one
// resource again gives the same table, which lives until each load is destroyed. The instance is
// not used: every registered script is searched.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR tableName);
// A table of a copy of the entries; NULL for none.
HACCEL CreateAcceleratorTable(LPACCEL entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// Copies at most count entries; the number copied, or with a NULL destination the table's size.
// 0 for a handle that is not a live table.
int CopyAcceleratorTable(HACCEL table, LPACCEL entries, int count);

// For WM_KEYDOWN and WM_SYSKEYDOWN, the first FVIRTKEY entry of the key with exactly the Shift,
// Control and Alt keys held that GetKeyState reports; for WM_CHAR and WM_SYSCHAR, the first
// character entry of the character, whose FALT must match the Alt key (Shift and Control are
// part of the character). On a match the window gets WM_COMMAND with MAKEWPARAM(cmd, 1) and the
// answer is TRUE. A command that is an item of the window's menu is first shown to the window
// with WM_INITMENU and WM_INITMENUPOPUP, as if the menu opened, and not sent when the item is
// then disabled, the window is disabled or minimised, or the mouse is captured; the key still
// counts as translated.
int TranslateAccelerator(HWND hWnd, HACCEL table, LPMSG msg);

// The matching rule of TranslateAccelerator on its own: the entry the key message matches with
// the given modifier keys held (FSHIFT | FCONTROL | FALT), or NULL.
const ACCEL* MatchAccelerator(const ACCEL* entries, int count, UINT message, WPARAM wParam, BYTE modifiers);
