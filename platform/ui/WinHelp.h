// The help calls of the window system: WinHelp with the help file's name, and the HELPINFO
// record that WM_HELP carries. No viewer reads the old help files here: a control's popup topic
// is answered with a popup that says what cannot be shown.
#pragma once

#include <functional>

#include "platform/win/WinTypes.h"

struct HWND__;
typedef HWND__* HWND;

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTEXTPOPUP 0x0008
#define HELP_CONTEXTMENU 0x000A
#define HELP_FINDER 0x000B
#define HELP_WM_HELP 0x000C

#define HELPINFO_WINDOW 0x0001
#define HELPINFO_MENUITEM 0x0002

struct HELPINFO {
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    HANDLE hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos;
};
typedef HELPINFO* LPHELPINFO;

// For HELP_WM_HELP and HELP_CONTEXTMENU, dwData is the address of the (control id, help
// context id) pairs ended by (0, 0), and hWndMain the control the request is about.
BOOL WinHelp(HWND hWndMain, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);

// Tests see the calls instead of the popups: the hook answers for WinHelp while it is set.
using WinHelpHook = std::function<BOOL(HWND, LPCSTR, UINT, ULONG_PTR)>;
void SetWinHelpHook(WinHelpHook hook);

// The help context id the pairs give the control id; 0 when the table has none.
DWORD FindHelpContext(const DWORD* pairs, int nCtrlId);
