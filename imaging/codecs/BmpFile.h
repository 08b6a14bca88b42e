// Windows bitmap files: the reader takes the OS/2 core header and the Windows information
// headers, colour tables of up to 8 bits, uncompressed rows of 1 to 32 bits (16-bit and
// bit-field rows are converted through their masks) and RLE8 and RLE4 rows; the writer always
// writes an uncompressed file with a 40-byte information header.
#pragma once

#include "imaging/codecs/ImageCodec.h"

class CBmpFile final : public CImageCodec {
public:
    // The file's picture as a packed DIB that the caller owns, or 0 when the file is no BMP
    // file, is damaged, or the picture is too large. A file that cannot be opened raises the
    // framework's file exception.
    virtual HGLOBAL ReadFile(LPCTSTR path);
    // Writes the DIB (which stays the caller's) as an uncompressed BMP file; 0 when the DIB
    // cannot be locked or its header describes no picture this writer can store. A file that
    // cannot be created or written raises the framework's file exception.
    virtual BOOL WriteFile(LPCTSTR path, HGLOBAL hDIB);

    // Start a new RLE picture: no rows skipped, no pending column, the bitmap not ended.
    void StartRLE();
    // One row of RLE8 or RLE4 data from the buffered reader into `row`, which holds `length`
    // pixels (8 or 4 bits each; the row is cleared first): FALSE when the data run out or an
    // absolute run is cut short. A delta escape leaves the pixels it passes over 0 and may
    // carry the position into later rows; the end-of-bitmap escape leaves the rest of the
    // picture 0.
    BOOL DecodeRLE8Row(BYTE* row, UINT length);
    BOOL DecodeRLE4Row(BYTE* row, UINT length);

private:
    BOOL DecodeRLERow(BYTE* row, UINT length, int bitsPerPixel);

    // RLE state between rows: whole rows a delta jumps over, the column it lands on in the
    // row after them, and whether the end-of-bitmap escape was read.
    UINT m_nSkipRows = 0;
    UINT m_nStartColumn = 0;
    BOOL m_bEndOfBitmap = FALSE;
};
