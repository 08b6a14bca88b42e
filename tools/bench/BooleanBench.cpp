// The boolean engine: a weld of two outlines of 10,000 vertices each (target: under 50 ms), the
// intersection of 100 overlapping circles as curves and a card cut by 40 framed letters of one
// object, each beside a plain pass that copies the same outlines and sums their areas; the
// ratios are printed at the end. Damaged outlines whose curves run along one another go through
// all four operations beside a sound pair of as many segments: the ratio shows what the damage
// costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "boolean/BooleanOperation.h"
#include "boolean/ObjectBooleanOperation.h"
#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "tests/boolean/BooleanTestSupport.h"
#include "tests/boolean/CoincidentCurvesFixture.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kVertices = 10000;
constexpr int kCircles = 100;

// A wavy ring of n vertices: a circle whose radius ripples, so that two of them cross often.
CCurveSubpath* WavyOutline(int cx, int cy, int n, double phase)
{
    std::vector<POINT> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        const double r = 20000 + 300 * std::sin(a * 7 + phase);
        points.push_back({cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a))});
    }
    return boolean_test::Polygon(points);
}

void MakeWeldPair(CObArray& sources, CObArray& targets)
{
    sources.Add(WavyOutline(0, 0, kVertices, 0.0));
    targets.Add(WavyOutline(9000, 0, kVertices, 1.0));
}

// 100 circles around a small ring: all of them share the middle.
void MakeCircles(CObArray& sources, CObArray& targets)
{
    for (int i = 0; i < kCircles; ++i) {
        const double a = 2 * kPi * i / kCircles;
        CCurveSubpath* pCircle = boolean_test::Circle(static_cast<int>(400 * std::cos(a)), static_cast<int>(400 * std::sin(a)), 3000);
        (i + 1 < kCircles ? sources : targets).Add(pCircle);
    }
}

// The plain pass: copies the outlines and sums their areas from their nodes.
double CopyAndMeasure(const CObArray& sources, const CObArray& targets)
{
    double area = 0;
    for (const CObArray* pList : {&sources, &targets}) {
        for (INT_PTR p = 0; p < pList->GetSize(); ++p) {
            const auto* pPath = static_cast<const CCurveSubpath*>((*pList)[p]);
            CCurveSubpath copy;
            for (int i = 0; i < pPath->GetSegmentCount(); ++i) {
                const CBezierSegment* s = copy.AddSegmentCopy(*pPath->GetSegment(i));
                area += static_cast<double>(s->start.x) * s->end.y - static_cast<double>(s->end.x) * s->start.y;
            }
        }
    }
    return area / 2;
}

template <void (*Make)(CObArray&, CObArray&)>
void RunEngine(benchmark::State& state, int mode)
{
    int subpaths = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CObArray sources, targets;
        Make(sources, targets);
        state.ResumeTiming();
        CDrawBezier result(CRect(0, 0, 0, 0));
        CBooleanOperation engine;
        engine.SetMode(mode);
        engine.Execute(sources, targets, &result);
        subpaths = result.GetSubpathCount();
        state.PauseTiming();
        CCurveCore::FreeSubpaths(&sources);
        CCurveCore::FreeSubpaths(&targets);
        state.ResumeTiming();
    }
    state.counters["subpaths"] = subpaths;
}

template <void (*Make)(CObArray&, CObArray&)>
void RunReference(benchmark::State& state)
{
    CObArray sources, targets;
    Make(sources, targets);
    for (auto _ : state)
        benchmark::DoNotOptimize(CopyAndMeasure(sources, targets));
    CCurveCore::FreeSubpaths(&sources);
    CCurveCore::FreeSubpaths(&targets);
}

void BM_WeldTwoOutlinesOf10000Vertices(benchmark::State& state)
{
    RunEngine<MakeWeldPair>(state, CBooleanOperation::kWeld);
}
BENCHMARK(BM_WeldTwoOutlinesOf10000Vertices)->Unit(benchmark::kMillisecond);

void BM_ReferenceCopyTwoOutlinesOf10000Vertices(benchmark::State& state)
{
    RunReference<MakeWeldPair>(state);
}
BENCHMARK(BM_ReferenceCopyTwoOutlinesOf10000Vertices)->Unit(benchmark::kMillisecond);

void BM_Intersect100Circles(benchmark::State& state)
{
    RunEngine<MakeCircles>(state, CBooleanOperation::kIntersect);
}
BENCHMARK(BM_Intersect100Circles)->Unit(benchmark::kMillisecond);

void BM_ReferenceCopy100Circles(benchmark::State& state)
{
    RunReference<MakeCircles>(state);
}
BENCHMARK(BM_ReferenceCopy100Circles)->Unit(benchmark::kMillisecond);

