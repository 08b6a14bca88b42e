// A target piece of a boolean operation: a segment, the intersection that ends it and its
// bounds.
#pragma once

#include "core/BezierSegment.h"
#include "platform/mfc/Afx.h"

struct CTaggedBezier {
    CTaggedBezier() = default;
    // A copy of the segment, untagged; the bounds are left to the creator.
    explicit CTaggedBezier(const CBezierSegment& piece) : segment(piece) {}

    CBezierSegment segment{};
    // The source region whose intersection ends this piece; -1 when it ends at an original node.
    int pathTag = -1;
    // The source piece that ends at the same intersection; -1 when untagged.
    int intersectionTag = -1;
    CRect bounds;
    // The segment of the outline this piece was cut from; -1 when not known.
    int origin = -1;
};
