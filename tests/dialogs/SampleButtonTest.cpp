// The sample button paints the host's field by kind, after WM_USER+37 told it which field.
#include <gtest/gtest.h>

#include "dialogs/SampleButton.h"
#include "platform/gdi/SysColors.h"
#include "platform/res/WindowStyles.h"
#include "tests/dialogs/PickerTestSupport.h"

namespace sample_button_tests {

namespace {

class SampleButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateTop());
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 110, 40), &host, 1001));
    }
    void TearDown() override { host.DestroyWindow(); }

    void Show(WORD kind, const void* value)
    {
        EXPECT_EQ(button.SendMessage(CSampleButton::kSetSampleMessage, kind, reinterpret_cast<LPARAM>(value)), 1);
    }
    // Black pixels in a column of the sample, inside the button's frame.
    int BlackHeight(const QImage& picture, int x = 50)
    {
        int n = 0;
        for (int y = 4; y < picture.height() - 4; ++y)
            n += IsBlack(picture.pixel(x, y)) ? 1 : 0;
        return n;
    }

    PickerHostWnd host;
    CSampleButton button;
};

TEST_F(SampleButtonTest, BeforeItsKindIsSetOnlyTheSunkenEdgeShows)
{
    const QImage picture = GrabWindow(button);
    EXPECT_EQ(picture.pixel(0, 15), AsQRgb(::GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(BlackHeight(picture), 0);
}

TEST_F(SampleButtonTest, ColourAndHatchSamplesFollowTheHostsField)
{
    COLORREF colour = RGB(200, 30, 40);
    Show(CSampleButton::kColor, &colour);
    QImage picture = GrabWindow(button);
    KeepPicture(picture, "sample-button-colour");
    EXPECT_EQ(picture.pixel(50, 15), qRgb(200, 30, 40));
    EXPECT_EQ(picture.pixel(2, 15), qRgb(255, 255, 255));   // the white ground between edge and sample

    // A new value shows at the next repaint, without another message.
    colour = RGB(0, 90, 0);
    button.Invalidate();
    EXPECT_EQ(GrabWindow(button).pixel(50, 15), qRgb(0, 90, 0));

    int hatch = -3;   // drawn as horizontal lines
    Show(CSampleButton::kHatch, &hatch);
    picture = GrabWindow(button);
    KeepPicture(picture, "sample-button-hatch");
    bool vertical = false;
    for (int x = 6; x < 94; ++x)
        vertical = vertical || (IsBlack(picture.pixel(x, 10)) && IsBlack(picture.pixel(x, 11)) && IsBlack(picture.pixel(x, 12)));
    EXPECT_FALSE(vertical);
    EXPECT_GT(BlackHeight(picture), 2);
}

TEST_F(SampleButtonTest, WidthsAboveFourPixelsAreBarsDashIndexesAreClamped)
{
    double points = 1.5;   // 2 pixels at 96 dots per inch: a line
    Show(CSampleButton::kWidth, &points);
    QImage picture = GrabWindow(button);
    EXPECT_EQ(BlackHeight(picture), 2);
    EXPECT_FALSE(IsBlack(picture.pixel(9, 15)));   // a line starts 5 pixels into its box, a bar 3

    points = 4.5;   // 6 pixels: a bar from 3 pixels in
    button.Invalidate();
    picture = GrabWindow(button);
    KeepPicture(picture, "sample-button-width");
    EXPECT_EQ(BlackHeight(picture), 6);
    EXPECT_TRUE(IsBlack(picture.pixel(9, 15)));

    int dash = 9;
    Show(CSampleButton::kDash, &dash);
    const QImage clamped = GrabWindow(button);
    dash = 7;
    button.Invalidate();
    EXPECT_EQ(GrabWindow(button), clamped);
    KeepPicture(clamped, "sample-button-dash");

    int arrow = 3;
    Show(CSampleButton::kEndArrow, &arrow);
    KeepPicture(GrabWindow(button), "sample-button-end-arrow");
    EXPECT_GT(BlackHeight(GrabWindow(button), 70), 4);
    arrow = -2;   // style 0: the shaft alone
    Show(CSampleButton::kBeginArrow, &arrow);
    EXPECT_LE(BlackHeight(GrabWindow(button), 30), 4);
}

}  // namespace

}  // namespace sample_button_tests
