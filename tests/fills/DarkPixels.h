// Counting the dark pixels of a test surface: where drawn text, lines and marks landed.
#pragma once

#include "tests/fills/FillTestSupport.h"

namespace fill_test {

inline bool IsDark(COLORREF c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
}

// Dark pixels in the columns [x0, x1) and rows [y0, y1).
inline int DarkPixelsIn(const Surface& surface, int x0, int x1, int y0, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += IsDark(surface.Pixel(x, y)) ? 1 : 0;
    return count;
}

}  // namespace fill_test
