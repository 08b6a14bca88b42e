// The Unicode compact file form of a character run (94 bytes), stored by version-151 Unicode
// documents: the narrow compact form with the face name in UTF-16.
#pragma once

#include "platform/win/WinTypes.h"

class CArchive;

struct CharFormatUnicodeCompact {
    static constexpr UINT kByteSize = 94;

    LONG length = 0;
    DWORD mask = 0;
    DWORD effects = 0;
    LONG size = 0;
    LONG spacing = 0;
    LONG baselineShift = 0;
    COLORREF colour = 0;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
    WCHAR faceName[32] = {};

    void ToBytes(BYTE* out) const;
    // FALSE when a text has no terminator inside its field (or a tab count is not 0 to 32).
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged record.
    void Read(CArchive& ar);
};
