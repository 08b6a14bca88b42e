// The contour's parameter block, copied whole between the Contour roll-up, the effect, its undo
// record and the document file.
#pragma once

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

struct ContourParams : FixedRecord<ContourParams> {
    static constexpr UINT kByteSize = 20;
    static constexpr WORD kOutside = 0;
    static constexpr WORD kInside = 1;
    // What the roll-up lets through, and so the most a stored block may ask for.
    static constexpr LONG kMostSteps = 10000;
    static constexpr LONG kMostOffset = 14400;

    LONG offset = 28;                // twips between rings
    LONG steps = 5;                  // number of rings
    COLORREF lineColour = 0x000000;  // the rings' outline colour steps toward it
    COLORREF fillColour = 0xFFFFFF;  // the rings' fill colours step toward it
    WORD direction = kOutside;       // not 0: inside
    WORD method = 0;                 // every build sets it to 1

    // Within what the roll-up can send: a damaged block could ask for millions of rings.
    BOOL IsValid() const;
    BOOL IsInside() const { return direction != kOutside; }

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.offset, self.steps, self.lineColour, self.fillColour, self.direction, self.method);
    }
};
