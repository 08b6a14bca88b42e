// An extrusion of a closed curve of 500 segments, rebuilt as each step of a drag ends (target:
// under 30 ms a step), beside a reference pass that hands over the same outline and only copies
// its points into a front and a back ring; the ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BezierSegment.h"
#include "core/ExtrudeParameterBlock.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "effects/PassiveEffectExtrude.h"
#include "model/PassiveEffects.h"
#include "model/PolygonRecord.h"

namespace {

// With the 20 waves used below, each wave is drawn by 500 / 20 = 25 segments.
constexpr int kSegments = 500;

// A closed wavy ring of smooth curves around (10000, 10000).
std::unique_ptr<CCurveCore> MakeWavyRing()
{
    auto pCurve = std::make_unique<CCurveCore>();
    CCurveSubpath* pSubpath = pCurve->AddSubpath(TRUE);
    auto at = [](int i) {
        const double a = 2 * 3.14159265358979 * i / kSegments;
        // The radius runs from 5,600 to 6,400. The points depend on i alone, so both benchmarks
        // build the same ring.
        const double r = 6000 + 400 * std::sin(a * 20);
        return CPoint(static_cast<int>(10000 + r * std::cos(a)), static_cast<int>(10000 + r * std::sin(a)));
    };
    for (int i = 0; i < kSegments; ++i) {
        const CPoint from = at(i);
        const CPoint to = at(i + 1);
        CBezierSegment s;
        s.kind = SEG_CURVE_SMOOTH;
        s.start = from;
        // The controls sit a third and two thirds along the chord, cut to whole units. A chord of
        // (99, 38) puts them (33, 12) and (66, 25) from its start.
        s.control1 = CPoint(from.x + (to.x - from.x) / 3, from.y + (to.y - from.y) / 3);
        s.control2 = CPoint(from.x + 2 * (to.x - from.x) / 3, from.y + 2 * (to.y - from.y) / 3);
        s.end = to;
        pSubpath->AddSegmentCopy(s);
    }
    pCurve->RecalcBounds();
    return pCurve;
}

ExtrudeParameterBlock SmallBackTurned()
{
    ExtrudeParameterBlock block;
    block.extrusionType = 1;
    block.depth = 1440;
    // A vector of length one: the squares of its parts add up to 0 + 1/2 + 1/2.
    block.lightDirection = CVector3D(0, -1 / std::sqrt(2.0), -1 / std::sqrt(2.0));
    block.turn = 30;
    block.tilt = 75;
    block.sideColour = RGB(128, 128, 128);
    return block;
}

void BM_ExtrudeRebuildPerDragStepOf500Segments(benchmark::State& state)
{
    // Built ahead of the timed loop and kept through it, so the moves add up: after 10 iterations
    // the ring has been shifted by (50, 30).
    auto pCurve = MakeWavyRing();
    pCurve->passiveEffects = new CPassiveEffects;
    pCurve->passiveEffects->AddEffect(new CPassiveEffectExtrude(CPassiveEffectBase::kExtrude, SmallBackTurned()));
    for (auto _ : state) {
        pCurve->Offset(5, 3);
        // The effects get a borrowed pointer; the unique_ptr still owns the curve and frees it
        // when the benchmark returns.
        pCurve->passiveEffects->UpdateEffects(nullptr, pCurve.get());
    }
}
BENCHMARK(BM_ExtrudeRebuildPerDragStepOf500Segments)->Unit(benchmark::kMillisecond);

void BM_ReferenceOutlineCopyOf500Segments(benchmark::State& state)
{
    auto pCurve = MakeWavyRing();
    for (auto _ : state) {
        pCurve->Offset(5, 3);
        CPtrArray outline;
        pCurve->ApplyEffectPath(outline, TRUE);
        // A new vector in each iteration, so its growth is part of the measured time, as are the
        // outline's making and release.
        std::vector<POINT> solid;
        for (INT_PTR i = 0; i < outline.GetSize(); ++i) {
            const auto* pRing = static_cast<const PolygonRecord*>(outline[i]);
            // Half 0 copies the ring as it is and half 1 shifts it by (1, -1), so a point (100,
            // 200) is stored as (100, 200) and (101, 199).
            for (int half = 0; half < 2; ++half)
                for (LONG p = 0; p < pRing->pointCount; ++p)
                    solid.push_back({pRing->points[p].x + half, pRing->points[p].y - half});
        }
        // Makes the copied points count as used, so the optimizer can't drop the copying.
        benchmark::DoNotOptimize(solid.data());
        CTelvaObj::DeletePolygons(outline);
    }
}
BENCHMARK(BM_ReferenceOutlineCopyOf500Segments)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, by name, for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The times are in each benchmark's own unit, milliseconds for both here, which is what main
    // prints. A later run of the same name replaces the earlier time. The base class still prints
    // the usual table.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* rebuild = "BM_ExtrudeRebuildPerDragStepOf500Segments";
    const char* reference = "BM_ReferenceOutlineCopyOf500Segments";
    // A filter on the command line can leave either benchmark out, and then no ratio is printed.
    // Asking count first keeps operator[] from adding an empty entry. 12 ms against 0.5 ms prints
    // as 24.0 times.
    if (reporter.times.count(rebuild) && reporter.times.count(reference) && reporter.times[reference] > 0)
        std::printf("extrude rebuild per drag step: %.3f ms (target < 30 ms), %.1f times the plain outline copy\n",
                    reporter.times[rebuild], reporter.times[rebuild] / reporter.times[reference]);
    return 0;
}
