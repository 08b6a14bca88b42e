/*
 * Checks what CImageCodec offers to the single formats: making a DIB, copying its colour table and
 * rows, and reading or writing bytes through a buffer. The DIB tests lock the memory and compare
 * it with offsets worked out by hand from a 40-byte header, 4-byte table entries and rows padded
 * to 4 bytes. The stream tests set m_pFile to a memory file, which stays the test's own, and watch
 * how many bytes reach it at a time.
 */
#include "imaging/codecs/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/mfc/MemFile.h"
#include "platform/win/GlobalMemory.h"

namespace image_codec_tests {

namespace {

// A memory file that counts the reads and writes that reach it.
class CountingFile : public CMemFile {
public:
    // Records what was delivered, not what was asked for, so a short last block appears with its
    // true length.
    UINT Read(void* buffer, UINT count) override
    {
        const UINT read = CMemFile::Read(buffer, count);
        reads.push_back(read);
        return read;
    }
    void Write(const void* buffer, UINT count) override
    {
        writes.push_back(count);
        CMemFile::Write(buffer, count);
    }
    std::vector<UINT> reads;
    std::vector<UINT> writes;
};

// The bytes run 1, 8, 15, 22, 29, 36 and so on, so swapped colours or a table shifted by one entry
// would not go unnoticed.
std::vector<BYTE> FullPalette()
{
    std::vector<BYTE> palette(CImageCodec::kPaletteBytes);
    for (size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<BYTE>(i * 7 + 1);
    return palette;
}

}  // namespace

TEST(ImageCodec, NormalizeBitCountRoundsUpToTheDibDepths)
{
    // Depths round up to 1, 4, 8, 24 or 32, so 16 becomes 24. Both 0 and whatever lies above 24
    // end at 32.
    const struct {
        WORD bits;
        WORD expected;
    } cases[] = {{0, 32}, {1, 1}, {2, 4}, {3, 4}, {4, 4}, {5, 8}, {6, 8}, {8, 8},
                 {9, 24}, {16, 24}, {24, 24}, {25, 32}, {32, 32}, {0xFFFF, 32}};
    for (const auto& c : cases)
        EXPECT_EQ(CImageCodec::NormalizeBitCount(c.bits), c.expected) << c.bits;
}

TEST(ImageCodec, CreateDibLaysOutHeaderTableAndZeroedRows)
{
    const std::vector<BYTE> palette = FullPalette();
    CImageCodec codec;
    HGLOBAL hDIB = codec.CreateDIB(3, 2, palette.data(), 24);
    ASSERT_NE(hDIB, nullptr);
    EXPECT_EQ(codec.m_hDIB, hDIB);
    // 40 bytes of header, no colour table at 24 bits even though a palette was passed, and two
    // rows of 9 bytes padded to 12.
    EXPECT_EQ(GlobalSize(hDIB), 64u);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(hDIB));
    EXPECT_EQ(header->biSize, 40u);
    EXPECT_EQ(header->biWidth, 3);
    EXPECT_EQ(header->biHeight, 2);
    EXPECT_EQ(header->biPlanes, 1);
    EXPECT_EQ(header->biBitCount, 24);
    EXPECT_EQ(header->biSizeImage, 24u);
    EXPECT_EQ(header->biClrUsed, 0u);
    EXPECT_EQ(CImageCodec::RowSize(3, 24), 12u);
    const BYTE* pixels = reinterpret_cast<const BYTE*>(header) + 40;
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(pixels[i], 0) << i;
    GlobalUnlock(hDIB);
    // The codec still owns the DIB: its destructor frees it.
}

TEST(ImageCodec, CreateDibCopiesTheColourTableFromTriplets)
{
    const std::vector<BYTE> palette = FullPalette();
    CImageCodec codec;
    HGLOBAL hDIB = codec.CreateDIB(10, 1, palette.data(), 1);
    ASSERT_NE(hDIB, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(hDIB));
    EXPECT_EQ(header->biClrUsed, 2u);
    EXPECT_EQ(CImageCodec::RowSize(10, 1), 4u);
    EXPECT_EQ(GlobalSize(hDIB), 40u + 8u + 4u);
    // RGBQUAD stores blue first while the triplets start with red, so the copy goes by component.
    // Entry 1 comes from palette bytes 3 to 5.
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + 40);
    EXPECT_EQ(table[1].rgbRed, palette[3]);
    EXPECT_EQ(table[1].rgbGreen, palette[4]);
    EXPECT_EQ(table[1].rgbBlue, palette[5]);
    EXPECT_EQ(table[1].rgbReserved, 0);
    BYTE back[CImageCodec::kPaletteBytes] = {};
    EXPECT_EQ(CImageCodec::GetPaletteRGB(header, back), 2);
    EXPECT_EQ(std::memcmp(back, palette.data(), 6), 0);
    GlobalUnlock(hDIB);
}

