// A named paragraph style of the document: a paragraph format and a character format under one
// name. Stored in files as its 786-byte image.
#pragma once

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "platform/win/WinTypes.h"

class CArchive;

struct ParagraphStyle {
    static constexpr UINT kByteSize = 786;

    char name[100] = {};
    char secondName[100] = {};   // reserved text, ""
    DWORD styleValue = 0;        // reserved, 0
    ParaFormat paragraph;
    CharFormat character;

    void ToBytes(BYTE* out) const;
    // FALSE when a text has no terminator inside its field or the tab count is not 0 to 32.
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged image.
    void Read(CArchive& ar);
};
