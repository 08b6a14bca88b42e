// The Unicode form of a paragraph style (1258 bytes), stored by Unicode documents: names in
// UTF-16, the Unicode full paragraph form and the Unicode character form.
#pragma once

#include "core/CharFormatUnicode.h"
#include "core/ParaFormatUnicode.h"
#include "platform/win/WinTypes.h"

class CArchive;

struct ParagraphStyleUnicode {
    static constexpr UINT kByteSize = 1258;

    WCHAR name[100] = {};
    WCHAR secondName[100] = {};
    DWORD styleValue = 0;
    ParaFormatUnicode paragraph;
    CharFormatUnicode character;

    void ToBytes(BYTE* out) const;
    // FALSE when a text has no terminator inside its field or the tab count is not 0 to 32.
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged record.
    void Read(CArchive& ar);
};
