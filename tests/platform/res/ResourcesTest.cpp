#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/mfc/String.h"
#include "platform/res/ResourceTable.h"
#include "platform/res/Resources.h"
#include "tests/data/res/resource.h"

namespace resources_tests {

// The STRINGTABLE of tests/data/res/Test.rc read back through LoadString and CString::LoadString.

TEST(ResourcesTest, StringsKeepEscapesAndCodePage1252)
{
    struct Case {
        UINT id;
        std::string text;
    };
    const Case cases[] = {
        {IDS_PLAIN, "Plain text"},
        {IDS_ESCAPES, "Tab\there\nnew line, \"quoted\", back\\slash, AB\a"},
        {IDS_ACCENTED, "Gr\xF6\xDF" "e: 5 \x80, caf\xE9\x85"},   // the script's 1252 bytes as they are
        {IDS_CONCATENATED, "first half, second half"},
        {IDS_CONDITIONAL, "feature on"},
        {IDS_EXPRESSION, "id from an expression"},
        {IDS_WIDE, "wide \xE9\x80"},   // L"\x00e9\x20ac" in code page 1252
        {IDS_EMBEDDED_NUL, std::string("before\0after", 12)},
        {IDS_FROM_RC2, "from the included script"},
        {IDS_RC_INVOKED, "the compiler says who it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const STRINGRESOURCE* entry = CResourceTable::FindString(c.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(std::string(entry->text, size_t(entry->length)), c.text);
        EXPECT_EQ(entry->text[entry->length], '\0');
        CString loaded;
        ASSERT_TRUE(loaded.LoadString(c.id));
        EXPECT_EQ(loaded.str(), c.text);
    }
}

TEST(ResourcesTest, LoadStringCopiesWhatFitsAndTerminates)
{
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LoadString(nullptr, IDS_PLAIN, buffer, sizeof buffer), 10);
    EXPECT_STREQ(buffer, "Plain text");

    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LoadString(nullptr, IDS_PLAIN, buffer, 6), 5);
    EXPECT_STREQ(buffer, "Plain");
    EXPECT_EQ(buffer[6], 'x');

    EXPECT_EQ(LoadString(nullptr, IDS_PLAIN, buffer, 1), 0);
    EXPECT_EQ(buffer[0], '\0');

    // Missing, empty, no room, no buffer: 0 and the buffer as it was.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(LoadString(nullptr, 9999, buffer, sizeof buffer), 0);
    EXPECT_EQ(LoadString(nullptr, IDS_EMPTY, buffer, sizeof buffer), 0);
    EXPECT_EQ(LoadString(nullptr, IDS_PLAIN, buffer, 0), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(LoadString(nullptr, IDS_PLAIN, nullptr, 10), 0);

    // An embedded NUL is copied too; the count says how much.
    EXPECT_EQ(LoadString(nullptr, IDS_EMBEDDED_NUL, buffer, sizeof buffer), 12);
    EXPECT_EQ(std::string(buffer, 13), std::string("before\0after\0", 13));
}

TEST(ResourcesTest, CStringLoadsThroughTheInstalledLoader)
{
    CString text;
    EXPECT_FALSE(text.LoadString(9999));
    EXPECT_FALSE(text.LoadString(IDS_EMPTY));
    // A string id in place of a text pointer, as MAKEINTRESOURCE gives it.
    CString fromId(MAKEINTRESOURCE(IDS_PLAIN));
    EXPECT_EQ(fromId.str(), "Plain text");
}

TEST(ResourcesTest, IntResourceMacros)
{
    EXPECT_TRUE(IS_INTRESOURCE(MAKEINTRESOURCE(0xFFFF)));
    EXPECT_FALSE(IS_INTRESOURCE("NAME"));
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(MAKEINTRESOURCE(0x12345)), 0x2345u);   // a WORD
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(RT_TOOLBAR), 241u);
}

}  // namespace resources_tests