TEST(ImageCodec, CreateDibRefusesSizesItCannotHold)
{
    const std::vector<BYTE> palette = FullPalette();
    const struct {
        // The limit is 16384 * 16384 = 268,435,456 pixels, and 16385 x 16384 is one column too
        // many. The product of two 0x7FFFFFFF does not fit in 32 bits, so the check must not be
        // made in a 32-bit type. A fresh codec per case shows that a refusal leaves no handle
        // behind.
        LONG width;
        LONG height;
    } cases[] = {{0, 5}, {5, 0}, {-3, 4}, {4, -3}, {16385, 16384}, {0x7FFFFFFF, 0x7FFFFFFF}, {1 << 30, 1}};
    for (const auto& c : cases) {
        CImageCodec codec;
        EXPECT_EQ(codec.CreateDIB(c.width, c.height, palette.data(), 8), nullptr) << c.width << "x" << c.height;
        EXPECT_EQ(codec.m_hDIB, nullptr);
    }
    EXPECT_TRUE(CImageCodec::IsAcceptableSize(16384, 16384));
    EXPECT_FALSE(CImageCodec::IsAcceptableSize(16384, 16385));
    // The row size of the widest row at 32 bits does not wrap.
    EXPECT_EQ(CImageCodec::RowSize(0x7FFFFFFF, 32), 4ull * 0x7FFFFFFF);
}

TEST(ImageCodec, GetByteReadsBlocksAndKeepsSignallingTheEnd)
{
    std::vector<BYTE> bytes(5000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<BYTE>(i);
    CountingFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Writing left the position at the end, where the first GetByte would find nothing.
    file.SeekToBegin();
    CImageCodec codec;
    codec.m_pFile = &file;
    for (size_t i = 0; i < bytes.size(); ++i)
        ASSERT_EQ(codec.GetByte(), bytes[i]) << i;
    EXPECT_EQ(codec.GetByte(), CImageCodec::kEndOfFile);
    EXPECT_EQ(codec.GetByte(), CImageCodec::kEndOfFile);
    // 5000 bytes arrive as 2048 + 2048 + 904. More reads may follow, since asking again at the end
    // is allowed to reach the file, so the count is a minimum.
    ASSERT_GE(file.reads.size(), 3u);
    EXPECT_EQ(file.reads[0], 2048u);
    EXPECT_EQ(file.reads[1], 2048u);
    EXPECT_EQ(file.reads[2], 904u);
}

TEST(ImageCodec, EndOfFileIsNotTheDataByte255)
{
    const BYTE bytes[] = {0xFF, 0x34, 0x12, 0x7F};
    CMemFile file;
    file.Write(bytes, sizeof bytes);
    file.SeekToBegin();
    CImageCodec codec;
    codec.m_pFile = &file;
    EXPECT_EQ(codec.ReadByteDirect(), 0xFF);
    EXPECT_EQ(codec.ReadWordDirect(), 0x1234);
    // One byte left: a word cannot be read, and nor can a byte after it.
    EXPECT_EQ(codec.ReadWordDirect(), CImageCodec::kEndOfFile);
    EXPECT_EQ(codec.ReadByteDirect(), CImageCodec::kEndOfFile);

    file.SeekToBegin();
    // The direct reads went past the buffer to the file. Seeking moves the file but not the
    // buffer, so the buffer is emptied before buffered reading starts from the beginning.
    codec.ResetBuffer();
    EXPECT_EQ(codec.GetWord(), 0x34FF);
    EXPECT_EQ(codec.GetWord(), 0x7F12);
    EXPECT_EQ(codec.GetWord(), CImageCodec::kEndOfFile);
}

TEST(ImageCodec, PutByteWritesFullBlocksAndFlushesOnRequest)
{
    CountingFile file;
    CImageCodec codec;
    codec.m_pFile = &file;
    codec.Reset();
    // 0xFFFF asks for a flush and is not data, which is why PutByte takes a WORD: the byte 255
    // remains an ordinary value. With nothing buffered, no write takes place.
    codec.PutByte(0xFFFF);
    EXPECT_TRUE(file.writes.empty());
    for (int i = 0; i < 2049; ++i)
        codec.PutByte(static_cast<WORD>(i & 0xFF));
    ASSERT_EQ(file.writes.size(), 1u);
    EXPECT_EQ(file.writes[0], 2048u);
    // Of 2049 bytes one full block has gone out and one byte waits. It would be missing from the
    // file without the flush that follows.
    EXPECT_EQ(codec.m_nCount, 1u);
    codec.PutByte(0xFFFF);
    ASSERT_EQ(file.writes.size(), 2u);
    EXPECT_EQ(file.writes[1], 1u);
    EXPECT_EQ(file.GetLength(), 2049u);
    EXPECT_EQ(file.GetData()[2048], 0);
    EXPECT_EQ(file.GetData()[255], 255);
}

TEST(ImageCodec, RowsAreAddressedFromTheTop)
{
    const std::vector<BYTE> palette = FullPalette();
    CImageCodec codec;
    HGLOBAL hDIB = codec.CreateDIB(4, 3, palette.data(), 8);
    ASSERT_NE(hDIB, nullptr);
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(hDIB));
    const BYTE top[4] = {1, 2, 3, 4};
    // The names are seen from the caller's buffer: GetRowTopDown takes a row from it into the DIB,
    // and PutRowTopDown fills it from the DIB. Both return false for a row outside 0 to 2 here.
    EXPECT_TRUE(CImageCodec::GetRowTopDown(header, top, 0));
    // The top row is the last in memory.
    const BYTE* bits = CImageCodec::PixelBits(header);
    EXPECT_EQ(bits, reinterpret_cast<BYTE*>(header) + 40 + 1024);
    EXPECT_EQ(std::memcmp(bits + 2 * 4, top, 4), 0);
    BYTE back[4] = {};
    EXPECT_TRUE(CImageCodec::PutRowTopDown(header, back, 0));
    EXPECT_EQ(std::memcmp(back, top, 4), 0);
    // Rows outside the picture are not touched.
    EXPECT_FALSE(CImageCodec::GetRowTopDown(header, top, 3));
    EXPECT_FALSE(CImageCodec::GetRowTopDown(header, top, -1));
    EXPECT_FALSE(CImageCodec::PutRowTopDown(header, back, 3));
    GlobalUnlock(hDIB);
}

