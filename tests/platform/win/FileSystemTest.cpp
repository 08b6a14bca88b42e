/*
 * Checks the Win32-style file calls against real files in a POSIX temporary folder, comparing
 * return values, last-error codes and what is left on disk. Files are set up and read back through
 * the standard library or POSIX calls, so the calls under test are not judged by their own
 * results. The fixture gives a test its own folder and undoes changes to the current folder and
 * PATH, which are shared by the whole process. The last error is shared state too: it has to be
 * read straight after the call it belongs to, and is often cleared first so that an old code can't
 * pass for a new one.
 */
#include "platform/win/FileSystem.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win/LastError.h"

namespace file_system_tests {

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given. The temporary stream closes at the end of the statement,
// so the text is on disk before the next call looks at it.
void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A set drops the order in which the folder is read, so tests compare only which names exist. The
// iterator leaves out "." and "..".
std::set<std::string> FolderEntries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A fresh folder per test, with the current folder and $PATH put back afterwards.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/qm_win_fs_XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        // Links are resolved here because the current folder is reported with links resolved. If
        // /tmp were a link, the text comparisons with m_folder would otherwise fail.
        m_folder = fs::canonical(pattern).string();
        m_savedCurrent = fs::current_path().string();
        const char* path = std::getenv("PATH");
        // getenv gives null for an unset variable, and a std::string can't be built from null.
        m_savedPath = path ? path : "";
    }

    void TearDown() override
    {
        // Leave the test folder before it is deleted, so that the process is not left in a current
        // folder that no longer exists.
        fs::current_path(m_savedCurrent);
        ::setenv("PATH", m_savedPath.c_str(), 1);
        std::error_code ignored;
        // This file lies outside m_folder, so remove_all would not reach it. Tests that never made
        // it are fine, because the error_code overload doesn't throw.
        fs::remove(GetExecutableFolder() + "/" + SearchName() + ".dat", ignored);
        // Deleting entries needs write and search permission on the folder that holds them, so the
        // owner's rights are added before remove_all.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    // The one name the tests put beside the executable.
    static std::string SearchName() { return "qm_search_" + std::to_string(::getpid()); }

    std::string m_folder;
    std::string m_savedCurrent;
    std::string m_savedPath;
};

// The call under test is written as the second argument, so it has finished before the body reads
// GetLastError. The expected code is a constant, which makes the order of the two arguments
// harmless.
void ExpectFailure(DWORD error, BOOL result)
{
    EXPECT_FALSE(result);
    EXPECT_EQ(error, GetLastError());
}

// The error stays ERROR_SUCCESS unless the search fails to start. A failed search therefore shows
// as no names together with an error code.
struct Listing {
    std::vector<std::string> names;
    DWORD error = ERROR_SUCCESS;
};

// Collects names in the order the search gives them and doesn't sort, so callers can check the
// order as well.
Listing List(const std::string& pattern)
{
    Listing listing;
    WIN32_FIND_DATA data;
    SetLastError(0);
    HANDLE find = FindFirstFile(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) {
        listing.error = GetLastError();
        return listing;
    }
    // FindFirstFile has already filled in the first entry, so it is stored before FindNextFile is
    // asked for another.
    do
        listing.names.push_back(data.cFileName);
    while (FindNextFile(find, &data));
    // Running out of entries is the one accepted reason to stop. The code is read before
    // FindClose, which might change it.
    EXPECT_EQ(static_cast<DWORD>(ERROR_NO_MORE_FILES), GetLastError());
    EXPECT_TRUE(FindClose(find));
    return listing;
}

}  // namespace

