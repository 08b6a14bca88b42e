// CWnd's menu bar: the HMENU of a top-level window shown by a QMenuBar above its client area.
#include <QMenuBar>

#include "platform/ui/Menu.h"
#include "platform/ui/MenuQtBridge.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/Wnd.h"

namespace {

MenuQtCallbacks MenuBarCallbacks(HWND hWnd)
{
    MenuQtCallbacks callbacks;
    // Opening the bar's first popup starts the menu loop, as clicking a menu bar does.
    callbacks.opened = [hWnd] {
        ::SendMessage(hWnd, WM_ENTERMENULOOP, FALSE, 0);
        if (CWindowSystem::IsLive(hWnd))
            ::SendMessage(hWnd, WM_INITMENU, reinterpret_cast<WPARAM>(hWnd->menu), 0);
    };
    callbacks.initPopup = [hWnd](HMENU popup, UINT index, BOOL isSysMenu) {
        ::SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, isSysMenu));
    };
    // Windows posts a chosen command, so it runs once the menu has closed.
    callbacks.command = [hWnd](UINT id) { ::PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(id, 0), 0); };
    callbacks.select = [hWnd](UINT item, UINT flags, HMENU menu) {
        ::SendMessage(hWnd, WM_MENUSELECT, MAKEWPARAM(item, flags), reinterpret_cast<LPARAM>(menu));
    };
    callbacks.closed = [hWnd] {
        ::SendMessage(hWnd, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        ::SendMessage(hWnd, WM_EXITMENULOOP, FALSE, 0);
    };
    return callbacks;
}

void ShowMenuBar(HWND hWnd)
{
    if (hWnd->menu == nullptr) {
        if (hWnd->menuBar != nullptr) {
            hWnd->menuBar->hide();
            hWnd->menuBar->deleteLater();
            hWnd->menuBar = nullptr;
        }
        return;
    }
    auto* bar = qobject_cast<QMenuBar*>(hWnd->menuBar.data());
    if (bar == nullptr) {
        bar = new QMenuBar(hWnd->widget);
        bar->setNativeMenuBar(false);
        hWnd->menuBar = bar;
        bar->show();
    }
    MenuQtBridge::FillMenuBar(bar, hWnd->menu, MenuBarCallbacks(hWnd));
}

}  // namespace

CMenu* CWnd::GetMenu() const
{
    if (!CWindowSystem::IsLive(m_hWnd) || m_hWnd->parent != nullptr)
        return nullptr;
    return CMenu::FromHandle(m_hWnd->menu);
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    if (!CWindowSystem::IsLive(m_hWnd) || m_hWnd->parent != nullptr)
        return FALSE;
    m_hWnd->menu = pMenu != nullptr ? pMenu->m_hMenu : nullptr;
    ShowMenuBar(m_hWnd);
    CWindowSystem::Relayout(m_hWnd, true);
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    if (CWindowSystem::IsLive(m_hWnd) && m_hWnd->parent == nullptr)
        ShowMenuBar(m_hWnd);
}

// The window manager draws the system menu; the program never changes it.
CMenu* CWnd::GetSystemMenu(BOOL) const { return nullptr; }
