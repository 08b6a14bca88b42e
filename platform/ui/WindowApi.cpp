/*
 * Carries out calls on window handles by working on the record behind each HWND and on the Qt
 * widgets it holds. SendMessage runs the window procedure at once through CWindowSystem, while
 * PostMessage queues the message in MessagePump. What a procedure does not handle can come to
 * DefWindowProc, which stores text and font in the record, passes some messages to the parent, or
 * calls back into DestroyWindow and ShowWindow. Visibility and enabled state are read from the
 * record's style bits, so ShowWindow and EnableWindow change those bits along with the widget.
 * Handlers run in the middle of these calls and may destroy the window, which is why liveness is
 * tested again after some of them.
 */
#include "platform/ui/WindowApi.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/res/VirtualKeys.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/CursorHandle.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"

namespace {

// Started by the first call that asks for the time and shared from then on, so two results of
// GetMessageTime can be subtracted from each other.
QElapsedTimer& Clock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// Has to pass before a handle's fields are read, and again after a call that can run a window
// procedure. Callers also count on it to refuse null, as RestoreFocusOfEnabled does.
bool Alive(HWND hWnd) { return CWindowSystem::IsLive(hWnd); }

// A captioned top-level window shown in one of the activating ways becomes the active window,
// with or without a window manager to ask for it.
bool TakesActivationWhenShown(HWND hWnd, int cmdShow)
{
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared: a
    // window with only a border would pass a plain non-zero test.
    if (hWnd->parent != nullptr || (hWnd->style & WS_CAPTION) != WS_CAPTION || (hWnd->style & WS_DISABLED) != 0)
        return false;
    return cmdShow == SW_SHOW || cmdShow == SW_SHOWNORMAL || cmdShow == SW_SHOWMAXIMIZED || cmdShow == SW_RESTORE ||
           cmdShow == SW_SHOWDEFAULT;
}

// The far edges are added up because QRect::right() is one less than left plus width: left 10 and
// width 100 must give 110, not 109.
RECT RectOf(const QRect& rect) { return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}; }

QRect ScreenRectOf(HWND hWnd)
{
    // A top-level window is measured with the frame the window manager draws; a child is its outer
    // widget's own area, moved to screen coordinates.
    QWidget* outer = hWnd->outer;
    if (outer->isWindow())
        return outer->frameGeometry();
    return QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
}

HBRUSH ClassBrush(HWND hWnd)
{
    // A small number here is an index, not a pointer: COLOR_WINDOW is 5, is stored as 6 and comes
    // back as GetSysColorBrush(5). Larger values pass as real brushes, and null stays null.
    UINT_PTR value = reinterpret_cast<UINT_PTR>(hWnd->classBackground);
    // (HBRUSH)(COLOR_xxx + 1) names a system colour.
    if (value != 0 && value <= 64)
        return GetSysColorBrush(static_cast<int>(value - 1));
    return hWnd->classBackground;
}

LRESULT EraseBackground(HWND hWnd, HDC dc)
{
    // Without a brush nothing is filled, and the 0 tells the sender of WM_ERASEBKGND that the
    // background is still to be drawn.
    HBRUSH brush = ClassBrush(hWnd);
    if (brush == nullptr)
        return 0;
    RECT client;
    ::GetClientRect(hWnd, &client);
    FillRect(dc, &client, brush);
    return 1;
}

