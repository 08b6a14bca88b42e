// The bullet or numbering settings of a list paragraph over the character type of their texts:
// the narrow form (62 bytes) and the Unicode form (102 bytes) keep the same fields in one order.
#pragma once

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

template <class Char>
struct BulletFormatForm : FixedRecord<BulletFormatForm<Char>> {
    typedef Char CharType;
    static constexpr UINT kByteSize = 22 + 40 * sizeof(Char);

    DWORD fontStyle = 0;         // 0x1 bold, 0x2 italic
    LONG size = 0;               // LOGFONT height in twips
    COLORREF colour = 0;
    DWORD reserved = 0;          // not carried between the forms; the Unicode form writes 0
    Char faceName[32] = {};
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
    WORD symbol = 0;             // bullets: the character code; numbered lists: the numbering style
    WORD startNumber = 0;        // 0-based index of the list's first item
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
