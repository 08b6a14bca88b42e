// Reads a PNG file's size from its header, so a picture resource knows it without decoding.
#pragma once

#include <cstdint>
#include <vector>

// False when the bytes do not start with a PNG signature and an IHDR chunk.
bool ReadPngSize(const std::vector<uint8_t>& bytes, int32_t& width, int32_t& height);
