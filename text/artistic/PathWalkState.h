// The state of one walk along a path: where the glyph being fitted begins and where the walk
// found its end, each as a point and as a segment with a parameter on it.
#pragma once

#include "platform/mfc/Afx.h"

struct CPathWalkState {
    CPoint beginPoint;
    CPoint endPoint;
    LONG spare = 0;
    LONG beginSegment = 0;
    double beginT = 0.0;
    LONG endSegment = 0;
    double endT = 0.0;
    LONG steps = 2;          // samples per segment, besides the one at t = 0
    LONG segmentCount = 0;   // segments of the subpath walked
};
