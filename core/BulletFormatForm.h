// The bullet or numbering settings of a list paragraph over the character type of their texts:
// the narrow form (62 bytes) and the Unicode form (102 bytes) keep the same fields in one order.
#pragma once

#include "core/BulletValues.h"
#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

template <class Char>
struct BulletFormatForm : BulletValues, FixedRecord<BulletFormatForm<Char>> {
    typedef Char CharType;
    static constexpr UINT kByteSize = 22 + 40 * sizeof(Char);

    Char faceName[32] = {};
    Char prefix[4] = {};
    Char suffix[4] = {};

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.fontStyle, self.size, self.colour, self.reserved);
        v.Text(self.faceName);
        v(self.charSet, self.pitchAndFamily, self.symbol, self.startNumber);
        v.Text(self.prefix);
        v.Text(self.suffix);
    }
};
