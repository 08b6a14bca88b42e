/*
 * Reads a JPEG file into a 24-bit DIB and writes a DIB as JPEG at a quality the user confirms.
 * Reading takes one properties record through a fixed order: Init, parameter read, choice of
 * output, allocation of the DIB, image read into it, and Free whatever happened before. Writing
 * shows the dialog, then passes the DIB to CJpegFile. The quality lives in static data shared by
 * all codec objects.
 */
#include "imaging/codecs/JpegCodec.h"

#include <cstring>
#include <utility>

#include "imaging/codecs/JpegDecoder.h"
#include "imaging/codecs/JpegFile.h"
#include "imaging/codecs/JpegQualityDlg.h"
#include "imaging/codecs/PackedDib.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/GlobalMemory.h"

namespace {

const int kDefaultQuality = 30;
int s_ownQuality = kDefaultQuality;
int* s_pQuality = nullptr;

LONG Rows(LONG height)
{
    return height < 0 ? -height : height;
}

// Which DIB a file of those channels and colour gives: 24-bit blue, green, red from greyscale,
// colour and CMYK files; nothing from any other.
bool ChooseOutput(JpegCoreProperties& props)
{
    switch (props.jpegChannels) {
    case 1:
    case 3:
        props.dibColor = kJpegColorBgr;
        break;
    case 4:
        // The decoder reports CMYK and YCCK files alike as kJpegColorCmyk; other four-channel
        // files have no conversion here.
        if (props.jpegColor != kJpegColorCmyk)
            return false;
        props.dibColor = kJpegColorBgr;
        break;
    default:
        return false;
    }
    props.dibChannels = 3;
    return true;
}

HGLOBAL DecodeImage(JpegCoreProperties& props)
{
    if (CJpegDecoder::Read(&props, CJpegDecoder::kReadParams) != 0 || !ChooseOutput(props))
        return nullptr;
    if (!CPackedDib::SizeIsAllowed(props.jpegWidth, props.jpegHeight))
        return nullptr;
    const LONG width = static_cast<LONG>(props.jpegWidth);
    const LONG height = static_cast<LONG>(props.jpegHeight);
    // Every row and its padding are written by the decoder: no need to clear the block.
    HGLOBAL hDIB = CPackedDib::Create(width, height, 24, 0, nullptr, false);
    if (!hDIB)
        return nullptr;
    BYTE* block = static_cast<BYTE*>(GlobalLock(hDIB));
    if (!block) {
        GlobalFree(hDIB);
        return nullptr;
    }
    const int64_t rowSize = CPackedDib::RowSize(width, 24);
    props.dibBytes = block + sizeof(BITMAPINFOHEADER);
    props.dibWidth = props.jpegWidth;
    // The library writes the DIB's own row order, bottom row first, in its own blue, green,
    // red order: no flipping or swapping pass over the picture afterwards.
    props.dibHeight = -height;
    // A row of 5 pixels has 15 bytes of colour in a 16-byte row, so 1 padding byte. The negative
    // height just set means bottom row first in this record, the opposite of its meaning in a
    // BITMAPINFOHEADER.
    props.dibPadBytes = static_cast<DWORD>(rowSize - int64_t(width) * 3);
    const bool read = CJpegDecoder::Read(&props, CJpegDecoder::kReadImage) == 0;
    GlobalUnlock(hDIB);
    if (!read) {
        GlobalFree(hDIB);
        return nullptr;
    }
    return hDIB;
}

}  // namespace

HGLOBAL CJpegCodec::ReadFile(LPCTSTR path)
{
    Reset();
    return ReadJpeg(path);
}

HGLOBAL CJpegCodec::ReadJpeg(LPCTSTR path)
{
    JpegCoreProperties props;
    HGLOBAL hDIB = nullptr;
    if (CJpegDecoder::Init(&props) == 0) {
        props.fileName = path;
        hDIB = DecodeImage(props);
    }
    // Free runs after a failed Init too, because Init may have stored its decoder in the record
    // before it failed. For an empty record it does nothing.
    CJpegDecoder::Free(&props);
    if (!hDIB)
        AfxMessageBox(kOpenErrorMessage, MB_OK);
    return hDIB;
}

