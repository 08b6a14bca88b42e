// The wireframe preview of an extrusion: where its front and back points land for a turn, a tilt
// and a depth, in parallel and in perspective view, and what it draws.
#include <gtest/gtest.h>

#include <vector>

#include "effects/ExtrudePreview.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/WindowApi.h"

namespace extrude_preview_tests {

namespace {

const CExtrudePreview kBox(CRect(0, 0, 100, 100));

// A white 100 x 100 picture the preview draws into with a black pen.
class PreviewPicture {
public:
    PreviewPicture()
    {
        screen.Attach(GetDC(nullptr));
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&screen, 100, 100);
        old = dc.SelectObject(&bitmap);
        dc.PatBlt(0, 0, 100, 100, WHITENESS);
    }
    ~PreviewPicture()
    {
        dc.SelectObject(old);
        ReleaseDC(nullptr, screen.Detach());
    }
    bool Inked(int x, int y) const { return dc.GetPixel(x, y) != RGB(255, 255, 255); }

    CDC dc;

private:
    CDC screen;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

}  // namespace

TEST(ExtrudePreview, PointsLandWhereTheTurnTiltAndDepthPutThem)
{
    struct Case {
        const char* name;
        int turn, tilt, depth;
        BOOL perspective;
        POINT front, back;
        double backScale;
    };
    // The point (80, 20) lies 30 right of and 30 above the box's centre (50, 50).
    const Case cases[] = {
        // Tilt 75: the front squeezed by sin 75 (30 x 0.9659 = 28.98), the back 20 x cos 75 =
        // 5.18 higher still.
        {"tilt 75", 0, 75, 20, FALSE, {80, 21}, {80, 16}, 1.0},
        // Straight on: the back hides behind the front.
        {"straight on", 0, 90, 20, FALSE, {80, 20}, {80, 20}, 1.0},
        // Turned a quarter: the face is seen edge on, the depth runs to the right.
        {"turned 90", 90, 90, 20, FALSE, {50, 20}, {70, 20}, 1.0},
        // In perspective the eye is 300 away: the back, 320 away, shrinks to 30 x 300 / 320.
        {"perspective", 0, 90, 20, TRUE, {80, 20}, {78, 22}, 1.0},
        // A back half the front's size: 15 right of and 15 above the centre, seen straight on.
        {"small back", 0, 90, 20, FALSE, {80, 20}, {65, 35}, 0.5},
    };
    const POINT point{80, 20};
    for (const Case& c : cases) {
        std::vector<POINT> front, back;
        kBox.Project(&point, 1, c.turn, c.tilt, c.depth, c.perspective, front, back, c.backScale);
        ASSERT_EQ(front.size(), 2u) << c.name;
        EXPECT_EQ(front[0].x, c.front.x) << c.name;
        EXPECT_EQ(front[0].y, c.front.y) << c.name;
        EXPECT_EQ(back[0].x, c.back.x) << c.name;
        EXPECT_EQ(back[0].y, c.back.y) << c.name;
    }
}

TEST(ExtrudePreview, TheRectangleSetsTheScale)
{
    // Parallel view shows the box at its size; perspective divides by the eye's distance, 3 x 100.
    EXPECT_DOUBLE_EQ(kBox.FitScale(FALSE), 1.0);
    EXPECT_NEAR(kBox.FitScale(TRUE), 300.0, 1e-3);
    // An empty box has no width to fit: the points keep their size rather than vanish.
    EXPECT_DOUBLE_EQ(CExtrudePreview(CRect(10, 10, 10, 10)).FitScale(TRUE), 1.0);
}

TEST(ExtrudePreview, DrawsBothOutlinesAndTheEdgesBetweenThem)
{
    PreviewPicture picture;
    const POINT square[4] = {{30, 30}, {70, 30}, {70, 70}, {30, 70}};
    kBox.Draw(&picture.dc, square, 4, 0, 75, 20, FALSE);
    // Front top edge at 50 - 20 x 0.9659 = 30.7, the back's 5.2 higher; the side edges join them.
    EXPECT_TRUE(picture.Inked(50, 31));
    EXPECT_TRUE(picture.Inked(50, 26));
    EXPECT_TRUE(picture.Inked(30, 28));
    EXPECT_TRUE(picture.Inked(70, 28));
    EXPECT_FALSE(picture.Inked(50, 28));
    EXPECT_FALSE(picture.Inked(50, 20));
    // Nothing to draw draws nothing.
    PreviewPicture empty;
    kBox.Draw(&empty.dc, square, 0, 0, 75, 20, FALSE);
    kBox.Draw(&empty.dc, nullptr, 4, 0, 75, 20, FALSE);
    for (int y = 0; y < 100; y += 2)
        for (int x = 0; x < 100; x += 2)
            ASSERT_FALSE(empty.Inked(x, y)) << x << " " << y;
}

}  // namespace extrude_preview_tests
