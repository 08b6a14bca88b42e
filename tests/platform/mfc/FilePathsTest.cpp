#include "platform/mfc/FilePaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace file_paths_tests {

namespace fs = std::filesystem;

TEST(FilePathsTest, FullPathResolvesRelativeNamesDotsAndSeparators)
{
    const std::string cwd = fs::current_path().string();
    struct Case {
        const char* in;
        std::string out;
    };
    const Case cases[] = {
        {"/a/b/c.qmk", "/a/b/c.qmk"},
        {"/a/./b//c.qmk", "/a/b/c.qmk"},
        {"/a/b/../c.qmk", "/a/c.qmk"},
        {"/../c.qmk", "/c.qmk"},
        {"\\a\\b\\c.qmk", "/a/b/c.qmk"},
        {"c.qmk", cwd + "/c.qmk"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.out, std::string(AfxFullPath(c.in)));
    }
}

TEST(FilePathsTest, FullPathKeepsCodePage1252Names)
{
    EXPECT_EQ("/tmp/caf\xe9.qmk", std::string(AfxFullPath("/tmp/caf\xe9.qmk")));
}

TEST(FilePathsTest, ComparePathFindsTheSameFileByAnyName)
{
    char pattern[] = "/tmp/quillomark-paths-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const fs::path folder = pattern;
    std::ofstream(folder / "doc.qmk") << "x";
    fs::create_symlink(folder / "doc.qmk", folder / "link.qmk");
    const std::string doc = (folder / "doc.qmk").string();

    EXPECT_TRUE(AfxComparePath(doc.c_str(), (folder / "sub" / ".." / "doc.qmk").string().c_str()));
    EXPECT_TRUE(AfxComparePath(doc.c_str(), (folder / "link.qmk").string().c_str()));
    EXPECT_FALSE(AfxComparePath(doc.c_str(), (folder / "DOC.QMK").string().c_str()));
    EXPECT_FALSE(AfxComparePath(doc.c_str(), (folder / "other.qmk").string().c_str()));
    EXPECT_FALSE(AfxComparePath("", ""));
    fs::remove_all(folder);
}

TEST(FilePathsTest, FileTitleIsTheNameWithoutItsFolder)
{
    EXPECT_EQ("c.qmk", std::string(AfxGetFileTitle("/a/b/c.qmk")));
    EXPECT_EQ("c.qmk", std::string(AfxGetFileTitle("a\\b\\c.qmk")));
    EXPECT_EQ("c", std::string(AfxGetFileTitle("c")));
    EXPECT_EQ("", std::string(AfxGetFileTitle("/a/b/")));
    EXPECT_EQ("", std::string(AfxGetFileTitle(nullptr)));
}

}  // namespace file_paths_tests
