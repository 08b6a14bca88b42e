// The shared bitmap's transforms of device bitmaps and the arithmetic behind them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/SharedDib.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "tests/model/SharedDibTestSupport.h"

namespace shared_dib_transform_tests {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// A 32-bit device bitmap whose pixel (x, y) is colour(x, y), and the pixels of any bitmap.
class SharedDibBitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(srcDC.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(dstDC.CreateCompatibleDC(nullptr));
    }
    template <class Colour>
    void Fill(CBitmap& bitmap, int width, int height, Colour colour)
    {
        ASSERT_TRUE(bitmap.CreateBitmap(width, height, 1, 32, nullptr));
        CBitmap* pOld = srcDC.SelectObject(&bitmap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                srcDC.SetPixel(x, y, colour(x, y));
        srcDC.SelectObject(pOld);
    }
    COLORREF Pixel(CBitmap& bitmap, int x, int y)
    {
        CBitmap* pOld = srcDC.SelectObject(&bitmap);
        const COLORREF c = srcDC.GetPixel(x, y);
        srcDC.SelectObject(pOld);
        return c;
    }
    CSize SizeOf(CBitmap& bitmap)
    {
        BITMAP bm = {};
        bitmap.GetBitmap(&bm);
        return CSize(bm.bmWidth, bm.bmHeight);
    }
    static COLORREF Code(int x, int y) { return RGB(10 * x, 10 * y, 7); }

    CDC srcDC, dstDC;
    CBitmap source, dest;
};

}  // namespace

TEST(SharedDibArithmeticTest, RoundingSinesAndEdgeAngles)
{
    const struct {
        double value;
        int rounded;
    } rounding[] = {{2.5, 3}, {2.49, 2}, {-2.5, -2}, {-2.7, -2}, {0.0, 0}};
    for (const auto& c : rounding) {
        EXPECT_EQ(CSharedDib::RoundDouble(c.value), c.rounded) << c.value;
        EXPECT_EQ(CSharedDib::RoundFloat(static_cast<float>(c.value)), c.rounded) << c.value;
    }
    const struct {
        int degrees;
        int sine;
        int cosine;
    } angles[] = {{0, 0, 1000000}, {1, 17452, 999848}, {-30, -500000, 866025}, {210, -500000, -866025},
                  {90, 1000000, 0}, {450, 1000000, 0}, {-360, 0, 1000000}};
    for (const auto& c : angles) {
        EXPECT_EQ(CSharedDib::SinMillionths(c.degrees), c.sine) << c.degrees;
        EXPECT_EQ(CSharedDib::CosMillionths(c.degrees), c.cosine) << c.degrees;
    }
    EXPECT_DOUBLE_EQ(CSharedDib::GetEdgeAngle(CPoint(5, 10), CPoint(5, 0), TRUE), 4.7123889);
    EXPECT_DOUBLE_EQ(CSharedDib::GetEdgeAngle(CPoint(5, 0), CPoint(5, 10), TRUE), 1.5707963);
    EXPECT_NEAR(CSharedDib::GetEdgeAngle(CPoint(-1, 0), CPoint(0, 0), FALSE), 3.1415926, 1e-12);
}

TEST(SharedDibArithmeticTest, CornerParallelogramsGiveSizeRotationAndSkew)
{
    CSharedDib picture;
    picture.m_corners[0] = CPoint(0, 0);
    picture.m_corners[1] = CPoint(100, 0);
    picture.m_corners[2] = CPoint(100, 50);
    picture.m_corners[3] = CPoint(0, 50);
    CSharedDib::TransformParams params = picture.GetTransformParams();
    EXPECT_EQ(params.rotation, 0);
    EXPECT_EQ(params.size.cx, 100);
    // The short right angle is below the full-precision one: a tiny skew shortens the height.
    EXPECT_EQ(params.size.cy, 49);
    EXPECT_NEAR(params.skewTangent, -2.68e-8, 1e-9);

    // Skewed by 45 degrees: the top edge slides right by the height.
    picture.m_corners[0] = CPoint(50, 0);
    picture.m_corners[1] = CPoint(150, 0);
    params = picture.GetTransformParams();
    EXPECT_NEAR(params.skewAngle, 3.1415926 / 4, 1e-6);
    EXPECT_NEAR(std::fabs(params.skewTangent), 1.0, 1e-6);
    EXPECT_EQ(params.size.cx, 100);
}

