// GDI drawing throughput: one fixed scene drawn through our CDC into a memory DC and directly
// through QPainter on a QImage, with the time of ours over QPainter's printed per part.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "tools/bench/BenchRatioReporter.h"

namespace {

// The scene's positions are computed from this size, and both drawing surfaces are made with it,
// so a change here moves the figures and the surfaces together.
constexpr int kImageSize = 2000;
constexpr int kRectangles = 10000;
constexpr int kEllipses = 10000;
constexpr int kPolylines = 10000;
constexpr int kPolylinePoints = 100;
constexpr int kTextRuns = 2000;
constexpr int kFontPixels = 16;
const char* const kFace = "Liberation Sans";

// Right and bottom are exclusive, as GDI takes them, so the QPainter side has to subtract one from
// the width and height.
struct Shape {
    RECT bounds;
    COLORREF pen;
    COLORREF brush;
};

struct TextRun {
    // Top left corner of the text, as TextOut takes it by default; QPainter wants the baseline and
    // adds the ascent.
    POINT origin;
    COLORREF color;
    std::string text;
};

// The scene, the same on every run: a fixed seed and the standard engine.
struct Scene {
    std::vector<Shape> rectangles;
    std::vector<Shape> ellipses;
    std::vector<std::vector<POINT>> polylines;
    // Runs parallel to polylines: entry i colours polyline i, so the two vectors must grow
    // together.
    std::vector<COLORREF> polylineColors;
    std::vector<TextRun> texts;
};

// Built on the first call and kept until exit. The first call has to come before the measured
// loops, or one of them would pay for the generation.
const Scene& TheScene()
{
    static const Scene scene = [] {
        Scene s;
        std::mt19937 random(20240611u);
        // Both ends are inclusive. Every draw advances the one engine, so an added, removed or
        // reordered draw changes everything generated after it.
        auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        auto color = [&] { return RGB(uniform(0, 255), uniform(0, 255), uniform(0, 255)); };
        auto shape = [&] {
            // The largest corner is 2000 - 101 = 1899 and the largest extent 100, so right and
            // bottom reach 1999 at most and each shape stays inside the image.
            int x = uniform(0, kImageSize - 101), y = uniform(0, kImageSize - 101);
            return Shape{{x, y, x + uniform(2, 100), y + uniform(2, 100)}, color(), color()};
        };
        for (int i = 0; i < kRectangles; ++i)
            s.rectangles.push_back(shape());
        for (int i = 0; i < kEllipses; ++i)
            s.ellipses.push_back(shape());
        for (int i = 0; i < kPolylines; ++i) {
            std::vector<POINT> points;
            POINT p = {uniform(100, kImageSize - 100), uniform(100, kImageSize - 100)};
            for (int k = 0; k < kPolylinePoints; ++k) {
                // The point is stored before the step, so the first one is the starting position,
                // and the step after the last point is drawn from the engine but not kept.
                points.push_back(p);
                // Clamped to the image: from 1990 a step of +15 gives 2005, which becomes 1999.
                // The cast gives std::max two arguments of the same type.
                p.x = std::min(kImageSize - 1, std::max(0, static_cast<int>(p.x) + uniform(-15, 15)));
                p.y = std::min(kImageSize - 1, std::max(0, static_cast<int>(p.y) + uniform(-15, 15)));
            }
            s.polylines.push_back(std::move(points));
            s.polylineColors.push_back(color());
        }
        for (int i = 0; i < kTextRuns; ++i) {
            std::string text;
            // Words are added until there are at least 20 characters, then the surplus is cut. Two
            // words of 8 with their spaces make 18, a third of 5 makes 24, and 4 characters go.
            // Each run thus has the same length.
            while (text.size() < 20) {
                int word = uniform(2, 8);
                for (int k = 0; k < word; ++k)
                    text += static_cast<char>(uniform(0, 1) ? 'a' + uniform(0, 25) : 'A' + uniform(0, 25));
                text += ' ';
            }
            text.resize(20);
            s.texts.push_back({{uniform(0, kImageSize - 250), uniform(0, kImageSize - 30)}, color(), text});
        }
        return s;
    }();
    return scene;
}

// The values index kPartNames, and main loops from allParts to texts. A new part needs a name at
// the same position and has to stay within that range.
enum Part { allParts, rectangles, ellipses, polylines, texts };
const char* const kPartNames[] = {"scene", "rectangles", "ellipses", "polylines", "text"};

// --- Ours: the program's way, a pen and a brush made and selected for each shape -------------

void DrawShapesOurs(CDC& dc, const std::vector<Shape>& shapes, bool ellipse)
{
    for (const Shape& s : shapes) {
        // Making and destroying the pen and brush belongs to the measured work. Both are
        // deselected at the end of the pass because GDI does not delete an object still selected
        // into a DC.
        CPen pen(PS_SOLID, 1, s.pen);
        CBrush brush(s.brush);
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        if (ellipse)
            dc.Ellipse(&s.bounds);
        else
            dc.Rectangle(&s.bounds);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
}

// The measured body of one iteration. The closing flush makes drawing that GDI has batched count
// in the iteration that issued it.
void DrawOurs(CDC& dc, CFont& font, Part part)
{
    const Scene& scene = TheScene();
    if (part == allParts || part == rectangles)
        DrawShapesOurs(dc, scene.rectangles, false);
    if (part == allParts || part == ellipses)
        DrawShapesOurs(dc, scene.ellipses, true);
    if (part == allParts || part == polylines) {
        for (size_t i = 0; i < scene.polylines.size(); ++i) {
            CPen pen(PS_SOLID, 1, scene.polylineColors[i]);
            CPen* oldPen = dc.SelectObject(&pen);
            dc.Polyline(scene.polylines[i].data(), static_cast<int>(scene.polylines[i].size()));
            dc.SelectObject(oldPen);
        }
    }
    if (part == allParts || part == texts) {
        CFont* oldFont = dc.SelectObject(&font);
        // Only the glyphs are drawn, without a filled box behind them, which is also what drawText
        // does on the other side.
        dc.SetBkMode(TRANSPARENT);
        for (const TextRun& t : scene.texts) {
            dc.SetTextColor(t.color);
            dc.TextOut(t.origin.x, t.origin.y, t.text.data(), static_cast<int>(t.text.size()));
        }
        dc.SelectObject(oldFont);
    }
    ::GdiFlush();
}

void BM_Ours(benchmark::State& state, Part part)
{
    CDC dc;
    CBitmap bitmap;
    CFont font;
    // The first failure stops the chain, and the benchmark is then reported as an error without
    // entering its loop. The negative height asks for a character height of 16 pixels, the
    // counterpart of setPixelSize.
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateBitmap(kImageSize, kImageSize, 1, 32, nullptr) ||
        !font.CreateFont(-kFontPixels, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, kFace)) {
        state.SkipWithError("cannot make the memory DC, its bitmap or the font");
        return;
    }
    CBitmap* oldBitmap = dc.SelectObject(&bitmap);
    // A bitmap created without initial bits has undefined contents. It is whitened once, outside
    // the timing, and later iterations draw over the earlier result.
    dc.PatBlt(0, 0, kImageSize, kImageSize, WHITENESS);
    for (auto _ : state)
        DrawOurs(dc, font, part);
    // The bitmap has to leave the DC before its destructor runs, and it is destroyed before dc
    // because it is declared after it.
    dc.SelectObject(oldBitmap);
    // In MFC the temporary wrappers that SelectObject can return are freed in idle processing,
    // which this program does not run. Pointers such as oldBitmap must not be used after this.
    CGdiObject::DeleteTempMap();
}

// --- QPainter: the same figures with GDI's pixel extents, antialiasing off ------------------

void DrawQPainter(QPainter& painter, const QFont& font, Part part)
{
    const Scene& scene = TheScene();
    // Bounds from 10 to 20 give a QRect 9 wide. An aliased outline one pixel thick reaches one
    // pixel past that width, so pixels 10 to 19 are covered, as in GDI.
    auto shapes = [&](const std::vector<Shape>& list, bool ellipse) {
        for (const Shape& s : list) {
            painter.setPen(QPen(QColor(GetRValue(s.pen), GetGValue(s.pen), GetBValue(s.pen)), 1));
            painter.setBrush(QColor(GetRValue(s.brush), GetGValue(s.brush), GetBValue(s.brush)));
            // GDI's figures leave out the right and bottom edge.
            QRect r(s.bounds.left, s.bounds.top, s.bounds.right - s.bounds.left - 1, s.bounds.bottom - s.bounds.top - 1);
            if (ellipse)
                painter.drawEllipse(r);
            else
                painter.drawRect(r);
        }
    };
    if (part == allParts || part == rectangles)
        shapes(scene.rectangles, false);
    if (part == allParts || part == ellipses)
        shapes(scene.ellipses, true);
    if (part == allParts || part == polylines) {
        // One buffer serves all the polylines, which avoids an allocation for each, but copying
        // the points into Qt's type still counts in QPainter's time.
        std::vector<QPoint> points(kPolylinePoints);
        for (size_t i = 0; i < scene.polylines.size(); ++i) {
            COLORREF c = scene.polylineColors[i];
            painter.setPen(QPen(QColor(GetRValue(c), GetGValue(c), GetBValue(c)), 1));
            const std::vector<POINT>& line = scene.polylines[i];
            points.resize(line.size());
            for (size_t k = 0; k < line.size(); ++k)
                points[k] = QPoint(line[k].x, line[k].y);
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
    }
    if (part == allParts || part == texts) {
        painter.setFont(font);
        const int ascent = QFontMetrics(font).ascent();
        for (const TextRun& t : scene.texts) {
            painter.setPen(QColor(GetRValue(t.color), GetGValue(t.color), GetBValue(t.color)));
            painter.drawText(QPoint(t.origin.x, t.origin.y + ascent),
                             QString::fromLatin1(t.text.data(), static_cast<int>(t.text.size())));
        }
    }
}

void BM_QPainter(benchmark::State& state, Part part)
{
    QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font(QString::fromLatin1(kFace));
    font.setPixelSize(kFontPixels);
    font.setStyleStrategy(QFont::NoAntialias);
    for (auto _ : state) {
        // The painter is made and ended inside the timing, and starts with default state each
        // time, so the hints are set again in every iteration.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        DrawQPainter(painter, font, part);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so this has to come
    // first. A value already in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);   // QPainter's fonts need the application
    // Generates the scene now, so that no benchmark includes that cost.
    TheScene();

    for (int part = allParts; part <= texts; ++part) {
        Part p = static_cast<Part>(part);
        const double minSeconds = p == allParts ? 3.0 : 1.0;
        // Both sides of a part are registered under the same part name after their prefix, such as
        // "Ours/text" and "QPainter/text". The temporary string lives until the end of the
        // statement.
        benchmark::RegisterBenchmark((std::string("Ours/") + kPartNames[part]).c_str(), BM_Ours, p)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(minSeconds);
        benchmark::RegisterBenchmark((std::string("QPainter/") + kPartNames[part]).c_str(), BM_QPainter, p)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(minSeconds);
    }
    // Removes the flags the library knows from argv, so whatever is left is unrecognised and ends
    // the program before a benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchRatioReporter reporter({std::begin(kPartNames), std::end(kPartNames)}, "QPainter", "QPainter ms", 12);
    reporter.SetNote("scene", "   (target <= 1.5)");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios need the times of both sides, so they are printed after all the runs.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
