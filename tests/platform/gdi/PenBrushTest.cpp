/*
 * Draws lines and shapes with GDI pens and brushes and checks the pixels that come out. Expected
 * results are either worked out beside the code, as for raster operations, line widths, the miter
 * limit and the xor hatch, or loaded with Reference as a picture that a fixed list of drawing
 * calls must reproduce with zero Differences. The order of calls matters in the picture tests,
 * because the DC carries its pen, brush, background mode, colours and brush origin from one call
 * to the next. Created pens and brushes are either held by a Selected for a scope or swapped in by
 * hand, and then another object is selected before the last one is deleted.
 */
#include "tests/platform/gdi/ShapeTestSupport.h"

namespace pen_brush_tests {

using shape_test::Canvas;
using shape_test::Diagram;
using shape_test::Differences;
using shape_test::InkBounds;
using shape_test::Reference;
using shape_test::Selected;

namespace {

// --- Binary raster operations ----------------------------------------------------------------------

struct Rop2Case {
    int rop;
    COLORREF result;   // pen 0x123456 (as RGB(0x12, 0x34, 0x56)) over RGB(0xA5, 0xC3, 0xE1)
};

// What GDI leaves, from tests/data/gdi/pen-rop2.c.
const Rop2Case rop2Cases[] = {
    {R2_BLACK, RGB(0x00, 0x00, 0x00)},       {R2_NOTMERGEPEN, RGB(0x48, 0x08, 0x08)},
    {R2_MASKNOTPEN, RGB(0xA5, 0xC3, 0xA1)},  {R2_NOTCOPYPEN, RGB(0xED, 0xCB, 0xA9)},
    {R2_MASKPENNOT, RGB(0x12, 0x34, 0x16)},  {R2_NOT, RGB(0x5A, 0x3C, 0x1E)},
    {R2_XORPEN, RGB(0xB7, 0xF7, 0xB7)},      {R2_NOTMASKPEN, RGB(0xFF, 0xFF, 0xBF)},
    {R2_MASKPEN, RGB(0x00, 0x00, 0x40)},     {R2_NOTXORPEN, RGB(0x48, 0x08, 0x48)},
    {R2_NOP, RGB(0xA5, 0xC3, 0xE1)},         {R2_MERGENOTPEN, RGB(0xED, 0xCB, 0xE9)},
    {R2_COPYPEN, RGB(0x12, 0x34, 0x56)},     {R2_MERGEPENNOT, RGB(0x5A, 0x3C, 0x5E)},
    {R2_MERGEPEN, RGB(0xB7, 0xF7, 0xF7)},    {R2_WHITE, RGB(0xFF, 0xFF, 0xFF)},
};

// The result is computed bit by bit in each colour channel. R2_MASKPENNOT, pen and not screen,
// gives 0x12 & 0x5A = 0x12 for red, 0x34 & 0x3C = 0x34 for green and 0x56 & 0x1E = 0x16 for blue.
TEST(PenRop2Test, EveryModeCombinesPenAndScreenAsGdiDoes)
{
    for (const Rop2Case& c : rop2Cases) {
        SCOPED_TRACE(c.rop);
        // Swapped colour bytes (0x563412 as R, G, B) would show in the result.
        Canvas canvas(8, 4, RGB(0xA5, 0xC3, 0xE1));
        HDC dc = canvas.dc();
        // Pen and brush have the same colour, so one expected value serves both the line and the
        // filled interior.
        Selected pen(dc, CreatePen(PS_SOLID, 0, RGB(0x12, 0x34, 0x56)));
        Selected brush(dc, CreateSolidBrush(RGB(0x12, 0x34, 0x56)));
        SetROP2(dc, c.rop);
        MoveToEx(dc, 0, 0, nullptr);
        // LineTo leaves out its end point: columns 0 to 2 are drawn, and (3, 0) must still show
        // the background below.
        LineTo(dc, 3, 0);
        Rectangle(dc, 0, 1, 8, 4);   // the brush in the middle row
        EXPECT_EQ(c.result, canvas.Pixel(1, 0));
        EXPECT_EQ(c.result, canvas.Pixel(3, 2));
        EXPECT_EQ(RGB(0xA5, 0xC3, 0xE1), canvas.Pixel(3, 0));
        // The picture must stay opaque. An operation that also ran over the alpha byte could clear
        // it, as 0xFF xor 0xFF is 0.
        EXPECT_EQ(0xFFu, qAlpha(canvas.Pixels().pixel(1, 0)));
        EXPECT_EQ(0xFFu, qAlpha(canvas.Pixels().pixel(3, 2)));
    }
}

// --- Pen widths under the mapping ---------------------------------------------------------------

// The ink of a line from device (12, 60) to (96, 60) drawn under MM_ANISOTROPIC with the given
// extents (a pen made by ExtCreatePen when `geometricStyle` is not 0).
QRect LineInk(int width, DWORD geometricStyle, int windowExt, int viewportExt)
{
    Canvas canvas(120, 120);
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, windowExt, windowExt, nullptr);
    SetViewportExtEx(dc, viewportExt, viewportExt, nullptr);
    HPEN pen;
    // PS_ENDCAP_ROUND and PS_JOIN_ROUND are 0, so asking for those alone lands in the CreatePen
    // branch. Callers that want a geometric pen must pass a nonzero style.
    if (geometricStyle) {
        LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
        pen = ExtCreatePen(PS_GEOMETRIC | geometricStyle, DWORD(width), &lb, 0, nullptr);
    } else {
        pen = CreatePen(PS_SOLID, width, RGB(0, 0, 0));
    }
    Selected selected(dc, pen);
    // Turns the device positions back into logical ones. The multiplication has to come first: at
    // extents 1 and 3, 12 * 1 / 3 is 4, while 1 / 3 alone would be 0. The positions divide evenly
    // for the extents used here, so both ends land exactly on 12 and 96.
    MoveToEx(dc, 12 * windowExt / viewportExt, 60 * windowExt / viewportExt, nullptr);
    LineTo(dc, 96 * windowExt / viewportExt, 60 * windowExt / viewportExt);
    return InkBounds(canvas.Pixels(), QRect(0, 0, 120, 120));
}

// The 84 columns are 12 to 95, as the end point at 96 is left out. Width 0 means one device pixel,
// so neither zoom changes the single row.
TEST(PenWidthTest, WidthZeroStaysOnePixelWhateverTheZoom)
{
    EXPECT_EQ(QRect(12, 60, 84, 1), LineInk(0, 0, 1, 3));   // zoomed in three times
    EXPECT_EQ(QRect(12, 60, 84, 1), LineInk(0, 0, 4, 1));   // zoomed out four times
}

// 40 units at a quarter are 10 rows, 55 to 64 around row 60. Width 1 at three times covers rows 59
// to 61 and columns 11 to 97, one pixel beyond each end point. At a half, 0.5 pixel falls back to
// the thin line, which again stops before column 96.
TEST(PenWidthTest, OtherWidthsScaleWithTheMapping)
{
    // A geometric pen 40 logical units wide, flat ends, at a quarter: 10 device pixels.
    EXPECT_EQ(QRect(12, 55, 84, 10), LineInk(40, PS_ENDCAP_FLAT, 4, 1));
    // GDI widens a width 1 pen three times when zoomed three times; its round ends overhang.
    EXPECT_EQ(QRect(11, 59, 87, 3), LineInk(1, 0, 1, 3));
    // A pen that comes to less than two pixels is a one-pixel line again.
    EXPECT_EQ(QRect(12, 60, 84, 1), LineInk(1, 0, 2, 1));
}

TEST(PenWidthTest, DeviceWidthRoundsTheScaledWidth)
{
    Canvas canvas(10, 10);
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2, 2, nullptr);
    SetViewportExtEx(dc, 1, 1, nullptr);
    Selected pen(dc, CreatePen(PS_SOLID, 3, RGB(0, 0, 0)));
    // 3 units at 1/2 come to 1.5 pixels, and the half rounds up to 2.
    EXPECT_EQ(2, GdiPenDeviceWidth(*GdiCheckDC(dc)));
    // The pen stays selected while the mapping changes, so the width has to follow the current
    // extents: 3 * 7 / 2 = 10.5, rounded to 11.
    SetViewportExtEx(dc, 7, 7, nullptr);
    EXPECT_EQ(11, GdiPenDeviceWidth(*GdiCheckDC(dc)));
}

