// Internal to platform/ui: what the layer keeps for one window behind its HWND.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>

#include <map>
#include <memory>
#include <vector>

#include "platform/mfc/String.h"
#include "platform/ui/UiTypes.h"

class CWnd;
class QScrollBar;
class QTimer;
class QWidget;

// One of a window's own scroll bars: Windows' numbers, shown through a QScrollBar.
struct WindowScrollBar {
    QPointer<QScrollBar> bar;
    int nMin = 0;
    int nMax = 100;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
    bool visible = false;
    bool enabled = true;
    bool disableNoScroll = false;
};

struct WindowTimer {
    QTimer* timer = nullptr;
    void (*proc)(HWND, UINT, UINT_PTR, DWORD) = nullptr;
    bool pending = false;   // a WM_TIMER for it is queued; Windows never queues two
};

struct HWND__ {
    CWnd* wnd = nullptr;            // the permanent CWnd, NULL once detached
    CWnd* tempWnd = nullptr;        // the temporary one FromHandle made for an unattached window
    QPointer<QWidget> widget;       // the window itself: client area plus its non-client parts
    QPointer<QWidget> outer;        // what is placed: widget, or the MDI subwindow around it
    CString className;
    CString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT classStyle = 0;
    HCURSOR classCursor = nullptr;
    HBRUSH classBackground = nullptr;
    HICON classIcon = nullptr;
    UINT id = 0;
    LONG_PTR userData = 0;
    HWND parent = nullptr;          // child windows: the parent; others: NULL
    HWND owner = nullptr;           // popup and overlapped windows: the owner
    std::vector<HWND> children;     // in Z order, top first; new children go last
    HMENU menu = nullptr;           // top-level windows' menu bar
    QPointer<QWidget> menuBar;      // the widget that shows it, above the client area
    QRect placement;                // child windows: the window rectangle in parent client coordinates
    int fieldHeight = 0;            // a drop-down combo box: its own height; what it is placed with is its list's
    int droppedHeight = 0;          // ... that placed height, the box and its dropped list together
    bool scrollsItself = false;     // a control whose widget scrolls its own content: WS_HSCROLL and WS_VSCROLL are its list's
    HFONT font = nullptr;
    HWND focusWhenDisabled = nullptr;   // top-level windows: where the focus was inside when disabled
    bool destroying = false;
    bool redraw = true;             // WM_SETREDRAW

    QImage store;                   // the backing store, client-sized
    QRegion update;                 // client coordinates
    QRect shown;                    // what of the store the widget was asked to show since it last painted
    bool eraseNeeded = false;

    WindowScrollBar scroll[2];      // SB_HORZ, SB_VERT
    std::map<UINT_PTR, WindowTimer> timers;
    unsigned serial = 0;
};
