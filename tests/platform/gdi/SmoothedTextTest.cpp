/*
 * Draws text through GDI calls and reads the pixels back, checking them against reference pictures
 * or against the two colours allowed. The first two tests divide the picture into square cells,
 * one for each font and angle or each letter, and judge a cell by its share of identical pixels
 * and by its weight of ink. The last two need no picture and count the pixels that are black and
 * those that are neither black nor white.
 */
#include <cmath>
#include <cstring>

#include "tests/platform/gdi/ShapeTestSupport.h"

namespace smoothed_text_tests {

using shape_test::Canvas;
using shape_test::Reference;

namespace {

// A negative height sets the character height rather than the cell height, and escapement counts
// tenths of a degree counterclockwise, so 450 is 45 degrees. The caller owns the font and must
// deselect it before deleting it.
HFONT MakeFont(int height, int escapement, BYTE quality = DEFAULT_QUALITY)
{
    LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = height;
    // Outside the advanced graphics mode GDI expects the two angles to be equal.
    lf.lfEscapement = lf.lfOrientation = escapement;
    lf.lfQuality = quality;
    std::strcpy(lf.lfFaceName, "Liberation Sans");
    return CreateFontIndirect(&lf);
}

// The share of the area's pixels that are the same in both pictures.
double SameShare(const QImage& a, const QImage& b, const QRect& area)
{
    int same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            same += (a.pixel(x, y) & 0xFFFFFF) == (b.pixel(x, y) & 0xFFFFFF);
    return double(same) / (double(area.width()) * area.height());
}

// How far the area's pixels are from its background in all, in pixel-equivalents.
double Ink(const QImage& image, const QRect& area, QRgb background)
{
    double ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each pixel adds from 0 to 1: black on white adds 765 / 765 = 1, and a grey of 128 on
            // white adds 381 / 765, about 0.5.
            ink += (std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                    std::abs(qBlue(p) - qBlue(background))) /
                   (3.0 * 255.0);
        }
    return ink;
}

}  // namespace

// The calls of tests/data/gdi/text-smoothed.c: GDI smooths these sizes; its grey levels and the
// weight of its strokes are ours, whatever the angle.
TEST(SmoothedTextTest, RotatedTextIsSmoothedAsGdisIs)
{
    static const int heights[4] = {-18, -24, -30, -48}, angles[4] = {0, 300, 450, 900};
    Canvas canvas(960, 960);
    HDC dc = canvas.dc();
    SetBkMode(dc, TRANSPARENT);
    for (int h = 0; h < 4; ++h)
        for (int a = 0; a < 4; ++a) {
            HFONT font = MakeFont(heights[h], angles[a]);
            HGDIOBJ old = SelectObject(dc, font);
            // Turned text climbs from its reference point, so it starts 140 pixels down the cell,
            // below the middle.
            TextOut(dc, a * 240 + 100, h * 240 + 140, "Quillomark", 10);
            SelectObject(dc, old);
            DeleteObject(font);
        }
    const QImage expected = Reference("text-smoothed.png");
    const QImage actual = canvas.Pixels();
    // The cells are read from both pictures at the same coordinates, so a different size has to
    // end the test here.
    ASSERT_EQ(expected.size(), actual.size());
    for (int h = 0; h < 4; ++h)
        for (int a = 0; a < 4; ++a) {
            const QRect cell(a * 240, h * 240, 240, 240);
            const double gdiInk = Ink(expected, cell, qRgb(255, 255, 255));
            // A cell has 57600 pixels, so at most 288 may differ. Much of it is background, which
            // says little about the strokes; the ink check covers their weight.
            EXPECT_GE(SameShare(expected, actual, cell), 0.995) << heights[h] << " at " << angles[a];
            EXPECT_NEAR(Ink(actual, cell, qRgb(255, 255, 255)), gdiInk, gdiInk * 0.05) << heights[h] << " at " << angles[a];
        }
}

