// Targa files: colour-mapped, true-colour and greyscale pictures, uncompressed or run-length
// encoded, of 1, 8, 15, 16, 24 or 32 bits per pixel. Deeper pixels are read into 24-bit DIBs
// (alpha dropped). The writer writes 1-bit pictures as greyscale files, 4- and 8-bit ones as
// colour-mapped files with a 256-entry map, and every deeper one as 24-bit true colour.
#pragma once

#include <vector>

#include "imaging/codecs/ImageCodec.h"

class CTgaCodec final : public CImageCodec {
public:
    static constexpr UINT kHeaderSize = 18;
    // Bit 5 of the descriptor: the first row is the top row; bit 4: rows run right to left.
    static constexpr BYTE kTopFirst = 0x20;
    static constexpr BYTE kRightToLeft = 0x10;
    // The integer part of i x 255 / 31: the 5-bit levels of 15- and 16-bit pixels and maps.
    static const BYTE kFiveBitLevels[32];

    // The 18-byte header as read.
    struct Header {
        BYTE idLength = 0;
        BYTE colorMapType = 0;
        BYTE imageType = 0;
        WORD firstEntry = 0;
        WORD mapLength = 0;
        BYTE mapEntrySize = 0;
        WORD width = 0;
        WORD height = 0;
        BYTE depth = 0;
        BYTE descriptor = 0;
    };
    static Header ParseHeader(const BYTE* bytes);
    // Whether the header describes a picture this reader decodes: image types 1, 2, 3 and
    // their run-length forms 9, 10, 11 with a depth that type can have (8 for colour maps,
    // 15, 16, 24 or 32 for true colour, 1 or 8 for grey), a colour-map type of 0 or 1, and a
    // width and height that are not 0.
    static bool IsReadable(const Header& header);
    // The depth of the DIB a read makes: 24 above 8 bits, else the file's.
    static WORD DibBitCount(const Header& header);

    // The file's picture as a packed DIB that the caller owns, or 0. A file that cannot be
    // opened raises the framework's file exception.
    virtual HGLOBAL ReadFile(LPCTSTR path);
    // Writes the DIB (which stays the caller's): TRUE when the whole file is written; FALSE
    // when the DIB is unusable, too large for the format (65535 pixels a side) or a write
    // fails (the partial file is removed). A file that cannot be created raises the
    // framework's file exception.
    virtual BOOL WriteFile(LPCTSTR path, HGLOBAL hDIB);

    // One row of the current file into the buffer in DIB form; FALSE when the data end early.
    BOOL ReadRow(BYTE* buffer, const Header& header);
    // Reverses the row's pixels when the descriptor says rows run right to left.
    static void MirrorRow(BYTE* buffer, const Header& header);

private:
    bool ReadColorMap(const Header& header, BYTE* palette);
    bool SkipBytes(size_t count);
    bool HasRoomForRows(const Header& header);
    BOOL ReadRawRow(BYTE* buffer, const Header& header);
    BOOL ReadPackedRow(BYTE* buffer, const Header& header);
    // One pixel value of the current packet through the byte buffer, in DIB form.
    bool ReadPackedPixel(BYTE* out, int depth);

    // The file bytes of one uncompressed row.
    std::vector<BYTE> m_fileRow;
};
