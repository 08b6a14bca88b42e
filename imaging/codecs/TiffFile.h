// TIFF files over libtiff, as the TIFF codec expects its library to read and write them.
//
// Read (the first picture of the file): palette and grey pictures of 1, 4 and 8 bits keep their
// depth with their table (2-bit ones widen to 8), 8-bit RGB becomes 24-bit (32-bit with an
// alpha sample); every other layout libtiff knows (tiles, planes, YCbCr, CMYK, 16-bit samples,
// other orientations) goes through its RGBA reader into 24 or 32 bits.
// Write: 1-bit black-and-white pictures as bilevel files, other 1-, 4- and 8-bit ones as
// palette files, 16- and 24-bit as RGB, 32-bit as RGBA when their alpha bytes are used, else
// RGB; all LZW-compressed.
#pragma once

#include "platform/win/WinTypes.h"

class CTiffFile {
public:
    // A new packed DIB, or null when the file cannot be opened or is not a sound TIFF.
    static HGLOBAL ReadGraphicFile(LPCSTR path);
    // 1 when written, 0 when the DIB is unusable or the file cannot be written (a partial
    // file is removed). The third argument is the program's constant 75; the lossless
    // compression used has no quality to take from it.
    static WORD WriteGraphicFile(LPCSTR path, HGLOBAL hDIB, int nQuality);
};
