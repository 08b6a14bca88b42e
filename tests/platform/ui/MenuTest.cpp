/*
 * Checks the Win32-style menu functions and the CMenu class that wraps their handles. Menus come
 * either from compiled resources or from calls in the test, and are read back through counts, ids,
 * texts and state words. Two rules run through the tests: an item is named by position in one menu
 * or by command id, which also searches submenus, and a popup attached to a menu is destroyed with
 * it unless it is removed first. Failure answers matter as much as results, so stale, null and
 * foreign handles are tried as well.
 */
#include "platform/ui/Menu.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/res/Resources.h"
#include "platform/ui/MenuApi.h"
#include "tests/data/ui/MenusResource.h"

namespace menu_tests {

// The menus below come from tests/data/ui/Menus.rc, compiled into this suite by the build.

namespace {

// Gives an empty string for any length of zero or less, so a missing item and a separator look
// alike here. Longer texts would be cut at 127 characters, as the buffer also holds the
// terminator.
std::string Text(HMENU menu, UINT item, UINT flags)
{
    char buffer[128] = "untouched";
    int length = ::GetMenuString(menu, item, buffer, sizeof buffer, flags);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

// All bits set. The functions answer it for a popup's id, a missing item or no default item; the
// tests also pass it in, as a position past the end or to clear the default item.
const UINT kNoItem = static_cast<UINT>(-1);

// A popup "Sub" (ids 20, 21) inside a popup "Top" (10, Sub, 11) inside a bar menu.
struct NestedMenus {
    HMENU bar = ::CreateMenu();
    HMENU top = ::CreatePopupMenu();
    HMENU sub = ::CreatePopupMenu();
    // The member initialisers have created all three handles before this body runs. With MF_POPUP
    // the id argument carries the submenu's handle, hence the casts.
    NestedMenus()
    {
        ::AppendMenu(sub, MF_STRING, 20, "Twenty");
        ::AppendMenu(sub, MF_STRING, 21, "Twenty-one");
        ::AppendMenu(top, MF_STRING, 10, "Ten");
        ::AppendMenu(top, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Sub");
        ::AppendMenu(top, MF_STRING, 11, "Eleven");
        ::AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(top), "Top");
    }
    // Destroying the bar takes top and sub with it, so a test that removes one of them must attach
    // it again or destroy it itself.
    ~NestedMenus() { ::DestroyMenu(bar); }
};

}  // namespace

TEST(MenuTest, LoadMenuReadsTheScriptBack)
{
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_TEST_MENU));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(::GetMenuItemCount(menu), 3);
    EXPECT_EQ(Text(menu, 0, MF_BYPOSITION), "&File");
    // A popup answers kNoItem while a separator answers 0, so the two can be told apart by id
    // alone.
    EXPECT_EQ(::GetMenuItemID(menu, 0), kNoItem);   // a popup
    EXPECT_EQ(::GetMenuItemID(menu, 2), UINT(ID_TEST_HELP));   // a command in the bar itself