// --- Pen styles and wide pens against GDI ----------------------------------------------------------

TEST(PenStyleTest, CosmeticStylesMatchGdi)
{
    // The calls of tests/data/gdi/pen-styles.c.
    Canvas canvas(80, 96);
    HDC dc = canvas.dc();
    LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
    DWORD user[4] = {2, 1, 4, 3};
    for (int style = PS_DASH; style <= PS_DASHDOTDOT; ++style) {
        // Each style gets a band of 12 rows starting at 0, 12, 24 and 36. The last line of the
        // last band is at row 46, which leaves row 50 and below free for the other pens.
        const int y = (style - 1) * 12;
        // SelectObject returns the pen that was selected before, so this deletes the old pen once
        // the new one has taken its place.
        DeleteObject(SelectObject(dc, CreatePen(style, 0, RGB(0, 0, 0))));
        // The previous round ended in OPAQUE mode, so the mode has to be set again for each style.
        SetBkMode(dc, TRANSPARENT);
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, 80, y);
        MoveToEx(dc, 0, y + 2, nullptr);
        // The same length is drawn with a stop on the way, here by two LineTo calls meeting at 40
        // and below by one Polyline with a point at 37. This shows how the dash pattern carries on
        // past a joint.
        LineTo(dc, 40, y + 2);
        LineTo(dc, 80, y + 2);
        POINT p[3] = {{0, y + 4}, {37, y + 4}, {80, y + 4}};
        Polyline(dc, p, 3);
        // Runs from right to left, so the pattern starts at the right edge. The end is -1 because
        // the end point is not drawn and column 0 should be.
        MoveToEx(dc, 79, y + 6, nullptr);
        LineTo(dc, -1, y + 6);
        // In OPAQUE mode the gaps between dashes are painted in the background colour, red for
        // this line and white for the width 1 pen below.
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, RGB(255, 0, 0));
        MoveToEx(dc, 0, y + 8, nullptr);
        LineTo(dc, 80, y + 8);
        SetBkColor(dc, RGB(255, 255, 255));
        DeleteObject(SelectObject(dc, CreatePen(style, 1, RGB(0, 0, 0))));
        MoveToEx(dc, 0, y + 10, nullptr);
        LineTo(dc, 80, y + 10);
    }
    SetBkMode(dc, TRANSPARENT);
    DeleteObject(SelectObject(dc, ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &lb, 0, nullptr)));
    MoveToEx(dc, 0, 50, nullptr);
    LineTo(dc, 80, 50);
    // The user style alternates dash and gap: 2 on, 1 off, 4 on, 3 off, then over again.
    DeleteObject(SelectObject(dc, ExtCreatePen(PS_COSMETIC | PS_USERSTYLE, 1, &lb, 4, user)));
    MoveToEx(dc, 0, 52, nullptr);
    LineTo(dc, 80, 52);
    DeleteObject(SelectObject(dc, CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0))));
    // Slanted lines show how dashes are measured off the axes: one falls 40 rows over 40 columns,
    // the other 15 rows over 35.
    MoveToEx(dc, 2, 55, nullptr);
    LineTo(dc, 42, 95);
    MoveToEx(dc, 44, 55, nullptr);
    LineTo(dc, 79, 70);
    // Selecting the stock pen releases the last created pen, so that it can be deleted.
    DeleteObject(SelectObject(dc, GetStockObject(BLACK_PEN)));
    const QImage expected = Reference("pen-styles.png");
    const QImage actual = canvas.Pixels();
    EXPECT_EQ(Differences(expected, actual), 0) << Diagram(expected, actual);
}

