// Replacing a file with an export: what may not be replaced is refused with the reason, what is
// replaced keeps its mode.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "export/ExportFileTarget.h"

namespace export_file_target_tests {

namespace {

std::string Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// caller changes its mode or reads it.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

mode_t ModeOf(const std::string& path)
{
    // Zeroed first, so a failed stat yields mode 0, which matches none of the modes expected
    // below.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Drops the file type bits and keeps the permissions: 0100444 becomes 0444.
    return st.st_mode & 07777;
}

BOOL Store(const std::string& path, const std::string& bytes, CString& error)
{
    // The length comes from the string, not from a terminator, so zero bytes would count too.
    return CExportFileTarget::Store(path.c_str(), reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), error);
}

}  // namespace

TEST(ExportFileTargetTest, AReadOnlyFileOrAFolderIsRefusedByNameAndLeftAsItWas)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("kept.pdf").toStdString();
    // Written before the mode changes, since 0444 would normally keep the stream from opening the
    // file.
    Write(file, "old");
    ::chmod(file.c_str(), 0444);
    CString error;
    EXPECT_FALSE(Store(file, "new", error));
    EXPECT_NE(std::string(error.GetString()).find(file + " is read-only"), std::string::npos) << error.GetString();
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(ModeOf(file), 0444u);

    // The folder bears an ordinary export name, so the refusal has to come from what it is, not
    // from its extension.
    const std::string folder = dir.filePath("folder.pdf").toStdString();
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // Cleared so that the text checked below cannot be left over from the first refusal.
    error.Empty();
    EXPECT_FALSE(Store(folder, "new", error));
    EXPECT_NE(std::string(error.GetString()).find("is a folder"), std::string::npos) << error.GetString();
}

TEST(ExportFileTargetTest, AReplacedFileKeepsItsModeAndANewFileFollowsTheUmask)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("shared.eps").toStdString();
    // Mode 0640 differs from the 0644 a new file gets under umask 022, so a file recreated with
    // default permissions would show.
    Write(file, "old");
    ::chmod(file.c_str(), 0640);
    CString error;
    ASSERT_TRUE(Store(file, "new", error)) << error.GetString();
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(ModeOf(file), 0640u);

    // The umask belongs to the whole process, so the old one is kept to be put back. With 022, a
    // file created as 0666 comes out as 0644.
    const mode_t mask = ::umask(022);
    const std::string fresh = dir.filePath("fresh.ai").toStdString();
    ASSERT_TRUE(Store(fresh, "new", error)) << error.GetString();
    EXPECT_EQ(ModeOf(fresh), 0644u);
    ::umask(mask);
}

TEST(ExportFileTargetTest, AMissingFolderIsNamedInTheReason)
{
    QTemporaryDir dir;
    // Even the first folder of the path is absent. The reason expected is the system's own wording
    // for ENOENT.
    const std::string file = dir.filePath("no/such/folder/x.pdf").toStdString();
    CString error;
    EXPECT_FALSE(Store(file, "new", error));
    EXPECT_NE(std::string(error.GetString()).find("No such file or directory"), std::string::npos) << error.GetString();
}

}  // namespace export_file_target_tests
