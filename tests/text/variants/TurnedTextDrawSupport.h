// A white surface mapped in twips at 96 pixels an inch (15 twips to the pixel, 10500 twips
// square) and a measuring view, for drawing turned text blocks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gdi/mfc/DC.h"
#include "tests/fills/DarkPixels.h"
#include "tests/fills/FillTestSupport.h"
#include "tests/text/compose/MeasuringView.h"

namespace turned_text_draw_support {

// The extent of the dark pixels.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

inline Ink InkOf(const fill_test::Surface& surface, int width, int height)
{
    Ink ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (fill_test::IsDark(surface.Pixel(x, y))) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
    return ink;
}


class TurnedTextDrawFixture : public ::testing::Test {
protected:
    static constexpr int kPixels = 700;
    static constexpr COLORREF kWhite = RGB(255, 255, 255);
    TurnedTextDrawFixture() : surface(kPixels, kPixels, kWhite)
    {
        CDC* dc = surface.dc();
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(1440, 1440);
        dc->SetViewportExt(96, 96);
        view.SetMeasureDC(1);
    }
    // The object drawn on the whole surface made white again.
    template <class Block>
    void DrawOnWhite(Block& block)
    {
        surface.dc()->FillSolidRect(0, 0, kPixels * 15, kPixels * 15, kWhite);
        block.Draw(surface.dc(), &view);
    }

    fill_test::Surface surface;
    CMeasuringView view;
};

}  // namespace turned_text_draw_support