TEST(PenStyleTest, GeometricPensOfEveryWidthCapAndJoinAreGdis)
{
    // The calls of tests/data/gdi/pen-wide-joins.c: widths 2 to 12, every cap and join, along a
    // polyline with straight, diagonal and sharp turns.
    static const POINT line[6] = {{8, 10}, {40, 10}, {40, 28}, {20, 48}, {52, 42}, {30, 36}};
    const DWORD caps[3] = {PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE, PS_ENDCAP_FLAT};
    const DWORD joins[3] = {PS_JOIN_ROUND, PS_JOIN_BEVEL, PS_JOIN_MITER};
    // Nine cap and join pairs across and eleven widths down, in cells of 60 pixels: 9 * 60 = 540
    // and 11 * 60 = 660.
    Canvas canvas(540, 660);
    HDC dc = canvas.dc();
    LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (int w = 2; w <= 12; ++w)
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 3; ++j) {
                POINT p[6];
                for (int k = 0; k < 6; ++k)
                    p[k] = {line[k].x + (c * 3 + j) * 60, line[k].y + (w - 2) * 60};
                Selected pen(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | caps[c] | joins[j], w, &lb, 0, nullptr));
                Polyline(dc, p, 6);
            }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    const QImage expected = Reference("pen-wide-joins.png");
    const QImage actual = canvas.Pixels();
    for (int w = 2; w <= 12; ++w)
        for (int style = 0; style < 9; ++style) {
            // Uses the same layout as the drawing loop, with style equal to c * 3 + j. Width 5
            // with a square cap and a miter join is style 5, in the cell at (300, 180). Comparing
            // cell by cell lets a failure name the pen that caused it.
            const QRect cell(style * 60, (w - 2) * 60, 60, 60);
            EXPECT_EQ(Differences(expected, actual, cell), 0)
                << "width " << w << " cap " << style / 3 << " join " << style % 3 << Diagram(expected, actual, cell);
        }
}