// A card and, as one object, 40 framed squares on it, like a line of letters with counters
// converted to curves: the card is cut by them and keeps what lies in their holes.
constexpr int kFrames = 40;

void MakeFramedLetters(CObArray& letters, CObArray& card)
{
    for (int i = 0; i < kFrames; ++i) {
        const int x = (i % 10) * 400, y = (i / 10) * 400;
        letters.Add(boolean_test::Square(x, y, 300));
        letters.Add(boolean_test::Square(x + 100, y + 100, 100));
    }
    card.Add(boolean_test::Square(-200, -200, 4400));
}

void BM_TrimACardByFortyFramedLetters(benchmark::State& state)
{
    int subpaths = 0;
    CObArray letters, card;
    MakeFramedLetters(letters, card);
    CPtrArray objects;
    objects.Add(&letters);
    for (auto _ : state) {
        CDrawBezier result(CRect(0, 0, 0, 0));
        CObjectBooleanOperation::Execute(CBooleanOperation::kTrim, objects, card, &result);
        subpaths = result.GetSubpathCount();
    }
    state.counters["subpaths"] = subpaths;
    CCurveCore::FreeSubpaths(&letters);
    CCurveCore::FreeSubpaths(&card);
}
BENCHMARK(BM_TrimACardByFortyFramedLetters)->Unit(benchmark::kMillisecond);

void BM_ReferenceCopyFortyFramedLetters(benchmark::State& state)
{
    RunReference<MakeFramedLetters>(state);
}
BENCHMARK(BM_ReferenceCopyFortyFramedLetters)->Unit(benchmark::kMillisecond);

// Intersect, weld, trim and crop of one pair of outlines.
template <CCurveSubpath* (*Source)(), CCurveSubpath* (*Target)()>
void RunEveryMode(benchmark::State& state)
{
    int subpaths = 0;
    for (auto _ : state) {
        subpaths = 0;
        for (int mode : {CBooleanOperation::kIntersect, CBooleanOperation::kWeld, CBooleanOperation::kTrim,
                         CBooleanOperation::kCrop}) {
            state.PauseTiming();
            CObArray sources, targets;
            sources.Add(Source());
            targets.Add(Target());
            state.ResumeTiming();
            CDrawBezier result(CRect(0, 0, 0, 0));
            CBooleanOperation engine;
            engine.SetMode(mode);
            engine.Execute(sources, targets, &result);
            subpaths += result.GetSubpathCount();
            state.PauseTiming();
            CCurveCore::FreeSubpaths(&sources);
            CCurveCore::FreeSubpaths(&targets);
            state.ResumeTiming();
        }
    }
    state.counters["subpaths"] = subpaths;
}

void BM_EveryModeOnCurvesAlongEachOther(benchmark::State& state)
{
    RunEveryMode<boolean_test::AlongSource, boolean_test::AlongTarget>(state);
}
BENCHMARK(BM_EveryModeOnCurvesAlongEachOther)->Unit(benchmark::kMillisecond);

void BM_EveryModeOnSoundCurvesOfTheSameSize(benchmark::State& state)
{
    RunEveryMode<boolean_test::SoundSourceOfTheSameSize, boolean_test::SoundTargetOfTheSameSize>(state);
}
BENCHMARK(BM_EveryModeOnSoundCurvesOfTheSameSize)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, by name, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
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
    auto ratio = [&](const char* engine, const char* reference) {
        if (reporter.times.count(engine) && reporter.times.count(reference) && reporter.times[reference] > 0)
            std::printf("%s: %.3f ms, %.1f times the plain copy\n", engine, reporter.times[engine],
                        reporter.times[engine] / reporter.times[reference]);
    };
    ratio("BM_WeldTwoOutlinesOf10000Vertices", "BM_ReferenceCopyTwoOutlinesOf10000Vertices");
    ratio("BM_Intersect100Circles", "BM_ReferenceCopy100Circles");
    ratio("BM_TrimACardByFortyFramedLetters", "BM_ReferenceCopyFortyFramedLetters");
    if (reporter.times.count("BM_EveryModeOnCurvesAlongEachOther") && reporter.times["BM_EveryModeOnSoundCurvesOfTheSameSize"] > 0)
        std::printf("BM_EveryModeOnCurvesAlongEachOther: %.3f ms, %.1f times a sound pair of the same size\n",
                    reporter.times["BM_EveryModeOnCurvesAlongEachOther"],
                    reporter.times["BM_EveryModeOnCurvesAlongEachOther"] / reporter.times["BM_EveryModeOnSoundCurvesOfTheSameSize"]);
    return 0;
}
