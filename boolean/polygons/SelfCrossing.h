// One proper crossing of two segments of a self-crossing point list, with the four directions a
// walk can take away from it.
#pragma once

#include "platform/mfc/Afx.h"

struct CSelfCrossing {
    // Slot 0 and 1: start and end vertex of the first (lower) segment; slot 2 and 3: of the
    // second. Slots 1 and 3 also lead forward along their segment, 0 and 2 backward.
    int vertices[4] = {0, 0, 0, 0};
    int used[4] = {0, 0, 0, 0};
    CPoint point;
    // The parameter of the crossing along the first and along the second segment, and the
    // crossing's place among the crossings of each segment in that order.
    double along[2] = {0.0, 0.0};
    int stop[2] = {0, 0};
};
