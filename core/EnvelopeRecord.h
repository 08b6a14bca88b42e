// The state of an envelope: its modes, corners and a block of segments, exchanged by the
// envelope effect, the curves, the segment-list curve and the envelope undo record.
#pragma once

#include "platform/mfc/Point.h"

struct CBezierSegment;

struct CEnvelopeRecord {
    WORD segmentCount;
    WORD mode1;
    WORD mode2;
    WORD keepLine;
    CPoint corners[4];
    CBezierSegment* segments;    // segmentCount contiguous records; freed by the holder
};
