// The polygon handed to the fill renderers, in device pixels; the last point joins the first.
// For a poly-polygon the count is the total of all polygons.
#pragma once

#include "platform/win/WinTypes.h"

struct FillPointList {
    LONG count = 0;
    POINT* points = nullptr;   // not owned
};
