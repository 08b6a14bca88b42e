// The screen renderer in a view: the bitmap covers what the window shows unless the view draws
// off screen, and bitmap fills follow the zoom.
#include <gtest/gtest.h>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "fills/FillRenderer.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace fill_renderer_view_tests {

using namespace fill_test;

namespace {

class ScreenRendererInView : public ::testing::Test {
protected:
    void SetUp() override { window.Resize(200, 150); }
    int Fill(Surface& surface, const FillRecord& fill, const CRect& rect)
    {
        Points polygon(RectPoints(rect));
        return app.m_fillRenderer.FillPolygon(&view, surface.dc(), &polygon.list, &fill, 2, 0, 0, rect);
    }

    ViewWindow window;
    CTelvaView& view = *window.view;
    CTelvaApp app;
    QTemporaryDir folder;
};

}  // namespace

TEST_F(ScreenRendererInView, OnlyTheVisiblePartIsFilledUnlessTheViewDrawsOffScreen)
{
    // Bounds beyond the 200 x 150 window: the screen renderer's white shows where it copied.
    const FillRecord fill = Solid(RGB(255, 0, 0));
    Surface onScreen(400, 300);
    EXPECT_EQ(Fill(onScreen, fill, CRect(0, 0, 300, 250)), 1);
    EXPECT_EQ(onScreen.Pixel(150, 100), kWhite);
    EXPECT_EQ(onScreen.Pixel(250, 100), kBackground);
    EXPECT_EQ(onScreen.Pixel(100, 200), kBackground);

    Surface offScreen(400, 300);
    view.SetRenderingOffscreen(TRUE);
    EXPECT_EQ(Fill(offScreen, fill, CRect(0, 0, 300, 250)), 1);
    EXPECT_EQ(offScreen.Pixel(250, 200), kWhite);
    view.SetRenderingOffscreen(FALSE);

    // Wholly outside the window: nothing to copy, and no failure.
    Surface away(400, 300);
    EXPECT_EQ(Fill(away, fill, CRect(250, 200, 300, 250)), 1);
    EXPECT_TRUE(away.Differing(CRect(0, 0, 400, 300), kBackground).empty());
}

TEST_F(ScreenRendererInView, BitmapPixelsGrowWithTheZoom)
{
    QImage tile(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const COLORREF c = PatternColour(x, y);
            tile.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    const std::string path = folder.filePath("zoom.png").toStdString();
    ASSERT_TRUE(tile.save(QString::fromStdString(path), "PNG"));
    const FillRecord fill = PictureFill(FillRecord::kBitmap, path);
    struct Case {
        int num;
        int den;
        int pixel;   // device pixels per bitmap pixel
    };
    for (const Case& c : {Case{1, 1, 1}, Case{2, 1, 2}}) {
        view.SetZoomRatio(c.num, c.den);
        Surface surface(100, 100);
        ASSERT_EQ(Fill(surface, fill, CRect(0, 0, 64, 64)), 1);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(surface.Pixel(x * c.pixel + c.pixel - 1, 0), PatternColour(x, 0)) << c.num << " " << x;
        EXPECT_EQ(surface.Pixel(8 * c.pixel, 8 * c.pixel), PatternColour(0, 0));
    }
    // At half size the tiles are 4 pixels.
    view.SetZoomRatio(1, 2);
    Surface half(100, 100);
    ASSERT_EQ(Fill(half, fill, CRect(0, 0, 64, 64)), 1);
    EXPECT_EQ(half.Pixel(4, 4), half.Pixel(0, 0));
    EXPECT_EQ(half.Pixel(8, 0), half.Pixel(0, 0));
}

}  // namespace fill_renderer_view_tests
