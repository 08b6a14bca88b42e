#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/FileException.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/MemoryException.h"
#include "platform/mfc/SharedFile.h"
#include "platform/mfc/StdioFile.h"
#include "platform/win/GlobalMemory.h"

namespace file_tests {

namespace {

// A fresh folder under /tmp, removed with its files at the end of the test.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/quillomark-file-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~TempFolder() { std::system(("rm -rf '" + m_path + "'").c_str()); }
    std::string File(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

template <typename Exception>
int CauseOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (Exception* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

}  // namespace

TEST(File, OpenFailuresReportCauseAndName)
{
    TempFolder folder;
    const std::string missing = folder.File("missing.qmk");
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_TRUE(error.m_strFileName == missing.c_str());
    char message[256];
    ASSERT_TRUE(error.GetErrorMessage(message, sizeof message));
    EXPECT_EQ(std::string(message), missing + " was not found.");

    EXPECT_EQ(CauseOf<CFileException>([&] { CFile thrown(missing.c_str(), CFile::modeRead); }),
              CFileException::fileNotFound);
    EXPECT_EQ(CauseOf<CFileException>([&] { CFile dir("/tmp", CFile::modeRead); }), CFileException::accessDenied);
}

TEST(File, WritesReadsSeeksAndMapsBackslashes)
{
    TempFolder folder;
    const std::string path = folder.File("data.bin");
    std::string windowsPath = path;
    for (char& ch : windowsPath)
        if (ch == '/')
            ch = '\\';
    {
        CFile file(windowsPath.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write("abcdefgh", 8);
        EXPECT_EQ(file.GetLength(), 8u);
        EXPECT_TRUE(file.GetFileName() == "data.bin");
    }
    CFile file(path.c_str(), CFile::modeReadWrite);
    char buffer[16] = {};
    EXPECT_EQ(file.Seek(-3, CFile::end), 5u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 3u);
    EXPECT_STREQ(buffer, "fgh");
    file.SetLength(2);
    file.SeekToBegin();
    std::memset(buffer, 0, sizeof buffer);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 2u);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(CauseOf<CFileException>([&] { file.Seek(-10, CFile::begin); }), CFileException::badSeek);
}

TEST(MemFile, GrowsAndHandsOverItsMemory)
{
    CMemFile file(16);
    for (int i = 0; i < 1000; ++i)
        file.Write(&i, sizeof i);
    EXPECT_EQ(file.GetLength(), 4000u);
    file.Seek(4 * 500, CFile::begin);
    int value = 0;
    file.Read(&value, sizeof value);
    EXPECT_EQ(value, 500);
    file.SetLength(4004);   // growing by SetLength zero-fills
    file.Seek(4000, CFile::begin);
    file.Read(&value, sizeof value);
    EXPECT_EQ(value, 0);
    BYTE* memory = file.Detach();
    EXPECT_EQ(file.GetLength(), 0u);
    std::free(memory);
}

TEST(MemFile, FixedBufferReadsItsBytesAndRefusesToGrow)
{
    BYTE bytes[4] = {1, 2, 3, 4};
    CMemFile file(bytes, sizeof bytes);
    EXPECT_EQ(file.GetLength(), 4u);
    BYTE read[8] = {};
    EXPECT_EQ(file.Read(read, sizeof read), 4u);
    EXPECT_EQ(read[3], 4);
    file.SeekToBegin();
    file.Write("xy", 2);
    EXPECT_EQ(bytes[0], 'x');
    bool refused = false;
    try {
        file.Write("12345", 5);
    } catch (CMemoryException* e) {
        refused = true;
        e->Delete();
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(CauseOf<CFileException>([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
}

TEST(SharedFile, DetachedBlockHasTheExactLengthAndReadsBack)
{
    CSharedFile writer(GMEM_MOVEABLE | GMEM_DDESHARE, 4096);
    writer.Write("clipboard", 9);
    HGLOBAL block = writer.Detach();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 9u);

    CSharedFile reader;
    reader.SetHandle(block, FALSE);
    EXPECT_EQ(reader.GetLength(), 9u);
    char text[10] = {};
    EXPECT_EQ(reader.Read(text, 9), 9u);
    EXPECT_STREQ(text, "clipboard");
}

TEST(StdioFile, ReadsLinesWithEitherLineEnd)
{
    TempFolder folder;
    const std::string path = folder.File("lines.txt");
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("first\r\nsecond\nlast");
    }
    CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_TRUE(line == "first");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_TRUE(line == "second");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_TRUE(line == "last");
    EXPECT_FALSE(file.ReadString(line));
}

TEST(Exceptions, MessagesNameTheFileAndKindsAreKnown)
{
    CArchiveException archive(CArchiveException::badSchema, "/home/u/a.qmk");
    EXPECT_TRUE(archive.GetErrorText() == "/home/u/a.qmk contains an incorrect schema.");
    CArchiveException unnamed(CArchiveException::endOfFile);
    EXPECT_TRUE(unnamed.GetErrorText() == "An attempt was made to access an unnamed file past its end.");
    EXPECT_TRUE(archive.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(archive.IsKindOf(RUNTIME_CLASS(CFileException)));
    char small[8];
    ASSERT_TRUE(archive.GetErrorMessage(small, sizeof small));
    EXPECT_EQ(std::strlen(small), 7u);   // truncated, always terminated
}

}  // namespace file_tests
