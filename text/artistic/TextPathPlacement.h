// The stored part of a text on a path after the object record: the four placement values the
// text's walk along the path reads, then the start position.
#pragma once

#include "core/FixedRecord.h"
#include "text/artistic/TextPathStart.h"

struct TextPathPlacement : FixedRecord<TextPathPlacement> {
    static constexpr UINT kByteSize = 28;
    // What Fit Text to Path makes: placement mode 1, walk direction 0, the path shown.
    static constexpr LONG kFittedMode = 1;

    LONG mode = kFittedMode;   // only modes 1, 2 and 4 place glyphs
    LONG second = 0;           // passed on, not read
    LONG direction = 0;        // the walk direction; 0 is the only one the program writes
    LONG showPath = 1;         // not 0: the curve is drawn, exported and given a tracker
    TextPathStart start;

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.mode, self.second, self.direction, self.showPath, self.start);
    }
};
