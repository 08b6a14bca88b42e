// One paragraph's format (or a format to apply, its mask telling which fields are valid),
// with its bullet settings and tab stops. Stored in files as its 398-byte image.
#pragma once

#include "core/BulletFormat.h"
#include "platform/win/WinTypes.h"

class CArchive;

struct ParaFormat {
    static constexpr UINT kByteSize = 398;
    static constexpr int kMaxTabs = 32;

    // Bits of mask and overrideMask.
    static constexpr DWORD kMaskAlignment = 0x1;
    static constexpr DWORD kMaskLeftIndent = 0x2;
    static constexpr DWORD kMaskRightIndent = 0x4;
    static constexpr DWORD kMaskFirstLineIndent = 0x8;
    static constexpr DWORD kMaskSpaceBefore = 0x10;
    static constexpr DWORD kMaskSpaceAfter = 0x20;
    static constexpr DWORD kMaskLineSpacing = 0x40;
    static constexpr DWORD kMaskListKind = 0x80;
    static constexpr DWORD kMaskBullet = 0x100;
    static constexpr DWORD kMaskTabCount = 0x200;
    static constexpr DWORD kMaskTabStops = 0x400;            // stops and their kinds
    static constexpr DWORD kMaskDropCap = 0x800;

    DWORD mask = 0;
    DWORD overrideMask = 0;      // travels with the style name and is cleared with it
    char styleName[100] = {};
    LONG paragraphCount = 0;
    WORD alignment = 0;          // 1 left, 2 centred, 4 right, 8 justified, 16 justify all lines
    LONG leftIndent = 0;
    LONG rightIndent = 0;
    LONG firstLineIndent = 0;    // relative to the left indent
    LONG spaceBefore = 0;
    LONG spaceAfter = 0;
    LONG lineSpacing = 0;        // percent of single spacing
    SHORT tabCount = 0;
    WORD listKind = 0;           // 0 none, 1 bulleted, 2 numbered
    BulletFormat bullet;
    LONG tabStops[kMaxTabs] = {};
    WORD tabKinds[kMaxTabs] = {};
    WORD dropCapLines = 0;

    void ToBytes(BYTE* out) const;
    // FALSE when a text has no terminator inside its field or the tab count is not 0 to 32.
    BOOL FromBytes(const BYTE* in);
    void Write(CArchive& ar) const;
    // Raises the archive's error for a short or damaged image.
    void Read(CArchive& ar);
};
