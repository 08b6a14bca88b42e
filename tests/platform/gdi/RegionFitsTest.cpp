// Whether a polygon region would be made or refused as too tall to scan, answered without
// making it: slanted edges count every row they cross once, vertical ones none.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/Gdi.h"

namespace region_fits_tests {

namespace {

constexpr int kTall = 1500000;  // rows; two of them are more than a region may scan

TEST(RegionFits, SlantedRowsAreCountedOnceWhateverTheirRuns)
{
    std::vector<POINT> zigzag;   // a flattened curve: a thousand short slanted edges, 2.5 kTall rows
    for (int i = 0; i <= 1000; ++i)
        zigzag.push_back({(i % 2) * 7, i * (kTall / 400)});
    zigzag.push_back({-50, 1000 * (kTall / 400)});
    const struct {
        const char* name;
        std::vector<POINT> points;
        BOOL fits;
    } cases[] = {
        {"small triangle", {{0, 0}, {100, 0}, {50, 80}}, TRUE},
        {"tall triangle", {{0, 0}, {100, 0}, {50, 2 * kTall}}, FALSE},
        {"tall rectangle: its sides are vertical", {{0, 0}, {10, 0}, {10, 3 * kTall}, {0, 3 * kTall}}, TRUE},
        {"one slanted edge, then vertical ones", {{0, 0}, {10, kTall}, {10, 2 * kTall}, {0, 2 * kTall}}, TRUE},
        {"two slanted edges one after the other", {{0, 0}, {10, kTall}, {20, 2 * kTall}, {0, 2 * kTall}}, FALSE},
        {"a horizontal edge keeps the run", {{0, 0}, {10, kTall}, {30, kTall}, {40, 2 * kTall}, {0, 2 * kTall}}, FALSE},
        {"two slanted runs over the same rows", {{0, 0}, {10, kTall}, {10, 0}, {20, kTall}, {20, 0}}, TRUE},
        {"a tall zigzag of short edges", zigzag, FALSE},
        {"points all on one row", {{0, 5}, {10, 5}, {20, 5}}, TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolygonRgnFits(c.points.data(), static_cast<int>(c.points.size())), c.fits) << c.name;
}

// The answer is the one CreatePolygonRgn gives where making the region is cheap to try.
TEST(RegionFits, AgreesWithTheRegionMade)
{
    const std::vector<std::vector<POINT>> polygons = {
        {{0, 0}, {100, 0}, {50, 80}},
        {{0, 0}, {100, 0}, {50, 3 * kTall}},
        {{0, 0}, {10, 0}, {10, 3 * kTall}, {0, 3 * kTall}},
        {{0, 0}, {10, kTall}, {10, 3 * kTall}, {20, 4 * kTall}, {0, 4 * kTall}},
    };
    for (const auto& points : polygons) {
        HRGN region = CreatePolygonRgn(points.data(), static_cast<int>(points.size()), ALTERNATE);
        EXPECT_EQ(PolygonRgnFits(points.data(), static_cast<int>(points.size())), region != nullptr) << points.size();
        if (region)
            DeleteObject(region);
    }
}

}  // namespace

}  // namespace region_fits_tests
