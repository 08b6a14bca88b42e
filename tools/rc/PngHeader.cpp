/*
 * Checks that a buffer opens as a PNG file and takes the image size from its IHDR chunk.
 */
#include "tools/rc/PngHeader.h"

namespace {

uint32_t BigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

bool ReadPngSize(const std::vector<uint8_t>& bytes, int32_t& width, int32_t& height)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 8 signature + 4 length + 4 type + 4 width + 4 height = 24, so the reads below stay in range.
    if (bytes.size() < 24)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (bytes[i] != signature[i])
            return false;
    }
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        return false;
    uint32_t w = BigEndian32(&bytes[16]);
    uint32_t h = BigEndian32(&bytes[20]);
    // The upper limit keeps the casts to int32_t positive.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF)
        return false;
    width = int32_t(w);
    height = int32_t(h);
    return true;
}
