/*
 * Checks how names and paths from outside are turned into local files: stored package names are
 * reduced to plain base names, files are written to and read from a private temporary folder, and
 * URI lists are filtered down to local paths. Each part is tested by itself through its public
 * functions, with no window or document involved.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/ui/PackageFileName.h"
#include "platform/ui/PrivateFolder.h"
#include "platform/ui/UriList.h"

namespace embedded_file_names_tests {

TEST(PackageFileName, StoredNamesBecomePlainBaseNames)
{
    struct Case {
        const char* stored;
        const char* safe;
    };
    // The folder part goes first, then control characters, leading dashes, and trailing dots and
    // spaces. If no stem is left, "object" takes its place: "\n-\t.bashrc" shrinks to ".bashrc"
    // and becomes "object.bashrc", while "dir/" has nothing after its slash and becomes "object".
    const Case cases[] = {
        {"report.pdf", "report.pdf"},
        {"../../x", "x"},
        {"/etc/passwd", "passwd"},
        {"C:\\Users\\me\\notes.txt", "notes.txt"},
        {"-rf", "rf"},
        {"--help.txt", "help.txt"},
        {".hidden", "object.hidden"},
        {".pdf", "object.pdf"},
        {"..", "object"},
        {"../..", "object"},
        {"", "object"},
        {"a\nb.txt", "ab.txt"},
        {"\n-\t.bashrc", "object.bashrc"},
        {"name. . ", "name"},
        {"dir/", "object"},
        {"x\x7f" "y.png", "xy.png"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CPackageFileName::SafeBaseName(c.stored), c.safe) << "stored: " << c.stored;
}

TEST(PackageFileName, LongNamesKeepTheirExtension)
{
    // 500 letters and ".odt" make 504 characters, more than the limit. The stem has to be
    // shortened, since cutting at the end would lose the extension.
    const CString safe = CPackageFileName::SafeBaseName(CString(std::string(500, 'a').c_str()) + ".odt");
    EXPECT_EQ(safe.GetLength(), CPackageFileName::kMaxLength);
    EXPECT_EQ(CPackageFileName::UpperExtension(safe), "ODT");
}

TEST(PrivateFolder, IsTheUsersAloneAndGoesWithItsFiles)
{
    // Kept outside the block so that the path can still be looked up after the folder object is
    // gone.
    CString folderPath;
    {
        CPrivateFolder folder;
        ASSERT_TRUE(folder.IsValid());
        folderPath = folder.GetPath();
        struct stat info = {};
        ASSERT_EQ(::stat(folderPath, &info), 0);
        // The mask drops the file type bits, which st_mode holds along with the permissions.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        const CString file = folder.WriteFile("a.txt", {'h', 'i'});
        ASSERT_FALSE(file.IsEmpty());
        ASSERT_EQ(::stat(file, &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);   // never executable
        std::vector<BYTE> back;
        // The last argument is the largest size accepted. The file has two bytes, so 16 lets it
        // through and 1 refuses it.
        ASSERT_TRUE(CPrivateFolder::ReadFile(file, back, 16));
        EXPECT_EQ(back, (std::vector<BYTE>{'h', 'i'}));
        EXPECT_FALSE(CPrivateFolder::ReadFile(file, back, 1));   // over the limit
        // Names with a folder part never reach outside the folder.
        EXPECT_TRUE(folder.WriteFile("../escape", {'x'}).IsEmpty());
        EXPECT_TRUE(folder.WriteFile("..", {'x'}).IsEmpty());
    }
    struct stat gone = {};
    EXPECT_NE(::stat(folderPath, &gone), 0);
}

TEST(PrivateFolder, ANamedPipeIsNotReadAsAFile)
{
    CPrivateFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const CString pipe = folder.PathOf("pipe.pdf");
    // Opening a pipe for reading normally blocks until a writer appears, so a ReadFile that simply
    // opened it would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe, 0600), 0);
    std::vector<BYTE> bytes;
    EXPECT_FALSE(CPrivateFolder::ReadFile(pipe, bytes, 1024));   // and does not wait for a writer
}

TEST(UriList, OnlyLocalFilesAreTaken)
{
    // Line ends are mixed on purpose. Only the first two URIs name local files: %20 becomes a
    // space, and localhost counts as this machine. A %00 is refused, since the decoded null would
    // end the path early.
    const std::string list =
        "# a comment\r\n"
        "file:///home/me/a%20b.pdf\r\n"
        "file://localhost/tmp/c.txt\n"
        "file://otherhost/tmp/d.txt\n"
        "https://example.com/e.png\n"
        "relative/f.txt\n"
        "file:///tmp/g%00h\n"
        "\n";
    const std::vector<CString> files =
        CUriList::LocalFiles(reinterpret_cast<const BYTE*>(list.data()), list.size());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_STREQ(files[0], "/home/me/a b.pdf");
    EXPECT_STREQ(files[1], "/tmp/c.txt");

    // In this clipboard form the first line names the operation, so it must not be taken for a
    // file.
    const std::string copied = "copy\nfile:///tmp/x.odt\n";
    const std::vector<CString> fromClipboard =
        CUriList::CopiedFiles(reinterpret_cast<const BYTE*>(copied.data()), copied.size());
    ASSERT_EQ(fromClipboard.size(), 1u);
    EXPECT_STREQ(fromClipboard[0], "/tmp/x.odt");
    EXPECT_TRUE(CUriList::LocalFiles(nullptr, 0).empty());
}

}  // namespace embedded_file_names_tests
