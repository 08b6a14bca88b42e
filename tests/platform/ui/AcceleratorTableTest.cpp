/*
 * Exercises accelerator tables at three levels: matching a key message against entries, the
 * lifetime of table handles, and translation of a message into a command for a window. Matching
 * runs on a plain array copied out of the loaded table. Translation drives a real window whose
 * handlers append to a log, so the order of menu messages and commands can be compared as one
 * list. The modifiers for translation come from KeyboardState, which is set through static calls
 * and not through the window, so each key noted as down has to be noted as up again.
 */
#include "platform/ui/AcceleratorApi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/res/VirtualKeys.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"
#include "tests/data/ui/MenusResource.h"

namespace accelerator_table_tests {

// IDR_TEST_ACCEL in tests/data/ui/Menus.rc: Ctrl+S, Shift+Del, Alt+F4, Ctrl+N, Ctrl+Shift+N,
// the character 'g', the character Ctrl+O (0x0F) and Alt+'x'.

namespace {

// The first copy call passes no buffer and so returns the number of entries, which sizes the
// vector for the second call. The entries are copies, so the table can be destroyed before they
// are returned. If loading fails the count is 0 and the caller's size check reports it.
std::vector<ACCEL> LoadedEntries()
{
    HACCEL table = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(IDR_TEST_ACCEL));
    std::vector<ACCEL> entries(static_cast<size_t>(::CopyAcceleratorTable(table, nullptr, 0)));
    ::CopyAcceleratorTable(table, entries.data(), static_cast<int>(entries.size()));
    ::DestroyAcceleratorTable(table);
    return entries;
}

// A window that records the commands and menu messages it gets.
class AcceleratorWnd : public CWnd {
public:
    std::vector<std::string> log;
    // Command id to gray while a popup is being initialised; 0 leaves the menu as it is.
    UINT disableOnInit = 0;

    BOOL CreateTop() { return CreateEx(0, nullptr, "keys", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, nullptr); }

protected:
    LRESULT OnInitMenu(WPARAM, LPARAM)
    {
        log.push_back("initmenu");
        return 0;
    }
    // The message carries the popup's handle in wParam and its position in the parent menu in the
    // low word of lParam. Graying the item here, before the command is due, lets the test check
    // that the item's state is read after this handler has run.
    LRESULT OnInitPopup(WPARAM menu, LPARAM lParam)
    {
        if (disableOnInit != 0)
            ::EnableMenuItem(reinterpret_cast<HMENU>(menu), disableOnInit, MF_BYCOMMAND | MF_GRAYED);
        log.push_back("initpopup " + std::to_string(LOWORD(lParam)));
        return 0;
    }
    // Logs the id, the notification code and lParam without calling the base class, so no other
    // command routing takes place. TRUE reports the command as handled.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        log.push_back("command " + std::to_string(LOWORD(wParam)) + "," + std::to_string(HIWORD(wParam)) + "," +
                      std::to_string(lParam));
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AcceleratorWnd, CWnd)
    ON_MESSAGE(WM_INITMENU, OnInitMenu)
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitPopup)
END_MESSAGE_MAP()

typedef std::vector<std::string> Strings;

// Builds the log line that an accelerator's command leaves: the id in the low word, 1 in the high
// word as the mark of an accelerator, and lParam 0. Id 40 gives "command 40,1,0".
std::string Command(UINT id) { return "command " + std::to_string(id) + ",1,0"; }

struct KeyCase {
    const char* what;
    UINT message;
    // A virtual-key code for the key messages, a character code for WM_CHAR and WM_SYSCHAR.
    WPARAM key;
    // Uses the FCONTROL, FSHIFT and FALT bits of ACCEL, not the VK_ codes.
    BYTE modifiers;
    UINT command;   // 0: no match
};

}  // namespace

