/*
 * Keeps the accelerator tables behind HACCEL handles and turns key messages into WM_COMMAND.
 * Tables come from a script resource or from a caller's array and register themselves in one
 * shared set, which the calls that take a handle consult before they touch the memory behind it.
 * TranslateAccelerator reads the held modifiers, lets MatchAccelerator pick an entry and asks
 * CommandIsSent whether the window may get its command. The set has no lock, so the calls belong
 * on the one user-interface thread.
 */
#include "platform/ui/AcceleratorApi.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <unordered_set>

#include "platform/res/ResourceTable.h"
#include "platform/res/VirtualKeys.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/AcceleratorRecord.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuRecord.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

namespace {

const BYTE kModifierFlags = FSHIFT | FCONTROL | FALT;

// One user-interface thread; never destroyed, so tables held by static objects can still go.
std::unordered_set<const HACCEL__*>& LiveTables()
{
    static auto* live = new std::unordered_set<const HACCEL__*>;
    return *live;
}

// A destroyed table's memory is kept for a while, so that a stale handle does not at once name a
// new table made at the same address.
void Retire(HACCEL__* table)
{
    static auto* retired = new std::deque<std::unique_ptr<HACCEL__>>;
    // The handle is refused from here on, while its memory stays until 64 further tables have been
    // retired; the destructor's own erase then finds nothing.
    LiveTables().erase(table);
    table->entries.clear();
    retired->emplace_back(table);
    if (retired->size() > 64)
        retired->pop_front();
}

BYTE HeldModifiers()
{
    BYTE held = 0;
    // The high bit of GetKeyState means that the key is down; the low bit is just the toggle
    // state.
    if (::GetKeyState(VK_SHIFT) & 0x8000)
        held |= FSHIFT;
    if (::GetKeyState(VK_CONTROL) & 0x8000)
        held |= FCONTROL;
    if (::GetKeyState(VK_MENU) & 0x8000)
        held |= FALT;
    return held;
}

// The menu that holds `sub` somewhere below `menu`, and sub's position in it.
HMENU ParentOf(HMENU menu, HMENU sub, int* position, int depth)
{
    int count = ::GetMenuItemCount(menu);
    // The search stops 32 levels down, so a menu nested into itself cannot recurse without end.
    for (int i = 0; i < count && depth < 32; ++i) {
        HMENU child = ::GetSubMenu(menu, i);
        if (!child)
            continue;
        if (child == sub) {
            *position = i;
            return menu;
        }
        if (HMENU found = ParentOf(child, sub, position, depth + 1))
            return found;
    }
    return nullptr;
}

// Whether the accelerator's command goes to the window: a command of the window's menu is first
// brought up to date as if its menu opened, and only an enabled item is sent.
bool CommandIsSent(HWND hWnd, WORD command)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    // A child window has no menu, as its menu slot holds the control id, so its command goes out
    // unchecked.
    if (!wnd || (::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD))
        return true;
    CMenu* menu = wnd->GetMenu();
    HMENU hMenu = menu ? menu->GetSafeHmenu() : nullptr;
    int position = 0;
    HMENU holder = MenuFindItem(hMenu, command, MF_BYCOMMAND, &position);
    if (!holder)
        return true;
    // Tested before the menu messages, so with the mouse captured or the window disabled neither
    // these nor the command are sent.
    if (::GetCapture() || !::IsWindowEnabled(hWnd))
        return false;
    ::SendMessage(hWnd, WM_INITMENU, reinterpret_cast<WPARAM>(hMenu), 0);
    // An item directly on the menu bar has no popup to open, so WM_INITMENU is enough for it.
    if (holder != hMenu) {
        int index = 0;
        if (ParentOf(hMenu, holder, &index, 0))
            ::SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(holder), MAKELPARAM(index, FALSE));
    }
    // The handlers may have changed or dropped the item, or closed the window.
    if (!::IsWindow(hWnd))
        return false;
    UINT state = ::GetMenuState(hMenu, command, MF_BYCOMMAND);
    // An item the handlers removed is no longer ruled by the menu; its command is sent like one
    // that never was in it.
    if (state == static_cast<UINT>(-1))
        return true;
    if (wnd->IsIconic())
        return false;
    return !(state & (MF_DISABLED | MF_GRAYED));
}

}  // namespace

