// Pictures the picture-file fuzz targets write back: only small ones, so that a few bytes that
// claim a large picture do not make every run slow.
#pragma once

#include "platform/win/WinTypes.h"

class FuzzPicture {
public:
    static bool IsSmall(HGLOBAL hDIB);
};
