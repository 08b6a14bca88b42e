/*
 * Implements the menu functions in memory, where a handle is the address of a record holding a
 * list of items. Constructing a record enters it in the live set, and MenuFromHandle checks that
 * set before a handle is used, so stale handles fail instead of being followed. Calls that name an
 * item go mostly through MenuFindItem, which returns both the menu holding it and its position
 * there. Popups belong to the item they hang under: destroying, deleting or replacing that item
 * destroys the popup too, while RemoveMenu lets it live. New submenu links are checked for cycles
 * before they are stored.
 */
#include "platform/ui/MenuApi.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <unordered_set>

#include "platform/res/ResourceTable.h"
#include "platform/ui/MenuRecord.h"

namespace {

// The item type and state bits a menu keeps; the rest of an MF_ word says how to name the item.
// MF_DEFAULT only comes through SetMenuDefaultItem and MENUITEMINFO, as on Windows.
const UINT kTypeBits = MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP | MFT_RADIOCHECK | MF_BITMAP |
                       MF_OWNERDRAW;
// These bits are replaced as a group when state is set through MENUITEMINFO, so a bit missing from
// the new state is cleared.
const UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;
const UINT kEnableBits = MF_GRAYED | MF_DISABLED;

// Deep enough for any real menu; it stops a menu made to hold itself from recursing forever.
const int kMaxDepth = 32;

// One user-interface thread; the set is never destroyed, so menus held by static objects can
// still be destroyed at exit.
std::unordered_set<const HMENU__*>& LiveMenus()
{
    static auto* live = new std::unordered_set<const HMENU__*>;
    return *live;
}

// A destroyed menu's memory is kept for a while, so that a stale handle does not at once name a
// new menu made at the same address.
void Retire(HMENU__* menu)
{
    // The 257th retirement frees the oldest record. Its destructor erases it from the live set
    // again, which does nothing because DestroyMenu has already taken it out.
    static auto* retired = new std::deque<std::unique_ptr<HMENU__>>;
    retired->emplace_back(menu);
    if (retired->size() > 256)
        retired->pop_front();
}

// Returns null for a null menu or a position out of range, so callers can pass on a failed lookup
// unchecked. The pointer goes stale once items are inserted into or erased from that menu.
MenuItemRecord* ItemAt(HMENU__* menu, int position)
{
    if (!menu || position < 0 || position >= static_cast<int>(menu->items.size()))
        return nullptr;
    return &menu->items[static_cast<size_t>(position)];
}

MenuItemRecord* FindItem(HMENU menu, UINT item, UINT flags)
{
    int position = 0;
    HMENU__* holder = MenuFindItem(menu, item, flags, &position);
    return ItemAt(holder, position);
}

// Searches depth first, entering a popup before looking at the popup's own id. That id is only a
// fallback: with a popup of id 5 at position 0 and a plain item of id 5 at position 1, the result
// is position 1. *position is written only when a menu is returned.
HMENU__* FindByCommand(HMENU__* menu, UINT id, int* position, int depth)
{
    if (depth > kMaxDepth)
        return nullptr;
    HMENU__* fallback = nullptr;
    int fallbackPosition = 0;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItemRecord& item = menu->items[i];
        if (item.flags & MF_POPUP) {
            if (HMENU__* sub = MenuFromHandle(item.subMenu)) {
                if (HMENU__* found = FindByCommand(sub, id, position, depth + 1))
                    return found;
            }
            if (item.id == id && !fallback) {
                fallback = menu;
                fallbackPosition = static_cast<int>(i);
            }
        } else if (item.id == id) {
            *position = static_cast<int>(i);
            return menu;
        }
    }
    if (fallback)
        *position = fallbackPosition;
    return fallback;
}

// Tells whether target can be reached from `from` through live submenus, counting `from` itself.
// Links to destroyed menus are not followed.
bool Reaches(HMENU__* from, const HMENU__* target, int depth)
{
    if (from == target)
        return true;
    if (depth > kMaxDepth)
        return true;   // too deep to tell: refuse as if it were a cycle
    for (const MenuItemRecord& item : from->items) {
        HMENU__* sub = (item.flags & MF_POPUP) ? MenuFromHandle(item.subMenu) : nullptr;
        if (sub && Reaches(sub, target, depth + 1))
            return true;
    }
    return false;
}