TEST(SharedDibArithmeticTest, RotatedCornersStartAtTheOrigin)
{
    const CSharedDib::RotatedCorners quarter =
        CSharedDib::GetRotatedCorners(1.5707963, CPoint(2, 1), CRect(0, 0, 4, 2));
    EXPECT_EQ(quarter.bounds, CRect(0, 0, 2, 4));
    EXPECT_EQ(quarter.bounds.left, 0);
    const CSharedDib::RotatedCorners degrees = CSharedDib::GetRotatedCornersDegrees(90, CPoint(2, 1), CRect(0, 0, 4, 2));
    EXPECT_EQ(degrees.bounds, CRect(0, 0, 2, 4));
    // Large pictures do not overflow the millionths.
    const CSharedDib::RotatedCorners large =
        CSharedDib::GetRotatedCornersDegrees(180, CPoint(5000, 5000), CRect(0, 0, 10000, 10000));
    EXPECT_EQ(large.bounds, CRect(0, 0, 10000, 10000));
}

TEST_F(SharedDibBitmapTest, StretchingAndMirroring)
{
    Fill(source, 3, 2, Code);
    ASSERT_TRUE(CSharedDib::StretchBitmap(&srcDC, &source, &dstDC, &dest, 6, 4));
    EXPECT_EQ(SizeOf(dest), CSize(6, 4));
    EXPECT_EQ(Pixel(dest, 5, 3), Code(2, 1));
    CBitmap mirrored;
    ASSERT_TRUE(CSharedDib::MirrorBitmap(&srcDC, &source, &dstDC, &mirrored, TRUE));
    EXPECT_EQ(Pixel(mirrored, 0, 0), Code(2, 0));
    ASSERT_TRUE(CSharedDib::MirrorBitmap(&srcDC, &source, &dstDC, &mirrored, FALSE));
    EXPECT_EQ(Pixel(mirrored, 0, 0), Code(0, 1));
    EXPECT_FALSE(CSharedDib::MirrorBitmap(&srcDC, nullptr, &dstDC, &mirrored, FALSE));
}

TEST_F(SharedDibBitmapTest, ShearsMoveRowsAndCorners)
{
    CSharedDib picture;
    Fill(source, 101, 51, Code);
    picture.m_corners[0] = CPoint(0, 0);
    picture.m_corners[1] = CPoint(101, 0);
    picture.m_corners[2] = CPoint(101, 51);
    picture.m_corners[3] = CPoint(0, 51);
    ASSERT_TRUE(picture.SkewHorizontal(&srcDC, &source, &dstDC, &dest, 0.0));
    EXPECT_EQ(SizeOf(dest), CSize(101, 51));
    EXPECT_EQ(Pixel(dest, 0, 0), Code(0, 0));
    EXPECT_EQ(Pixel(dest, 100, 50), Code(100, 50));

    // An even span of corners gives an odd, one smaller destination: the first column falls out.
    picture.m_corners[1].x = picture.m_corners[2].x = 100;
    ASSERT_TRUE(picture.SkewHorizontal(&srcDC, &source, &dstDC, &dest, 0.0));
    EXPECT_EQ(SizeOf(dest).cx, 99);
    EXPECT_EQ(Pixel(dest, 0, 0), Code(1, 0));

    CBitmap small;
    Fill(small, 3, 3, Code);
    picture.m_corners[0] = CPoint(0, 0);
    picture.m_corners[1] = CPoint(3, 0);
    picture.m_corners[2] = CPoint(3, 3);
    picture.m_corners[3] = CPoint(0, 3);
    ASSERT_TRUE(picture.SkewHorizontal(&srcDC, &small, &dstDC, &dest, 1.0));
    // Row 0 sits one pixel right of row 1, row 2 one pixel left.
    int row0 = -1, row1 = -1, row2 = -1;
    for (int x = 0; x < SizeOf(dest).cx; ++x) {
        if (Pixel(dest, x, 0) == Code(0, 0)) row0 = x;
        if (Pixel(dest, x, 1) == Code(0, 1)) row1 = x;
        if (Pixel(dest, x, 2) == Code(0, 2)) row2 = x;
    }
    ASSERT_GE(row1, 0);
    EXPECT_EQ(row0, row1 + 1);
    EXPECT_EQ(row2, row1 - 1);
    // The corners moved with their rows: the top one by 2, the bottom one by -1.
    EXPECT_EQ(picture.m_corners[0].x, 2);
    EXPECT_EQ(picture.m_corners[3].x, -1);
}

