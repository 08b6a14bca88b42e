/*
 * Chooses a picture codec by extension or by trial and reduces its answer to a DIB handle with
 * transparency details, or to a BOOL for a write. Shared templates create a codec for each call,
 * while GIF has its own branches because it alone passes transparency in and out here. Write
 * catches MFC exceptions around WriteWithCodec; the read functions let them through to the caller.
 */
#include "model/PictureCodecs.h"

#include <memory>

#include "imaging/codecs/BmpFile.h"
#include "imaging/codecs/GifCodec.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PcxCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/TgaCodec.h"
#include "imaging/codecs/TifCodec.h"
#include "platform/mfc/Exception.h"

namespace {

// Each codec object serves the one call and is deleted after it.
template <class Codec>
CPictureCodecs::ReadResult ReadWith(const CString& path)
{
    CPictureCodecs::ReadResult result;
    auto codec = std::make_unique<Codec>();
    result.hDib = codec->ReadFile(path);
    return result;
}

template <class Codec>
BOOL WriteWith(const CString& path, HGLOBAL hDib)
{
    auto codec = std::make_unique<Codec>();
    return codec->WriteFile(path, hDib);
}

CPictureCodecs::ReadResult ReadGif(const CString& path)
{
    CPictureCodecs::ReadResult result;
    auto codec = std::make_unique<CGifCodec>();
    result.hDib = codec->ReadFile(path);
    result.bGif = TRUE;
    // The flag needs a decoded picture as well as the codec's own flag. The colour is copied
    // regardless, so it counts only when bTransparent is TRUE.
    result.bTransparent = result.hDib && codec->m_bTransparent;
    result.crTransparent = codec->m_crTransparent;
    return result;
}

}  // namespace

CPictureCodecs::ReadResult CPictureCodecs::ReadByExtension(const CString& extension, const CString& path)
{
    // The comparison is case-sensitive and takes no dot: "JPG" matches, while "jpg" and "JPEG"
    // fall through to the default result.
    if (extension == "BMP")
        return ReadWith<CBmpFile>(path);
    if (extension == "GIF")
        return ReadGif(path);
    if (extension == "JPG")
        return ReadWith<CJpegCodec>(path);
    if (extension == "PCX")
        return ReadWith<CPcxCodec>(path);
    if (extension == "TGA")
        return ReadWith<CTgaCodec>(path);
    if (extension == "PNG")
        return ReadWith<CPngCodec>(path);
    if (extension == "TIF")
        return ReadWith<CTifCodec>(path);
    return ReadResult();
}

CPictureCodecs::ReadResult CPictureCodecs::ReadByGuessing(const CString& path)
{
    // The order matters, since the first codec to return a handle ends the search: a PNG file gets
    // its turn only after BMP, GIF, PCX and TGA have failed. Each new try replaces the whole
    // result, so bGif from a failed GIF try does not survive. JPG and TIF are read by extension
    // only.
    ReadResult result = ReadWith<CBmpFile>(path);
    if (!result.hDib) {
        result = ReadGif(path);
        // Only a file named as GIF gives its transparency.
        result.bTransparent = FALSE;
    }
    if (!result.hDib)
        result = ReadWith<CPcxCodec>(path);
    if (!result.hDib)
        result = ReadWith<CTgaCodec>(path);
    if (!result.hDib)
        result = ReadWith<CPngCodec>(path);
    return result;
}

BOOL CPictureCodecs::CanWrite(const CString& extension)
{
    // These names must match the branches of WriteWithCodec; one listed only here would be
    // reported as writable and then fail.
    for (const char* name : {"BMP", "GIF", "JPG", "PCX", "TGA", "PNG", "TIF"})
        if (extension == name)
            return TRUE;
    return FALSE;
}

BOOL CPictureCodecs::Write(const CString& extension, const CString& path, HGLOBAL hDib, BOOL bTransparent,
                           int nTransparentIndex)
{
    // Some codecs report a failed write (a full disk, a vanished folder) by raising the file's
    // exception; the callers want the plain answer and their own clean-up.
    try {
        return WriteWithCodec(extension, path, hDib, bTransparent, nTransparentIndex);
    } catch (CException* e) {
        // MFC exceptions caught by pointer are released with Delete, not the delete operator,
        // because some are not heap objects.
        e->Delete();
        return FALSE;
    }
}

BOOL CPictureCodecs::WriteWithCodec(const CString& extension, const CString& path, HGLOBAL hDib, BOOL bTransparent,
                                    int nTransparentIndex)
{
    if (extension == "BMP")
        return WriteWith<CBmpFile>(path, hDib);
    if (extension == "GIF") {
        auto codec = std::make_unique<CGifCodec>();
        // Both fields must be set before WriteFile runs. The other formats ignore the two
        // transparency arguments.
        codec->m_bTransparent = bTransparent;
        codec->m_nTransparentIndex = nTransparentIndex;
        return codec->WriteFile(path, hDib);
    }
    if (extension == "JPG")
        return WriteWith<CJpegCodec>(path, hDib);
    if (extension == "PCX")
        return WriteWith<CPcxCodec>(path, hDib);
    if (extension == "TGA")
        return WriteWith<CTgaCodec>(path, hDib);
    if (extension == "PNG")
        return WriteWith<CPngCodec>(path, hDib);
    if (extension == "TIF")
        return WriteWith<CTifCodec>(path, hDib);
    return FALSE;
}
