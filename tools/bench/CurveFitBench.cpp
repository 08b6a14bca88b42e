// Fitting a 10,000-point freehand stroke with the freeform tool's fitter (target: under 20 ms),
// beside a plain pass over the same points that only measures their length.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "curves/CurveFitter.h"
#include "curves/CurveSubpath.h"

namespace {

constexpr int kPoints = 10000;

// A wandering hand-drawn stroke: loops of changing size, one point every few twips.
std::vector<double> MakeStroke()
{
    std::vector<double> points;
    for (int i = 0; i < kPoints; ++i) {
        const double t = i * 0.01;
        const double r = 1500 + 600 * std::sin(t * 0.37);
        points.push_back(std::floor(i * 3.0 + r * std::cos(t)));
        points.push_back(std::floor(r * std::sin(t * 1.3)));
    }
    return points;
}

void BM_FitFreehandStroke(benchmark::State& state)
{
    const std::vector<double> points = MakeStroke();
    int segments = 0;
    for (auto _ : state) {
        CCurveSubpath path;
        CCurveFitter(80.0).Fit(points.data(), kPoints, &path);
        segments = path.GetSegmentCount();
        benchmark::DoNotOptimize(segments);
    }
    state.counters["segments"] = segments;
}
BENCHMARK(BM_FitFreehandStroke)->Unit(benchmark::kMillisecond);

void BM_PlainStrokeLength(benchmark::State& state)
{
    const std::vector<double> points = MakeStroke();
    for (auto _ : state) {
        double length = 0;
        for (int i = 1; i < kPoints; ++i)
            length += std::hypot(points[2 * i] - points[2 * i - 2], points[2 * i + 1] - points[2 * i - 1]);
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_PlainStrokeLength)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
