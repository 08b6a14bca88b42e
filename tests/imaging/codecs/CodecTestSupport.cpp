/*
 * Gives the codec tests their scratch files, DIBs with known pixels, and ways to compare pictures.
 * MakeDib turns a function of x and y into a DIB, and DibView reads one back with y counted from
 * the top, whichever way its rows are stored. RgbPicture is the common form for comparisons, with
 * a pixel as 0xRRGGBB; PPM files carry it to and from ImageMagick, which is run through the shell.
 */
#include "tests/imaging/codecs/CodecTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "imaging/codecs/ImageCodec.h"
#include "platform/win/GlobalMemory.h"

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillomark-codec-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer with a closing zero. If
    // it fails, m_path is not set and the destructor removes nothing.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()))
        m_path = buffer.data();
}

ScratchFolder::~ScratchFolder()
{
    // With an error code remove_all reports a failed removal there instead of throwing, which must
    // not happen in a destructor.
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

void WriteBytes(const std::string& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<BYTE> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns a handle the caller has to free, or null if the DIB cannot be created. The pixel
// function gives a table index up to 8 bits and a colour as 0xRRGGBB above.
HGLOBAL MakeDib(int width, int height, int bits, const std::vector<BYTE>& palette, const PixelFunction& pixel)
{
    // The palette may have another length than the codec expects: a short one is filled up with
    // zeros, a long one cut off.
    std::vector<BYTE> full(CImageCodec::kPaletteBytes, 0);
    std::copy(palette.begin(), palette.begin() + std::min(palette.size(), full.size()), full.begin());
    CImageCodec codec;
    HGLOBAL hDIB = codec.CreateDIB(width, height, full.data(), static_cast<WORD>(bits));
    if (!hDIB)
        return nullptr;
    codec.m_bKeep = TRUE;
    auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(hDIB));
    const size_t rowSize = static_cast<size_t>(CImageCodec::RowSize(width, header->biBitCount));
    BYTE* bitsStart = CImageCodec::PixelBits(header);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom up, so y = 0 goes to the last row in memory.
        BYTE* row = bitsStart + rowSize * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const DWORD value = pixel(x, y);
            // Pixels of 1 and 4 bits share a byte and are ORed in, which relies on the pixel
            // memory starting as zeros. The leftmost pixel takes the highest bits: at 1 bit, x = 9
            // sets 0x40 in byte 1; at 4 bits, an even x takes the high nibble.
            switch (header->biBitCount) {
            case 1:
                if (value & 1)
                    row[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
                break;
            case 4: row[x / 2] |= static_cast<BYTE>((x & 1) ? (value & 15) : (value & 15) << 4); break;
            case 8: row[x] = static_cast<BYTE>(value); break;
            case 24:
                row[3 * x] = static_cast<BYTE>(value);
                row[3 * x + 1] = static_cast<BYTE>(value >> 8);
                row[3 * x + 2] = static_cast<BYTE>(value >> 16);
                break;
            default:
                row[4 * x] = static_cast<BYTE>(value);
                row[4 * x + 1] = static_cast<BYTE>(value >> 8);
                row[4 * x + 2] = static_cast<BYTE>(value >> 16);
                row[4 * x + 3] = static_cast<BYTE>(value >> 24);
                break;
            }
        }
    }
    GlobalUnlock(hDIB);
    return hDIB;
}

// A DibView on the handle has to be gone by now, as it unlocks the memory in its own destructor.
OwnedDib::~OwnedDib()
{
    if (m_hDIB)
        GlobalFree(m_hDIB);
}

void AppendWord(std::vector<BYTE>& bytes, unsigned value)
{
    bytes.push_back(static_cast<BYTE>(value));
    bytes.push_back(static_cast<BYTE>(value >> 8));
}

// Writes the low 32 bits, lowest byte first, also where unsigned long has 64 bits. AppendWord does
// the same for 16 bits, so 0x4D42 comes out as the letters BM.
void AppendDword(std::vector<BYTE>& bytes, unsigned long value)
{
    AppendWord(bytes, static_cast<unsigned>(value & 0xFFFF));
    AppendWord(bytes, static_cast<unsigned>((value >> 16) & 0xFFFF));
}

// The memory stays locked for as long as the view exists. A null handle gives a view without a
// header, on which the pixel and table methods must not be called.
DibView::DibView(HGLOBAL hDIB)
    : m_hDIB(hDIB), m_header(hDIB ? static_cast<BITMAPINFOHEADER*>(GlobalLock(hDIB)) : nullptr)
{
}

DibView::~DibView()
{
    if (m_header)
        GlobalUnlock(m_hDIB);
}

const BYTE* DibView::Row(int y) const
{
    const size_t rowSize = static_cast<size_t>(CImageCodec::RowSize(m_header->biWidth, m_header->biBitCount));
    // A negative height marks rows stored from the top. Otherwise the order is turned round: with
    // a height of 3, y = 0 is memory row 2.
    const int memoryRow = m_header->biHeight < 0 ? y : Height() - 1 - y;
    return CImageCodec::PixelBits(m_header) + rowSize * static_cast<size_t>(memoryRow);
}

DWORD DibView::Raw(int x, int y) const
{
    const BYTE* row = Row(y);
    switch (Bits()) {
    // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return (x & 1) ? row[x / 2] & 15 : row[x / 2] >> 4;
    case 8: return row[x];
    case 24: return DWORD(row[3 * x]) | (DWORD(row[3 * x + 1]) << 8) | (DWORD(row[3 * x + 2]) << 16);
    default:
        return DWORD(row[4 * x]) | (DWORD(row[4 * x + 1]) << 8) | (DWORD(row[4 * x + 2]) << 16) |
               (DWORD(row[4 * x + 3]) << 24);
    }
}

