/*
 * Translates Qt events into window messages for the HWND behind a widget, and paints by copying
 * that window's stored image to the screen. Keys, typed characters and the close request go
 * through DispatchInput, so PreTranslateMessage can take them first; move and activation messages
 * go straight to Call, and mouse events are handed to MouseInput. Window code may destroy the
 * window in the middle of an event, so painting and the character loop test IsLive again after
 * running it.
 */
#include "platform/ui/WindowWidget.h"

#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>

#include "platform/res/VirtualKeys.h"
#include "platform/ui/Caret.h"
#include "platform/ui/CursorHandle.h"
#include "platform/ui/DropFiles.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/MouseInput.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/Wnd.h"
#include "platform/win/CodePage.h"

namespace {

// Alt together with Ctrl does not count, because Windows reports AltGr that way and it types
// characters. Alt+F therefore gives WM_SYSKEYDOWN, but Ctrl+Alt+7 gives WM_KEYDOWN.
bool IsAltOnly(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::AltModifier) != 0 && (modifiers & Qt::ControlModifier) == 0;
}

LPARAM KeyLParam(const QKeyEvent* event, bool up, bool alt)
{
    // Layout: repeat count 1 in the low word, scan code in bits 16 to 23, Alt in bit 29,
    // previously down in bit 30, release in bit 31. Scan code 0x1E released without Alt gives
    // 0xC01E0001.
    DWORD scan = event->nativeScanCode() & 0xFF;
    DWORD value = 1 | (scan << 16);
    if (alt)
        value |= 1u << 29;
    if (up)
        value |= 0xC0000000u;
    else if (event->isAutoRepeat())
        value |= 1u << 30;
    // The step through LONG sign-extends a release, which has bit 31 set, when LPARAM is 64 bits
    // wide.
    return static_cast<LPARAM>(static_cast<LONG>(value));
}

// ---- Typed text in code page 1252 ----------------------------------------------------------------
// A typed character that code page 1252 has no byte for is refused with the default beep:
// turning it into '?' or any other byte would store a character the user never typed.
CString TypedAnsi(const QString& text)
{
    CString result;
    // Whole code points are walked, not UTF-16 units, so a refused emoji beeps once and not once
    // for each surrogate.
    for (char32_t code : text.toUcs4()) {
        unsigned char byte = 0;
        // The range test must come before the cast: 0x10041 cut to 16 bits would be typed as 'A'.
        if (code <= 0xFFFF && UnicodeToAnsi(static_cast<char16_t>(code), &byte))
            result += static_cast<char>(byte);
        else
            ::MessageBeep(static_cast<UINT>(-1));
    }
    return result;
}
// ---------------------------------------------------------------------------------------------------

// The characters a key press types, in code page 1252; Ctrl with a letter gives its control
// character, as Windows' translation does.
CString TypedCharacters(const QKeyEvent* event)
{
    bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    int key = event->key();
    // Ctrl+C gives 3 and Ctrl+Z gives 26, whatever text Qt put in the event.
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) {
        CString one;
        one += static_cast<char>(key - Qt::Key_A + 1);
        return one;
    }
    // Ctrl with a non-letter types nothing. With Alt down too the event's text counts, as for the
    // { of AltGr+7 on a German keyboard.
    if (ctrl && (event->modifiers() & Qt::AltModifier) == 0)
        return CString();
    return TypedAnsi(event->text());
}

}  // namespace

WindowWidget::WindowWidget(HWND hWnd, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), m_hWnd(hWnd)
{
    // paintEvent covers the whole area it is asked for, so Qt need not erase first, which would
    // flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking Qt reports moves only while a button is down.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

bool WindowWidget::event(QEvent* event)
{
    // Tab and the other keys Qt keeps for itself belong to the window, as on Windows.
    if (event->type() == QEvent::ShortcutOverride && m_hWnd != nullptr && hasFocus()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver the key as an ordinary press and not as a
        // shortcut. Keys with Ctrl or Alt are left to Qt's shortcuts.
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0)
            event->accept();
    }
    return QWidget::event(event);
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    HWND hWnd = m_hWnd;
    // Everything asked to be shown before now lies in this paint's region.
    hWnd->shown = QRect();
    // While redraw is off the update region stays pending and the store is shown as it was.
    if (!hWnd->update.isEmpty() && hWnd->redraw)
        CWindowSystem::PaintNow(hWnd);
    if (!CWindowSystem::IsLive(hWnd))
        return;
    QPainter painter(this);
    QRect client = CWindowSystem::ClientRectInWidget(hWnd);
    painter.setClipRegion(event->region());
    painter.drawImage(client.topLeft(), hWnd->store, QRect(QPoint(0, 0), client.size()));
    QRegion nonClient = QRegion(rect()) - QRegion(client);
    for (const QRect& part : nonClient)
        painter.fillRect(part, palette().window());
    // Drawn onto the widget after the copy, so the stored image does not contain the caret.
    PaintCaret(hWnd, painter, client.topLeft());
}