HACCEL__::HACCEL__() { LiveTables().insert(this); }

HACCEL__::~HACCEL__() { LiveTables().erase(this); }

HACCEL__* AcceleratorTableFromHandle(HACCEL table)
{
    return table && LiveTables().count(table) != 0 ? table : nullptr;
}

HACCEL LoadAccelerators(HINSTANCE /*instance*/, LPCSTR tableName)
{
    const ACCELTABLERESOURCE* resource = CResourceTable::FindAccelerators(tableName);
    if (!resource)
        return nullptr;
    // Tables are compared by resource pointer. Those of CreateAcceleratorTable have a null
    // resource and cannot match.
    for (const HACCEL__* live : LiveTables()) {
        if (live->resource == resource) {
            HACCEL table = const_cast<HACCEL>(live);
            table->loads++;
            return table;
        }
    }
    HACCEL table = new HACCEL__;
    table->entries.assign(resource->entries, resource->entries + resource->count);
    table->resource = resource;
    table->loads = 1;
    return table;
}

HACCEL CreateAcceleratorTable(LPACCEL entries, int count)
{
    if (!entries || count <= 0)
        return nullptr;
    HACCEL table = new HACCEL__;
    table->entries.assign(entries, entries + count);
    return table;
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    HACCEL__* record = AcceleratorTableFromHandle(table);
    if (!record)
        return FALSE;
    // After two loads the first call takes loads from 2 to 1 and keeps the table, and the second
    // reaches 0 and retires it. A table without a resource goes at the first call.
    if (record->resource && --record->loads > 0)
        return TRUE;
    Retire(record);
    return TRUE;
}

int CopyAcceleratorTable(HACCEL table, LPACCEL entries, int count)
{
    HACCEL__* record = AcceleratorTableFromHandle(table);
    if (!record)
        return 0;
    int size = static_cast<int>(record->entries.size());
    if (!entries)
        return size;
    // A negative count copies nothing, and one above the size is cut: 10 asked of a table of 3
    // copies 3.
    int copied = std::clamp(count, 0, size);
    std::copy(record->entries.begin(), record->entries.begin() + copied, entries);
    return copied;
}

const ACCEL* MatchAccelerator(const ACCEL* entries, int count, UINT message, WPARAM wParam, BYTE modifiers)
{
    if (!entries)
        return nullptr;
    bool keyMessage = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool charMessage = message == WM_CHAR || message == WM_SYSCHAR;
    if (!keyMessage && !charMessage)
        return nullptr;
    // Stray bits in the argument would make the exact comparison for virtual keys fail.
    modifiers &= kModifierFlags;
    for (int i = 0; i < count; ++i) {
        const ACCEL& entry = entries[i];
        if (entry.key != wParam)
            continue;
        // The two sets must be equal: with Control and Shift held, an entry of FVIRTKEY | FCONTROL
        // does not match.
        if (keyMessage && (entry.fVirt & FVIRTKEY) && (entry.fVirt & kModifierFlags) == modifiers)
            return &entry;
        if (charMessage && !(entry.fVirt & FVIRTKEY) && (entry.fVirt & FALT) == (modifiers & FALT))
            return &entry;
    }
    return nullptr;
}

int TranslateAccelerator(HWND hWnd, HACCEL table, LPMSG msg)
{
    HACCEL__* record = AcceleratorTableFromHandle(table);
    if (!record || !msg || !::IsWindow(hWnd))
        return 0;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN && msg->message != WM_CHAR &&
        msg->message != WM_SYSCHAR)
        return 0;
    const ACCEL* entry = MatchAccelerator(record->entries.data(), static_cast<int>(record->entries.size()),
                                          msg->message, msg->wParam, HeldModifiers());
    if (!entry)
        return 0;
    WORD command = entry->cmd;   // the handlers below may destroy the table
    if (CommandIsSent(hWnd, command))
        ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(command, 1), 0);
    return 1;
}
