// PC Paintbrush files: a 128-byte header, the scan lines run-length encoded plane by plane,
// and for 256-colour files a trailing palette. The reader takes monochrome, 16-colour planar
// and packed, 256-colour and 24-bit (three-plane) files; the writer writes version 5 files of
// 1, 4, 8 or 24 bits (deeper pictures are written as 24 bits).
#pragma once

#include "imaging/codecs/ImageCodec.h"

class CPcxCodec final : public CImageCodec {
public:
    static constexpr int kHeaderSize = 128;

    // The file's picture as a packed DIB that the caller owns, or 0. A file that cannot be
    // opened raises the framework's file exception.
    virtual HGLOBAL ReadFile(LPCTSTR path);
    // Writes the DIB (which stays the caller's); 0 when it cannot be locked or no memory is
    // left. A file that cannot be created or written raises the framework's file exception.
    virtual BOOL WriteFile(LPCTSTR path, HGLOBAL hDIB);

    // One scan line of `length` bytes (all planes) through the buffered reader; FALSE when the
    // data end early or a run crosses the end of the line.
    BOOL DecodeRow(BYTE* buffer, UINT length);
    // One plane line through the buffered writer; always TRUE.
    BOOL EncodeRow(const BYTE* line, UINT length);

    // The 16 colours of version 3 files, as red, green, blue triplets.
    static const BYTE kDefaultPalette[48];
};
