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

}  // namespace scan_conversion_tests
