// One end of an elliptical arc: a quarter of the ellipse and the Bezier parameter on it, so
// that the end follows every transformation of the ellipse's corner frame unchanged.
#pragma once

#include "platform/win/WinTypes.h"

struct ArcEnd {
    UINT quarter = 0;   // 0..3
    double t = 0.0;     // 0..1 on that quarter

    bool operator==(const ArcEnd& other) const { return quarter == other.quarter && t == other.t; }
    bool operator!=(const ArcEnd& other) const { return !(*this == other); }
};
