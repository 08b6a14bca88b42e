// The common base of the picture file codecs. A codec turns a picture file into a packed DIB
// in movable global memory (a 40-byte BITMAPINFOHEADER, the RGBQUAD colour table, then the
// rows bottom first, each padded to 4 bytes) and a packed DIB into a picture file. The base
// holds what every codec needs: the DIB a read makes, a 2048-byte buffer over the open file
// with buffered and direct byte and WORD operations (little-endian), the making of a DIB with
// a colour table, the copying of palettes between RGB triplet lists and a DIB's colour table,
// and row access to a bottom-up DIB in top-down order.
//
// A codec object serves one ReadFile or WriteFile call and is deleted through its own class:
// the base has no virtual operations, and the codec classes are final.
#pragma once

#include <cstdint>

#include "platform/gdi/GdiTypes.h"
#include "platform/win/WinTypes.h"

class CFile;

class CImageCodec {
public:
    // The codec error codes. The GIF decoder and encoder return them as their results.
    enum : WORD {
        kErrorNone = 0,
        kErrorOpen = 1,
        kErrorCorrupt = 2,
        kErrorRead = 3,
        kErrorMemory = 4,
        kErrorUnsupported = 5,
        kErrorCreate = 6,
        kErrorWrite = 7,
        kErrorTooManyBits = 8,
    };
    // What the byte readers give when the file has no more bytes; data bytes are 0 to 255.
    static constexpr int kEndOfFile = -1;
    static constexpr UINT kBufferSize = 2048;
    // A palette list: at most 256 RGB triplets, red first.
    static constexpr int kPaletteEntries = 256;
    static constexpr int kPaletteBytes = 3 * kPaletteEntries;
    // No picture is made larger than this many pixels, as the GDI layer does; a file that
    // claims more is refused before anything is allocated for it.
    static constexpr uint64_t kMaxPixels = uint64_t(256) << 20;

    CImageCodec();
    ~CImageCodec();
    CImageCodec(const CImageCodec&) = delete;
    CImageCodec& operator=(const CImageCodec&) = delete;

    // The text of a codec error code.
    static LPCSTR ErrorText(WORD code);

    // Clears the error, the keep flag, the DIB handle (without freeing it) and the buffer.
    void Reset();

    // A new zeroed packed DIB (40-byte header, 2^bits colours for 8 bits or fewer, taken from
    // the palette list, which then holds that many triplets) stored in m_hDIB; 0 when the size
    // is not positive, exceeds kMaxPixels, or the memory cannot be had (nothing stays
    // allocated then). The bit count is normalised first.
    HGLOBAL CreateDIB(LONG width, LONG height, const BYTE* palette, WORD bits);
    // 1 gives 1; 2 to 4 give 4; 5 to 8 give 8; 9 to 24 give 24; every other value gives 32.
    static WORD NormalizeBitCount(WORD bits);
    // Bytes of one DIB row, ((bits * width + 31) / 32) * 4, computed without overflow; 0 for
    // a width that is not positive.
    static uint64_t RowSize(LONG width, WORD bits);
    // Zeroes the bits of a row beyond its `width` pixels, up to the row size.
    static void ClearRowPadding(BYTE* row, LONG width, WORD bits, size_t rowSize);
    // Whether a width and a row count make a picture this program accepts.
    static bool IsAcceptableSize(int64_t width, int64_t height);

    // Two triplets: black, then white.
    static void SetBlackWhitePalette(BYTE* palette);
    // The colour table of a locked DIB of 8 bits or fewer into triplets, and back (reserved
    // bytes untouched); both return the count, 2^bits but at most the table the header has
    // room for (its colours used when that is smaller) and at most 256.
    static int GetPaletteRGB(const BITMAPINFOHEADER* header, BYTE* palette);
    static int SetPaletteRGB(BITMAPINFOHEADER* header, const BYTE* palette);
    // Entries of a DIB's colour table: colours used, or 2^bits when that is 0, for 8 bits or
    // fewer; at most 256; 0 above 8 bits.
    static int ColorTableEntries(const BITMAPINFOHEADER* header);

    // Little-endian numbers in a byte array.
    static WORD LittleWord(const BYTE* bytes);
    static DWORD LittleDword(const BYTE* bytes);

    // The next buffered read refills the buffer from the file.
    void ResetBuffer();
    // Buffered read of one byte: 0 to 255, or kEndOfFile (again on every further call).
    int GetByte();
    // Two GetByte, low byte first: 0 to 65535, or kEndOfFile when either byte is missing.
    int GetWord();
    // One byte straight from the file: 0 to 255, or kEndOfFile when none could be read.
    int ReadByteDirect();
    // Two ReadByteDirect, low byte first: 0 to 65535, or kEndOfFile.
    int ReadWordDirect();
    // Buffered write of the low byte of the value; 0xFFFF writes out the waiting bytes
    // instead. Returns the value.
    WORD PutByte(WORD value);
    // The low byte straight to the file. Returns the value.
    WORD PutByteDirect(WORD value);

    // Copies one row size of bytes from the buffer into the DIB row `row` counted from the
    // top, or that row into the buffer. A row outside the picture copies nothing and gives
    // FALSE.
    static BOOL GetRowTopDown(BITMAPINFOHEADER* header, const BYTE* buffer, LONG row);
    static BOOL PutRowTopDown(const BITMAPINFOHEADER* header, BYTE* buffer, LONG row);
    // Where the pixels of a locked packed DIB start: after the header and its colour table.
    static BYTE* PixelBits(BITMAPINFOHEADER* header);
    static const BYTE* PixelBits(const BITMAPINFOHEADER* header);
    static size_t PixelOffset(const BITMAPINFOHEADER* header);
    // Whether a locked DIB that a caller hands to a writer describes a picture whose pixels
    // lie inside its block of `blockSize` bytes: an information header, a positive width, a
    // height, 1, 4, 8, 16, 24 or 32 bits, uncompressed or bit-field rows, a size within
    // kMaxPixels.
    static bool IsUsableDIB(const BITMAPINFOHEADER* header, size_t blockSize);

    BYTE m_buffer[kBufferSize];
    // Reading: bytes of the buffer not yet handed out; writing: bytes waiting in the buffer.
    UINT m_nCount = 0;
    // Reading: index of the next byte to hand out.
    int m_nPos = 0;
    WORD m_nError = kErrorNone;
    // Set when the DIB has been handed to the caller; the destructor then leaves it alone.
    BOOL m_bKeep = FALSE;
    // The open file of the byte operations; not owned.
    CFile* m_pFile = nullptr;
    // The DIB made by CreateDIB; owned until m_bKeep is set.
    HGLOBAL m_hDIB = nullptr;
};
