// The program's resource script as the frame, the view and the tools read it: toolbars and their
// picture strips, context menus, the tool prompts and accelerators, strings and cursors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/res/FrameworkIds.h"
#include "platform/res/MenuFlags.h"
#include "platform/res/VirtualKeys.h"
#include "platform/res/ResourceTable.h"
#include "app/res/resource.h"

namespace resource_script_tests {

namespace {

// A missing string comes back as the text "<missing>", so a comparison fails with readable output
// instead of dereferencing null.
std::string StringText(UINT id)
{
    const STRINGRESOURCE* string = CResourceTable::FindString(id);
    // The stored length bounds the copy, so the result does not depend on a terminating zero after
    // the text.
    return string ? std::string(string->text, string->length) : std::string("<missing>");
}

// Keeps the zero entries, so a comparison also checks where the gaps between buttons lie. A
// missing toolbar gives an empty list.
std::vector<UINT> ToolbarIds(UINT id)
{
    const TOOLBARRESOURCE* toolbar = CResourceTable::FindToolbar(id);
    return toolbar ? std::vector<UINT>(toolbar->ids, toolbar->ids + toolbar->count) : std::vector<UINT>();
}

// One number, bitmap, finds both the toolbar and its picture strip; caption is the number of a
// separate string resource. In buttons a 0 stands for an entry that has no command and no picture.
struct ToolbarCase {
    const char* name;
    UINT bitmap;
    UINT caption;
    const char* captionText;
    std::vector<UINT> buttons;
};

// The table is built on the first call and shared by reference afterwards. Standard has to stay
// the first entry, because the prompt test takes its buttons by index 0.
const std::vector<ToolbarCase>& Toolbars()
{
    static const std::vector<ToolbarCase> cases = {
        {"Standard", 138, 192, "Standard",
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO,
          ID_EDIT_REDO, 0, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_APP_ABOUT, 0, 33216, 33268, 33271, 33017, 0,
          33219, 33221, 33223, 33232, 33343, 33226, 33230, 33228}},
        {"Drawing", 163, 193, "Drawing",
         {32901, 33072, 33290, 33262, 33362, 32783, 32782, 0, 32902, 32904, 32906, 33068, 32913, 33308, 33251,
          33246, 33029}},
        {"Node Edit", 165, 194, "Node Edit", {33152, 33153, 33154, 33155, 33156, 33157, 33158, 33151, 33159}},
        {"Formatting", 178, 180, "Formatting",
         {0, 0, 0, 0, 0, 0, 33065, 0, 32963, 32964, 32965, 0, 32946, 32947, 32948, 32949, 33273, 0, 33274, 33275,
          33277, 0, 33027, 33028, 33026, 33025, 0, 33012}},
        {"Autoshape", 168, 176, "Autoshape",
         {33095, 33111, 33097, 33099, 33101, 33103, 33105, 33107, 33301, 33303, 33304, 33109, 33113, 33115, 33141,
          33117, 33119, 33121, 33123, 33298, 33143, 33144, 33145, 33146}},
        {"Align and Distribute", 187, 177, "Align and Distribute",
         {33186, 33192, 33188, 33190, 33194, 33196, 33369, 33370, 33371, 33372, 33367, 33365, 33366, 33368}},
        {"Text Frames", 243, 179, "Text Frames", {33237, 149, 150, 151}},
    };
    return cases;
}

TEST(ResourceScriptTest, ToolbarsHoldTheirButtonsAndOneImagePerButton)
{
    for (const ToolbarCase& bar : Toolbars()) {
        SCOPED_TRACE(bar.name);
        const TOOLBARRESOURCE* toolbar = CResourceTable::FindToolbar(bar.bitmap);
        // A fatal check, since the next lines read through the pointer. It ends the whole test, so
        // the bars after a missing one are not examined.
        ASSERT_NE(toolbar, nullptr);
        EXPECT_EQ(toolbar->width, 16);
        EXPECT_EQ(toolbar->height, 15);
        EXPECT_EQ(ToolbarIds(bar.bitmap), bar.buttons);

        // The strip holds pictures for real buttons only, so zeros must not count. Formatting has
        // 28 entries, 11 of them 0, which leaves 17 pictures and a strip 16 * 17 = 272 pixels
        // wide.
        int buttons = 0;
        for (UINT id : bar.buttons)
            buttons += id != 0;
        const PICTURERESOURCE* strip = CResourceTable::FindBitmap(bar.bitmap);
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->height, 15);
        EXPECT_EQ(strip->width, 16 * buttons);
        EXPECT_EQ(StringText(bar.caption), bar.captionText);
    }
}

