#include "platform/ui/MDIChildFocusForwarder.h"

#include <QEvent>
#include <QWidget>

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowSystem.h"

MDIChildFocusForwarder::MDIChildFocusForwarder(QObject* subWindow, HWND child)
    : QObject(subWindow), m_hWndChild(child)
{
}

bool MDIChildFocusForwarder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == parent())
        ForwardFocus();
    return QObject::eventFilter(watched, event);
}

// Qt focuses a subwindow it activates (the windows' widgets take no focus themselves), also when
// the main window comes back to the front. A document window that gets the focus gives it to its
// active view: the window inside it that last had the focus keeps it, else the document window
// hears WM_SETFOCUS itself.
void MDIChildFocusForwarder::ForwardFocus()
{
    if (!CWindowSystem::IsLive(m_hWndChild))
        return;
    HWND focus = CWindowSystem::FocusWindow();
    bool inside = focus != nullptr && (focus == m_hWndChild || ::IsChild(m_hWndChild, focus));
    QWidget* widget = inside ? focus->widget.data() : nullptr;
    if (widget != nullptr && widget->isVisible() && widget->isEnabled())
        widget->setFocus(Qt::ActiveWindowFocusReason);
    else
        ::SetFocus(m_hWndChild);
}
