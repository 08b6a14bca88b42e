// The gradient stop bar in a real window driven by mouse messages: selecting, adding at the
// gradient's colour, dragging within range and off the marker row, its limits of 2 and 32
// stops, the stop records it writes, the colour it reads between stops and what it paints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/GradientStopBar.h"
#include "dialogs/PickerServices.h"
#include "tests/dialogs/GradientTestSupport.h"
#include "tests/dialogs/PickerTestSupport.h"

namespace gradient_stop_bar_tests {

namespace {

// The bar's parent: what the bar posts it.
class StopParent : public CWnd {
public:
    struct Note {
        WPARAM code;
        LPARAM value;
    };
    std::vector<Note> notes;

protected:
    LRESULT OnStop(WPARAM wParam, LPARAM lParam)
    {
        notes.push_back({wParam, lParam});
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StopParent, CWnd)
    ON_MESSAGE(CGradientStopBar::kStopMessage, OnStop)
END_MESSAGE_MAP()

void Process()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A bar of 212 x 68 pixels: margin 6, so x = 6 + 2 * percent; the marker row starts at y 51 and
// the markers at 53.
class StopBar : public ::testing::Test {
protected:
    static constexpr int kWidth = 212;
    static constexpr int kHeight = 68;
    static constexpr int kRowY = 60;      // within the markers
    static constexpr int kStripY = 20;    // within the gradient strip

    void SetUp() override
    {
        saved = &CPickerServices::Get();
        CPickerServices::Register(&services);
        ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr));
        services.view = &view;
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 120, nullptr, nullptr));
        CDrawUtils::InitGradientFill(bar.m_fill);
        bar.SetBarSize(kWidth, kHeight);
        bar.SetMarkerTop(static_cast<int>(kHeight * 0.75) + 2);
        ASSERT_TRUE(bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + kWidth, 10 + kHeight), &parent, 1614));
        bar.ResetStops();
        bar.LoadStops();
        Process();
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        parent.DestroyWindow();
        view.DestroyWindow();
        CPickerServices::Register(saved);
    }

    static int X(double percent) { return 6 + static_cast<int>(percent * 2); }
    void Press(int x, int y) { bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Move(int x, int y) { bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    void Release(int x, int y) { bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
    void Click(int x, int y)
    {
        Press(x, y);
        Release(x, y);
        Process();
    }
    const GradientStopBlock& Block() const { return *bar.m_fill.stopBlock; }
    COLORREF StopColour(int i) const { return CDrawUtils::StopColorToRGB(Block().stops[i]); }
    // Red, green and blue at the given percents.
    void UseStops(double red, double green, double blue)
    {
        FillRecord fill;
        CDrawUtils::InitGradientFill(fill);
        fill.stopBlock->stops[0].position = red;
        fill.stopBlock->stops[1].position = green;
        fill.stopBlock->stops[2].position = blue;
        bar.SetFillQuiet(fill);
        fill.FreeStopBlock();
    }

    CPickerServices* saved = nullptr;
    ProbeViewServices services;
    FillProbe view;
    StopParent parent;
    CGradientStopBar bar;
};

TEST_F(StopBar, AClickOnTheEmptyRowAddsAStopOfTheGradientsColourThere)
{
    Click(X(20), kRowY);
    ASSERT_EQ(Block().stopCount, 4);
    EXPECT_EQ(StopColour(1), RGB(128, 127, 0));
    EXPECT_DOUBLE_EQ(Block().stops[1].position, 20.0);
    ASSERT_NE(bar.GetSelected(), nullptr);
    EXPECT_EQ(bar.GetSelected()->m_color, RGB(128, 127, 0));
    // The view hears of it once, when the button goes up, with all four stops in order.
    ASSERT_EQ(view.fills.size(), 1u);
    ASSERT_EQ(view.fills[0].stopBlock->stopCount, 4);
    EXPECT_DOUBLE_EQ(view.fills[0].stopBlock->stops[2].position, 40.0);
    EXPECT_TRUE(parent.notes.empty());
}

TEST_F(StopBar, AClickOnAMarkerSelectsItAndTellsTheParentItsColour)
{
    Click(X(40) + 3, kRowY);
    ASSERT_NE(bar.GetSelected(), nullptr);
    EXPECT_EQ(bar.GetSelected()->m_color, RGB(0, 255, 0));
    EXPECT_EQ(Block().stopCount, 3);
    // The stop stays where it was: a click is no drag.
    EXPECT_EQ(bar.GetSelected()->m_x, X(40));
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].code, CGradientStopBar::kStopPicked);
    EXPECT_EQ(static_cast<COLORREF>(parent.notes[0].value), RGB(0, 255, 0));
    // A click beside the markers in the strip selects nothing and adds nothing.
    Click(X(70), kStripY);
    EXPECT_EQ(bar.GetSelected(), nullptr);
    EXPECT_EQ(Block().stopCount, 3);
}