// A menu item as the test compares it: text and command, or a popup's text with its items.
struct Item {
    std::string text;
    UINT id;
    // The vector's element type is still incomplete at this point, which std::vector permits from
    // C++17 on.
    std::vector<Item> items;
};

// Comparing the two item vectors calls this operator again for their elements, so whole menu trees
// are compared in order and to full depth. The recursion ends at empty lists.
bool operator==(const Item& a, const Item& b)
{
    return a.text == b.text && a.id == b.id && a.items == b.items;
}

// GoogleTest picks this operator up to print the lists when a comparison fails. A popup prints
// with its items nested, as in "&Rotate" 0 { "Rotate &Left" 32856; "Rotate &Right" 32858; and so
// on to the closing brace.
std::ostream& operator<<(std::ostream& os, const Item& item)
{
    os << '"' << item.text << "\" " << item.id;
    if (!item.items.empty()) {
        os << " {";
        for (const Item& sub : item.items)
            os << ' ' << sub << ';';
        os << " }";
    }
    return os;
}

// Copies a resource menu level into comparable values and calls itself for popups, so the result
// owns its texts and keeps the resource's order.
std::vector<Item> ItemsOf(const MENUITEMRESOURCE* items, int count)
{
    std::vector<Item> result;
    for (int i = 0; i < count; ++i) {
        // Building a std::string from a null pointer is undefined, so an entry without text
        // becomes an empty string. The number is taken as stored, which means the expected tables
        // also require popups to carry 0.
        Item item{items[i].text ? items[i].text : "", items[i].id, {}};
        if (items[i].flags & MF_POPUP)
            item.items = ItemsOf(items[i].items, items[i].count);
        // Whatever text or number a separator carries is replaced here, so the expected lists can
        // write each one as "-" with 0.
        if (items[i].flags & MF_SEPARATOR)
            item = Item{"-", 0, {}};
        result.push_back(item);
    }
    return result;
}

// The items of a context menu's first popup.
std::vector<Item> FirstPopup(UINT id)
{
    const MENURESOURCE* menu = CResourceTable::FindMenu(id);
    // The order matters: the pointer and the count are checked before the first entry is read. A
    // failure gives an empty list, which the calling tests then report as a mismatch.
    if (!menu || menu->count < 1 || !(menu->items[0].flags & MF_POPUP))
        return {};
    return ItemsOf(menu->items[0].items, menu->items[0].count);
}

TEST(ResourceScriptTest, ObjectContextMenuListsItsItemsInOrder)
{
    // An ampersand marks the mnemonic letter and a tab sets off the key text; both are part of the
    // stored string and must match. The key text is only a label: the keys themselves come from
    // the accelerator table, where Ctrl+PgUp has to send the same 32826.
    const std::vector<Item> expected = {
        {"Change &Outline...", ID_OBJECT_CHANGE_OUTLINE, {}},
        {"Change &Fill...", ID_FORMAT_FILL, {}},
        {"&Rotate", 0,
         {{"Rotate &Left", 32856, {}}, {"Rotate &Right", 32858, {}}, {"Mirror &Horizontal", 32860, {}},
          {"Mirror &Vertical", 32862, {}}}},
        {"&Order Objects", 0,
         {{"Move to &Front\tCtrl+Shift+PgUp", 32824, {}}, {"Move To &Back\tCtrl+Shift+PgDn", 32825, {}},
          {"Move F&orward\tCtrl+PgUp", 32826, {}}, {"Move B&ackward\tCtrl+PgDn", 32827, {}}}},
        {"&Zoom", 0,
         {{"600%", 33348, {}}, {"400%", 33294, {}}, {"200%", 33030, {}}, {"150%", 33031, {}}, {"100%", 33032, {}},
          {"75%", 33033, {}}, {"50%", 33034, {}}, {"25%", 33035, {}}, {"Page Width", 33037, {}},
          {"Whole Page", 33038, {}}, {"-", 0, {}}, {"&Interactive", 33346, {}}}},
        {"T&ransformation...", 33288, {}},
        {"&Group", 33039, {}},
        {"&Ungroup", 33040, {}},
        {"Con&vert To Curve", 33216, {}},
    };
    EXPECT_EQ(FirstPopup(IDR_OBJECT_MENU), expected);
}

