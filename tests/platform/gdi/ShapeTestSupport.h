// Test helpers for lines, shapes, pens and brushes: a memory DC over a 32-bit bitmap whose
// pixels are read straight from its image, and comparisons with the pictures recorded from GDI
// under tests/data/gdi.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/RectFunctions.h"

namespace shape_test {

// A memory DC over a width x height 32-bit bitmap filled with one colour.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255)) : m_width(width), m_height(height)
    {
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateBitmap(width, height, 1, 32, nullptr);
        m_old = SelectObject(m_dc, m_bitmap);
        Fill(fill);
    }
    ~Canvas()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }

    void Fill(COLORREF color)
    {
        QImage& image = Image();
        image.fill(qRgb(GetRValue(color), GetGValue(color), GetBValue(color)));
    }

    // The bitmap's pixels as they are now, alpha included.
    QImage Pixels() const { return Image().copy(); }

    COLORREF Pixel(int x, int y) const
    {
        QRgb p = Image().pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }

    // The image behind the bitmap, with no painter open on it.
    QImage& Image() const
    {
        GdiBitmap* bitmap = GdiCast<GdiBitmap>(m_bitmap, OBJ_BITMAP);
        GdiReleaseImage(&bitmap->image);
        return bitmap->image;
    }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

inline QImage Reference(const char* name)
{
    return QImage(QString(QUILLOMARK_TEST_DATA) + "/gdi/" + name).convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the area differ in colour (alpha aside).
inline int Differences(const QImage& a, const QImage& b, QRect area = QRect())
{
    if (area.isNull())
        area = a.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                ++count;
    return count;
}

// The area of both images side by side as characters, for failure messages.
inline std::string Diagram(const QImage& expected, const QImage& actual, QRect area = QRect())
{
    if (area.isNull())
        area = expected.rect();
    auto glyph = [](QRgb c) {
        switch (c & 0xFFFFFF) {
        case 0xFFFFFF: return '.';
        case 0x000000: return '#';
        case 0xFF0000: return 'R';
        case 0x0000FF: return 'B';
        case 0xC0C0C0: return '+';
        default: return '?';
        }
    };
    std::string out = "\nexpected | actual\n";
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            out += glyph(expected.pixel(x, y));
        out += " | ";
        for (int x = area.left(); x <= area.right(); ++x)
            out += glyph(actual.pixel(x, y));
        out += '\n';
    }
    return out;
}

// The smallest rectangle holding the pixels of the area that differ from `background`.
inline QRect InkBounds(const QImage& image, QRect area, COLORREF background = RGB(255, 255, 255))
{
    const QRgb bg = qRgb(GetRValue(background), GetGValue(background), GetBValue(background)) & 0xFFFFFF;
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != bg)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Selects an object for the life of a scope and deletes it afterwards (stock objects stay).
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object), m_old(SelectObject(dc, object)) {}
    ~Selected()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_object);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_object;
    HGDIOBJ m_old;
};

}  // namespace shape_test