LRESULT DefaultSetCursor(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    // The parent gets the first say, so a frame can shape the cursor over its children.
    if (hWnd->parent != nullptr && CWindowSystem::Call(hWnd->parent, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    // The low word is the hit-test code, cast to SHORT because some codes are negative. Outside
    // the client area, or without a class cursor, FALSE lets the sender go on looking.
    if (static_cast<SHORT>(LOWORD(lParam)) == HTCLIENT && hWnd->classCursor != nullptr) {
        ::SetCursor(hWnd->classCursor);
        return TRUE;
    }
    return FALSE;
}

LRESULT DefaultSysCommand(HWND hWnd, WPARAM wParam)
{
    // The low four bits of a system command are not part of its code, so 0xF063 still counts as
    // SC_CLOSE, 0xF060.
    switch (wParam & 0xFFF0) {
    // Closing is asked for, not done: the window can handle WM_CLOSE and stay open. Unhandled, the
    // message comes back to DefWindowProc, which destroys the window.
    case SC_CLOSE:
        return CWindowSystem::Call(hWnd, WM_CLOSE, 0, 0);
    case SC_MAXIMIZE:
        ::ShowWindow(hWnd, SW_MAXIMIZE);
        return 0;
    case SC_MINIMIZE:
        ::ShowWindow(hWnd, SW_MINIMIZE);
        return 0;
    case SC_RESTORE:
        ::ShowWindow(hWnd, SW_RESTORE);
        return 0;
    default:
        return 0;
    }
}

// The size counts the terminator: "abcdef" with size 4 copies three characters, ends them at
// out[3] and returns 3. Size 0 must be turned away first, or the length would become -1.
LRESULT CopyText(HWND hWnd, WPARAM size, LPARAM buffer)
{
    char* out = reinterpret_cast<char*>(buffer);
    if (out == nullptr || size == 0)
        return 0;
    int length = std::min(hWnd->text.GetLength(), static_cast<int>(size) - 1);
    std::memcpy(out, hWnd->text.GetString(), static_cast<size_t>(length));
    out[length] = '\0';
    return length;
}

void SetText(HWND hWnd, LPCSTR text)
{
    hWnd->text = text != nullptr ? text : "";
    // The Qt title is set only where the outer widget is a window or a separate frame around the
    // inner one; for other children the text lives in the record alone.
    if (hWnd->outer != nullptr && (hWnd->outer->isWindow() || hWnd->outer != hWnd->widget))
        hWnd->outer->setWindowTitle(AnsiToQString(hWnd->text));
}

// Follows parents, not owners, so an owned popup is its own top-level window. The handle must be
// live, since it is read without a test.
HWND TopLevelWindowOf(HWND hWnd)
{
    while (hWnd->parent != nullptr)
        hWnd = hWnd->parent;
    return hWnd;
}

}  // namespace

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CWindowSystem::Call(hWnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null handle is let through, as a message for the queue and not for a window; only a handle
    // that is no longer live is refused.
    if (hWnd != nullptr && !Alive(hWnd))
        return FALSE;
    QPoint cursor = QCursor::pos();
    // Time and pointer position are taken when the message is posted, so they do not depend on how
    // long it waits in the queue.
    MSG msg = {hWnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {cursor.x(), cursor.y()}};
    MessagePump::Post(msg);
    return TRUE;
}

void PostQuitMessage(int exitCode) { MessagePump::PostQuit(exitCode); }

BOOL IsWindow(HWND hWnd) { return Alive(hWnd); }

BOOL IsWindowVisible(HWND hWnd)
{
    // WS_VISIBLE must be set on the window and on each ancestor: a child with the bit set inside a
    // hidden frame gives FALSE. The loop ends without an answer only at a handle that is not live.
    for (HWND w = hWnd; Alive(w); w = w->parent) {
        if ((w->style & WS_VISIBLE) == 0)
            return FALSE;
        if (w->parent == nullptr)
            return TRUE;
    }
    return FALSE;
}

// Looks at the window's own bit alone; a disabled parent does not change the answer.
BOOL IsWindowEnabled(HWND hWnd) { return Alive(hWnd) && (hWnd->style & WS_DISABLED) == 0; }

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    if (!Alive(hWndParent) || !Alive(hWnd))
        return FALSE;
    // Starts at the parent, so a window is not its own child, and goes all the way up, so
    // grandchildren count.
    for (HWND w = hWnd->parent; w != nullptr; w = w->parent)
        if (w == hWndParent)
            return TRUE;
    return FALSE;
}

