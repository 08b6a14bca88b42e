// The screen renderer: the scan conversion's spans, results for degenerate polygons, the
// large-area test, bands that continue the one-bitmap tiling, and bitmap fills per call.
#include "fills/DibFillRenderer.h"
#include "fills/FillRenderer.h"
#include "tests/fills/FillTestSupport.h"

namespace fill_renderer_tests {

using namespace fill_test;

namespace {

class ScreenRenderer : public FillFixture {
protected:
    // The screen renderer leaves a solid fill's bitmap white: the copied spans show white.
    int Fill(Surface& surface, const std::vector<POINT>& points, const CRect& bounds)
    {
        Points polygon(points);
        const FillRecord fill = Solid(RGB(255, 0, 0));
        return app->m_fillRenderer.FillPolygon(nullptr, surface.dc(), &polygon.list, &fill, 2, 0, 0, bounds);
    }
};

}  // namespace

TEST_F(ScreenRenderer, SpansRunFromTheLeftEdgeToOnePixelBeforeTheRightAndSkipTheBottomRow)
{
    Surface surface(30, 30);
    ASSERT_EQ(Fill(surface, RectPoints(CRect(0, 0, 10, 10)), CRect(0, 0, 10, 10)), 1);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            EXPECT_EQ(surface.Pixel(x, y), x < 10 && y < 10 ? kWhite : kBackground) << x << "," << y;
}

TEST_F(ScreenRenderer, ASharpApexStillFillsItsPixel)
{
    Surface surface(30, 30);
    ASSERT_EQ(Fill(surface, {{10, 0}, {20, 10}, {0, 10}}, CRect(0, 0, 20, 10)), 1);
    EXPECT_EQ(surface.Pixel(10, 0), kWhite);
    EXPECT_EQ(surface.Pixel(9, 0), kBackground);
    EXPECT_EQ(surface.Pixel(11, 0), kBackground);
    EXPECT_EQ(surface.Pixel(1, 9), kWhite);
    EXPECT_EQ(surface.Pixel(10, 10), kBackground);
}

TEST_F(ScreenRenderer, OverlapsFollowTheEvenOddRule)
{
    Surface surface(40, 40);
    // Two overlapping rectangles in one poly-polygon call.
    std::vector<POINT> points = RectPoints(CRect(0, 0, 20, 20));
    const std::vector<POINT> second = RectPoints(CRect(10, 10, 30, 30));
    points.insert(points.end(), second.begin(), second.end());
    Points rings(points);
    const INT counts[] = {4, 4};
    const FillRecord fill = Solid(RGB(255, 0, 0));
    ASSERT_EQ(app->m_fillRenderer.FillPolyPolygon(nullptr, surface.dc(), &rings.list, counts, 2, &fill, 2, 0, 0,
                                                  CRect(0, 0, 30, 30)),
              1);
    EXPECT_EQ(surface.Pixel(5, 5), kWhite);
    EXPECT_EQ(surface.Pixel(25, 25), kWhite);
    EXPECT_EQ(surface.Pixel(15, 15), kBackground);

    // A five-pointed star drawn in one stroke leaves its centre unfilled.
    Surface star(100, 100);
    ASSERT_EQ(Fill(star, {{50, 5}, {78, 90}, {5, 35}, {95, 35}, {22, 90}}, CRect(5, 5, 95, 90)), 1);
    EXPECT_EQ(star.Pixel(50, 50), kBackground);
    EXPECT_EQ(star.Pixel(50, 15), kWhite);
    EXPECT_EQ(star.Pixel(15, 37), kWhite);
}

TEST_F(ScreenRenderer, DegeneratePolygonsDrawNothing)
{
    Surface surface(20, 20);
    EXPECT_EQ(Fill(surface, {{0, 0}, {10, 10}}, CRect(0, 0, 10, 10)), 1);
    // Every edge horizontal: no height to fill.
    EXPECT_EQ(Fill(surface, {{0, 5}, {10, 5}, {15, 5}}, CRect(0, 5, 15, 5)), 0);
    // Counts that run past the points are refused.
    Points square(RectPoints(CRect(0, 0, 10, 10)));
    const INT counts[] = {4, 4};
    const FillRecord fill = Solid(RGB(255, 0, 0));
    EXPECT_EQ(app->m_fillRenderer.FillPolyPolygon(nullptr, surface.dc(), &square.list, counts, 2, &fill, 2, 0, 0,
                                                  CRect(0, 0, 10, 10)),
              0);
    EXPECT_TRUE(surface.Differing(CRect(0, 0, 20, 20), kBackground).empty());
}

TEST_F(ScreenRenderer, AreasAreLargeBeyondTheBitmapLimit)
{
    const FillRecord gradient = LinearGradient(RGB(255, 0, 0), RGB(0, 0, 255));
    const FillRecord texture = PictureFill(FillRecord::kTexture, "tile.png");
    const FillRecord hatch = Hatch(kWhite, 0);
    struct Case {
        int platform;
        CRect rect;
        BOOL large;
    };
    // A quarter of the limit in pixels is not large; one pixel more is.
    const Case cases[] = {
        {1, CRect(0, 0, 2048, 2048), FALSE},       {1, CRect(0, 0, 4194304, 1), FALSE},
        {1, CRect(0, 0, 4194305, 1), TRUE},        {2, CRect(0, 0, 4194305, 1), FALSE},
        {2, CRect(10, 10, 10 + 8388609, 11), TRUE}, {1, CRect(100, 100, -5000, -5000), FALSE},
    };
    for (const Case& c : cases) {
        app->m_platform = c.platform;
        EXPECT_EQ(app->m_fillRenderer.IsLargeArea(c.rect), c.large) << c.rect.Width();
        EXPECT_EQ(app->m_dibFillRenderer.IsLargeArea(c.rect, &gradient), c.large) << c.rect.Width();
        // Tiled fills never need bands in the compositing renderer.
        EXPECT_FALSE(app->m_dibFillRenderer.IsLargeArea(c.rect, &texture));
        EXPECT_FALSE(app->m_dibFillRenderer.IsLargeArea(c.rect, &hatch));
    }
}

TEST_F(ScreenRenderer, BandsContinueTheTilesOfOneBitmap)
{
    const std::string tile = PatternFile("tile.png", 64, 48);
    const FillRecord fill = PictureFill(FillRecord::kBitmap, tile);
    // One pixel more than the limit: two bands, the first 2048 rows high (2048 is no multiple
    // of the tile's 48 rows, so a band that restarted the tiles would show).
    const CRect bounds(0, 0, 2048, 2049);
    ASSERT_TRUE(app->m_fillRenderer.IsLargeArea(bounds));
    Surface large(2050, 2051);
    Points polygon(RectPoints(bounds));
    ASSERT_EQ(app->m_fillRenderer.FillPolygon(nullptr, large.dc(), &polygon.list, &fill, 2, 0, 0, bounds), 1);
    // The same fill over a small area, in one bitmap.
    const CRect small(0, 0, 200, 150);
    Surface one(200, 150);
    Points smallPolygon(RectPoints(small));
    ASSERT_EQ(app->m_fillRenderer.FillPolygon(nullptr, one.dc(), &smallPolygon.list, &fill, 2, 0, 0, small), 1);

    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(one.Pixel(x, y), PatternColour(x % 64, y % 48)) << x << "," << y;
    int wrong = 0;
    for (int y = 0; y < 2049; ++y)
        for (int x = 0; x < 2048; ++x)
            wrong += large.Pixel(x, y) != PatternColour(x % 64, y % 48);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(large.Pixel(2048, 100), kBackground);
    EXPECT_EQ(large.Pixel(100, 2049), kBackground);
}

TEST_F(ScreenRenderer, EachCallShowsItsOwnBitmapAndAMissingFileNone)
{
    const FillRecord red = PictureFill(FillRecord::kBitmap, PlainFile("red.png", 8, 8, RGB(255, 0, 0)));
    const FillRecord blue = PictureFill(FillRecord::kTexture, PlainFile("blue.png", 8, 8, RGB(0, 0, 255)));
    const FillRecord missing = PictureFill(FillRecord::kBitmap, folder.filePath("qm-no-such-tile.png").toStdString());
    Surface surface(90, 30);
    Points first(RectPoints(CRect(0, 0, 30, 30)));
    Points second(RectPoints(CRect(30, 0, 60, 30)));
    Points third(RectPoints(CRect(60, 0, 90, 30)));
    CFillRenderer& renderer = app->m_fillRenderer;
    EXPECT_EQ(renderer.FillPolygon(nullptr, surface.dc(), &first.list, &red, 2, 0, 0, CRect(0, 0, 30, 30)), 1);
    EXPECT_EQ(renderer.FillPolygon(nullptr, surface.dc(), &second.list, &blue, 2, 0, 0, CRect(30, 0, 60, 30)), 1);
    EXPECT_EQ(renderer.FillPolygon(nullptr, surface.dc(), &third.list, &missing, 2, 0, 0, CRect(60, 0, 90, 30)), 1);
    EXPECT_EQ(surface.Pixel(15, 15), RGB(255, 0, 0));
    EXPECT_EQ(surface.Pixel(45, 15), RGB(0, 0, 255));
    // Nothing painted into the white bitmap: the polygon shows white.
    EXPECT_EQ(surface.Pixel(75, 15), kWhite);
}

}  // namespace fill_renderer_tests
