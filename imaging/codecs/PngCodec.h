// PNG files: reading and writing handed to the PNG library as they are.
#pragma once

#include "imaging/codecs/ImageCodec.h"

class CPngCodec final : public CImageCodec {
public:
    // The packed DIB the library made (the caller's), or 0.
    virtual HGLOBAL ReadFile(LPCTSTR path);
    // 1 when written, 0 on failure; the DIB stays the caller's.
    virtual BOOL WriteFile(LPCTSTR path, HGLOBAL hDIB);
};
