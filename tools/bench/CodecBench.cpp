// Decodes and encodes a 4000 x 3000 24-bit picture in each picture format and prints megapixels
// per second; for PNG and JPEG the raw library calls run on the same picture side by side, and
// the ratio of our time to theirs is printed (the target is 1.2 at most).
//
//   build/tools/bench/bench_codecs [folder for the files, default /tmp]
#include <png.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/JpegFile.h"
#include "imaging/codecs/PackedDib.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/TgaCodec.h"
#include "imaging/codecs/TifCodec.h"
#include "platform/win/GlobalMemory.h"

namespace {

const LONG kWidth = 4000;
const LONG kHeight = 3000;
// 12 megapixels; the cast makes the product a double before the division.
const double kMegapixels = kWidth * double(kHeight) / 1e6;
// Both JPEG writers get this value, so that their ratio compares code and not quality settings.
const int kJpegQuality = 75;
const int kRuns = 3;

// Smooth shading with a little noise: a picture that compresses as photographs do.
HGLOBAL MakePicture(std::vector<BYTE>& rgb)
{
    HGLOBAL hDIB = CPackedDib::Create(kWidth, kHeight, 24, 0, nullptr);
    CPackedDib dib(hDIB);
    // Filled with the same picture as the DIB, but as R, G, B with no row padding, the layout in
    // which the raw writers pass rows to libpng and libjpeg. A row is 12,000 bytes.
    rgb.resize(static_cast<size_t>(kWidth) * kHeight * 3);
    uint32_t seed = 12345;
    for (LONG y = 0; y < kHeight; ++y) {
        BYTE* row = dib.Row(y);
        for (LONG x = 0; x < kWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            // Takes bits 16 to 18, giving 0 to 7, because the lowest bits of this generator repeat
            // quickly. The fixed seed makes the same picture every run.
            const int noise = static_cast<int>((seed >> 16) & 7);
            // Each of the three gradients reaches 249 at its far end, so the largest noise makes
            // 256, which the mask wraps to 0.
            const BYTE r = static_cast<BYTE>((x / 16 + noise) & 0xFF);
            const BYTE g = static_cast<BYTE>((y / 12 + noise) & 0xFF);
            const BYTE b = static_cast<BYTE>(((x + y) / 28 + noise) & 0xFF);
            // The DIB stores blue first, while the packed copy below stores red first; swapping
            // either would give the two sides different pictures.
            row[3 * x] = b;
            row[3 * x + 1] = g;
            row[3 * x + 2] = r;
            BYTE* out = &rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
            out[0] = r;
            out[1] = g;
            out[2] = b;
        }
    }
    return hDIB;
}

// Times a single run, for main's loop, which alternates two contenders and keeps the minimum
// itself. BestSeconds does its repeats back to back.
double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSeconds(const std::function<void()>& run)
{
    // Starts above any real time, so the first run always replaces it. The minimum is kept because
    // other load on the machine can only lengthen a run.
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds < best)
            best = seconds;
    }
    return best;
}

void Report(const char* what, double seconds)
{
    // For example, 0.1 seconds prints as 100.0 ms and 120.0 MP/s.
    std::printf("%-28s %8.1f ms %8.1f MP/s\n", what, seconds * 1000, kMegapixels / seconds);
}

void Compare(const char* what, double ours, double raw)
{
    // The ratio is of times, so lower is better: 55 ms against 50 ms prints 1.10. The verdict uses
    // the unrounded ratio, so 1.204 prints as 1.20 but counts as over.
    std::printf("%-28s ours / library = %.2f %s\n", what, ours / raw, ours / raw <= 1.2 ? "(within 1.2)" : "(OVER 1.2)");
}

// At the settings the program's PNG writer uses (zlib level 1, the Up filter on every row), so
// that the ratio compares the writers and not two compression levels.
void RawPngWrite(const std::string& path, const std::vector<BYTE>& rgb)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports an error by jumping back here with a nonzero
    // value. The block is then left and the clean-up below still runs.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_write_info(png, info);
        for (LONG y = 0; y < kHeight; ++y)
            png_write_row(png, &rgb[static_cast<size_t>(y) * kWidth * 3]);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// The raw reads put their pixels into a new block each time, as a reader that returns a new
// picture must: on a fresh block the first touch of every page costs, and that is part of
// reading a file.
void RawPngRead(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(kHeight);
    std::unique_ptr<BYTE[]> pixels;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        png_read_update_info(png, info);
        // A plain array new leaves the bytes unset, so no time goes into clearing 36,000,000
        // bytes; a vector would zero them first. The size is known only once the header has been
        // read.
        pixels.reset(new BYTE[png_get_rowbytes(png, info) * png_get_image_height(png, info)]);
        // The row step assumes three bytes a pixel and the benchmark's own dimensions, so this
        // reader suits only the files made here.
        for (LONG y = 0; y < kHeight; ++y)
            rows[y] = pixels.get() + static_cast<size_t>(y) * kWidth * 3;
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
}

