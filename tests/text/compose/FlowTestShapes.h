// The outlines the flow tests and the wrap benchmark put text around: a five-pointed star and a
// closed curve of straight segments through a list of points.
#pragma once

#include <cmath>
#include <vector>

#include "core/BezierSegment.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "platform/mfc/Rect.h"

namespace flow_test_shapes {

// Ten points, outer and inner by turns, clockwise from the top point.
inline std::vector<CPoint> StarPoints(CPoint centre, int outer, int inner)
{
    constexpr double kPi = 3.14159265358979323846;
    std::vector<CPoint> points;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + kPi * i / 5;
        const int r = i % 2 == 0 ? outer : inner;
        points.emplace_back(centre.x + static_cast<int>(std::lround(r * std::cos(a))),
                            centre.y + static_cast<int>(std::lround(r * std::sin(a))));
    }
    return points;
}

inline CDrawBezier* MakeClosedCurve(const std::vector<CPoint>& points)
{
    auto* pCurve = new CDrawBezier(CRect(points[0], points[0]));
    CCurveSubpath* pSubpath = pCurve->AddSubpath(TRUE);
    for (size_t i = 0; i < points.size(); ++i) {
        CBezierSegment segment;
        segment.kind = SEG_LINE_CUSP;
        segment.start = segment.control1 = points[i];
        segment.control2 = segment.end = points[(i + 1) % points.size()];
        pSubpath->AddSegmentCopy(segment);
    }
    pCurve->RecalcBounds();
    return pCurve;
}

}  // namespace flow_test_shapes