HWND GetParent(HWND hWnd)
{
    if (!Alive(hWnd))
        return nullptr;
    if (hWnd->parent != nullptr)
        return hWnd->parent;
    // The owner is given for popups only. An owned window without WS_POPUP gets null here, though
    // GetWindow with GW_OWNER still names its owner.
    return (hWnd->style & WS_POPUP) != 0 ? hWnd->owner : nullptr;
}

HWND GetWindow(HWND hWnd, UINT cmd)
{
    if (!Alive(hWnd))
        return nullptr;
    switch (cmd) {
    case GW_CHILD: return CWindowSystem::FirstChild(hWnd);
    case GW_HWNDNEXT: return CWindowSystem::NextSibling(hWnd);
    case GW_HWNDPREV: return CWindowSystem::PrevSibling(hWnd);
    case GW_HWNDFIRST: return CWindowSystem::FirstChild(hWnd->parent);
    case GW_HWNDLAST: return CWindowSystem::LastChild(hWnd->parent);
    case GW_OWNER: return hWnd->owner;
    default: return nullptr;
    }
}

HWND GetDlgItem(HWND hWnd, int id)
{
    if (!Alive(hWnd))
        return nullptr;
    // Searches direct children only, and the first match wins when ids repeat. The ids are
    // compared as int, so -1 finds one stored as 0xFFFFFFFF.
    for (HWND child : hWnd->children)
        if (static_cast<int>(child->id) == id)
            return child;
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) { return Alive(hWnd) && hWnd->parent != nullptr ? static_cast<int>(hWnd->id) : 0; }

LONG_PTR GetWindowLongPtr(HWND hWnd, int index)
{
    if (!Alive(hWnd))
        return 0;
    switch (index) {
    case GWL_STYLE: return static_cast<LONG>(hWnd->style);
    case GWL_EXSTYLE: return static_cast<LONG>(hWnd->exStyle);
    case GWL_ID: return static_cast<LONG>(hWnd->id);
    case GWLP_USERDATA: return hWnd->userData;
    default: return 0;
    }
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int index, LONG_PTR value)
{
    if (!Alive(hWnd))
        return 0;
    // Read before the change, because the old value is the result. A 0 can therefore be a real old
    // value as well as a refusal.
    LONG_PTR previous = GetWindowLongPtr(hWnd, index);
    switch (index) {
    case GWL_STYLE: {
        DWORD style = static_cast<DWORD>(value);
        DWORD changed = style ^ hWnd->style;
        // WS_VISIBLE keeps its old value here and is left to ShowWindow below, which sends
        // WM_SHOWWINDOW only if the stored bit differs from what is asked. Setting the bit at once
        // would make a hidden window look shown already, and the message would be lost.
        hWnd->style = (style & ~WS_VISIBLE) | (hWnd->style & WS_VISIBLE);
        if ((changed & WS_HSCROLL) != 0)
            ::ShowScrollBar(hWnd, SB_HORZ, (style & WS_HSCROLL) != 0);
        if ((changed & WS_VSCROLL) != 0)
            ::ShowScrollBar(hWnd, SB_VERT, (style & WS_VSCROLL) != 0);
        if ((changed & WS_VISIBLE) != 0)
            ::ShowWindow(hWnd, (style & WS_VISIBLE) != 0 ? SW_SHOWNA : SW_HIDE);
        CWindowSystem::Relayout(hWnd, true);
        break;
    }
    case GWL_EXSTYLE:
        hWnd->exStyle = static_cast<DWORD>(value);
        CWindowSystem::Relayout(hWnd, true);
        break;
    case GWL_ID: hWnd->id = static_cast<UINT>(value); break;
    case GWLP_USERDATA: hWnd->userData = value; break;
    default: return 0;
    }
    return previous;
}

