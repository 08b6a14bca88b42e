// The extrude effect's parameter block over the character type of its text: the narrow block
// (340 bytes), copied whole between the Extrude dialog, the effect, its undo record and the
// document file, and the form Unicode documents store (596 bytes), the text in UTF-16.
#pragma once

#include "core/ExtrudeParameterValues.h"
#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

template <class Char>
struct ExtrudeParameterBlockForm : ExtrudeParameterValues, FixedRecord<ExtrudeParameterBlockForm<Char>> {
    static constexpr UINT kByteSize = 84 + 256 * sizeof(Char);

    Char text[256] = {};

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.extrusionType, self.depth);
        v(self.lightDirection.x, self.lightDirection.y, self.lightDirection.z);
        v(self.turn, self.tilt, self.sideColour, self.outlinePart, self.fillPart);
        v.Text(self.text);
        v(self.fillTail);
    }
};