TEST(AcceleratorTableTest, MatchingByKeyModifiersAndCharacter)
{
    std::vector<ACCEL> entries = LoadedEntries();
    ASSERT_EQ(entries.size(), 8u);
    // Virtual-key entries need exactly their own modifiers, so Ctrl+Shift+S does not fall back to
    // Ctrl+S. Character entries ignore Shift, which has already shaped the character, but Alt must
    // agree both ways: 'g' with Alt and 'x' without it both miss. The message kind separates the
    // two sorts of entry, so a WM_CHAR 'S' never reaches the Ctrl+S key entry.
    const KeyCase cases[] = {
        {"Ctrl+S", WM_KEYDOWN, 'S', FCONTROL, ID_TEST_SAVE},
        {"Shift+Del", WM_KEYDOWN, VK_DELETE, FSHIFT, ID_TEST_CUT},
        {"Alt+F4 (a system key)", WM_SYSKEYDOWN, VK_F4, FALT, ID_TEST_EXIT},
        {"Ctrl+N", WM_KEYDOWN, 'N', FCONTROL, ID_TEST_NEW},
        {"Ctrl+Shift+N is its own entry", WM_KEYDOWN, 'N', FCONTROL | FSHIFT, ID_TEST_NEW_WINDOW},
        {"S alone", WM_KEYDOWN, 'S', 0, 0},
        {"Ctrl+Shift+S: modifiers must match exactly", WM_KEYDOWN, 'S', FCONTROL | FSHIFT, 0},
        {"Del alone", WM_KEYDOWN, VK_DELETE, 0, 0},
        {"F4 alone", WM_KEYDOWN, VK_F4, 0, 0},
        {"Ctrl+Alt+F4", WM_SYSKEYDOWN, VK_F4, FALT | FCONTROL, 0},
        {"plain character", WM_CHAR, 'g', 0, ID_TEST_GRID},
        {"character with Shift: the character decides", WM_CHAR, 'g', FSHIFT, ID_TEST_GRID},
        {"upper case is another character", WM_CHAR, 'G', FSHIFT, 0},
        {"character with Alt held", WM_SYSCHAR, 'g', FALT, 0},
        {"control character", WM_CHAR, 0x0F, FCONTROL, ID_TEST_OPEN},
        {"Alt+character", WM_SYSCHAR, 'x', FALT, ID_TEST_ALT_X},
        {"the Alt character without Alt", WM_CHAR, 'x', 0, 0},
        {"a virtual key is not a character", WM_CHAR, 'S', FCONTROL, 0},
        {"a character is not a virtual key", WM_KEYDOWN, 'g', 0, 0},
        {"key up never matches", WM_KEYUP, 'S', FCONTROL, 0},
        {"no such key", WM_KEYDOWN, VK_F9, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ACCEL* hit = ::MatchAccelerator(entries.data(), static_cast<int>(entries.size()), c.message, c.key,
                                              c.modifiers);
        if (c.command == 0) {
            EXPECT_EQ(hit, nullptr);
        } else {
            // Ends the test on a missing match, because the next check dereferences hit.
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->cmd, c.command);
        }
    }
    // A null array gives no match even with a count of 3, so the pointer has to be checked before
    // the count is used.
    EXPECT_EQ(::MatchAccelerator(nullptr, 3, WM_KEYDOWN, 'S', FCONTROL), nullptr);
}

TEST(AcceleratorTableTest, FirstMatchingEntryWins)
{
    // The entries differ only in FNOINVERT and the command. That flag is no modifier, so both fit
    // Ctrl+C and their order decides.
    ACCEL entries[] = {
        {FVIRTKEY | FCONTROL, 'C', 1},
        {FVIRTKEY | FCONTROL | FNOINVERT, 'C', 2},
    };
    const ACCEL* hit = ::MatchAccelerator(entries, 2, WM_KEYDOWN, 'C', FCONTROL);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->cmd, 1);
}