TEST(PenStyleTest, WidePensUnderAStretchingMappingAreGdis)
{
    Canvas canvas(300, 200);
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    // A logical unit becomes 3 pixels wide and 2 pixels high, so the scale differs between the
    // axes.
    SetViewportExtEx(dc, 3, 2, nullptr);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    for (int w = 1; w <= 4; ++w) {
        Selected pen(dc, CreatePen(PS_SOLID, w, RGB(0, 0, 0)));
        // Strokes of successive widths start 24 units, or 72 pixels, apart. The last one reaches
        // unit 92, which is column 276 of the 300.
        MoveToEx(dc, 4 + (w - 1) * 24, 6, nullptr);
        LineTo(dc, 20 + (w - 1) * 24, 6);
        LineTo(dc, 20 + (w - 1) * 24, 40);
        LineTo(dc, 6 + (w - 1) * 24, 60);
    }
    {
        LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
        // Starts at unit 70, row 140, below the strokes, whose lowest point is at unit 60, row
        // 120.
        const POINT polygon[4] = {{10, 75}, {60, 70}, {80, 95}, {20, 90}};
        Selected pen(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 3, &lb, 0, nullptr));
        Polygon(dc, polygon, 4);
    }
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    const QImage expected = Reference("pen-wide-mapped.png");
    const QImage actual = canvas.Pixels();
    EXPECT_EQ(Differences(expected, actual), 0) << Diagram(expected, actual);
}

TEST(PenStyleTest, WidePensFollowGdi)
{
    // The calls of tests/data/gdi/pen-wide.c.
    Canvas canvas(100, 80);
    HDC dc = canvas.dc();
    LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
    DWORD user[4] = {2, 1, 4, 3};
    // Selects a new pen and deletes the one it replaces, so that the steps below need no clean-up
    // of their own.
    auto pen = [dc](HPEN p) { DeleteObject(SelectObject(dc, p)); };
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    pen(CreatePen(PS_SOLID, 3, RGB(0, 0, 0)));
    Rectangle(dc, 4, 4, 14, 12);
    pen(CreatePen(PS_SOLID, 4, RGB(0, 0, 0)));
    Rectangle(dc, 20, 4, 30, 12);
    // PS_INSIDEFRAME pulls the outline inwards so that the whole pen width stays within the given
    // rectangle, unlike PS_SOLID, which centres it on the edge.
    pen(CreatePen(PS_INSIDEFRAME, 3, RGB(0, 0, 0)));
    Rectangle(dc, 34, 2, 46, 12);
    pen(CreatePen(PS_INSIDEFRAME, 4, RGB(0, 0, 0)));
    Rectangle(dc, 48, 2, 62, 14);
    pen(CreatePen(PS_SOLID, 4, RGB(0, 0, 0)));
    Ellipse(dc, 68, 4, 94, 22);
    pen(CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
    MoveToEx(dc, 4, 20, nullptr);
    // Separate LineTo calls are separate strokes, so the corner at (20, 20) comes from two round
    // ends overlapping. The Polyline calls further down produce real joins.
    LineTo(dc, 20, 20);
    LineTo(dc, 20, 28);
    pen(CreatePen(PS_SOLID, 4, RGB(0, 0, 0)));
    MoveToEx(dc, 26, 20, nullptr);
    LineTo(dc, 42, 20);
    pen(CreatePen(PS_SOLID, 5, RGB(0, 0, 0)));
    MoveToEx(dc, 48, 20, nullptr);
    LineTo(dc, 64, 28);
    pen(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 5, &lb, 0, nullptr));
    POINT miter[3] = {{4, 36}, {20, 36}, {20, 48}};
    Polyline(dc, miter, 3);
    pen(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 5, &lb, 0, nullptr));
    POINT bevel[3] = {{30, 36}, {46, 36}, {46, 48}};
    Polyline(dc, bevel, 3);
    pen(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_DASH, 3, &lb, 0, nullptr));
    MoveToEx(dc, 0, 60, nullptr);
    LineTo(dc, 100, 60);
    // For a geometric pen the user style lengths are logical units, not the style units of a
    // cosmetic pen.
    pen(ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_USERSTYLE, 2, &lb, 4, user));
    MoveToEx(dc, 0, 70, nullptr);
    LineTo(dc, 100, 70);
    pen(static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));

    const QImage expected = Reference("pen-wide.png");
    const QImage actual = canvas.Pixels();
    EXPECT_EQ(Differences(expected, actual), 0) << Diagram(expected, actual);
}

