/*
 * Turns Qt mouse events into window messages. Deliver picks the target, which is the capture
 * window while that is live, finds the message for the event, and sends either its non-client form
 * or activation, WM_SETCURSOR and then the input message. The handlers called on the way may
 * destroy the window, so it is checked again between the steps. SetCapture and ReleaseCapture
 * share g_capture with Deliver, and an application-wide filter brings in events meant for other
 * widgets. The wheel goes to the focus window instead.
 */
#include "platform/ui/MouseInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/ui/CursorHandle.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowWidget.h"

namespace {

HWND g_capture = nullptr;

// The window may have been destroyed while it held the capture, so the stored handle is checked at
// each read; a dead one counts as no capture.
HWND LiveCapture() { return CWindowSystem::IsLive(g_capture) ? g_capture : nullptr; }

UINT ButtonMessage(Qt::MouseButton button, UINT left, UINT right, UINT middle)
{
    switch (button) {
    case Qt::LeftButton: return left;
    case Qt::RightButton: return right;
    case Qt::MiddleButton: return middle;
    // 0 stands for a button without a message, such as a back button; Deliver drops the event
    // then.
    default: return 0;
    }
}

UINT ClientMessageOf(HWND hWnd, const QMouseEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
        return ButtonMessage(event->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
    case QEvent::MouseButtonDblClick:
        // Without CS_DBLCLKS the second click is a plain button-down.
        if ((hWnd->classStyle & CS_DBLCLKS) == 0)
            return ButtonMessage(event->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN);
        // The middle button's double-click message is two above its button-down: 0x0207 and
        // 0x0209.
        return ButtonMessage(event->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDOWN + 2);
    case QEvent::MouseButtonRelease:
        return ButtonMessage(event->button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP);
    default:
        return 0;
    }
}

bool IsButtonDown(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK;
}

HWND TopLevelOf(HWND hWnd)
{
    while (hWnd->parent != nullptr)
        hWnd = hWnd->parent;
    return hWnd;
}

// The part outside the client area: menu bar and borders (scroll bars are widgets of their own).
void DeliverNonClient(HWND hWnd, UINT clientMessage, QPoint global)
{
    UINT message = 0;
    switch (clientMessage) {
    case WM_MOUSEMOVE: message = WM_NCMOUSEMOVE; break;
    case WM_LBUTTONDOWN: message = WM_NCLBUTTONDOWN; break;
    case WM_LBUTTONUP: message = WM_NCLBUTTONUP; break;
    case WM_LBUTTONDBLCLK: message = WM_NCLBUTTONDBLCLK; break;
    case WM_RBUTTONDOWN: message = WM_NCRBUTTONDOWN; break;
    case WM_RBUTTONUP: message = WM_NCRBUTTONUP; break;
    // The middle button has no case here, so its clicks outside the client area are dropped.
    default: return;
    }
    // Non-client messages carry the point in screen coordinates, unlike the client messages.
    CWindowSystem::DispatchInput(hWnd, message, HTBORDER, MAKELPARAM(global.x(), global.y()));
}

// Answers whether the click goes on; activates the top-level window when asked to.
bool MouseActivate(HWND hWnd, UINT message, QWidget* widget)
{
    HWND top = TopLevelOf(hWnd);
    LRESULT answer = CWindowSystem::Call(hWnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                         MAKELPARAM(HTCLIENT, message));
    // An answer of 0 activates just as MA_ACTIVATE does.
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT || answer == 0) && !widget->window()->isActiveWindow())
        widget->window()->activateWindow();
    // The two answers that eat the click make Deliver stop before WM_SETCURSOR and the button
    // message.
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

// While a window has the capture, mouse events that Qt gives to other widgets are its own.
class CaptureFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        HWND capture = LiveCapture();
        if (capture == nullptr)
            return false;
        QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
            type != QEvent::MouseButtonDblClick)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // Events of a WindowWidget take their usual way; Deliver itself sends them on to the
        // capture window.
        if (widget == nullptr || dynamic_cast<WindowWidget*>(widget) != nullptr)
            return false;
        MouseInput::Deliver(capture, capture->widget, static_cast<QMouseEvent*>(event));
        // True ends the event here, so a button released over a scroll bar during a drag reaches
        // the capturing window and not the scroll bar.
        return true;
    }
};

