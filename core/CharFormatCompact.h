// The narrow compact file form of a character run (62 bytes), stored by documents of versions 150
// and 151; it keeps only the fields that existed then.
#pragma once

#include "platform/win/WinTypes.h"

class CArchive;

struct CharFormatCompact {
    static constexpr UINT kByteSize = 62;

    LONG length = 0;
    DWORD mask = 0;
    DWORD effects = 0;
    LONG size = 0;
    LONG spacing = 0;
    LONG baselineShift = 0;
    COLORREF colour = 0;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
    char faceName[32] = {};

    void ToBytes(BYTE* out) const;
    // FALSE when a text has no terminator inside its field (or a tab count is not 0 to 32).
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged record.
    void Read(CArchive& ar);
};
