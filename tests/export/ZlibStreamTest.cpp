// The zlib stream helper, file to file and in memory.
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

#include "export/ZlibStream.h"
#include "platform/mfc/MemFile.h"

namespace zlib_stream_tests {

namespace {

std::string Contents(CMemFile& file)
{
    return std::string(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetLength()));
}

// A linear congruential generator with a fixed seed: the bytes are the same on every run and
// hardly compress, and unsigned overflow simply wraps. Bits 16 to 23 are taken because the low
// bits repeat after short periods.
std::string Pattern(size_t size)
{
    std::string data(size, '\0');
    unsigned seed = 7;
    for (char& c : data) {
        seed = seed * 1103515245 + 12345;
        c = static_cast<char>(seed >> 16);
    }
    return data;
}

}  // namespace

TEST(ZlibStream, DeflateWritesCompleteStreamsAtEveryChunkBoundary)
{
    const std::string zeros(200000, 'a');   // fills the output buffer many times over
    const std::string sources[] = {std::string(), Pattern(16384), Pattern(16385), Pattern(32768), zeros};
    for (const std::string& source : sources) {
        CMemFile in;
        in.Write(source.data(), static_cast<UINT>(source.size()));
        // Writing left the position at the end, where Deflate would find nothing to read.
        in.SeekToBegin();
        CMemFile packed;
        CZlibStream zlib;
        ASSERT_EQ(zlib.Deflate(in, packed, 6), Z_OK) << source.size();
        const std::string stream = Contents(packed);
        // Even empty input gives 8 bytes: a 2-byte header, a 2-byte empty block and the 4-byte
        // checksum.
        ASSERT_GE(stream.size(), 8u);
        EXPECT_EQ(static_cast<unsigned char>(stream[0]), 0x78) << source.size();

        packed.SeekToBegin();
        CMemFile out;
        EXPECT_EQ(zlib.Inflate(packed, out), Z_OK) << source.size();
        EXPECT_EQ(Contents(out), source) << source.size();
        std::string memory;
        EXPECT_EQ(CZlibStream::InflateBuffer(stream.data(), stream.size(), memory), Z_OK);
        EXPECT_EQ(memory, source) << source.size();
    }
}

TEST(ZlibStream, RefusedLevelsAndDamagedStreamsWriteNothingAndSaySo)
{
    CMemFile in;
    in.Write("abc", 3);
    in.SeekToBegin();
    CMemFile out;
    CZlibStream zlib;
    // zlib's levels end at 9.
    EXPECT_EQ(zlib.Deflate(in, out, 12), Z_STREAM_ERROR);
    EXPECT_EQ(out.GetLength(), 0u);

    std::string packed;
    ASSERT_EQ(CZlibStream::DeflateBuffer("hello, hello", 12, packed, 6), Z_OK);
    std::string plain;
    // The 3 missing bytes belong to the 4-byte checksum at the end, so a stream whose data is
    // whole must still be refused.
    EXPECT_NE(CZlibStream::InflateBuffer(packed.data(), packed.size() - 3, plain), Z_OK) << "cut short";
    // Byte 3 lies past the 2-byte header, in the compressed data.
    packed[3] ^= 0x55;
    EXPECT_NE(CZlibStream::InflateBuffer(packed.data(), packed.size(), plain), Z_OK) << "damaged";
    EXPECT_EQ(CZlibStream::DeflateBuffer("x", 1, packed, 42), Z_STREAM_ERROR);
    // The stream packed earlier was still in the string, so the refused call has to clear it.
    EXPECT_TRUE(packed.empty());
}

}  // namespace zlib_stream_tests
