// The outline of a filled and outlined object, copied as a block and passed by value.
#pragma once

#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

// A plain aggregate: records are written as {style, width, colour, dash pattern, miter limit}.
struct OutlineRecord {
    // Fields of the style word: dash kind, end cap, join, and the geometric-pen flag.
    static constexpr DWORD kDashMask = 0x0000000F;
    static constexpr DWORD kCapMask = 0x00000F00;
    static constexpr DWORD kJoinMask = 0x0000F000;
    static constexpr DWORD kGeometric = 0x00010000;
    static constexpr DWORD kDashNone = 5;
    static constexpr DWORD kDashUser = 7;
    // The record's image: five 32-bit fields.
    static constexpr UINT kByteSize = 20;

    DWORD style = 0;        // Windows pen style word
    LONG width = 0;         // twips
    COLORREF colour = 0;
    LONG dashPattern = 0;   // row of the dash table
    LONG miterLimit = 10;

    DWORD GetDashKind() const { return style & kDashMask; }

    void ToBytes(BYTE* out) const { StoreRecordImage(*this, out); }
    // Every image is an outline.
    void FromBytes(const BYTE* in) { LoadRecordImage(*this, in); }

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        v(self.style, self.width, self.colour, self.dashPattern, self.miterLimit);
    }
};
