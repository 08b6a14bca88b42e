// The blend's parameter block and a position on its path: copied whole between the Blend roll-up,
// the blend, its undo records and the document file.
#pragma once

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

struct BlendParams : FixedRecord<BlendParams> {
    static constexpr UINT kByteSize = 20;
    // What the roll-up lets through.
    static constexpr LONG kFewestSteps = 1;
    static constexpr LONG kMostSteps = 100;
    static constexpr LONG kLeastRotation = 0;
    static constexpr LONG kMostRotation = 360;

    LONG steps = 0;        // intermediate steps
    LONG rotation = 0;     // total turn of the steps in degrees
    LONG fullTurn = 0;     // not 0: the steps turn one full turn and the rotation is not used
    LONG stacking = 0;     // not 0: the start object at the bottom, the end object on top
    LONG showPath = 0;     // not 0: the path is drawn

    // Within what a blend can hold: a stored block could ask for millions of steps. A block a
    // new roll-up sends (steps 0) makes a blend without steps.
    BOOL IsValid() const { return steps >= 0 && steps <= kMostSteps; }

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.steps, self.rotation, self.fullTurn, self.stacking, self.showPath);
    }
};

// Where an end of the blend sits on the first subpath of its path: a segment and the
// parameter along it (0 to 1).
struct BlendPathPos {
    LONG segment = 0;
    double t = 0.0;

    // Strictly before the other position: a smaller segment, or the same one and a smaller t.
    bool IsBefore(const BlendPathPos& other) const
    {
        return segment < other.segment || (segment == other.segment && t < other.t);
    }
    // A segment of a subpath of that many segments, at a parameter from 0 to 1.
    bool IsValidFor(int nSegments) const { return segment >= 0 && segment < nSegments && t >= 0.0 && t <= 1.0; }
};
