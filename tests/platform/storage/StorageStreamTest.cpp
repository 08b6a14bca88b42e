/*
 * Checks CStorageStream as a file in memory, first under a CArchive and then through direct calls.
 * Write, Read and Seek share one position, which may lie beyond the end of the data; the length
 * changes only through a write or SetLength. Refused operations are caught by FileErrorOf, which
 * reduces the exception to its cause so that it can be compared in one line.
 */
#include "platform/storage/StorageStream.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "platform/mfc/Archive.h"
#include "platform/mfc/FileException.h"

namespace storage_stream_tests {

namespace {

// The cause of the CFileException the call raises, or -1 when it raises none.
template <typename F>
int FileErrorOf(F&& call)
{
    try {
        call();
    } catch (CFileException* e) {
        // Copied before Delete, after which the exception object may no longer be read.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST(StorageStreamTest, ArchiveRoundTripOverStream)
{
    CStorageStream stream("Contents");
    {
        CArchive ar(&stream, CArchive::store);
        ar << static_cast<DWORD>(0x11223344) << static_cast<WORD>(7);
        ar.Write("text", 4);
        // Writes out the archive's buffer; the length and bytes checked next depend on it.
        ar.Close();
    }
    ASSERT_EQ(stream.GetLength(), 4u + 2u + 4u);
    // The DWORD is stored low byte first, so 0x11223344 begins with 0x44.
    EXPECT_EQ(stream.GetData()[0], 0x44);

    stream.SeekToBegin();
    CArchive ar(&stream, CArchive::load);
    DWORD d = 0;
    WORD w = 0;
    char text[5] = {};
    ar >> d >> w;
    // Asks for one byte more than is left and gets 4. The fifth byte of text keeps its initial
    // zero and ends the string.
    EXPECT_EQ(ar.Read(text, 5), 4u);
    EXPECT_EQ(d, 0x11223344u);
    EXPECT_EQ(w, 7u);
    EXPECT_STREQ(text, "text");
    EXPECT_EQ(stream.GetFileName(), CString("Contents"));
}

TEST(StorageStreamTest, ReadWriteAndSeek)
{
    CStorageStream stream;
    stream.Write("abcdef", 6);
    EXPECT_EQ(stream.GetPosition(), 6u);

    char buffer[8] = {};
    // Length 6 less 4 is position 2, which leaves four bytes to read.
    EXPECT_EQ(stream.Seek(-4, CFile::end), 2u);
    EXPECT_EQ(stream.Read(buffer, 8), 4u);       // short only at the end
    EXPECT_EQ(std::memcmp(buffer, "cdef", 4), 0);
    EXPECT_EQ(stream.Read(buffer, 8), 0u);

    EXPECT_EQ(stream.Seek(-1, CFile::current), 5u);
    EXPECT_EQ(stream.Seek(1, CFile::begin), 1u);

    // Writing past the end leaves zeros in the gap.
    stream.Seek(10, CFile::begin);
    EXPECT_EQ(stream.Read(buffer, 1), 0u);
    // The seek to 10 alone did not lengthen the stream. This write does: 6 old bytes, 4 zeros and
    // the Z make 11.
    stream.Write("Z", 1);
    ASSERT_EQ(stream.GetLength(), 11u);
    EXPECT_EQ(std::memcmp(stream.GetData().data(), "abcdef\0\0\0\0Z", 11), 0);

    // Overwriting in the middle does not change the length.
    stream.Seek(2, CFile::begin);
    stream.Write("XY", 2);
    EXPECT_EQ(stream.GetLength(), 11u);
    EXPECT_EQ(std::memcmp(stream.GetData().data(), "abXYef", 6), 0);
}

TEST(StorageStreamTest, SetLengthKeepsPosition)
{
    CStorageStream stream;
    stream.Write("0123456789", 10);
    stream.SetLength(4);
    EXPECT_EQ(stream.GetLength(), 4u);
    // Shortening does not pull the position back: it stays at 10, beyond the new end at 4, where a
    // read gives nothing.
    EXPECT_EQ(stream.GetPosition(), 10u);
    char ch = 0;
    EXPECT_EQ(stream.Read(&ch, 1), 0u);

    // Growing again must give zeros, not the "45" that was cut off before.
    stream.SetLength(6);
    stream.SeekToBegin();
    char buffer[6];
    ASSERT_EQ(stream.Read(buffer, 6), 6u);
    EXPECT_EQ(std::memcmp(buffer, "0123\0\0", 6), 0);
}

TEST(StorageStreamTest, RefusesPositionsBeforeStartAndBeyondTwoGigabytes)
{
    CStorageStream stream;
    stream.Write("abc", 3);
    const LONGLONG max = static_cast<LONGLONG>(CStorageStream::maxLength);

    EXPECT_EQ(FileErrorOf([&] { stream.Seek(-4, CFile::end); }), CFileException::badSeek);
    EXPECT_EQ(FileErrorOf([&] { stream.Seek(-1, CFile::begin); }), CFileException::badSeek);
    EXPECT_EQ(FileErrorOf([&] { stream.Seek(max + 1, CFile::begin); }), CFileException::badSeek);
    // From position 3 the sum would not fit in 64 signed bits, so this has to be refused without
    // relying on the overflowed result.
    EXPECT_EQ(FileErrorOf([&] { stream.Seek(LLONG_MAX, CFile::current); }), CFileException::badSeek);
    EXPECT_EQ(FileErrorOf([&] { stream.Seek(0, 7); }), CFileException::badSeek);
    EXPECT_EQ(stream.GetPosition(), 3u);   // a refused seek does not move

    EXPECT_EQ(stream.Seek(max, CFile::begin), CStorageStream::maxLength);
    // The position max - 1 is itself allowed, but two bytes from there would end at max + 1.
    EXPECT_EQ(FileErrorOf([&] { stream.Seek(max - 1, CFile::begin); stream.Write("xy", 2); }),
              CFileException::diskFull);
    EXPECT_EQ(FileErrorOf([&] { stream.SetLength(CStorageStream::maxLength + 1); }),
              CFileException::diskFull);
    // Neither the far seeks nor the refused write and resize changed the length.
    EXPECT_EQ(stream.GetLength(), 3u);
}

}  // namespace

}  // namespace storage_stream_tests