// A submenu may hang under `menu` when it is a live menu that does not hold `menu` itself.
bool AcceptsSubMenu(HMENU__* menu, HMENU subMenu)
{
    HMENU__* sub = MenuFromHandle(subMenu);
    return sub && !Reaches(sub, menu, 0);
}

// A popup that is already destroyed fails DestroyMenu's live check, so a popup shared by two items
// is destroyed only once.
void DestroySubMenuOf(MenuItemRecord& item)
{
    if ((item.flags & MF_POPUP) && item.subMenu)
        DestroyMenu(item.subMenu);
    item.subMenu = nullptr;
}

// Fills an item from the MF_ word and the new-item argument, as AppendMenu takes them.
bool MakeItem(HMENU__* menu, UINT flags, UINT_PTR id, LPCSTR newItem, MenuItemRecord& item)
{
    item = MenuItemRecord();
    // Masking drops lookup bits such as MF_BYPOSITION, so they never end up stored in an item.
    item.flags = flags & (kTypeBits | (kStateBits & ~MF_DEFAULT));
    if (flags & MF_POPUP) {
        // For a popup the id argument carries the submenu's handle, so the item gets no command id
        // from it. A dead submenu, or one that would close a cycle, is refused.
        HMENU sub = reinterpret_cast<HMENU>(id);
        if (!AcceptsSubMenu(menu, sub))
            return false;
        item.flags |= MF_POPUP;
        item.subMenu = sub;
    } else if (!(flags & MF_SEPARATOR)) {
        item.id = static_cast<UINT>(id);
    }
    // A separator ignores newItem. For other types the same pointer is read as a bitmap handle, as
    // item data or as text, depending on the type bits.
    if (item.flags & MF_SEPARATOR)
        return true;
    if (item.flags & MF_BITMAP)
        item.bitmap = reinterpret_cast<HBITMAP>(const_cast<char*>(newItem));
    else if (item.flags & MF_OWNERDRAW)
        item.itemData = reinterpret_cast<ULONG_PTR>(newItem);
    else if (newItem)
        item.text = newItem;
    else if (!(item.flags & MF_POPUP))
        item.flags |= MF_SEPARATOR;   // a string item without a string is a separator
    return true;
}

bool InsertAt(HMENU__* menu, int position, UINT flags, UINT_PTR id, LPCSTR newItem)
{
    MenuItemRecord item;
    if (!MakeItem(menu, flags, id, newItem, item))
        return false;
    // Positions beyond the end append: with 3 items, position 9 becomes 3.
    position = std::clamp(position, 0, static_cast<int>(menu->items.size()));
    menu->items.insert(menu->items.begin() + position, item);
    return true;
}

BOOL RemoveItem(HMENU menu, UINT position, UINT flags, bool destroySubMenu)
{
    int index = 0;
    HMENU__* holder = MenuFindItem(menu, position, flags, &index);
    MenuItemRecord* item = ItemAt(holder, index);
    if (!item)
        return FALSE;
    // Copied because erase invalidates the pointer. The popup is destroyed only after its item has
    // left the menu, so no item there names a dead submenu in the meantime.
    MenuItemRecord removed = *item;
    holder->items.erase(holder->items.begin() + index);
    if (destroySubMenu)
        DestroySubMenuOf(removed);
    return TRUE;
}

// Builds the items in resource order, making a new popup for each nested level. The caller passes
// a live menu, which becomes the owner of those popups.
void FillFromResource(HMENU__* menu, const MENUITEMRESOURCE* items, int count, int depth)
{
    for (int i = 0; i < count; ++i) {
        const MENUITEMRESOURCE& source = items[i];
        MenuItemRecord item;
        // MENU flags are MF_ bits and MENUEX ones MFT_ | MFS_ bits; the two share their values.
        item.flags = source.flags & (kTypeBits | kStateBits | MF_POPUP);
        item.id = source.id;
        if (source.text && !(item.flags & MF_SEPARATOR))
            item.text = source.text;
        if (item.flags & MF_POPUP) {
            HMENU sub = CreatePopupMenu();
            // At the depth limit the popup item is still added, but its submenu stays empty.
            if (depth < kMaxDepth)
                FillFromResource(MenuFromHandle(sub), source.items, source.count, depth + 1);
            item.subMenu = sub;
        }
        menu->items.push_back(item);
    }
}

