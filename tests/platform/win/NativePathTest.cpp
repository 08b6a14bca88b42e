#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/win/FileSystem.h"
#include "platform/win/NativePath.h"

namespace native_path_tests {

TEST(NativePath, MapsSeparatorsAndCodePageText)
{
    EXPECT_EQ(NativePath("C:\\Drawing Samples\\Links\\a.png"), "C:/Drawing Samples/Links/a.png");
    EXPECT_EQ(NativePath("R\xE9sum\xE9 \x80.qmk"), "R\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC.qmk");
    EXPECT_EQ(NativePath(nullptr), "");
    EXPECT_EQ(ProgramPath("R\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC.qmk"), "R\xE9sum\xE9 \x80.qmk");
    // Characters outside the code page and bytes that are not UTF-8 become '?'.
    EXPECT_EQ(ProgramPath("\xE4\xB8\xAD-\xFF-\xC3"), "?-?-?");
    EXPECT_EQ(ProgramPath("\xC0\xAF"), "??");   // an overlong '/' is not a separator
}

TEST(NativePath, FilesWithAccentedNamesAreFoundUnderTheirProgramNames)
{
    char pattern[] = "/tmp/quillomark-names-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string native = folder + "/R\xC3\xA9sum\xC3\xA9.qmk";
    FILE* file = std::fopen(native.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    const std::string programName = folder + "/R\xE9sum\xE9.qmk";
    EXPECT_NE(GetFileAttributes(programName.c_str()), INVALID_FILE_ATTRIBUTES);
    WIN32_FIND_DATA data;
    HANDLE find = FindFirstFile((folder + "/*.qmk").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "R\xE9sum\xE9.qmk");
    FindClose(find);
    std::system(("rm -rf '" + folder + "'").c_str());
}

}  // namespace native_path_tests
