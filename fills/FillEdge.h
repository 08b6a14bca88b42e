// One non-horizontal polygon edge of the screen renderer's scan conversion, stepped from its
// upper end one scanline at a time with an integer error term.
#pragma once

#include "platform/win/WinTypes.h"

struct FillEdge {
    FillEdge* next = nullptr;   // the next edge of the edge table or of the active list
    LONG x = 0;                 // on the current scanline
    LONG top = 0;               // the first scanline
    LONG wholeStep = 0;         // whole pixels added to x per scanline
    LONG direction = 0;         // +1 rightward, -1 leftward or vertical
    LONG error = 0;
    LONG errorIncrement = 0;
    LONG height = 0;
    LONG scanlinesLeft = 0;
};