UINT TypeOf(const MenuItemRecord& item) { return item.flags & kTypeBits; }
UINT StateOf(const MenuItemRecord& item) { return item.flags & kStateBits; }

// On entry cch is the buffer size including the terminator, on return the number of characters
// without it. "Open" with cch 3 gives "Op" and cch 2. Without a buffer, or with cch 0, nothing is
// copied and cch becomes the full length, 4.
void CopyText(const CString& text, LPSTR buffer, UINT& cch)
{
    UINT length = static_cast<UINT>(text.GetLength());
    if (!buffer || cch == 0) {
        cch = length;
        return;
    }
    UINT copied = std::min(length, cch - 1);
    std::memcpy(buffer, text.GetString(), copied);
    buffer[copied] = '\0';
    cch = copied;
}

// Applies the parts of info its mask names to item; false when the submenu is refused.
bool ApplyItemInfo(HMENU__* menu, MenuItemRecord& item, const MENUITEMINFO& info)
{
    // This part must stay first: it holds the only refusal, so a false return means that nothing
    // was changed and no popup destroyed.
    if (info.fMask & MIIM_SUBMENU) {
        if (info.hSubMenu && !AcceptsSubMenu(menu, info.hSubMenu))
            return false;
        // Setting the same submenu again keeps it; a different or null one destroys the old popup.
        if (item.subMenu != info.hSubMenu)
            DestroySubMenuOf(item);
        item.subMenu = info.hSubMenu;
        if (info.hSubMenu)
            item.flags |= MF_POPUP;
        else
            item.flags &= ~MF_POPUP;
    }
    if (info.fMask & (MIIM_TYPE | MIIM_FTYPE))
        item.flags = (item.flags & ~kTypeBits) | (info.fType & kTypeBits);
    // MIIM_TYPE replaces the content as a whole, so old text and bitmap are cleared before the
    // type decides which is read from dwTypeData. MIIM_STRING and MIIM_BITMAP come later and
    // therefore override it when they are combined.
    if (info.fMask & MIIM_TYPE) {
        item.text.Empty();
        item.bitmap = nullptr;
        if (info.fType & MFT_BITMAP)
            item.bitmap = reinterpret_cast<HBITMAP>(info.dwTypeData);
        else if (!(info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW)) && info.dwTypeData)
            item.text = info.dwTypeData;
    }
    if (info.fMask & MIIM_STRING)
        item.text = info.dwTypeData ? CString(info.dwTypeData) : CString();
    // State is replaced, not merged: a grayed, checked item given only MFS_CHECKED ends up enabled
    // and checked.
    if (info.fMask & MIIM_STATE)
        item.flags = (item.flags & ~kStateBits) | (info.fState & kStateBits);
    if (info.fMask & MIIM_ID)
        item.id = info.wID;
    if (info.fMask & MIIM_DATA)
        item.itemData = info.dwItemData;
    if (info.fMask & MIIM_BITMAP)
        item.bitmap = info.hbmpItem;
    return true;
}

}  // namespace

HMENU__::HMENU__() { LiveMenus().insert(this); }

HMENU__::~HMENU__() { LiveMenus().erase(this); }

HMENU__* MenuFromHandle(HMENU menu)
{
    // The address is only looked up, not dereferenced, so a handle to a destroyed menu can be
    // tested.
    return menu && LiveMenus().count(menu) != 0 ? menu : nullptr;
}

