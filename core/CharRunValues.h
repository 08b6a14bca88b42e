// The numbers of a character run that every file form keeps, compact and full, narrow and
// Unicode; each form adds its face name in its own character type (and the full forms their
// further values), so that the forms convert into each other by plain assignment of these.
#pragma once

#include "platform/win/WinTypes.h"

struct CharRunValues {
    LONG length = 0;             // characters the run covers
    DWORD mask = 0;
    DWORD effects = 0;           // 0x1 bold, 0x2 italic, 0x4 underline, 0x8 strike-out, 0x10000 sub, 0x20000 super
    LONG size = 0;               // LOGFONT height in twips, negative for a character height
    LONG spacing = 0;
    LONG baselineShift = 0;
    COLORREF colour = 0;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
};
