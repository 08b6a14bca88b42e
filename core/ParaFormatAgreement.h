// Which fields a range of paragraph records has in common, as the format queries report it:
// twelve flags, one per field group in the order of the paragraph mask bits (alignment to tab
// stops, then the drop capital), each cleared once a record differs from the first.
#pragma once

#include <algorithm>
#include <cstring>

#include "core/DrawUtils.h"
#include "core/ParaFormat.h"

constexpr int kParaAgreementCount = 12;

inline void StartParaAgreement(BOOL flags[kParaAgreementCount])
{
    std::fill(flags, flags + kParaAgreementCount, TRUE);
}

// Flag n stays set while every record agrees with the first on field group n; the tab stops
// only count as equal while the tab stop count does.
inline void CompareParaFormats(const ParaFormat& first, const ParaFormat& other, BOOL flags[kParaAgreementCount])
{
    flags[0] = flags[0] && first.alignment == other.alignment;
    flags[1] = flags[1] && first.leftIndent == other.leftIndent;
    flags[2] = flags[2] && first.rightIndent == other.rightIndent;
    flags[3] = flags[3] && first.firstLineIndent == other.firstLineIndent;
    flags[4] = flags[4] && first.spaceBefore == other.spaceBefore;
    flags[5] = flags[5] && first.spaceAfter == other.spaceAfter;
    flags[6] = flags[6] && first.lineSpacing == other.lineSpacing;
    flags[7] = flags[7] && first.listKind == other.listKind;
    flags[8] = flags[8] && CDrawUtils::IsSameBulletFormat(first.bullet, other.bullet);
    flags[9] = flags[9] && first.tabCount == other.tabCount;
    flags[10] = flags[10] && flags[9] && std::memcmp(first.tabStops, other.tabStops, sizeof first.tabStops) == 0 &&
                std::memcmp(first.tabKinds, other.tabKinds, sizeof first.tabKinds) == 0;
    flags[11] = flags[11] && first.dropCapLines == other.dropCapLines;
}

// The paragraph mask of the agreed field groups: bit n for flag n, alignment (0x1) to the tab
// stops (0x400); the drop capital is told through the flags alone.
inline DWORD ParaAgreementMask(const BOOL flags[kParaAgreementCount])
{
    DWORD mask = 0;
    for (int n = 0; n < kParaAgreementCount - 1; ++n) {
        if (flags[n])
            mask |= 1u << n;
    }
    return mask;
}
