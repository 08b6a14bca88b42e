// The compositing renderer: the destination kept outside the polygons, holes, bands and the
// single band of a prepared picture, the texture and hatch tiles, unreadable pictures and the
// gradients of the pictures made from fills.
#include "fills/DibFillRenderer.h"
#include "model/SharedDib.h"
#include "tests/fills/FillTestSupport.h"

namespace dib_fill_renderer_tests {

using namespace fill_test;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

class Compositing : public FillFixture {
protected:
    // The renderer belongs to the fixture's application object, so repeated calls within a test
    // use the same instance.
    CDibFillRenderer& renderer() { return app->m_dibFillRenderer; }
};

}  // namespace

TEST_F(Compositing, TheDestinationStaysOutsideThePolygonWithinItsBounds)
{
    const FillRecord fill = Solid(kRed);
    Points triangle({{0, 0}, {40, 0}, {0, 40}});
    const CRect bounds(0, 0, 40, 40);
    for (int reference = 0; reference < 2; ++reference) {
        Surface surface(50, 50);
        // Both entry points must give the same picture. FillPolygon2 takes a second device
        // context, and here the one surface serves as both.
        const int result = reference ? renderer().FillPolygon2(nullptr, surface.dc(), surface.dc(), &triangle.list,
                                                               &fill, 2, 0, 0, bounds, nullptr)
                                     : renderer().FillPolygon(nullptr, surface.dc(), &triangle.list, &fill, 2, 0, 0,
                                                              bounds, nullptr);
        ASSERT_EQ(result, 1);
        // The slanted edge runs along x + y = 40: the sum here is 10, so the pixel is inside,
        // while 30 + 30 = 60 lies beyond the edge.
        EXPECT_EQ(surface.Pixel(5, 5), kRed) << reference;
        EXPECT_EQ(surface.Pixel(30, 30), kBackground) << reference;   // in the bounds, outside the triangle
        EXPECT_EQ(surface.Pixel(45, 5), kBackground) << reference;
    }
}

TEST_F(Compositing, AHoleShowsTheDestination)
{
    std::vector<POINT> points = RectPoints(CRect(0, 0, 60, 60));
    const std::vector<POINT> hole = RectPoints(CRect(20, 20, 40, 40));
    points.insert(points.end(), hole.begin(), hole.end());
    Points rings(points);
    // The two rings stand one after the other in a single point list; the counts split it into the
    // outer four points and the four of the hole.
    const INT counts[] = {4, 4};
    const FillRecord fill = LinearGradient(RGB(255, 0, 0), RGB(0, 0, 255));
    Surface surface(70, 70);
    ASSERT_EQ(renderer().FillPolyPolygon(nullptr, surface.dc(), &rings.list, counts, 2, &fill, 2, 0, 0,
                                         CRect(0, 0, 60, 60), nullptr),
              1);
    EXPECT_EQ(surface.Pixel(30, 30), kBackground);
    EXPECT_NE(surface.Pixel(10, 10), kBackground);
    EXPECT_NE(surface.Pixel(50, 50), kBackground);
    // Checks all 20 by 20 pixels of the hole, so that a ring drawn one pixel too far in would show
    // as well.
    EXPECT_TRUE(surface.Differing(CRect(20, 20, 40, 40), kBackground).empty());
}

