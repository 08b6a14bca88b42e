// One arrowhead of lines and curves: its two angles in radians and its size in outline widths.
#pragma once

#include "platform/win/WinTypes.h"

struct ArrowStyle {
    double angle1 = 0.0;
    double angle2 = 0.0;
    LONG size = 0;
};