// Values pass through LONG, so a pointer kept under GWLP_USERDATA needs the Ptr calls wherever
// LONG is narrower than a pointer.
LONG GetWindowLong(HWND hWnd, int index) { return static_cast<LONG>(GetWindowLongPtr(hWnd, index)); }

LONG SetWindowLong(HWND hWnd, int index, LONG value) { return static_cast<LONG>(SetWindowLongPtr(hWnd, index, value)); }

BOOL GetClientRect(HWND hWnd, LPRECT rect)
{
    if (!Alive(hWnd) || rect == nullptr)
        return FALSE;
    QSize size = CWindowSystem::ClientSize(hWnd);
    *rect = {0, 0, size.width(), size.height()};
    return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT rect)
{
    if (!Alive(hWnd) || rect == nullptr)
        return FALSE;
    *rect = RectOf(ScreenRectOf(hWnd));
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT point)
{
    if (!Alive(hWnd) || point == nullptr)
        return FALSE;
    QPoint global = CWindowSystem::ClientToGlobal(hWnd, QPoint(point->x, point->y));
    *point = {global.x(), global.y()};
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT point)
{
    if (!Alive(hWnd) || point == nullptr)
        return FALSE;
    QPoint client = CWindowSystem::GlobalToClient(hWnd, QPoint(point->x, point->y));
    *point = {client.x(), client.y()};
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL repaint)
{
    return SetWindowPos(hWnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!Alive(hWnd))
        return FALSE;
    QWidget* outer = hWnd->outer;
    RECT current;
    GetWindowRect(hWnd, &current);
    // A child's x and y are in its parent's client coordinates, so its present corner is brought
    // there too: at screen (110, 70) in a client area starting at (100, 50) it is (10, 20).
    POINT origin = {current.left, current.top};
    if (hWnd->parent != nullptr)
        ScreenToClient(hWnd->parent, &origin);
    if ((flags & SWP_NOMOVE) != 0) {
        x = origin.x;
        y = origin.y;
    }
    if ((flags & SWP_NOSIZE) != 0) {
        cx = current.right - current.left;
        cy = current.bottom - current.top;
    }
    cx = std::max(cx, 0);
    // PlacedHeight may settle on another height than the one asked for, so it runs before the size
    // is compared. With SWP_NOSIZE the present height must stay untouched.
    cy = (flags & SWP_NOSIZE) != 0 ? cy : CWindowSystem::PlacedHeight(hWnd, std::max(cy, 0));
    // Both are worked out before the widget is touched; they decide below whether a layout and
    // WM_MOVE are due.
    bool moved = x != origin.x || y != origin.y;
    bool sized = cx != current.right - current.left || cy != current.bottom - current.top;
    if (hWnd->parent != nullptr) {
        // The record keeps client coordinates, while Qt counts from the host widget's corner: with
        // a client origin of (2, 20), a child at (10, 5) gets the geometry corner (12, 25).
        hWnd->placement = QRect(x, y, cx, cy);
        QPoint hostOrigin = CWindowSystem::ClientOriginInHost(hWnd->parent);
        outer->setGeometry(x + hostOrigin.x(), y + hostOrigin.y(), cx, cy);
    } else {
        // For a top-level window x and y are the corner of the frame, which is what QWidget::move
        // takes and what GetWindowRect reported above.
        if (moved)
            outer->move(x, y);
        if (sized)
            CWindowSystem::ResizeTopLevel(hWnd, cx, cy);
    }
    if ((flags & SWP_NOZORDER) == 0)
        CWindowSystem::SetZOrder(hWnd, insertAfter);
    // Showing comes after placing, so the window appears at its new position and size.
    if ((flags & SWP_SHOWWINDOW) != 0)
        ShowWindow(hWnd, (flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
    if ((flags & SWP_HIDEWINDOW) != 0)
        ShowWindow(hWnd, SW_HIDE);
    // Windows tells the window at once, shown or not; Qt would wait until it is shown.
    if (sized || (flags & SWP_FRAMECHANGED) != 0)
        CWindowSystem::Relayout(hWnd, true);
    // The calls above can run handlers that destroy the window, hence the second test.
    if (moved && Alive(hWnd))
        CWindowSystem::Call(hWnd, WM_MOVE, 0, MAKELPARAM(x, y));
    return TRUE;
}

BOOL SetWindowText(HWND hWnd, LPCSTR text)
{
    // Goes through WM_SETTEXT so that a window can handle its text itself; DefWindowProc stores it
    // otherwise. The two calls that read the text work the same way.
    return Alive(hWnd) ? static_cast<BOOL>(SendMessage(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text))) : FALSE;
}

int GetWindowText(HWND hWnd, LPSTR buffer, int maxCount)
{
    if (!Alive(hWnd) || buffer == nullptr || maxCount <= 0)
        return 0;
    return static_cast<int>(SendMessage(hWnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hWnd) { return Alive(hWnd) ? static_cast<int>(SendMessage(hWnd, WM_GETTEXTLENGTH, 0, 0)) : 0; }

BOOL IsIconic(HWND hWnd) { return Alive(hWnd) && hWnd->outer->isMinimized(); }

BOOL IsZoomed(HWND hWnd) { return Alive(hWnd) && hWnd->outer->isMaximized(); }

BOOL DestroyWindow(HWND hWnd)
{
    if (!Alive(hWnd))
        return FALSE;
    CWindowSystem::Destroy(hWnd);
    return TRUE;
}

BOOL ShowWindow(HWND hWnd, int cmdShow)
{
    if (!Alive(hWnd))
        return FALSE;
    // The result is whether the window was visible before, not whether the call worked.
    BOOL wasVisible = (hWnd->style & WS_VISIBLE) != 0;
    bool show = cmdShow != SW_HIDE;
    // Sent only when visibility really changes, and before the style bit does, so a handler still
    // sees the old state.
    if (show != (wasVisible != FALSE))
        CWindowSystem::Call(hWnd, WM_SHOWWINDOW, show, 0);
    if (!Alive(hWnd))
        return wasVisible;
    QWidget* outer = hWnd->outer;
    // The bit is set before Qt shows or hides the widget, so code that runs during that already
    // reads the new state.
    if (show)
        hWnd->style |= WS_VISIBLE;
    else
        hWnd->style &= ~WS_VISIBLE;
    bool noActivate = cmdShow == SW_SHOWNA || cmdShow == SW_SHOWNOACTIVATE || cmdShow == SW_SHOWMINNOACTIVE;
    // The attribute stays on the widget between calls, so it is written each time; otherwise one
    // SW_SHOWNA would keep later shows from activating.
    outer->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    // Done while the widget is still on the screen, before the hide below.
    if (!show)
        CWindowSystem::PassActivationToOwner(hWnd);
    switch (cmdShow) {
    case SW_HIDE: outer->hide(); break;
    case SW_SHOWMAXIMIZED: outer->showMaximized(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: outer->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: outer->showNormal(); break;
    default: outer->show(); break;
    }
    // Where the outer widget is a separate frame, the switch has shown only that frame; the inner
    // widget needs its own call.
    if (show && hWnd->outer != hWnd->widget)
        hWnd->widget->show();
    if (show && !noActivate && TakesActivationWhenShown(hWnd, cmdShow))
        outer->activateWindow();
    CWindowSystem::Relayout(hWnd, true);
    return wasVisible;
}

namespace {

// Qt takes the focus out of a window it disables. Windows keeps the window's focus where it was
// while a modal window of its runs, and gives it back when the window is active again: the
// window whose document is active stays the one that gets the keys, and Qt does not hand its
// focus (and with it the activation of a document window) to the first widget it finds.
void KeepFocusOfDisabled(HWND hWnd)
{
    if (hWnd->parent != nullptr)
        return;
    HWND focus = CWindowSystem::FocusWindow();
    // Null is stored when the focus is in another top-level window, so enabling this one later
    // does not pull the focus over.
    hWnd->focusWhenDisabled = focus != nullptr && TopLevelWindowOf(focus) == hWnd ? focus : nullptr;
}

void RestoreFocusOfEnabled(HWND hWnd)
{
    HWND focus = hWnd->focusWhenDisabled;
    // Cleared first, so a remembered window is used once at most. It may have been destroyed or
    // moved under another top-level window meanwhile, which the next test rules out.
    hWnd->focusWhenDisabled = nullptr;
    if (hWnd->parent != nullptr || !Alive(focus) || TopLevelWindowOf(focus) != hWnd || focus->widget == nullptr)
        return;
    // Qt gives it the focus once the window is active again.
    focus->widget->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace

BOOL EnableWindow(HWND hWnd, BOOL enable)
{
    if (!Alive(hWnd))
        return FALSE;
    BOOL wasDisabled = (hWnd->style & WS_DISABLED) != 0;
    // Must run before ApplyEnabledState, while the focus is still in place, and only on the step
    // from enabled to disabled: a second disabling could overwrite the remembered window.
    if (!enable && !wasDisabled)
        KeepFocusOfDisabled(hWnd);
    if (enable)
        hWnd->style &= ~WS_DISABLED;
    else
        hWnd->style |= WS_DISABLED;
    CWindowSystem::ApplyEnabledState(hWnd);
    if (enable && wasDisabled)
        RestoreFocusOfEnabled(hWnd);
    // True only on a real change: enabling a disabled window compares 1 with 0 and sends
    // WM_ENABLE, enabling an enabled one compares 0 with 0 and does not.
    if (wasDisabled != !enable)
        CWindowSystem::Call(hWnd, WM_ENABLE, enable, 0);
    return wasDisabled;
}

HWND SetFocus(HWND hWnd)
{
    HWND previous = CWindowSystem::FocusWindow();
    if (hWnd != nullptr && !Alive(hWnd))
        return previous;
    if (hWnd == previous) {
        // The windows know it has the focus, but Qt may have put its own focus elsewhere since
        // (into a window that was not active yet when the focus was set). A widget of the
        // window's own that holds Qt's focus keeps it.
        if (hWnd != nullptr && CWindowSystem::FromWidget(QApplication::focusWidget()) != hWnd)
            hWnd->widget->setFocus(Qt::OtherFocusReason);
        return previous;
    }
    // The windows hear of the change now, whether or not Qt can move its own focus yet.
    if (previous != nullptr)
        CWindowSystem::NoteFocusChange(previous, false);
    if (hWnd == nullptr) {
        // Qt's own focus is dropped too, or the widget would go on receiving keys that no window
        // is meant to get.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        return previous;
    }
    CWindowSystem::NoteFocusChange(hWnd, true);
    // Its WM_SETFOCUS may have passed the focus on, as a frame does to its view.
    if (Alive(hWnd) && CWindowSystem::FocusWindow() == hWnd)
        hWnd->widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

HWND GetFocus() { return CWindowSystem::FocusWindow(); }

HWND GetActiveWindow()
{
    HWND active = CWindowSystem::FromWidget(QApplication::activeWindow());
    if (active != nullptr)
        return TopLevelWindowOf(active);
    // Qt may name no active window, for example while another program is in front; the window
    // holding the focus then stands in.
    HWND focus = CWindowSystem::FocusWindow();
    return focus != nullptr ? TopLevelWindowOf(focus) : nullptr;
}

HWND WindowFromPoint(POINT point)
{
    return CWindowSystem::FromWidget(QApplication::widgetAt(QPoint(point.x, point.y)));
}

LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!Alive(hWnd))
        return 0;
    switch (message) {
    // Zero, the default answer, would refuse the creation of the window.
    case WM_NCCREATE:
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // The empty pair marks the update area as painted; returning without it would leave the
        // area waiting and the paint request would come again.
        BeginPaint(hWnd, &paint);
        EndPaint(hWnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return EraseBackground(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_SETCURSOR:
        return DefaultSetCursor(hWnd, wParam, lParam);
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        return DefaultSysCommand(hWnd, wParam);
    // Alt+F4 pressed in a child closes the whole top-level window. It is posted, so the key
    // message is finished before anything is destroyed.
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4)
            PostMessage(TopLevelWindowOf(hWnd), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_MOUSEWHEEL:
    case WM_CONTEXTMENU:
        // Climbs one parent at a time for as long as the windows leave it to this procedure; at
        // the top it ends with 0.
        return hWnd->parent != nullptr ? SendMessage(hWnd->parent, message, wParam, lParam) : 0;
    case WM_MOUSEACTIVATE:
        if (hWnd->parent != nullptr) {
            // An ancestor can decide for its children, for instance to refuse activation; a 0 from
            // it counts as no answer.
            LRESULT answer = SendMessage(hWnd->parent, message, wParam, lParam);
            if (answer != 0)
                return answer;
        }
        return MA_ACTIVATE;
    case WM_RBUTTONUP: {
        // The button message has client coordinates, possibly negative, and WM_CONTEXTMENU wants
        // screen ones. Its wParam keeps naming the window clicked while the message climbs to the
        // parents.
        POINT screen = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hWnd, &screen);
        return SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(screen.x, screen.y));
    }
    case WM_SETTEXT:
        SetText(hWnd, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyText(hWnd, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return hWnd->text.GetLength();
    case WM_SETFONT:
        hWnd->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(hWnd->font);
    case WM_SETREDRAW:
        hWnd->redraw = wParam != 0;
        return 0;
    case WM_NCHITTEST:
        return HTCLIENT;
    // TRUE agrees to the end of the session; the default 0 would hold it up.
    case WM_QUERYENDSESSION:
        return TRUE;
    default:
        return 0;
    }
}

LONG GetMessageTime() { return static_cast<LONG>(Clock().elapsed()); }

DWORD GetMessagePos()
{
    QPoint cursor = QCursor::pos();
    // Each coordinate gets 16 bits, so the reader must take them out as signed: x = -5, on a
    // screen to the left, is stored as 0xFFFB.
    return static_cast<DWORD>(MAKELONG(cursor.x(), cursor.y()));
}

BOOL GetCursorPos(LPPOINT point)
{
    if (point == nullptr)
        return FALSE;
    QPoint cursor = QCursor::pos();
    *point = {cursor.x(), cursor.y()};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    QCursor::setPos(x, y);
    return TRUE;
}

UINT GetDoubleClickTime() { return static_cast<UINT>(QApplication::doubleClickInterval()); }

int GetSystemMetrics(int index)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the sizes fall back to 1024 by 768. The other metrics are fixed numbers
    // whatever style Qt draws in, and an index not listed gives 0.
    QSize screenSize = screen != nullptr ? screen->size() : QSize(1024, 768);
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return screenSize.width();
    case SM_CYSCREEN: return screenSize.height();
    case SM_CYFULLSCREEN: return screenSize.height() - 18;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL:
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE: case SM_CYSIZE: return 18;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    // Larger than the screen by 8, twice the SM_CXFRAME answered above: a width of 1024 gives
    // 1032.
    case SM_CXMAXIMIZED: return screenSize.width() + 8;
    case SM_CYMAXIMIZED: return screenSize.height() + 8;
    case SM_MOUSEWHEELPRESENT: return 1;
    default: return 0;
    }
}

BOOL SystemParametersInfo(UINT uiAction, UINT /*uiParam*/, void* pvParam, UINT /*fWinIni*/)
{
    if (uiAction != SPI_GETWORKAREA || pvParam == nullptr)
        return FALSE;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    *static_cast<RECT*>(pvParam) = {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    return TRUE;
}

SHORT GetKeyState(int virtKey) { return KeyboardState::State(virtKey); }

// Uses the same recorded state as GetKeyState and keeps only the down bit, so a toggled Caps Lock
// that is not held gives 0.
SHORT GetAsyncKeyState(int virtKey) { return static_cast<SHORT>(KeyboardState::State(virtKey) & 0x8000); }

int GetClassName(HWND hWnd, LPSTR buffer, int maxCount)
{
    if (!Alive(hWnd) || buffer == nullptr || maxCount <= 0)
        return 0;
    // One place is kept for the terminator: "AfxWnd" with maxCount 4 gives "Afx" and 3.
    int length = std::min(hWnd->className.GetLength(), maxCount - 1);
    std::memcpy(buffer, hWnd->className.GetString(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, void (*timerFunc)(HWND, UINT, UINT_PTR, DWORD))
{
    if (!Alive(hWnd) || id == 0)
        return 0;
    // Finds the timer or makes an empty entry, so setting the same id again reuses the QTimer,
    // replaces the callback and restarts the interval.
    WindowTimer& timer = hWnd->timers[id];
    if (timer.timer == nullptr) {
        timer.timer = new QTimer();
        // Captures the handle and id, not the entry, and looks the entry up at each tick, because
        // window or timer may be gone by then.
        QObject::connect(timer.timer, &QTimer::timeout, [hWnd, id] {
            if (!Alive(hWnd))
                return;
            auto found = hWnd->timers.find(id);
            if (found == hWnd->timers.end() || found->second.pending)
                return;
            // While this is set, further ticks are dropped, so a slow window does not fill the
            // queue with WM_TIMER. It has to be cleared again before the timer can post once more.
            found->second.pending = true;
            PostMessage(hWnd, WM_TIMER, id, reinterpret_cast<LPARAM>(found->second.proc));
        });
    }
    timer.proc = timerFunc;
    // Intervals under 10 ms are raised to 10, so an elapse of 0 or 1 does not keep the event loop
    // busy.
    timer.timer->start(static_cast<int>(std::max<UINT>(elapse, 10)));
    return id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR id)
{
    if (!Alive(hWnd))
        return FALSE;
    auto found = hWnd->timers.find(id);
    if (found == hWnd->timers.end())
        return FALSE;
    // The QTimer has no Qt parent and must be deleted by hand before its entry goes. A WM_TIMER
    // already in the queue is not taken out here.
    delete found->second.timer;
    hWnd->timers.erase(found);
    return TRUE;
}

HDC GetDC(HWND hWnd)
{
    if (hWnd == nullptr) {
        // The screen's DC stands on one small shared image with no callback to show it, so what is
        // drawn there does not appear on the display.
        static QImage screen(16, 16, QImage::Format_RGB32);
        return GdiCreateSurfaceDC(&screen, GdiScreenDevice(), {}, nullptr);
    }
    if (!Alive(hWnd))
        return nullptr;
    // Draws into the window's stored image, and the callback brings the changed part to the
    // screen. The DC holds a pointer into the window's record, so release it before the window is
    // destroyed.
    return GdiCreateSurfaceDC(&hWnd->store, GdiScreenDevice(),
                              [hWnd](const QRect& rect) { CWindowSystem::ShowStore(hWnd, rect); }, nullptr);
}

// Gives the same client-area DC as GetDC, without the frame.
HDC GetWindowDC(HWND hWnd) { return GetDC(hWnd); }

// GetDC makes a new DC each time, so each one needs this call, and settings made on it do not
// carry over to the next.
int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc); }

BOOL MessageBeep(UINT)
{
    QApplication::beep();
    return TRUE;
}
