/*
 * Drives CRecentFileList through its four text slots, its storage in a CProfile file, and the
 * shortening of names for display. The tests share the helper Names, which turns a list into a
 * vector so that one comparison checks order, content and empty slots together. The profile tests
 * write with one profile object and read with a later one, so what survives has passed through the
 * file. Slot 0 holds the newest path, and unused slots are empty strings at the end.
 */
#include "platform/mfc/RecentFileList.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/mfc/Profile.h"

namespace recent_file_list_tests {

namespace fs = std::filesystem;

namespace {

// Copies empty slots too, so an expected vector needs one entry for each of the GetSize() slots.
std::vector<std::string> Names(const CRecentFileList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.GetSize(); ++i)
        names.push_back(list[i].str());
    return names;
}

TEST(RecentFileListTest, AddMovesToTopAndDropsTheOldest)
{
    CRecentFileList list(0);
    ASSERT_EQ(list.GetSize(), 4);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"", "", "", ""}));

    for (const char* path : {"/d/a.qmk", "/d/b.qmk", "/d/c.qmk"})
        list.Add(path);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/c.qmk", "/d/b.qmk", "/d/a.qmk", ""}));

    // The list has one free slot here: d fills it, and e then pushes a, the oldest, off the end.
    list.Add("/d/d.qmk");
    list.Add("/d/e.qmk");
    EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/e.qmk", "/d/d.qmk", "/d/c.qmk", "/d/b.qmk"}));

    list.Add("/d/c.qmk");   // already listed: moves up, nothing drops
    EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/c.qmk", "/d/e.qmk", "/d/d.qmk", "/d/b.qmk"}));

    list.Add("/d/C.qmk");   // another file on Linux
    EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/C.qmk", "/d/c.qmk", "/d/e.qmk", "/d/d.qmk"}));

    // Removing index 1 takes out /d/c.qmk. The later entries move up by one and the last slot
    // becomes empty.
    list.Remove(1);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/C.qmk", "/d/e.qmk", "/d/d.qmk", ""}));
    // An index past the end and an empty path must both leave the newest entry where it is.
    list.Remove(7);
    list.Add("");
    EXPECT_EQ(Names(list)[0], "/d/C.qmk");

    // Relative and Windows-style paths are stored absolute with native separators.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    list.Add("sub\\x.qmk");
    EXPECT_EQ(list[0].str(), std::string(cwd) + "/sub/x.qmk");
}

TEST(RecentFileListTest, PersistsThroughTheProfile)
{
    // mkdtemp writes the generated name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char folder[] = "/tmp/quillomark-mru-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path ini = fs::path(folder) / "q.ini";
    {
        CProfile profile(ini.c_str());
        CRecentFileList list(0, "Recent File List", "File%d", 4);
        list.Add("/d/a.qmk");
        list.Add("/d/b.qmk");
        list.Add("/d/c.qmk");
        EXPECT_TRUE(list.WriteList(profile));
        list.Remove(0);
        EXPECT_TRUE(list.WriteList(profile));   // the emptied place loses its entry
    }
    // Entries are numbered from 1, newest first. After c is removed, b becomes File1 and a File2,
    // and the File3 left by the first WriteList has to disappear.
    std::ifstream in(ini);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "[Recent File List]\nFile1=/d/b.qmk\nFile2=/d/a.qmk\n");

    // Gaps and repeats in a hand-edited profile close up on reading.
    std::ofstream(ini) << "[recent file list]\nFile1=\nFile2=/d/x.qmk\nFile3=/d/x.qmk\nFile4=/d/y.qmk\n"
                          "File5=/d/beyond.qmk\n";
    // The temporary stream above closes at the end of its statement, so the file is complete
    // before this profile opens it. File5 lies beyond the four slots and is not read.
    CProfile profile(ini.c_str());
    CRecentFileList list(0);
    // Present before reading, so the check below shows that ReadList replaces the content and
    // doesn't add to it.
    list.Add("/d/stale.qmk");
    list.ReadList(profile);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"/d/x.qmk", "/d/y.qmk", "", ""}));
    fs::remove_all(folder);
}

