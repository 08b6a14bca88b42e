// JPEG files: read through the JPEG library's properties record into a 24-bit DIB; written by
// the JPEG library at the quality the user confirms in the JPEG Quality dialog at every write.
#pragma once

#include "imaging/codecs/ImageCodec.h"

class CJpegCodec final : public CImageCodec {
public:
    // The bottom-up 24-bit DIB (no colour table) of a greyscale, colour or CMYK file, or 0
    // after the message "Error opening JPEG file".
    virtual HGLOBAL ReadFile(LPCTSTR path);
    // Asks for the quality; the library's result, or 0 (nothing written) when the dialog is
    // cancelled. The confirmed quality becomes the setting for the next write.
    virtual BOOL WriteFile(LPCTSTR path, HGLOBAL hDIB);

    HGLOBAL ReadJpeg(LPCTSTR path);

    // A new block of `size` bytes with the 40-byte header copied and the rows in reverse
    // order; 0 on failure or when the block holds no such picture.
    static HGLOBAL FlipRows(HGLOBAL hDIB, size_t size);
    // In place over |height| rows of width x 4 bytes: (c0, c1, c2, a) becomes
    // (c2 * a, c1 * a, c0 * a, a), each product rounded to the nearest of 0 to 255.
    static void PremultiplyAlpha(BYTE* pixels, LONG width, LONG height);
    // In place over |height| rows padded to 4 bytes: the first and third byte of every pixel
    // of `channels` bytes change places.
    static void SwapRedBlue(BYTE* pixels, LONG width, LONG height, int channels);

    // The application's JPEG quality setting, which the application registers when it starts;
    // without it the codec keeps one of its own (starting at 30).
    static void SetQualitySetting(int* pQuality);
    static int& QualitySetting();

    static constexpr char kOpenErrorMessage[] = "Error opening JPEG file";
};
