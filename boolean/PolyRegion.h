// One outline prepared for intersection: its segments, its flattened region and its bounds.
#pragma once

#include "boolean/OutlineHitRegion.h"
#include "platform/mfc/Afx.h"

struct CPolyRegion {
    // The owner deletes the segments as the kind it stored them, then the record.
    CPolyRegion() = default;
    CPolyRegion(const CPolyRegion&) = delete;
    CPolyRegion& operator=(const CPolyRegion&) = delete;

    CPtrArray segments;  // owned; CBezierSegment* (sources) or CTaggedBezier* (targets)
    COutlineHitRegion region;  // ALTERNATE polygon region of the flattened outline, once made
    CRect bounds;
};
