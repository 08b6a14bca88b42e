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

struct PathCase {
    const char* held;     // as the program holds it
    const char* native;   // as the system names it
    const char* stored;   // as a document stores it
    const char* shown;    // as program text
};

// Latin, Greek and Chinese names, and the code page spelling of documents stored before.
const PathCase kPathCases[] = {
    {"/d/caf\xC3\xA9.png", "/d/caf\xC3\xA9.png", "/d/caf\xE9.png", "/d/caf\xE9.png"},
    {"/d/caf\xE9.png", "/d/caf\xC3\xA9.png", "/d/caf\xE9.png", "/d/caf\xE9.png"},
    {"C:\\Links\\caf\xE9.png", "C:/Links/caf\xC3\xA9.png", "C:\\Links\\caf\xE9.png", "C:\\Links\\caf\xE9.png"},
    {"/d/\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC.pdf", "/d/\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC.pdf",
     "/d/\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC.pdf", "/d/????.pdf"},
    {"/d/\xE7\xA4\xBA\xE4\xBE\x8B.tif", "/d/\xE7\xA4\xBA\xE4\xBE\x8B.tif", "/d/\xE7\xA4\xBA\xE4\xBE\x8B.tif",
     "/d/??.tif"},
    // A name whose code page spelling would read back as UTF-8 ("Ã©") keeps its UTF-8 bytes.
    {"/d/\xC3\x83\xC2\xA9.png", "/d/\xC3\x83\xC2\xA9.png", "/d/\xC3\x83\xC2\xA9.png", "/d/\xC3\xA9.png"},
};

TEST(NativePath, EveryNameCrossesTheBoundaryWhole)
{
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.held);
        EXPECT_EQ(NativePath(c.held), c.native);
        EXPECT_EQ(StoredPath(c.held), c.stored);
        EXPECT_EQ(DisplayPath(c.held), c.shown);
        // What a document stores opens the same file when it is read back, and stores the same.
        EXPECT_EQ(NativePath(StoredPath(c.held).c_str()), c.native);
        EXPECT_EQ(StoredPath(StoredPath(c.held)), c.stored);
    }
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
    // What the folder lists opens again as it stands, whatever the characters.
    EXPECT_STREQ(data.cFileName, "R\xC3\xA9sum\xC3\xA9.qmk");
    FindClose(find);
    std::system(("rm -rf '" + folder + "'").c_str());
}

}  // namespace native_path_tests
