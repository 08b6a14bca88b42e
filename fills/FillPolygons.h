// The polygons of one renderer call: one polygon of all points, or a poly-polygon with a point
// count per polygon.
#pragma once

#include "model/FillPointList.h"

struct FillPolygons {
    const FillPointList* points = nullptr;
    const INT* counts = nullptr;   // null: a single polygon
    int polygonCount = 1;

    BOOL IsPolyPolygon() const { return counts != nullptr; }
    LONG TotalPoints() const { return points ? points->count : 0; }
    // The per-polygon counts are not negative and never run past the points.
    BOOL AreCountsValid() const;
};
