/*
 * Builds popup menus in memory, runs AfxUpdateMenuPopup over them with a MenuTarget, and checks
 * the states, texts and item counts that come out. The update offers items to the target's message
 * map; an update handler receives a CCmdUI and changes the menu through it, or edits the menu
 * itself and corrects the CCmdUI's index and count. Several handlers log a word in
 * MenuTarget::seen, so a test can check which ran and in what order, and must clear that list
 * between runs on one target. The last test leaves the target out and calls the CCmdUI setters
 * directly.
 */
#include "platform/ui/MenuUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"

namespace menu_update_tests {

namespace {

const UINT ID_ENABLED = 100;    // command handler only
const UINT ID_GRAYED = 101;     // update handler disables and renames
const UINT ID_CHECKED = 102;    // update handler checks; command handler too
const UINT ID_UNHANDLED = 103;  // nothing
const UINT ID_RADIO_A = 104;
const UINT ID_RADIO_B = 105;
const UINT ID_SUB_FIRST = 110;  // first item of a submenu; its handler sees the popup item too
const UINT ID_MRU_FIRST = 120;  // the handler replaces its items, as the recent-file list does
const UINT ID_DROPPER = 130;    // the handler deletes its own item
const UINT ID_AFTER = 131;
const UINT ID_SYSTEM = 0xF060;  // SC_CLOSE: never disabled for want of a handler

class MenuTarget : public CCmdTarget {
public:
    // The update handlers' log, in call order. OnUpdateRadio adds nothing to it, so radio items do
    // not show up in the expected lists.
    std::vector<std::string> seen;
    int mruCount = 3;

protected:
    // The command handlers can stay empty because they are never run here: that the message map
    // has an entry for the ID is enough to keep its item enabled.
    void OnEnabled() {}
    void OnChecked() {}
    void OnRadio(UINT) {}
    void OnUpdateGrayed(CCmdUI* ui)
    {
        seen.push_back("grayed");
        ui->Enable(FALSE);
        ui->SetText("&Nothing to undo");
    }
    void OnUpdateChecked(CCmdUI* ui)
    {
        seen.push_back("checked");
        ui->SetCheck(1);
    }
    // One handler serves both IDs and compares each with B, so A is unchecked and B checked,
    // whatever they were before.
    void OnUpdateRadio(CCmdUI* ui) { ui->SetRadio(ui->m_nID == ID_RADIO_B); }
    void OnUpdateSubFirst(CCmdUI* ui)
    {
        seen.push_back(ui->m_pSubMenu ? "sub first (popup item)" : "sub first");
        ui->Enable(FALSE);   // changes the item itself, never the popup item
    }
    void OnUpdateMru(CCmdUI* ui)
    {
        seen.push_back("mru");
        CMenu* menu = ui->m_pMenu;
        // IDs with no item make DeleteMenu fail without changing anything, so the loop can try all
        // eight: the first run finds only 120, the next one 120 to 122.
        for (UINT id = ID_MRU_FIRST; id < ID_MRU_FIRST + 8; ++id)
            menu->DeleteMenu(id, MF_BYCOMMAND);
        for (int i = 0; i < mruCount; ++i) {
            CString text;
            text.Format("&%d file%d", i + 1, i + 1);
            // Both counters move on with each entry. Starting at index 1 with ID 120, three files
            // go to positions 1, 2 and 3 with IDs 120, 121 and 122, leaving m_nIndex at 4 and
            // m_nID at 123.
            menu->InsertMenu(ui->m_nIndex++, MF_STRING | MF_BYPOSITION, ui->m_nID++, text);
        }
        // Steps back onto the last inserted item, here from 4 to 3, because the update loop
        // advances by one itself. Without this the item after the list would be skipped.
        ui->m_nIndex--;
        // The loop's end has to follow the new count, or the items pushed down by the insertions
        // would not be reached.
        ui->m_nIndexMax = menu->GetMenuItemCount();
        // Marks the enabled state as settled. Otherwise the rule for items without a command
        // handler could gray the last entry, as no handler exists for the advanced m_nID.
        ui->m_bEnableChanged = TRUE;
    }
    // Unlike OnUpdateMru, this leaves m_nIndex and m_nIndexMax as they were, so the update loop
    // has to notice the smaller count by itself.
    void OnUpdateDropper(CCmdUI* ui)
    {
        seen.push_back("dropper");
        ui->m_pMenu->DeleteMenu(ui->m_nIndex, MF_BYPOSITION);
    }
    void OnUpdateAfter(CCmdUI*) { seen.push_back("after"); }