TEST(ResourceScriptTest, ToolbarMenuNamesTheBarsInOrder)
{
    // The blanks at the end of some names, as in "&Standard ", belong to the resource text and
    // take part in the comparison.
    const std::vector<Item> expected = {
        {"&Standard ", ID_VIEW_TOOLBAR, {}},  {"S&tatus", ID_VIEW_STATUS_BAR, {}},
        {"&Formatting", 32961, {}},           {"&Node Edit ", 33088, {}},
        {"&Drawing ", 33089, {}},             {"&Autoshape", 33142, {}},
        {"Align and Distribute", 33185, {}},  {"Text Frames", 33291, {}},
    };
    EXPECT_EQ(FirstPopup(IDR_TOOLBAR_MENU), expected);
}

TEST(ResourceScriptTest, PagesPanelMenuListsItsCommands)
{
    const std::vector<Item> expected = {
        {"&Insert Pages...", 33386, {}},         {"New Master...", 33379, {}},
        {"Delete Page", 33385, {}},              {"-", 0, {}},
        {"Apply Master to Pages...", 33381, {}}, {"Number /Section Options...", 33383, {}},
    };
    EXPECT_EQ(FirstPopup(IDR_PAGES_MENU), expected);
}

// Finds the command id under a path of popup texts, 0 when some step is missing.
const MENUITEMRESOURCE* FindPath(const MENUITEMRESOURCE* items, int count, const std::vector<std::string>& path,
                                 size_t depth = 0)
{
    for (int i = 0; i < count; ++i) {
        // Entries without text, such as separators, are skipped before the comparison, which may
        // not be given a null pointer. The path must hold at least one step, because path[depth]
        // is read without a check.
        if (!items[i].text || path[depth] != items[i].text)
            continue;
        // Returning at the last step also keeps depth below the path's size. For "&View", "&Zoom",
        // "&Interactive\tF4" the match at depth 2 satisfies 2 + 1 == 3, and that entry, numbered
        // 33346, is returned.
        if (depth + 1 == path.size())
            return &items[i];
        // The first entry with a matching text decides the search: if the rest of the path is not
        // below it, later siblings with the same text are not tried.
        return FindPath(items[i].items, items[i].count, path, depth + 1);
    }
    return nullptr;
}

