// Damaged inputs beside sound ones of their size, each run through the fuzz target that found it:
// documents opened, drawn in a view at two zooms, selected, clicked, saved, reopened and drawn
// again (the drawing target), and outlines combined in every boolean mode (the boolean target).
// A damaged input must cost about what a sound one does: the ratios are printed at the end.
// Built in memory: a solid and a gradient fill over a rectangle the size of the stored range,
// beside the same fills over a page-sized one, and a dashed blend millions of twips long beside
// one a few inches long. From the corpus: the fuzzers' slow finds beside the seeds, and a blend
// whose end drawing moves onto the pasteboard.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/BezierSegment.h"
#include "core/StoredCoordinates.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "effects/BlendTwoObjects.h"
#include "model/DrawPenBrush.h"
#include "model/TelvaDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "tools/fuzz/FuzzEnvironment.h"
#include "tools/fuzz/FuzzTargets.h"

namespace {

typedef std::vector<uint8_t> Bytes;

Bytes ReadCorpusFile(const std::string& target, const std::string& name)
{
    std::ifstream in(std::string(QUILLOMARK_FUZZ_CORPUS) + "/" + target + "/" + name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes Contents(CTelvaDoc& doc)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        doc.AttachToArchive(ar);
        doc.Serialize(ar);
        ar.Close();
    }
    const BYTE* data = file.GetData();
    return Bytes(data, data + file.GetLength());
}

// A document whose page holds a solid and a gradient fill over the rectangle.
Bytes FillDocument(const CRect& box)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    for (LONG kind : {FillRecord::kSolid, FillRecord::kGradient}) {
        auto* pObj = new CDrawPenBrush(box);
        pObj->m_fill.kind = kind;
        pObj->m_fill.colour = RGB(10, 120, 200);
        pObj->m_fill.secondColour = RGB(250, 250, 0);
        pObj->m_fill.gradientSteps = 256;
        pObj->m_fill.gradientAngle = 30;
        doc.Add(pObj);
    }
    return Contents(doc);
}

CDrawBezier* Square(CPoint at, int size)
{
    auto* pCurve = new CDrawBezier(CRect(at, CSize(size, size)));
    CCurveSubpath* pSubpath = pCurve->AddSubpath(TRUE);
    const CPoint p[4] = {at, at + CPoint(size, 0), at + CPoint(size, size), at + CPoint(0, size)};
    for (int i = 0; i < 4; ++i) {
        CBezierSegment s;
        s.kind = SEG_LINE_CUSP;
        s.start = s.control1 = p[i];
        s.end = s.control2 = p[(i + 1) % 4];
        pSubpath->AddSegmentCopy(s);
    }
    pCurve->m_outline.style = OutlineRecord::kGeometric | 7;
    pCurve->m_outline.width = 20;
    pCurve->m_outline.dashPattern = 1;
    pCurve->RecalcBounds();
    return pCurve;
}

// A document with a turned blend of dashed squares of that size, the second `apart` twips away.
Bytes DashedBlendDocument(int size, int apart)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    const CPoint o = doc.GetCurrentPageFrame().TopLeft() + CPoint(500, 500);
    auto* pBlend = new CBlendTwoObjects(CRect(o, CSize(size, size)), 20, 90, 0, 1, 0, Square(o, size),
                                        Square(o + CPoint(apart, 0), size), nullptr);
    pBlend->m_pDocument = &doc;
    pBlend->RecalcBlend();
    doc.Add(pBlend);
    return Contents(doc);
}

void Run(benchmark::State& state, int (*target)(const uint8_t*, size_t), const Bytes& bytes)
{
    FuzzEnvironment::Init();
    for (auto _ : state)
        target(bytes.data(), bytes.size());
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

const LONG kFar = kMaxStoredCoordinate / 2;

void BM_HugeFills(benchmark::State& state) { Run(state, FuzzDrawing, FillDocument(CRect(-kFar, -kFar, kFar, kFar))); }
void BM_PageFills(benchmark::State& state) { Run(state, FuzzDrawing, FillDocument(CRect(1000, 1000, 11000, 14000))); }
void BM_HugeDashedBlend(benchmark::State& state) { Run(state, FuzzDrawing, DashedBlendDocument(kFar / 4, kFar)); }
void BM_SmallDashedBlend(benchmark::State& state) { Run(state, FuzzDrawing, DashedBlendDocument(1000, 4000)); }
void BM_DamagedBlendDrift(benchmark::State& state)
{
    Run(state, FuzzDrawing, ReadCorpusFile("drawing", "blend-drift-bounds-min"));
}
void BM_DamagedSlowBlend(benchmark::State& state) { Run(state, FuzzDrawing, ReadCorpusFile("drawing", "slow-blend-1")); }
void BM_DamagedSlowFill(benchmark::State& state) { Run(state, FuzzDrawing, ReadCorpusFile("drawing", "slow-fill-1")); }
void BM_DamagedHugeDashedOutline(benchmark::State& state)
{
    Run(state, FuzzDrawing, ReadCorpusFile("drawing", "slow-dashed-outline-of-a-huge-width"));
}
void BM_DamagedBlendEndOffThePasteboard(benchmark::State& state)
{
    Run(state, FuzzDrawing, ReadCorpusFile("drawing", "blend-end-kept-on-the-pasteboard-when-drawn"));
}
void BM_SoundBlends(benchmark::State& state)
{
    Run(state, FuzzDrawing, ReadCorpusFile("drawing", "seed-blends.contents"));
}
void BM_SlowBoolean(benchmark::State& state)
{
    Run(state, FuzzBoolean, ReadCorpusFile("boolean", "found-slow-" + std::to_string(state.range(0))));
}
void BM_CoincidentCubicsBoolean(benchmark::State& state)
{
    Run(state, FuzzBoolean, ReadCorpusFile("boolean", "found-coincident-cubics-searched-again-slow"));
}
void BM_SoundBoolean(benchmark::State& state) { Run(state, FuzzBoolean, ReadCorpusFile("boolean", "seed-circles")); }

BENCHMARK(BM_HugeFills)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageFills)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeDashedBlend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallDashedBlend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamagedBlendDrift)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamagedSlowBlend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamagedSlowFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamagedHugeDashedOutline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DamagedBlendEndOffThePasteboard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundBlends)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlowBoolean)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoincidentCubicsBoolean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoundBoolean)->Unit(benchmark::kMillisecond);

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
    auto ratio = [&](const std::string& damaged, const std::string& sound) {
        if (reporter.times.count(damaged) && reporter.times.count(sound) && reporter.times[sound] > 0)
            std::printf("%s: %.2f ms, %.2f times %s\n", damaged.c_str(), reporter.times[damaged],
                        reporter.times[damaged] / reporter.times[sound], sound.c_str());
    };
    ratio("BM_HugeFills", "BM_PageFills");
    ratio("BM_HugeDashedBlend", "BM_SmallDashedBlend");
    for (const char* name : {"BM_DamagedBlendDrift", "BM_DamagedSlowBlend", "BM_DamagedSlowFill", "BM_DamagedHugeDashedOutline",
                             "BM_DamagedBlendEndOffThePasteboard"})
        ratio(name, "BM_SoundBlends");
    for (int n = 1; n <= 4; ++n)
        ratio("BM_SlowBoolean/" + std::to_string(n), "BM_SoundBoolean");
    ratio("BM_CoincidentCubicsBoolean", "BM_SoundBoolean");
    return 0;
}
