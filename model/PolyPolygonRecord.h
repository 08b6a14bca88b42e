// Several polygons in one point array, as filled objects hand them to their fill: the total
// point count, the points, one point count per polygon and the number of polygons. The arrays
// belong to whoever made the record.
#pragma once

#include "platform/win/WinTypes.h"

struct PolyPolygonRecord {
    LONG pointCount = 0;
    POINT* points = nullptr;
    INT* polyCounts = nullptr;
    LONG polygonCount = 0;
    LONG reserved = 0;
};
