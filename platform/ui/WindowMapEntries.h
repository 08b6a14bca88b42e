// Message-map entries for window messages whose handlers take windows, menus or scroll bars.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/UiTypes.h"

class CWnd;
class CMenu;
class CScrollBar;

// The window kinds continue AfxSig after CCmdTarget's; CWnd unpacks them.
enum AfxWindowSig : UINT_PTR {
    AfxSig_vW = AfxSig_bwsp + 1,   // void (CWnd*)
    AfxSig_vwwx,    // void (UINT, UINT, CScrollBar*)     scrolling
    AfxSig_bWww,    // BOOL (CWnd*, UINT, UINT)           WM_SETCURSOR
    AfxSig_vwWb,    // void (UINT, CWnd*, BOOL)           WM_ACTIVATE
    AfxSig_iWww,    // int (CWnd*, UINT, UINT)            WM_MOUSEACTIVATE
    AfxSig_vvii,    // void (int, int)                    WM_MOVE
    AfxSig_vbw,     // void (BOOL, UINT)                  WM_SHOWWINDOW
    AfxSig_vWp,     // void (CWnd*, CPoint)               WM_CONTEXTMENU
    AfxSig_vD,      // void (HDROP)                       WM_DROPFILES
    AfxSig_vMwb,    // void (CMenu*, UINT, BOOL)          WM_INITMENUPOPUP
    AfxSig_vwwh,    // void (UINT, UINT, HMENU)           WM_MENUSELECT
    AfxSig_vwl,     // void (UINT, LPARAM)                WM_SYSCOMMAND
    AfxSig_bv,      // BOOL ()
    AfxSig_vs,      // void (LPSTR)
    AfxSig_vb,      // void (BOOL)
    AfxSig_vbWW,    // void (BOOL, CWnd*, CWnd*)          WM_MDIACTIVATE
    AfxSig_vwpNc,   // void (UINT, CPoint), the point in screen coordinates (non-client mouse)
};

#define ON_WM_MOVE() AFX_ON_WM(WM_MOVE, AfxSig_vvii, void (CCmdTarget::*)(int, int), OnMove)
#define ON_WM_SHOWWINDOW() AFX_ON_WM(WM_SHOWWINDOW, AfxSig_vbw, void (CCmdTarget::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_NCDESTROY() AFX_ON_WM(WM_NCDESTROY, AfxSig_vv, void (CCmdTarget::*)(), OnNcDestroy)
#define ON_WM_ACTIVATE() \
    AFX_ON_WM(WM_ACTIVATE, AfxSig_vwWb, void (CCmdTarget::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_MOUSEACTIVATE() \
    AFX_ON_WM(WM_MOUSEACTIVATE, AfxSig_iWww, int (CCmdTarget::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_SETFOCUS() AFX_ON_WM(WM_SETFOCUS, AfxSig_vW, void (CCmdTarget::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ON_WM(WM_KILLFOCUS, AfxSig_vW, void (CCmdTarget::*)(CWnd*), OnKillFocus)
#define ON_WM_SETCURSOR() \
    AFX_ON_WM(WM_SETCURSOR, AfxSig_bWww, BOOL (CCmdTarget::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_RBUTTONDBLCLK() \
    AFX_ON_WM(WM_RBUTTONDBLCLK, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() \
    AFX_ON_WM(WM_MBUTTONDOWN, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_ON_WM(WM_MBUTTONUP, AfxSig_vwp, void (CCmdTarget::*)(UINT, CPoint), OnMButtonUp)
#define ON_WM_SYSKEYDOWN() \
    AFX_ON_WM(WM_SYSKEYDOWN, AfxSig_vwww, void (CCmdTarget::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_ON_WM(WM_SYSKEYUP, AfxSig_vwww, void (CCmdTarget::*)(UINT, UINT, UINT), OnSysKeyUp)
#define ON_WM_HSCROLL() \
    AFX_ON_WM(WM_HSCROLL, AfxSig_vwwx, void (CCmdTarget::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() \
    AFX_ON_WM(WM_VSCROLL, AfxSig_vwwx, void (CCmdTarget::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_CONTEXTMENU() \
    AFX_ON_WM(WM_CONTEXTMENU, AfxSig_vWp, void (CCmdTarget::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_DROPFILES() AFX_ON_WM(WM_DROPFILES, AfxSig_vD, void (CCmdTarget::*)(HDROP), OnDropFiles)
#define ON_WM_INITMENUPOPUP() \
    AFX_ON_WM(WM_INITMENUPOPUP, AfxSig_vMwb, void (CCmdTarget::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_MENUSELECT() \
    AFX_ON_WM(WM_MENUSELECT, AfxSig_vwwh, void (CCmdTarget::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_SYSCOMMAND() AFX_ON_WM(WM_SYSCOMMAND, AfxSig_vwl, void (CCmdTarget::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_NCLBUTTONDOWN() \
    AFX_ON_WM(WM_NCLBUTTONDOWN, AfxSig_vwpNc, void (CCmdTarget::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_NCRBUTTONDOWN() \
    AFX_ON_WM(WM_NCRBUTTONDOWN, AfxSig_vwpNc, void (CCmdTarget::*)(UINT, CPoint), OnNcRButtonDown)
#define ON_WM_CANCELMODE() AFX_ON_WM(WM_CANCELMODE, AfxSig_vv, void (CCmdTarget::*)(), OnCancelMode)
#define ON_WM_CAPTURECHANGED() \
    AFX_ON_WM(WM_CAPTURECHANGED, AfxSig_vW, void (CCmdTarget::*)(CWnd*), OnCaptureChanged)
#define ON_WM_ENABLE() AFX_ON_WM(WM_ENABLE, AfxSig_vb, void (CCmdTarget::*)(BOOL), OnEnable)
#define ON_WM_PALETTECHANGED() \
    AFX_ON_WM(WM_PALETTECHANGED, AfxSig_vW, void (CCmdTarget::*)(CWnd*), OnPaletteChanged)
#define ON_WM_QUERYNEWPALETTE() \
    AFX_ON_WM(WM_QUERYNEWPALETTE, AfxSig_bv, BOOL (CCmdTarget::*)(), OnQueryNewPalette)
#define ON_WM_SYSCOLORCHANGE() AFX_ON_WM(WM_SYSCOLORCHANGE, AfxSig_vv, void (CCmdTarget::*)(), OnSysColorChange)
#define ON_WM_FONTCHANGE() AFX_ON_WM(WM_FONTCHANGE, AfxSig_vv, void (CCmdTarget::*)(), OnFontChange)
#define ON_WM_DEVMODECHANGE() \
    AFX_ON_WM(WM_DEVMODECHANGE, AfxSig_vs, void (CCmdTarget::*)(LPSTR), OnDevModeChange)
#define ON_WM_MDIACTIVATE() \
    AFX_ON_WM(WM_MDIACTIVATE, AfxSig_vbWW, void (CCmdTarget::*)(BOOL, CWnd*, CWnd*), OnMDIActivate)
