// The colour stops of a multicolour gradient, owned by the fill record that points to it.
#pragma once

#include "core/GradientStop.h"
#include "platform/win/WinTypes.h"

struct GradientStopBlock {
    static constexpr int kMaxStops = 32;
    static constexpr int kNameSize = 100;
    // The block as the original allocates and copies it whole: shape, name, count, 32 stops.
    static constexpr UINT kByteSize = 4 + kNameSize + 4 + kMaxStops * GradientStop::kByteSize;

    LONG shape = 0;                    // 0 linear, non-zero radial
    char presetName[kNameSize] = {};   // NUL-terminated
    LONG stopCount = 0;                // valid stops, at most kMaxStops
    GradientStop stops[kMaxStops];

    // stopCount limited to the stops the block holds.
    int GetValidStopCount() const
    {
        return stopCount < 0 ? 0 : (stopCount > kMaxStops ? kMaxStops : static_cast<int>(stopCount));
    }
};
