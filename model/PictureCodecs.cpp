#include "model/PictureCodecs.h"

#include <memory>

#include "imaging/codecs/BmpFile.h"
#include "imaging/codecs/GifCodec.h"
#include "imaging/codecs/PcxCodec.h"
#include "imaging/codecs/PngFile.h"
#include "imaging/codecs/TiffFile.h"
#include "platform/gdi/PictureFile.h"

namespace {

constexpr int kTiffQuality = 75;

// Each codec object serves the one call and is deleted after it.
template <class Codec>
HGLOBAL ReadWith(const CString& path)
{
    auto codec = std::make_unique<Codec>();
    return codec->ReadFile(path);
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
    result.bTransparent = result.hDib && codec->m_bTransparent;
    result.crTransparent = codec->m_crTransparent;
    return result;
}

CPictureCodecs::ReadResult FromHandle(HGLOBAL hDib)
{
    CPictureCodecs::ReadResult result;
    result.hDib = hDib;
    return result;
}

}  // namespace

CPictureCodecs::ReadResult CPictureCodecs::ReadByExtension(const CString& extension, const CString& path)
{
    if (extension == "BMP")
        return FromHandle(ReadWith<CBmpFile>(path));
    if (extension == "GIF")
        return ReadGif(path);
    if (extension == "PCX")
        return FromHandle(ReadWith<CPcxCodec>(path));
    if (extension == "PNG")
        return FromHandle(CPngFile::ReadGraphicFile(path));
    if (extension == "TIF")
        return FromHandle(CTiffFile::ReadGraphicFile(path));
    if (extension == "JPG" || extension == "TGA")
        return FromHandle(ReadPictureFileAsDib(path));
    return ReadResult();
}

CPictureCodecs::ReadResult CPictureCodecs::ReadByGuessing(const CString& path)
{
    ReadResult result = FromHandle(ReadWith<CBmpFile>(path));
    if (!result.hDib) {
        result = ReadGif(path);
        // Only a file named as GIF gives its transparency.
        result.bTransparent = FALSE;
    }
    if (!result.hDib)
        result = FromHandle(ReadWith<CPcxCodec>(path));
    if (!result.hDib)
        result = FromHandle(CPngFile::ReadGraphicFile(path));
    return result;
}

BOOL CPictureCodecs::CanWrite(const CString& extension)
{
    return extension == "BMP" || extension == "GIF" || extension == "PCX" || extension == "PNG" || extension == "TIF";
}

BOOL CPictureCodecs::Write(const CString& extension, const CString& path, HGLOBAL hDib, BOOL bTransparent,
                           int nTransparentIndex)
{
    if (extension == "BMP")
        return WriteWith<CBmpFile>(path, hDib);
    if (extension == "PCX")
        return WriteWith<CPcxCodec>(path, hDib);
    if (extension == "PNG")
        return CPngFile::WriteGraphicFile(path, hDib) != 0;
    if (extension == "TIF")
        return CTiffFile::WriteGraphicFile(path, hDib, kTiffQuality) != 0;
    if (extension == "GIF") {
        auto codec = std::make_unique<CGifCodec>();
        codec->m_bTransparent = bTransparent;
        codec->m_nTransparentIndex = nTransparentIndex;
        return codec->WriteFile(path, hDib);
    }
    return FALSE;
}
