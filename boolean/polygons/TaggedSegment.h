// A piece of the second polygon of a polygon union: the segment, the intersection that ends it
// and its bounds.
#pragma once

#include "boolean/polygons/LineSegment.h"
#include "platform/mfc/Afx.h"

struct CTaggedSegment {
    CLineSegment segment;
    // The number of the intersection that ends the piece; -1 when it ends at a vertex.
    int tag = -1;
    // The segment's normalized bounding rectangle, kept up to date when the piece is cut.
    CRect bounds;
    // The edge of the polygon the piece was cut from.
    int edge = -1;
};
