// The one form a multicolour gradient's stops take once read or edited, so that the screen and
// every export draw the same gradient whatever list a file or a preset held.
#pragma once

struct FillRecord;

class CGradientStopList {
public:
    // Makes the record's stop block, when it has one, a normalised stop list: at most 32 stops;
    // every position and midpoint a number from 0 to 100 (out-of-range values clamped, a NaN
    // position 0 and a NaN midpoint 50); the stops in order of position, those at one position
    // in the order they came (a hard edge); and at least two stops: a single stop becomes its
    // colour at 0 and at 100 (the flat fill the screen draws for it), and an empty list the
    // record's two-colour gradient (its second colour at 0, its first at 100).
    static void Normalize(FillRecord& fill);
};
