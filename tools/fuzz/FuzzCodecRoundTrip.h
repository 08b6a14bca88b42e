// What every picture codec's fuzz entry checks of a DIB its reader made: the block holds all
// that the header promises, and (for pictures small enough to write quickly) the codec's own
// writer stores it so that the reader gives back the same block. Any failure aborts.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "imaging/codecs/DibLock.h"
#include "imaging/codecs/ImageCodec.h"
#include "platform/mfc/FileException.h"
#include "platform/win/GlobalMemory.h"
#include "tools/fuzz/FuzzEnvironment.h"

// Pictures beyond this many pixels are only checked, not written back.
constexpr uint64_t kFuzzRoundTripPixels = 1 << 20;

// The codec's reader on a file; 0 when it refuses it (a file error included).
template <class Codec>
HGLOBAL FuzzReadPicture(const std::string& path)
{
    try {
        Codec reader;
        return reader.ReadFile(path.c_str());
    } catch (CFileException* error) {
        error->Delete();
        return nullptr;
    }
}

template <class Codec>
void FuzzCheckAndRoundTrip(HGLOBAL hDIB, const char* suffix)
{
    size_t size = 0;
    uint64_t pixels = 0;
    {
        CDibLock lock(hDIB);
        if (!CImageCodec::IsUsableDIB(lock.Header(), lock.Size()))
            std::abort();
        size = lock.Size();
        const BITMAPINFOHEADER* header = lock.Header();
        pixels = uint64_t(header->biWidth) * uint64_t(header->biHeight < 0 ? -int64_t(header->biHeight) : header->biHeight);
    }
    if (pixels > kFuzzRoundTripPixels)
        return;
    const std::string path = FuzzEnvironment::ScratchPath(suffix);
    BOOL written = FALSE;
    try {
        Codec writer;
        written = writer.WriteFile(path.c_str(), hDIB);
    } catch (CFileException* error) {
        error->Delete();
        std::abort();
    }
    if (!written)
        return;
    HGLOBAL back = FuzzReadPicture<Codec>(path);
    if (!back)
        std::abort();
    {
        CDibLock a(hDIB), b(back);
        if (b.Size() != size || std::memcmp(a.Header(), b.Header(), size) != 0)
            std::abort();
    }
    GlobalFree(back);
}

// A whole fuzz entry: the bytes as a file of that suffix through the codec's reader, and the
// checks above on what it gives.
template <class Codec>
int FuzzPictureCodec(const uint8_t* data, size_t size, const char* suffix)
{
    const std::string path = FuzzEnvironment::WriteScratchFile(data, size, suffix);
    HGLOBAL hDIB = FuzzReadPicture<Codec>(path);
    if (!hDIB)
        return 0;
    FuzzCheckAndRoundTrip<Codec>(hDIB, (std::string(".out") + suffix).c_str());
    GlobalFree(hDIB);
    return 0;
}
