// Test helpers for the gradient painters: gradient fill records, colour-stop blocks and a white
// memory DC over a 32-bit bitmap whose pixels are read straight from its image.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <QImage>

#include "fills/GradientPainter.h"
#include "core/FillRecord.h"
#include "core/GradientStopBlock.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"

namespace gradient_test {

using Variant = CGradientPainter::Variant;

constexpr COLORREF kWhite = RGB(255, 255, 255);

inline FillRecord Gradient(LONG kind, COLORREF from, COLORREF to, int steps, int angle = 0, int offsetX = 0,
                           int offsetY = 0)
{
    FillRecord fill;
    fill.kind = FillRecord::kGradient;
    fill.subKind = kind;
    fill.secondColour = from;
    fill.colour = to;
    fill.gradientSteps = static_cast<SHORT>(steps);
    fill.gradientAngle = static_cast<SHORT>(angle);
    fill.centerOffsetX = static_cast<SHORT>(offsetX);
    fill.centerOffsetY = static_cast<SHORT>(offsetY);
    return fill;
}

// A stop block of the layout with (position, colour) stops; the record points to it, not owning it.
inline GradientStopBlock Stops(LONG layout, std::initializer_list<std::pair<double, COLORREF>> stops)
{
    GradientStopBlock block;
    block.shape = layout;
    for (const auto& [position, colour] : stops) {
        GradientStop& stop = block.stops[block.stopCount++];
        stop.position = position;
        stop.midpoint = 50;
        stop.colourModel = 2;
        stop.colour[0] = GetRValue(colour);
        stop.colour[1] = GetGValue(colour);
        stop.colour[2] = GetBValue(colour);
    }
    return block;
}

inline FillRecord MultiColour(GradientStopBlock* block, int steps = 100, int angle = 0, int offsetX = 0,
                              int offsetY = 0)
{
    FillRecord fill = Gradient(FillRecord::kMultiColor, 0, 0, steps, angle, offsetX, offsetY);
    fill.stopBlock = block;
    return fill;
}

// A white memory DC of width x height pixels.
class Canvas {
public:
    Canvas(int width, int height) : m_width(width), m_height(height)
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.PatBlt(0, 0, width, height, WHITENESS);
    }
    ~Canvas()
    {
        m_dc.SelectObject(m_pOld);
        CGdiObject::DeleteTempMap();
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CDC* dc() { return &m_dc; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    void Paint(Variant variant, const CRect& bounds, const FillRecord& fill)
    {
        CGradientPainter(variant).FillGradient(&m_dc, bounds, &fill);
    }

    COLORREF Pixel(int x, int y) const
    {
        const QRgb p = Image().pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    BYTE Red(int x, int y) const { return GetRValue(Pixel(x, y)); }

    // The pixels as they are now, colour only.
    QImage Pixels() const { return Image().convertToFormat(QImage::Format_RGB32); }

    // How many pixels of the area (right and bottom excluded) have, or lack, the colour.
    int CountOf(const CRect& area, COLORREF colour) const
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += Pixel(x, y) == colour;
        return count;
    }
    int CountNot(const CRect& area, COLORREF colour) const
    {
        return area.Width() * area.Height() - CountOf(area, colour);
    }
    bool IsUntouched() const { return CountNot(CRect(0, 0, m_width, m_height), kWhite) == 0; }

private:
    QImage& Image() const
    {
        GdiBitmap* bitmap = GdiCast<GdiBitmap>(m_bitmap.m_hObject, OBJ_BITMAP);
        GdiReleaseImage(&bitmap->image);
        return bitmap->image;
    }

    int m_width;
    int m_height;
    CBitmap m_bitmap;   // declared first: the DC goes first and lets the bitmap go
    CDC m_dc;
    CBitmap* m_pOld = nullptr;
};

inline std::string Hex(COLORREF colour)
{
    char text[16];
    snprintf(text, sizeof text, "%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

}  // namespace gradient_test
