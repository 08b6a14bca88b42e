// Where the first glyph of a text on a path starts: a segment of the path's first subpath and
// the parameter along it. Its 12-byte image is what the document file stores and what the undo
// record of a start-mark drag keeps as three 32-bit values.
#pragma once

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

struct TextPathStart : FixedRecord<TextPathStart> {
    static constexpr UINT kByteSize = 12;
    static constexpr int kPackedValues = 3;

    LONG segment = 0;
    double t = 0.0;

    // A segment index outside 0 to nLastSegment names the start of segment 0.
    bool IsValidFor(int nLastSegment) const { return segment >= 0 && segment <= nLastSegment; }
    // The image as three 32-bit values, and back.
    void Pack(int values[kPackedValues]) const;
    static TextPathStart Unpack(int a, int b, int c);

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.segment, self.t);
    }
};
