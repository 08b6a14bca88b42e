/*
 * Decodes JPEG files with libjpeg-turbo behind a record that carries the state from call to call.
 * Init makes a Decoder and attaches it to the record, a parameter read opens the file and reads
 * the header, an image read goes on from that point in the same stream, and Free releases the
 * decoder and the file. The library's error callback must not return, so it jumps to the setjmp of
 * the running function, which gives a negative code instead.
 */
#include "imaging/codecs/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

// The library's header wants FILE and size_t declared first.
#include <jpeglib.h>

#include <jerror.h>

#include "imaging/codecs/PackedDib.h"
#include "platform/win/NativePath.h"

namespace {

enum Result { kOk = 0, kBadRecord = -1, kNoMemory = -2, kCannotOpen = -3, kBadFile = -4, kBadOutput = -5 };

// Progressive files may hold any number of scans, each a pass over the whole picture.
const int kMaxScans = 1000;
// Progressive and multi-scan pictures keep their coefficients whole.
const long kMaxLibraryMemory = 1L << 30;

struct Decoder {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    FILE* file = nullptr;
    // True once jpeg_create_decompress has succeeded; before that cinfo holds nothing to destroy,
    // and Free leaves it alone.
    bool created = false;
};

Decoder* DecoderOf(j_common_ptr cinfo)
{
    return static_cast<Decoder*>(cinfo->client_data);
}

void ErrorExit(j_common_ptr cinfo)
{
    std::longjmp(DecoderOf(cinfo)->jump, 1);
}

// Warnings are not shown; a file that ends too early is refused rather than padded with grey.
void EmitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        std::longjmp(DecoderOf(cinfo)->jump, 1);
}

void OutputMessage(j_common_ptr) {}

void LimitScans(j_common_ptr cinfo)
{
    // The library calls this monitor while it works through the scans, and scan 1001 ends the
    // read. is_decompressor is tested before the cast that relies on it.
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        std::longjmp(DecoderOf(cinfo)->jump, 1);
}

int ColorOf(J_COLOR_SPACE space)
{
    switch (space) {
    case JCS_GRAYSCALE:
        return kJpegColorGrey;
    case JCS_YCbCr:
        return kJpegColorYCbCr;
    case JCS_RGB:
        return kJpegColorRgb;
    case JCS_CMYK:
    case JCS_YCCK:
        return kJpegColorCmyk;
    default:
        return kJpegColorOther;
    }
}

BYTE Times(int a, int b)
{
    // Adding 127 rounds to the nearest: for 100 * 50 = 5000, 5127 / 255 gives 20, where 5000 / 255
    // would be cut to 19.
    return static_cast<BYTE>((a * b + 127) / 255);
}

// CMYK samples to blue, green, red. Adobe's files (and ImageMagick's, which follow them)
// store the inks inverted: 255 means no ink.
void CmykToBgr(const BYTE* cmyk, BYTE* out, DWORD width, bool inverted)
{
    for (DWORD x = 0; x < width; ++x, cmyk += 4, out += 3) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Inverted samples tell how much light is left, so colour times black gives the channel: c
        // = 255, m = 0, y = 255, k = 255 becomes blue 255, green 0, red 255.
        out[0] = Times(y, k);
        out[1] = Times(m, k);
        out[2] = Times(c, k);
    }
}

J_COLOR_SPACE OutputSpace(int dibColor)
{
    switch (dibColor) {
    case kJpegColorRgb:
        return JCS_EXT_RGB;
    case kJpegColorBgr:
        return JCS_EXT_BGR;
    default:
        return JCS_UNKNOWN;
    }
}

int ReadParams(Decoder& d, JpegCoreProperties& props)
{
    if (!props.fileName)
        return kCannotOpen;
    d.file = std::fopen(NativePath(props.fileName).c_str(), "rb");
    if (!d.file)
        return kCannotOpen;
    // The jump is set anew here, since a jmp_buf is valid only while the function that filled it
    // is still running. After a failure the file stays in d.file for Free to close.
    if (setjmp(d.jump))
        return kBadFile;
    jpeg_stdio_src(&d.cinfo, d.file);
    jpeg_read_header(&d.cinfo, TRUE);
    props.jpegWidth = d.cinfo.image_width;
    props.jpegHeight = d.cinfo.image_height;
    props.jpegChannels = static_cast<DWORD>(d.cinfo.num_components);
    props.jpegColor = ColorOf(d.cinfo.jpeg_color_space);
    return kOk;
}