    HMENU file = ::GetSubMenu(menu, 0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(::GetMenuItemCount(file), 7);
    EXPECT_EQ(Text(file, 0, MF_BYPOSITION), "&New\tCtrl+N");
    EXPECT_EQ(::GetMenuItemID(file, 0), UINT(ID_TEST_NEW));
    // These three flags are all zero, so a plain item's state word is expected to be exactly 0.
    EXPECT_EQ(::GetMenuState(file, ID_TEST_NEW, MF_BYCOMMAND), UINT(MF_ENABLED | MF_UNCHECKED | MF_STRING));
    EXPECT_EQ(::GetMenuState(file, 1, MF_BYPOSITION), UINT(MF_GRAYED));
    EXPECT_EQ(::GetMenuItemID(file, 2), 0u);   // a separator
    EXPECT_EQ(::GetMenuState(file, 2, MF_BYPOSITION), UINT(MF_SEPARATOR));
    EXPECT_EQ(::GetSubMenu(file, 2), nullptr);

    HMENU recent = ::GetSubMenu(file, 4);
    ASSERT_NE(recent, nullptr);
    // A popup item's state: its flags in the low byte, its submenu's item count above.
    EXPECT_EQ(::GetMenuState(file, 4, MF_BYPOSITION), UINT((2 << 8) | MF_POPUP));
    // Two levels below the bar's File popup; its first item is the one that the search by command
    // from the bar must find further down.
    HMENU deeper = ::GetSubMenu(recent, 1);
    ASSERT_NE(deeper, nullptr);
    EXPECT_EQ(::GetMenuItemID(deeper, 0), UINT(ID_TEST_DEEP));

    HMENU view = ::GetSubMenu(menu, 1);
    EXPECT_EQ(::GetMenuState(view, ID_TEST_GRID, MF_BYCOMMAND), UINT(MF_CHECKED));
    // Disabled without being grayed is a state of its own, apart from the MF_GRAYED item in the
    // File popup.
    EXPECT_EQ(::GetMenuState(view, ID_TEST_RULERS, MF_BYCOMMAND), UINT(MF_DISABLED));
    // The text comes back raw: both ampersands are kept, and the accented letters are single
    // bytes.
    EXPECT_EQ(Text(view, ID_TEST_CAFE, MF_BYCOMMAND), "Caf\xe9 && Cr\xe8me");   // code page 1252 bytes

    // MF_BYCOMMAND from the bar reaches items two popups down.
    EXPECT_EQ(Text(menu, ID_TEST_DEEP, MF_BYCOMMAND), "Deep &item");
    EXPECT_TRUE(::DestroyMenu(menu));
    // One call on the bar must destroy the whole tree, so a direct popup and one nested deeper are
    // both checked.
    EXPECT_FALSE(::IsMenu(file));
    EXPECT_FALSE(::IsMenu(deeper));
}

TEST(MenuTest, ExtendedMenuKeepsRadioDefaultAndPopupIds)
{
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_TEST_EXTENDED));
    ASSERT_NE(menu, nullptr);
    HMENU tools = ::GetSubMenu(menu, 0);
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(::GetMenuItemCount(tools), 4);
    // One item carries three marks at once: the radio type, the check and the default. The next
    // item has the radio type alone, so the type does not depend on being checked.
    EXPECT_EQ(::GetMenuState(tools, 0, MF_BYPOSITION), UINT(MFT_RADIOCHECK | MFS_CHECKED | MFS_DEFAULT));
    EXPECT_EQ(::GetMenuState(tools, 1, MF_BYPOSITION), UINT(MFT_RADIOCHECK));
    EXPECT_EQ(::GetMenuState(tools, 2, MF_BYPOSITION), UINT(MF_SEPARATOR));
    // The mask keeps only the grayed bits, so other flags in the state do not matter to this
    // check.
    EXPECT_EQ(::GetMenuState(tools, ID_TEST_OFF, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
    EXPECT_EQ(::GetMenuDefaultItem(tools, FALSE, 0), UINT(ID_TEST_PEN));
    // The second argument picks the form of the answer: FALSE gave the item's id above, TRUE gives
    // its position, here 0.
    EXPECT_EQ(::GetMenuDefaultItem(tools, TRUE, 0), 0u);

    // A MENUEX popup has an id of its own, found when nothing below it has that id.
    EXPECT_EQ(::GetMenuState(menu, ID_TEST_TOOLS_POPUP, MF_BYCOMMAND), UINT((4 << 8) | MF_POPUP));
    MENUITEMINFO info = {};
    // The size has to be set before the call, and fMask selects which fields are filled in; the
    // three checks below read just those fields.
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE;
    ASSERT_TRUE(::GetMenuItemInfo(menu, 0, TRUE, &info));
    EXPECT_EQ(info.wID, UINT(ID_TEST_TOOLS_POPUP));
    EXPECT_EQ(info.hSubMenu, tools);
    EXPECT_EQ(info.fType, UINT(MFT_STRING));
    ::DestroyMenu(menu);
}

TEST(MenuTest, MissingResourcesGiveNothing)
{
    EXPECT_EQ(::LoadMenu(nullptr, MAKEINTRESOURCE(9999)), nullptr);
    EXPECT_EQ(::LoadMenu(nullptr, "NO_SUCH_MENU"), nullptr);
    // The id exists but belongs to an accelerator table; the lookup goes by resource type as well
    // as by id.
    EXPECT_EQ(::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_TEST_ACCEL)), nullptr);   // not a menu
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu(9999));
    // A failed load leaves the wrapper empty, so the same object can load another menu next.
    EXPECT_EQ(menu.m_hMenu, nullptr);
    EXPECT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    EXPECT_EQ(menu.GetMenuItemCount(), 3u);
    // Accepting a second menu would drop the handle of the first, which the wrapper still has to
    // destroy.
    EXPECT_FALSE(menu.LoadMenu(IDR_TEST_MENU));   // already holds one
}

