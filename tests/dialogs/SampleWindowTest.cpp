// The sample windows paint what their owners store in them, and keep what they own.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/BulletFormat.h"
#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "dialogs/BulletSampleWnd.h"
#include "dialogs/ColorSampleWnd.h"
#include "dialogs/FontSampleWnd.h"
#include "dialogs/GradientSampleWnd.h"
#include "dialogs/HatchSampleWnd.h"
#include "dialogs/NumberingSampleWnd.h"
#include "dialogs/PictureSampleWnd.h"
#include "dialogs/SymbolSampleWnd.h"
#include "platform/gdi/SysColors.h"
#include "tests/dialogs/PickerTestSupport.h"
#include "tests/model/SharedDibTestSupport.h"

namespace sample_window_tests {

namespace {

class SampleWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.CreateTop(500, 400)); }
    void TearDown() override { host.DestroyWindow(); }

    void Open(CWnd& sample, int width, int height)
    {
        ASSERT_TRUE(sample.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &host, 1396));
    }
    // The first column of the row, from the left, that is darker than mid-grey.
    static int FirstDark(const QImage& picture, int y, int from = 0)
    {
        for (int x = from; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                return x;
        return -1;
    }

    PickerHostWnd host;
};

TEST_F(SampleWindow, ColourAndHatchSamplesShowTheirColours)
{
    CColorSampleWnd colour;
    Open(colour, 60, 30);
    colour.m_color = RGB(10, 200, 30);
    colour.Invalidate();
    const QImage swatch = GrabWindow(colour);
    EXPECT_EQ(swatch.pixel(0, 0), qRgb(10, 200, 30));
    EXPECT_EQ(swatch.pixel(59, 29), qRgb(10, 200, 30));

    CHatchSampleWnd hatch;
    Open(hatch, 60, 40);
    hatch.SetHatchStyle(4);   // cross
    hatch.SetForeColor(RGB(255, 0, 0));
    hatch.SetBackColor(RGB(0, 0, 255));
    hatch.Invalidate();
    const QImage picture = GrabWindow(hatch);
    KeepPicture(picture, "sample-hatch");
    int red = 0, blue = 0;
    for (int x = 1; x < 59; ++x) {
        red += picture.pixel(x, 20) == qRgb(255, 0, 0) ? 1 : 0;
        blue += picture.pixel(x, 20) == qRgb(0, 0, 255) ? 1 : 0;
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, red);
    EXPECT_TRUE(IsBlack(picture.pixel(0, 20)));   // the black frame
}

TEST_F(SampleWindow, GradientSampleKeepsItsOwnStopBlock)
{
    CGradientSampleWnd sample;
    Open(sample, 100, 40);
    FillRecord fill;
    CDrawUtils::InitGradientFill(fill);   // red, green, blue
    fill.gradientSteps = 100;
    sample.SetFill(fill);
    ASSERT_NE(sample.m_fill.stopBlock, nullptr);
    EXPECT_NE(sample.m_fill.stopBlock, fill.stopBlock);
    const QImage before = GrabWindow(sample);
    KeepPicture(before, "sample-gradient");
    fill.FreeStopBlock();
    sample.Invalidate();
    EXPECT_EQ(GrabWindow(sample), before);
    EXPECT_TRUE(IsBlack(before.pixel(0, 20)));
    const QRgb left = before.pixel(3, 20);
    const QRgb right = before.pixel(96, 20);
    EXPECT_GT(qRed(left), qBlue(left));
    EXPECT_GT(qBlue(right), qRed(right));

    // A plain fill replaces the block, which the sample frees.
    FillRecord solid;
    solid.colour = RGB(0, 0, 0);
    sample.SetFill(solid);
    EXPECT_EQ(sample.m_fill.stopBlock, nullptr);
}