TEST(AcceleratorTableTest, LoadCreateCopyAndDestroy)
{
    EXPECT_EQ(::LoadAccelerators(nullptr, MAKEINTRESOURCE(9999)), nullptr);
    EXPECT_EQ(::LoadAccelerators(nullptr, MAKEINTRESOURCE(IDR_TEST_MENU)), nullptr);   // a menu, not a table

    // Loading one resource twice gives one table, alive until both loads are destroyed.
    HACCEL first = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(IDR_TEST_ACCEL));
    ASSERT_NE(first, nullptr);
    // "#302" is the string form of the integer id 302, so this line depends on IDR_TEST_ACCEL
    // keeping that value.
    HACCEL second = ::LoadAccelerators(nullptr, "#302");
    EXPECT_EQ(second, first);
    ACCEL copy[2] = {};
    // The count limits the copy: two of the eight entries are written and 2 is returned.
    EXPECT_EQ(::CopyAcceleratorTable(first, copy, 2), 2);
    EXPECT_EQ(copy[0].fVirt, FVIRTKEY | FCONTROL);
    EXPECT_EQ(copy[0].key, 'S');
    EXPECT_EQ(copy[0].cmd, ID_TEST_SAVE);
    EXPECT_EQ(copy[1].key, VK_DELETE);
    EXPECT_TRUE(::DestroyAcceleratorTable(first));
    EXPECT_EQ(::CopyAcceleratorTable(first, nullptr, 0), 8);   // one load left
    EXPECT_TRUE(::DestroyAcceleratorTable(second));
    // After the last destroy the handle counts as unknown: it has no entries and cannot be
    // destroyed again.
    EXPECT_EQ(::CopyAcceleratorTable(first, nullptr, 0), 0);
    EXPECT_FALSE(::DestroyAcceleratorTable(first));

    ACCEL made[] = {{FVIRTKEY, VK_F2, 10}, {0, 'a', 11}, {FVIRTKEY | FALT, VK_RETURN, 12}};
    HACCEL table = ::CreateAcceleratorTable(made, 3);
    ASSERT_NE(table, nullptr);
    made[0].cmd = 99;   // the table holds its own copy
    ACCEL back[5] = {};
    // Returns the number copied, not the room offered: 3 entries into a buffer of 5.
    EXPECT_EQ(::CopyAcceleratorTable(table, back, 5), 3);
    EXPECT_EQ(back[0].cmd, 10);
    EXPECT_EQ(back[2].key, VK_RETURN);
    EXPECT_EQ(::CopyAcceleratorTable(table, back, 1), 1);
    // With a real buffer a count of 0 copies nothing and returns 0; only a null buffer asks for
    // the size.
    EXPECT_EQ(::CopyAcceleratorTable(table, back, 0), 0);
    EXPECT_TRUE(::DestroyAcceleratorTable(table));
    // A table needs at least one entry and a real array; otherwise no handle is made.
    EXPECT_EQ(::CreateAcceleratorTable(made, 0), nullptr);
    EXPECT_EQ(::CreateAcceleratorTable(nullptr, 2), nullptr);
}

TEST(AcceleratorTableTest, StaleAndForeignHandlesFailCleanly)
{
    ACCEL made[] = {{FVIRTKEY, VK_F2, 10}};
    HACCEL table = ::CreateAcceleratorTable(made, 1);
    ASSERT_TRUE(::DestroyAcceleratorTable(table));
    // The address of a local array that was never a table. A handle has to be recognised before
    // anything is read or written through it, which the check of made after the loop confirms in
    // part.
    HACCEL foreign = reinterpret_cast<HACCEL>(made);
    MSG msg = {};
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_F2;
    // The cast gives null the type HACCEL, so that the three list elements share one type.
    for (HACCEL bad : {table, foreign, static_cast<HACCEL>(nullptr)}) {
        ACCEL out[1] = {};
        EXPECT_FALSE(::DestroyAcceleratorTable(bad));
        EXPECT_EQ(::CopyAcceleratorTable(bad, out, 1), 0);
        EXPECT_EQ(::CopyAcceleratorTable(bad, nullptr, 0), 0);
        EXPECT_EQ(::TranslateAccelerator(nullptr, bad, &msg), 0);
    }
    EXPECT_EQ(made[0].cmd, 10);
}

