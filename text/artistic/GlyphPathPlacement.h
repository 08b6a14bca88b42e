// Where one glyph goes on a path, found by one placement run: on input the glyph's cell top
// edge (its two points give the width the walk measures), on output the place of its baseline
// origin and the direction of its baseline.
#pragma once

#include "platform/mfc/Afx.h"

struct CGlyphPathPlacement {
    CPoint point;         // in: cell top-left; out: the baseline origin's place
    CPoint secondPoint;   // in: cell top-right
    double angle = 0.0;   // radians, y up
    LONG placed = 0;      // 1 when the placement holds

    double GetWidth() const;
};
