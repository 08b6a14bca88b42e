// Font selection and text measuring as text composition does them: every run of every line makes
// its font from a LOGFONT, selects it, reads the metrics and measures its words. Timed through
// our GDI fonts and through Qt's own font matching and measuring of the same runs, with the time
// of ours over Qt's printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include "platform/gdi/Gdi.h"
#include "tools/bench/BenchRatioReporter.h"

namespace {

// 2,000 lines of 3 runs make 6,000 fonts a pass, and 4 words a run make 24,000 measured words.
constexpr int kLines = 2000;
constexpr int kRunsPerLine = 3;
constexpr int kWordsPerRun = 4;

const char* const kFaces[] = {"Arial", "Times New Roman", "Courier New"};
// Paired by index with the list above: a run's face number picks from both, and each Liberation
// family has the same character widths as its partner. Keep the two lists in the same order.
const char* const kQtFaces[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono"};
const int kTwipHeights[] = {-200, -240, -480};

struct TextRun {
    int face;
    int height;   // twips, negative: the em
    bool bold, italic;
    std::vector<std::string> words;
};

// The same runs on every pass: a fixed seed and the standard engine.
const std::vector<TextRun>& Runs()
{
    // Built on the first call and shared afterwards, so both sides measure the same words. The
    // engine's numbers are fixed by the C++ standard, while those of the library's distributions
    // are not, hence the plain remainders below.
    static const std::vector<TextRun> runs = [] {
        std::mt19937 random(17);
        std::vector<TextRun> made;
        for (int i = 0; i < kLines * kRunsPerLine; ++i) {
            TextRun run;
            run.face = int(random() % 3);
            run.height = kTwipHeights[random() % 3];
            run.bold = random() % 4 == 0;
            run.italic = random() % 5 == 0;
            for (int w = 0; w < kWordsPerRun; ++w) {
                // Words are 2 to 9 letters long; the loop below replaces the filler letters.
                std::string word(size_t(2 + random() % 8), 'a');
                for (char& ch : word)
                    ch = char('a' + random() % 26);
                run.words.push_back(word);
            }
            made.push_back(std::move(run));
        }
        return made;
    }();
    return runs;
}

// A screen DC measuring in twips, as the view's measuring DC does.
HDC TwipsDC()
{
    HDC dc = CreateCompatibleDC(nullptr);
    // The mode comes first because GDI ignores extents set while a fixed mapping mode is on. The
    // two extents then map 1,440 units to 96 pixels, so a height of 240 comes out as 16 pixels.
    // The caller deletes the DC.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1440, 1440, nullptr);
    SetViewportExtEx(dc, 96, 96, nullptr);
    return dc;
}

LOGFONT LogFontOf(const TextRun& run)
{
    LOGFONT lf = {};
    // A negative height asks GDI for the em size; a positive one would mean the whole cell, with
    // the internal leading.
    lf.lfHeight = run.height;
    lf.lfWeight = run.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = run.italic ? 1 : 0;
    lf.lfCharSet = ANSI_CHARSET;
    std::strcpy(lf.lfFaceName, kFaces[run.face]);
    return lf;
}

QFont QtFontOf(const TextRun& run)
{
    QFont font(QString::fromLatin1(kQtFaces[run.face]));
    // Multiplying before dividing keeps the precision in whole numbers: 200 twips give 19200 /
    // 1440 = 13 pixels, 240 give 16 and 480 give 32.
    font.setPixelSize(-run.height * 96 / 1440);
    font.setBold(run.bold);
    font.setItalic(run.italic);
    // Plain text extents in GDI add no pair kerning, so Qt's is turned off to compare like with
    // like.
    font.setKerning(false);
    return font;
}

void BM_OursCompose(benchmark::State& state)
{
    HDC dc = TwipsDC();
    long total = 0;
    for (auto _ : state) {
        for (const TextRun& run : Runs()) {
            LOGFONT lf = LogFontOf(run);
            HFONT font = CreateFontIndirect(&lf);
            HGDIOBJ old = SelectObject(dc, font);
            TEXTMETRIC tm;
            GetTextMetrics(dc, &tm);
            total += tm.tmAscent;
            for (const std::string& word : run.words) {
                SIZE size;
                GetTextExtentPoint32(dc, word.data(), int(word.size()), &size);
                total += size.cx;
            }
            // A font must not be deleted while a DC has it selected, so the old one goes back in
            // first.
            SelectObject(dc, old);
            DeleteObject(font);
        }
    }
    benchmark::DoNotOptimize(total);
    DeleteDC(dc);
}

void BM_QtCompose(benchmark::State& state)
{
    long total = 0;
    for (auto _ : state) {
        for (const TextRun& run : Runs()) {
            // Stands for the creating, selecting and metrics reading of the GDI loop, so it is
            // made anew for every run.
            QFontMetrics metrics(QtFontOf(run));
            total += metrics.ascent();
            for (const std::string& word : run.words)
                total += metrics.horizontalAdvance(QString::fromLatin1(word.data(), int(word.size())));
        }
    }
    benchmark::DoNotOptimize(total);
}

// Measuring alone: one font, all the words.
void BM_OursMeasure(benchmark::State& state)
{
    // The DC and the font are made before the loop, which leaves the text extents alone in the
    // timing.
    HDC dc = TwipsDC();
    LOGFONT lf = LogFontOf(Runs()[0]);
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    long total = 0;
    for (auto _ : state)
        for (const TextRun& run : Runs())
            for (const std::string& word : run.words) {
                SIZE size;
                GetTextExtentPoint32(dc, word.data(), int(word.size()), &size);
                total += size.cx;
            }
    benchmark::DoNotOptimize(total);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}

void BM_QtMeasure(benchmark::State& state)
{
    QFontMetrics metrics(QtFontOf(Runs()[0]));
    long total = 0;
    for (auto _ : state)
        for (const TextRun& run : Runs())
            for (const std::string& word : run.words)
                total += metrics.horizontalAdvance(QString::fromLatin1(word.data(), int(word.size())));
    benchmark::DoNotOptimize(total);
}

// The same words follow the slash in the benchmark names registered in main; rename them together.
const char* const kParts[] = {"compose", "measure"};

}  // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the user is kept. The variable has to be set before the application
    // object is made, because Qt loads its platform plugin there.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);   // Qt's fonts need the application
    // Builds the shared runs now, so that the first benchmark doesn't pay for them.
    Runs();
    benchmark::RegisterBenchmark("Ours/compose", BM_OursCompose)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Qt/compose", BM_QtCompose)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Ours/measure", BM_OursMeasure)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Qt/measure", BM_QtMeasure)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the flags it knows; anything left over is reported and ends the program
    // with 1 before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchRatioReporter reporter({std::begin(kParts), std::end(kParts)}, "Qt", "Qt CPU ms", 10);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
