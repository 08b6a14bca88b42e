// The narrow compact file form of a paragraph (294 bytes), stored by documents of versions 150
// and 151: the paragraph without its style name and style value.
#pragma once

#include "core/BulletFormat.h"
#include "platform/win/WinTypes.h"

class CArchive;

struct ParaFormatCompact {
    static constexpr UINT kByteSize = 294;

    DWORD mask = 0;
    LONG paragraphCount = 0;
    WORD alignment = 0;
    LONG leftIndent = 0;
    LONG rightIndent = 0;
    LONG firstLineIndent = 0;
    LONG spaceBefore = 0;
    LONG spaceAfter = 0;
    LONG lineSpacing = 0;
    SHORT tabCount = 0;
    WORD listKind = 0;
    BulletFormat bullet;
    LONG tabStops[32] = {};
    WORD tabKinds[32] = {};
    WORD dropCapLines = 0;

    void ToBytes(BYTE* out) const;
    // FALSE when a text has no terminator inside its field or the tab count is not 0 to 32.
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged record.
    void Read(CArchive& ar);
};