void InstallCaptureFilter()
{
    // Installed at the first capture and then left in place: without a capture it lets every event
    // through.
    static CaptureFilter* filter = nullptr;
    if (filter == nullptr && QApplication::instance() != nullptr) {
        filter = new CaptureFilter;
        QApplication::instance()->installEventFilter(filter);
    }
}

}  // namespace

void MouseInput::Deliver(HWND hWnd, QWidget* widget, QMouseEvent* event)
{
    HWND capture = LiveCapture();
    HWND target = capture != nullptr ? capture : hWnd;
    if (!CWindowSystem::IsLive(target))
        return;
    // Noted before the message is looked up, so the key and button state is kept even for events
    // that give no message.
    KeyboardState::NoteModifiers(event->modifiers());
    KeyboardState::NoteButtons(event->buttons());
    UINT message = ClientMessageOf(target, event);
    if (message == 0)
        return;
    QPoint global = event->globalPosition().toPoint();
    QPoint client = CWindowSystem::GlobalToClient(target, global);
    UINT flags = KeyboardState::MouseKeyFlags(event->buttons(), event->modifiers());

    if (capture == nullptr) {
        // For a client area of 200 by 100 the points 0 to 199 and 0 to 99 are inside; (200, 50) is
        // already non-client.
        QRect clientRect(QPoint(0, 0), CWindowSystem::ClientSize(target));
        if (!clientRect.contains(client)) {
            DeliverNonClient(target, message, global);
            return;
        }
        SetCursorWidget(widget);
        if (IsButtonDown(message) && !MouseActivate(target, message, widget))
            return;
        // The WM_MOUSEACTIVATE handler may have destroyed the window.
        if (!CWindowSystem::IsLive(target))
            return;
        CWindowSystem::Call(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, message));
    } else {
        // A captured event skips the client test, activation and WM_SETCURSOR. Its point may lie
        // outside the window: an x of -5 is packed as 0xFFFB, so handlers must read the halves as
        // signed.
        SetCursorWidget(target->widget);
    }
    if (CWindowSystem::IsLive(target))
        CWindowSystem::DispatchInput(target, message, flags, MAKELPARAM(client.x(), client.y()));
    event->accept();
}

void MouseInput::DeliverWheel(HWND hWnd, QWheelEvent* event)
{
    HWND focus = CWindowSystem::FocusWindow();
    HWND target = focus != nullptr ? focus : hWnd;
    if (!CWindowSystem::IsLive(target))
        return;
    KeyboardState::NoteModifiers(event->modifiers());
    QPoint global = event->globalPosition().toPoint();
    UINT flags = KeyboardState::MouseKeyFlags(event->buttons(), event->modifiers());
    // Qt and Windows both count 120 for one notch of the wheel, so the value passes unscaled.
    int delta = event->angleDelta().y();
    if (delta == 0 && event->angleDelta().x() != 0) {
        // A sideways wheel (or a desktop that turns Shift+wheel sideways itself) scrolls across,
        // as Shift with the wheel does.
        delta = event->angleDelta().x();
        flags |= MK_SHIFT;
    }
    CWindowSystem::DispatchInput(target, WM_MOUSEWHEEL, MAKEWPARAM(flags, static_cast<SHORT>(delta)),
                                 MAKELPARAM(global.x(), global.y()));
    event->accept();
}

HWND SetCapture(HWND hWnd)
{
    HWND previous = LiveCapture();
    if (!CWindowSystem::IsLive(hWnd))
        return previous;
    InstallCaptureFilter();
    // Stored before the old window is told, so that its WM_CAPTURECHANGED handler already finds
    // the new owner through GetCapture.
    g_capture = hWnd;
    if (previous != nullptr && previous != hWnd)
        CWindowSystem::Call(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return previous;
}

HWND GetCapture() { return LiveCapture(); }

BOOL ReleaseCapture()
{
    HWND previous = LiveCapture();
    // Cleared before the call: a handler that releases the capture again finds none and is not
    // called a second time.
    g_capture = nullptr;
    if (previous != nullptr)
        CWindowSystem::Call(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}
