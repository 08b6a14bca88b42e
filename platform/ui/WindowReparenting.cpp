#include "platform/ui/WindowReparenting.h"

#include <QMdiArea>
#include <QWidget>

#include <algorithm>

#include "platform/res/WindowStyles.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

namespace {

bool CanMove(HWND hWnd, HWND newParent)
{
    if (!CWindowSystem::IsLive(hWnd) || !CWindowSystem::IsLive(newParent))
        return false;
    if (hWnd->parent == nullptr || (hWnd->style & WS_CHILD) == 0 || hWnd->outer != hWnd->widget)
        return false;
    // An MDI client's children live in subwindows of their own.
    if (qobject_cast<QMdiArea*>(newParent->widget.data()) != nullptr)
        return false;
    return newParent != hWnd && !::IsChild(hWnd, newParent);
}

}  // namespace

HWND SetParent(HWND hWndChild, HWND hWndNewParent)
{
    if (!CanMove(hWndChild, hWndNewParent))
        return nullptr;
    HWND previous = hWndChild->parent;
    if (previous == hWndNewParent)
        return previous;

    auto& oldSiblings = previous->children;
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), hWndChild), oldSiblings.end());
    hWndNewParent->children.insert(hWndNewParent->children.begin(), hWndChild);
    hWndChild->parent = hWndNewParent;

    QWidget* widget = hWndChild->outer;
    widget->setParent(CWindowSystem::ChildHost(hWndNewParent));
    QPoint origin = CWindowSystem::ClientOriginInHost(hWndNewParent);
    widget->setGeometry(hWndChild->placement.translated(origin));
    // Qt hides a widget that changes parents; the window's own style says whether it shows.
    if ((hWndChild->style & WS_VISIBLE) != 0)
        widget->show();
    widget->raise();
    return previous;
}
