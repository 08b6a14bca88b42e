// The points an effect maps in a curve path (a CPtrArray of CCurveSubpath*), and the conversion of
// a mapped coordinate back to twips.
#pragma once

#include <climits>
#include <cmath>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "platform/mfc/Afx.h"

// Every point of every segment of every subpath: start, both controls, end.
template <typename Visit>
void ForEachCurvePathPoint(CPtrArray* pPaths, Visit visit)
{
    if (!pPaths)
        return;
    for (INT_PTR p = 0; p < pPaths->GetSize(); ++p) {
        auto* pSubpath = static_cast<CCurveSubpath*>(pPaths->GetAt(p));
        if (!pSubpath)
            continue;
        for (int s = 0; s < pSubpath->GetSegmentCount(); ++s) {
            CBezierSegment& segment = *pSubpath->GetSegment(s);
            for (POINT* point : {&segment.start, &segment.control1, &segment.control2, &segment.end})
                visit(*point);
        }
    }
}

// Cuts the fraction towards zero, except that a value within rounding noise of a whole number is
// that number (an identity map computed in doubles must not lose a twip), and a value beyond the
// coordinate range stops at its end.
inline LONG TruncCoordinate(double value)
{
    if (!(value == value))
        return 0;
    const double nearest = std::round(value);
    const double cut = std::fabs(value - nearest) < 1e-4 ? nearest : std::trunc(value);
    if (cut >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (cut <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<LONG>(cut);
}

// The growth and extent ScalePoints takes for a resize from the old rectangle; an axis without
// extent has nothing to scale by and keeps its coordinates.
struct ScaleAxes {
    int growX, growY, sizeX, sizeY;
    ScaleAxes(int dx, int dy, int left, int top, int right, int bottom)
    {
        const int w = right > left ? right - left : left - right;
        const int h = bottom > top ? bottom - top : top - bottom;
        sizeX = w != 0 ? w : 1;
        sizeY = h != 0 ? h : 1;
        growX = w != 0 ? dx : 0;
        growY = h != 0 ? dy : 0;
    }
};
