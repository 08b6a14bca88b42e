// The compact file forms of a character run over the character type of the face name: the
// narrow form (62 bytes) stored by documents of versions 150 and 151, and the Unicode form
// (94 bytes) stored by version-151 Unicode documents. They keep only the fields that existed
// then.
#pragma once

#include "core/CharRunValues.h"
#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

template <class Char>
struct CharFormatCompactForm : CharRunValues, FixedRecord<CharFormatCompactForm<Char>> {
    static constexpr UINT kByteSize = 30 + 32 * sizeof(Char);

    Char faceName[32] = {};

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.length, self.mask, self.effects, self.size, self.spacing, self.baselineShift);
        v(self.colour, self.charSet, self.pitchAndFamily);
        v.Text(self.faceName);
    }
};