RGBQUAD DibView::TableEntry(int index) const
{
    // The table begins right after the header, whose length is taken from biSize. The index has to
    // lie within the table.
    const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(m_header) + m_header->biSize);
    return table[index];
}

// Gives 0xRRGGBB at each depth, through the table up to 8 bits. The fourth byte of a 32-bit pixel
// is dropped, so it plays no part in comparisons.
DWORD DibView::Color(int x, int y) const
{
    const DWORD raw = Raw(x, y);
    if (Bits() > 8)
        return raw & 0xFFFFFF;
    const RGBQUAD entry = TableEntry(static_cast<int>(raw));
    return (DWORD(entry.rgbRed) << 16) | (DWORD(entry.rgbGreen) << 8) | entry.rgbBlue;
}

RgbPicture ReadPpm(const std::string& path)
{
    RgbPicture picture;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> picture.width >> picture.height >> maxval;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more could
    // swallow a first pixel byte such as 0x0A.
    in.get();
    // A maximum of 255 means one byte per channel, which the size computed below depends on. A
    // wrong header or missing pixels give a default picture.
    if (!in || magic != "P6" || maxval != 255 || picture.width <= 0 || picture.height <= 0)
        return {};
    std::vector<unsigned char> bytes(static_cast<size_t>(picture.width) * picture.height * 3);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        return {};
    picture.pixels.resize(bytes.size() / 3);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = (DWORD(bytes[3 * i]) << 16) | (DWORD(bytes[3 * i + 1]) << 8) | bytes[3 * i + 2];
    return picture;
}

void WritePpm(const std::string& path, const RgbPicture& picture)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
    for (DWORD pixel : picture.pixels) {
        const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
        out.write(rgb, 3);
    }
}

// Returns an empty string if the pictures match, else a text on the first difference from the top
// left, so that a failed EXPECT_EQ shows where it is. Sizes are compared first because the loop
// reads both pictures at the same positions.
std::string CompareWithPicture(HGLOBAL hDIB, const RgbPicture& picture)
{
    DibView view(hDIB);
    if (!view.Valid())
        return "no picture";
    if (view.Width() != picture.width || view.Height() != picture.height) {
        std::ostringstream text;
        text << "size " << view.Width() << "x" << view.Height() << ", expected " << picture.width << "x"
             << picture.height;
        return text.str();
    }
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (view.Color(x, y) != picture.At(x, y)) {
                std::ostringstream text;
                text << std::hex << "pixel (" << std::dec << x << ", " << y << ") is " << std::hex << view.Color(x, y)
                     << ", expected " << picture.At(x, y);
                return text.str();
            }
    return {};
}

bool HaveImageMagick()
{
    // The static makes the search run once per process; later calls reuse the answer.
    static const bool found = [] {
        for (const char* tool : {"/usr/bin/convert", "/usr/bin/identify", "/usr/bin/compare"})
            if (!std::filesystem::exists(tool))
                return false;
        return CommandOutput("/usr/bin/convert -version 2>/dev/null").find("ImageMagick") != std::string::npos;
    }();
    return found;
}

int RunCommand(const std::string& command)
{
    const int status = std::system(command.c_str());
    // A command that did not exit by itself, for example one ended by a signal, has no exit code
    // and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Collects standard output only; a command whose result goes to the error stream has to redirect
// it. Empty if the pipe cannot be opened.
std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

// Keeps spaces in a path from splitting the shell argument. The text must not contain a single
// quote, which would end the quoting.
std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

RgbPicture PictureOf(HGLOBAL hDIB)
{
    DibView view(hDIB);
    RgbPicture picture;
    picture.width = view.Width();
    picture.height = view.Height();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(view.Color(x, y));
    return picture;
}

ImageMagickReading ReadInImageMagick(const std::string& file, HGLOBAL expected, const ScratchFolder& folder)
{
    const std::string ppm = folder.Path("expected.ppm");
    WritePpm(ppm, PictureOf(expected));
    ImageMagickReading reading;
    reading.size = CommandOutput("/usr/bin/identify -format '%w %h' " + Quoted(file));
    // compare prints its metric, the number of differing pixels, to the error stream, hence the
    // redirection. The null: output drops the difference image.
    reading.differingPixels =
        CommandOutput("/usr/bin/compare -metric AE " + Quoted(file) + " " + Quoted(ppm) + " null: 2>&1");
    return reading;
}

bool WriteWithImageMagick(const std::string& source, const std::string& options, const std::string& coder,
                          const std::string& file)
{
    // The options are left unquoted so that the shell splits them into separate arguments. The
    // coder prefix decides the format, whatever the file's extension.
    return RunCommand("/usr/bin/convert " + Quoted(source) + " " + options + " " + coder + ":" + Quoted(file)) == 0;
}

RgbPicture ImageMagickPixels(const std::string& file, const ScratchFolder& folder)
{
    const std::string ppm = folder.Path("read.ppm");
    // The depth of 8 gives the maximum of 255 that ReadPpm insists on. If the conversion fails,
    // the default picture returned makes the later comparison fail on the size.
    if (RunCommand("/usr/bin/convert " + Quoted(file) + " -depth 8 ppm:" + Quoted(ppm)) != 0)
        return {};
    return ReadPpm(ppm);
}
