/*
 * Compresses pictures with libjpeg-turbo, either from a packed DIB to a file or from tightly
 * packed RGB rows to a byte vector. Both public functions follow one path: check the input, fill
 * an Encoder on their own stack with SetUpEncoder, run the helper that holds the setjmp, then
 * destroy the compressor whether it succeeded or not. A library error jumps out of the helper
 * through the Encoder's jump buffer and comes back as false, so the clean-up sits in the public
 * functions.
 */
#include "imaging/codecs/JpegFile.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/PartialFile.h"
#include "platform/win/NativePath.h"

namespace {

struct Encoder {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    std::jmp_buf jump;
};

// The library's default error_exit ends the process, and a replacement must not return.
// client_data leads from the library's struct back to the Encoder and so to the setjmp point of
// the helper still running.
void JpegFileErrorExit(j_common_ptr cinfo)
{
    std::longjmp(static_cast<Encoder*>(cinfo->client_data)->jump, 1);
}

void JpegFileOutputMessage(j_common_ptr) {}

// An inch is 0.0254 m, so 3780 pixels per metre gives 96.012 and is stored as 96. The clamp keeps
// the result in the header's 16 bits and stops a tiny value from rounding to 0.
UINT16 DotsPerInch(LONG pelsPerMetre)
{
    return static_cast<UINT16>(std::clamp<long>(std::lround(pelsPerMetre * 0.0254), 1, 65535));
}

// Only plain data between setjmp and the library calls; the row buffer is the caller's.
bool Compress(Encoder& e, FILE* file, const CPackedDib& dib, int quality, BYTE* rowBuffer)
{
    if (setjmp(e.jump))
        return false;
    jpeg_create_compress(&e.cinfo);
    jpeg_stdio_dest(&e.cinfo, file);
    // HasGreyTable is also true for an empty table, as deeper pictures have, so the depth test
    // must stay.
    const bool grey = dib.BitCount() <= 8 && dib.HasGreyTable();
    const bool direct = dib.BitCount() == 24;
    e.cinfo.image_width = static_cast<JDIMENSION>(dib.Width());
    e.cinfo.image_height = static_cast<JDIMENSION>(dib.Height());
    e.cinfo.input_components = grey ? 1 : 3;
    e.cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, quality, TRUE);
    // The JFIF header states the resolution in whole dots per inch.
    if (dib.XPelsPerMeter() > 0 && dib.YPelsPerMeter() > 0) {
        // jpeg_set_defaults resets the density fields, so they are set after it.
        e.cinfo.density_unit = 1;
        e.cinfo.X_density = DotsPerInch(dib.XPelsPerMeter());
        e.cinfo.Y_density = DotsPerInch(dib.YPelsPerMeter());
    }
    jpeg_start_compress(&e.cinfo, TRUE);
    const LONG width = dib.Width();
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        const LONG y = static_cast<LONG>(e.cinfo.next_scanline);
        JSAMPROW row;
        if (direct) {
            row = dib.Row(y);
        } else if (grey) {
            const BYTE* indices = dib.Row(y);
            for (LONG x = 0; x < width; ++x) {
                int index;
                if (dib.BitCount() == 8)
                    index = indices[x];
                else if (dib.BitCount() == 4)
                    index = (x & 1) ? (indices[x / 2] & 0x0F) : (indices[x / 2] >> 4);
                else
                    index = (indices[x / 8] >> (7 - (x & 7))) & 1;
                // A grey table need not be a ramp, so the sample is the entry's level and not the
                // index; red stands for all three, which are equal.
                rowBuffer[x] = dib.Color(index).rgbRed;
            }
            row = rowBuffer;
        } else {
            dib.RowToBgr(y, rowBuffer);
            row = rowBuffer;
        }
        jpeg_write_scanlines(&e.cinfo, &row, 1);
    }
    jpeg_finish_compress(&e.cinfo);
    return true;
}

// The memory destination's buffer is the library's own until the encoder is destroyed.
bool CompressRgb(Encoder& e, unsigned char** ppBuffer, unsigned long* pSize, const BYTE* pRgb, int width,
                 int height, int quality)
{
    if (setjmp(e.jump))
        return false;
    jpeg_create_compress(&e.cinfo);
    jpeg_mem_dest(&e.cinfo, ppBuffer, pSize);
    e.cinfo.image_width = static_cast<JDIMENSION>(width);
    e.cinfo.image_height = static_cast<JDIMENSION>(height);
    e.cinfo.input_components = 3;
    e.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, quality, TRUE);
    jpeg_start_compress(&e.cinfo, TRUE);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        JSAMPROW row = const_cast<BYTE*>(pRgb + rowBytes * e.cinfo.next_scanline);
        jpeg_write_scanlines(&e.cinfo, &row, 1);
    }
    jpeg_finish_compress(&e.cinfo);
    return true;
}

void SetUpEncoder(Encoder& e)
{
    e.cinfo.err = jpeg_std_error(&e.errors);
    e.errors.error_exit = JpegFileErrorExit;
    e.errors.output_message = JpegFileOutputMessage;
    e.cinfo.client_data = &e;
    e.cinfo.mem = nullptr;
}

}  // namespace

bool CJpegFile::EncodeRgb(const BYTE* pRgb, int width, int height, int nQuality, std::vector<BYTE>& out)
{
    out.clear();
    if (!pRgb || width <= 0 || height <= 0 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION)
        return false;
    Encoder e;
    SetUpEncoder(e);
    unsigned char* pBuffer = nullptr;
    unsigned long size = 0;
    const bool written = CompressRgb(e, &pBuffer, &size, pRgb, width, height, std::clamp(nQuality, 1, 100));
    // size is final only once jpeg_finish_compress has run, hence the test of written.
    if (written && pBuffer)
        out.assign(pBuffer, pBuffer + size);
    jpeg_destroy_compress(&e.cinfo);
    std::free(pBuffer);
    return written && !out.empty();
}

WORD CJpegFile::WriteGraphicFile(LPCSTR path, HGLOBAL hDIB, int nQuality)
{
    const CPackedDib dib(hDIB);
    if (!path || !dib.IsValid())
        return 0;
    std::vector<BYTE> rowBuffer(static_cast<size_t>(dib.Width()) * 3);
    FILE* file = std::fopen(NativePath(path).c_str(), "wb");
    if (!file)
        return 0;
    Encoder e;
    SetUpEncoder(e);
    bool written = Compress(e, file, dib, std::clamp(nQuality, 1, 100), rowBuffer.data());
    // Safe also when the library could not even be set up: it then holds no memory.
    jpeg_destroy_compress(&e.cinfo);
    // Buffered bytes may reach the disk only here, so a full disk can first show up as a failed
    // fclose.
    if (std::fclose(file) != 0)
        written = false;
    if (!written)
        CPartialFile::Remove(path);
    return written ? 1 : 0;
}