TEST(RecentFileListTest, NamesInAnyLanguageSurviveTheProfileAndOldSpellingsMerge)
{
    char folder[] = "/tmp/quillomark-mru-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const fs::path ini = fs::path(folder) / "q.ini";
    const std::vector<std::string> paths = {"/d/caf\xC3\xA9.qmk",
                                            "/\xCF\x80\xCE\xB1/\xCF\x80\xCE\xB1\xCF\x81\xCE\xAC.qmk",
                                            "/d/\xE7\xA4\xBA\xE4\xBE\x8B.qmk"};
    {
        CProfile profile(ini.c_str());
        CRecentFileList list(0, "Recent File List", "File%d", 4);
        for (const std::string& path : paths)
            list.Add(path.c_str());
        EXPECT_TRUE(list.WriteList(profile));
    }
    CProfile profile(ini.c_str());
    CRecentFileList list(0, "Recent File List", "File%d", 4, 30);
    list.ReadList(profile);
    EXPECT_EQ(Names(list), (std::vector<std::string>{paths[2], paths[1], paths[0], ""}));
    // The menu shows program text.
    CString name;
    // The folder matches the entry's own, so only the file name remains. Its four Greek letters
    // have no place in the code page, and each becomes one '?'.
    EXPECT_TRUE(list.GetDisplayName(name, 1, "/\xCF\x80\xCE\xB1", -1));
    EXPECT_EQ(name, CString("????.qmk"));

    // A profile written before holds "café" in code page 1252: opening the file again moves
    // that entry up instead of listing the file twice.
    std::ofstream(ini) << "[Recent File List]\nFile1=/d/x.qmk\nFile2=/d/caf\xE9.qmk\n";
    CProfile old(ini.c_str());
    CRecentFileList earlier(0, "Recent File List", "File%d", 4);
    earlier.ReadList(old);
    earlier.Add(paths[0].c_str());
    EXPECT_EQ(Names(earlier), (std::vector<std::string>{paths[0], "/d/x.qmk", "", ""}));
    fs::remove_all(folder);
}

TEST(RecentFileListTest, DisplayNames)
{
    CRecentFileList list(0, "Recent File List", "File%d", 4, 30);
    list.Add("/home/user/documents/projects/drawing.qmk");
    list.Add("/home/user/logo.qmk");

    CString name;
    EXPECT_TRUE(list.GetDisplayName(name, 0, "/home/user", -1));
    EXPECT_EQ(name, CString("logo.qmk"));
    EXPECT_TRUE(list.GetDisplayName(name, 0, "/home/user/", -1));
    EXPECT_EQ(name, CString("logo.qmk"));
    EXPECT_TRUE(list.GetDisplayName(name, 0, "/home/user/more", 10));   // only "/home/user"
    EXPECT_EQ(name, CString("logo.qmk"));
    // The file is not directly in /home, so the path stays whole. Its 19 characters fit the limit
    // of 30.
    EXPECT_TRUE(list.GetDisplayName(name, 0, "/home", -1));
    EXPECT_EQ(name, CString("/home/user/logo.qmk"));
    // The full path has 41 characters. Dropping "home" and "user" still gives 35, so "documents"
    // goes too, and the remaining 25 fit into 30.
    EXPECT_TRUE(list.GetDisplayName(name, 1, "/tmp", -1));
    EXPECT_EQ(name, CString("/.../projects/drawing.qmk"));
    // Index 2 is an empty slot and index 9 is outside the list. Both report FALSE.
    EXPECT_FALSE(list.GetDisplayName(name, 2, "/tmp", -1));
    EXPECT_FALSE(list.GetDisplayName(name, 9, "/tmp", -1));
}

TEST(RecentFileListTest, AbbreviateName)
{
    // Leading folders give way to "..." one at a time until the rest fits: at 17 the 18 characters
    // of "/.../docs/file.qmk" are too many, so the 13 of "/.../file.qmk" are used. When even that
    // form is too long, atLeastName decides between the bare name, which may exceed max, and an
    // empty string.
    const struct {
        const char* path;
        int max;
        BOOL atLeastName;
        const char* expected;
    } cases[] = {
        {"/a/b/c.qmk", 30, TRUE, "/a/b/c.qmk"},
        {"/home/user/docs/file.qmk", 24, TRUE, "/home/user/docs/file.qmk"},   // exactly fits
        {"/home/user/docs/file.qmk", 23, TRUE, "/.../user/docs/file.qmk"},
        {"/home/user/docs/file.qmk", 22, TRUE, "/.../docs/file.qmk"},
        {"/home/user/docs/file.qmk", 17, TRUE, "/.../file.qmk"},
        {"/home/user/docs/file.qmk", 12, TRUE, "file.qmk"},
        {"/home/user/docs/file.qmk", 12, FALSE, ""},
        {"/one/averyveryverylongname.qmk", 10, TRUE, "averyveryverylongname.qmk"},
        {"/one/averyveryverylongname.qmk", 10, FALSE, ""},
        {"rel/dir/deeper/name.qmk", 19, TRUE, ".../deeper/name.qmk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRecentFileList::AbbreviateName(c.path, c.max, c.atLeastName), CString(c.expected))
            << c.path << " " << c.max;
}

}  // namespace

}  // namespace recent_file_list_tests