// By position only this menu is consulted; by command the search goes into submenus, so the
// returned holder may be a different menu. Callers must index the holder, not the menu they passed
// in. On failure the result is null and *position is left alone.
HMENU__* MenuFindItem(HMENU menu, UINT item, UINT flags, int* position)
{
    HMENU__* record = MenuFromHandle(menu);
    if (!record)
        return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= record->items.size())
            return nullptr;
        *position = static_cast<int>(item);
        return record;
    }
    return FindByCommand(record, item, position, 0);
}

HMENU CreateMenu() { return new HMENU__; }

// Windows draws the two kinds differently; they hold items alike.
HMENU CreatePopupMenu() { return new HMENU__; }

BOOL DestroyMenu(HMENU menu)
{
    HMENU__* record = MenuFromHandle(menu);
    if (!record)
        return FALSE;
    // Out of the live set first: a submenu that (wrongly) leads back here finds it gone.
    LiveMenus().erase(record);
    std::vector<MenuItemRecord> items;
    // The items move to a local list, so the retired record is empty while its popups are being
    // destroyed, recursively, through DestroySubMenuOf.
    items.swap(record->items);
    for (MenuItemRecord& item : items)
        DestroySubMenuOf(item);
    Retire(record);
    return TRUE;
}

BOOL IsMenu(HMENU menu) { return MenuFromHandle(menu) != nullptr; }

// Builds a new, independent menu on each call, which the caller must destroy. The instance is
// ignored because the resource table is searched by name alone.
HMENU LoadMenu(HINSTANCE /*instance*/, LPCSTR name)
{
    const MENURESOURCE* resource = CResourceTable::FindMenu(name);
    if (!resource)
        return nullptr;
    HMENU menu = CreateMenu();
    FillFromResource(menu, resource->items, resource->count, 0);
    return menu;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, LPCSTR newItem)
{
    HMENU__* record = MenuFromHandle(menu);
    // A refused submenu gives FALSE, and the caller still owns that popup.
    return record && InsertAt(record, static_cast<int>(record->items.size()), flags, id, newItem);
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR newItem)
{
    HMENU__* record = MenuFromHandle(menu);
    if (!record)
        return FALSE;
    int index = static_cast<int>(record->items.size());
    HMENU__* holder = record;
    // By position, anything past the end appends, including (UINT)-1. By command, the new item
    // goes in front of the one found, in whichever submenu holds it.
    if (flags & MF_BYPOSITION) {
        if (position < record->items.size())
            index = static_cast<int>(position);
    } else if (HMENU__* found = MenuFindItem(menu, position, flags, &index)) {
        holder = found;
    } else {
        index = static_cast<int>(record->items.size());   // no such command: appended, as Windows does
    }
    return InsertAt(holder, index, flags & ~MF_BYPOSITION, id, newItem);
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR newItem)
{
    int index = 0;
    HMENU__* holder = MenuFindItem(menu, position, flags, &index);
    MenuItemRecord* item = ItemAt(holder, index);
    if (!item)
        return FALSE;
    // The replacement is built completely before the old item is touched, so a refused submenu
    // leaves the menu as it was. Apart from what is carried over below, everything comes from the
    // new flags: omitting MF_CHECKED, for example, unchecks the item.
    MenuItemRecord replacement;
    if (!MakeItem(holder, flags, id, newItem, replacement))
        return FALSE;
    // Passing the popup the item already has keeps it alive, which lets a caller change only its
    // text.
    if (item->subMenu != replacement.subMenu)
        DestroySubMenuOf(*item);
    // MF_ flags cannot say "default", so the default item stays the default; the item data of
    // a string item survives, as MENUITEMINFO's does.
    replacement.flags |= item->flags & MF_DEFAULT;
    if (!(replacement.flags & MF_OWNERDRAW))
        replacement.itemData = item->itemData;
    *item = replacement;
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) { return RemoveItem(menu, position, flags, true); }

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) { return RemoveItem(menu, position, flags, false); }

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItemRecord* record = FindItem(menu, item, flags);
    if (!record)
        return static_cast<DWORD>(-1);
    // flags serves both as the lookup mode and as the new state. Checking an unchecked item
    // returns 0, and checking it again returns MF_CHECKED.
    DWORD previous = record->flags & MF_CHECKED;
    record->flags = (record->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItemRecord* record = FindItem(menu, item, flags);
    if (!record)
        return -1;
    // Returns the old grayed and disabled bits, where 0 means the item was enabled; -1 means that
    // there was no such item.
    BOOL previous = static_cast<BOOL>(record->flags & kEnableBits);
    record->flags = (record->flags & ~kEnableBits) | (flags & kEnableBits);
    return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    // The group is the items from first to last of the menu that holds first.
    HMENU__* group = nullptr;
    BOOL done = FALSE;
    // With ids 10 to 12 and check 11, items 10 and 12 lose their check mark and 11 gains the radio
    // mark. Ids missing from the range are skipped, and the first one found settles which menu is
    // the group. The result is FALSE when check is not among the items, though the others have
    // been unchecked by then.
    for (UINT i = first; i <= last; ++i) {
        int index = 0;
        HMENU__* holder = MenuFindItem(menu, i, flags, &index);
        if (!holder)
            continue;
        if (!group)
            group = holder;
        else if (holder != group)
            continue;
        MenuItemRecord& item = holder->items[static_cast<size_t>(index)];
        if (!(item.flags & MF_SEPARATOR)) {
            if (i == check) {
                item.flags |= MFT_RADIOCHECK | MF_CHECKED;
                done = TRUE;
            } else {
                item.flags &= ~MF_CHECKED;
            }
        }
        if (i == last)
            break;   // last may be 0xFFFFFFFF
    }
    return done;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuItemRecord* record = FindItem(menu, item, flags);
    if (!record)
        return static_cast<UINT>(-1);
    if (record->flags & MF_POPUP) {
        HMENU__* sub = MenuFromHandle(record->subMenu);
        if (!sub)
            return static_cast<UINT>(-1);
        // For a popup the item count sits above the low byte of flags: an enabled popup with 3
        // items gives 0x310, that is 3 << 8 with MF_POPUP.
        return (static_cast<UINT>(sub->items.size()) << 8) | ((record->flags | MF_POPUP) & 0xFF);
    }
    return record->flags;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags)
{
    MenuItemRecord* record = FindItem(menu, item, flags);
    if (!record)
        return 0;
    // Without a buffer the full length is returned, excluding the terminator, so a caller can size
    // one.
    if (!buffer || max <= 0)
        return record->text.GetLength();
    UINT cch = static_cast<UINT>(max);
    CopyText(record->text, buffer, cch);
    return static_cast<int>(cch);
}

