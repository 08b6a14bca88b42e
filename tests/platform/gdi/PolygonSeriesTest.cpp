// PolygonSeries against Polygon called for each polygon in turn: the same pixels, whether it
// paints their union at once or falls back to drawing them one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "tests/platform/gdi/ShapeTestSupport.h"

namespace polygon_series_tests {

namespace {

using shape_test::Canvas;

constexpr int kSize = 160;
constexpr COLORREF kInk = RGB(30, 60, 190);

struct Series {
    std::vector<POINT> points;
    std::vector<INT> counts;

    void Add(std::initializer_list<POINT> polygon)
    {
        points.insert(points.end(), polygon);
        counts.push_back(INT(polygon.size()));
    }
};

// A wide stroke's pieces along a wavy line, each quadrilateral starting on the edge where the one
// before it ended: the cross-sections turn by random amounts and some step back, so that pieces
// cross themselves, turn the other way over the pieces before them or have no area, as the tiny
// pieces of a finely flattened curve do.
Series JitteredStroke(std::mt19937& random, double jitter, double step, double backward, int shift)
{
    std::uniform_real_distribution<double> turn(-jitter, jitter), half(4, 14), chance(0, 1);
    Series series;
    const double h = half(random);
    POINT a{}, b{};
    double t = 0;
    for (int i = 0; i <= 90; ++i) {
        t += chance(random) < backward ? -step : step;
        const double x = 20 + shift + t, y = 80 + 40 * std::sin(t / 25.0);
        const double angle = std::atan2(40 / 25.0 * std::cos(t / 25.0), 1.0) + 1.5707963 + turn(random);
        const POINT na{LONG(std::lround(x + h * std::cos(angle))), LONG(std::lround(y + h * std::sin(angle)))};
        const POINT nb{LONG(std::lround(x - h * std::cos(angle))), LONG(std::lround(y - h * std::sin(angle)))};
        if (i > 0)
            series.Add({a, b, nb, na});
        a = na;
        b = nb;
    }
    // A cap and a lone triangle besides the run, as caps and joins come between pieces.
    series.Add({{10, 10}, {40, 14}, {30, 40}, {12, 35}, {8, 20}});
    series.Add({{120, 20}, {150, 30}, {125, 45}});
    return series;
}

enum class Tools { brushOnly, hairlineOfTheInk, xorHairline, otherPen };

void Select(HDC dc, Tools tools, int fillMode, HBRUSH brush, HPEN ink, HPEN other)
{
    SetPolyFillMode(dc, fillMode);
    SelectObject(dc, brush);
    SelectObject(dc, tools == Tools::brushOnly ? GetStockObject(NULL_PEN) : (tools == Tools::otherPen ? other : ink));
    SetROP2(dc, tools == Tools::xorHairline ? R2_XORPEN : R2_COPYPEN);
}

}  // namespace

TEST(PolygonSeriesTest, PaintsThePixelsOfEachPolygonDrawnInTurn)
{
    HBRUSH brush = CreateSolidBrush(kInk);
    HPEN ink = CreatePen(PS_SOLID, 0, kInk);
    HPEN other = CreatePen(PS_SOLID, 0, RGB(240, 100, 0));
    std::mt19937 random(41);
    struct Stroke {
        double jitter;
        double step;
        double backward;
        int shift;   // strokes shifted left run off the picture's edge
    };
    const Stroke strokes[] = {{0.0, 1.5, 0.0, 0}, {0.05, 1.5, 0.0, 0}, {0.5, 1.5, 0.0, 0}, {0.5, 0.4, 0.1, 0},
                              {1.2, 0.3, 0.0, 0}, {3.0, 1.0, 0.0, 0}, {0.02, 2.0, 0.3, 0}, {0.5, 0.4, 0.1, -70},
                              {1.2, 0.3, 0.0, 60}};
    int drawn = 0;
    for (const Stroke& stroke : strokes)
        for (const Tools tools : {Tools::brushOnly, Tools::hairlineOfTheInk, Tools::xorHairline, Tools::otherPen})
            for (const int fillMode : {ALTERNATE, WINDING}) {
                const Series series = JitteredStroke(random, stroke.jitter, stroke.step, stroke.backward, stroke.shift);
                Canvas together(kSize, kSize, RGB(200, 200, 200)), inTurn(kSize, kSize, RGB(200, 200, 200));
                Select(together.dc(), tools, fillMode, brush, ink, other);
                Select(inTurn.dc(), tools, fillMode, brush, ink, other);
                // A clip of two rectangles, so that the union is painted through a clip too.
                HRGN clip = CreateRectRgn(5, 5, 100, 150);
                HRGN second = CreateRectRgn(60, 40, 155, 120);
                CombineRgn(clip, clip, second, RGN_OR);
                SelectClipRgn(together.dc(), clip);
                SelectClipRgn(inTurn.dc(), clip);
                DeleteObject(clip);
                DeleteObject(second);
                ASSERT_TRUE(PolygonSeries(together.dc(), series.points.data(), series.counts.data(),
                                          int(series.counts.size())));
                const POINT* p = series.points.data();
                for (const INT count : series.counts) {
                    Polygon(inTurn.dc(), p, count);
                    p += count;
                }
                const QImage pixels = together.Pixels();
                ASSERT_EQ(shape_test::Differences(pixels, inTurn.Pixels()), 0)
                    << "jitter " << stroke.jitter << ", step " << stroke.step << ", backward " << stroke.backward
                    << ", tools " << int(tools)
                    << ", fill mode " << fillMode;
                drawn += shape_test::Differences(pixels, Canvas(kSize, kSize, RGB(200, 200, 200)).Pixels()) > 0;
            }
    EXPECT_EQ(drawn, 72);
    DeleteObject(brush);
    DeleteObject(ink);
    DeleteObject(other);
}

TEST(PolygonSeriesTest, RefusesWhatPolyPolygonRefusesAndRecordsEachPolygonIntoAnOpenPath)
{
    Canvas canvas(kSize, kSize);
    const POINT points[] = {{10, 10}, {50, 10}, {50, 50}, {60, 60}, {90, 60}, {90, 90}};
    const INT counts[] = {3, 3};
    const INT tooShort[] = {1, 5};
    EXPECT_FALSE(PolygonSeries(canvas.dc(), points, tooShort, 2));
    EXPECT_FALSE(PolygonSeries(canvas.dc(), nullptr, counts, 2));
    EXPECT_FALSE(PolygonSeries(nullptr, points, counts, 2));
    EXPECT_TRUE(PolygonSeries(canvas.dc(), points, counts, 0));
    ASSERT_TRUE(BeginPath(canvas.dc()));
    EXPECT_TRUE(PolygonSeries(canvas.dc(), points, counts, 2));
    ASSERT_TRUE(EndPath(canvas.dc()));
    std::vector<POINT> recorded(8);
    std::vector<BYTE> types(8);
    ASSERT_EQ(6, GetPath(canvas.dc(), recorded.data(), types.data(), 8));
    EXPECT_EQ(PT_MOVETO, types[0]);
    EXPECT_EQ(PT_MOVETO, types[3]);
    EXPECT_TRUE(types[2] & PT_CLOSEFIGURE);
    EXPECT_TRUE(types[5] & PT_CLOSEFIGURE);
}

}  // namespace polygon_series_tests
