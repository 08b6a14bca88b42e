// The point of a segment found nearest to a click, kept for the node commands that insert a
// node there.
#pragma once

#include "platform/mfc/Point.h"

struct CSegmentHit {
    LONG subpath = 0;
    LONG segment = 0;
    CPoint point{0, 0};
    double t = 0.0;
};
