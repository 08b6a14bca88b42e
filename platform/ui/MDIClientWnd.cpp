#include "platform/ui/MDIClientWnd.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

QWidget* CMDIClientWnd::CreateWidget(HWND hWnd, const CREATESTRUCT&, QWidget* parent)
{
    auto* area = new QMdiArea(parent);
    area->setProperty("quillomarkHwnd", QVariant::fromValue(reinterpret_cast<quintptr>(hWnd)));
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [this, hWnd](QMdiSubWindow* sub) {
        if (!CWindowSystem::IsLive(hWnd))
            return;
        NotifyActivation(sub != nullptr ? CWindowSystem::ExactFromWidget(sub->widget()) : nullptr);
    });
    return area;
}

void CMDIClientWnd::PostNcDestroy() { delete this; }

QMdiArea* CMDIClientWnd::Area() const { return qobject_cast<QMdiArea*>(GetWidget()); }

HWND CMDIClientWnd::ActiveChild() const { return CWindowSystem::IsLive(m_hWndActive) ? m_hWndActive : nullptr; }

// Windows tells the frame losing activation first, then the one gaining it.
void CMDIClientWnd::NotifyActivation(HWND activated)
{
    HWND deactivated = ActiveChild();
    if (activated == deactivated)
        return;
    m_hWndActive = activated;
    WPARAM from = reinterpret_cast<WPARAM>(deactivated);
    LPARAM to = reinterpret_cast<LPARAM>(activated);
    if (deactivated != nullptr)
        ::SendMessage(deactivated, WM_MDIACTIVATE, from, to);
    if (activated != nullptr && CWindowSystem::IsLive(activated)) {
        ::SendMessage(activated, WM_MDIACTIVATE, from, to);
        ::SendMessage(activated, WM_CHILDACTIVATE, 0, 0);
    }
}

void CMDIClientWnd::Activate(HWND child)
{
    if (!CWindowSystem::IsLive(child) || child->parent != m_hWnd)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(child->outer.data());
    if (sub != nullptr) {
        if (sub->isHidden())
            sub->show();
        Area()->setActiveSubWindow(sub);
    }
    // Qt tells only windows it can show as active; the program's frames hear of it either way.
    NotifyActivation(child);
}

void CMDIClientWnd::Tile(QMdiArea* area, bool horizontal)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area->subWindowList())
        if (!sub->isHidden() && !sub->isMinimized())
            windows.append(sub);
    if (windows.isEmpty())
        return;
    QRect space = area->viewport()->rect();
    int count = static_cast<int>(windows.size());
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    int rows = (count + columns - 1) / columns;
    // Horizontal tiling stacks the windows, each as wide as the area, while few enough fit.
    if (horizontal && count <= 3) {
        rows = count;
        columns = 1;
    } else if (!horizontal && count <= 3) {
        rows = 1;
        columns = count;
    }
    for (int i = 0; i < count; ++i) {
        int row = horizontal ? i % rows : i / columns;
        int column = horizontal ? i / rows : i % columns;
        int x = space.width() * column / columns;
        int y = space.height() * row / rows;
        int width = space.width() * (column + 1) / columns - x;
        int height = space.height() * (row + 1) / rows - y;
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(x, y, width, height);
    }
}

LRESULT CMDIClientWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    QMdiArea* area = Area();
    HWND child = reinterpret_cast<HWND>(wParam);
    switch (message) {
    case WM_MDIACTIVATE:
        Activate(child);
        return 0;
    case WM_MDIGETACTIVE: {
        HWND active = ActiveChild();
        if (lParam != 0)
            *reinterpret_cast<BOOL*>(lParam) = active != nullptr && active->outer->isMaximized();
        return reinterpret_cast<LRESULT>(active);
    }
    case WM_MDIDESTROY:
        if (CWindowSystem::IsLive(child) && child->parent == m_hWnd) {
            if (child == m_hWndActive)
                NotifyActivation(nullptr);
            CWindowSystem::Destroy(child);
            area->activateNextSubWindow();
            if (area->activeSubWindow() != nullptr)
                NotifyActivation(CWindowSystem::ExactFromWidget(area->activeSubWindow()->widget()));
        }
        return 0;
    case WM_MDIMAXIMIZE:
        if (CWindowSystem::IsLive(child))
            child->outer->showMaximized();
        return 0;
    case WM_MDIRESTORE:
        if (CWindowSystem::IsLive(child))
            child->outer->showNormal();
        return 0;
    case WM_MDINEXT:
        if (lParam != 0)
            area->activatePreviousSubWindow();
        else
            area->activateNextSubWindow();
        return 0;
    case WM_MDITILE:
        Tile(area, (wParam & MDITILE_HORIZONTAL) != 0);
        return TRUE;
    case WM_MDICASCADE:
        area->cascadeSubWindows();
        return TRUE;
    case WM_MDIICONARRANGE:
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
