// BMP, GIF and PCX speed: a 4000 x 3000 picture (24 bits for BMP and PCX, 8 bits for GIF)
// encoded to a file and decoded again, best of a few runs, printed as megapixels per second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "imaging/codecs/BmpFile.h"
#include "imaging/codecs/GifCodec.h"
#include "imaging/codecs/PcxCodec.h"
#include "platform/win/GlobalMemory.h"

namespace {

// At this size a 24-bit picture takes 36,000,000 bytes of pixels and an 8-bit one 12,000,000.
constexpr LONG kWidth = 4000;
constexpr LONG kHeight = 3000;
constexpr int kRuns = 3;

// A photograph-like picture: smooth gradients with a little noise, so that neither the run
// coders nor LZW see only runs.
HGLOBAL MakePicture(WORD bits)
{
    // Three bytes an entry for 256 entries, so the palette needs at least 768 bytes. The middle
    // byte wraps: entry 100 gets 100, 700 & 0xFF = 188, and 155.
    std::vector<BYTE> palette(CImageCodec::kPaletteBytes);
    for (int i = 0; i < 256; ++i) {
        palette[3 * i] = static_cast<BYTE>(i);
        palette[3 * i + 1] = static_cast<BYTE>((i * 7) & 0xFF);
        palette[3 * i + 2] = static_cast<BYTE>(255 - i);
    }
    CImageCodec codec;
    HGLOBAL hDIB = codec.CreateDIB(kWidth, kHeight, palette.data(), bits);
    if (!hDIB)
        return nullptr;
    // codec is destroyed at the return while the caller goes on using the handle; Measure releases
    // it with GlobalFree.
    codec.m_bKeep = TRUE;
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(hDIB));
    BYTE* pixels = CImageCodec::PixelBits(header);
    // The stride comes from RowSize because DIB rows are padded to four bytes. Both depths happen
    // to need no padding at 4,000 pixels, but a width of 4,001 at 24 bits would.
    const size_t rowSize = static_cast<size_t>(CImageCodec::RowSize(kWidth, bits));
    uint32_t noise = 12345;
    for (LONG y = 0; y < kHeight; ++y) {
        BYTE* row = pixels + rowSize * static_cast<size_t>(y);
        for (LONG x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top three bits give 0 to 7. The low bits of such a generator repeat after a few
            // steps and would put a pattern in the noise.
            const int jitter = static_cast<int>(noise >> 29);
            if (bits == 8) {
                row[x] = static_cast<BYTE>((x / 16 + y / 16 + jitter) & 0xFF);
            } else {
                // The mask lets bright values wrap instead of clamping: at x = 3,999 the gradient
                // is 254, and a jitter of 7 makes 261, stored as 5.
                row[3 * x] = static_cast<BYTE>((x * 255 / kWidth + jitter) & 0xFF);
                row[3 * x + 1] = static_cast<BYTE>((y * 255 / kHeight + jitter) & 0xFF);
                row[3 * x + 2] = static_cast<BYTE>(((x + y) / 28 + jitter) & 0xFF);
            }
        }
    }
    GlobalUnlock(hDIB);
    return hDIB;
}

double BestSeconds(const std::function<bool()>& run)
{
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // A failed run ends the program, so no speed is printed for work that was not done.
        if (!run()) {
            std::fprintf(stderr, "a run failed\n");
            std::exit(1);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

template <class Codec>
void Measure(const char* name, WORD bits, const std::string& path)
{
    // Encoding has to come first, since the decode runs read the file that the last encode run
    // left at path.
    HGLOBAL picture = MakePicture(bits);
    if (!picture) {
        std::fprintf(stderr, "no memory for the picture\n");
        std::exit(1);
    }
    const double megapixels = double(kWidth) * kHeight / 1e6;
    const double encode = BestSeconds([&] {
        // A new codec for each run carries no state over from the last one; its construction and
        // destruction are part of the time.
        Codec writer;
        return writer.WriteFile(path.c_str(), picture) != FALSE;
    });
    const double decode = BestSeconds([&] {
        Codec reader;
        HGLOBAL back = reader.ReadFile(path.c_str());
        // Each decoded picture is released within the timed run, so only one is held at a time.
        if (back)
            GlobalFree(back);
        return back != nullptr;
    });
    std::printf("%-4s %2d bits  encode %8.1f MP/s  decode %8.1f MP/s  (%ld bytes)\n", name, bits,
                megapixels / encode, megapixels / decode,
                static_cast<long>(std::filesystem::file_size(path)));
    GlobalFree(picture);
}

}  // namespace

int main()
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quillomark-codec-bench";
    std::filesystem::create_directories(folder);
    std::printf("%ld x %ld pixels, best of %d runs\n", static_cast<long>(kWidth), static_cast<long>(kHeight), kRuns);
    Measure<CBmpFile>("BMP", 24, (folder / "bench.bmp").string());
    Measure<CPcxCodec>("PCX", 24, (folder / "bench.pcx").string());
    // GIF stores palette indices of at most 8 bits, hence the different depth here.
    Measure<CGifCodec>("GIF", 8, (folder / "bench.gif").string());
    std::filesystem::remove_all(folder);
    return 0;
}
