/*
 * Packs data into zlib streams and unpacks it again, between two files or between memory buffers.
 * The file routines carry one z_stream across all chunks and, once its init has succeeded, release
 * it on every way out, exceptions included. The buffer routines work on input that is in memory as
 * a whole, and nothing is kept from one call to the next.
 */
#include "export/ZlibStream.h"

#include <zlib.h>

#include <vector>

#include "platform/mfc/File.h"

int CZlibStream::Deflate(CFile& source, CFile& destination, int level)
{
    z_stream stream{};
    const int started = deflateInit(&stream, level);
    if (started != Z_OK)
        return started;
    std::vector<unsigned char> in(kChunk);
    std::vector<unsigned char> out(kChunk);
    int flush = Z_NO_FLUSH;
    try {
        do {
            // A source of exactly 16384 bytes takes two reads: the first is full and passes
            // Z_NO_FLUSH, the second gets 0 bytes and passes Z_FINISH, which makes zlib write the
            // end of the stream.
            const UINT got = source.Read(in.data(), kChunk);
            // A short read, an empty one included, is the end of the source.
            flush = got == kChunk ? Z_NO_FLUSH : Z_FINISH;
            stream.next_in = in.data();
            stream.avail_in = got;
            do {
                // A full output buffer can mean that more is pending, so it is drained until room
                // is left over; only then may the next read overwrite the input.
                stream.next_out = out.data();
                stream.avail_out = kChunk;
                deflate(&stream, flush);
                destination.Write(out.data(), kChunk - stream.avail_out);
            } while (stream.avail_out == 0);
        } while (flush != Z_FINISH);
    } catch (...) {
        // z_stream has no destructor, so its memory must be released here when a file operation
        // throws.
        deflateEnd(&stream);
        throw;
    }
    deflateEnd(&stream);
    return Z_OK;
}

int CZlibStream::Inflate(CFile& source, CFile& destination)
{
    z_stream stream{};
    const int started = inflateInit(&stream);
    if (started != Z_OK)
        return started;
    std::vector<unsigned char> in(kChunk);
    std::vector<unsigned char> out(kChunk);
    int result = Z_OK;
    try {
        while (result != Z_STREAM_END) {
            const UINT got = source.Read(in.data(), kChunk);
            // Running out of source before Z_STREAM_END, an empty source included, ends as
            // Z_DATA_ERROR at the return below.
            if (got == 0)
                break;
            stream.next_in = in.data();
            stream.avail_in = got;
            do {
                stream.next_out = out.data();
                stream.avail_out = kChunk;
                result = inflate(&stream, Z_NO_FLUSH);
                if (result == Z_NEED_DICT)
                    result = Z_DATA_ERROR;
                // Z_BUF_ERROR is let through on purpose: it comes up when the last output exactly
                // filled the buffer and no input is left, and the next read resolves it.
                if (result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_STREAM_ERROR) {
                    inflateEnd(&stream);
                    return result;
                }
                destination.Write(out.data(), kChunk - stream.avail_out);
            } while (stream.avail_out == 0);
        }
    } catch (...) {
        inflateEnd(&stream);
        throw;
    }
    inflateEnd(&stream);
    return result == Z_STREAM_END ? Z_OK : Z_DATA_ERROR;
}

int CZlibStream::DeflateBuffer(const void* data, size_t size, std::string& out, int level)
{
    out.clear();
    // The worst-case size is reserved first; compress2 then puts the real length into bound, to
    // which out is cut.
    uLongf bound = compressBound(static_cast<uLong>(size));
    out.resize(bound);
    const int result = compress2(reinterpret_cast<Bytef*>(&out[0]), &bound, static_cast<const Bytef*>(data),
                                 static_cast<uLong>(size), level);
    if (result != Z_OK) {
        out.clear();
        return result;
    }
    out.resize(bound);
    return Z_OK;
}

int CZlibStream::InflateBuffer(const void* data, size_t size, std::string& out)
{
    out.clear();
    z_stream stream{};
    int result = inflateInit(&stream);
    if (result != Z_OK)
        return result;
    stream.next_in = const_cast<Bytef*>(static_cast<const Bytef*>(data));
    stream.avail_in = static_cast<uInt>(size);
    unsigned char chunk[kChunk];
    do {
        stream.next_out = chunk;
        stream.avail_out = kChunk;
        result = inflate(&stream, Z_NO_FLUSH);
        // All input was supplied at once, so Z_BUF_ERROR means a truncated stream here. What was
        // decoded before a failure stays in out.
        if (result != Z_OK && result != Z_STREAM_END) {
            inflateEnd(&stream);
            return result == Z_BUF_ERROR ? Z_DATA_ERROR : result;
        }
        out.append(reinterpret_cast<char*>(chunk), kChunk - stream.avail_out);
    } while (result != Z_STREAM_END);
    inflateEnd(&stream);
    return Z_OK;
}
