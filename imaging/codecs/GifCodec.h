// GIF files (87a and 89a, with variable-length LZW): the reader makes a packed DIB of 1, 4 or
// 8 bits from the file's last image and tells whether the file marked a transparent index;
// the writer writes a DIB of 8 bits or fewer as a GIF89a file of one image, optionally with a
// transparent index.
#pragma once

#include "imaging/codecs/ImageCodec.h"

class CGifCodec final : public CImageCodec {
public:
    static constexpr int kHashSize = 5003;
    static constexpr int kMaxCodes = 4096;
    static constexpr int kBlockBytes = 256;

    CGifCodec();
    ~CGifCodec();

    // The file's last image as a packed DIB that the caller owns, or 0. Afterwards
    // m_bTransparent, m_nTransparentIndex and m_crTransparent describe its transparency. A
    // file that cannot be opened raises the framework's file exception.
    virtual HGLOBAL ReadFile(LPCTSTR path);
    // Writes the DIB (which stays the caller's); 0 for a DIB that cannot be locked, of more
    // than 8 bits, or without memory for the tables. The caller sets m_bTransparent and
    // m_nTransparentIndex first.
    virtual BOOL WriteFile(LPCTSTR path, HGLOBAL hDIB);

    // One extension block after its 0x21 introducer.
    void ReadExtension();
    // The image data after the minimum code size into the locked DIB: kErrorNone when the end
    // code was reached (or the picture is full), kErrorCorrupt, or kErrorMemory. The rows
    // decoded before damage stay in the DIB.
    WORD DecodeImage(int minimumCodeSize, BITMAPINFOHEADER* dib, BYTE imageFlags);

    // Writer steps.
    void WriteScreenHeader(const BITMAPINFOHEADER* dib, LPCSTR signature);
    void WriteGraphicControl(int transparentIndex);
    void WriteImageDescriptor(const BITMAPINFOHEADER* dib);
    WORD EncodeImage(const BITMAPINFOHEADER* dib);
    void ResetTable(int codeSize);
    void OutputCode(int code);
    void FlushBlock(int count);

    // The order in which an image's rows arrive: plain top to bottom, or the four interlace
    // passes (rows 0, 8, ..., then 4, 12, ..., then 2, 6, ..., then 1, 3, ...). The rows of a
    // picture of `height` rows in arrival order.
    static void RowOrder(int height, bool interlaced, int* rows);

    // Read: a graphic control extension with the transparent flag was met. Write: emit one.
    BOOL m_bTransparent = FALSE;
    // The transparent colour index (read: from the last such extension; write: the caller's).
    int m_nTransparentIndex = 0;
    // After a read with m_bTransparent set and the index inside the colour table: its colour.
    COLORREF m_crTransparent = 0;

private:
    bool AllocateEncoderTables();
    void FreeEncoderTables();
    void SkipSubBlocks();
    BOOL ReadColorTable(int bits, BYTE* palette);

    // Encoder tables, per hash slot: the prefix code, the code assigned (0: empty) and the
    // appended pixel.
    int* m_pHashPrefix = nullptr;
    int* m_pHashCode = nullptr;
    BYTE* m_pHashPixel = nullptr;
    // The data sub-block being built (with room for a code spilling past it).
    BYTE m_block[kBlockBytes + 4] = {};
    int m_nCodeSize = 0;
    int m_nClearCode = 0;
    int m_nEndCode = 0;
    int m_nBits = 0;
    int m_nCodeLimit = 0;
    int m_nNextCode = 0;
    // Set by DecodeImage when it has read the image data's block terminator.
    BOOL m_bDataEnded = FALSE;
};