BOOL CJpegCodec::WriteFile(LPCTSTR path, HGLOBAL hDIB)
{
    Reset();
    CJpegQualityDlg dialog(QualitySetting());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // Stored before the write, so the choice is kept even when writing fails.
    QualitySetting() = dialog.m_nQuality;
    return CJpegFile::WriteGraphicFile(path, hDIB, dialog.m_nQuality);
}

HGLOBAL CJpegCodec::FlipRows(HGLOBAL hDIB, size_t size)
{
    const BYTE* source = hDIB ? static_cast<const BYTE*>(GlobalLock(hDIB)) : nullptr;
    if (!source)
        return nullptr;
    BITMAPINFOHEADER header;
    const size_t available = GlobalSize(hDIB);
    HGLOBAL copy = nullptr;
    if (available >= sizeof header && size <= available) {
        std::memcpy(&header, source, sizeof header);
        const LONG rows = Rows(header.biHeight);
        const int64_t rowSize = CPackedDib::RowSize(header.biWidth, header.biBitCount);
        // The rows are taken to start right behind the 40-byte header, with no colour table
        // between. biHeight is copied unchanged and only the rows move: of 3 rows, row 0 goes to 2
        // and row 1 stays.
        if (header.biSize == sizeof header && rowSize > 0 && rows > 0 &&
            sizeof header + static_cast<uint64_t>(rowSize) * static_cast<uint64_t>(rows) <= size)
            copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        if (BYTE* target = copy ? static_cast<BYTE*>(GlobalLock(copy)) : nullptr) {
            std::memcpy(target, source, sizeof header);
            const BYTE* from = source + sizeof header;
            BYTE* to = target + sizeof header;
            for (LONG y = 0; y < rows; ++y)
                std::memcpy(to + static_cast<size_t>(rows - 1 - y) * static_cast<size_t>(rowSize),
                            from + static_cast<size_t>(y) * static_cast<size_t>(rowSize), static_cast<size_t>(rowSize));
            GlobalUnlock(copy);
        } else if (copy) {
            GlobalFree(copy);
            copy = nullptr;
        }
    }
    GlobalUnlock(hDIB);
    return copy;
}

void CJpegCodec::PremultiplyAlpha(BYTE* pixels, LONG width, LONG height)
{
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(Rows(height));
    for (size_t i = 0; i < count; ++i, pixels += 4) {
        const int a = pixels[3];
        const int c0 = pixels[0];
        // Bytes 0 and 2 also change places, which is why c0 is saved first. (10, 20, 30, 128)
        // becomes (15, 10, 5, 128): 30 * 128 + 127 = 3967, divided by 255 gives 15.
        pixels[0] = static_cast<BYTE>((pixels[2] * a + 127) / 255);
        pixels[1] = static_cast<BYTE>((pixels[1] * a + 127) / 255);
        pixels[2] = static_cast<BYTE>((c0 * a + 127) / 255);
    }
}

void CJpegCodec::SwapRedBlue(BYTE* pixels, LONG width, LONG height, int channels)
{
    // Rounds up to a multiple of 4: 5 pixels of 3 bytes give (15 + 3) & ~3 = 16. channels must be
    // at least 3, as pixel[2] is touched.
    const size_t rowSize = (static_cast<size_t>(width) * channels + 3) & ~size_t(3);
    for (LONG y = 0; y < Rows(height); ++y) {
        BYTE* pixel = pixels + static_cast<size_t>(y) * rowSize;
        for (LONG x = 0; x < width; ++x, pixel += channels)
            std::swap(pixel[0], pixel[2]);
    }
}

// Keeps the address, not the value, so the int must outlive every use of the setting. Null returns
// the codec to its own value.
void CJpegCodec::SetQualitySetting(int* pQuality)
{
    s_pQuality = pQuality;
}

int& CJpegCodec::QualitySetting()
{
    return s_pQuality ? *s_pQuality : s_ownQuality;
}