TEST(ResourceScriptTest, DocumentMenuReachesCommandsByTheirPaths)
{
    const MENURESOURCE* menu = CResourceTable::FindMenu(IDR_TELVATYPE);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> bar;
    for (int i = 0; i < menu->count; ++i)
        bar.push_back(menu->items[i].text);
    // The bar is compared as a whole, so an extra, missing or moved top-level menu fails here
    // before single paths are tried.
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Edit", "&View", "&Arrange", "&Text", "Ta&ble", "T&ools",
                                              "&Window", "&Help"}));

    struct Case {
        std::vector<std::string> path;
        UINT id;
    };
    // Steps are matched as exact text, including key text after a tab and the blank that ends
    // "C&ontour... ". A doubled ampersand is how a Windows menu stores one that is to be shown, so
    // "Free Rotate && Skew" keeps both here.
    const std::vector<Case> cases = {
        {{"&File", "Sen&d..."}, ID_FILE_SEND_MAIL},
        {{"&File", "&Document Setup..."}, 33387},
        {{"&Edit", "&Undo\tCtrl+Z"}, ID_EDIT_UNDO},
        {{"&Edit", "&Redo\tCtrl+Shift+Z"}, ID_EDIT_REDO},
        {{"&Edit", "Delete A&ll"}, 32802},
        {{"&View", "&Zoom", "&Interactive\tF4"}, 33346},
        {{"&View", "&Page", "&GoTo Page..."}, 33343},
        {{"&View", "Paper &Color..."}, 32771},
        {{"&Arrange", "&Edit Node", "&Break Curve"}, 33159},
        {{"&Arrange", "Rotate/&Mirror", "Free Rotate && Skew\tF3"}, ID_ROTATE_FREE_ROTATE_SKEW},
        {{"&Arrange", "Nu&dge", "Nudge &Bottom"}, 33210},
        {{"&Arrange", "E&ffects", "C&ontour... "}, 33260},
        {{"&Text", "&Attribute", "&Vertical Alignment", "&Center Vertical"}, 33275},
        {{"Ta&ble", "&Insert", "Columns to the &Right"}, 33327},
        {{"&Window", "&Pages..."}, 33378},
        {{"&Window", "&Tile"}, ID_WINDOW_TILE_HORZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.back());
        const MENUITEMRESOURCE* item = FindPath(menu->items, menu->count, c.path);
        // Stops the test at the first path that is not found, because the next line reads the
        // entry; the trace names the last step of that path.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->id, c.id);
    }
}

