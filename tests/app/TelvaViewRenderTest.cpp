// Objects rendered into pictures at the resolution of their device, and the pictures that
// filled objects show in place of their fill.
#include <gtest/gtest.h>

#include <memory>

#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "model/DrawPenBrush.h"
#include "model/PolyPolygonRecord.h"
#include "model/SharedDib.h"
#include "model/TelvaObj.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/model/ViewTestSupport.h"

namespace telva_view_render_tests {

using namespace fill_test;

namespace {

// No mix of red and blue gives this green, so where an object has a red to blue gradient, a green
// pixel can only come from the picture.
constexpr COLORREF kGreen = RGB(0, 160, 0);

// A square of one colour over its bounds.
class ColourObj : public CTelvaObj {
public:
    ColourObj(const CRect& bounds, COLORREF colour) : CTelvaObj(bounds), m_colour(colour) {}
    // Fills whatever m_rcBounds holds at the moment of the call, so the square follows the object
    // if its bounds change before drawing.
    void Draw(CDC* pDC, CObjectView*) override { pDC->FillSolidRect(&m_rcBounds, m_colour); }

private:
    COLORREF m_colour;
};

class RenderToPicture : public ::testing::Test {
protected:
    void SetUp() override { window.Resize(300, 200); }

    ViewWindow window;
    CTelvaView& view = *window.view;
    CTelvaApp app;   // made after the window's application: the fill entries are its own
};

}  // namespace

// The size is the object's extent in inches, at 1440 units to the inch, times a resolution. The
// printer's 300 dpi give 300 x 150. On the 96 dpi screen a zoom of 2 doubles 96 x 48 to 192 x 96,
// unless the device's own resolution is asked for, which leaves the zoom out.
TEST_F(RenderToPicture, ThePictureHasTheDevicesResolutionOrTheZoomedScreens)
{
    ColourObj obj(CRect(2880, 1440, 4320, 2160), kGreen);   // 1 inch by half an inch
    // Both targets are only 10 pixels square: they lend their resolution, and the picture must not
    // be cut to their size.
    PrinterPage printer(10, 10, 300);
    Surface screen(10, 10);
    struct Case {
        CDC* target;
        int zoom;
        BOOL deviceResolution;
        CSize expected;
    };
    const Case cases[] = {
        {printer.dc(), 1, FALSE, CSize(300, 150)},
        {screen.dc(), 2, FALSE, CSize(192, 96)},
        {screen.dc(), 2, TRUE, CSize(96, 48)},
    };
    // Away from the origin, a scroll position that is not put back shows up. It is read once, so
    // the zoom changes between the cases must leave it alone too.
    view.ScrollToDocPosition(CPoint(1000, 500));
    const CPoint scrolled = view.GetDeviceScrollPosition();
    for (const Case& c : cases) {
        view.SetZoomRatio(c.zoom, view.GetZoomDen());
        view.UseDeviceResolution(c.deviceResolution);
        std::unique_ptr<CSharedDib> picture(view.RenderObjectToDib(&obj, &obj, c.target));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetDIBSize(), c.expected);
        Surface shown(c.expected.cx, c.expected.cy);
        // Both rectangles are equal, so pixels are copied one to one and an edge row left
        // unpainted would show.
        picture->Paint(shown.dc(), CRect(CPoint(0, 0), c.expected), CRect(CPoint(0, 0), c.expected),
                       CSharedDib::kPaintDIBitsToDevice, nullptr);
        EXPECT_TRUE(shown.Differing(CRect(CPoint(0, 0), c.expected), kGreen).empty()) << c.expected.cx;
        // Everything is as it was.
        EXPECT_EQ(obj.m_rcBounds, CRect(2880, 1440, 4320, 2160));
        EXPECT_EQ(view.GetDeviceScrollPosition(), scrolled);
        EXPECT_FALSE(view.IsRenderingObject());
    }
}

TEST_F(RenderToPicture, ARasterExportKeepsItsOwnResolution)
{
    ColourObj obj(CRect(0, 0, 1440, 1440), kGreen);
    Surface screen(10, 10);
    view.SetRenderingExport(TRUE);
    // One inch at this resolution gives 72 pixels, although the target is a 96 dpi screen.
    view.SetRenderResolution(72, 72);
    std::unique_ptr<CSharedDib> picture(view.RenderObjectToDib(&obj, &obj, screen.dc()));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetDIBSize(), CSize(72, 72));
    EXPECT_TRUE(view.IsRenderingExport());
    EXPECT_EQ(view.GetRenderSettings().width, 0);
    view.SetRenderingExport(FALSE);
    // An object without size gives no picture, and is left where it was.
    ColourObj flat(CRect(100, 100, 100, 800), kGreen);
    // Left and right are both 100, so the width is zero although the height is 700.
    EXPECT_EQ(std::unique_ptr<CSharedDib>(view.RenderObjectToDib(&flat, &flat, screen.dc())), nullptr);
    EXPECT_EQ(flat.m_rcBounds, CRect(100, 100, 100, 800));
}

TEST_F(RenderToPicture, AFilledObjectShowsTheRenderedObjectInPlaceOfItsFill)
{
    CDrawPenBrush filled(CRect(0, 0, 1440, 1440));
    filled.m_fill = LinearGradient(RGB(255, 0, 0), RGB(0, 0, 255));
    ColourObj rendered(CRect(0, 0, 1440, 1440), kGreen);
    Surface surface(120, 120);
    CDC* pDC = surface.dc();
    // 1440 units map to 96 pixels, 15 units to each, so the triangle covers the pixels where x + y
    // stays below about 96.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(1440, 1440);
    pDC->SetViewportExt(96, 96);
    POINT points[] = {{0, 0}, {1440, 0}, {0, 1440}};
    INT counts[] = {3};
    PolyPolygonRecord triangle;
    triangle.pointCount = 3;
    triangle.points = points;
    triangle.polyCounts = counts;
    triangle.polygonCount = 1;
    filled.FillPolygon(pDC, &view, &triangle, 1.0, &rendered);
    EXPECT_EQ(surface.Pixel(20, 20), kGreen);
    // Past the slanted edge but within the object's bounds, so the picture has to be clipped to
    // the polygon and not just to the rectangle.
    EXPECT_EQ(surface.Pixel(80, 80), kBackground);
    EXPECT_EQ(surface.Pixel(100, 10), kBackground);
    EXPECT_FALSE(view.IsRenderingOffscreen());
    EXPECT_FALSE(view.IsExportingPicture());
}

}  // namespace telva_view_render_tests
