// A finished line's vertical measures: its ascent and descent, and the leading that spaces it
// from the line before.
#pragma once

#include "platform/mfc/Afx.h"

struct LineMetrics {
    LONG ascent = 0;
    LONG descent = 0;
    LONG leading = 0;
};