int ReadImage(Decoder& d, JpegCoreProperties& props, BYTE* cmykRow)
{
    const bool cmyk = props.jpegColor == kJpegColorCmyk;
    if (setjmp(d.jump))
        return kBadFile;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : OutputSpace(props.dibColor);
    jpeg_start_decompress(&d.cinfo);
    // cmykRow was sized from dibWidth, so the library's own width has to match before a row is
    // written.
    if (d.cinfo.output_width != props.dibWidth || d.cinfo.output_height != static_cast<JDIMENSION>(
            props.dibHeight < 0 ? -props.dibHeight : props.dibHeight))
        return kBadOutput;
    const size_t stride = static_cast<size_t>(props.dibWidth) * props.dibChannels + props.dibPadBytes;
    const JDIMENSION height = d.cinfo.output_height;
    while (d.cinfo.output_scanline < height) {
        // jpeg_read_scanlines advances output_scanline, so y is taken first. With a negative
        // dibHeight and 4 rows, scanline 0 goes to row 3.
        const JDIMENSION y = d.cinfo.output_scanline;
        BYTE* row = props.dibBytes + stride * (props.dibHeight < 0 ? height - 1 - y : y);
        JSAMPROW target = cmyk ? cmykRow : row;
        if (jpeg_read_scanlines(&d.cinfo, &target, 1) != 1)
            return kBadFile;
        if (cmyk)
            CmykToBgr(cmykRow, row, props.dibWidth, d.cinfo.saw_Adobe_marker);
        std::memset(row + stride - props.dibPadBytes, 0, props.dibPadBytes);
    }
    jpeg_finish_decompress(&d.cinfo);
    return kOk;
}

}  // namespace

int CJpegDecoder::Init(JpegCoreProperties* props)
{
    if (!props || props->decoder)
        return kBadRecord;
    Decoder* d = new (std::nothrow) Decoder;
    if (!d)
        return kNoMemory;
    d->cinfo.err = jpeg_std_error(&d->errors);
    d->errors.error_exit = ErrorExit;
    d->errors.emit_message = EmitMessage;
    d->errors.output_message = OutputMessage;
    // jpeg_create_decompress clears cinfo but keeps err and client_data, so these two are set
    // before it, the memory limit and the progress monitor after it.
    d->cinfo.client_data = d;
    // Stored before the library is called, so that Free can release the Decoder when creation
    // fails.
    props->decoder = d;
    if (setjmp(d->jump))
        return kNoMemory;
    jpeg_create_decompress(&d->cinfo);
    d->created = true;
    d->cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
    d->progress.progress_monitor = LimitScans;
    d->cinfo.progress = &d->progress;
    return kOk;
}

int CJpegDecoder::Read(JpegCoreProperties* props, int mode)
{
    if (!props || !props->decoder)
        return kBadRecord;
    Decoder& d = *static_cast<Decoder*>(props->decoder);
    if (!d.created)
        return kBadRecord;
    if (mode == kReadParams)
        return ReadParams(d, *props);
    // d.file is set by the parameter read, which therefore has to come first.
    if (mode != kReadImage || !d.file || !props->dibBytes)
        return kBadRecord;
    const bool cmyk = props->jpegColor == kJpegColorCmyk;
    if (cmyk ? props->dibChannels != 3 : (OutputSpace(props->dibColor) == JCS_UNKNOWN || props->dibChannels != 3))
        return kBadOutput;
    if (!CPackedDib::SizeIsAllowed(props->jpegWidth, props->jpegHeight))
        return kBadFile;
    BYTE* cmykRow = nullptr;
    if (cmyk) {
        cmykRow = new (std::nothrow) BYTE[static_cast<size_t>(props->dibWidth) * 4];
        if (!cmykRow)
            return kNoMemory;
    }
    // ReadImage holds the setjmp and this function the scratch row, so delete[] also runs after a
    // library error.
    const int result = ReadImage(d, *props, cmykRow);
    delete[] cmykRow;
    return result;
}

int CJpegDecoder::Free(JpegCoreProperties* props)
{
    if (!props || !props->decoder)
        return kBadRecord;
    Decoder* d = static_cast<Decoder*>(props->decoder);
    if (d->created)
        jpeg_destroy_decompress(&d->cinfo);
    if (d->file)
        std::fclose(d->file);
    delete d;
    // With the pointer cleared, a second Free gives kBadRecord and Init can use the record again.
    props->decoder = nullptr;
    return kOk;
}
