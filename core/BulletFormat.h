// The bullet or numbering settings of a list paragraph; a 62-byte part of the paragraph image.
#pragma once

#include "platform/win/WinTypes.h"

struct BulletFormat {
    static constexpr UINT kByteSize = 62;

    DWORD fontStyle = 0;         // 0x1 bold, 0x2 italic
    LONG size = 0;               // LOGFONT height in twips
    COLORREF colour = 0;
    DWORD reserved = 0;
    char faceName[32] = {};
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
    WORD symbol = 0;             // bullets: the character code; numbered lists: the numbering style
    WORD startNumber = 0;        // 0-based index of the list's first item
    char prefix[4] = {};
    char suffix[4] = {};

    void ToBytes(BYTE* out) const;
    // FALSE when a text of the image has no terminator inside its field.
    BOOL FromBytes(const BYTE* in);
};