int GetMenuItemCount(HMENU menu)
{
    HMENU__* record = MenuFromHandle(menu);
    return record ? static_cast<int>(record->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    MenuItemRecord* item = ItemAt(MenuFromHandle(menu), position);
    // Popups answer -1 just as a bad position does; GetSubMenu tells the two apart.
    if (!item || (item->flags & MF_POPUP))
        return static_cast<UINT>(-1);
    return item->id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    MenuItemRecord* item = ItemAt(MenuFromHandle(menu), position);
    if (!item || !(item->flags & MF_POPUP))
        return nullptr;
    // Checked against the live set, so a submenu destroyed on its own comes back as null and not
    // as a stale handle.
    return MenuFromHandle(item->subMenu);
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition)
{
    HMENU__* record = MenuFromHandle(menu);
    if (!record)
        return FALSE;
    MenuItemRecord* chosen = nullptr;
    // (UINT)-1 names no item and simply clears the default. Any other value must match an item of
    // this menu itself, since submenus are not searched here.
    if (item != static_cast<UINT>(-1)) {
        if (byPosition) {
            chosen = ItemAt(record, static_cast<int>(item));
        } else {
            for (MenuItemRecord& candidate : record->items) {
                if (candidate.id == item) {
                    chosen = &candidate;
                    break;
                }
            }
        }
        // Failing before the loop below keeps the present default when the requested item does not
        // exist.
        if (!chosen)
            return FALSE;
    }
    for (MenuItemRecord& each : record->items)
        each.flags &= ~MF_DEFAULT;
    if (chosen)
        chosen->flags |= MF_DEFAULT;
    return TRUE;
}

UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT flags)
{
    HMENU__* record = MenuFromHandle(menu);
    if (!record)
        return static_cast<UINT>(-1);
    for (size_t i = 0; i < record->items.size(); ++i) {
        const MenuItemRecord& item = record->items[i];
        if (!(item.flags & MF_DEFAULT))
            continue;
        // A disabled default ends the search with -1 unless GMDI_USEDISABLED is given.
        if (MenuItemIsDisabled(item) && !(flags & GMDI_USEDISABLED))
            return static_cast<UINT>(-1);
        if ((item.flags & MF_POPUP) && (flags & GMDI_GOINTOPOPUPS)) {
            // The popup's own default is preferred, and a position found there counts within the
            // popup. If it has none, the popup item itself is the answer.
            UINT inner = GetMenuDefaultItem(item.subMenu, byPosition, flags);
            if (inner != static_cast<UINT>(-1))
                return inner;
        }
        return byPosition ? static_cast<UINT>(i) : item.id;
    }
    return static_cast<UINT>(-1);
}