TEST_F(StopBar, DraggingPastTheLastStopReordersTheStopsAndKeepsTheSelection)
{
    UseStops(0, 40, 80);
    Press(X(40), kRowY);
    Move(X(60), kRowY);
    Move(X(90), kRowY);
    Process();
    // Each step tells the parent the mouse's percent.
    ASSERT_EQ(parent.notes.size(), 3u);
    EXPECT_EQ(parent.notes[1].code, CGradientStopBar::kStopDragged);
    EXPECT_EQ(parent.notes[1].value, 60);
    EXPECT_EQ(parent.notes[2].value, 90);
    Release(X(90), kRowY);
    ASSERT_EQ(Block().stopCount, 3);
    EXPECT_EQ(StopColour(1), RGB(0, 0, 255));
    EXPECT_EQ(StopColour(2), RGB(0, 255, 0));
    EXPECT_DOUBLE_EQ(Block().stops[2].position, 90.0);
    ASSERT_NE(bar.GetSelected(), nullptr);
    EXPECT_EQ(bar.GetSelected()->m_color, RGB(0, 255, 0));
    EXPECT_EQ(view.fills.size(), 1u);
}

TEST_F(StopBar, ADragStaysWithinTheBarsRange)
{
    Press(X(40), kRowY);
    Move(kWidth - 1, kRowY);
    Release(kWidth - 1, kRowY);
    ASSERT_NE(bar.GetSelected(), nullptr);
    EXPECT_EQ(bar.GetSelected()->m_x, X(100));
    // With the red stop out of the way, a stop added in the left margin is stored at 0 %: the
    // record never holds a stop outside the gradient, and a drag step keeps it there.
    Press(X(0), kRowY);
    Move(X(30), kRowY);
    Release(X(30), kRowY);
    Press(2, kRowY);
    Release(2, kRowY);
    ASSERT_EQ(Block().stopCount, 4);
    EXPECT_DOUBLE_EQ(Block().stops[0].position, 0.0);
    Press(2, kRowY);
    Move(3, kRowY);
    Release(3, kRowY);
    EXPECT_DOUBLE_EQ(Block().stops[0].position, 0.0);
}

TEST_F(StopBar, DraggingAStopOffTheRowTakesItAwayUntilItComesBack)
{
    Press(X(40), kRowY);
    Move(X(50), kStripY);
    EXPECT_EQ(Block().stopCount, 2);
    EXPECT_EQ(StopColour(1), RGB(0, 0, 255));
    Move(X(50), kRowY);
    ASSERT_EQ(Block().stopCount, 3);
    EXPECT_EQ(StopColour(1), RGB(0, 255, 0));
    EXPECT_DOUBLE_EQ(Block().stops[1].position, 50.0);
    // Released off the row, the stop is gone; no selection points at it any more, nor does
    // anything of it stay in the block.
    Move(X(50), kStripY);
    Release(X(50), kStripY);
    EXPECT_EQ(Block().stopCount, 2);
    EXPECT_EQ(bar.GetSelected(), nullptr);
    EXPECT_EQ(bar.CountStopsInUse(), 2);
    EXPECT_EQ(Block().stops[2].position, 0.0);
    EXPECT_EQ(Block().stops[2].colourModel, 0);
    EXPECT_FALSE(bar.SetSelectedColor(RGB(1, 2, 3)));
    ASSERT_EQ(view.fills.size(), 1u);
    EXPECT_EQ(view.fills[0].stopBlock->stopCount, 2);
}

TEST_F(StopBar, TheLastTwoStopsCannotBeDraggedAway)
{
    Press(X(40), kRowY);
    Move(X(40), kStripY);
    Release(X(40), kStripY);
    ASSERT_EQ(Block().stopCount, 2);
    for (const int x : {X(0), X(100)}) {
        Press(x, kRowY);
        Move(X(30), kStripY);
        Move(X(35), -40);
        Release(X(35), -40);
        EXPECT_EQ(Block().stopCount, 2) << x;
        EXPECT_EQ(bar.CountStopsInUse(), 2) << x;
    }
    // They moved with the mouse instead.
    EXPECT_DOUBLE_EQ(Block().stops[0].position, 35.0);
    EXPECT_DOUBLE_EQ(Block().stops[1].position, 35.0);
}

TEST_F(StopBar, ThirtyTwoStopsAtMost)
{
    // Clicks 6 pixels apart, clear of every marker (11 wide) already there.
    std::vector<int> xs;
    for (int x = 12; x <= 78; x += 6)
        xs.push_back(x);
    for (int x = 92; xs.size() < 29; x += 6)
        xs.push_back(x);
    for (const int x : xs)
        Click(x, kRowY);
    ASSERT_EQ(Block().stopCount, 32);
    view.fills.clear();
    Click(200, kRowY);
    EXPECT_EQ(Block().stopCount, 32);
    EXPECT_EQ(bar.GetSelected(), nullptr);
    EXPECT_TRUE(view.fills.empty());
    for (int i = 1; i < 32; ++i)
        EXPECT_LT(Block().stops[i - 1].position, Block().stops[i].position) << i;
}

