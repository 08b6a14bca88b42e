// One run of characters that share a format; also a format to apply, its mask telling which
// fields are valid. Stored in files as its 184-byte image.
#pragma once

#include "platform/win/WinTypes.h"

class CArchive;

struct CharFormat {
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

    LONG length = 0;             // characters the run covers
    DWORD mask = 0;
    DWORD overrideMask = 0;      // travels with the style name and is cleared with it
    char styleName[100] = {};
    DWORD effects = 0;           // 0x1 bold, 0x2 italic, 0x4 underline, 0x8 strike-out, 0x10000 sub, 0x20000 super
    LONG size = 0;               // LOGFONT height in twips, negative for a character height
    LONG leading = 0;
    LONG spacing = 0;
    LONG baselineShift = 0;
    COLORREF colour = 0;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
    BYTE kerning = 0;
    BYTE auxByte = 0;
    LONG auxValue1 = 0;
    LONG auxValue2 = 0;
    LONG auxValue3 = 0;
    char faceName[32] = {};

    void ToBytes(BYTE* out) const;
    // FALSE when a text of the image has no terminator inside its field.
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged image.
    void Read(CArchive& ar);
};
