// The settings the Contour roll-up starts from, in the contour record's order.
#pragma once

#include "platform/win/WinTypes.h"

struct ContourDefaults {
    LONG offset = 28;
    LONG steps = 5;
    COLORREF startColour = 0x000000;
    COLORREF endColour = 0xFFFFFF;
    LONG direction = 0;
    LONG method = 0;
};
