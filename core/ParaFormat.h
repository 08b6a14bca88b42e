// One paragraph's format (or a format to apply, its mask telling which fields are valid),
// with its bullet settings and tab stops. Stored in files as its 398-byte image.
#pragma once

#include "core/BulletFormat.h"
#include "core/ParaFormatForm.h"
#include "platform/win/WinTypes.h"

struct ParaFormat : ParaFormatForm<BulletFormat> {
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
};
