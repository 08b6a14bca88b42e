// Outlines whose curves run along one another for thousands of units, as the boolean fuzz target
// found them in a damaged file, and a sound pair of curved outlines of the same sizes.
#pragma once

#include <cmath>
#include <vector>

#include "tests/boolean/BooleanTestSupport.h"

namespace boolean_test {

// Segments as the engine was handed them: kind, start, controls, end.
struct SegmentPoints {
    WORD kind;
    POINT p[4];
};

inline CCurveSubpath* SegmentOutline(const std::vector<SegmentPoints>& pieces)
{
    auto* pPath = new CCurveSubpath;
    pPath->closed = 1;
    for (const SegmentPoints& piece : pieces) {
        CBezierSegment s;
        s.kind = piece.kind;
        s.start = piece.p[0];
        s.control1 = piece.p[1];
        s.control2 = piece.p[2];
        s.end = piece.p[3];
        pPath->AddSegmentCopy(s);
    }
    return pPath;
}

// A curve from (-637,-477) toward a control point 268 million units out, and an outline of
// curves that head for nearly the same far point from (3, 0) (with a run of empty segments at
// its end): the two run within a unit of each other along y = 0 from x = 6,800 on.
inline CCurveSubpath* AlongSource()
{
    return SegmentOutline({
        {SEG_LINE_SMOOTH, {{-164373235, -123239641}, {-164373235, -123239641}, {-637, -477}, {-637, -477}}},
        {SEG_CURVE_CUSP, {{-637, -477}, {15115, 508}, {268427579, 16802322}, {3, 0}}},
        {SEG_LINE_CUSP, {{3, 0}, {3, 0}, {0, 0}, {0, 0}}},
        {SEG_LINE_CUSP, {{0, 0}, {0, 0}, {-637, -477}, {-637, -477}}},
        {SEG_CURVE_CUSP, {{-637, -477}, {-637, -477}, {-1000, -500}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {-148, -75}, {-37714, -28274}, {-164373235, -123239641}}},
        {SEG_LINE_CUSP, {{-164373235, -123239641}, {-164373235, -123239641}, {-268435456, -201260802}, {-268435456, -201260802}}},
        {SEG_CURVE_SYMMETRICAL, {{-268435456, -201260802}, {-227931185, -170892526}, {-193576305, -145134787}, {-164373235, -123239641}}},
    });
}

inline CCurveSubpath* AlongTarget()
{
    CCurveSubpath* pPath = SegmentOutline({
        {SEG_CURVE_CUSP, {{3, 0}, {3, 0}, {-268435456, -201260802}, {268435456, 16802816}}},
        {SEG_CURVE_CUSP, {{268435456, 16802816}, {-83, -1}, {3, 0}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {-1000, -500}, {-1000, -500}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {-1000, -500}, {3, 0}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {3, 0}, {3, 0}, {268435456, 16802816}}},
        {SEG_CURVE_CUSP, {{268435456, 16802816}, {-1000, -500}, {-268435456, -201260802}, {-1, -1}}},
        {SEG_CURVE_CUSP, {{-1, -1}, {-83, -1}, {3, 0}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {268435456, 16802816}, {-1000, -500}, {268435456, 16802816}}},
        {SEG_CURVE_CUSP, {{268435456, 16802816}, {-268435456, -201260802}, {-268435456, -201260802}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {268435456, 16802816}, {-1000, -500}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {3, 0}, {3, 0}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {3, 0}, {3, 0}, {3, 0}}},
        {SEG_CURVE_CUSP, {{3, 0}, {268435456, 16802816}, {-268435456, -201260802}, {-1000, -500}}},
        {SEG_CURVE_CUSP, {{-1000, -500}, {201392130, 179454}, {0, 0}, {0, 0}}},
    });
    const CBezierSegment empty = Line({0, 0}, {0, 0});
    for (int i = 0; i < 15; ++i)
        pPath->AddSegmentCopy(empty);
    pPath->AddSegmentCopy(Line({0, 0}, {3, 0}));
    return pPath;
}

// A ring of n cubic arcs around the centre.
inline CCurveSubpath* CurvedRing(int cx, int cy, int r, int n)
{
    constexpr double kTurn = 2.0 * 3.14159265358979;
    const double handle = 4.0 / 3.0 * std::tan(kTurn / n / 4) * r;
    auto* pPath = new CCurveSubpath;
    pPath->closed = 1;
    auto at = [&](double a, double along) {
        return POINT{cx + static_cast<int>(std::lround(r * std::cos(a) - along * std::sin(a))),
                     cy + static_cast<int>(std::lround(r * std::sin(a) + along * std::cos(a)))};
    };
    for (int i = 0; i < n; ++i) {
        const double a0 = kTurn * i / n, a1 = kTurn * (i + 1) / n;
        pPath->AddSegmentCopy(Curve(at(a0, 0), at(a0, handle), at(a1, -handle), at(a1, 0)));
    }
    return pPath;
}

// Sound outlines of as many segments as AlongSource and AlongTarget: they cross twice.
inline CCurveSubpath* SoundSourceOfTheSameSize()
{
    return CurvedRing(0, 0, 3000, 8);
}

inline CCurveSubpath* SoundTargetOfTheSameSize()
{
    return CurvedRing(1500, 0, 3000, 30);
}

}  // namespace boolean_test