TEST_F(SampleWindow, PictureSampleScalesThePictureToItsHeightOnTheFace)
{
    CPictureSampleWnd sample;
    Open(sample, 100, 44);
    EXPECT_EQ(GrabWindow(sample).pixel(50, 20), qRgb(255, 255, 255));   // nothing without a picture
    CSharedDib picture(dib_test::MakeDib(2, 1, 24, {}, {RGB(255, 0, 0), RGB(0, 0, 255)}));
    sample.SetPicture(&picture);
    sample.Invalidate();
    const QImage shown = GrabWindow(sample);
    KeepPicture(shown, "sample-picture");
    // 40 pixels high, so 80 wide, centred in the 96 left inside the 2-pixel margins: 10 to 90.
    EXPECT_EQ(shown.pixel(5, 20), AsQRgb(::GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(shown.pixel(12, 20), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(87, 20), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(94, 20), AsQRgb(::GetSysColor(COLOR_BTNFACE)));
}

TEST_F(SampleWindow, FontSampleCutsItsTextAtACarriageReturnAndAtTwentyCharacters)
{
    CFontSampleWnd sample;
    CharFormat format;
    format.size = -480;
    std::snprintf(format.faceName, sizeof(format.faceName), "Arial");
    sample.SetSample(&format, "Hello\rworld");
    EXPECT_STREQ(sample.m_strText.GetString(), "Hello");
    sample.SetSample(&format, "abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_STREQ(sample.m_strText.GetString(), "abcdefghijklmnopqrst");
    format.colour = RGB(0, 0, 200);
    sample.SetFormat(&format);
    EXPECT_STREQ(sample.m_strText.GetString(), "abcdefghijklmnopqrst");
    sample.SetSample(&format, "Hello");
    Open(sample, 300, 60);
    const QImage picture = GrabWindow(sample);
    KeepPicture(picture, "sample-font");
    // The base line at two thirds of the height stops where the text begins.
    const int baseLine = 60 * 2 / 3;
    EXPECT_TRUE(IsBlack(picture.pixel(1, baseLine)));
    EXPECT_FALSE(IsBlack(picture.pixel(150, baseLine)));
}

TEST_F(SampleWindow, BulletSampleMovesACrowdedFirstLineOnByTheSmallestGap)
{
    CBulletSampleWnd sample;
    Open(sample, 300, 200);
    EXPECT_EQ(GrabWindow(sample).pixel(150, 100), qRgb(255, 255, 255));   // no format, nothing drawn
    BulletFormat format;
    std::snprintf(format.faceName, sizeof(format.faceName), "Arial");
    format.symbol = ' ';   // a bullet that leaves the line ends to be seen
    // At 96 dots per inch, 14 pixels in: bullet at 24, text at 28; 4 pixels is less than 1/12
    // inch (8), so the first lines start at 32, the lines after them at 28 (round ends 2 earlier).
    sample.SetSample(&format, 0.25, 0.3);
    sample.Invalidate();
    const QImage picture = GrabWindow(sample);
    KeepPicture(picture, "sample-bullets");
    const int step = 20;
    const int firstLine = FirstDark(picture, step / 2 + 2 * step);
    const int nextLine = FirstDark(picture, step / 2 + 3 * step);
    EXPECT_EQ(firstLine, 14 + 32 - 2);
    EXPECT_EQ(nextLine, 14 + 28 - 2);

    CNumberingSampleWnd numbers;
    Open(numbers, 300, 200);
    BulletFormat numbering;
    std::snprintf(numbering.faceName, sizeof(numbering.faceName), "Arial");
    numbering.symbol = 2;   // A, B, C
    numbering.suffix[0] = ')';
    numbers.SetSample(&numbering, 0.0, 0.5);
    numbers.Invalidate();
    KeepPicture(GrabWindow(numbers), "sample-numbering");
    // The text indent clears the 0.2-inch gap: the first line starts at the text indent, right
    // of the number "A)".
    EXPECT_EQ(FirstDark(GrabWindow(numbers), step / 2 + 2 * step, 40), 14 + 48 - 2);
}

TEST_F(SampleWindow, SymbolSampleShowsASpaceUntilItIsGivenACharacter)
{
    CSymbolSampleWnd sample;
    Open(sample, 60, 60);
    EXPECT_EQ(sample.m_font.m_nCharSet, 2);
    EXPECT_EQ(sample.m_font.m_nPitchAndFamily, 34);
    QImage picture = GrabWindow(sample);
    for (int y = 2; y < 58; ++y)
        ASSERT_EQ(FirstDark(picture, y), -1) << y;
    CFontDesc font;
    font.m_strFace = "DejaVu Sans";
    font.m_nCharSet = 0;
    sample.SetSymbol(font, 'W');
    sample.Invalidate();
    picture = GrabWindow(sample);
    KeepPicture(picture, "sample-symbol");
    EXPECT_GE(FirstDark(picture, 30), 0);
}

}  // namespace

}  // namespace sample_window_tests
