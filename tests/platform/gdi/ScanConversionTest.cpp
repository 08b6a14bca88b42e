#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <QRegion>

#include "platform/gdi/ScanConversion.h"

namespace scan_conversion_tests {

namespace {

QRegion Filled(const std::vector<std::vector<QPointF>>& polygons, bool winding, const QRect& visible)
{
    std::vector<QRect> spans;
    GdiScanPolygons(polygons, winding, visible, &spans);
    QRegion pixels;
    for (const QRect& r : spans)
        pixels += r;
    return pixels;
}

// The pixels inside `visible`, from a scan over an area so large that every polygon's edges
// pass through it and each row is scanned.
QRegion FilledThroughWideArea(const std::vector<std::vector<QPointF>>& polygons, bool winding, const QRect& visible)
{
    return Filled(polygons, winding, QRect(-5000, -5000, 10000, 10000)) & QRegion(visible);
}

const QRect kView(100, 50, 40, 30);

}  // namespace

// Polygons around the visible area, their edges just outside it, near it or far, filled as one
// or as several, must give the pixels a scan of every row gives.
TEST(ScanConversionTest, PolygonsAroundTheVisibleAreaFillWhatScanningTheRowsFills)
{
    const double l = kView.left(), t = kView.top(), r = kView.right() + 1, b = kView.bottom() + 1;
    struct Case {
        const char* name;
        std::vector<std::vector<QPointF>> polygons;
        bool winding;
        bool filled;
    };
    const std::vector<QPointF> around = {{l - 1.5, t - 1.5}, {r + 1.5, t - 1.5}, {r + 1.5, b + 1.5}, {l - 1.5, b + 1.5}};
    const std::vector<QPointF> tight = {{l - 0.01, t - 0.01}, {r - 0.99, t - 0.01}, {r - 0.99, b - 0.99}, {l - 0.01, b - 0.99}};
    const std::vector<QPointF> turned = {{l - 900, (t + b) / 2}, {(l + r) / 2, t - 900}, {r + 900, (t + b) / 2},
                                         {(l + r) / 2, b + 900}};
    std::vector<QPointF> reversed(around.rbegin(), around.rend());
    const Case cases[] = {
        {"a square a pixel and a half outside", {around}, false, true},
        {"the same square with the edges at the last pixels' samples", {tight}, false, true},
        {"a turned square far outside", {turned}, true, true},
        {"two squares around it, alternate", {around, turned}, false, false},
        {"two squares around it, winding", {around, turned}, true, true},
        {"one square and its reverse, winding", {around, reversed}, true, false},
        {"a polygon beside the area", {{{l - 50, t}, {l - 10, t}, {l - 10, b}, {l - 50, b}}}, false, false},
    };
    for (const Case& c : cases) {
        const QRegion pixels = Filled(c.polygons, c.winding, kView);
        EXPECT_EQ(pixels, FilledThroughWideArea(c.polygons, c.winding, kView)) << c.name;
        EXPECT_EQ(pixels, c.filled ? QRegion(kView) : QRegion()) << c.name;
    }
}

// Random quads of every size, many of them long thin bands like the pieces of a wide dashed
// outline, crossing the area or not: the visible pixels never depend on how much lies beyond.
TEST(ScanConversionTest, RandomBandsFillTheirVisiblePixelsWhateverTheAreaScanned)
{
    std::mt19937 random(53);
    std::uniform_real_distribution<double> centre(-200, 400), length(1, 3000), angle(0, 6.283185307179586),
        width(0.5, 2000);
    for (int i = 0; i < 400; ++i) {
        const QPointF c(centre(random), centre(random));
        const double a = angle(random), half = length(random) / 2, w = width(random) / 2;
        const QPointF along(std::cos(a) * half, std::sin(a) * half), across(-std::sin(a) * w, std::cos(a) * w);
        const std::vector<std::vector<QPointF>> band = {
            {c - along - across, c + along - across, c + along + across, c - along + across}};
        const bool winding = i % 2 == 0;
        ASSERT_EQ(Filled(band, winding, kView), FilledThroughWideArea(band, winding, kView)) << "band " << i;
    }
}

// --- Unions of polygons filled each on its own ---------------------------------------------------

namespace {

QRegion FilledOneByOne(const std::vector<std::vector<QPointF>>& polygons, bool winding, const QRect& visible)
{
    QRegion pixels;
    for (const std::vector<QPointF>& polygon : polygons)
        pixels += Filled({polygon}, winding, visible);
    return pixels;
}

// A random polygon of three to six corners near the area: turned either way, crossing itself or
// not, some far larger than the area and some beside it.
std::vector<QPointF> RandomPolygon(std::mt19937& random)
{
    std::uniform_real_distribution<double> centre(0, 250), spread(0.5, 60), wide(0, 1);
    std::uniform_int_distribution<int> corners(3, 6);
    const QPointF c(centre(random), centre(random));
    const double reach = wide(random) < 0.1 ? 4000 : spread(random);
    std::uniform_real_distribution<double> offset(-reach, reach);
    std::vector<QPointF> polygon(size_t(corners(random)));
    for (QPointF& p : polygon)
        p = c + QPointF(offset(random), offset(random));
    return polygon;
}

}  // namespace

// The union scan gives exactly the pixels of each polygon scanned alone, whatever their turns
// (a polygon and its reverse under winding must not cancel out), and each pixel once.
TEST(ScanConversionTest, AUnionScanFillsWhatEachPolygonFillsAloneAndEachPixelOnce)
{
    const std::vector<QPointF> square = {{110, 60}, {130, 60}, {130, 70}, {110, 70}};
    const std::vector<QPointF> reversed(square.rbegin(), square.rend());
    const std::vector<QPointF> bowTie = {{105, 55}, {135, 75}, {135, 55}, {105, 75}};
    const std::vector<QPointF> overAll = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    struct Case {
        const char* name;
        std::vector<std::vector<QPointF>> polygons;
    };
    std::vector<Case> cases = {
        {"a square and its reverse", {square, reversed}},
        {"a square twice", {square, square}},
        {"a crossed quad over a square", {bowTie, square}},
        {"a polygon over everything after others", {square, bowTie, overAll}},
        {"nothing", {}},
    };
    std::mt19937 random(49);
    for (int i = 0; i < 300; ++i) {
        std::vector<std::vector<QPointF>> polygons(size_t(1 + i % 7));
        for (std::vector<QPointF>& polygon : polygons)
            polygon = RandomPolygon(random);
        cases.push_back({"random", polygons});
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        for (const bool winding : {false, true}) {
            std::vector<QRect> spans;
            GdiScanPolygonUnion(c.polygons, std::vector<bool>(c.polygons.size(), winding), kView, &spans);
            QRegion pixels;
            long long area = 0;
            for (const QRect& r : spans) {
                pixels += r;
                area += (long long)r.width() * r.height();
            }
            long long regionArea = 0;
            for (const QRect& r : pixels)
                regionArea += (long long)r.width() * r.height();
            ASSERT_EQ(pixels, FilledOneByOne(c.polygons, winding, kView)) << c.name << " " << i << " winding " << winding;
            ASSERT_EQ(area, regionArea) << c.name << " " << i << ": a pixel given twice";
        }
    }
}

}  // namespace scan_conversion_tests
