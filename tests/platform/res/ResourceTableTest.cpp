/*
 * Reads back a compiled resource script through CResourceTable and compares the tables with what
 * the script should have produced. The typed lookups return pointers to constant records, or null
 * when there is no match. Lists inside a record are a pointer with a count, so the tests assert
 * the count before they index. The last test also puts a hand-made module in front of the compiled
 * one for the length of a block.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/res/DialogIds.h"
#include "platform/res/MenuFlags.h"
#include "platform/res/ResourceRegistration.h"
#include "platform/res/ResourceTable.h"
#include "platform/res/WindowStyles.h"
#include "tests/data/res/resource.h"

namespace resource_table_tests {

// Everything below reads back tests/data/res/Test.rc, compiled into this suite by the build.

namespace {

// A null pointer becomes "(null)", because std::string must not be built from one. This also keeps
// a missing text apart from an empty one in the comparisons.
std::string Text(const char* text)
{
    return text ? std::string(text) : std::string("(null)");
}

}  // namespace

TEST(ResourceTableTest, MenuKeepsTreeTextIdsAndOptions)
{
    const MENURESOURCE* menu = CResourceTable::FindMenu(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->extended);
    ASSERT_EQ(menu->count, 3);

    const MENUITEMRESOURCE& file = menu->items[0];
    EXPECT_EQ(Text(file.text), "&File");
    // Flags are compared whole, not bit by bit, so an extra option fails the test as surely as a
    // missing one.
    EXPECT_EQ(file.flags, UINT(MF_POPUP));
    ASSERT_EQ(file.count, 4);
    EXPECT_EQ(Text(file.items[0].text), "&New\tCtrl+N");
    EXPECT_EQ(file.items[0].id, UINT(ID_FILE_NEW));
    EXPECT_EQ(file.items[0].flags, 0u);
    EXPECT_EQ(file.items[1].flags, UINT(MF_GRAYED));
    EXPECT_EQ(file.items[2].flags, UINT(MF_SEPARATOR));
    EXPECT_EQ(file.items[2].id, 0u);
    EXPECT_EQ(file.items[3].flags, UINT(MF_CHECKED | MF_DISABLED));   // options without commas

    const MENUITEMRESOURCE& view = menu->items[1];
    EXPECT_EQ(view.flags, UINT(MF_POPUP | MF_MENUBARBREAK));
    ASSERT_EQ(view.count, 2);
    EXPECT_EQ(view.items[0].flags, UINT(MF_CHECKED | MF_MENUBREAK));
    ASSERT_EQ(view.items[1].count, 1);
    EXPECT_EQ(view.items[1].items[0].id, UINT(ID_VIEW_ZOOM_IN));
    EXPECT_EQ(view.items[1].items[0].items, nullptr);

    EXPECT_EQ(menu->items[2].flags, UINT(MF_POPUP | MF_HELP));
}

TEST(ResourceTableTest, ExtendedMenuKeepsTypeStateAndHelpId)
{
    const MENURESOURCE* menu = CResourceTable::FindMenu("extended");   // names ignore case
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->extended);
    ASSERT_EQ(menu->count, 1);
    const MENUITEMRESOURCE& tools = menu->items[0];
    EXPECT_EQ(tools.id, 200u);
    EXPECT_EQ(tools.helpId, 77u);
    EXPECT_EQ(tools.flags, UINT(MF_POPUP));
    ASSERT_EQ(tools.count, 3);
    // Type bits and state bits end up together in the one flags field.
    EXPECT_EQ(tools.items[0].flags, UINT(MFT_RADIOCHECK | MFS_CHECKED | MFS_DEFAULT));
    EXPECT_EQ(tools.items[1].flags, UINT(MFT_SEPARATOR));   // empty id left out
    EXPECT_EQ(tools.items[2].id, 201u);
    EXPECT_EQ(tools.items[2].flags, UINT(MFS_GRAYED));       // empty type left out
}

TEST(ResourceTableTest, AcceleratorsKeepKeysAndFlags)
{
    const ACCELTABLERESOURCE* table = CResourceTable::FindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    // The key is a virtual key code when flags has FVIRTKEY, and a character code otherwise.
    struct Expected {
        BYTE flags;
        WORD key;
        WORD command;
    };
    // The rows follow the order of the table's entries. For the control character, O is 0x4F and
    // 0x4F - 0x40 = 0x0F; there is no FCONTROL flag because the character itself already stands
    // for the key pressed with Ctrl. The last row has flags 0 as well, so 107 is a character code.
    const Expected expected[] = {
        {FVIRTKEY | FCONTROL | FNOINVERT, 'N', ID_FILE_NEW},
        {0, 0x0F, ID_FILE_OPEN},   // "^O" is the control character
        {FALT, 's', ID_FILE_SAVE},
        {FVIRTKEY | FCONTROL, 0x2D, ID_EDIT_COPY},
        {FVIRTKEY | FSHIFT | FALT, 0x70, ID_HELP_ABOUT},
        {0, 107, ID_VIEW_ZOOM_IN},
    };
    // The loop runs to table->count, so equal counts must be assured first or expected would be
    // read past its end.
    ASSERT_EQ(table->count, int(sizeof expected / sizeof expected[0]));
    for (int i = 0; i < table->count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->entries[i].fVirt, expected[i].flags);
        EXPECT_EQ(table->entries[i].key, expected[i].key);
        EXPECT_EQ(table->entries[i].cmd, expected[i].command);
    }
}

TEST(ResourceTableTest, DialogExTemplateKeepsHeaderAndFont)
{
    const DLGRESOURCE* dialog = CResourceTable::FindDialog(IDD_ALL_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->extended);
    EXPECT_EQ(dialog->style, DWORD(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT));
    EXPECT_EQ(dialog->exStyle, DWORD(WS_EX_CONTEXTHELP));
    EXPECT_EQ(dialog->helpId, 55u);
    EXPECT_EQ(dialog->x, 10);
    EXPECT_EQ(dialog->y, 20);
    EXPECT_EQ(dialog->cx, 200);
    EXPECT_EQ(dialog->cy, 150);
    EXPECT_EQ(Text(dialog->caption), "All the controls");
    EXPECT_EQ(dialog->pointSize, 8);
    EXPECT_EQ(Text(dialog->faceName), "MS Sans Serif");
    EXPECT_EQ(dialog->weight, 400);
    EXPECT_TRUE(dialog->italic);
    EXPECT_EQ(dialog->charSet, 1);
    // A reference is a name or a number, and the number counts when the name is null. The menu is
    // given by number, while the class has a null name and id 0, which means that none was given.
    EXPECT_EQ(dialog->menu.name, nullptr);
    EXPECT_EQ(dialog->menu.id, IDR_MAINFRAME);
    EXPECT_EQ(dialog->className.name, nullptr);
    EXPECT_EQ(dialog->className.id, 0);
}

// Each control statement gets its class and the style the resource compiler gives it.
TEST(ResourceTableTest, DialogControlsGetClassesAndDefaultStyles)
{
    const DLGRESOURCE* dialog = CResourceTable::FindDialog(IDD_ALL_CONTROLS);
    ASSERT_NE(dialog, nullptr);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    struct Expected {
        const char* className;
        const char* text;   // NULL: the text is the number textId
        WORD textId;
        int id;
        DWORD style;
        DWORD exStyle;
    };
    // One row per control in the dialog's order, with the finished style: the defaults of the
    // statement combined with what the script adds or removes. The second row shows a removal,
    // where NOT WS_GROUP takes away the bit that the first and third rows keep. SS_LEFT, ES_LEFT,
    // SBS_HORZ and BS_PUSHBUTTON are zero in Win32, so they add no bits and only help the reader.
    const Expected expected[] = {
        {"Static", "&Name:", 0, IDC_STATIC, child | SS_LEFT | WS_GROUP, 0},
        {"Static", "Right", 0, IDC_STATIC, child | SS_RIGHT, 0},   // NOT WS_GROUP
        {"Static", "Centre", 0, IDC_STATIC, child | SS_CENTER | WS_GROUP | SS_NOPREFIX, 0},
        {"Edit", "", 0, IDC_NAME, child | ES_LEFT | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE},
        {"ComboBox", "", 0, IDC_SIZE, child | CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 0},
        {"Button", "&Check", 0, IDC_CHECK, child | BS_AUTOCHECKBOX | WS_TABSTOP, 0},
        {"Button", "Plain check", 0, IDC_STATIC, child | BS_CHECKBOX | WS_TABSTOP, 0},
        {"Button", "Group", 0, IDC_STATIC, child | BS_GROUPBOX, 0},
        {"Button", "One", 0, IDC_RADIO1, child | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 0},
        {"Button", "Two", 0, IDC_RADIO2, child | BS_RADIOBUTTON | WS_TABSTOP, 0},
        {"ListBox", "", 0, IDC_LIST, child | LBS_NOTIFY | WS_BORDER | LBS_SORT | WS_VSCROLL, 0},
        {"ScrollBar", "", 0, IDC_SCROLL, child | SBS_HORZ, 0},
        {"Static", nullptr, IDI_APP, IDC_STATIC, child | SS_ICON, 0},
        {"msctls_trackbar32", "", 0, IDC_SLIDER, child | TBS_AUTOTICKS | WS_TABSTOP, 0},
        {"Static", nullptr, IDB_TOOLBAR, IDC_PICTURE, child | SS_BITMAP, 0},
        {"Button", "OK", 0, IDOK, child | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {"Button", "Cancel", 0, IDCANCEL, child | BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 0},
    };
    ASSERT_EQ(dialog->count, int(sizeof expected / sizeof expected[0]));
    for (int i = 0; i < dialog->count; ++i) {
        const DLGITEMRESOURCE& item = dialog->items[i];
        SCOPED_TRACE(Text(expected[i].className) + " " + Text(expected[i].text));
        EXPECT_EQ(Text(item.className), expected[i].className);
        if (expected[i].text) {
            EXPECT_EQ(Text(item.text.name), expected[i].text);
        } else {
            EXPECT_EQ(item.text.name, nullptr);
            EXPECT_EQ(item.text.id, expected[i].textId);
        }
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_EQ(item.style, expected[i].style);
        EXPECT_EQ(item.exStyle, expected[i].exStyle);
    }
    // The fixed indexes follow the rows above: 3 is the edit control, 12 the icon and 13 the track
    // bar. A control added before them in the script shifts them.
    const DLGITEMRESOURCE& edit = dialog->items[3];
    EXPECT_EQ(edit.x, 7);
    EXPECT_EQ(edit.y, 18);
    EXPECT_EQ(edit.cx, 100);
    EXPECT_EQ(edit.cy, 14);
    EXPECT_EQ(dialog->items[13].helpId, 99u);
    EXPECT_EQ(dialog->items[12].cx, 0);   // an ICON without a size
}

TEST(ResourceTableTest, ClassicDialogGetsDefaultStyleAndClass)
{
    const DLGRESOURCE* dialog = CResourceTable::FindDialog(IDD_CLASSIC);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->extended);
    // Without STYLE: a bordered popup with a system menu, a caption for CAPTION, DS_SETFONT for FONT.
    EXPECT_EQ(dialog->style, DWORD(WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION | DS_SETFONT));
    EXPECT_EQ(Text(dialog->faceName), "Helv");
    // The classic dialog has no font weight, so the field is 0, where the extended dialog has 400.
    EXPECT_EQ(dialog->weight, 0);
    EXPECT_EQ(Text(dialog->className.name), "QuillomarkClassic");
    ASSERT_EQ(dialog->count, 1);
    EXPECT_EQ(dialog->items[0].style, DWORD(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP));
    EXPECT_EQ(dialog->items[0].exStyle, DWORD(WS_EX_STATICEDGE));

    const DLGRESOURCE* named = CResourceTable::FindDialog("Named");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->style, DWORD(WS_CHILD));   // STYLE replaces the default; no FONT, no DS_SETFONT
    // An empty dialog has a null list as well as a zero count.
    EXPECT_EQ(named->count, 0);
    EXPECT_EQ(named->items, nullptr);
    EXPECT_EQ(Text(named->caption), "");
    EXPECT_EQ(named->pointSize, 0);
}

TEST(ResourceTableTest, PicturesCursorsAndToolbars)
{
    const PICTURERESOURCE* bitmap = CResourceTable::FindBitmap(IDB_TOOLBAR);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 4);
    EXPECT_EQ(bitmap->height, 2);
    // The size is asserted first because memcmp reads eight bytes, the length of the PNG
    // signature.
    ASSERT_GT(bitmap->size, 8u);
    EXPECT_EQ(std::memcmp(bitmap->png, "\x89PNG\r\n\x1a\n", 8), 0);

    const PICTURERESOURCE* icon = CResourceTable::FindIcon(IDI_APP);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 16);

    const CURSORRESOURCE* pencil = CResourceTable::FindCursor(IDC_PENCIL);
    ASSERT_NE(pencil, nullptr);
    EXPECT_EQ(pencil->picture.width, 32);
    EXPECT_EQ(pencil->hotSpot.x, 3);
    EXPECT_EQ(pencil->hotSpot.y, 29);
    const CURSORRESOURCE* arrow = CResourceTable::FindCursor("ARROW");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->hotSpot.x, 0);
    EXPECT_EQ(arrow->hotSpot.y, 0);
    EXPECT_EQ(arrow->picture.png, pencil->picture.png);   // one file, embedded once

    // The bitmap above has this same id; lookups go by type as well, so the two do not clash.
    const TOOLBARRESOURCE* toolbar = CResourceTable::FindToolbar(IDB_TOOLBAR);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->width, 16);
    EXPECT_EQ(toolbar->height, 15);
    ASSERT_EQ(toolbar->count, 4);
    EXPECT_EQ(toolbar->ids[0], UINT(ID_FILE_NEW));
    EXPECT_EQ(toolbar->ids[2], 0u);
    EXPECT_EQ(toolbar->ids[3], UINT(ID_FILE_SAVE));
}

TEST(ResourceTableTest, FindByTypeAndNameForms)
{
    // These checks compare addresses, so both sides must lead to the very same record. Two nulls
    // would compare equal too, but the other tests show that these menus, dialogs and strings
    // exist.
    EXPECT_EQ(CResourceTable::Find(RT_MENU, MAKEINTRESOURCE(IDR_MAINFRAME)), CResourceTable::FindMenu(IDR_MAINFRAME));
    // A # followed by decimal digits is read as a number, so "#128" finds the menu whose id is
    // 128.
    EXPECT_EQ(CResourceTable::Find(RT_MENU, "#128"), CResourceTable::FindMenu(IDR_MAINFRAME));
    EXPECT_EQ(CResourceTable::Find(RT_DIALOG, "nAmEd"), CResourceTable::FindDialog("NAMED"));
    EXPECT_EQ(CResourceTable::Find(RT_STRING, MAKEINTRESOURCE(IDS_PLAIN)), CResourceTable::FindString(IDS_PLAIN));
    // The same id under another type, a number written as a name, a name as a number: all missing.
    EXPECT_EQ(CResourceTable::Find(RT_DIALOG, MAKEINTRESOURCE(IDR_MAINFRAME)), nullptr);
    EXPECT_EQ(CResourceTable::Find(RT_MENU, "128"), nullptr);
    EXPECT_EQ(CResourceTable::Find(RT_MENU, "#"), nullptr);
    EXPECT_EQ(CResourceTable::FindMenu("NAMED"), nullptr);
    EXPECT_EQ(CResourceTable::FindMenu(nullptr), nullptr);
    EXPECT_EQ(CResourceTable::Find("CUSTOM", "NAMED"), nullptr);
    EXPECT_EQ(CResourceTable::FindString(9999), nullptr);
    EXPECT_EQ(CResourceTable::FindString(IDS_EMPTY), nullptr);   // empty strings count as missing
}

// A module registered later stands in for the compiled one until it is unregistered.
TEST(ResourceTableTest, LaterModulesAreSearchedFirst)
{
    // The tables are static because module below only points to them. Each string gives its id,
    // text and length: "override" has 8 characters and "only here" has 9.
    static const STRINGRESOURCE strings[] = {{IDS_PLAIN, "override", 8}, {60000, "only here", 9}};
    static const TOOLBARRESOURCE toolbar = {8, 8, nullptr, 0};
    static const RESOURCEENTRY entries[] = {{RT_TOOLBAR_ID, {nullptr, IDB_TOOLBAR}, &toolbar}};
    // The 1 and the 2 are the lengths of entries and strings, and have to be changed along with
    // them.
    static const RESOURCEMODULE module = {"hand made", entries, 1, strings, 2};
    {
        // The registration lasts until the closing brace, where its destructor takes the module
        // out again; the checks after the block rely on that.
        CResourceRegistration registration(&module);
        EXPECT_EQ(Text(CResourceTable::FindString(IDS_PLAIN)->text), "override");
        EXPECT_EQ(Text(CResourceTable::FindString(60000)->text), "only here");
        // The hand-made module lacks this id, so the search goes on to the compiled one: a later
        // module hides single entries, not the whole table.
        EXPECT_EQ(Text(CResourceTable::FindString(IDS_ACCENTED)->text).size(), 17u);   // still the script's
        EXPECT_EQ(CResourceTable::FindToolbar(IDB_TOOLBAR), &toolbar);
    }
    EXPECT_EQ(Text(CResourceTable::FindString(IDS_PLAIN)->text), "Plain text");
    EXPECT_EQ(CResourceTable::FindString(60000), nullptr);
    EXPECT_NE(CResourceTable::FindToolbar(IDB_TOOLBAR), &toolbar);
}

}  // namespace resource_table_tests
