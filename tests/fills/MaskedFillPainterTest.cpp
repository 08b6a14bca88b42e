// The XOR-masked fill painter: the picture shows inside the polygon only, rendered in bands
// that stay within the bitmap budget.
#include <gtest/gtest.h>

#include <vector>

#include "fills/MaskedFillPainter.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/fills/FillTestSupport.h"

namespace masked_fill_painter_tests {

namespace {

using fill_test::Surface;

const COLORREF kGrey = RGB(90, 100, 110);

// A 100 x 60 picture target, grey; the painted picture has one shade of red per row.
class MaskedFill : public ::testing::Test {
protected:
    MaskedFill() : surface(100, 60, kGrey) {}
    // Paints the 40 x 30 picture placed at (20, 10) of the target through the polygon.
    void Paint(int budget, const std::vector<POINT>& polygon)
    {
        CMaskedFillPainter painter(surface.dc(), CRect(0, 0, 40, 30), CSize(-20, -10), budget);
        const INT count = static_cast<INT>(polygon.size());
        painter.Paint(
            polygon.data(), &count, 1,
            [](CDC* pBand, const CRect& band) { pBand->SetViewportOrg(-band.left, -band.top); },
            [this](CDC* pBand, const CRect& band) {
                bands.push_back(band);
                for (int y = band.top; y < band.bottom; ++y)
                    pBand->FillSolidRect(0, y, 40, 1, RGB(y * 8, 0, 0));
            });
        bandsPerPass = painter.m_nBandsPerPass;
    }

    Surface surface;
    std::vector<CRect> bands;
    int bandsPerPass = 0;
};

TEST(MaskedFillBands, TheBudgetGivesTheRowsOfABandAtFourBytesAPixel)
{
    EXPECT_EQ(CMaskedFillPainter::BandHeight(33554432, 2000, 100000), 4194);
    EXPECT_EQ(CMaskedFillPainter::BandHeight(33554432, 2000, 300), 300);   // lower than one band
    EXPECT_EQ(CMaskedFillPainter::BandHeight(10, 2000, 300), 1);
}

TEST_F(MaskedFill, ThePictureShowsInsideThePolygonAndTheTargetStaysOutside)
{
    Paint(33554432, {{25, 15}, {50, 15}, {50, 35}, {25, 35}});
    EXPECT_EQ(bandsPerPass, 1);
    ASSERT_EQ(bands.size(), 2u);   // one band in each of the two passes
    EXPECT_EQ(surface.Pixel(30, 20), RGB(10 * 8, 0, 0));   // picture row 10
    EXPECT_EQ(surface.Pixel(49, 34), RGB(24 * 8, 0, 0));
    EXPECT_EQ(surface.Pixel(22, 12), kGrey);   // inside the picture's area, outside the polygon
    EXPECT_EQ(surface.Pixel(55, 38), kGrey);
    EXPECT_EQ(surface.Pixel(5, 5), kGrey);
}

TEST_F(MaskedFill, AnAreaOfTwoBandHeightsTakesTwoBandsEndingAtItsBottom)
{
    Paint(4 * 40 * 15, {{20, 10}, {60, 10}, {60, 40}, {20, 40}});
    EXPECT_EQ(bandsPerPass, 2);
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_EQ(bands[0], CRect(0, 0, 40, 15));
    EXPECT_EQ(bands[1], CRect(0, 15, 40, 30));
    // The rows of both bands land where they belong.
    EXPECT_EQ(surface.Pixel(30, 10 + 14), RGB(14 * 8, 0, 0));
    EXPECT_EQ(surface.Pixel(30, 10 + 15), RGB(15 * 8, 0, 0));
    EXPECT_EQ(surface.Pixel(30, 10 + 29), RGB(29 * 8, 0, 0));
    EXPECT_EQ(surface.Pixel(30, 41), kGrey);
}

}  // namespace

}  // namespace masked_fill_painter_tests
