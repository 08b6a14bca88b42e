// The Unicode file form of a paragraph's bullet settings (102 bytes): the texts in UTF-16,
// the reserved value written as 0.
#pragma once

#include "platform/win/WinTypes.h"

struct BulletFormatUnicode {
    static constexpr UINT kByteSize = 102;

    DWORD fontStyle = 0;
    LONG size = 0;
    COLORREF colour = 0;
    DWORD reserved = 0;
    WCHAR faceName[32] = {};
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
    WORD symbol = 0;
    WORD startNumber = 0;
    WCHAR prefix[4] = {};
    WCHAR suffix[4] = {};

    void ToBytes(BYTE* out) const;
    // FALSE when a text has no terminator inside its field.
    BOOL FromBytes(const BYTE* in);
};
