// The Unicode full form of a paragraph (538 bytes): style value and style name included, texts
// in UTF-16. Held inside the Unicode paragraph style and used on the way to the Unicode stream.
#pragma once

#include "core/BulletFormatUnicode.h"
#include "platform/win/WinTypes.h"

class CArchive;

struct ParaFormatUnicode {
    static constexpr UINT kByteSize = 538;

    DWORD mask = 0;
    DWORD overrideMask = 0;
    WCHAR styleName[100] = {};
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
    BulletFormatUnicode bullet;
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
