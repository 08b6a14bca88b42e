// The window system's calls on handles, as the Windows API gives them.
#pragma once

#include "platform/ui/UiTypes.h"

// Messages to a window that no longer exists (or never did) are dropped: 0 / FALSE.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Ends the message loop with the exit code once the messages already queued are handled.
void PostQuitMessage(int exitCode);
BOOL IsWindow(HWND hWnd);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL IsChild(HWND hWndParent, HWND hWnd);
HWND GetParent(HWND hWnd);
HWND GetWindow(HWND hWnd, UINT cmd);
HWND GetDlgItem(HWND hWnd, int id);
int GetDlgCtrlID(HWND hWnd);
LONG GetWindowLong(HWND hWnd, int index);
LONG SetWindowLong(HWND hWnd, int index, LONG value);
LONG_PTR GetWindowLongPtr(HWND hWnd, int index);
LONG_PTR SetWindowLongPtr(HWND hWnd, int index, LONG_PTR value);
BOOL GetClientRect(HWND hWnd, LPRECT rect);
BOOL GetWindowRect(HWND hWnd, LPRECT rect);
BOOL ClientToScreen(HWND hWnd, LPPOINT point);
BOOL ScreenToClient(HWND hWnd, LPPOINT point);
BOOL InvalidateRect(HWND hWnd, LPCRECT rect, BOOL erase);
BOOL InvalidateRgn(HWND hWnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hWnd, LPCRECT rect);
BOOL ValidateRgn(HWND hWnd, HRGN region);
BOOL RedrawWindow(HWND hWnd, LPCRECT rectUpdate, HRGN regionUpdate, UINT flags);
BOOL GetUpdateRect(HWND hWnd, LPRECT rect, BOOL erase);
int GetUpdateRgn(HWND hWnd, HRGN region, BOOL erase);
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* paint);
int ScrollWindowEx(HWND hWnd, int dx, int dy, LPCRECT scroll, LPCRECT clip, HRGN regionUpdate, LPRECT rectUpdate,
                   UINT flags);
BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL SetWindowText(HWND hWnd, LPCSTR text);
int GetWindowText(HWND hWnd, LPSTR buffer, int maxCount);
int GetWindowTextLength(HWND hWnd);
BOOL IsIconic(HWND hWnd);
BOOL IsZoomed(HWND hWnd);

// The window's own scroll bars (SB_HORZ, SB_VERT, SB_BOTH). A range the page covers hides the
// bar, as Windows does, unless SIF_DISABLENOSCROLL asks to keep it shown.
int SetScrollInfo(HWND hWnd, int bar, LPCSCROLLINFO info, BOOL redraw);
BOOL GetScrollInfo(HWND hWnd, int bar, LPSCROLLINFO info);
int SetScrollPos(HWND hWnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hWnd, int bar);
BOOL SetScrollRange(HWND hWnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hWnd, int bar, LPINT minPos, LPINT maxPos);
BOOL ShowScrollBar(HWND hWnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hWnd, UINT bar, UINT arrows);
BOOL UpdateWindow(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
BOOL ShowWindow(HWND hWnd, int cmdShow);
BOOL EnableWindow(HWND hWnd, BOOL enable);
HWND SetFocus(HWND hWnd);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetCapture(HWND hWnd);
HWND GetCapture();
BOOL ReleaseCapture();
HWND WindowFromPoint(POINT point);
LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Time of the message being handled (ms since start) and the pointer's screen position then.
LONG GetMessageTime();
DWORD GetMessagePos();
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
// Double-click interval in ms; GetSystemMetrics answers SM_CXDOUBLECLK and the like.
UINT GetDoubleClickTime();
int GetSystemMetrics(int index);
// SPI_GETWORKAREA: the primary screen's area outside the desktop's panels, into the RECT that
// pvParam points to; every other action answers FALSE.
#define SPI_GETWORKAREA 0x0030
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

// Keys: the state the last input message left (high bit down, low bit toggled), as GetKeyState.
SHORT GetKeyState(int virtKey);
SHORT GetAsyncKeyState(int virtKey);

// Cursors and icons. A NULL instance loads a stock IDC_*/IDI_* shape; any other instance a
// CURSOR or ICON resource of the program's scripts. NULL when there is no such resource.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);
BOOL DestroyCursor(HCURSOR cursor);

// Window classes: the class a window is created with gives its cursor, background brush, icon
// and class styles.
BOOL RegisterClass(const WNDCLASS* wndClass);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, LPWNDCLASS wndClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
int GetClassName(HWND hWnd, LPSTR buffer, int maxCount);

// The caret: one per program, owned by the window that created it.
BOOL CreateCaret(HWND hWnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL HideCaret(HWND hWnd);
BOOL ShowCaret(HWND hWnd);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(LPPOINT point);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT ms);

// Timers deliver WM_TIMER through the queue.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, void (*timerFunc)(HWND, UINT, UINT_PTR, DWORD));
BOOL KillTimer(HWND hWnd, UINT_PTR id);

// Files dropped on a window that accepts them (WM_DROPFILES's handle).
void DragAcceptFiles(HWND hWnd, BOOL accept);
UINT DragQueryFile(HDROP drop, UINT index, LPSTR file, UINT size);
BOOL DragQueryPoint(HDROP drop, LPPOINT point);
void DragFinish(HDROP drop);

// The screen's DC: GetDC(NULL) answers for the screen, GetDC(window) for a window's client area.
HDC GetDC(HWND hWnd);
HDC GetWindowDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC dc);

BOOL MessageBeep(UINT type);

// System metrics indexes the layer answers.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CXDRAG 68
#define SM_CYDRAG 69
#define SM_CXMAXIMIZED 61
#define SM_CYMAXIMIZED 62
#define SM_MOUSEWHEELPRESENT 75
