// Font files the program adds for its run: their faces are listed and matched while added, and
// gone again once removed; a file that is no font adds nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/gdi/Gdi.h"

namespace font_resource_tests {

namespace {

int FontResourceCollect(const LOGFONT* pFont, const TEXTMETRIC*, DWORD, LPARAM data)
{
    reinterpret_cast<std::set<std::string>*>(data)->insert(pFont->lfFaceName);
    return 1;
}

std::set<std::string> FontResourceFaces()
{
    std::set<std::string> faces;
    HDC screen = ::CreateCompatibleDC(nullptr);
    LOGFONT all = {};
    all.lfCharSet = DEFAULT_CHARSET;
    ::EnumFontFamiliesEx(screen, &all, FontResourceCollect, reinterpret_cast<LPARAM>(&faces), 0);
    ::DeleteDC(screen);
    return faces;
}

}  // namespace

TEST(FontResources, AnAddedFileIsListedUntilItIsRemoved)
{
    const std::string path = std::string(QUILLOMARK_TEST_DATA) + "/gdi/symbol-bytes.ttf";
    const char* face = "Symbol Bytes Test";
    ASSERT_EQ(FontResourceFaces().count(face), 0u);
    EXPECT_EQ(::AddFontResource(path.c_str()), 1);
    EXPECT_EQ(FontResourceFaces().count(face), 1u);
    EXPECT_TRUE(::RemoveFontResource(path.c_str()));
    EXPECT_EQ(FontResourceFaces().count(face), 0u);
    EXPECT_FALSE(::RemoveFontResource(path.c_str()));
    EXPECT_EQ(::AddFontResource((std::string(QUILLOMARK_TEST_DATA) + "/gdi/symbol-bytes.txt").c_str()), 0);
}

}  // namespace font_resource_tests
