// TIFF files: reading and writing handed to the TIFF library.
#pragma once

#include "imaging/codecs/ImageCodec.h"

class CTifCodec final : public CImageCodec {
public:
    // What the library's writer is given with every picture.
    static constexpr int kWriteArgument = 75;

    // The packed DIB the library made (the caller's), or 0 when the file cannot be read.
    virtual HGLOBAL ReadFile(LPCTSTR path);
    // The library's result: nonzero when written. The DIB stays the caller's.
    virtual BOOL WriteFile(LPCTSTR path, HGLOBAL hDIB);
};