TEST(AcceleratorTableTest, TranslateSendsTheCommandToTheWindow)
{
    AcceleratorWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    HACCEL table = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(IDR_TEST_ACCEL));
    ASSERT_NE(table, nullptr);
    MSG msg = {wnd.m_hWnd, WM_KEYDOWN, 'S', 0, 0, {0, 0}};

    // The message itself carries no modifiers, so Ctrl has to be noted as held before translating.
    KeyboardState::NoteKey(VK_CONTROL, true);
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 1);
    // The window has no menu bar yet, so the command arrives without any menu messages before it.
    EXPECT_EQ(wnd.log, (Strings{Command(ID_TEST_SAVE)}));
    msg.wParam = VK_F9;
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 0);
    msg.message = WM_KEYUP;
    msg.wParam = 'S';
    // The key and Ctrl would fit, but a key-up message is not translated.
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 0);
    KeyboardState::NoteKey(VK_CONTROL, false);
    msg.message = WM_KEYDOWN;
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 0);   // S without Ctrl
    msg.message = WM_CHAR;
    msg.wParam = 'g';
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 1);
    // Still just two commands: the three calls that returned 0 in between sent nothing.
    EXPECT_EQ(wnd.log, (Strings{Command(ID_TEST_SAVE), Command(ID_TEST_GRID)}));
    EXPECT_EQ(::TranslateAccelerator(nullptr, table, &msg), 0);
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, nullptr), 0);

    // With a menu bar, an accelerator of a menu item first updates the item's popup, as if it
    // opened, and a disabled item's command is not sent; the key still counts as translated.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    ASSERT_TRUE(wnd.SetMenu(&menu));
    wnd.log.clear();
    msg.message = WM_KEYDOWN;
    msg.wParam = 'S';
    KeyboardState::NoteKey(VK_CONTROL, true);
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 1);
    EXPECT_EQ(wnd.log, (Strings{"initmenu", "initpopup 0", Command(ID_TEST_SAVE)}));
    wnd.log.clear();
    wnd.disableOnInit = ID_TEST_SAVE;
    // The popup handler grays Save during this very call. The command is withheld, yet the result
    // stays 1, so a message loop would not go on to dispatch the key as ordinary input.
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 1);
    EXPECT_EQ(wnd.log, (Strings{"initmenu", "initpopup 0"}));
    KeyboardState::NoteKey(VK_CONTROL, false);

    // Open is grayed in the script; the character Ctrl+O reaches it and is not sent either.
    wnd.log.clear();
    // Ctrl has been noted as up by now; the character 0x0F alone selects the entry.
    msg.message = WM_CHAR;
    msg.wParam = 0x0F;
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 1);
    EXPECT_EQ(wnd.log, (Strings{"initmenu", "initpopup 0"}));

    // A command that is no item of the menu goes straight to the window.
    wnd.log.clear();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_DELETE;
    KeyboardState::NoteKey(VK_SHIFT, true);
    EXPECT_EQ(::TranslateAccelerator(wnd.m_hWnd, table, &msg), 1);
    KeyboardState::NoteKey(VK_SHIFT, false);
    EXPECT_EQ(wnd.log, (Strings{Command(ID_TEST_CUT)}));

    // On Windows a window destroys the menu it still holds. Taking the menu off first leaves it to
    // the local CMenu, which then releases it once.
    wnd.SetMenu(nullptr);
    wnd.DestroyWindow();
    EXPECT_TRUE(::DestroyAcceleratorTable(table));
    // Drops the temporary CMenu wrappers by hand, since no idle processing runs here to do it.
    CMenu::DeleteTempMap();
}

}  // namespace accelerator_table_tests
