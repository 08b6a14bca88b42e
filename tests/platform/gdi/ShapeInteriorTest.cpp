/*
 * Draws six filled shapes under fifteen pens once per raster operation and compares each cell with
 * a picture recorded from GDI. The test parameter pairs a raster operation with its picture;
 * DrawInteriors lays out one row per pen and one column per shape, and the test walks the same
 * grid, so a failure names its pen row and shape. The pens are red and the brush blue, so where
 * outline and interior meet twice the mixed colour shows in the diagram.
 */
#include <string>

#include "tests/platform/gdi/ShapeTestSupport.h"

namespace shape_interior_tests {

using shape_test::Canvas;
using shape_test::Differences;
using shape_test::Reference;
using shape_test::Selected;

namespace {

// The area of both images side by side, one character a colour, for failure messages.
std::string ColourDiagram(const QImage& expected, const QImage& actual, const QRect& area)
{
    // The mask drops alpha. Two unlisted colours both print as '?', so cells that Differences
    // finds unequal can look alike here.
    auto glyph = [](QRgb c) {
        switch (c & 0xFFFFFF) {
        case 0xFFFFFF: return '.';
        case 0x000000: return '#';
        case 0xFF0000: return 'R';
        case 0x0000FF: return 'B';
        case 0x00FF00: return 'G';
        case 0x00FFFF: return 'c';
        case 0xFFFF00: return 'y';
        case 0xFF00FF: return 'm';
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

// --- The brush under pens of every width: the calls of tests/data/gdi/shapes-wide-interiors.c ---

constexpr int kCell = 36;
// Three kinds of pen times the five widths in WidePen. With kShapes and kCell it gives a canvas of
// 216 x 540, which must equal the recorded picture's size.
constexpr int kPenRows = 15;
constexpr int kShapes = 6;

// The row's remainder by 5 picks the width and its group of five the kind: row 7 is a geometric
// pen of width 3, row 14 an inside-frame pen of width 7. The caller owns the pen.
HPEN WidePen(int row)
{
    static const int widths[5] = {1, 2, 3, 4, 7};
    const int width = widths[row % 5];
    const LOGBRUSH lb = {BS_SOLID, RGB(255, 0, 0), 0};
    if (row < 5)
        return CreatePen(PS_SOLID, width, RGB(255, 0, 0));
    if (row < 10)
        return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, DWORD(width), &lb, 0, nullptr);
    return CreatePen(PS_INSIDEFRAME, width, RGB(255, 0, 0));
}

// x and y are the cell's top left corner. Offsets run from 3 to 32, so the 7 pixel pen, reaching 3
// pixels further, stays within 0 to 35 of its cell.
void DrawInteriorCell(HDC dc, int shape, int x, int y)
{
    const POINT star[6] = {{x + 3, y + 3},   {x + 32, y + 6}, {x + 18, y + 14},
                           {x + 30, y + 31}, {x + 4, y + 27}, {x + 12, y + 16}};
    switch (shape) {
    case 0: Rectangle(dc, x + 4, y + 5, x + 31, y + 30); break;
    case 1: Ellipse(dc, x + 4, y + 4, x + 32, y + 31); break;
    case 2: RoundRect(dc, x + 4, y + 5, x + 32, y + 31, 15, 11); break;
    case 3: Pie(dc, x + 3, y + 4, x + 33, y + 32, x + 33, y + 4, x + 3, y + 26); break;
    case 4: Chord(dc, x + 3, y + 4, x + 33, y + 32, x + 30, y + 2, x + 2, y + 30); break;
    default: Polygon(dc, star, 6); break;
    }
}

// The brush stays selected for the whole grid, while each row's pen is deselected and deleted
// before the next is made.
void DrawInteriors(HDC dc, int rop)
{
    Selected brush(dc, CreateSolidBrush(RGB(0, 0, 255)));
    SetROP2(dc, rop);
    for (int row = 0; row < kPenRows; ++row) {
        Selected pen(dc, WidePen(row));
        for (int shape = 0; shape < kShapes; ++shape)
            DrawInteriorCell(dc, shape, shape * kCell, row * kCell);
    }
    SetROP2(dc, R2_COPYPEN);
}

struct RopPicture {
    int rop;
    const char* picture;
};

class ShapeInteriorTest : public testing::TestWithParam<RopPicture> {};

}  // namespace

// GDI's brush keeps inside a pen that it paints as a region (a wide one, or any geometric one),
// so that a raster operation reading the destination meets each pixel once; under a cosmetic
// one-pixel pen it runs on under the outline.
TEST_P(ShapeInteriorTest, BrushAndPenMeetEachPixelAsGdisDo)
{
    Canvas canvas(kShapes * kCell, kPenRows * kCell);
    DrawInteriors(canvas.dc(), GetParam().rop);
    const QImage expected = Reference(GetParam().picture);
    const QImage actual = canvas.Pixels();
    // A picture that fails to load has size 0 x 0 and stops the test here, before any pixel is
    // read.
    ASSERT_EQ(expected.size(), actual.size());
    for (int row = 0; row < kPenRows; ++row)
        for (int shape = 0; shape < kShapes; ++shape) {
            const QRect cell(shape * kCell, row * kCell, kCell, kCell);
            EXPECT_EQ(Differences(expected, actual, cell), 0)
                << "pen row " << row << ", shape " << shape << ColourDiagram(expected, actual, cell);
        }
}

// R2_COPYPEN ignores the destination, so it shows plain coverage; the other four read it and
// reveal pixels painted twice.
INSTANTIATE_TEST_SUITE_P(Rops, ShapeInteriorTest,
                         testing::Values(RopPicture{R2_XORPEN, "shapes-wide-xor.png"},
                                         RopPicture{R2_NOTXORPEN, "shapes-wide-notxor.png"},
                                         RopPicture{R2_NOT, "shapes-wide-not.png"},
                                         RopPicture{R2_MASKPEN, "shapes-wide-mask.png"},
                                         RopPicture{R2_COPYPEN, "shapes-wide-copy.png"}));

}  // namespace shape_interior_tests
