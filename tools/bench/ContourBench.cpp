// A contour of 10 steps on a closed curve of 1,000 segments, rebuilt as each step of a drag ends
// (target: under 30 ms a step), beside a reference pass that only copies the curve's outline
// points into ten rings.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/BezierSegment.h"
#include "core/ContourParams.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "effects/PassiveEffectContour.h"
#include "model/PassiveEffects.h"
#include "model/PolygonRecord.h"

namespace {

// The ring's index is divided by this to give an angle, so with 40 waves round the circle each
// wave is drawn by 1,000 / 40 = 25 segments.
constexpr int kSegments = 1000;
constexpr int kSteps = 10;
constexpr int kDragSteps = 50;

double Milliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A closed wavy ring of smooth curves around (10000, 10000).
CCurveCore* MakeWavyRing()
{
    auto* pCurve = new CCurveCore;
    CCurveSubpath* pSubpath = pCurve->AddSubpath(TRUE);
    // The radius swings between 5,600 and 6,400, and the casts cut each coordinate to a whole
    // number: at(0) is (16000, 10000) and at(1) is (16099, 10038).
    auto at = [](int i) {
        const double a = 2 * 3.14159265358979 * i / kSegments;
        const double r = 6000 + 400 * std::sin(a * 40);
        return CPoint(static_cast<int>(10000 + r * std::cos(a)), static_cast<int>(10000 + r * std::sin(a)));
    };
    for (int i = 0; i < kSegments; ++i) {
        const CPoint from = at(i);
        const CPoint to = at(i + 1);
        CBezierSegment s;
        s.kind = SEG_CURVE_SMOOTH;
        s.start = from;
        // Controls at one and two thirds of the chord keep the cubic practically straight. Integer
        // division drops the fractions: the first chord is (99, 38), which gives controls (16033,
        // 10012) and (16066, 10025).
        s.control1 = CPoint(from.x + (to.x - from.x) / 3, from.y + (to.y - from.y) / 3);
        s.control2 = CPoint(from.x + 2 * (to.x - from.x) / 3, from.y + 2 * (to.y - from.y) / 3);
        s.end = to;
        pSubpath->AddSegmentCopy(s);
    }
    pCurve->RecalcBounds();
    return pCurve;
}

// The reference: the same outline handed over, its points copied into ten offset rings.
double ReferencePass(CCurveCore* pCurve, size_t& points)
{
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kDragSteps; ++n) {
        // The same move as in main's loop, so both times include it.
        pCurve->Offset(5, 3);
        CPtrArray outline;
        pCurve->ApplyEffectPath(outline, TRUE);
        std::vector<POINT> rings;
        for (int k = 1; k <= kSteps; ++k)
            for (INT_PTR i = 0; i < outline.GetSize(); ++i) {
                const auto* pRing = static_cast<const PolygonRecord*>(outline[i]);
                for (LONG p = 0; p < pRing->pointCount; ++p)
                    rings.push_back({pRing->points[p].x + k, pRing->points[p].y + k});
            }
        // Each of the ten rings holds the whole outline, so 40,000 stored points mean 4,000 in the
        // outline. Every step overwrites the count, and the last one stays.
        points = rings.size() / kSteps;
        CTelvaObj::DeletePolygons(outline);
    }
    return Milliseconds(start) / kDragSteps;
}

}  // namespace

int main()
{
    CCurveCore* pCurve = MakeWavyRing();
    ContourParams params;
    params.offset = 40;
    params.steps = kSteps;
    pCurve->passiveEffects = new CPassiveEffects;
    pCurve->passiveEffects->AddEffect(new CPassiveEffectContour(3, params));

    // The clock starts once the curve and its effect exist, which keeps the setup out of the
    // average.
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < kDragSteps; ++n) {
        // The move comes first so that the update works from the curve's new position.
        pCurve->Offset(5, 3);
        pCurve->passiveEffects->UpdateEffects(nullptr, pCurve);
    }
    const double perStep = Milliseconds(start) / kDragSteps;
    size_t points = 0;
    // Has to run before the printing below, because it fills in the point count.
    const double reference = ReferencePass(pCurve, points);
    std::printf("contour of %d steps on a closed curve of %d segments (%zu outline points), %d drag steps\n",
                kSteps, kSegments, points, kDragSteps);
    std::printf("rebuild per step %.2f ms (target < 30 ms); reference copy of the rings %.2f ms; ratio %.1f\n",
                perStep, reference, reference > 0 ? perStep / reference : 0.0);
    delete pCurve;
    return 0;
}
