// One run of characters that share a format; also a format to apply, its mask telling which
// fields are valid. Stored in files as its 184-byte image.
#pragma once

#include "core/CharRunFullValues.h"
#include "core/FixedRecord.h"
#include "platform/win/WinTypes.h"

struct CharFormat : CharRunFullValues, FixedRecord<CharFormat> {
    static constexpr UINT kByteSize = 184;
    static constexpr DWORD kCompleteMask = 0xF820002F;

    // Bits of effects.
    static constexpr DWORD kBold = 0x1;
    static constexpr DWORD kItalic = 0x2;
    static constexpr DWORD kUnderline = 0x4;
    static constexpr DWORD kStrikeOut = 0x8;
    static constexpr DWORD kSubscript = 0x10000;
    static constexpr DWORD kSuperscript = 0x20000;
    static constexpr DWORD kPageNumberField = 0x10000000;   // one character shown as the page number
    // Bits of mask and overrideMask besides the four style bits, which equal their effects.
    static constexpr DWORD kMaskLeading = 0x10000;
    static constexpr DWORD kMaskKerning = 0x100000;
    static constexpr DWORD kMaskSpacing = 0x200000;
    static constexpr DWORD kMaskScript = 0x1000000;          // subscript and superscript together
    static constexpr DWORD kMaskCharSet = 0x8000000;
    static constexpr DWORD kMaskBaselineShift = 0x10000000;
    static constexpr DWORD kMaskFace = 0x20000000;           // with charSet and pitchAndFamily
    static constexpr DWORD kMaskColour = 0x40000000;
    static constexpr DWORD kMaskSize = 0x80000000;

    DWORD overrideMask = 0;      // travels with the style name and is cleared with it
    char styleName[100] = {};
    char faceName[32] = {};

    template <class Self, class Visitor>
    static constexpr void VisitFields(Self& self, Visitor& v)
    {
        VisitLead(self, v);
        v(self.overrideMask);
        v.Text(self.styleName);
        VisitBody(self, v);
    }
};