TEST_F(Compositing, BandsTileAsOneBitmapWould)
{
    const FillRecord fill = PictureFill(FillRecord::kBitmap, PatternFile("tile.png", 64, 48));
    // Bands of 2048 rows (whole pattern cells); the second shows whether it restarts the tiles.
    const CRect bounds(0, 0, 2048, 2060);
    // 2048 * 2060 is 4218880 pixels, just over the 4194304 that still count as one bitmap. The
    // second band is 12 rows high. It starts at tile row 2048 % 48 = 32, so a band that restarted
    // the tiles would show row 0 there instead.
    ASSERT_TRUE(renderer().IsLargeArea(bounds, &fill));
    Surface large(2050, 2062);
    Points polygon(RectPoints(bounds));
    ASSERT_EQ(renderer().FillPolygon(nullptr, large.dc(), &polygon.list, &fill, 2, 0, 0, bounds, nullptr), 1);
    Surface one(200, 150);
    Points small(RectPoints(CRect(0, 0, 200, 150)));
    ASSERT_EQ(renderer().FillPolygon(nullptr, one.dc(), &small.list, &fill, 2, 0, 0, CRect(0, 0, 200, 150), nullptr),
              1);
    // The small fill goes through one bitmap and is checked first, which ties the expected colours
    // to the unbanded result. The last row and column of the bounds are left out here and in the
    // large comparison.
    for (int y = 0; y < 149; ++y)
        for (int x = 0; x < 199; ++x)
            ASSERT_EQ(one.Pixel(x, y), PatternColour(x % 64, y % 48)) << x << "," << y;
    // Mismatches are counted rather than asserted one by one, as over four million pixels are
    // compared and a shifted band would flood the output.
    int wrong = 0;
    for (int y = 0; y < 2059; ++y)
        for (int x = 0; x < 2047; ++x)
            wrong += large.Pixel(x, y) != PatternColour(x % 64, y % 48);
    EXPECT_EQ(wrong, 0);
    // Outside the bounds the two passes cancel.
    EXPECT_TRUE(large.Differing(CRect(2048, 0, 2050, 2062), kBackground).empty());
    EXPECT_TRUE(large.Differing(CRect(0, 2060, 2050, 2062), kBackground).empty());
}

TEST_F(Compositing, APreparedPictureLooksTheSameInOneBandAsInOneBitmap)
{
    const FillRecord solid = Solid(RGB(0, 160, 80));
    CSharedDib prepared(CRect(0, 0, 20, 10), &solid);
    ASSERT_NE(prepared.GetDIBHandle(), nullptr);
    // A fill must still be passed along with a prepared picture. This one is red from end to end,
    // so using it by mistake would show against the green of the picture.
    const FillRecord ignored = LinearGradient(kRed, kRed);
    Points triangle({{5, 5}, {65, 5}, {5, 45}});
    const INT count[] = {3};
    const CRect bounds(5, 5, 65, 45);
    Surface banded(70, 50), single(70, 50);
    ASSERT_EQ(renderer().FillPolygon(nullptr, banded.dc(), &triangle.list, &ignored, 2, 0, 0, bounds, &prepared), 1);
    // The same triangle given as a poly-polygon of one ring, to compare the two ways of painting a
    // prepared picture.
    ASSERT_EQ(renderer().FillPolyPolygon(nullptr, single.dc(), &triangle.list, count, 1, &ignored, 2, 0, 0, bounds,
                                         &prepared),
              1);
    EXPECT_EQ(banded.Pixel(10, 10), RGB(0, 160, 80));
    // Within the bounds but beyond the slanted edge: 55/60 + 35/40 is more than 1, while (10, 10)
    // gives only 5/60 + 5/40.
    EXPECT_EQ(banded.Pixel(60, 40), kBackground);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 70; ++x)
            ASSERT_EQ(banded.Pixel(x, y), single.Pixel(x, y)) << x << "," << y;
}

TEST_F(Compositing, APrintedTextureIsScaledFromScreenToPrinterPixels)
{
    const FillRecord fill = PictureFill(FillRecord::kTexture, PatternFile("texture.png", 4, 4));
    PrinterPage page(120, 120, 600);
    Points square(RectPoints(CRect(0, 0, 100, 100)));
    ASSERT_EQ(renderer().FillPolygon(nullptr, page.dc(), &square.list, &fill, 2, 0, 0, CRect(0, 0, 100, 100), nullptr),
              1);
    // 600 / 96: each 4-pixel tile becomes 25 pixels.
    EXPECT_EQ(page.Pixel(0, 0), PatternColour(0, 0));
    // Columns 0 to 24 make up the first enlarged tile, so column 24 still shows source column 3
    // (24 * 4 / 25 is 3.84) and column 25 starts the next tile.
    EXPECT_EQ(page.Pixel(24, 0), PatternColour(3, 0));
    EXPECT_EQ(page.Pixel(25, 0), PatternColour(0, 0));
    EXPECT_EQ(page.Pixel(25, 24), PatternColour(0, 3));
    // Past the 100-pixel square, though still on the page.
    EXPECT_EQ(page.Pixel(110, 10), kBackground);
}

