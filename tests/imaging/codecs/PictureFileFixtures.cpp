/*
 * Builds in-memory pictures for the codec tests, measures them, and runs ImageMagick through the
 * shell as an independent judge. PatternColor is the shared reference: MakePatternDib and
 * WritePatternPpm write the same colours to a DIB and to a file, so either can be checked against
 * the other. The readers go through CPackedDib::RowToBgr, which lets DIBs of different depths be
 * compared as plain blue, green, red bytes. Handles returned by the Make functions belong to the
 * caller.
 */
#include "tests/imaging/codecs/PictureFileFixtures.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "imaging/codecs/PackedDib.h"
#include "platform/win/GlobalMemory.h"

namespace picture_fixtures {

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal. The result is copied into m_path before the array goes away.
    char pattern[] = "/tmp/quillomark-codecs-XXXXXX";
    const char* made = mkdtemp(pattern);
    m_path = made ? made : "/tmp";
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The constructor falls back to /tmp itself when no folder could be made, and that shared
    // folder must not be deleted. The error_code overload keeps a failed removal from throwing out
    // of the destructor.
    if (m_path != "/tmp")
        std::filesystem::remove_all(m_path, ignored);
}

HGLOBAL MakeDib(LONG width, LONG height, WORD bits, int nColors, const RGBQUAD* table,
                const std::function<void(BYTE* row, LONG yFromTop)>& fill)
{
    HGLOBAL hDIB = CPackedDib::Create(width, height, bits, nColors, table);
    if (!hDIB)
        return nullptr;
    {
        // The inner block ends the CPackedDib's life before the handle is handed back.
        CPackedDib dib(hDIB);
        for (LONG y = 0; y < height; ++y)
            fill(dib.Row(y), y);
    }
    return hDIB;
}

RGBQUAD PatternColor(LONG x, LONG y)
{
    // The casts wrap modulo 256, and the extra 90 puts a vertical edge between x = 20 and x = 21.
    // At (21, 2) red is 149, green 10 + 90 = 100 and blue (21 ^ 2) * 3 = 69.
    const BYTE r = static_cast<BYTE>(x * 7 + y);
    const BYTE g = static_cast<BYTE>(y * 5 + (x > 20 ? 90 : 0));
    const BYTE b = static_cast<BYTE>((x ^ y) * 3);
    return RGBQUAD{b, g, r, 0};
}

HGLOBAL MakePatternDib(LONG width, LONG height)
{
    return MakeDib(width, height, 24, 0, nullptr, [width](BYTE* row, LONG y) {
        for (LONG x = 0; x < width; ++x) {
            const RGBQUAD c = PatternColor(x, y);
            row[3 * x] = c.rgbBlue;
            row[3 * x + 1] = c.rgbGreen;
            row[3 * x + 2] = c.rgbRed;
        }
    });
}

DibFacts FactsOf(HGLOBAL hDIB)
{
    // An invalid DIB reports zeros in the four fields, which no expected depth or size in the
    // tests matches.
    DibFacts facts;
    CPackedDib dib(hDIB);
    if (!dib.IsValid())
        return facts;
    facts.width = dib.Width();
    facts.height = dib.Height();
    facts.bits = dib.BitCount();
    facts.colors = static_cast<int>(dib.Colors().size());
    return facts;
}

RGBQUAD PixelOf(HGLOBAL hDIB, LONG x, LONG yFromTop)
{
    CPackedDib dib(hDIB);
    if (!dib.IsValid())
        return RGBQUAD{0, 0, 0, 0};
    std::vector<BYTE> bgr(static_cast<size_t>(dib.Width()) * 3);
    dib.RowToBgr(yFromTop, bgr.data());
    // RowToBgr yields three bytes per pixel, so alpha has to come from the raw row, where it is
    // the fourth byte of a 32-bit pixel.
    const BYTE alpha = dib.BitCount() == 32 ? dib.Row(yFromTop)[4 * x + 3] : 0;
    return RGBQUAD{bgr[3 * x], bgr[3 * x + 1], bgr[3 * x + 2], alpha};
}

int MaxDifferenceFromPattern(HGLOBAL hDIB)
{
    CPackedDib dib(hDIB);
    // 256 is one more than two bytes can differ by, so an unusable DIB cannot pass for a close
    // match.
    if (!dib.IsValid())
        return 256;
    std::vector<BYTE> bgr(static_cast<size_t>(dib.Width()) * 3);
    int worst = 0;
    for (LONG y = 0; y < dib.Height(); ++y) {
        dib.RowToBgr(y, bgr.data());
        for (LONG x = 0; x < dib.Width(); ++x) {
            const RGBQUAD c = PatternColor(x, y);
            worst = std::max({worst, std::abs(bgr[3 * x] - c.rgbBlue), std::abs(bgr[3 * x + 1] - c.rgbGreen),
                              std::abs(bgr[3 * x + 2] - c.rgbRed)});
        }
    }
    return worst;
}