TEST(SmoothedTextTest, EachGlyphWeighsWhatGdisDoesOnAnyBackground)
{
    static const char letters[] = "AQgkmw&%";
    Canvas canvas(384, 96);
    HDC dc = canvas.dc();
    RECT r = {0, 48, 384, 96};
    HBRUSH blue = CreateSolidBrush(RGB(200, 220, 255));
    FillRect(dc, &r, blue);
    DeleteObject(blue);
    SetBkMode(dc, TRANSPARENT);
    HFONT font = MakeFont(-30, 0);
    HGDIOBJ old = SelectObject(dc, font);
    // Both drawings of a letter sit at the same place in their 48-pixel cells: 8 down in row 0,
    // and 56 - 48 = 8 down in row 1.
    for (int i = 0; i < 8; ++i) {
        SetTextColor(dc, RGB(0, 0, 0));
        TextOut(dc, i * 48 + 12, 8, &letters[i], 1);
        SetTextColor(dc, RGB(255, 0, 0));
        TextOut(dc, i * 48 + 12, 56, &letters[i], 1);
    }
    SelectObject(dc, old);
    DeleteObject(font);
    const QImage expected = Reference("text-smoothed-glyphs.png");
    const QImage actual = canvas.Pixels();
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 8; ++i) {
            const QRect cell(i * 48, row * 48, 48, 48);
            // Ink must be measured from the cell's own background. Against white, each untouched
            // blue pixel would add 90 / 765, about 0.12, or some 271 over the cell's 2304 pixels.
            const QRgb background = row ? qRgb(200, 220, 255) : qRgb(255, 255, 255);
            const double gdiInk = Ink(expected, cell, background);
            EXPECT_GE(SameShare(expected, actual, cell), 0.995) << letters[i] << " row " << row;
            EXPECT_NEAR(Ink(actual, cell, background), gdiInk, gdiInk * 0.05) << letters[i] << " row " << row;
        }
}

// Between the sizes the font smooths, and whatever the size without smoothing, text stays in one
// bit: only the text colour and the background appear.
TEST(SmoothedTextTest, UnsmoothedSizesAndQualityKeepOneBit)
{
    struct Case {
        int height;
        BYTE quality;
    };
    // One bit is expected at a size left unsmoothed by default, at a small size even when
    // antialiasing is requested, and at a size smoothed by default once the quality forbids it.
    for (const Case& c : {Case{-16, DEFAULT_QUALITY}, Case{-11, ANTIALIASED_QUALITY}, Case{-30, NONANTIALIASED_QUALITY}}) {
        Canvas canvas(300, 60);
        HDC dc = canvas.dc();
        SetBkMode(dc, TRANSPARENT);
        HFONT font = MakeFont(c.height, 0, c.quality);
        HGDIOBJ old = SelectObject(dc, font);
        TextOut(dc, 10, 10, "Quillomark", 10);
        SelectObject(dc, old);
        DeleteObject(font);
        const QImage pixels = canvas.Pixels();
        int other = 0, black = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 300; ++x) {
                const QRgb p = pixels.pixel(x, y) & 0xFFFFFF;
                black += p == 0;
                other += p != 0 && p != 0xFFFFFF;
            }
        // Without this check a blank picture would pass, since it has no other colours either.
        EXPECT_GT(black, 50) << c.height;
        EXPECT_EQ(other, 0) << c.height;
    }
}

// Into bitmaps of one or eight bits a pixel GDI draws even a smoothed size in one bit: every pixel
// the text leaves is the text colour or the background.
TEST(SmoothedTextTest, MonochromeAndPaletteBitmapsKeepOneBit)
{
    for (int bits : {1, 8}) {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateBitmap(300, 60, 1, UINT(bits), nullptr);
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        RECT all = {0, 0, 300, 60};
        // CreateBitmap was given no bits, so the contents are undefined until this fill.
        FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        HFONT font = MakeFont(-30, 300);
        HGDIOBJ oldFont = SelectObject(dc, font);
        TextOut(dc, 10, 10, "Quillomark", 10);
        SelectObject(dc, oldFont);
        DeleteObject(font);
        int black = 0, other = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 300; ++x) {
                const COLORREF p = GetPixel(dc, x, y);
                black += p == RGB(0, 0, 0);
                other += p != RGB(0, 0, 0) && p != RGB(255, 255, 255);
            }
        EXPECT_GT(black, 50) << bits;
        EXPECT_EQ(other, 0) << bits;
        // A bitmap cannot be deleted properly while it is selected, so the DC gets its old one
        // back first.
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
}

}  // namespace smoothed_text_tests