    DECLARE_MESSAGE_MAP()
};

// ID_UNHANDLED and ID_SYSTEM have no entry at all, so the difference in how they end up comes from
// the ID alone.
BEGIN_MESSAGE_MAP(MenuTarget, CCmdTarget)
    ON_COMMAND(ID_ENABLED, OnEnabled)
    ON_COMMAND(ID_CHECKED, OnChecked)
    ON_UPDATE_COMMAND_UI(ID_GRAYED, OnUpdateGrayed)
    ON_UPDATE_COMMAND_UI(ID_CHECKED, OnUpdateChecked)
    ON_COMMAND_RANGE(ID_RADIO_A, ID_RADIO_B, OnRadio)
    ON_UPDATE_COMMAND_UI_RANGE(ID_RADIO_A, ID_RADIO_B, OnUpdateRadio)
    ON_UPDATE_COMMAND_UI(ID_SUB_FIRST, OnUpdateSubFirst)
    ON_UPDATE_COMMAND_UI(ID_MRU_FIRST, OnUpdateMru)
    ON_UPDATE_COMMAND_UI(ID_DROPPER, OnUpdateDropper)
    ON_UPDATE_COMMAND_UI(ID_AFTER, OnUpdateAfter)
END_MESSAGE_MAP()

std::string Text(CMenu& menu, UINT id)
{
    CString text;
    menu.GetMenuString(id, text, MF_BYCOMMAND);
    return text.GetString();
}

}  // namespace

TEST(MenuUpdateTest, HandlersSetItemsAndUnhandledOnesAreDisabled)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    // Starts grayed, so the check below passes only if the update really enables it.
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_ENABLED, "Enabled");
    popup.AppendMenu(MF_STRING, ID_GRAYED, "&Undo");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_CHECKED, "Checked");
    popup.AppendMenu(MF_STRING, ID_UNHANDLED, "Unhandled");
    popup.AppendMenu(MF_STRING, ID_RADIO_A, "A");
    popup.AppendMenu(MF_STRING | MF_CHECKED, ID_RADIO_B, "B");
    popup.AppendMenu(MF_STRING, ID_SYSTEM, "Close");
    MenuTarget target;

    AfxUpdateMenuPopup(&popup, &target, TRUE);
    // MF_ENABLED is 0, so this also proves that no check, gray or other flag is left on the item.
    EXPECT_EQ(popup.GetMenuState(ID_ENABLED, MF_BYCOMMAND), UINT(MF_ENABLED));
    EXPECT_EQ(popup.GetMenuState(ID_GRAYED, MF_BYCOMMAND), UINT(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(Text(popup, ID_GRAYED), "&Nothing to undo");
    EXPECT_EQ(popup.GetMenuState(2, MF_BYPOSITION), UINT(MF_SEPARATOR));
    EXPECT_EQ(popup.GetMenuState(ID_CHECKED, MF_BYCOMMAND), UINT(MF_CHECKED));
    EXPECT_EQ(popup.GetMenuState(ID_UNHANDLED, MF_BYCOMMAND), UINT(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(popup.GetMenuState(ID_RADIO_A, MF_BYCOMMAND), UINT(MFT_RADIOCHECK));
    EXPECT_EQ(popup.GetMenuState(ID_RADIO_B, MF_BYCOMMAND), UINT(MFT_RADIOCHECK | MF_CHECKED));
    EXPECT_EQ(popup.GetMenuState(ID_SYSTEM, MF_BYCOMMAND), UINT(MF_ENABLED));
    EXPECT_EQ(target.seen, (std::vector<std::string>{"grayed", "checked"}));

    // Without the rule, unhandled items keep their state.
    popup.EnableMenuItem(ID_UNHANDLED, MF_BYCOMMAND | MF_ENABLED);
    AfxUpdateMenuPopup(&popup, &target, FALSE);
    EXPECT_EQ(popup.GetMenuState(ID_UNHANDLED, MF_BYCOMMAND), UINT(MF_ENABLED));
}

TEST(MenuUpdateTest, PopupItemsAreRoutedThroughTheirFirstCommandButNotChanged)
{
    CMenu popup;
    popup.CreatePopupMenu();
    // Once appended with MF_POPUP the submenu belongs to the popup and is destroyed with it, so
    // the test does not destroy it.
    HMENU sub = ::CreatePopupMenu();
    ::AppendMenu(sub, MF_STRING, ID_SUB_FIRST, "First");
    popup.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Sub");
    MenuTarget target;
    AfxUpdateMenuPopup(&popup, &target, TRUE);
    EXPECT_EQ(target.seen, (std::vector<std::string>{"sub first (popup item)"}));
    // For a popup item the state carries the submenu's item count in the high byte and the flags
    // in the low one: one item gives 0x100 plus MF_POPUP.
    EXPECT_EQ(popup.GetMenuState(0, MF_BYPOSITION), UINT((1 << 8) | MF_POPUP));   // still enabled
    // The handler did call Enable(FALSE), but while m_pSubMenu is set that changes neither the
    // popup item nor the submenu's first item.
    EXPECT_EQ(::GetMenuState(sub, 0, MF_BYPOSITION), 0u);

    // The submenu, when it opens, gets its own update.
    target.seen.clear();
    AfxUpdateMenuPopup(popup.GetSubMenu(0), &target, TRUE);
    EXPECT_EQ(target.seen, (std::vector<std::string>{"sub first"}));
    EXPECT_EQ(::GetMenuState(sub, 0, MF_BYPOSITION), UINT(MF_GRAYED | MF_DISABLED));
    // GetSubMenu hands out a temporary CMenu object. No message loop runs here to clean such
    // objects up when idle, so the test does it.
    CMenu::DeleteTempMap();
}

TEST(MenuUpdateTest, HandlersThatChangeTheItemCountAreFollowed)
{
    // The recent-file list: its handler replaces the one placeholder with three entries.
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_ENABLED, "Before");
    popup.AppendMenu(MF_STRING, ID_MRU_FIRST, "Recent file");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING, ID_UNHANDLED, "After");
    MenuTarget target;
    AfxUpdateMenuPopup(&popup, &target, TRUE);
    // Before, three files, the separator and After.
    ASSERT_EQ(popup.GetMenuItemCount(), 6u);
    EXPECT_EQ(Text(popup, ID_MRU_FIRST + 2), "&3 file3");
    EXPECT_EQ(popup.GetMenuItemID(4), 0u);
    // The items after the inserted ones were still updated, once each, and the new ones not.
    EXPECT_EQ(popup.GetMenuState(ID_UNHANDLED, MF_BYCOMMAND), UINT(MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(popup.GetMenuState(ID_MRU_FIRST + 1, MF_BYCOMMAND), UINT(MF_ENABLED));
    EXPECT_EQ(target.seen, (std::vector<std::string>{"mru"}));

    // Next time the list shrinks to one.
    target.mruCount = 1;
    target.seen.clear();
    // Three entries are deleted and one is inserted at index 1; the handler sets the index back to
    // 1 and the count to 4, so the loop goes on at the separator.
    AfxUpdateMenuPopup(&popup, &target, TRUE);
    ASSERT_EQ(popup.GetMenuItemCount(), 4u);
    EXPECT_EQ(popup.GetMenuItemID(2), 0u);
    EXPECT_EQ(target.seen, (std::vector<std::string>{"mru"}));

    // A handler deleting its own item: the loop steps back and goes on with the next one.
    CMenu other;
    other.CreatePopupMenu();
    other.AppendMenu(MF_STRING, ID_ENABLED, "Before");
    other.AppendMenu(MF_STRING, ID_DROPPER, "Dropper");
    other.AppendMenu(MF_STRING, ID_AFTER, "After");
    target.seen.clear();
    // Dropper sits at index 1. When it goes, After slides from 2 to 1, and a loop that simply
    // moved on to 2 would miss it.
    AfxUpdateMenuPopup(&other, &target, FALSE);
    EXPECT_EQ(target.seen, (std::vector<std::string>{"dropper", "after"}));
    EXPECT_EQ(other.GetMenuItemCount(), 2u);
}

TEST(MenuUpdateTest, CmdUIActsOnTheMenuItemAtItsIndex)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, 7, "Seven");
    popup.AppendMenu(MF_STRING, 8, "Eight");
    CCmdUI ui;
    ui.m_pMenu = &popup;
    ui.m_nIndex = 1;
    ui.m_nIndexMax = 2;
    ui.m_nID = 8;
    ui.Enable(FALSE);
    EXPECT_TRUE(ui.m_bEnableChanged);
    ui.SetCheck(1);
    EXPECT_EQ(popup.GetMenuState(1, MF_BYPOSITION), UINT(MF_GRAYED | MF_DISABLED | MF_CHECKED));
    ui.SetText("Acht");
    EXPECT_EQ(Text(popup, 8), "Acht");
    // Changing the text must not reset the gray and check flags set before.
    EXPECT_EQ(popup.GetMenuState(1, MF_BYPOSITION), UINT(MF_GRAYED | MF_DISABLED | MF_CHECKED));
    ui.Enable(TRUE);
    // Drops the check mark but turns the item into a radio item, so MFT_RADIOCHECK is the only
    // flag left after Enable(TRUE).
    ui.SetRadio(FALSE);
    EXPECT_EQ(popup.GetMenuState(1, MF_BYPOSITION), UINT(MFT_RADIOCHECK));
    EXPECT_EQ(popup.GetMenuState(0, MF_BYPOSITION), 0u);   // the other item untouched

    // An index past the end changes nothing.
    ui.m_nIndex = 2;
    ui.Enable(FALSE);
    ui.SetCheck(1);
    ui.SetText("nothing");
    EXPECT_EQ(popup.GetMenuItemCount(), 2u);
    EXPECT_EQ(popup.GetMenuState(0, MF_BYPOSITION), 0u);
}

}  // namespace menu_update_tests
