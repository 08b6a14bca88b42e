// What the codec tests share: a scratch folder, packed DIBs made and inspected pixel by pixel,
// and ImageMagick (found at run time; tests that need it skip without it) to write files of
// other programs and to read ours back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/GdiTypes.h"
#include "platform/win/WinTypes.h"

// A folder of its own for one test, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    std::string Path(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes);
std::vector<BYTE> ReadBytes(const std::string& path);

// A packed DIB of the codecs' form (the bit count as CreateDIB normalises it) whose colour
// table holds `palette` (triplets red, green, blue; the rest black) and whose pixel at (x, y),
// y counted from the top, is `pixel(x, y)`: an index for 8 bits or fewer, else 0xRRGGBB (and
// alpha in the top byte for 32 bits).
using PixelFunction = std::function<DWORD(int x, int y)>;
HGLOBAL MakeDib(int width, int height, int bits, const std::vector<BYTE>& palette, const PixelFunction& pixel);

// A DIB handle that a test owns and frees.
class OwnedDib {
public:
    explicit OwnedDib(HGLOBAL hDIB = nullptr) : m_hDIB(hDIB) {}
    ~OwnedDib();
    OwnedDib(const OwnedDib&) = delete;
    OwnedDib& operator=(const OwnedDib&) = delete;
    HGLOBAL get() const { return m_hDIB; }
    explicit operator bool() const { return m_hDIB != nullptr; }

private:
    HGLOBAL m_hDIB;
};

// Little-endian bytes appended to a vector.
void AppendWord(std::vector<BYTE>& bytes, unsigned value);
void AppendDword(std::vector<BYTE>& bytes, unsigned long value);

// A locked DIB, read as a picture.
class DibView {
public:
    explicit DibView(HGLOBAL hDIB);
    ~DibView();
    bool Valid() const { return m_header != nullptr; }
    const BITMAPINFOHEADER& Header() const { return *m_header; }
    int Width() const { return m_header->biWidth; }
    int Height() const { return m_header->biHeight < 0 ? -m_header->biHeight : m_header->biHeight; }
    int Bits() const { return m_header->biBitCount; }
    // The raw value of a pixel: its index for 8 bits or fewer, else 0xRRGGBB (with the fourth
    // byte of a 32-bit pixel on top).
    DWORD Raw(int x, int y) const;
    // The colour of a pixel as 0xRRGGBB, through the colour table for 8 bits or fewer.
    DWORD Color(int x, int y) const;
    RGBQUAD TableEntry(int index) const;
    const BYTE* Row(int y) const;

private:
    HGLOBAL m_hDIB;
    BITMAPINFOHEADER* m_header;
};

// The pixels of a binary PPM file (P6, maxval 255) as 0xRRGGBB, top row first; empty when
// the file is no such file.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;
    DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
RgbPicture ReadPpm(const std::string& path);
void WritePpm(const std::string& path, const RgbPicture& picture);
// Every pixel of the DIB against the picture; an empty string when they are the same, else
// where they first differ.
std::string CompareWithPicture(HGLOBAL hDIB, const RgbPicture& picture);

// The DIB's colours as a picture.
RgbPicture PictureOf(HGLOBAL hDIB);

// ImageMagick's programs in /usr/bin (another `convert` on the path may be a stand-in).
bool HaveImageMagick();
// Runs a command through the shell; its exit status.
int RunCommand(const std::string& command);
// A command's standard output.
std::string CommandOutput(const std::string& command);
std::string Quoted(const std::string& text);

// ImageMagick's reading of a file of ours: its "width height", and how many of its pixels
// differ from the DIB's colours (compare -metric AE).
struct ImageMagickReading {
    std::string size;
    std::string differingPixels;
};
ImageMagickReading ReadInImageMagick(const std::string& file, HGLOBAL expected, const ScratchFolder& folder);

// A picture written by ImageMagick: `convert source options coder:file`; false when convert
// fails. The pixels of the same file as ImageMagick reads them.
bool WriteWithImageMagick(const std::string& source, const std::string& options, const std::string& coder,
                          const std::string& file);
RgbPicture ImageMagickPixels(const std::string& file, const ScratchFolder& folder);
