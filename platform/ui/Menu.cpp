/*
 * Wraps menu handles in objects that own them. Attach and Detach keep m_hMenu in step with a
 * shared handle map, and the create, load and destroy methods go through those two, so an attached
 * handle leads back to its object. FromHandle consults the same map and makes a temporary wrapper
 * for a live menu that has no attached object. The remaining methods pass m_hMenu to the menu
 * functions, which fail when it is null.
 */
#include "platform/ui/Menu.h"

#include "platform/gdi/mfc/HandleMap.h"
#include "platform/res/Resources.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// One user-interface thread; the map is never destroyed, so that menus with static storage can
// still detach themselves at exit.
CHandleMap<HMENU, CMenu>& MenuMap()
{
    static auto* map = new CHandleMap<HMENU, CMenu>;
    return *map;
}

}  // namespace

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!::IsMenu(hMenu))
        return nullptr;
    CHandleMap<HMENU, CMenu>& map = MenuMap();
    // An attached object wins over a temporary one, so callers get the wrapper that owns the menu
    // whenever there is one.
    if (CMenu* permanent = map.LookupPermanent(hMenu))
        return permanent;
    if (CMenu* temporary = map.LookupTemporary(hMenu)) {
        // A temporary whose menu was destroyed through it serves the next menu at that address.
        temporary->m_hMenu = hMenu;
        return temporary;
    }
    CMenu* temporary = new CMenu;
    temporary->m_hMenu = hMenu;
    delete map.SetTemporary(hMenu, temporary);
    return temporary;
}

void CMenu::DeleteTempMap()
{
    // Clearing the handle makes the destructor's DestroyMenu return at once, so discarding a
    // temporary wrapper leaves its menu alive.
    MenuMap().DeleteTemporaries([](CMenu* menu) { menu->m_hMenu = nullptr; });
}

BOOL CMenu::Attach(HMENU hNewMenu)
{
    // Refusing a second handle keeps the menu already held from losing its owner.
    if (!hNewMenu || m_hMenu)
        return FALSE;
    m_hMenu = hNewMenu;
    MenuMap().SetPermanent(hNewMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu)
        MenuMap().RemovePermanent(hMenu, this);
    m_hMenu = nullptr;
    return hMenu;
}

// The test of m_hMenu comes first so that no menu is created when Attach would refuse it and leave
// it ownerless.
BOOL CMenu::CreateMenu() { return !m_hMenu && Attach(::CreateMenu()); }

BOOL CMenu::CreatePopupMenu() { return !m_hMenu && Attach(::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName)
{
    // A name that is not found yields a null handle, which Attach turns into FALSE.
    return !m_hMenu && Attach(::LoadMenu(nullptr, lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // Detach runs first, so the map entry and m_hMenu are gone before the handle dies.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }

// Unlike DeleteMenu, this leaves a removed popup alive, and the caller must then destroy it or
// hang it elsewhere.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    // The -1 for a missing item becomes 0xFFFFFFFF here, so compare with (UINT)-1 rather than
    // testing for a negative.
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }

UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) { return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags); }

UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }

UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }

int CMenu::GetMenuString(UINT nIDItem, LPSTR lpString, int nMaxCount, UINT nFlags) const
{
    return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    rString.Empty();
    // The first call only measures. For "Open" it returns 4, the buffer gets 5 characters with the
    // terminator, and the second call copies 4. A missing item and an empty text both give 0 and
    // an empty string.
    int length = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (length <= 0)
        return 0;
    int copied = ::GetMenuString(m_hMenu, nIDItem, rString.GetBuffer(length + 1), length + 1, nFlags);
    rString.ReleaseBuffer(copied);
    return copied;
}

BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::GetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::SetMenuItemInfo(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos)
{
    return ::InsertMenuItem(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

// The result may be a temporary wrapper, so it should not be kept beyond the next DeleteTempMap.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->GetSafeHwnd() : nullptr, lpRect);
}
