// The break record of a line laid out with tab stops: the untabbed record followed by the tab
// segment the break falls in. Nineteen 32-bit fields.
#pragma once

#include "text/frame/LineBreakRecord.h"

struct TabbedBreakRecord : LineBreakRecord {
    // The untabbed state and the tab segment the cursor stands in.
    void Take(const CTextLayoutContext& run, CComposedLine& line);

    LONG tabSegment = 0;
    LONG tabSegmentChars = 0;
    LONG tabSegmentTokens = 0;
    LONG tabSegmentStartX = 0;
    LONG tabSegmentAdvance = 0;
    LONG tabSegmentTextWidth = 0;
};

static_assert(sizeof(TabbedBreakRecord) == 19 * sizeof(LONG), "a tabbed break record is nineteen 32-bit fields");