bool SameColor(const RGBQUAD& a, const RGBQUAD& b)
{
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

::testing::AssertionResult SamePixels(HGLOBAL a, HGLOBAL b, LONG w, LONG h, bool compareAlpha)
{
    for (LONG y = 0; y < h; ++y)
        for (LONG x = 0; x < w; ++x) {
            const RGBQUAD pa = PixelOf(a, x, y);
            const RGBQUAD pb = PixelOf(b, x, y);
            if (!SameColor(pa, pb) || (compareAlpha && pa.rgbReserved != pb.rgbReserved))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
        }
    return ::testing::AssertionSuccess();
}

std::string MagickProgram(const char* name)
{
    for (const char* folder : {"/usr/bin/", "/usr/local/bin/"}) {
        // Only these two folders are searched, not PATH, and the first hit wins.
        const std::string path = std::string(folder) + name;
        if (std::filesystem::exists(path))
            return path;
    }
    return std::string();
}

bool HaveMagick()
{
    return !MagickProgram("convert").empty() && !MagickProgram("identify").empty() &&
           !MagickProgram("compare").empty();
}

int RunCommand(const std::string& command)
{
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    // A command that did not exit normally, for instance one killed by a signal, gives -1, which
    // no real exit status equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string CommandOutput(const std::string& command)
{
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return output;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

long MagickDifferingPixels(const std::string& a, const std::string& b)
{
    // compare prints the metric on its error stream, which CommandOutput merges in; null: discards
    // the difference picture. If the output does not start with a number, strtol leaves end at the
    // beginning and the result is -1.
    const std::string output =
        CommandOutput(MagickProgram("compare") + " -metric AE '" + a + "' '" + b + "' null:");
    char* end = nullptr;
    const long count = std::strtol(output.c_str(), &end, 10);
    return end == output.c_str() ? -1 : count;
}

void WritePatternPpm(const std::string& path, LONG width, LONG height)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (LONG y = 0; y < height; ++y)
        for (LONG x = 0; x < width; ++x) {
            const RGBQUAD c = PatternColor(x, y);
            out.put(static_cast<char>(c.rgbRed)).put(static_cast<char>(c.rgbGreen)).put(static_cast<char>(c.rgbBlue));
        }
}

bool ReadPpm(const std::string& path, PpmPicture& picture)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> picture.width >> picture.height >> maxValue;
    if (!in || magic != "P6" || maxValue != 255 || picture.width <= 0 || picture.height <= 0)
        return false;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more could
    // swallow a first pixel byte that happens to look like a space.
    in.get();
    picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
    in.read(reinterpret_cast<char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
    return static_cast<size_t>(in.gcount()) == picture.rgb.size();
}

int MaxDifferenceFromMagick(HGLOBAL hDIB, const std::string& file)
{
    const ScratchFolder folder;
    const std::string ppm = folder.Path("reference.ppm");
    // [0] picks the first picture of the file, and -depth 8 gives the maximum value of 255 that
    // ReadPpm insists on. 512 means there is no reference to compare with; 1024 means the DIB is
    // invalid or has another size.
    if (RunCommand(MagickProgram("convert") + " '" + file + "[0]' -auto-orient -background black -alpha remove -depth 8 '" + ppm + "'") != 0)
        return 512;
    PpmPicture reference;
    if (!ReadPpm(ppm, reference))
        return 512;
    CPackedDib dib(hDIB);
    if (!dib.IsValid() || dib.Width() != reference.width || dib.Height() != reference.height)
        return 1024;
    std::vector<BYTE> bgr(static_cast<size_t>(dib.Width()) * 3);
    int worst = 0;
    for (LONG y = 0; y < dib.Height(); ++y) {
        dib.RowToBgr(y, bgr.data());
        const BYTE* rgb = reference.rgb.data() + static_cast<size_t>(y) * reference.width * 3;
        // The DIB row is blue, green, red and the PPM is red, green, blue, so the outer components
        // are compared crosswise.
        for (LONG x = 0; x < dib.Width(); ++x)
            worst = std::max({worst, std::abs(bgr[3 * x] - rgb[3 * x + 2]), std::abs(bgr[3 * x + 1] - rgb[3 * x + 1]),
                              std::abs(bgr[3 * x + 2] - rgb[3 * x])});
    }
    return worst;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, which the write-failure tests use to
    // see that no bytes were left behind.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace picture_fixtures
