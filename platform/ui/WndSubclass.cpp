// CWnd's subclassing: the program's object takes over a window the framework made.
#include "platform/ui/Wnd.h"

#include <QWidget>

#include "platform/ui/DialogControls.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowWidget.h"

namespace {

// A program's own window class over a standard control (a picture drawn in OnPaint over a
// static) paints into a backing store: the native widget gives way to a message-driven one.
void UsePlainWidget(HWND hWnd)
{
    QWidget* old = hWnd->widget;
    if (old == nullptr || dynamic_cast<WindowWidget*>(old) != nullptr || hWnd->outer != hWnd->widget)
        return;
    auto* widget = new WindowWidget(hWnd, old->parentWidget(), Qt::Widget);
    widget->setGeometry(old->geometry());
    // The control's own state, not its dialog's: a dialog subclasses its controls before it
    // is shown (or while its owner is disabled), and the new widget must show with it.
    QWidget* parent = old->parentWidget();
    widget->setVisible(!old->isHidden());
    widget->setEnabled(parent != nullptr ? old->isEnabledTo(parent) : old->isEnabled());
    widget->stackUnder(old);
    old->setProperty("quillomarkHwnd", QVariant());
    old->hide();
    old->deleteLater();
    hWnd->widget = widget;
    hWnd->outer = widget;
    CWindowSystem::Relayout(hWnd, false);
    ::InvalidateRect(hWnd, nullptr, TRUE);
}

}  // namespace

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!CWindowSystem::IsLive(hWnd) || m_hWnd != nullptr)
        return FALSE;
    CWnd* previous = hWnd->wnd;
    if (previous != nullptr && !IsTemplateOwned(previous))
        return FALSE;   // another object of the program's has it
    bool sameKind = previous == nullptr || IsKindOf(previous->GetRuntimeClass());
    if (previous != nullptr) {
        previous->Detach();
        delete previous;
    }
    if (!Attach(hWnd))
        return FALSE;
    if (!sameKind)
        UsePlainWidget(hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr)
        return FALSE;
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)));
}