TEST_F(Compositing, AScreenResolutionHatchStillDoublesItsCells)
{
    FillRecord fill = Hatch(kWhite, RGB(0, 0, 0));
    fill.subKind = HS_HORIZONTAL;
    Surface surface(80, 80);
    Points square(RectPoints(CRect(0, 0, 80, 80)));
    ASSERT_EQ(renderer().FillPolygon(nullptr, surface.dc(), &square.list, &fill, 2, 0, 0, CRect(0, 0, 80, 80), nullptr),
              1);
    // The rendered hatch repeats every 8 rows; on the device every 16.
    std::vector<int> lineRows;
    // Stopping at row 64 keeps the lookahead of 16 rows on the surface: 63 + 16 = 79, its last
    // row.
    for (int y = 0; y < 64; ++y)
        if (surface.Pixel(40, y) == RGB(0, 0, 0))
            lineRows.push_back(y);
    ASSERT_FALSE(lineRows.empty());
    for (int y : lineRows) {
        EXPECT_EQ(surface.Pixel(40, y + 16), RGB(0, 0, 0)) << y;
        // A line here would mean that the cells had kept their rendered height of 8 rows.
        EXPECT_NE(surface.Pixel(40, y + 8), RGB(0, 0, 0)) << y;
    }
    EXPECT_EQ(lineRows.size() % 2, 0u);   // each line two device rows thick
}

TEST_F(Compositing, UnreadablePicturesAndTooFewPointsLeaveTheDestination)
{
    const std::string missing = folder.filePath("qm-no-such-picture.png").toStdString();
    Points square(RectPoints(CRect(0, 0, 20, 20)));
    const CRect bounds(0, 0, 20, 20);
    Surface surface(30, 30);
    Points line({{0, 0}, {20, 20}});
    const INT two[] = {2};
    const FillRecord red = Solid(kRed);
    // Two points enclose no area. That counts as success with nothing drawn, unlike the unreadable
    // pictures below, which return 0.
    EXPECT_EQ(renderer().FillPolygon(nullptr, surface.dc(), &line.list, &red, 2, 0, 0, bounds, nullptr), 1);
    EXPECT_EQ(renderer().FillPolyPolygon2(nullptr, surface.dc(), surface.dc(), &line.list, two, 1, &red, 2, 0, 0,
                                          bounds, nullptr),
              1);
    for (LONG kind : {FillRecord::kTexture, FillRecord::kPicture}) {
        const FillRecord fill = PictureFill(kind, missing);
        EXPECT_EQ(renderer().FillPolygon(nullptr, surface.dc(), &square.list, &fill, 2, 0, 0, bounds, nullptr), 0)
            << kind;
        // An empty name is nothing to do.
        const FillRecord unnamed = PictureFill(kind, "");
        EXPECT_EQ(renderer().FillPolygon(nullptr, surface.dc(), &square.list, &unnamed, 2, 0, 0, bounds, nullptr), 1)
            << kind;
    }
    // All the calls above drew on this one surface, so a single check at the end covers them
    // together.
    EXPECT_TRUE(surface.Differing(CRect(0, 0, 30, 30), kBackground).empty());
}

TEST_F(Compositing, APictureMadeFromAGradientFillIsPaintedByThisRenderer)
{
    const FillRecord fill = LinearGradient(kRed, RGB(0, 0, 255));
    const CRect area(0, 0, 40, 20);
    const CSharedDib picture(area, &fill);
    Surface fromPicture(40, 20), direct(40, 20);
    // Source and destination are the same rectangle, so the picture is copied without scaling and
    // can be compared pixel by pixel with the gradient drawn directly.
    picture.Paint(fromPicture.dc(), area, area, CSharedDib::kPaintBitBlt, nullptr);
    CDibFillRenderer::FillGradient(direct.dc(), area, area, &fill);
    // The colour has to change down the rows; otherwise two surfaces left blank would pass the
    // comparison below.
    EXPECT_NE(fromPicture.Pixel(20, 1), fromPicture.Pixel(20, 18));
    for (int y : {1, 5, 10, 14, 18})
        for (int x : {1, 20, 38})
            EXPECT_EQ(fromPicture.Pixel(x, y), direct.Pixel(x, y)) << x << ", " << y;
}

}  // namespace dib_fill_renderer_tests
