// A run of consecutive points of a point list, bounded so that intersection tests can skip it
// whole; its segments are those between its consecutive points.
#pragma once

#include "platform/mfc/Afx.h"

struct CPolySpan {
    int first = 0;
    int last = 0;
    CRect bounds;
    // Non-zero when the run has no extent worth testing.
    int empty = 0;
};
