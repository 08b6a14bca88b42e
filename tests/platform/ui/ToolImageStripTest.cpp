// A toolbar picture drawn as it is and, for a disabled button, embossed from its dark pixels.
#include "platform/ui/ToolImageStrip.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/BitmapPixels.h"

namespace tool_image_strip_tests {

namespace {

const COLORREF kFace = RGB(192, 192, 192);

// One 16 by 15 cell on the button face with a row of test colours at y = 2, x = 2, 4, 6, ...
// and a white page with a black border below it.
struct Picture {
    std::vector<COLORREF> pixels = std::vector<COLORREF>(16 * 15, kFace);
    void Set(int x, int y, COLORREF color) { pixels[size_t(y * 16 + x)] = color; }
};

// What the strip draws over the button face.
std::vector<COLORREF> Drawn(const Picture& picture, BOOL embossed)
{
    HBITMAP source = BitmapFromPixels(picture.pixels, 16, 15);
    CToolImageStrip strip;
    EXPECT_TRUE(strip.SetBitmap(source));
    ::DeleteObject(source);
    CDC dc;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap target;
    target.CreateBitmap(16, 15, 1, 32, nullptr);
    CBitmap* previous = dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 16, 15, GetSysColor(COLOR_BTNFACE));
    strip.Draw(&dc, 0, 0, 0, embossed);
    std::vector<COLORREF> out;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x)
            out.push_back(dc.GetPixel(x, y));
    dc.SelectObject(previous);
    return out;
}

}  // namespace

TEST(ToolImageStripTest, DisabledPicturesAreEmbossedFromTheirDarkPixelsOnly)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    struct Case {
        COLORREF color;
        bool dark;
    };
    const Case cases[] = {
        {RGB(0, 0, 0), true},          {RGB(128, 128, 128), true},   {RGB(0, 0, 128), true},
        {RGB(200, 0, 0), true},        {RGB(120, 170, 230), true},   {RGB(254, 254, 254), false},
        {RGB(255, 255, 255), false},   {RGB(250, 235, 140), false},
    };
    Picture picture;
    int x = 0;
    for (const Case& c : cases) {
        picture.Set(x, 2, c.color);
        x += 2;
    }
    // A page: near-white inside a black border, as the New and Open pictures have.
    for (int py = 6; py <= 12; ++py)
        for (int px = 3; px <= 9; ++px)
            picture.Set(px, py, py == 6 || py == 12 || px == 3 || px == 9 ? RGB(0, 0, 0) : RGB(254, 254, 254));

    const std::vector<COLORREF> normal = Drawn(picture, FALSE);
    const std::vector<COLORREF> disabled = Drawn(picture, TRUE);
    auto at = [](const std::vector<COLORREF>& pixels, int px, int py) { return pixels[size_t(py * 16 + px)]; };
    x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(x);
        EXPECT_EQ(c.color, at(normal, x, 2));
        EXPECT_EQ(c.dark ? shadow : face, at(disabled, x, 2));
        EXPECT_EQ(c.dark ? highlight : face, at(disabled, x + 1, 3));
        x += 2;
    }
    // The page's inside is no grey block: face, with the border's highlight along its top-left.
    EXPECT_EQ(shadow, at(disabled, 3, 6));
    EXPECT_EQ(highlight, at(disabled, 4, 7));
    for (int py = 8; py <= 11; ++py)
        for (int px = 5; px <= 8; ++px)
            EXPECT_EQ(face, at(disabled, px, py)) << px << "," << py;
    EXPECT_EQ(face, at(disabled, 0, 0));   // the face around it shows through
}

}  // namespace tool_image_strip_tests
