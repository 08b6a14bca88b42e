// Internal to platform/ui: the live windows, their creation, destruction, message dispatch and
// non-client geometry. CWnd and the free window calls are written on top of it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include "platform/ui/MessageRecords.h"
#include "platform/ui/WindowState.h"

class QWidget;

class CWindowSystem {
public:
    // NULL-safe: FALSE for NULL, for destroyed windows and for anything that never was one.
    static bool IsLive(HWND hWnd);
    // The window whose widget this is, or whose widget contains it; NULL for foreign widgets.
    static HWND FromWidget(const QWidget* widget);
    static HWND ExactFromWidget(const QWidget* widget);

    // Makes the handle and its widget for cs and attaches wnd to it; sends nothing.
    static HWND CreateHandle(CWnd* wnd, const CREATESTRUCT& cs);
    // WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE, then shows the window when WS_VISIBLE asks.
    // FALSE (and the window destroyed) when WM_CREATE answered -1.
    static bool SendCreationMessages(HWND hWnd, CREATESTRUCT& cs);
    static void Destroy(HWND hWnd);

    // Runs the window's procedure: its CWnd's WindowProc, or the default one for a window with
    // none. The message becomes the current one for CWnd::Default and GetCurrentMessage.
    static LRESULT Call(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Input and posted messages go through the application's PreTranslateMessage hook, or
    // without one through PreTranslateMessage of the window and its parents; TRUE when taken.
    static bool PreTranslate(MSG* msg);
    // Dispatches an input message: PreTranslate, then Call; tells the idle logic.
    static LRESULT DispatchInput(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static const MSG* CurrentMessage();

    // Geometry. The client area sits inside the widget, inset by borders, the menu bar and the
    // window's own scroll bars.
    static QMargins NonClientMargins(HWND hWnd);
    static QRect ClientRectInWidget(HWND hWnd);
    static QSize ClientSize(HWND hWnd);
    // The widget children are placed in (the parent's widget) and the offset of its client area.
    static QWidget* ChildHost(HWND parent);
    static QPoint ClientOriginInHost(HWND parent);
    // Client-area origin in global (screen) coordinates.
    static QPoint ClientToGlobal(HWND hWnd, QPoint client);
    static QPoint GlobalToClient(HWND hWnd, QPoint global);
    // After the widget's size or non-client parts changed: scroll bars placed, store resized
    // (new parts invalidated), WM_SIZE sent when the client size changed.
    static void Relayout(HWND hWnd, bool sendSize);

    // Painting: adds to the update region (client coordinates) and asks Qt to paint.
    static void AddUpdate(HWND hWnd, const QRegion& region, bool erase);
    static void RemoveUpdate(HWND hWnd, const QRegion& region);
    // Sends WM_PAINT when the update region is not empty.
    static void PaintNow(HWND hWnd);
    // Shows a changed part of the backing store (client coordinates).
    static void ShowStore(HWND hWnd, const QRect& clientRect);

    // Focus as the windows see it: WM_SETFOCUS and WM_KILLFOCUS name the other window.
    static void NoteFocusChange(HWND hWnd, bool gained);
    static HWND FocusWindow();

    static void ForEachLive(void (*fn)(HWND, void*), void* context);
    static HWND FirstChild(HWND parent);
    static HWND NextSibling(HWND hWnd);
    static HWND LastChild(HWND parent);
    static HWND PrevSibling(HWND hWnd);
    // Moves the window in its siblings' Z order: after insertAfter, or HWND_TOP / HWND_BOTTOM.
    static void SetZOrder(HWND hWnd, HWND insertAfter);

    // Qt's widget follows the window's own WS_DISABLED. A top-level window hosted by its
    // owner's widget would inherit the owner's disabled state from Qt: an owned window is
    // enabled or disabled by its own style alone, as Windows keeps it.
    static void ApplyEnabledState(HWND hWnd);

    // The height a window is given when it is placed with the requested one: a drop-down combo
    // box keeps its field's height and takes the rest as its dropped list's.
    static int PlacedHeight(HWND hWnd, int requested);
    // A top-level window takes its new size. One with a caption but no sizing border keeps it
    // fixed, as Windows keeps it: the window manager then offers neither resizing nor maximising
    // (a panel stretched by its border would show controls laid out for its template's size).
    static void ResizeTopLevel(HWND hWnd, int cx, int cy);
    static void SetFieldHeight(HWND hWnd, int height);

    // The Qt window a box or common dialog for hWnd belongs to: hWnd's own top-level window,
    // or, while that waits disabled on a modal window of its own, the enabled window on top of
    // it (the last active popup), so that the box does not inherit the disabled state.
    static QWidget* ModalParentFor(HWND hWnd);

    // An owned window that is active and goes (hidden or destroyed) hands the activation to its
    // owner, as Windows does, with or without a window manager to pick the next window.
    static void PassActivationToOwner(HWND hWnd);

    // A window that waits disabled on a modal window of its own and becomes active anyway (the
    // window manager, still finishing the window that went before, gives it back the focus)
    // hands the activation on to that modal window, which is the one that takes the keys.
    static void PassActivationToModal(HWND hWnd);
};

// Windows made with WS_HSCROLL or WS_VSCROLL show their scroll bars from the start (ScrollBars.cpp).
void InitWindowScrollBars(HWND hWnd);