void WindowWidget::resizeEvent(QResizeEvent*)
{
    CWindowSystem::Relayout(m_hWnd, true);
}

void WindowWidget::moveEvent(QMoveEvent*)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    RECT rect;
    ::GetWindowRect(m_hWnd, &rect);
    // Screen coordinates for a top-level window, the parent's client coordinates for a child: a
    // child at screen (110, 220) whose parent's client area starts at (100, 200) reports (10, 20).
    POINT origin = {rect.left, rect.top};
    if (m_hWnd->parent != nullptr)
        ::ScreenToClient(m_hWnd->parent, &origin);
    CWindowSystem::Call(m_hWnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

void WindowWidget::mousePressEvent(QMouseEvent* event) { MouseInput::Deliver(m_hWnd, this, event); }

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) { MouseInput::Deliver(m_hWnd, this, event); }

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event) { MouseInput::Deliver(m_hWnd, this, event); }

void WindowWidget::mouseMoveEvent(QMouseEvent* event) { MouseInput::Deliver(m_hWnd, this, event); }

void WindowWidget::wheelEvent(QWheelEvent* event) { MouseInput::DeliverWheel(m_hWnd, event); }

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    HWND hWnd = m_hWnd;
    // The key state is updated before any message goes out, so a handler that asks for it sees
    // this press.
    KeyboardState::NoteModifiers(event->modifiers());
    UINT vk = KeyboardState::VirtualKeyOf(event);
    KeyboardState::NoteKey(vk, true);
    // The press of Alt itself is a system key even if the event's modifiers do not show Alt yet.
    bool alt = IsAltOnly(event->modifiers()) || vk == VK_MENU;
    if (vk != 0)
        CWindowSystem::DispatchInput(hWnd, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, KeyLParam(event, false, alt));
    CString typed = TypedCharacters(event);
    // The key message or an earlier character may have destroyed the window; the remaining
    // characters are then dropped.
    for (int i = 0; i < typed.GetLength() && CWindowSystem::IsLive(hWnd); ++i) {
        UINT ch = static_cast<unsigned char>(typed.GetAt(i));
        CWindowSystem::DispatchInput(hWnd, alt ? WM_SYSCHAR : WM_CHAR, ch, KeyLParam(event, false, alt));
    }
    // An ignored key event would travel on to the parent widget and reach a second window.
    event->accept();
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    KeyboardState::NoteModifiers(event->modifiers());
    UINT vk = KeyboardState::VirtualKeyOf(event);
    KeyboardState::NoteKey(vk, false);
    bool alt = IsAltOnly(event->modifiers());
    if (vk != 0)
        CWindowSystem::DispatchInput(m_hWnd, alt ? WM_SYSKEYUP : WM_KEYUP, vk, KeyLParam(event, true, alt));
    event->accept();
}

void WindowWidget::focusInEvent(QFocusEvent*) { CWindowSystem::NoteFocusChange(m_hWnd, true); }

void WindowWidget::focusOutEvent(QFocusEvent*) { CWindowSystem::NoteFocusChange(m_hWnd, false); }

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // The window decides: the default handling of SC_CLOSE sends WM_CLOSE, which destroys it.
    event->ignore();
    // Sent as a system command, so an SC_CLOSE handler sees the title bar's button too.
    if (CWindowSystem::IsLive(m_hWnd))
        CWindowSystem::DispatchInput(m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void WindowWidget::changeEvent(QEvent* event)
{
    // Qt also tells child widgets about the change, but only the top-level widget reports it to
    // its window.
    if (event->type() == QEvent::ActivationChange && isWindow() && CWindowSystem::IsLive(m_hWnd)) {
        bool active = isActiveWindow();
        CWindowSystem::Call(m_hWnd, WM_NCACTIVATE, active, 0);
        CWindowSystem::Call(m_hWnd, WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
        if (active)
            CWindowSystem::PassActivationToModal(m_hWnd);
    }
    QWidget::changeEvent(event);
}

void WindowWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void WindowWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void WindowWidget::dropEvent(QDropEvent* event)
{
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    HDROP drop = CreateDropFiles(event->mimeData()->urls(),
                                 CWindowSystem::GlobalToClient(m_hWnd, mapToGlobal(event->position().toPoint())));
    if (drop == nullptr)
        return;
    event->acceptProposedAction();
    ::PostMessage(m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}

// Keeps Qt from moving the focus along its own Tab chain.
bool WindowWidget::focusNextPrevChild(bool) { return false; }
