// PNG files over libpng, as the PNG codec expects its library to read and write them: a file
// becomes a new packed DIB the caller owns, and a packed DIB is written as a file.
//
// Read: palette and grey pictures of 1, 4 and 8 bits keep their depth with their table (2-bit
// ones widen to 8 bits), RGB becomes 24-bit, pictures with alpha 32-bit with the alpha byte
// unpremultiplied; 16-bit samples are cut to 8. Write: 1-, 4- and 8-bit DIBs as palette
// pictures, 16- and 24-bit as RGB, 32-bit as RGBA when their alpha bytes are used, else RGB.
#pragma once

#include "platform/win/WinTypes.h"

struct png_struct_def;

class CPngFile {
public:
    // A new packed DIB, or null when the file cannot be opened or is not a sound PNG.
    static HGLOBAL ReadGraphicFile(LPCSTR path);
    // 1 when written, 0 when the DIB is unusable or the file cannot be written (a partial
    // file is removed). The DIB stays the caller's.
    static WORD WriteGraphicFile(LPCSTR path, HGLOBAL hDIB);
    // The deflate level and row filter of every PNG written: deflate's fastest level over the
    // "up" filter for RGB rows (flat drawings shrink to almost nothing), no filter for palette
    // rows. A page at 300 dpi is written about four times as fast as with libpng's defaults.
    static void SetWriteCompression(png_struct_def* png, bool palette);
};
