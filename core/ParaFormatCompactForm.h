// The compact file forms of a paragraph, narrow and Unicode, which differ only in the form of
// their bullet settings: the paragraph without its style name and style value.
#pragma once

#include "platform/win/WinTypes.h"

class CArchive;

template <typename Bullet>
struct ParaFormatCompactForm {
    static constexpr UINT kByteSize = 38 + Bullet::kByteSize + 194;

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
    Bullet bullet;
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