TEST_F(StopBar, ColourAtFollowsTheStops)
{
    struct Case {
        int x;
        COLORREF colour;
    };
    const Case cases[] = {
        {0, RGB(255, 0, 0)},             // left of the first stop
        {X(0), RGB(255, 0, 0)},
        {X(20), RGB(128, 127, 0)},
        {X(40), RGB(0, 255, 0)},
        {X(70), RGB(0, 128, 127)},
        {X(100), RGB(0, 0, 255)},        // exactly at the last stop
        {kWidth, RGB(0, 0, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bar.ColorAt(c.x), c.colour) << c.x;
}

TEST_F(StopBar, StoredStopsAreTheTwentyTwoByteRecordsOfTheirPlaceAndColour)
{
    Click(X(40), kRowY);
    ASSERT_TRUE(bar.SetSelectedColor(RGB(10, 20, 30)));
    EXPECT_EQ(view.fills.size(), 2u);
    BYTE image[GradientStop::kByteSize];
    Block().stops[1].ToBytes(image);
    BYTE expected[GradientStop::kByteSize] = {};
    const double position = 40.0;
    const double midpoint = 50.0;
    std::memcpy(expected, &position, 8);
    std::memcpy(expected + 8, &midpoint, 8);
    expected[16] = 2;
    expected[18] = 10;
    expected[19] = 20;
    expected[20] = 30;
    EXPECT_EQ(std::memcmp(image, expected, sizeof(image)), 0);
    // The type and the name of the block are left alone.
    std::strcpy(bar.m_fill.stopBlock->presetName, "Kept");
    bar.m_fill.stopBlock->shape = 1;
    bar.StoreStops();
    EXPECT_STREQ(Block().presetName, "Kept");
    EXPECT_EQ(Block().shape, 1);
}

TEST_F(StopBar, StopsOfEveryColourModelShowTheirColours)
{
    FillRecord fill;
    CDrawUtils::InitGradientFill(fill);
    fill.stopBlock->stops[0].colourModel = 0;     // as the shipped presets store them
    fill.stopBlock->stops[1].colourModel = 1;     // CMYK: 100 % cyan
    const BYTE cyan[4] = {100, 0, 0, 0};
    std::memcpy(fill.stopBlock->stops[1].colour, cyan, 4);
    fill.stopBlock->stops[2].position = 1e300;    // as a damaged record may hold
    bar.SetFillQuiet(fill);
    EXPECT_EQ(bar.m_stops[0].m_color, RGB(255, 0, 0));
    EXPECT_EQ(bar.m_stops[1].m_color, CDrawUtils::StopColorToRGB(fill.stopBlock->stops[1]));
    EXPECT_EQ(bar.m_stops[2].m_x, X(100));
    EXPECT_TRUE(view.fills.empty());
    // The loud form tells the view.
    bar.SetFill(fill);
    EXPECT_EQ(view.fills.size(), 1u);
    fill.FreeStopBlock();
}

TEST_F(StopBar, TheStripIsPaintedLeftToRightWhateverTheTypeAndAngle)
{
    bar.m_fill.stopBlock->shape = 1;
    bar.m_fill.gradientAngle = 90;
    Click(X(40), kRowY);
    bar.Invalidate();
    const QImage picture = GrabWindow(bar);
    KeepPicture(picture, "gradient-stop-bar");
    auto near = [](QRgb pixel, int r, int g, int b) {
        return std::abs(qRed(pixel) - r) < 16 && std::abs(qGreen(pixel) - g) < 16 && std::abs(qBlue(pixel) - b) < 16;
    };
    for (const int y : {2, 30, 48}) {
        EXPECT_TRUE(near(picture.pixel(X(0) + 1, y), 255, 0, 0)) << y;
        EXPECT_TRUE(near(picture.pixel(X(40), y), 0, 255, 0)) << y;
        EXPECT_TRUE(near(picture.pixel(X(100) - 1, y), 0, 0, 255)) << y;
    }
    EXPECT_EQ(bar.m_fill.stopBlock->shape, 1);
    EXPECT_EQ(bar.m_fill.gradientAngle, 90);
    // Each marker shows its stop's colour in its window: 5 x 5 at (3, 7) from its corner.
    const int markerLeft = X(100) - 11 / 2;
    EXPECT_EQ(picture.pixel(markerLeft + 5, 53 + 9), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(X(40) - 11 / 2 + 5, 53 + 9), qRgb(0, 255, 0));
    // The selected marker's point is filled; the others' are not.
    EXPECT_EQ(picture.pixel(X(40), 53 + 3), qRgb(0, 0, 0));
    EXPECT_NE(picture.pixel(X(100), 53 + 3), qRgb(0, 0, 0));
}

}  // namespace

}  // namespace gradient_stop_bar_tests