TEST(MenuTest, AppendAndInsertByPositionAndCommand)
{
    NestedMenus m;
    // By position: before the item, or at the end past it.
    EXPECT_TRUE(::InsertMenu(m.top, 0, MF_BYPOSITION | MF_STRING, 9, "Nine"));
    // Top now holds 9, 10, Sub, 11, so position 99 lies past the end and the item lands at index
    // 4. The separator after it lands at index 5, which makes six.
    EXPECT_TRUE(::InsertMenu(m.top, 99, MF_BYPOSITION | MF_STRING, 12, "Twelve"));
    EXPECT_TRUE(::InsertMenu(m.top, kNoItem, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    ASSERT_EQ(::GetMenuItemCount(m.top), 6);
    EXPECT_EQ(::GetMenuItemID(m.top, 0), 9u);
    EXPECT_EQ(::GetMenuItemID(m.top, 4), 12u);
    EXPECT_EQ(::GetMenuItemID(m.top, 5), 0u);

    // By command: before the item, in whichever submenu holds it.
    EXPECT_TRUE(::InsertMenu(m.bar, 21, MF_BYCOMMAND | MF_STRING, 19, "Nineteen"));
    // The search started at the bar, but the new item went into sub, giving 20, 19, 21; the bar's
    // own count stays 1.
    ASSERT_EQ(::GetMenuItemCount(m.sub), 3);
    EXPECT_EQ(::GetMenuItemID(m.sub, 1), 19u);
    EXPECT_EQ(::GetMenuItemID(m.sub, 2), 21u);
    EXPECT_EQ(::GetMenuItemCount(m.bar), 1);
    // No such command: appended to the menu named, as Windows does.
    EXPECT_TRUE(::InsertMenu(m.bar, 777, MF_BYCOMMAND | MF_STRING, 30, "Thirty"));
    EXPECT_EQ(::GetMenuItemCount(m.bar), 2);
    EXPECT_EQ(::GetMenuItemID(m.bar, 1), 30u);

    // A string item without a string is a separator.
    EXPECT_TRUE(::AppendMenu(m.sub, MF_STRING, 0, nullptr));
    // Sub held three items, so the separator is at index 3.
    EXPECT_EQ(::GetMenuState(m.sub, 3, MF_BYPOSITION), UINT(MF_SEPARATOR));
    // Appended grayed and checked.
    EXPECT_TRUE(::AppendMenu(m.sub, MF_STRING | MF_GRAYED | MF_CHECKED, 22, "Twenty-two"));
    EXPECT_EQ(::GetMenuState(m.bar, 22, MF_BYCOMMAND), UINT(MF_GRAYED | MF_CHECKED));
}

TEST(MenuTest, ModifyReplacesTheItemFoundInSubmenus)
{
    NestedMenus m;
    // The item keeps its place in sub while id, text and state are all replaced; the bar is only
    // where the search starts.
    EXPECT_TRUE(::ModifyMenu(m.bar, 20, MF_BYCOMMAND | MF_STRING | MF_CHECKED, 25, "Twenty-five"));
    EXPECT_EQ(::GetMenuItemID(m.sub, 0), 25u);
    EXPECT_EQ(Text(m.sub, 0, MF_BYPOSITION), "Twenty-five");
    EXPECT_EQ(::GetMenuState(m.sub, 0, MF_BYPOSITION), UINT(MF_CHECKED));
    EXPECT_EQ(::GetMenuState(m.bar, 20, MF_BYCOMMAND), kNoItem);   // the old id is gone

    // Position 2 of top is item 11, which becomes a separator with id 0.
    EXPECT_TRUE(::ModifyMenu(m.top, 2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    EXPECT_EQ(::GetMenuItemID(m.top, 2), 0u);
    EXPECT_FALSE(::ModifyMenu(m.top, 5, MF_BYPOSITION | MF_STRING, 1, "x"));
    // An unknown id fails here, unlike InsertMenu, which appends the item instead.
    EXPECT_FALSE(::ModifyMenu(m.top, 555, MF_BYCOMMAND | MF_STRING, 1, "x"));

    // Replacing a popup item destroys its old submenu.
    HMENU replacement = ::CreatePopupMenu();
    EXPECT_TRUE(::ModifyMenu(m.top, 1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(replacement), "New sub"));
    // Modifying the item destroyed sub, so m.sub is a dead handle from here on; the replacement
    // now belongs to top and goes when the fixture's bar is destroyed.
    EXPECT_FALSE(::IsMenu(m.sub));
    EXPECT_EQ(::GetSubMenu(m.top, 1), replacement);
    EXPECT_EQ(Text(m.top, 1, MF_BYPOSITION), "New sub");
}

TEST(MenuTest, DeleteDestroysSubmenusRemoveKeepsThem)
{
    NestedMenus m;
    EXPECT_TRUE(::DeleteMenu(m.bar, 21, MF_BYCOMMAND));
    EXPECT_EQ(::GetMenuItemCount(m.sub), 1);
    // The first delete removed the only item with id 21, so the same call now finds nothing.
    EXPECT_FALSE(::DeleteMenu(m.bar, 21, MF_BYCOMMAND));

    EXPECT_TRUE(::RemoveMenu(m.top, 1, MF_BYPOSITION));
    EXPECT_TRUE(::IsMenu(m.sub));   // the caller has it now
    EXPECT_EQ(::GetMenuItemCount(m.top), 2);
    // Item 20 still exists inside sub, but with sub detached a search from the bar cannot reach
    // it.
    EXPECT_EQ(::GetMenuState(m.bar, 20, MF_BYCOMMAND), kNoItem);

    // Attaching sub again hands it back to top. It goes to the end, at position 2 after items 10
    // and 11, which is why the delete below names position 2.
    EXPECT_TRUE(::AppendMenu(m.top, MF_POPUP, reinterpret_cast<UINT_PTR>(m.sub), "Back"));
    EXPECT_TRUE(::DeleteMenu(m.top, 2, MF_BYPOSITION));
    EXPECT_FALSE(::IsMenu(m.sub));
    // Two items are left, at positions 0 and 1, so position 2 no longer exists.
    EXPECT_FALSE(::DeleteMenu(m.top, 2, MF_BYPOSITION));
    EXPECT_EQ(::GetMenuItemCount(m.top), 2);
}

TEST(MenuTest, ByCommandSearchesDepthFirstAndPopupIdsLast)
{
    HMENU menu = ::CreateMenu();
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenu(popup, MF_STRING, 7, "Inner seven");
    ::AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "Popup");
    ::AppendMenu(menu, MF_STRING, 7, "Outer seven");
    // The first match depth first is inside the popup, before the later item of the menu.
    EXPECT_EQ(Text(menu, 7, MF_BYCOMMAND), "Inner seven");

    // A popup item with an id of its own answers only when nothing deeper does.
    HMENU holder = ::CreatePopupMenu();
    MENUITEMINFO info = {};
    info.cbSize = sizeof info;
    // Setting an id together with a submenu needs this structure, since AppendMenu with MF_POPUP
    // uses its id argument for the submenu's handle.
    info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    info.wID = 40;
    info.hSubMenu = holder;
    // The field is a non-const pointer because reading calls write through it; inserting only
    // reads the text.
    info.dwTypeData = const_cast<LPSTR>("Forty popup");
    EXPECT_TRUE(::InsertMenuItem(menu, 0, TRUE, &info));
    // Holder is still empty, so nothing deeper has id 40 and the popup item itself answers. Once
    // an item 40 is added inside, that one wins.
    EXPECT_EQ(Text(menu, 40, MF_BYCOMMAND), "Forty popup");
    ::AppendMenu(holder, MF_STRING, 40, "Forty inside");
    EXPECT_EQ(Text(menu, 40, MF_BYCOMMAND), "Forty inside");
    ::DestroyMenu(menu);
}

TEST(MenuTest, CheckAndEnableAnswerThePreviousState)
{
    NestedMenus m;
    // The answer is the state before the call, so each line also checks the effect of the line
    // above it.
    EXPECT_EQ(::CheckMenuItem(m.bar, 20, MF_BYCOMMAND | MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(::CheckMenuItem(m.bar, 20, MF_BYCOMMAND | MF_UNCHECKED), DWORD(MF_CHECKED));
    // For a missing item the answer is -1, which cannot be mistaken for the zero of MF_UNCHECKED.
    EXPECT_EQ(::CheckMenuItem(m.bar, 99, MF_BYCOMMAND | MF_CHECKED), DWORD(-1));
    // Position 2 of top is item 11, so the next line can read the check back by id.
    EXPECT_EQ(::CheckMenuItem(m.top, 2, MF_BYPOSITION | MF_CHECKED), DWORD(MF_UNCHECKED));
    EXPECT_EQ(::GetMenuState(m.top, 11, MF_BYCOMMAND), UINT(MF_CHECKED));

    EXPECT_EQ(::EnableMenuItem(m.bar, 21, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(::EnableMenuItem(m.bar, 21, MF_BYCOMMAND | MF_DISABLED), MF_GRAYED);
    // The answer is MF_DISABLED, not MF_GRAYED: the previous call replaced the grayed state
    // instead of adding to it.
    EXPECT_EQ(::EnableMenuItem(m.bar, 21, MF_BYCOMMAND | MF_ENABLED), MF_DISABLED);
    EXPECT_EQ(::EnableMenuItem(m.bar, 99, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(::EnableMenuItem(m.top, 9, MF_BYPOSITION | MF_GRAYED), -1);
    // A popup item can be grayed too; its submenu's items keep their own state.
    EXPECT_EQ(::EnableMenuItem(m.top, 1, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    // The submenu's two items give 2 << 8 = 0x200; with the popup bit 0x10 and the grayed bit 0x1
    // the word is 0x211.
    EXPECT_EQ(::GetMenuState(m.top, 1, MF_BYPOSITION), UINT((2 << 8) | MF_POPUP | MF_GRAYED));
    EXPECT_EQ(::GetMenuState(m.sub, 0, MF_BYPOSITION), 0u);
}

TEST(MenuTest, RadioItemsAndDefaultItem)
{
    HMENU menu = ::CreatePopupMenu();
    // Ids 50 to 53 land at positions 0 to 3, so the tests below can switch between id and
    // position: position 1 is id 51, position 2 is id 52.
    for (UINT id = 50; id <= 53; ++id)
        ::AppendMenu(menu, MF_STRING, id, "tool");
    ::CheckMenuItem(menu, 53, MF_BYCOMMAND | MF_CHECKED);   // outside the group
    EXPECT_TRUE(::CheckMenuRadioItem(menu, 50, 52, 51, MF_BYCOMMAND));
    EXPECT_EQ(::GetMenuState(menu, 51, MF_BYCOMMAND), UINT(MFT_RADIOCHECK | MF_CHECKED));
    // The same group named by position: 2 is id 52, so the mark moves there and 51 loses it.
    EXPECT_TRUE(::CheckMenuRadioItem(menu, 0, 2, 2, MF_BYPOSITION));
    EXPECT_EQ(::GetMenuState(menu, 51, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(::GetMenuState(menu, 52, MF_BYCOMMAND), UINT(MFT_RADIOCHECK | MF_CHECKED));
    // Item 53 lies outside both ranges, so it keeps its plain check mark and gains no radio type.
    EXPECT_EQ(::GetMenuState(menu, 53, MF_BYCOMMAND), UINT(MF_CHECKED));
    // Id 99 is not in the menu, so there is no item to mark and the call fails.
    EXPECT_FALSE(::CheckMenuRadioItem(menu, 50, 52, 99, MF_BYCOMMAND));

    EXPECT_EQ(::GetMenuDefaultItem(menu, FALSE, 0), kNoItem);
    EXPECT_TRUE(::SetMenuDefaultItem(menu, 52, FALSE));
    EXPECT_TRUE(::SetMenuDefaultItem(menu, 1, TRUE));   // one default: 52 loses it
    EXPECT_EQ(::GetMenuDefaultItem(menu, FALSE, 0), 51u);
    EXPECT_EQ(::GetMenuState(menu, 52, MF_BYCOMMAND) & MF_DEFAULT, 0u);
    EXPECT_FALSE(::SetMenuDefaultItem(menu, 99, FALSE));
    ::EnableMenuItem(menu, 51, MF_BYCOMMAND | MF_GRAYED);
    // A grayed default item counts as none unless GMDI_USEDISABLED is given; the item is still the
    // default, as the next line shows.
    EXPECT_EQ(::GetMenuDefaultItem(menu, FALSE, 0), kNoItem);
    EXPECT_EQ(::GetMenuDefaultItem(menu, FALSE, GMDI_USEDISABLED), 51u);
    // Changing the text keeps the default.
    EXPECT_TRUE(::ModifyMenu(menu, 51, MF_BYCOMMAND | MF_STRING, 51, "renamed"));
    // TRUE asks for a position, so item 51 is answered as 1.
    EXPECT_EQ(::GetMenuDefaultItem(menu, TRUE, GMDI_USEDISABLED), 1u);
    // Passing kNoItem clears the default instead of looking for an item.
    EXPECT_TRUE(::SetMenuDefaultItem(menu, kNoItem, FALSE));
    EXPECT_EQ(::GetMenuDefaultItem(menu, FALSE, GMDI_USEDISABLED), kNoItem);
    ::DestroyMenu(menu);
}

TEST(MenuTest, MenuStringForms)
{
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenu(menu, MF_STRING, 1, "&Paste\tCtrl+V");
    ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    char small[5] = "xxxx";
    // Five bytes hold four characters and the terminator, so the text is cut to "&Pas" and the
    // answer is the number of characters copied.
    EXPECT_EQ(::GetMenuString(menu, 1, small, sizeof small, MF_BYCOMMAND), 4);
    EXPECT_STREQ(small, "&Pas");
    // Without a buffer, or with size 0, the answer is the full length: 6 for "&Paste", 1 for the
    // tab and 6 for "Ctrl+V" make 13.
    EXPECT_EQ(::GetMenuString(menu, 1, nullptr, 0, MF_BYCOMMAND), 13);
    EXPECT_EQ(::GetMenuString(menu, 1, small, 0, MF_BYCOMMAND), 13);
    // The flag changes what 1 means: as an id it was the Paste item, as a position it is the
    // separator, which has no text.
    EXPECT_EQ(::GetMenuString(menu, 1, small, sizeof small, MF_BYPOSITION), 0);   // a separator
    EXPECT_EQ(::GetMenuString(menu, 5, small, sizeof small, MF_BYCOMMAND), 0);

    CMenu wrapper;
    // The wrapper owns the menu from here and destroys it at the end of the test, so there is no
    // DestroyMenu call.
    wrapper.Attach(menu);
    CString text = "old";
    EXPECT_EQ(wrapper.GetMenuString(1, text, MF_BYCOMMAND), 13);
    EXPECT_EQ(text, CString("&Paste\tCtrl+V"));
    EXPECT_EQ(wrapper.GetMenuString(7, text, MF_BYCOMMAND), 0);
    // A failed lookup empties the string, so a caller does not go on with the text of an earlier
    // item.
    EXPECT_TRUE(text.IsEmpty());
}

TEST(MenuTest, ItemInfoKeepsItemData)
{
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenu(menu, MF_STRING, 1, "One");
    MENUITEMINFO info = {};
    info.cbSize = sizeof info;
    // Only the data and the state are written; the id and the text "One" stay, as the reading
    // below confirms.
    info.fMask = MIIM_DATA | MIIM_STATE;
    info.dwItemData = 0x1234;
    info.fState = MFS_GRAYED | MFS_CHECKED;
    EXPECT_TRUE(::SetMenuItemInfo(menu, 1, FALSE, &info));
    // MFS_GRAYED contains both the grayed and the disabled bit, so both appear here, while
    // MF_GRAYED given to the older functions sets just the one.
    EXPECT_EQ(::GetMenuState(menu, 1, MF_BYCOMMAND), UINT(MF_GRAYED | MF_DISABLED | MF_CHECKED));

    char buffer[16];
    MENUITEMINFO read = {};
    read.cbSize = sizeof read;
    read.fMask = MIIM_DATA | MIIM_STRING | MIIM_ID;
    read.dwTypeData = buffer;
    // On the way in this is the buffer's size, on the way out the text's length, here 3.
    read.cch = sizeof buffer;
    ASSERT_TRUE(::GetMenuItemInfo(menu, 0, TRUE, &read));
    EXPECT_EQ(read.dwItemData, 0x1234u);
    EXPECT_EQ(read.wID, 1u);
    EXPECT_STREQ(buffer, "One");
    EXPECT_EQ(read.cch, 3u);
    // New text through ModifyMenu leaves the data.
    ::ModifyMenu(menu, 0, MF_BYPOSITION | MF_STRING, 1, "Uno");
    // The first read left 3 in this field, which would leave room for only two characters and the
    // terminator, so it is set again before the structure is reused.
    read.cch = sizeof buffer;
    ASSERT_TRUE(::GetMenuItemInfo(menu, 1, FALSE, &read));
    EXPECT_EQ(read.dwItemData, 0x1234u);
    EXPECT_STREQ(buffer, "Uno");
    EXPECT_FALSE(::GetMenuItemInfo(menu, 9, FALSE, &read));
    ::DestroyMenu(menu);
}

TEST(MenuTest, StaleAndForeignHandlesFailCleanly)
{
    HMENU menu = ::CreateMenu();
    ::AppendMenu(menu, MF_STRING, 1, "One");
    ASSERT_TRUE(::DestroyMenu(menu));
    // A non-null address that CreateMenu never gave out, so checking for null alone would not turn
    // it down.
    HMENU foreign = reinterpret_cast<HMENU>(&menu);   // not a menu at all
    // The three handles are a destroyed menu, an address that is no menu, and null. Each function
    // must give its own failure answer for all of them: FALSE, -1, kNoItem, 0 or a null pointer.
    for (HMENU bad : {menu, foreign, static_cast<HMENU>(nullptr)}) {
        char buffer[8] = "";
        EXPECT_FALSE(::IsMenu(bad));
        EXPECT_FALSE(::DestroyMenu(bad));
        EXPECT_FALSE(::AppendMenu(bad, MF_STRING, 2, "Two"));
        EXPECT_FALSE(::InsertMenu(bad, 0, MF_BYPOSITION, 2, "Two"));
        EXPECT_FALSE(::ModifyMenu(bad, 0, MF_BYPOSITION, 2, "Two"));
        EXPECT_FALSE(::DeleteMenu(bad, 0, MF_BYPOSITION));
        EXPECT_FALSE(::RemoveMenu(bad, 1, MF_BYCOMMAND));
        EXPECT_EQ(::CheckMenuItem(bad, 1, MF_CHECKED), DWORD(-1));
        EXPECT_EQ(::EnableMenuItem(bad, 1, MF_GRAYED), -1);
        EXPECT_FALSE(::CheckMenuRadioItem(bad, 1, 1, 1, MF_BYCOMMAND));
        EXPECT_EQ(::GetMenuState(bad, 1, MF_BYCOMMAND), kNoItem);
        EXPECT_EQ(::GetMenuString(bad, 1, buffer, sizeof buffer, MF_BYCOMMAND), 0);
        // The count is -1 and not 0, so a bad handle differs from an empty menu.
        EXPECT_EQ(::GetMenuItemCount(bad), -1);
        EXPECT_EQ(::GetMenuItemID(bad, 0), kNoItem);
        EXPECT_EQ(::GetSubMenu(bad, 0), nullptr);
        EXPECT_FALSE(::SetMenuDefaultItem(bad, 1, FALSE));
        EXPECT_EQ(::GetMenuDefaultItem(bad, FALSE, 0), kNoItem);
        EXPECT_EQ(CMenu::FromHandle(bad), nullptr);
        // With TPM_RETURNCMD the result would be the chosen command; here the call must return
        // zero.
        EXPECT_FALSE(::TrackPopupMenu(bad, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr));
    }

    // A popup item pointing at a submenu destroyed elsewhere is a dead popup, not a crash.
    HMENU bar = ::CreateMenu();
    HMENU sub = ::CreatePopupMenu();
    ::AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Sub");
    ::DestroyMenu(sub);
    // The item itself stays in the bar; only its submenu is gone, so it answers neither a submenu
    // nor a state.
    EXPECT_EQ(::GetSubMenu(bar, 0), nullptr);
    EXPECT_EQ(::GetMenuState(bar, 0, MF_BYPOSITION), kNoItem);
    // A search by command has to pass the dead popup and still end with nothing found.
    EXPECT_EQ(::GetMenuState(bar, 5, MF_BYCOMMAND), kNoItem);
    EXPECT_TRUE(::DestroyMenu(bar));
    // A popup that is not a menu, and a menu made to hold itself, are refused.
    HMENU menuA = ::CreatePopupMenu();
    HMENU menuB = ::CreatePopupMenu();
    EXPECT_FALSE(::AppendMenu(menuA, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Stale"));
    EXPECT_FALSE(::AppendMenu(menuA, MF_POPUP, reinterpret_cast<UINT_PTR>(menuA), "Itself"));
    EXPECT_TRUE(::AppendMenu(menuA, MF_POPUP, reinterpret_cast<UINT_PTR>(menuB), "B"));
    // menuB already sits inside menuA, so this would close a loop, and a walk that searches or
    // destroys submenus would never end.
    EXPECT_FALSE(::AppendMenu(menuB, MF_POPUP, reinterpret_cast<UINT_PTR>(menuA), "A"));
    // Only menuB was accepted; the refused calls left no item behind.
    EXPECT_EQ(::GetMenuItemCount(menuA), 1);
    EXPECT_TRUE(::DestroyMenu(menuA));
    EXPECT_FALSE(::IsMenu(menuB));
}

TEST(MenuTest, CMenuOwnsAttachesAndWrapsHandles)
{
    // Declared outside the block so that the handle can still be tested after the wrapper is gone.
    HMENU kept = nullptr;
    {
        CMenu menu;
        EXPECT_TRUE(menu.CreatePopupMenu());
        EXPECT_FALSE(menu.CreateMenu());   // already holds one
        EXPECT_TRUE(menu.AppendMenu(MF_STRING, 1, "One"));
        EXPECT_TRUE(menu.InsertMenu(0, MF_BYPOSITION | MF_STRING, 2, "Two"));
        EXPECT_EQ(menu.GetMenuItemID(0), 2u);
        // The lookup gives back this very object, not a temporary wrapper for the same handle.
        EXPECT_EQ(CMenu::FromHandle(menu.m_hMenu), &menu);   // the permanent wrapper
        EXPECT_EQ(static_cast<HMENU>(menu), menu.GetSafeHmenu());
        kept = menu.m_hMenu;
    }
    EXPECT_FALSE(::IsMenu(kept));   // the destructor destroyed it

    CMenu menu;
    HMENU handle = ::CreatePopupMenu();
    EXPECT_TRUE(menu.Attach(handle));
    HMENU other = ::CreatePopupMenu();
    // The wrapper keeps the first handle, and the refused one still belongs to the caller, who
    // destroys it by hand.
    EXPECT_FALSE(menu.Attach(other));
    ::DestroyMenu(other);
    // Detach gives the menu back alive and leaves the wrapper empty, so DestroyMenu on the wrapper
    // has nothing to destroy. The handle is used again below.
    EXPECT_EQ(menu.Detach(), handle);
    EXPECT_EQ(menu.m_hMenu, nullptr);
    EXPECT_FALSE(menu.DestroyMenu());

    // FromHandle of a menu nobody wraps: one temporary per handle until DeleteTempMap, which
    // leaves the menu alive.
    CMenu* temporary = CMenu::FromHandle(handle);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hMenu, handle);
    EXPECT_EQ(CMenu::FromHandle(handle), temporary);
    // The temporary pointer must not be used after this call; the check below goes through the
    // handle alone.
    CMenu::DeleteTempMap();
    EXPECT_TRUE(::IsMenu(handle));

    // GetSubMenu answers a CMenu for the submenu.
    HMENU sub = ::CreatePopupMenu();
    ::AppendMenu(sub, MF_STRING, 5, "Five");
    ::AppendMenu(handle, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Sub");
    CMenu owner;
    // The owner takes over the menu together with the submenu attached to it; its DestroyMenu
    // below ends both.
    owner.Attach(handle);
    CMenu* subMenu = owner.GetSubMenu(0);
    ASSERT_NE(subMenu, nullptr);
    EXPECT_EQ(subMenu->m_hMenu, sub);
    EXPECT_EQ(subMenu->GetMenuItemID(0), 5u);
    EXPECT_EQ(owner.GetSubMenu(1), nullptr);
    // Item 5 lives in the submenu, so these calls on the owner also show that the wrapper's search
    // by command goes down into popups.
    EXPECT_EQ(owner.CheckMenuItem(5, MF_BYCOMMAND | MF_CHECKED), UINT(MF_UNCHECKED));
    EXPECT_EQ(owner.EnableMenuItem(5, MF_BYCOMMAND | MF_GRAYED), UINT(MF_ENABLED));
    EXPECT_EQ(owner.GetMenuState(5, MF_BYCOMMAND), UINT(MF_CHECKED | MF_GRAYED));
    EXPECT_TRUE(owner.ModifyMenu(5, MF_BYCOMMAND | MF_STRING, 6, "Six"));
    EXPECT_TRUE(owner.RemoveMenu(6, MF_BYCOMMAND));
    // The item went from id 5 to id 6 and was then removed, so there is nothing left to delete.
    EXPECT_FALSE(owner.DeleteMenu(6, MF_BYCOMMAND));
    EXPECT_TRUE(owner.DestroyMenu());
    EXPECT_FALSE(::IsMenu(sub));
    // Drops the temporary wrapper that GetSubMenu may have left for the destroyed submenu; subMenu
    // is not used after this.
    CMenu::DeleteTempMap();

    // A wrapper whose menu was destroyed behind its back fails cleanly.
    CMenu orphan;
    orphan.CreateMenu();
    ::DestroyMenu(orphan.m_hMenu);
    // The wrapper still holds the dead handle, so the -1 of a failed count comes back as the
    // largest UINT; code that loops up to this count has to check for it.
    EXPECT_EQ(orphan.GetMenuItemCount(), UINT(-1));
    EXPECT_FALSE(orphan.AppendMenu(MF_STRING, 1, "x"));
    EXPECT_FALSE(orphan.DestroyMenu());
    EXPECT_TRUE(CMenu::FromHandle(nullptr) == nullptr);
    // A non-null creation function means CMenu objects can be made through their runtime class.
    EXPECT_TRUE(RUNTIME_CLASS(CMenu)->m_pfnCreateObject != nullptr);
}

}  // namespace menu_tests
