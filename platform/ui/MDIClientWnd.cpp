#include "platform/ui/MDIClientWnd.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

namespace {

// Watches the MDI area for its window's return to activation.
class WindowActivationKeeper : public QObject {
public:
    WindowActivationKeeper(QObject* parent, HWND client) : QObject(parent), m_hWndClient(client) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HWND m_hWndClient;
};

}  // namespace

QWidget* CMDIClientWnd::CreateWidget(HWND hWnd, const CREATESTRUCT&, QWidget* parent)
{
    auto* area = new QMdiArea(parent);
    area->setProperty("quillomarkHwnd", QVariant::fromValue(reinterpret_cast<quintptr>(hWnd)));
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [this, hWnd](QMdiSubWindow* sub) {
        if (!CWindowSystem::IsLive(hWnd))
            return;
        OnQtActivation(sub != nullptr ? CWindowSystem::ExactFromWidget(sub->widget()) : nullptr);
    });
    area->installEventFilter(new WindowActivationKeeper(area, hWnd));
    return area;
}

// Qt deactivates the subwindows when the main window loses activation (a dialog or box opens)
// and, coming back, activates whichever it finds first. Windows keeps the active document
// window through all that: only a choice of another document, or the active one's end, moves it.
void CMDIClientWnd::OnQtActivation(HWND activated)
{
    if (m_bChoosingNext)
        return;   // the window that goes names the one that follows
    QMdiArea* area = Area();
    bool windowActive = area != nullptr && area->window()->isActiveWindow();
    HWND current = ActiveChild();
    if (activated == nullptr) {
        if (current == nullptr || !current->outer->isVisible())
            NotifyActivation(nullptr);
        return;
    }
    if (m_nActivating == 0 && !windowActive && current != nullptr && current != activated &&
        current->outer->isVisible()) {
        Activate(current);
        return;
    }
    NotifyActivation(activated);
}

bool WindowActivationKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // Before the area sees its window come back: the active document window is still the one.
    if (event->type() == QEvent::WindowActivate && CWindowSystem::IsLive(m_hWndClient)) {
        auto* client = dynamic_cast<CMDIClientWnd*>(m_hWndClient->wnd);
        auto* area = qobject_cast<QMdiArea*>(watched);
        if (client != nullptr && area != nullptr)
            client->KeepActiveOnReturn(area);
    }
    return QObject::eventFilter(watched, event);
}

void CMDIClientWnd::KeepActiveOnReturn(QMdiArea* area)
{
    HWND current = ActiveChild();
    auto* sub = current != nullptr ? qobject_cast<QMdiSubWindow*>(current->outer.data()) : nullptr;
    if (sub != nullptr && sub->isVisible() && area->activeSubWindow() != sub)
        area->setActiveSubWindow(sub);
}

void CMDIClientWnd::PostNcDestroy() { delete this; }

QMdiArea* CMDIClientWnd::Area() const { return qobject_cast<QMdiArea*>(GetWidget()); }

HWND CMDIClientWnd::ActiveChild() const { return CWindowSystem::IsLive(m_hWndActive) ? m_hWndActive : nullptr; }

void CMDIClientWnd::NoteActivated(HWND activated)
{
    m_activationOrder.erase(std::remove_if(m_activationOrder.begin(), m_activationOrder.end(),
                                           [activated](HWND w) { return w == activated || !CWindowSystem::IsLive(w); }),
                            m_activationOrder.end());
    if (activated != nullptr)
        m_activationOrder.insert(m_activationOrder.begin(), activated);
}

HWND CMDIClientWnd::NextInActivationOrder() const
{
    auto canFollow = [this](HWND w) {
        return w != m_hWndActive && CWindowSystem::IsLive(w) && w->parent == m_hWnd && (w->style & WS_VISIBLE) != 0;
    };
    for (HWND w : m_activationOrder)
        if (canFollow(w))
            return w;
    for (HWND w : m_hWnd->children)
        if (canFollow(w))
            return w;
    return nullptr;
}

BOOL CMDIClientWnd::OpensMaximized() const
{
    HWND active = ActiveChild();
    if (active != nullptr)
        return active->outer->isMaximized() ? TRUE : FALSE;
    return m_bLastMaximized ? TRUE : FALSE;
}

// Windows tells the frame losing activation first, then the one gaining it.
void CMDIClientWnd::NotifyActivation(HWND activated)
{
    HWND deactivated = ActiveChild();
    if (activated == deactivated)
        return;
    m_hWndActive = activated;
    NoteActivated(activated);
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
        ++m_nActivating;
        if (sub->isHidden())
            sub->show();
        Area()->setActiveSubWindow(sub);
        --m_nActivating;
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

// The window active before the one that goes takes over, maximised when the one that went was:
// a maximised document window hands its state on.
void CMDIClientWnd::DestroyChild(HWND child)
{
    if (!CWindowSystem::IsLive(child) || child->parent != m_hWnd)
        return;
    bool wasActive = child == m_hWndActive;
    bool wasMaximized = child->outer->isMaximized();
    HWND next = wasActive ? NextInActivationOrder() : nullptr;
    if (wasActive)
        NotifyActivation(nullptr);
    m_bChoosingNext = true;
    CWindowSystem::Destroy(child);
    if (!CWindowSystem::IsLive(m_hWnd))
        return;
    m_bChoosingNext = false;
    NoteActivated(nullptr);
    if (wasActive)
        m_bLastMaximized = wasMaximized;
    if (CWindowSystem::IsLive(next)) {
        if (wasMaximized && !next->outer->isMaximized())
            ::ShowWindow(next, SW_SHOWMAXIMIZED);
        Activate(next);
    }
}

// Each window a caption's height below and right of the one before, all of one size, the
// active one on top; a window that would leave the area starts the next pile at the top.
void CMDIClientWnd::Cascade(QMdiArea* area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (!sub->isHidden() && !sub->isMinimized())
            windows.append(sub);
    if (windows.isEmpty())
        return;
    // The active window comes last, on top and shown whole.
    if (QMdiSubWindow* active = area->activeSubWindow(); active != nullptr && windows.removeOne(active))
        windows.append(active);
    QRect space = area->viewport()->rect();
    int step = std::max(area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) + 4, 20);
    int count = static_cast<int>(windows.size());
    int room = std::max(1, std::min(count, (std::min(space.width(), space.height()) / 4) / step + 1));
    QSize size(std::max(space.width() - step * (room - 1), space.width() / 2),
               std::max(space.height() - step * (room - 1), space.height() / 2));
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* sub = windows[i];
        if (sub->isMaximized())
            sub->showNormal();
        int offset = step * (i % room);
        sub->setGeometry(QRect(QPoint(offset, offset), size));
        sub->raise();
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
        DestroyChild(child);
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
        Cascade(area);
        return TRUE;
    case WM_MDIICONARRANGE:
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
