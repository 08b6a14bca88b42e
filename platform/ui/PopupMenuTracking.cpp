/*
 * Tracks a popup menu the Win32 way: the owner hears of the menu loop's start, the choice is made,
 * the owner hears of its end, and the command is returned or posted. The choice comes from a
 * registered answer function if there is one, in which case no menu is shown, or else from a QMenu
 * run until it closes. Sent messages run the owner's handlers at once, and these may destroy the
 * menu or the window, so the handles are tested again after the opening messages.
 */
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/ui/MenuApi.h"
#include "platform/ui/MenuQtBridge.h"
#include "platform/ui/MenuRecord.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

namespace {

// Created on first use and not deleted, so it works during static initialisation and has no
// destructor to run at exit.
std::function<UINT(HMENU, int, int)>& PopupMenuAnswer()
{
    static auto* answer = new std::function<UINT(HMENU, int, int)>;
    return *answer;
}

// Only an enabled command item of the menu could have been clicked.
bool CanBeChosen(HMENU menu, UINT id)
{
    if (id == 0)
        return false;
    int position = 0;
    // The position counts within the holder returned, which is why the item is read from there and
    // not from the menu passed in.
    HMENU__* holder = MenuFindItem(menu, id, MF_BYCOMMAND, &position);
    if (!holder)
        return false;
    const MenuItemRecord& item = holder->items[static_cast<size_t>(position)];
    return !(item.flags & (MF_POPUP | MF_SEPARATOR)) && !MenuItemIsDisabled(item);
}

// The top-left corner that puts the menu where the alignment flags say relative to (x, y).
QPoint PopupOrigin(const QSize& size, UINT flags, int x, int y)
{
    // A 200 by 100 menu at (500, 400) with right and bottom alignment starts at (300, 300);
    // without alignment flags the point itself is the corner.
    if (flags & TPM_RIGHTALIGN)
        x -= size.width();
    else if (flags & TPM_CENTERALIGN)
        x -= size.width() / 2;
    if (flags & TPM_BOTTOMALIGN)
        y -= size.height();
    else if (flags & TPM_VCENTERALIGN)
        y -= size.height() / 2;
    return QPoint(x, y);
}

UINT ShowAndWait(HMENU menu, UINT flags, int x, int y, HWND owner)
{
    bool notify = !(flags & TPM_NONOTIFY);
    MenuQtCallbacks callbacks;
    callbacks.initPopup = [owner, notify](HMENU popup, UINT index, BOOL isSysMenu) {
        if (notify)
            ::SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, isSysMenu));
    };
    callbacks.select = [owner](UINT item, UINT itemFlags, HMENU holder) {
        ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(item, itemFlags), reinterpret_cast<LPARAM>(holder));
    };
    CWnd* ownerWnd = CWnd::FromHandle(owner);
    // Guarded: the popup is a child of the owner's widget, which a handler may destroy meanwhile.
    QPointer<QMenu> shown(MenuQtBridge::CreatePopupMenu(menu, callbacks, ownerWnd ? ownerWnd->GetWidget() : nullptr));
    MenuQtBridge::SkipNextInit(shown);   // the owner has had WM_INITMENUPOPUP for it
    QAction* chosen = shown->exec(PopupOrigin(shown->sizeHint(), flags, x, y));
    // If the popup died while it was open, its actions may have gone with it, so the chosen one is
    // not read and the result is 0.
    UINT id = shown ? MenuQtBridge::CommandId(chosen) : 0;
    delete shown.data();
    return id;
}

}  // namespace

void SetPopupMenuAnswer(std::function<UINT(HMENU menu, int x, int y)> answer)
{
    PopupMenuAnswer() = std::move(answer);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int /*reserved*/, HWND owner, LPCRECT /*excludeRect*/)
{
    if (!::IsMenu(menu) || !::IsWindow(owner))
        return FALSE;
    bool notify = !(flags & TPM_NONOTIFY);
    if (notify) {
        ::SendMessage(owner, WM_ENTERMENULOOP, TRUE, 0);
        ::SendMessage(owner, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        ::SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
    }

    UINT chosen = 0;
    if (::IsMenu(menu) && ::IsWindow(owner)) {
        if (PopupMenuAnswer()) {
            // A copy: the answer may set another one.
            std::function<UINT(HMENU, int, int)> answer = PopupMenuAnswer();
            chosen = answer(menu, x, y);
            // The function may return any number; one that names no enabled command counts as no
            // choice.
            if (!CanBeChosen(menu, chosen))
                chosen = 0;
        } else {
            chosen = ShowAndWait(menu, flags, x, y, owner);
        }
    }

    // Item 0 with flags 0xFFFF is how Win32 tells the owner that the menu has closed.
    if (notify && ::IsWindow(owner)) {
        ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        ::SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
    }
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // Posted, not sent, so the command is handled only after the closing messages above.
    if (chosen != 0)
        ::PostMessage(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}