TEST_F(SharedDibBitmapTest, RotationsDrawAtEveryAngleIncludingQuarterTurnsAndNone)
{
    Fill(source, 5, 3, Code);
    // No turn: a copy.
    ASSERT_TRUE(CSharedDib::RotateRadians(&srcDC, &source, &dstDC, &dest, 0.0));
    ASSERT_EQ(SizeOf(dest), CSize(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Pixel(dest, x, y), Code(x, y)) << x << "," << y;

    // A quarter turn anticlockwise: the right column becomes the top row.
    ASSERT_TRUE(CSharedDib::RotateRadians(&srcDC, &source, &dstDC, &dest, 1.5707963));
    ASSERT_EQ(SizeOf(dest), CSize(3, 5));
    EXPECT_EQ(Pixel(dest, 0, 0), Code(4, 0));
    EXPECT_EQ(Pixel(dest, 2, 4), Code(0, 2));
    ASSERT_TRUE(CSharedDib::RotateDegrees(&srcDC, &source, &dstDC, &dest, 90));
    EXPECT_EQ(Pixel(dest, 0, 0), Code(4, 0));

    // Half a turn: upside down.
    ASSERT_TRUE(CSharedDib::RotateRadians(&srcDC, &source, &dstDC, &dest, 3.1415926));
    ASSERT_EQ(SizeOf(dest), CSize(5, 3));
    EXPECT_EQ(Pixel(dest, 0, 0), Code(4, 2));

    // Any other angle: the corners of the bounds stay white, the middle is the picture's middle.
    CBitmap large;
    Fill(large, 21, 21, Code);
    ASSERT_TRUE(CSharedDib::RotateRadians(&srcDC, &large, &dstDC, &dest, 0.5));
    const CSize size = SizeOf(dest);
    EXPECT_EQ(Pixel(dest, 0, 0), kWhite);
    EXPECT_EQ(Pixel(dest, size.cx / 2, size.cy / 2), Code(10, 10));
    EXPECT_FALSE(CSharedDib::RotateRadians(&srcDC, nullptr, &dstDC, &dest, 0.5));
}

TEST(SharedDibArithmeticTest, SkewRotateBoundsFollowTheShearThenTheTurn)
{
    // Tangent 1 on 3 x 3: the rows spread over five columns; no turn keeps three rows.
    EXPECT_EQ(CSharedDib::GetSkewRotateBounds(CSize(3, 3), 1.0, 0.0).bounds, CRect(0, 0, 4, 2));
    EXPECT_EQ(CSharedDib::GetSkewRotateBounds(CSize(7, 4), 0.0, 0.0).bounds, CRect(0, 0, 6, 3));
    const CSharedDib::RotatedCorners turned = CSharedDib::GetSkewRotateBounds(CSize(21, 11), 0.0, 0.5);
    EXPECT_EQ(turned.bounds.left, 0);
    EXPECT_EQ(turned.bounds.top, 0);
    EXPECT_GT(turned.bounds.Height(), 10);
}

TEST_F(SharedDibBitmapTest, SkewRotateBlocksShearsRowsAndLeavesTheRestWhite)
{
    Fill(source, 3, 3, Code);
    ASSERT_TRUE(CSharedDib::SkewRotateBlocks(&srcDC, &source, &dstDC, &dest, 1.0, 0.0));
    ASSERT_EQ(SizeOf(dest), CSize(5, 3));
    // Row 0 moves one right of row 1, row 2 one left; later pixels overwrite the blocks' spill.
    const COLORREF expected[3][5] = {
        {kWhite, kWhite, Code(0, 0), Code(1, 0), Code(2, 0)},
        {kWhite, Code(0, 1), Code(1, 1), Code(2, 1), kWhite},
        {Code(0, 2), Code(1, 2), Code(2, 2), kWhite, kWhite},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Pixel(dest, x, y), expected[y][x]) << x << ", " << y;

    EXPECT_FALSE(CSharedDib::SkewRotateBlocks(&srcDC, nullptr, &dstDC, &dest, 1.0, 0.0));
    EXPECT_FALSE(CSharedDib::SkewRotateBlocks(&srcDC, &source, &dstDC, nullptr, 1.0, 0.0));
}

TEST_F(SharedDibBitmapTest, SkewRotateBlocksLeaveNoHolesAndStayInsideTheDestination)
{
    const COLORREF red = RGB(255, 0, 0);
    Fill(source, 40, 30, [&](int, int) { return red; });
    // Turns that the forward mapping leaves gaps in, and steep shears whose positions round
    // onto the destination's edges.
    const struct {
        double tangent;
        double angle;
    } cases[] = {{0.0, 0.5}, {0.3, 1.1}, {-2.5, 2.7}, {4.0, 5.9}};
    for (const auto& c : cases) {
        ASSERT_TRUE(CSharedDib::SkewRotateBlocks(&srcDC, &source, &dstDC, &dest, c.tangent, c.angle)) << c.angle;
        const CSharedDib::RotatedCorners bounds = CSharedDib::GetSkewRotateBounds(CSize(40, 30), c.tangent, c.angle);
        const CSize size = SizeOf(dest);
        ASSERT_EQ(size, CSize(bounds.bounds.Width() + 1, bounds.bounds.Height() + 1));
        // The middle of the picture is covered without a white pixel.
        const CPoint middle(size.cx / 2, size.cy / 2);
        for (int y = middle.y - 3; y <= middle.y + 3; ++y)
            for (int x = middle.x - 3; x <= middle.x + 3; ++x)
                EXPECT_EQ(Pixel(dest, x, y), red) << c.angle << ": " << x << ", " << y;
    }
}

TEST_F(SharedDibBitmapTest, DrawBitsSetsAnotherPicturesRowsAtThePoint)
{
    ASSERT_TRUE(dest.CreateBitmap(6, 5, 1, 32, nullptr));
    CBitmap* pOld = dstDC.SelectObject(&dest);
    dstDC.PatBlt(0, 0, 6, 5, WHITENESS);
    // 2 x 2, top row red and green, bottom row blue and black.
    CSharedDib picture(dib_test::MakeDib(2, 2, 24, {},
                                         {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0)}));
    EXPECT_EQ(CSharedDib::DrawBits(dstDC.GetSafeHdc(), &picture, 3, 1), 2);
    EXPECT_EQ(dstDC.GetPixel(3, 1), RGB(255, 0, 0));
    EXPECT_EQ(dstDC.GetPixel(4, 1), RGB(0, 255, 0));
    EXPECT_EQ(dstDC.GetPixel(3, 2), RGB(0, 0, 255));
    EXPECT_EQ(dstDC.GetPixel(4, 2), RGB(0, 0, 0));
    EXPECT_EQ(dstDC.GetPixel(2, 1), kWhite);

    // Nothing to draw from: no picture, or a header whose rows are not there.
    CSharedDib empty;
    EXPECT_EQ(CSharedDib::DrawBits(dstDC.GetSafeHdc(), &empty, 0, 0), 0);
    EXPECT_EQ(CSharedDib::DrawBits(dstDC.GetSafeHdc(), nullptr, 0, 0), 0);
    CSharedDib headerOnly;
    ASSERT_NE(CSharedDib::CreateHeaderBlock(&headerOnly, 4, 4, nullptr, 8), nullptr);
    EXPECT_EQ(CSharedDib::DrawBits(dstDC.GetSafeHdc(), &headerOnly, 0, 0), 0);
    EXPECT_EQ(dstDC.GetPixel(0, 0), kWhite);
    dstDC.SelectObject(pOld);
}

}  // namespace shared_dib_transform_tests
