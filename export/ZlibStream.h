// Turns data into a zlib stream (RFC 1950 around deflate data), for the FlateDecode streams of
// PDF export, and back. File to file in fixed chunks, or whole buffers in memory.
#pragma once

#include <string>

class CFile;

class CZlibStream {
public:
    static constexpr unsigned kChunk = 16384;

    CZlibStream() = default;
    virtual ~CZlibStream() = default;

    // Compresses the source from its position to its end onto the destination's position.
    // 0 when a complete stream was written, else zlib's code and nothing written.
    int Deflate(CFile& source, CFile& destination, int level);
    // 0 when the whole stream was decoded, else zlib's code.
    int Inflate(CFile& source, CFile& destination);

    // The same for memory; 0 on success, with out holding the whole stream.
    static int DeflateBuffer(const void* data, size_t size, std::string& out, int level);
    static int InflateBuffer(const void* data, size_t size, std::string& out);
};