TEST(ImageCodec, PaletteCopiesStayInsideTheTable)
{
    // A DIB whose header counts only 4 colours has room for only 4.
    std::vector<BYTE> block(40 + 4 * 4 + 4, 0xEE);
    // Clearing the header below leaves the table and the pixel at 0xEE, which marks whatever the
    // copy does not touch.
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
    *header = {};
    header->biSize = 40;
    header->biWidth = 1;
    header->biHeight = 1;
    header->biBitCount = 8;
    // Without this count an 8-bit DIB has 256 entries, and copying them would run far past the 60
    // bytes of this block. With it the pixels begin at 40 + 4 * 4 = 56.
    header->biClrUsed = 4;
    const std::vector<BYTE> palette = FullPalette();
    EXPECT_EQ(CImageCodec::SetPaletteRGB(header, palette.data()), 4);
    EXPECT_EQ(block[40 + 16], 0xEE);  // the pixel after the table
    EXPECT_EQ(block[40 + 3], 0xEE);   // reserved bytes untouched
    BYTE back[CImageCodec::kPaletteBytes] = {};
    EXPECT_EQ(CImageCodec::GetPaletteRGB(header, back), 4);
    EXPECT_EQ(std::memcmp(back, palette.data(), 12), 0);
    EXPECT_EQ(CImageCodec::PixelBits(header), block.data() + 56);
}

TEST(ImageCodec, ErrorTexts)
{
    EXPECT_STREQ(CImageCodec::ErrorText(0), "No error");
    EXPECT_STREQ(CImageCodec::ErrorText(2), "Corrupted or badly formed file");
    EXPECT_STREQ(CImageCodec::ErrorText(8), "Too many bits for the destination");
    // A code without a text of its own gets the general one, so the result can be shown without a
    // check for null.
    EXPECT_STREQ(CImageCodec::ErrorText(9), "Unknown error");
}

}  // namespace image_codec_tests
