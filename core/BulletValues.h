// The numbers of a list paragraph's bullet settings, which both bullet forms keep; the forms add
// the texts in their own character type.
#pragma once

#include "platform/win/WinTypes.h"

struct BulletValues {
    DWORD fontStyle = 0;         // 0x1 bold, 0x2 italic
    LONG size = 0;               // LOGFONT height in twips
    COLORREF colour = 0;
    DWORD reserved = 0;          // not carried between the forms; the Unicode form writes 0
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
    WORD symbol = 0;             // bullets: the character code; numbered lists: the numbering style
    WORD startNumber = 0;        // 0-based index of the list's first item
};
