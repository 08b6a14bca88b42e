// The Arrange menu of the document window: the boolean commands each have a mnemonic of their
// own, so that a key picks one command and not the next item sharing it; and the menu bars' own
// titles, so that Alt with a letter opens the same menu every time and not the next one sharing it.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "app/res/resource.h"
#include "platform/res/MenuFlags.h"
#include "platform/res/ResourceTable.h"

namespace arrange_menu_tests {

namespace {

char Mnemonic(const char* text)
{
    for (const char* p = text; p && *p; ++p) {
        if (*p == '&' && p[1] == '&') {
            ++p;
            continue;
        }
        if (*p == '&' && p[1])
            return static_cast<char>(std::tolower(static_cast<unsigned char>(p[1])));
    }
    return 0;
}

const MENUITEMRESOURCE* ArrangePopup()
{
    const MENURESOURCE* menu = CResourceTable::FindMenu(IDR_TELVATYPE);
    for (int i = 0; menu && i < menu->count; ++i) {
        if ((menu->items[i].flags & MF_POPUP) && std::string(menu->items[i].text) == "&Arrange")
            return &menu->items[i];
    }
    return nullptr;
}

}  // namespace

TEST(ArrangeMenu, BooleanCommandsHaveMnemonicsNoOtherItemUses)
{
    const MENUITEMRESOURCE* arrange = ArrangePopup();
    ASSERT_NE(arrange, nullptr);
    std::multimap<char, UINT> users;
    for (int i = 0; i < arrange->count; ++i)
        users.insert({Mnemonic(arrange->items[i].text), arrange->items[i].id});
    const std::map<UINT, char> expected = {
        {ID_ARRANGE_INTERSECT, 'i'}, {ID_ARRANGE_WELD, 'w'}, {ID_ARRANGE_TRIM, 't'}, {ID_ARRANGE_CROP, 'p'}};
    for (int i = 0; i < arrange->count; ++i) {
        const auto found = expected.find(arrange->items[i].id);
        if (found == expected.end())
            continue;
        const char key = Mnemonic(arrange->items[i].text);
        EXPECT_EQ(key, found->second) << arrange->items[i].text;
        EXPECT_EQ(users.count(key), 1u) << arrange->items[i].text;
    }
}

TEST(ArrangeMenu, MenuBarTitlesEachHaveAMnemonicNoOtherTitleUses)
{
    for (UINT id : {IDR_MAINFRAME, IDR_TELVATYPE, IDR_TELVATYPE_CNTR_IP}) {
        SCOPED_TRACE(id);
        const MENURESOURCE* menu = CResourceTable::FindMenu(id);
        ASSERT_NE(menu, nullptr);
        std::map<char, std::string> owners;
        for (int i = 0; i < menu->count; ++i) {
            if ((menu->items[i].flags & MF_POPUP) == 0)
                continue;   // the in-place menu's gaps for the server's groups
            const char key = Mnemonic(menu->items[i].text);
            EXPECT_NE(key, 0) << menu->items[i].text;
            const auto placed = owners.insert({key, menu->items[i].text});
            EXPECT_TRUE(placed.second) << menu->items[i].text << " and " << placed.first->second;
        }
    }
}

}  // namespace arrange_menu_tests