TEST(PenStyleTest, MiterLimitChoosesBetweenMiterAndBevel)
{
    // Two segments meeting at 38.9 degrees: the miter is three widths long. GDI bevels it under
    // a limit of 2.5 (ink up to x = 41) and keeps it under 3.5 (up to x = 48).
    LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
    // Miter length over pen width is 1 / sin(half the angle), about 3 here, which lies between the
    // two limits. Half of that length, about 9 pixels along the corner's bisector, takes the tip
    // from x = 40 to about 48.5, hence column 48.
    const POINT corner[3] = {{2, 36}, {40, 36}, {10, 12}};
    for (float limit : {2.5f, 3.5f}) {
        // A new canvas for each limit keeps the longer miter's ink and the limit itself out of the
        // other round.
        Canvas canvas(60, 44);
        HDC dc = canvas.dc();
        Selected pen(dc, ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 6, &lb, 0, nullptr));
        ASSERT_TRUE(SetMiterLimit(dc, limit, nullptr));
        Polyline(dc, corner, 3);
        EXPECT_EQ(limit < 3 ? 41 : 48, InkBounds(canvas.Pixels(), QRect(0, 0, 60, 44)).right()) << limit;
    }
}

TEST(PenStyleTest, StyledPenOnAnEllipseKeepsToItsOutline)
{
    Canvas plain(40, 30), dotted(40, 30);
    SelectObject(plain.dc(), GetStockObject(NULL_BRUSH));
    SelectObject(dotted.dc(), GetStockObject(NULL_BRUSH));
    Ellipse(plain.dc(), 2, 2, 38, 28);
    Selected pen(dotted.dc(), CreatePen(PS_DOT, 0, RGB(0, 0, 0)));
    SetBkMode(dotted.dc(), TRANSPARENT);
    Ellipse(dotted.dc(), 2, 2, 38, 28);
    const QImage a = plain.Pixels(), b = dotted.Pixels();
    // Counts the pixels of both outlines. With equal dashes and gaps about half the outline is
    // inked, and the tolerance of 4 allows for a pattern cut off where the ellipse closes. Each
    // dot must also lie on the solid outline.
    int dots = 0, outline = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            outline += a.pixel(x, y) != qRgb(255, 255, 255);
            if (b.pixel(x, y) != qRgb(255, 255, 255)) {
                ++dots;
                EXPECT_NE(qRgb(255, 255, 255), a.pixel(x, y)) << x << ", " << y;
            }
        }
    // Three on, three off.
    EXPECT_NEAR(outline / 2, dots, 4);
}

// --- Brushes -----------------------------------------------------------------------------------------

