// The Unicode file form of a character run (316 bytes): the run without its style name and
// style value, the face name in UTF-16. Version-200 Unicode documents store runs this way.
#pragma once

#include "platform/win/WinTypes.h"

class CArchive;

struct CharFormatUnicode {
    static constexpr UINT kByteSize = 316;

    LONG length = 0;
    DWORD mask = 0;
    DWORD effects = 0;
    LONG size = 0;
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
    WCHAR faceName[32] = {};

    void ToBytes(BYTE* out) const;
    // FALSE when a text has no terminator inside its field (or a tab count is not 0 to 32).
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged record.
    void Read(CArchive& ar);
};
