// A colour of the colour pickers with its entry in the program's logical palette.
#pragma once

#include "platform/win/WinTypes.h"

struct PaletteColor {
    COLORREF colour = 0;
    LONG paletteIndex = 0;
};
