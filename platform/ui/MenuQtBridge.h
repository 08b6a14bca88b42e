// Shows menus behind HMENU through Qt: a QMenuBar's contents or a QMenu, built from the menu
// and brought up to date from it before each popup opens.
#pragma once

#include <functional>

#include <QString>

#include "platform/mfc/String.h"
#include "platform/ui/UiTypes.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// What a shown menu tells its window. Any of them may be left empty.
struct MenuQtCallbacks {
    // A menu bar enters menu mode: its first popup is about to open (WM_ENTERMENULOOP, WM_INITMENU).
    std::function<void()> opened;
    // Before a popup opens: popup is its menu, index its position in the menu holding it (0 for
    // the top of a context menu). The frame sends WM_INITMENUPOPUP here; afterwards the popup is
    // rebuilt from the menu, so what the update handlers changed shows.
    std::function<void(HMENU popup, UINT index, BOOL isSysMenu)> initPopup;
    // A command item chosen.
    std::function<void(UINT id)> command;
    // An item highlighted, for WM_MENUSELECT: a command item's id (a popup item's position) with
    // its MF_ flags and MF_HILITE (MF_POPUP for popup items), and the menu holding it.
    std::function<void(UINT item, UINT flags, HMENU menu)> select;
    // The menu closed, chosen or not, before the chosen command is reported (WM_MENUSELECT with
    // 0xFFFF and WM_EXITMENULOOP). A bar reports it once none of its popups is open any more.
    std::function<void()> closed;
};

class MenuQtBridge {
public:
    // Makes the bar show the menu's top-level items, reusing what it shows already where the
    // menu still has it, so it can be called again after every change (DrawMenuBar). A NULL or
    // stale menu empties the bar.
    static void FillMenuBar(QMenuBar* bar, HMENU menu, const MenuQtCallbacks& callbacks);
    // A QMenu showing popup; the caller owns it. Each time it is about to show, initPopup runs
    // and the actions are brought up to date.
    static QMenu* CreatePopupMenu(HMENU popup, const MenuQtCallbacks& callbacks, QWidget* parent = nullptr);
    // Brings a bridge QMenu and its submenus up to date with the menu now.
    static void Refresh(QMenu* menu);
    // The menu a bridge QMenu shows; NULL for a QMenu the bridge did not make.
    static HMENU MenuHandle(const QMenu* menu);
    // The command a bridge action stands for; 0 for separators, popups and other actions.
    static UINT CommandId(const QAction* action);
    // An item's code page 1252 text as Qt shows it: '&' mnemonics are Qt's too, and the part
    // after a tab is the accelerator text at the right of a menu item (dropped in a menu bar).
    static QString ItemText(const CString& text, bool inMenuBar);
    // TrackPopupMenu's popup has had its WM_INITMENUPOPUP already: its next show only refreshes.
    static void SkipNextInit(QMenu* menu);
};