void RawJpegWrite(const std::string& path, const std::vector<BYTE>& rgb)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The error manager must be in place before the create call, which can already report errors
    // through it. The standard one ends the process on a fatal error.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set above. They also set a quality
    // of their own, so jpeg_set_quality has to follow them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kJpegQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, which is why the loop has no step of its
    // own.
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library's row type is not const, although compression only reads the samples.
        JSAMPROW row = const_cast<BYTE*>(&rgb[static_cast<size_t>(cinfo.next_scanline) * kWidth * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

void RawJpegRead(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    // output_width and output_height are filled in by jpeg_start_decompress, so the block can't be
    // allocated earlier. The factor of 3 relies on a colour file that decodes to RGB.
    std::unique_ptr<BYTE[]> pixels(new BYTE[static_cast<size_t>(cinfo.output_width) * cinfo.output_height * 3]);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.get() + static_cast<size_t>(cinfo.output_scanline) * cinfo.output_width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // Must come after the last scanline has been read; libjpeg treats finishing early as an error.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
}

template <typename Codec>
void BenchCodec(const char* name, const std::string& path, HGLOBAL hDIB, double* encode, double* decode)
{
    const std::string label(name);
    *encode = BestSeconds([&] {
        // Construction of the codec is inside the timed run, here and in the decode, so each run
        // starts from a fresh object.
        Codec codec;
        codec.WriteFile(path.c_str(), hDIB);
    });
    Report((label + " encode").c_str(), *encode);
    *decode = BestSeconds([&] {
        Codec codec;
        // Reads the file left by the encode runs above, so the two steps can't change places.
        // Freeing the picture counts towards the decode time.
        if (HGLOBAL h = codec.ReadFile(path.c_str()))
            GlobalFree(h);
    });
    Report((label + " decode").c_str(), *decode);
}

}  // namespace

int main(int argc, char** argv)
{
    // The folder must already exist, as nothing here creates it. File names are appended with
    // their own leading slash.
    const std::string folder = argc > 1 ? argv[1] : "/tmp";
    std::vector<BYTE> rgb;
    HGLOBAL hDIB = MakePicture(rgb);
    std::printf("%ld x %ld, 24 bits, best of %d runs\n", long(kWidth), long(kHeight), kRuns);
    // BenchCodec prints its results itself; these only receive them, and the second call
    // overwrites the first.
    double encode;
    double decode;

    BenchCodec<CTgaCodec>("Targa", folder + "/bench.tga", hDIB, &encode, &decode);
    BenchCodec<CTifCodec>("TIFF (LZW)", folder + "/bench.tif", hDIB, &encode, &decode);

    // Ours and the library's alone take turns, so that the load of the machine falls on both.
    const std::string png = folder + "/bench.png";
    const std::string rawPng = folder + "/bench-raw.png";
    const std::string jpg = folder + "/bench.jpg";
    const std::string rawJpg = folder + "/bench-raw.jpg";
    // Each contender keeps its own minimum over the passes, so a ratio may set our time from one
    // pass against the library's from another.
    double pngEncode = 1e30, pngDecode = 1e30, rawPngEncode = 1e30, rawPngDecode = 1e30;
    double jpegEncode = 1e30, jpegDecode = 1e30, rawJpegEncode = 1e30, rawJpegDecode = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        pngEncode = std::min(pngEncode, Seconds([&] { CPngCodec codec; codec.WriteFile(png.c_str(), hDIB); }));
        // The library writes to a file of its own, leaving the codec's file in place for both
        // decoders.
        rawPngEncode = std::min(rawPngEncode, Seconds([&] { RawPngWrite(rawPng, rgb); }));
        pngDecode = std::min(pngDecode, Seconds([&] {
            CPngCodec codec;
            if (HGLOBAL h = codec.ReadFile(png.c_str()))
                GlobalFree(h);
        }));
        // Reads the codec's file, not bench-raw.png, so that both decoders work on the same
        // compressed bytes. The JPEG pair below does likewise.
        rawPngDecode = std::min(rawPngDecode, Seconds([&] { RawPngRead(png); }));
        // The JPEG write is timed after the quality dialog: the library call the codec makes.
        jpegEncode = std::min(jpegEncode, Seconds([&] { CJpegFile::WriteGraphicFile(jpg.c_str(), hDIB, kJpegQuality); }));
        rawJpegEncode = std::min(rawJpegEncode, Seconds([&] { RawJpegWrite(rawJpg, rgb); }));
        jpegDecode = std::min(jpegDecode, Seconds([&] {
            CJpegCodec codec;
            if (HGLOBAL h = codec.ReadFile(jpg.c_str()))
                GlobalFree(h);
        }));
        rawJpegDecode = std::min(rawJpegDecode, Seconds([&] { RawJpegRead(jpg); }));
    }
    Report("PNG encode", pngEncode);
    Report("PNG encode, libpng alone", rawPngEncode);
    Report("PNG decode", pngDecode);
    Report("PNG decode, libpng alone", rawPngDecode);
    Report("JPEG encode", jpegEncode);
    Report("JPEG encode, libjpeg alone", rawJpegEncode);
    Report("JPEG decode", jpegDecode);
    Report("JPEG decode, libjpeg alone", rawJpegDecode);
    Compare("PNG encode", pngEncode, rawPngEncode);
    Compare("PNG decode", pngDecode, rawPngDecode);
    Compare("JPEG encode", jpegEncode, rawJpegEncode);
    Compare("JPEG decode", jpegDecode, rawJpegDecode);

    // Released only here because every encode above, in all four formats, reads this one picture.
    GlobalFree(hDIB);
    // This list has to match the names used above; a new format's file must be added or it stays
    // in the folder.
    for (const char* name : {"/bench.tga", "/bench.tif", "/bench.png", "/bench-raw.png", "/bench.jpg", "/bench-raw.jpg"})
        std::remove((folder + name).c_str());
    return 0;
}
