/*
 * Checks that CMirrorFile writes to a temporary file beside the target and replaces the target
 * only on Close. The fixture supplies a fresh folder, and tests that need an existing target write
 * it with a plain stream. They then drive the file through Open, Write and Close or Abort, and
 * compare the target's contents and the number of folder entries. That number is what reveals a
 * temporary left behind.
 */
#include "platform/mfc/MirrorFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mfc/FileException.h"

namespace mirror_file_tests {

namespace fs = std::filesystem;

namespace {

class MirrorFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/quillomark-mirror-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = pattern;
        target = (folder / "doc.qmk").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
    // file closed before the caller goes on.
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator())); }

    fs::path folder;
    std::string target;
};

const UINT kSaveFlags = CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive;

}  // namespace

TEST_F(MirrorFileTest, WritesReachTheTargetOnlyWhenClosed)
{
    Write(target, "old contents");
    CMirrorFile file;
    ASSERT_TRUE(file.Open(target.c_str(), kSaveFlags));
    file.Write("new", 3);
    EXPECT_EQ("old contents", Read(target));
    EXPECT_EQ(2u, Entries());   // the target and the temporary beside it
    // While writing goes to the temporary, the reported path is still the target's.
    EXPECT_EQ(target, std::string(file.GetFilePath()));
    file.Close();
    EXPECT_EQ("new", Read(target));
    EXPECT_EQ(1u, Entries());
}

TEST_F(MirrorFileTest, AbortingOrDestroyingAnOpenFileLeavesTheTargetAsItWas)
{
    Write(target, "old contents");
    {
        CMirrorFile file;
        ASSERT_TRUE(file.Open(target.c_str(), kSaveFlags));
        file.Write("half", 4);
        file.Abort();
    }
    {
        // Neither Close nor Abort is called here, so the destructor alone has to discard the
        // half-written data.
        CMirrorFile file;
        ASSERT_TRUE(file.Open(target.c_str(), kSaveFlags));
        file.Write("half", 4);
    }
    EXPECT_EQ("old contents", Read(target));
    EXPECT_EQ(1u, Entries());
}

TEST_F(MirrorFileTest, ANewFileKeepsThePermissionsOfTheOneItReplaces)
{
    Write(target, "old");
    // chmod is not subject to the umask, so the target has exactly these bits before it is
    // replaced.
    ASSERT_EQ(0, chmod(target.c_str(), 0640));
    CMirrorFile file;
    ASSERT_TRUE(file.Open(target.c_str(), kSaveFlags));
    file.Write("x", 1);
    file.Close();
    struct stat info;
    ASSERT_EQ(0, stat(target.c_str(), &info));
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(0640u, info.st_mode & 07777);
}

TEST_F(MirrorFileTest, ReadingOpensTheFileItself)
{
    Write(target, "contents");
    CMirrorFile file;
    ASSERT_TRUE(file.Open(target.c_str(), CFile::modeRead));
    char buffer[8] = {};
    EXPECT_EQ(8u, file.Read(buffer, 8));
    EXPECT_EQ("contents", std::string(buffer, 8));
    EXPECT_EQ(1u, Entries());
}

TEST_F(MirrorFileTest, FailuresToOpenGiveTheCauseAndTheName)
{
    struct Case {
        std::string path;
        int cause;
    };
    // A missing parent folder is not created, and a folder cannot itself be opened for writing.
    // The error must carry the path exactly as it was passed in.
    const Case cases[] = {
        {(folder / "missing" / "doc.qmk").string(), CFileException::fileNotFound},
        {folder.string(), CFileException::accessDenied},
        {"", CFileException::badPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CMirrorFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), kSaveFlags, &error));
        EXPECT_EQ(c.cause, error.m_cause);
        EXPECT_EQ(c.path, std::string(error.m_strFileName));
    }
    // A failed open must not leave a temporary behind either.
    EXPECT_EQ(0u, Entries());
}

}  // namespace mirror_file_tests
