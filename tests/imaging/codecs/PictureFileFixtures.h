// Pictures for the codec tests: packed DIBs made and read pixel by pixel, a scratch folder,
// and ImageMagick run as the outside program that writes files for us to read and reads the
// files we write (tests that need it skip when it is not installed).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/win/WinTypes.h"

namespace picture_fixtures {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A DIB of the given depth and table whose rows `fill` writes (row 0 is the top).
HGLOBAL MakeDib(LONG width, LONG height, WORD bits, int nColors, const RGBQUAD* table,
                const std::function<void(BYTE* row, LONG yFromTop)>& fill);
// A 24-bit DIB with the test pattern below.
HGLOBAL MakePatternDib(LONG width, LONG height);
// The test pattern: every pixel a different colour of a smooth picture with hard edges.
RGBQUAD PatternColor(LONG x, LONG y);

struct DibFacts {
    LONG width = 0;
    LONG height = 0;
    int bits = 0;
    int colors = 0;
};
DibFacts FactsOf(HGLOBAL hDIB);
// The colour of a pixel (blue, green, red; reserved = alpha for 32-bit DIBs, else 0).
RGBQUAD PixelOf(HGLOBAL hDIB, LONG x, LONG yFromTop);
// The largest difference of any component between the DIB and the pattern.
int MaxDifferenceFromPattern(HGLOBAL hDIB);

bool SameColor(const RGBQUAD& a, const RGBQUAD& b);
// Every pixel of the w x h pictures the same colour (and alpha, when asked); the first that
// differs is named.
::testing::AssertionResult SamePixels(HGLOBAL a, HGLOBAL b, LONG w, LONG h, bool compareAlpha);

// ImageMagick's programs; empty when not installed.
std::string MagickProgram(const char* name);
bool HaveMagick();
// Runs a shell command; its exit status.
int RunCommand(const std::string& command);
// Runs a shell command; what it printed on both streams.
std::string CommandOutput(const std::string& command);
// ImageMagick's count of differing pixels between two files; -1 when it cannot compare.
long MagickDifferingPixels(const std::string& a, const std::string& b);
// Writes the test pattern as a binary PPM that ImageMagick turns into other formats.
void WritePatternPpm(const std::string& path, LONG width, LONG height);

struct PpmPicture {
    LONG width = 0;
    LONG height = 0;
    std::vector<BYTE> rgb;
};
bool ReadPpm(const std::string& path, PpmPicture& picture);
// The largest difference of any component between the DIB and the first picture of the file
// as ImageMagick reads it (transparent parts over black); above 255 when it cannot compare.
int MaxDifferenceFromMagick(HGLOBAL hDIB, const std::string& file);

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

}  // namespace picture_fixtures

#define SKIP_WITHOUT_MAGICK()                                     \
    do {                                                          \
        if (!picture_fixtures::HaveMagick())                                        \
            GTEST_SKIP() << "ImageMagick is not installed";       \
    } while (0)