TEST_F(FileSystemTest, AttributesOfFilesAndFolders)
{
    WriteText(Path("file.txt"), "abc");
    WriteText(Path("locked.txt"), "abc");
    ::chmod(Path("locked.txt").c_str(), 0444);
    WriteText(Path(".hidden"), "");
    fs::create_directory(Path("sub"));

    const DWORD file = GetFileAttributes(Path("file.txt").c_str());
    EXPECT_EQ(0u, file & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    // Either flag is accepted for a plain file, so the test doesn't fix which of the two is
    // reported.
    EXPECT_NE(0u, file & (FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_ARCHIVE));
    // Mode 0444 has no write permission, which has to show as read-only.
    EXPECT_NE(0u, GetFileAttributes(Path("locked.txt").c_str()) & FILE_ATTRIBUTE_READONLY);
    // A leading dot in the name is what makes this file hidden.
    EXPECT_NE(0u, GetFileAttributes(Path(".hidden").c_str()) & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_NE(0u, GetFileAttributes(Path("sub").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    // Windows-style separators, and a folder named with a trailing separator.
    EXPECT_NE(0u, GetFileAttributes((m_folder + "\\sub\\").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(file, GetFileAttributes((m_folder + "\\file.txt").c_str()));
}

// The error depends on which part of the path is missing. A missing last part gives
// ERROR_FILE_NOT_FOUND, while a parent that is missing or is a plain file, as in
// "file.txt/inside", gives ERROR_PATH_NOT_FOUND.
TEST_F(FileSystemTest, AttributesOfMissingPaths)
{
    WriteText(Path("file.txt"), "abc");
    struct Case {
        std::string path;
        DWORD error;
    } cases[] = {
        {Path("missing.txt"), ERROR_FILE_NOT_FOUND},
        {Path("nofolder/missing.txt"), ERROR_PATH_NOT_FOUND},
        {Path("file.txt/inside"), ERROR_PATH_NOT_FOUND},
        {"", ERROR_PATH_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributes(c.path.c_str())) << c.path;
        EXPECT_EQ(c.error, GetLastError()) << c.path;
    }
    // Null is tested outside the table because the table holds std::string paths. It has an error
    // code of its own, unlike the empty path.
    SetLastError(0);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributes(nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

// Puts the same file name in three places and deletes the copies one at a time, so each search has
// to fall through to the next place. The returned path shows which copy was found.
TEST_F(FileSystemTest, SearchPathLooksInExecutableFolderThenCurrentFolderThenPath)
{
    const std::string name = SearchName();
    const std::string inExecutable = GetExecutableFolder() + "/" + name + ".dat";
    fs::create_directory(Path("current"));
    fs::create_directory(Path("onpath"));
    WriteText(inExecutable, "exe");
    WriteText(Path("current/" + name + ".dat"), "cwd");
    WriteText(Path("onpath/" + name + ".dat"), "path");
    ASSERT_TRUE(SetCurrentDirectory(Path("current").c_str()));
    ::setenv("PATH", ("/nonexistent::" + Path("onpath")).c_str(), 1);

    char buffer[MAX_PATH];
    LPSTR filePart = nullptr;
    auto search = [&](LPCSTR extension, const std::string& fileName) {
        // Cleared before each search so that a pointer left by an earlier one can't satisfy a
        // check.
        filePart = nullptr;
        const DWORD length = SearchPath(nullptr, fileName.c_str(), extension, MAX_PATH, buffer, &filePart);
        // On success the length leaves out the terminator, and zero means nothing was found.
        return length ? std::string(buffer, length) : std::string();
    };

    EXPECT_EQ(inExecutable, search(".dat", name));
    ASSERT_NE(nullptr, filePart);
    EXPECT_STREQ((name + ".dat").c_str(), filePart);
    fs::remove(inExecutable);
    EXPECT_EQ(Path("current/" + name + ".dat"), search(".dat", name));
    // filePart points into the buffer itself, so its distance from the start is the length of the
    // folder with its slash.
    EXPECT_EQ(static_cast<size_t>(filePart - buffer), Path("current/").size());
    fs::remove(Path("current/" + name + ".dat"));
    // Both earlier copies are gone, so the search must get past the missing folder and the empty
    // entry at the front of PATH.
    EXPECT_EQ(Path("onpath/" + name + ".dat"), search(".dat", name));
    // The extension is added only to a name that has none.
    EXPECT_EQ(Path("onpath/" + name + ".dat"), search(".txt", name + ".dat"));
    EXPECT_EQ(Path("onpath/" + name + ".dat"), search(nullptr, name + ".dat"));
    SetLastError(0);
    // The name has no extension, so ".txt" is added. Only the ".dat" file exists, and it must not
    // be taken instead.
    EXPECT_EQ("", search(".txt", name));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
}

TEST_F(FileSystemTest, SearchPathWithAFolderListAndSmallBuffers)
{
    fs::create_directory(Path("one"));
    fs::create_directory(Path("two"));
    WriteText(Path("two/data.ini"), "");
    // Folders in this list are separated by semicolons, unlike the colons in PATH above. The list
    // uses backslashes, but the path given back has forward slashes.
    const std::string list = m_folder + "\\one;" + m_folder + "\\two";
    const std::string expected = Path("two/data.ini");

    // Too small a buffer: the size needed, terminator included, and the buffer untouched.
    char small[4] = "xyz";
    // For example, if m_folder has 21 characters, "/two/data.ini" adds 13. A call that succeeds
    // returns 34, and one with too small a buffer returns 35.
    EXPECT_EQ(expected.size() + 1, SearchPath(list.c_str(), "data", ".ini", sizeof(small), small, nullptr));
    EXPECT_STREQ("xyz", small);
    EXPECT_EQ(expected.size() + 1, SearchPath(list.c_str(), "data.ini", nullptr, 0, nullptr, nullptr));

    // The smallest buffer that works: one byte less and the call would report the needed size
    // instead.
    std::vector<char> exact(expected.size() + 1);
    LPSTR filePart = nullptr;
    EXPECT_EQ(expected.size(),
              SearchPath(list.c_str(), "data.ini", nullptr, static_cast<DWORD>(exact.size()), exact.data(), &filePart));
    EXPECT_EQ(expected, exact.data());
    EXPECT_STREQ("data.ini", filePart);

    // Found through a relative path, and given back as a full path.
    ASSERT_TRUE(SetCurrentDirectory(Path("one").c_str()));
    char buffer[MAX_PATH];
    EXPECT_EQ(expected.size(), SearchPath("..\\two", "data.ini", nullptr, MAX_PATH, buffer, nullptr));
    EXPECT_EQ(expected, buffer);
    // Here the name carries its own folder part, which is resolved against the current folder
    // "one".
    EXPECT_EQ(expected.size(), SearchPath(nullptr, "..\\two\\data.ini", nullptr, MAX_PATH, buffer, nullptr));
    EXPECT_EQ(expected, buffer);

    // An empty name is a bad argument, not a failed search, so the error differs from
    // ERROR_FILE_NOT_FOUND.
    SetLastError(0);
    EXPECT_EQ(0u, SearchPath(list.c_str(), "", nullptr, MAX_PATH, buffer, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

TEST_F(FileSystemTest, GetFullPathNameResolvesAgainstTheCurrentFolderWithoutTouchingTheDisk)
{
    const std::string cwd = fs::current_path().string();
    char buffer[MAX_PATH];
    LPSTR filePart = nullptr;
    // No "sub" folder is created, so the path has to be worked out as text: "sub" and ".." cancel
    // out, "." is dropped, and both kinds of separator count.
    const DWORD length = GetFullPathName("sub\\..\\./missing.qmk", sizeof(buffer), buffer, &filePart);
    EXPECT_EQ(cwd + "/missing.qmk", std::string(buffer));
    EXPECT_EQ(strlen(buffer), length);
    ASSERT_NE(nullptr, filePart);
    EXPECT_STREQ("missing.qmk", filePart);

    char small[4] = "xyz";
    // sizeof counts the literal's terminator, so this adds 12 characters and one byte. A current
    // folder of 10 characters would need 23.
    EXPECT_EQ(cwd.size() + sizeof("/missing.qmk"), GetFullPathName("missing.qmk", sizeof(small), small, nullptr));
    EXPECT_STREQ("xyz", small);
    EXPECT_EQ(0u, GetFullPathName("", sizeof(buffer), buffer, nullptr));
}

TEST_F(FileSystemTest, ModuleFileNameIsTheExecutable)
{
    // PATH_MAX is used because the executable may lie deeper than MAX_PATH allows, and a cut path
    // would fail the comparison.
    char buffer[PATH_MAX];
    const DWORD length = GetModuleFileName(nullptr, buffer, sizeof(buffer));
    ASSERT_GT(length, 0u);
    const std::string path(buffer, length);
    EXPECT_EQ(fs::canonical("/proc/self/exe").string(), path);
    // The folder is given without a trailing slash, which is why tests add one before a file name.
    EXPECT_EQ(path.substr(0, path.rfind('/')), GetExecutableFolder());
    EXPECT_EQ(length, GetModuleFileName(GetModuleHandle(nullptr), buffer, sizeof(buffer)));

    // Truncated and terminated, with the size given back.
    char small[5];
    // Unlike the calls that leave a small buffer alone, this one fills it: five bytes take four
    // characters and a terminator, and the result is 5, the buffer's size.
    SetLastError(0);
    EXPECT_EQ(5u, GetModuleFileName(nullptr, small, sizeof(small)));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    EXPECT_EQ(path.substr(0, 4), small);

    SetLastError(0);
    // The address of a local variable serves as a handle that belongs to no module.
    EXPECT_EQ(0u, GetModuleFileName(reinterpret_cast<HMODULE>(&small), buffer, sizeof(buffer)));
    EXPECT_EQ(static_cast<DWORD>(ERROR_MOD_NOT_FOUND), GetLastError());
    EXPECT_EQ(nullptr, GetModuleHandle("other.dll"));
}

TEST_F(FileSystemTest, CurrentDirectory)
{
    // The trailing separator is accepted but must not come back in the reported folder.
    ASSERT_TRUE(SetCurrentDirectory((m_folder + "\\").c_str()));
    const DWORD needed = GetCurrentDirectory(0, nullptr);
    // The size query counts the terminator and the successful call below doesn't: a folder of 21
    // characters gives 22 here and 21 there.
    EXPECT_EQ(m_folder.size() + 1, needed);
    std::vector<char> buffer(needed);
    EXPECT_EQ(m_folder.size(), GetCurrentDirectory(needed, buffer.data()));
    EXPECT_EQ(m_folder, buffer.data());
    char small[2] = "x";
    EXPECT_EQ(needed, GetCurrentDirectory(sizeof(small), small));
    EXPECT_STREQ("x", small);

    WriteText(Path("file"), "");
    // Three ways to fail: the last part is missing, its parent is missing, or the target is a
    // plain file. None of them may move the current folder, as the last check shows.
    SetLastError(0);
    ExpectFailure(ERROR_FILE_NOT_FOUND, SetCurrentDirectory(Path("missing").c_str()));
    ExpectFailure(ERROR_PATH_NOT_FOUND, SetCurrentDirectory(Path("missing/deeper").c_str()));
    ExpectFailure(ERROR_DIRECTORY, SetCurrentDirectory(Path("file").c_str()));
    EXPECT_EQ(m_folder, fs::current_path().string());
}

TEST_F(FileSystemTest, CopyFileCopiesBytesAndWriteTime)
{
    // The explicit length keeps the embedded zero byte: 6 + 1 + 4 + 1 = 12. Without it the string
    // would end after "binary".
    const std::string content("binary\0data\xFF", 12);
    WriteText(Path("source.bin"), content);
    // The first entry is the access time and the second the write time. A fixed time in the past
    // can't be mistaken for the moment of copying.
    const struct timespec times[2] = {{1000000000, 0}, {1234567890, 500000000}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, Path("source.bin").c_str(), times, 0));

    ASSERT_TRUE(CopyFile((m_folder + "\\source.bin").c_str(), (m_folder + "\\copy.bin").c_str(), TRUE));
    EXPECT_EQ(content, ReadText(Path("copy.bin")));
    struct stat st;
    ASSERT_EQ(0, ::stat(Path("copy.bin").c_str(), &st));
    EXPECT_EQ(1234567890, st.st_mtim.tv_sec);
    // Comparing the whole folder also shows that the copy leaves no extra file behind.
    EXPECT_EQ((std::set<std::string>{"source.bin", "copy.bin"}), FolderEntries(m_folder));
}

TEST_F(FileSystemTest, CopyFileOverExistingFiles)
{
    WriteText(Path("a"), "new");
    WriteText(Path("b"), "old");
    // With TRUE the call must refuse an existing destination and leave its content alone. With
    // FALSE it replaces the content.
    ExpectFailure(ERROR_FILE_EXISTS, CopyFile(Path("a").c_str(), Path("b").c_str(), TRUE));
    EXPECT_EQ("old", ReadText(Path("b")));
    ASSERT_TRUE(CopyFile(Path("a").c_str(), Path("b").c_str(), FALSE));
    EXPECT_EQ("new", ReadText(Path("b")));

    // A file onto itself, a read-only destination and a folder are refused and left alone.
    ExpectFailure(ERROR_SHARING_VIOLATION, CopyFile(Path("a").c_str(), Path("a").c_str(), FALSE));
    // Emptying the destination before reading would destroy the source here, so the content is
    // checked as well as the error.
    EXPECT_EQ("new", ReadText(Path("a")));
    WriteText(Path("locked"), "keep");
    ::chmod(Path("locked").c_str(), 0444);
    ExpectFailure(ERROR_ACCESS_DENIED, CopyFile(Path("a").c_str(), Path("locked").c_str(), FALSE));
    EXPECT_EQ("keep", ReadText(Path("locked")));
    fs::create_directory(Path("folder"));
    ExpectFailure(ERROR_ACCESS_DENIED, CopyFile(Path("a").c_str(), Path("folder").c_str(), FALSE));
    ExpectFailure(ERROR_ACCESS_DENIED, CopyFile(Path("folder").c_str(), Path("c").c_str(), FALSE));

    ExpectFailure(ERROR_FILE_NOT_FOUND, CopyFile(Path("missing").c_str(), Path("c").c_str(), FALSE));
    ExpectFailure(ERROR_PATH_NOT_FOUND, CopyFile(Path("a").c_str(), Path("nofolder/c").c_str(), FALSE));
    // Neither "c" nor "nofolder" may appear: a copy that fails must not leave an empty destination
    // behind.
    EXPECT_EQ((std::set<std::string>{"a", "b", "locked", "folder"}), FolderEntries(m_folder));
}

TEST_F(FileSystemTest, DeleteMoveAndFolders)
{
    WriteText(Path("a"), "a");
    WriteText(Path("b"), "b");
    WriteText(Path("locked"), "");
    ::chmod(Path("locked").c_str(), 0444);

    // A plain POSIX rename would silently replace "b", so an existing target has to be refused,
    // with both files unchanged.
    ExpectFailure(ERROR_ALREADY_EXISTS, MoveFile(Path("a").c_str(), Path("b").c_str()));
    EXPECT_EQ("a", ReadText(Path("a")));
    EXPECT_EQ("b", ReadText(Path("b")));
    ASSERT_TRUE(MoveFile(Path("a").c_str(), Path("c").c_str()));
    EXPECT_EQ("a", ReadText(Path("c")));
    ExpectFailure(ERROR_FILE_NOT_FOUND, MoveFile(Path("a").c_str(), Path("d").c_str()));

    ASSERT_TRUE(CreateDirectory((m_folder + "\\dir").c_str(), nullptr));
    ExpectFailure(ERROR_ALREADY_EXISTS, CreateDirectory(Path("dir").c_str(), nullptr));
    ExpectFailure(ERROR_PATH_NOT_FOUND, CreateDirectory(Path("no/dir").c_str(), nullptr));
    ASSERT_TRUE(MoveFile(Path("c").c_str(), Path("dir/c").c_str()));
    // Moving a folder takes its content along, so the file is then read through the new path.
    ASSERT_TRUE(MoveFile(Path("dir").c_str(), Path("moved").c_str()));
    EXPECT_EQ("a", ReadText(Path("moved/c")));

    ExpectFailure(ERROR_DIR_NOT_EMPTY, RemoveDirectory(Path("moved").c_str()));
    ExpectFailure(ERROR_DIRECTORY, RemoveDirectory(Path("b").c_str()));
    ExpectFailure(ERROR_ACCESS_DENIED, DeleteFile(Path("moved").c_str()));
    // POSIX lets a read-only file be deleted when its folder is writable, so this refusal has to
    // come from the file's own mode.
    ExpectFailure(ERROR_ACCESS_DENIED, DeleteFile(Path("locked").c_str()));
    // Empties the folder that RemoveDirectory refused above, so that the later call can succeed.
    ASSERT_TRUE(DeleteFile(Path("moved/c").c_str()));
    ExpectFailure(ERROR_FILE_NOT_FOUND, DeleteFile(Path("moved/c").c_str()));
    ExpectFailure(ERROR_PATH_NOT_FOUND, DeleteFile(Path("gone/c").c_str()));
    ASSERT_TRUE(RemoveDirectory(Path("moved").c_str()));
    ExpectFailure(ERROR_FILE_NOT_FOUND, RemoveDirectory(Path("moved").c_str()));
    EXPECT_EQ((std::set<std::string>{"b", "locked"}), FolderEntries(m_folder));
    ExpectFailure(ERROR_INVALID_PARAMETER, DeleteFile(nullptr));
}

// Matching ignores case, and names are expected in an order that ignores case too, with "Sub"
// after "readme.md". "*.*" also takes names without a dot, "*." takes only names without an
// extension, and "readme.*" takes plain "readme". The dot entries appear only where the pattern
// matches them.
TEST_F(FileSystemTest, FindFileMatchesWildcardsAndListsDotsFirst)
{
    for (const char* name : {"b.txt", "A.TXT", "noext", "x.tar.gz", "readme", "readme.md"})
        WriteText(Path(name), "");
    fs::create_directory(Path("Sub"));
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*", {".", "..", "A.TXT", "b.txt", "noext", "readme", "readme.md", "Sub", "x.tar.gz"}},
        {"*.*", {".", "..", "A.TXT", "b.txt", "noext", "readme", "readme.md", "Sub", "x.tar.gz"}},
        {"*.txt", {"A.TXT", "b.txt"}},
        {"?.TxT", {"A.TXT", "b.txt"}},
        {"*.", {".", "..", "noext", "readme", "Sub"}},
        {"readme.*", {"readme", "readme.md"}},
        {"*.gz", {"x.tar.gz"}},
        {"a.txt", {"A.TXT"}},
        {"sub", {"Sub"}},
        {"n?e?t", {"noext"}},
    };
    for (const Case& c : cases) {
        const Listing listing = List(m_folder + "\\" + c.pattern);
        // Comparing vectors checks the order as well as the names.
        EXPECT_EQ(c.names, listing.names) << c.pattern;
    }
    // A folder that exists but has no match gives a different error from a folder that is missing.
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), List(Path("*.doc")).error);
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), List(Path("sub/")).error);
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), List(Path("missing/*")).error);

    // A bare pattern is looked for in the current folder.
    ASSERT_TRUE(SetCurrentDirectory(m_folder.c_str()));
    EXPECT_EQ((std::vector<std::string>{"A.TXT", "b.txt"}), List("*.txt").names);

    // The root folder has no "." or "..".
    const Listing root = List("/*");
    // Must stop the test on failure, because front() on an empty vector is undefined.
    ASSERT_FALSE(root.names.empty());
    EXPECT_NE(".", root.names.front());
    EXPECT_NE("..", root.names.front());
}

TEST_F(FileSystemTest, FindFileFillsSizesTimesAndAttributes)
{
    WriteText(Path("data.bin"), std::string(1000, 'x'));
    // 1970-01-01 plus one second and 0.5 us: FILETIME counts 100 ns from 1601.
    const struct timespec times[2] = {{0, 0}, {1, 500}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, Path("data.bin").c_str(), times, 0));
    fs::create_directory(Path("folder"));

    WIN32_FIND_DATA data;
    HANDLE find = FindFirstFile(Path("data.bin").c_str(), &data);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    EXPECT_STREQ("data.bin", data.cFileName);
    EXPECT_EQ(1000u, data.nFileSizeLow);
    EXPECT_EQ(0u, data.nFileSizeHigh);
    EXPECT_EQ(0u, data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    // The time comes in two 32-bit halves. The high one is widened before the shift, since
    // shifting a 32-bit value by 32 is undefined.
    const uint64_t written = (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    // One second is 10000000 units of 100 ns and 500 ns is 5 units, both added to the distance
    // from 1601 to 1970.
    EXPECT_EQ(116444736000000000ull + 10000000ull + 5ull, written);
    SetLastError(0);
    // A pattern without wildcards names one entry, so the search ends after the first result.
    EXPECT_FALSE(FindNextFile(find, &data));
    EXPECT_EQ(static_cast<DWORD>(ERROR_NO_MORE_FILES), GetLastError());
    EXPECT_TRUE(FindClose(find));

    find = FindFirstFile(Path("fold*").c_str(), &data);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    EXPECT_NE(0u, data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(FindClose(find));

    // A closed or made-up handle is refused.
    ExpectFailure(ERROR_INVALID_HANDLE, FindClose(find));
    ExpectFailure(ERROR_INVALID_HANDLE, FindNextFile(find, &data));
    ExpectFailure(ERROR_INVALID_HANDLE, FindNextFile(INVALID_HANDLE_VALUE, &data));
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFile(nullptr, &data));
}

TEST_F(FileSystemTest, TempPathAndTempFileNames)
{
    const char* saved = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedTmpdir = saved ? saved : "";
    ::setenv("TMPDIR", m_folder.c_str(), 1);
    char buffer[MAX_PATH];
    const DWORD length = GetTempPath(MAX_PATH, buffer);
    const DWORD needed = GetTempPath(0, nullptr);
    // TearDown doesn't restore TMPDIR, so it is put back here, before an ASSERT can leave the
    // test. A variable that was unset is unset again and not left empty.
    if (saved)
        ::setenv("TMPDIR", savedTmpdir.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_EQ(m_folder + "/", std::string(buffer));
    EXPECT_EQ(m_folder.size() + 1, length);
    // The returned length includes the trailing slash but not the terminator. The size query adds
    // one for the terminator.
    EXPECT_EQ(length + 1, needed);

    char first[MAX_PATH], second[MAX_PATH];
    // Zero asks the call to choose a number and create the file, so two calls must give different
    // names.
    const UINT a = GetTempFileName(m_folder.c_str(), "qmark", 0, first);
    const UINT b = GetTempFileName((m_folder + "\\").c_str(), "qmark", 0, second);
    ASSERT_NE(0u, a);
    ASSERT_NE(0u, b);
    EXPECT_NE(std::string(first), std::string(second));
    char expected[32];
    // Only three letters of the prefix are kept, and the number is padded to four hex digits: 0x2A
    // would give "/qma002A.TMP".
    std::snprintf(expected, sizeof(expected), "/qma%04X.TMP", a);
    EXPECT_EQ(m_folder + expected, first);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));

    // A given number only forms the name.
    EXPECT_EQ(0x1234u, GetTempFileName(m_folder.c_str(), "~x", 0x1234, first));
    EXPECT_EQ(m_folder + "/~x1234.TMP", first);
    EXPECT_FALSE(fs::exists(first));

    SetLastError(0);
    EXPECT_EQ(0u, GetTempFileName(Path("missing").c_str(), "q", 0, first));
    EXPECT_EQ(static_cast<DWORD>(ERROR_DIRECTORY), GetLastError());
    SetLastError(0);
    // A folder name of MAX_PATH characters leaves no room for the file name in the output, and
    // that has its own error.
    EXPECT_EQ(0u, GetTempFileName(std::string(MAX_PATH, 'a').c_str(), "q", 0, first));
    EXPECT_EQ(static_cast<DWORD>(ERROR_BUFFER_OVERFLOW), GetLastError());
}

}  // namespace file_system_tests