BOOL GetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFO info)
{
    MenuItemRecord* record = FindItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!record || !info)
        return FALSE;
    // The mask decides which fields are written; the others keep what the caller had in them. For
    // text, a null dwTypeData yields the length in cch, and the caller adds one for the terminator
    // before asking again.
    if (info->fMask & (MIIM_TYPE | MIIM_FTYPE))
        info->fType = TypeOf(*record);
    if (info->fMask & MIIM_TYPE) {
        if (record->flags & MF_BITMAP)
            info->dwTypeData = reinterpret_cast<LPSTR>(record->bitmap);
        else if (!(record->flags & (MF_SEPARATOR | MF_OWNERDRAW)))
            CopyText(record->text, info->dwTypeData, info->cch);
    }
    if (info->fMask & MIIM_STRING)
        CopyText(record->text, info->dwTypeData, info->cch);
    if (info->fMask & MIIM_STATE)
        info->fState = StateOf(*record);
    if (info->fMask & MIIM_ID)
        info->wID = record->id;
    if (info->fMask & MIIM_SUBMENU)
        info->hSubMenu = (record->flags & MF_POPUP) ? MenuFromHandle(record->subMenu) : nullptr;
    if (info->fMask & MIIM_CHECKMARKS) {
        // Items store no check mark bitmaps, so both handles are reported as null.
        info->hbmpChecked = nullptr;
        info->hbmpUnchecked = nullptr;
    }
    if (info->fMask & MIIM_DATA)
        info->dwItemData = record->itemData;
    if (info->fMask & MIIM_BITMAP)
        info->hbmpItem = record->bitmap;
    return TRUE;
}

BOOL SetMenuItemInfo(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info)
{
    int index = 0;
    HMENU__* holder = MenuFindItem(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &index);
    MenuItemRecord* record = ItemAt(holder, index);
    if (!record || !info)
        return FALSE;
    // Changes are made to a copy and stored only on success, so a refused submenu leaves the item
    // untouched.
    MenuItemRecord changed = *record;
    if (!ApplyItemInfo(holder, changed, *info))
        return FALSE;
    *record = changed;
    return TRUE;
}

BOOL InsertMenuItem(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFO info)
{
    HMENU__* record = MenuFromHandle(menu);
    if (!record || !info)
        return FALSE;
    HMENU__* holder = record;
    int index = static_cast<int>(record->items.size());
    if (byPosition) {
        // A position past the end keeps index at the item count, which appends.
        if (item < record->items.size())
            index = static_cast<int>(item);
    } else if (HMENU__* found = MenuFindItem(menu, item, MF_BYCOMMAND, &index)) {
        holder = found;
    } else {
        index = static_cast<int>(record->items.size());
    }
    // Starts from a blank item, so fields that the mask does not name keep their defaults.
    MenuItemRecord added;
    if (!ApplyItemInfo(holder, added, *info))
        return FALSE;
    holder->items.insert(holder->items.begin() + index, added);
    return TRUE;
}