TEST(ResourceScriptTest, StartupMenuHasNoSendItemSoStartupAddsIt)
{
    const MENURESOURCE* menu = CResourceTable::FindMenu(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    // Without this an empty menu would satisfy the null check below, since a search through no
    // entries also returns null.
    ASSERT_GE(menu->count, 1);
    EXPECT_EQ(FindPath(menu->items, menu->count, {"&File", "Sen&d..."}), nullptr);
    EXPECT_NE(CResourceTable::FindMenu(IDR_TELVATYPE_CNTR_IP), nullptr);
    EXPECT_NE(CResourceTable::FindMenu(IDR_ZOOM_MENU), nullptr);
    EXPECT_NE(CResourceTable::FindMenu(IDR_OLE_OBJECT_MENU), nullptr);
}

// The command an accelerator of table 138 sends for a key and modifiers, 0 when none.
UINT AcceleratorCommand(WORD key, BYTE modifiers)
{
    const ACCELTABLERESOURCE* table = CResourceTable::FindAccelerators(IDR_MAINFRAME);
    if (!table)
        return 0;
    for (int i = 0; i < table->count; ++i) {
        const ACCEL& accel = table->entries[i];
        // Modifiers must match exactly, so Ctrl+Z does not find the entry for Ctrl+Shift+Z.
        // Masking with the three modifier bits keeps FVIRTKEY and other flags out of that
        // comparison. Entries that are character codes rather than virtual keys are passed over.
        if ((accel.fVirt & FVIRTKEY) && accel.key == key &&
            (accel.fVirt & (FSHIFT | FCONTROL | FALT)) == modifiers)
            return accel.cmd;
    }
    // A missing table and an unassigned key give the same 0, so a test that expects 0 cannot tell
    // them apart.
    return 0;
}

TEST(ResourceScriptTest, StandardButtonsHaveAStatusPromptAndATooltip)
{
    for (UINT id : Toolbars()[0].buttons) {
        if (id == 0)
            continue;
        SCOPED_TRACE(id);
        const std::string prompt = StringText(id);
        const size_t newline = prompt.find('\n');
        // The text before the newline is the status prompt, the text after it the tooltip. A
        // missing string arrives as "<missing>", has no newline and so fails here with its text
        // printed.
        ASSERT_NE(newline, std::string::npos) << prompt;
        EXPECT_GT(newline, 0u) << prompt;
        // Together with the check above this requires text on both sides. In "Undo the last
        // action\nUndo" the newline is at 20 and the size is 25, so 20 > 0 and 21 < 25 hold; a
        // string ending in its newline would fail.
        EXPECT_LT(newline + 1, prompt.size()) << prompt;
    }
}

TEST(ResourceScriptTest, ToolCommandsCarryTheirPromptsAndKeys)
{
    const BYTE ctrlShift = FCONTROL | FSHIFT;
    struct Case {
        UINT id;
        const char* prompt;
        WORD key;
        BYTE modifiers;
    };
    // Blanks beside the newline are part of the stored texts and have to stay. A key of 0 means
    // that the row checks the prompt alone; it does not claim that the command has no accelerator.
    const std::vector<Case> cases = {
        {32901, "Selecting, moving and sizing objects\nSelect Tool (F2)", VK_F2, 0},
        {33072, "Shaping an object\n Shape Tool", 0, 0},
        {33290, "Set zoom ratio \n Zoom Tool (F4)", 0, 0},
        {33262, "Edit text\n Edit Text (F5)", VK_F5, 0},
        {33237, "Create a text frame link\n Create Text Frame Link", 0, 0},
        {32902, "Draw a line\nLine (Ctrl+Shift+L) ", 'L', ctrlShift},
        {32904, "Draw a rectangle\nRectangle (Ctrl+Shift+R)", 'R', ctrlShift},
        {32906, "Draw an ellipse\nEllipse (Ctrl+Shift+E)", 'E', ctrlShift},
        {33171, "Insert a picture\nInsert Picture", 0, 0},
        {32913, "Draw a bezier curve\nBezier Curve (Ctrl+Shift+B)", 'B', ctrlShift},
        {33068, "Draw a freeform \nFreeform (Ctrl+Shift+F)", 'F', ctrlShift},
        {33308, "Draw a polygon\n Polygon (Ctrl+Shift+P)", 'P', ctrlShift},
        {33010, "Create a block of text\nText Block", 0, 0},
        {33246, "Create linked text frame\n Text Frame(Ctrl+Shift+T)", 'T', ctrlShift},
        {33092, "Draw a block of label text\nLabel Text Block", 0, 0},
        {33251, "Type artistic text\nArtistic Text(Ctrl+Shift+A)", 'A', ctrlShift},
        {33029, "Draw a table\n Table (Ctrl+Shift+C)", 'C', ctrlShift},
        {33362, "Rotate & Skew \n Rotate & Skew (F3)", VK_F3, 0},
        {33095, "Draw a rectangle\n Rectangle", 0, 0},
        {33298, "Draw a 32 point star\n32 point star", 0, 0},
        {33145, "Draw an upward arrow \nUp Arrow", 0, 0},
        {33146, "Draw a downward arrow\n Down Arrow", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(StringText(c.id), c.prompt);
        if (c.key) {
            // Looks the command up from the key, so the shortcut named in the prompt is held to
            // the one the accelerator table really sends.
            EXPECT_EQ(AcceleratorCommand(c.key, c.modifiers), c.id);
        }
    }
    // Interactive zoom, not the Zoom button, owns F4.
    EXPECT_EQ(AcceleratorCommand(VK_F4, 0), 33346u);
}

TEST(ResourceScriptTest, EditAndArrangeKeys)
{
    struct Case {
        WORD key;
        BYTE modifiers;
        UINT id;
    };
    // Letters serve as their own virtual key codes and must be upper case. VK_PRIOR and VK_NEXT
    // are Page Up and Page Down. A command may own several keys, as undo does with Ctrl+Z and
    // Alt+Backspace, so each row starts from the key and not from the command.
    const std::vector<Case> cases = {
        {'Z', FCONTROL, ID_EDIT_UNDO},          {VK_BACK, FALT, ID_EDIT_UNDO},
        {'Z', FCONTROL | FSHIFT, ID_EDIT_REDO}, {VK_INSERT, FCONTROL, ID_EDIT_COPY},
        {VK_DELETE, FSHIFT, ID_EDIT_CUT},       {VK_INSERT, FSHIFT, ID_EDIT_PASTE},
        {VK_PRIOR, FCONTROL, 32826},            {VK_NEXT, FCONTROL, 32827},
        {VK_PRIOR, FCONTROL | FSHIFT, 32824},   {VK_NEXT, FCONTROL | FSHIFT, 32825},
        {VK_F7, 0, 33216},                      {VK_F8, 0, 33268},
        {VK_F9, 0, 33271},                      {VK_ESCAPE, 0, 32768},
        {'G', FCONTROL, 33039},                 {'R', FCONTROL, ID_VIEW_REFRESH_SCREEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AcceleratorCommand(c.key, c.modifiers), c.id);
    }
    // Delete reaches the view as a key, so text editing keeps it.
    EXPECT_EQ(AcceleratorCommand(VK_DELETE, 0), 0u);
}

TEST(ResourceScriptTest, StringsForStartUpUnitsListsAndUndoNames)
{
    struct Case {
        UINT id;
        const char* text;
    };
    // Placeholders are compared unexpanded: %lu and %c are printf conversions, while %1 and %2 are
    // numbered insertion points. The list in string 7 ends each of its five names with a
    // semicolon, the last one included. Letter case and trailing blanks count, as in "Skew ".
    const std::vector<Case> cases = {
        {100, "OLE 2.0 initialization failed.  Make sure that the OLE libraries are the correct version."},
        {134, "%lu KB"},
        {136, "%lu KB Free on %c:"},
        {141, "Unavailable"},
        {50, "This is not a valid measurement."},
        {119, "The measurement must be between %1 and %2."},
        {169, "in"},
        {173, "cm"},
        {174, "pt"},
        {175, "pi"},
        {172, "inches"},
        {7, "Linear;Center Linear;Radial;Conical;Square;"},
        {1015, "Change the font of selection\nFont"},
        {195, "Move"},
        {208, "FIll"},
        {242, "Skew "},
        {261, "Table edit delete "},
        {304, "Create bezier"},
        {310, "Create link"},
        {57643, "Undo the last action\nUndo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(StringText(c.id), c.text);
    }
}

TEST(ResourceScriptTest, CursorsAreThirtyTwoPixelPicturesWithTheirHotSpots)
{
    struct Case {
        UINT id;
        LONG x;
        LONG y;
    };
    // Hot spots count from the picture's top left corner, so in a 32 by 32 picture 15, 15 lies
    // next to the centre and 0, 0 is the corner itself. Numbers are separate for each kind of
    // resource: 172 is a cursor here and the string "inches" above.
    const std::vector<Case> cases = {{167, 13, 13}, {171, 11, 6}, {172, 7, 11}, {253, 15, 15},
                                     {346, 15, 15}, {347, 15, 15}, {404, 10, 10}, {246, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CURSORRESOURCE* cursor = CResourceTable::FindCursor(c.id);
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->picture.width, 32);
        EXPECT_EQ(cursor->picture.height, 32);
        EXPECT_EQ(cursor->hotSpot.x, c.x);
        EXPECT_EQ(cursor->hotSpot.y, c.y);
    }
    // These cursors are checked for presence only. The u suffix makes the list's elements
    // unsigned, and the number is streamed into the message because no trace surrounds this loop.
    for (UINT id : {102u, 170u, 247u, 269u, 270u, 271u, 272u, 273u, 320u, 321u, 357u, 405u, 406u})
        EXPECT_NE(CResourceTable::FindCursor(id), nullptr) << id;
    // IDR_MAINFRAME also names the startup menu and the accelerator table, so a hit in one of
    // those lookups says nothing about the icon.
    EXPECT_NE(CResourceTable::FindIcon(IDR_MAINFRAME), nullptr);
    EXPECT_NE(CResourceTable::FindIcon(IDI_TIP), nullptr);
}

}  // namespace

}  // namespace resource_script_tests
