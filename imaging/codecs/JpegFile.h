// JPEG writing over libjpeg-turbo, as the JPEG codec expects its library to write: a packed
// DIB at a quality of 1 to 100. Pictures whose colour table is all greys are written as
// greyscale files, every other one as colour.
#pragma once

#include <vector>

#include "platform/win/WinTypes.h"

class CJpegFile {
public:
    // Nonzero when written; 0 when the DIB is unusable or the file cannot be written (a
    // partial file is removed). Qualities outside 1 to 100 are brought into that range.
    static WORD WriteGraphicFile(LPCSTR path, HGLOBAL hDIB, int nQuality);
    // A colour JPEG stream in memory of `height` rows of `width` red, green, blue triplets,
    // the rows in the order given; false (and `out` empty) when it cannot be made. Qualities
    // outside 1 to 100 are brought into that range.
    static bool EncodeRgb(const BYTE* pRgb, int width, int height, int nQuality, std::vector<BYTE>& out);
};