TEST(BrushTest, HatchesAndPatternsAlignWithTheBrushOrigin)
{
    // The calls of tests/data/gdi/brush-hatches.c.
    Canvas canvas(48, 84);
    HDC dc = canvas.dc();
    // CreateBitmap takes rows padded to 16 bits, so each 8 pixel row fills one WORD.
    WORD bits[8] = {0xF0, 0xF0, 0xF0, 0x30, 0x0F, 0x0F, 0x0F, 0x01};
    HBITMAP mono = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH pattern = CreatePatternBrush(mono);
    SelectObject(dc, GetStockObject(NULL_PEN));
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
        HBRUSH b = CreateHatchBrush(hatch, RGB(0, 0, 0));
        // Six hatches of 12 rows take rows 0 to 71, and the pattern brush follows at row 72.
        // Across a band, the four boxes pair transparent and opaque backgrounds with both brush
        // origins.
        const int y = hatch * 12;
        SelectObject(dc, b);
        SetBkMode(dc, TRANSPARENT);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        Rectangle(dc, 0, y, 12, y + 12);
        SetBrushOrgEx(dc, 3, 5, nullptr);
        Rectangle(dc, 12, y, 24, y + 12);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, RGB(255, 0, 0));
        Rectangle(dc, 24, y, 36, y + 12);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        Rectangle(dc, 36, y, 48, y + 12);
        SetBkColor(dc, RGB(255, 255, 255));
        // A brush must leave the DC before it can be deleted.
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(b);
    }
    // A brush made from a monochrome bitmap has no colours of its own: 0 bits take the text colour
    // and 1 bits the background colour.
    SetTextColor(dc, RGB(0, 0, 255));
    SetBkColor(dc, RGB(255, 0, 0));
    SelectObject(dc, pattern);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    Rectangle(dc, 0, 72, 21, 84);
    SetBrushOrgEx(dc, 2, 1, nullptr);
    Rectangle(dc, 24, 72, 45, 84);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pattern);
    DeleteObject(mono);
    const QImage expected = Reference("brush-hatches.png");
    const QImage actual = canvas.Pixels();
    EXPECT_EQ(Differences(expected, actual), 0) << Diagram(expected, actual);
}

TEST(BrushTest, TransparentHatchUnderXorLeavesItsGapsAlone)
{
    Canvas canvas(24, 24, RGB(0x30, 0x60, 0x90));
    HDC dc = canvas.dc();
    Selected brush(dc, CreateHatchBrush(HS_BDIAGONAL, RGB(255, 255, 255)));
    SelectObject(dc, GetStockObject(NULL_PEN));
    SetBkMode(dc, TRANSPARENT);
    SetROP2(dc, R2_XORPEN);
    SetBrushOrgEx(dc, 1, 2, nullptr);
    // With a null pen Rectangle covers one column and one row less, so 25 is needed to fill the 24
    // by 24 canvas.
    Rectangle(dc, 0, 0, 25, 25);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // White xor the background inverts it: 0x30, 0x60, 0x90 become 0xCF, 0x9F, 0x6F. Adding 16
    // keeps the sum from going negative, since % would then give a negative remainder: (0, 0)
    // gives 13 % 8 = 5, a gap, and (0, 2) gives 15 % 8 = 7, a line.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // HS_BDIAGONAL: the line runs where column + row = 7 (mod 8) from the origin.
            const bool line = ((x - 1) + (y - 2) + 16) % 8 == 7;
            EXPECT_EQ(line ? RGB(0xCF, 0x9F, 0x6F) : RGB(0x30, 0x60, 0x90), canvas.Pixel(x, y)) << x << ", " << y;
        }
}

TEST(BrushTest, MonochromeTargetsShowOnlyBlackAndWhite)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(32, 32, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // A bitmap created without bits has undefined contents, so it is whitened before drawing.
    PatBlt(dc, 0, 0, 32, 32, WHITENESS);
    Selected pen(dc, CreatePen(PS_SOLID, 3, RGB(200, 40, 40)));
    Selected brush(dc, CreateSolidBrush(RGB(120, 160, 90)));
    Ellipse(dc, 2, 2, 30, 30);
    MoveToEx(dc, 0, 31, nullptr);
    LineTo(dc, 31, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            COLORREF c = GetPixel(dc, x, y);
            // ASSERT stops at the first wrong pixel instead of reporting up to 1024 of them.
            ASSERT_TRUE(c == RGB(0, 0, 0) || c == RGB(255, 255, 255)) << x << ", " << y;
        }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST(BrushTest, SystemColourIndexesServeAsFillRectBrushes)
{
    Canvas canvas(8, 8);
    RECT r = {1, 1, 5, 5};
    // FillRect accepts a system colour index plus 1 in place of a brush handle. The 1 keeps index
    // 0 from looking like a null handle.
    EXPECT_TRUE(FillRect(canvas.dc(), &r, reinterpret_cast<HBRUSH>(uintptr_t(COLOR_WINDOWTEXT + 1))));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), canvas.Pixel(2, 2));
    // The rectangle's right and bottom edges are left out, so 4 is the last filled row and column.
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(5, 5));
}

}  // namespace

}  // namespace pen_brush_tests
