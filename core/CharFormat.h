// One run of characters that share a format; also a format to apply, its mask telling which
// fields are valid. Stored in files as its 184-byte image.
#pragma once

#include "platform/win/WinTypes.h"

class CArchive;

struct CharFormat {
    static constexpr UINT kByteSize = 184;
    static constexpr DWORD kCompleteMask = 0xF820002F;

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
