// The png target's mutator: libpng refuses a chunk whose CRC does not match before it reads a
// byte of it, so nearly every plain mutation of a chunk is lost at the checksum. After
// libFuzzer's own mutation every whole chunk's CRC is made right again, and the mutations reach
// the chunk readers. Only the fuzz build links it (the replay has no mutator).
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr size_t kSignatureBytes = 8;

uint32_t Crc32(const uint8_t* data, size_t size)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

uint32_t BigEndian(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void PutBigEndian(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Each chunk is its length, its type, its data and the CRC of type and data; a chunk cut short
// by the end of the bytes is left as it is.
void FixChunkCrcs(uint8_t* data, size_t size)
{
    size_t at = kSignatureBytes;
    while (at + 12 <= size) {
        const uint32_t length = BigEndian(data + at);
        if (length > size - at - 12)
            break;
        const size_t crcAt = at + 8 + length;
        PutBigEndian(data + crcAt, Crc32(data + at + 4, 4 + length));
        at = crcAt + 4;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int /*seed*/)
{
    size = LLVMFuzzerMutate(data, size, maxSize);
    FixChunkCrcs(data, size);
    return size;
}
