// An outline flattened to one polygon, handed to the boolean, contour and wrap code.
#pragma once

#include "platform/win/WinTypes.h"

struct PolygonRecord {
    LONG pointCount = 0;
    POINT* points = nullptr;        // owned, new[]
    RECT bounds = {0, 0, 0, 0};
    // Working buffers of the consumers (new BYTE[]); the record frees what is set.
    BYTE* firstBuffer = nullptr;
    BYTE* secondBuffer = nullptr;
    // The span count and the span buffer (boolean/polygons/PolygonSpans.h).
    LONG spare = 0;
    BYTE* thirdBuffer = nullptr;
    LONG tag = 0;
};
