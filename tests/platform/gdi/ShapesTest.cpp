/*
 * Checks lines, shapes, arcs, curves, raster operations, refused input, drawing targets and paths.
 * Many tests repeat the calls of a recorded GDI drawing on a Canvas and compare the pixels with
 * its picture, cell by cell, through Differences, printing a Diagram on failure. Others need no
 * picture and compare two drawings with each other: once against twice under XOR, clipped against
 * whole, a path against line calls. The recorded calls depend on their exact coordinates and
 * order, and pens or brushes a test creates are selected out of the DC before they are deleted.
 */
#include <chrono>
#include <functional>
#include <random>

#include "tests/platform/gdi/ShapeTestSupport.h"

namespace shapes_tests {

using shape_test::Canvas;
using shape_test::Diagram;
using shape_test::Differences;
using shape_test::InkBounds;
using shape_test::Reference;
using shape_test::Selected;

namespace {

// --- Against GDI's pictures ----------------------------------------------------------------------

// The calls of tests/data/gdi/shapes-edges.c.
void DrawShapeEdges(HDC dc)
{
    // Each figure has its own spot on a 96 x 64 sheet, and the areas in edgeCases are cut around
    // these coordinates, so moving a figure means changing its area and the picture too.
    RECT r;
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(dc, 2, 2, 12, 9);
    Rectangle(dc, 14, 2, 15, 9);
    Rectangle(dc, 17, 2, 19, 9);
    Rectangle(dc, 21, 2, 24, 3);
    // The corners are given in reverse and have to be put in order before the exclusive edge is
    // chosen: the figure covers columns 26 to 35 and rows 2 to 8.
    Rectangle(dc, 36, 9, 26, 2);
    Ellipse(dc, 2, 12, 18, 24);
    Ellipse(dc, 20, 12, 23, 15);
    Ellipse(dc, 25, 12, 29, 19);
    Ellipse(dc, 31, 12, 33, 14);
    Ellipse(dc, 35, 12, 60, 28);
    Ellipse(dc, 62, 12, 93, 43);
    RoundRect(dc, 2, 30, 26, 46, 10, 8);
    RoundRect(dc, 28, 30, 40, 38, 0, 0);
    // Without a pen a Rectangle loses the row and column its outline would take: Rectangle(40, 2,
    // 50, 9) fills columns 40 to 48, whereas FillRect on 60 to 70 below fills 60 to 69.
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 40, 2, 50, 9);
    Rectangle(dc, 52, 2, 53, 9);
    Rectangle(dc, 55, 2, 57, 9);
    Ellipse(dc, 2, 48, 18, 60);
    Ellipse(dc, 20, 48, 23, 51);
    Ellipse(dc, 25, 48, 27, 52);
    Ellipse(dc, 29, 48, 54, 63);
    RoundRect(dc, 56, 46, 80, 62, 10, 8);
    SetRect(&r, 60, 2, 70, 9);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetRect(&r, 80, 9, 72, 2);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetRect(&r, 82, 2, 83, 3);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Back to the pen and brush a new DC starts with, so later drawing on the same DC is not
    // affected.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// One figure or group of figures on the sheet with its tolerance. The area is x, y, width and
// height, not two corners, and takes in blank pixels around the figure so that stray ink is
// counted: the first Rectangle spans columns 2 to 11 in an area of columns 0 to 12.
struct EdgeCase {
    const char* name;
    QRect area;
    int allowed;     // pixels that may differ
    bool sameBox;    // whether the ink must reach exactly GDI's edges
};

// Rectangles and FillRect are exact; curves may differ from GDI's by a pixel on a few rows but
// cover the same box, except that GDI leaves out the tips of ellipses thinner than 5 pixels.
const EdgeCase edgeCases[] = {
    {"Rectangle with pen and brush", QRect(0, 0, 13, 11), 0, true},
    {"Rectangles one and two pixels wide, one high", QRect(13, 0, 12, 11), 0, true},
    {"Rectangle given right to left", QRect(25, 0, 12, 11), 0, true},
    {"Rectangles with a NULL pen", QRect(38, 0, 21, 11), 0, true},
    {"FillRect, also right to left", QRect(59, 0, 37, 11), 0, true},
    {"ellipses 3 x 3 and 2 x 2 with pen", QRect(19, 11, 5, 5), 0, true},
    {"ellipse 2 x 2 with pen", QRect(30, 11, 4, 4), 0, true},
    {"thin ellipse 4 x 7 with pen", QRect(24, 11, 6, 9), 4, false},
    {"small ellipses without pen", QRect(19, 47, 9, 6), 0, true},
    {"RoundRect with no corners", QRect(27, 29, 14, 10), 0, true},
    {"ellipse 16 x 12 with pen", QRect(0, 11, 19, 14), 4, true},
    {"ellipse 25 x 16 with pen", QRect(34, 11, 27, 18), 4, true},
    {"circle 31 with pen", QRect(61, 11, 34, 34), 4, true},
    {"RoundRect with pen", QRect(0, 29, 27, 18), 4, true},
    {"ellipse 16 x 12 without pen", QRect(0, 47, 19, 14), 4, true},
    {"ellipse 25 x 15 without pen", QRect(28, 47, 27, 17), 4, true},
    {"RoundRect without pen", QRect(55, 45, 26, 18), 4, true},
};

// All figures are drawn once and then judged area by area, so one failing figure does not hide the
// results of the others.
TEST(ShapeEdgesTest, MatchGdiPixels)
{
    Canvas canvas(96, 64);
    DrawShapeEdges(canvas.dc());
    const QImage actual = canvas.Pixels();
    const QImage expected = Reference("shapes-edges.png");
    // Both images are read at the same coordinates below, so a missing picture or one of another
    // size has to end the test here.
    ASSERT_EQ(expected.size(), actual.size());
    for (const EdgeCase& c : edgeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(Differences(expected, actual, c.area), c.allowed) << Diagram(expected, actual, c.area);
        // Whatever the inner pixels, the right and bottom edges are GDI's.
        if (c.sameBox) {
            // The tolerance alone would accept a curve that is one pixel too wide on a few rows.
            // Comparing the ink's bounding boxes rules that out wherever sameBox is set.
            EXPECT_EQ(InkBounds(expected, c.area), InkBounds(actual, c.area));
        }
    }
}

// Each of the 625 cells holds one line from its centre to an end offset by -12 to 12 both ways,
// which covers every slope of that size. The line ends 2 to 26 pixels into a 28 pixel cell and so
// never touches its neighbours.
TEST(ShapeEdgesTest, LinesMatchGdiInEveryDirection)
{
    // The calls of shapes-lines.c: the end pixel of every LineTo is left out.
    Canvas canvas(700, 700);
    for (int j = 0; j < 25; ++j)
        for (int i = 0; i < 25; ++i) {
            // Cell (0, 0) gets a line from (14, 14) to (2, 2), whose pixel at (2, 2) stays blank.
            // In the middle cell, i = j = 12, start and end coincide and nothing is drawn.
            MoveToEx(canvas.dc(), i * 28 + 14, j * 28 + 14, nullptr);
            LineTo(canvas.dc(), i * 28 + 14 + i - 12, j * 28 + 14 + j - 12);
        }
    const QImage expected = Reference("shapes-lines.png");
    const QImage actual = canvas.Pixels();
    for (int j = 0; j < 25; ++j)
        for (int i = 0; i < 25; ++i) {
            const QRect cell(i * 28, j * 28, 28, 28);
            // A fatal assertion, so a fault common to all lines prints one diagram rather than
            // hundreds.
            ASSERT_EQ(Differences(expected, actual, cell), 0)
                << "line to (" << i - 12 << ", " << j - 12 << ")" << Diagram(expected, actual, cell);
        }
}

TEST(ShapeEdgesTest, PolygonsMatchGdiInBothFillModes)
{
    // The calls of shapes-lines.c's second picture.
    Canvas canvas(640, 640);
    // The seed and the generator below have to stay as they are: the picture was drawn from this
    // very sequence of numbers.
    unsigned seed = 12345;
    auto rnd = [&seed](int n) {
        // Unsigned arithmetic wraps modulo 2 to the 32nd, which the sequence relies on; a signed
        // seed would overflow. The result comes from the upper 16 bits and lies between 0 and n -
        // 1.
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(n));
    };
    // With no pen, what is compared is the fill alone, with no outline to cover its edge pixels.
    SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
    SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            POINT p[6];
            // Three to six corners, which is as many as p holds. The count is drawn before the
            // corners, and x before y; one more or one fewer call to rnd would change every
            // polygon after it.
            int n = 3 + rnd(4);
            for (int k = 0; k < n; ++k) {
                // Corners lie 4 to 35 pixels into the 40 pixel cell, so neighbouring polygons
                // cannot overlap.
                p[k].x = i * 40 + 4 + rnd(32);
                p[k].y = j * 40 + 4 + rnd(32);
            }
            // The upper eight rows of cells use the alternate rule and the lower eight the winding
            // rule; the two differ where a polygon crosses itself.
            SetPolyFillMode(canvas.dc(), j < 8 ? ALTERNATE : WINDING);
            Polygon(canvas.dc(), p, n);
        }
    const QImage expected = Reference("shapes-polygons.png");
    const QImage actual = canvas.Pixels();
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 16; ++i) {
            const QRect cell(i * 40, j * 40, 40, 40);
            ASSERT_EQ(Differences(expected, actual, cell), 0) << Diagram(expected, actual, cell);
        }
}

// White XORed onto black turns a pixel white when it is covered an odd number of times and back to
// black when the number is even, so the picture records how often each pixel was painted.
TEST(ShapeEdgesTest, XorFiguresMatchGdi)
{
    // The calls of shapes-xor.c: pixels a figure covers twice are XORed twice, except where a
    // filled shape's outline and interior meet.
    Canvas canvas(64, 40, RGB(0, 0, 0));
    HDC dc = canvas.dc();
    POINT cross[5] = {{2, 2}, {20, 12}, {20, 2}, {2, 12}, {2, 3}};
    // The line runs from column 24 to 42, back to 32 and on to 52. Columns 33 to 41 are passed
    // three times and end up white, which a line merged into one stroke would not prove.
    POINT back[4] = {{24, 2}, {42, 2}, {32, 2}, {52, 2}};
    POINT bowtie[4] = {{2, 16}, {20, 26}, {20, 16}, {2, 26}};
    SetROP2(dc, R2_XORPEN);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Polyline(dc, cross, 5);
    Polyline(dc, back, 4);
    Polygon(dc, bowtie, 4);
    Rectangle(dc, 24, 6, 34, 14);
    Ellipse(dc, 36, 6, 50, 20);
    Ellipse(dc, 24, 22, 60, 38);
    const QImage expected = Reference("shapes-xor.png");
    const QImage actual = canvas.Pixels();
    // Lines and the rectangle in the upper strip, and the bow tie in the next check, have to be
    // exact; the lower ellipse gets a small tolerance further down.
    EXPECT_EQ(Differences(expected, actual, QRect(0, 0, 64, 15)), 0) << Diagram(expected, actual, QRect(0, 0, 64, 15));
    EXPECT_EQ(Differences(expected, actual, QRect(0, 15, 22, 13)), 0) << Diagram(expected, actual, QRect(0, 15, 22, 13));
    // The ellipses: their outline is XORed once, however the curve's pixels fall.
    EXPECT_LE(Differences(expected, actual, QRect(22, 15, 42, 25)), 8) << Diagram(expected, actual, QRect(22, 15, 42, 25));
}

TEST(ShapeEdgesTest, FramesMatchGdi)
{
    // The calls of shapes-frames.c.
    Canvas canvas(48, 32);
    HDC dc = canvas.dc();
    RECT r;
    // This brush is passed to FillRect and never selected, so it can be deleted while the DC is
    // still in use.
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
    SetRect(&r, 1, 1, 9, 7);
    EXPECT_TRUE(FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    SetRect(&r, 11, 1, 19, 7);
    EXPECT_TRUE(InvertRect(dc, &r));
    SetRect(&r, 21, 1, 32, 8);
    EXPECT_TRUE(DrawFocusRect(dc, &r));
    SetRect(&r, 34, 2, 45, 10);
    DrawFocusRect(dc, &r);
    // A focus rectangle one pixel high: its top and bottom edges fall on the same row, which tests
    // whether that row is dotted once or twice.
    SetRect(&r, 34, 12, 40, 13);
    DrawFocusRect(dc, &r);
    // The raster operation is in force for the hatched FillRect alone and is set back before the
    // last FrameRect.
    SetROP2(dc, R2_XORPEN);
    SetBkColor(dc, RGB(255, 255, 255));
    SetRect(&r, 34, 16, 46, 30);
    EXPECT_TRUE(FillRect(dc, &r, hatch));
    SetROP2(dc, R2_COPYPEN);
    // One logical unit becomes two pixels, so the frame given as (1, 5) to (15, 15) lands at (2,
    // 10) to (30, 30), clear of the figures drawn before.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1, 1, nullptr);
    SetViewportExtEx(dc, 2, 2, nullptr);
    SetRect(&r, 1, 5, 15, 15);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DeleteObject(hatch);
    const QImage expected = Reference("shapes-frames.png");
    const QImage actual = canvas.Pixels();
    EXPECT_EQ(Differences(expected, actual), 0) << Diagram(expected, actual);
}

// Arcs, chords and pies are first drawn counterclockwise, the default, and then clockwise with the
// same radial points, which gives the other part of the ellipse.
TEST(ShapeEdgesTest, ArcsChordsAndPiesFollowGdi)
{
    // The calls of shapes-arcs.c.
    Canvas canvas(96, 48);
    HDC dc = canvas.dc();
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    // The box has its centre at (12, 10). The first radial point lies to its right and the second
    // above it, so counterclockwise this is the upper right quarter.
    EXPECT_TRUE(Arc(dc, 2, 2, 22, 18, 22, 10, 12, 2));
    EXPECT_TRUE(Chord(dc, 26, 2, 46, 18, 46, 10, 36, 2));
    EXPECT_TRUE(Pie(dc, 50, 2, 70, 18, 70, 10, 60, 2));
    EXPECT_TRUE(Pie(dc, 72, 2, 94, 22, 72, 22, 94, 2));
    // The next three figures repeat the first three 22 pixels lower. With the direction turned,
    // the same two radials now bound the remaining three quarters.
    SetArcDirection(dc, AD_CLOCKWISE);
    Arc(dc, 2, 24, 22, 40, 22, 32, 12, 24);
    Chord(dc, 26, 24, 46, 40, 46, 32, 36, 24);
    Pie(dc, 50, 24, 70, 40, 70, 32, 60, 24);
    SetArcDirection(dc, AD_COUNTERCLOCKWISE);
    // ArcTo first draws a line from the current position to the start of its arc, at (94, 36), and
    // then leaves the position at the arc's end. The checks below expect that end, (84, 26), the
    // top of the box.
    MoveToEx(dc, 72, 46, nullptr);
    EXPECT_TRUE(ArcTo(dc, 74, 26, 94, 46, 94, 36, 84, 26));
    POINT cp;
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(84, cp.x);
    EXPECT_EQ(26, cp.y);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    const QImage expected = Reference("shapes-arcs.png");
    const QImage actual = canvas.Pixels();
    EXPECT_EQ(Differences(expected, actual), 0) << Diagram(expected, actual);
}

// Case `i` of shapes-arc-sweep.c: a box in its cell, two radial points within `reach` of the
// box's centre, the kind (arc, chord, pie) and the direction.
struct ArcSweepCase {
    int left, top, right, bottom, x1, y1, x2, y2, kind;
    bool clockwise;
    // Derives the whole case from its index with the recording program's integer arithmetic;
    // changing a factor or a remainder moves the figure away from its picture. Case 0 with cell 48
    // and size 44 gives the box (1, 1) to (4, 4), reach 24 and the first radial point (-22, -15).
    ArcSweepCase(int i, int cell, int maxSize)
    {
        // Both sizes run from 3 to maxSize. The box starts at most 3 pixels into the cell, so with
        // size 44 its right edge is at most 47 in a cell of 48, and with 126 at most 129 in a cell
        // of 130.
        const int w = 3 + (i * 7 + i / 5) % (maxSize - 2), h = 3 + (i * 11 + i / 3) % (maxSize - 2);
        // Has to agree with the picture's width divided by the cell: 576 / 48 = 12 and 650 / 130 =
        // 5. The tests find their cells by the same division.
        const int columns = cell == 48 ? 12 : 5;
        const int cx = (i % columns) * cell, cy = (i / columns) * cell;
        // The reach grows by 9 over four cases, so radial points fall inside the box in some cases
        // and far outside it in others; their distance from the centre should not matter, only
        // their direction.
        const int reach = cell / 2 + (i % 4) * 9;
        left = cx + 1 + i % 3;
        top = cy + 1 + i % 2;
        right = left + w;
        bottom = top + h;
        x1 = left + w / 2 + (i * 13) % (2 * reach + 1) - reach;
        y1 = top + h / 2 + (i * 29 + 7) % (2 * reach + 1) - reach;
        x2 = left + w / 2 + (i * 31 + 3) % (2 * reach + 1) - reach;
        y2 = top + h / 2 + (i * 17 + 11) % (2 * reach + 1) - reach;
        // The kind changes with every case and the direction after every three, so six cases in a
        // row cover each pairing of kind and direction.
        kind = i % 3;
        clockwise = (i / 3) % 2 != 0;
    }
    // Leaves the case's direction set on the DC; callers that go on drawing have to set it
    // themselves.
    void Draw(HDC dc) const
    {
        SetArcDirection(dc, clockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
        if (kind == 0)
            Arc(dc, left, top, right, bottom, x1, y1, x2, y2);
        else if (kind == 1)
            Chord(dc, left, top, right, bottom, x1, y1, x2, y2);
        else
            Pie(dc, left, top, right, bottom, x1, y1, x2, y2);
    }
};

// The small sheet holds 12 x 10 boxes of up to 44 pixels and the large one 5 x 4 boxes of up to
// 126. Each sheet is drawn completely before its cells are compared, so ink that strays into a
// neighbouring cell is caught as well.
TEST(ShapeEdgesTest, ArcsChordsAndPiesOfManySizesAndAnglesAreGdis)
{
    struct Sheet {
        const char* picture;
        int width, height, cell, maxSize, count;
    };
    const Sheet sheets[] = {{"arc-sweep-small.png", 576, 480, 48, 44, 120}, {"arc-sweep-large.png", 650, 520, 130, 126, 20}};
    for (const Sheet& sheet : sheets) {
        Canvas canvas(sheet.width, sheet.height);
        HDC dc = canvas.dc();
        SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
        for (int i = 0; i < sheet.count; ++i)
            ArcSweepCase(i, sheet.cell, sheet.maxSize).Draw(dc);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        SetArcDirection(dc, AD_COUNTERCLOCKWISE);
        const QImage expected = Reference(sheet.picture);
        const QImage actual = canvas.Pixels();
        const int columns = sheet.width / sheet.cell;
        for (int i = 0; i < sheet.count; ++i) {
            const QRect cell((i % columns) * sheet.cell, (i / columns) * sheet.cell, sheet.cell, sheet.cell);
            EXPECT_EQ(Differences(expected, actual, cell), 0)
                << sheet.picture << " case " << i << Diagram(expected, actual, cell);
        }
    }
}

// The first two rows of twelve cases use a dotted pen, the next two the DC's original pen under
// R2_NOTXORPEN.
TEST(ShapeEdgesTest, ArcsWithADottedPenAndUnderNotXorAreGdis)
{
    Canvas canvas(576, 240);
    HDC dc = canvas.dc();
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, dotted);
    for (int i = 0; i < 24; ++i)
        ArcSweepCase(i, 48, 44).Draw(dc);
    // The dotted pen has to leave the DC before it is deleted, and the cases that follow need the
    // solid pen back.
    SelectObject(dc, old);
    DeleteObject(dotted);
    // On a white ground this operation gives the source colour itself where a pixel is painted
    // once and white again where it is painted twice, so an outline overlapping its own interior
    // would show as a gap.
    SetROP2(dc, R2_NOTXORPEN);
    for (int i = 24; i < 48; ++i)
        ArcSweepCase(i, 48, 44).Draw(dc);
    SetROP2(dc, R2_COPYPEN);
    SetArcDirection(dc, AD_COUNTERCLOCKWISE);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    const QImage expected = Reference("arc-sweep-styles.png");
    const QImage actual = canvas.Pixels();
    for (int i = 0; i < 48; ++i) {
        const QRect cell((i % 12) * 48, (i / 12) * 48, 48, 48);
        // The dots may still fall a pixel apart from GDI's on a pie's or chord's closing line.
        EXPECT_LE(Differences(expected, actual, cell), i < 24 ? 2 : 0) << "case " << i << Diagram(expected, actual, cell);
    }
}

TEST(ShapeEdgesTest, PolyBezierDrawsGdisPixels)
{
    // The drawings of bezier-points.c: curves in cells, a path of three curves, and curves under
    // a mapping, which GDI cuts into lines before mapping them.
    auto bezierCase = [](int i, int size, POINT p[4]) {
        // The remainder keeps each coordinate between 0 and size. The first curve uses i = 3 and
        // size 96, so its start is x = 56 % 97 = 56 and y = 100 % 97 = 3, before the cell's offset
        // is added.
        for (int k = 0; k < 4; ++k) {
            p[k].x = (i * (17 + 6 * k) + k * 41 + 5) % (size + 1);
            p[k].y = (i * (29 + 10 * k) + k * 23 + 13) % (size + 1);
        }
    };
    {
        Canvas canvas(400, 300);
        HDC dc = canvas.dc();
        // Eleven curves fill the first eleven of twelve 100 pixel cells; the last cell, from (300,
        // 200), is left to the path of three curves.
        for (int i = 0; i < 11; ++i) {
            POINT p[4];
            bezierCase(i + 3, 96, p);
            for (POINT& q : p) {
                q.x += (i % 4) * 100 + 2;
                q.y += (i / 4) * 100 + 2;
            }
            // Odd cases pass all four points. Even ones set the start as the current position and
            // pass the other three, which must give the same kind of curve.
            if (i % 2) {
                PolyBezier(dc, p, 4);
            } else {
                MoveToEx(dc, p[0].x, p[0].y, nullptr);
                PolyBezierTo(dc, p + 1, 3);
            }
        }
        // Three joined curves take 1 + 3 x 3 = 10 points; (350, 250) and (340, 280) each end one
        // curve and start the next.
        const POINT path[10] = {{305, 205}, {390, 200}, {395, 290}, {350, 250}, {300, 210},
                                {310, 295}, {340, 280}, {370, 265}, {320, 220}, {396, 296}};
        PolyBezier(dc, path, 10);
        const QImage expected = Reference("bezier-draw.png");
        const QImage actual = canvas.Pixels();
        EXPECT_EQ(Differences(expected, actual), 0) << Diagram(expected, actual);
    }
    {
        Canvas canvas(400, 300);
        HDC dc = canvas.dc();
        // A logical point lands at ((x + 2) * 3, (y + 3) * 2). Flattening after the mapping
        // instead of before it would give smoother curves and different pixels.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 1, 1, nullptr);
        SetViewportExtEx(dc, 3, 2, nullptr);
        SetWindowOrgEx(dc, -2, -3, nullptr);
        for (int i = 0; i < 8; ++i) {
            POINT p[4];
            bezierCase(i + 20, 30, p);
            for (POINT& q : p) {
                q.x += (i % 4) * 32;
                q.y += (i / 4) * 70;
            }
            PolyBezier(dc, p, 4);
        }
        const QImage expected = Reference("bezier-mapped.png");
        const QImage actual = canvas.Pixels();
        EXPECT_EQ(Differences(expected, actual), 0) << Diagram(expected, actual);
    }
}

// --- Lines and the current position ---------------------------------------------------------------

TEST(ShapeLineTest, LineToLeavesOutItsEndAndMovesThere)
{
    Canvas canvas(12, 4);
    HDC dc = canvas.dc();
    MoveToEx(dc, 2, 1, nullptr);
    ASSERT_TRUE(LineTo(dc, 8, 1));
    // The whole row is checked, so ink before the start at column 2 or on the end at column 8
    // fails too.
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(x >= 2 && x < 8 ? RGB(0, 0, 0) : RGB(255, 255, 255), canvas.Pixel(x, 1)) << "x = " << x;
    // The position moves to the end point although that pixel stays blank, so a following LineTo
    // would paint it as its first pixel.
    POINT cp;
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(8, cp.x);
    EXPECT_EQ(1, cp.y);
    // A line of no length draws nothing.
    ASSERT_TRUE(LineTo(dc, 8, 1));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(8, 1));
}

// Both canvases draw the same two long lines; one of them adds four tiny lines in between. Equal
// pixels show that the tiny ones neither leave a dot nor shift the pattern of what follows.
TEST(ShapeLineTest, LinesOfNoDeviceLengthLeaveTheLinesAfterThemAsTheyWere)
{
    // Lines shorter than a pixel once mapped, as the dashes of a thin outline zoomed out are,
    // between the pieces of a dotted and of a solid line: the pixels are those of the pieces alone.
    for (int style : {PS_SOLID, PS_DOT}) {
        SCOPED_TRACE(style);
        Canvas plain(60, 8), split(60, 8);
        for (Canvas* canvas : {&plain, &split}) {
            HDC dc = canvas->dc();
            Selected pen(dc, CreatePen(style, 0, RGB(0, 0, 0)));
            SetMapMode(dc, MM_ANISOTROPIC);
            // Ten logical units make one pixel: the first line runs from column 2 to 25, and ends
            // at 251 to 254 all map to column 25 again, so the extra lines have no length on the
            // device.
            SetWindowExtEx(dc, 10, 10, nullptr);
            SetViewportExtEx(dc, 1, 1, nullptr);
            MoveToEx(dc, 20, 30, nullptr);
            LineTo(dc, 250, 30);
            if (canvas == &split)
                for (int x = 251; x < 255; ++x)
                    LineTo(dc, x, 30);
            // Both canvases start the second line from the same point, whichever way they got
            // there.
            MoveToEx(dc, 254, 30, nullptr);
            LineTo(dc, 550, 30);
        }
        EXPECT_EQ(Differences(plain.Pixels(), split.Pixels()), 0);
        // Two blank canvases would also be equal; this pixel proves that the lines were drawn.
        EXPECT_EQ(RGB(0, 0, 0), plain.Pixel(2, 3));
    }
}

TEST(ShapeLineTest, PolylineToAndPolyBezierToMoveTheCurrentPosition)
{
    Canvas canvas(40, 40);
    HDC dc = canvas.dc();
    POINT line[2] = {{10, 5}, {10, 20}};
    MoveToEx(dc, 2, 5, nullptr);
    ASSERT_TRUE(PolylineTo(dc, line, 2));
    POINT cp;
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(10, cp.x);
    EXPECT_EQ(20, cp.y);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(2, 5));
    // The last pixel painted is (10, 19). The end at (10, 20) is checked while still blank,
    // because the curve drawn next starts there and paints it.
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 19));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(10, 20));
    POINT curve[3] = {{20, 20}, {30, 30}, {30, 38}};
    ASSERT_TRUE(PolyBezierTo(dc, curve, 3));
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(30, cp.x);
    EXPECT_EQ(38, cp.y);
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(10, 20));   // the curve starts where the last line ended
    // Polyline and PolyBezier leave the current position alone.
    POINT other[4] = {{1, 1}, {5, 1}, {5, 5}, {9, 9}};
    ASSERT_TRUE(Polyline(dc, other, 2));
    ASSERT_TRUE(PolyBezier(dc, other, 4));
    GetCurrentPositionEx(dc, &cp);
    EXPECT_EQ(30, cp.x);
    EXPECT_EQ(38, cp.y);
}

// Both lines start and end far outside the bitmap. Stepping from the clipped point instead of the
// true start would round differently and shift pixels, so the clipped canvas is compared with the
// whole one.
TEST(ShapeLineTest, ClippedLinesKeepTheirPixels)
{
    // A clip and a target edge cut lines without moving any pixel of what remains.
    Canvas whole(60, 60), clipped(60, 60);
    HRGN clip = CreateRectRgn(13, 7, 41, 50);
    SelectClipRgn(clipped.dc(), clip);
    // SelectClipRgn works on a copy, so the region can be deleted while its clip stays in force.
    DeleteObject(clip);
    for (HDC dc : {whole.dc(), clipped.dc()}) {
        MoveToEx(dc, -30, -7, nullptr);
        LineTo(dc, 97, 61);
        MoveToEx(dc, 50, -1000, nullptr);
        LineTo(dc, 20, 1000);
    }
    const QImage a = whole.Pixels(), b = clipped.Pixels();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            // The region's right and bottom edges are exclusive: columns 13 to 40 and rows 7 to 49
            // must match the whole drawing, and everything else must still be white.
            bool inside = x >= 13 && x < 41 && y >= 7 && y < 50;
            ASSERT_EQ(inside ? a.pixel(x, y) : qRgb(255, 255, 255), b.pixel(x, y)) << x << ", " << y;
        }
}

// --- Raster operations twice ----------------------------------------------------------------------

struct XorFigure {
    const char* name;
    // Called twice on the same DC, so it has to put back any pen it selects; otherwise the second
    // call would not repeat the first.
    std::function<void(HDC)> draw;
};

// The edges of this star cross one another, which gives pixels that more than one line covers.
const POINT star[5] = {{10, 2}, {16, 30}, {2, 12}, {30, 12}, {4, 30}};
// The second piece returns from column 30 to 12 over the first, so a stretch of the line is
// painted more than once.
const POINT overlap[4] = {{2, 2}, {30, 2}, {12, 2}, {36, 20}};

const XorFigure xorFigures[] = {
    {"Rectangle", [](HDC dc) { Rectangle(dc, 3, 4, 30, 25); }},
    {"Rectangle one pixel wide", [](HDC dc) { Rectangle(dc, 3, 4, 4, 25); }},
    {"Ellipse", [](HDC dc) { Ellipse(dc, 3, 4, 33, 25); }},
    {"RoundRect", [](HDC dc) { RoundRect(dc, 3, 4, 33, 25, 12, 9); }},
    {"self-crossing Polygon", [](HDC dc) { Polygon(dc, star, 5); }},
    {"Polyline back over itself", [](HDC dc) { Polyline(dc, overlap, 4); }},
    {"Pie", [](HDC dc) { Pie(dc, 3, 4, 33, 30, 33, 17, 3, 4); }},
    {"Chord", [](HDC dc) { Chord(dc, 3, 4, 33, 30, 20, 40, 33, 4); }},
    {"Arc", [](HDC dc) { Arc(dc, 3, 4, 33, 30, 20, 40, 33, 4); }},
    {"PolyBezier", [](HDC dc) {
         POINT p[4] = {{2, 30}, {10, -10}, {30, 50}, {36, 2}};
         PolyBezier(dc, p, 4);
     }},
    {"wide Polyline", [](HDC dc) {
         // The pen belongs to this call. It is selected out before DeleteObject, since a pen still
         // selected in a DC is not deleted.
         HPEN pen = CreatePen(PS_SOLID, 7, RGB(200, 30, 90));
         HGDIOBJ old = SelectObject(dc, pen);
         Polyline(dc, star, 5);
         SelectObject(dc, old);
         DeleteObject(pen);
     }},
    {"dashed Rectangle over opaque gaps", [](HDC dc) {
         HPEN pen = CreatePen(PS_DASHDOT, 0, RGB(200, 30, 90));
         HGDIOBJ old = SelectObject(dc, pen);
         // In opaque mode the gaps between the dashes are painted in the background colour, so
         // they too have to cancel out on the second drawing.
         SetBkMode(dc, OPAQUE);
         Rectangle(dc, 3, 4, 30, 25);
         SelectObject(dc, old);
         DeleteObject(pen);
     }},
    {"InvertRect", [](HDC dc) {
         // InvertRect takes neither pen, brush nor raster operation; inverting a pixel twice
         // restores it by itself. DrawFocusRect below is an XOR of its own in the same way.
         RECT r = {3, 4, 30, 25};
         InvertRect(dc, &r);
     }},
    {"DrawFocusRect", [](HDC dc) {
         RECT r = {3, 4, 30, 25};
         DrawFocusRect(dc, &r);
     }},
};

class ShapeXorTest : public ::testing::TestWithParam<int> {};

// XOR with the same value undoes itself: a red of 0x55 under the pen's 0x12 becomes 0x47 and then
// 0x55 again. A pixel that one drawing paints and the other skips, or paints in another colour,
// stays changed. R2_NOTXORPEN cancels in the same way.
TEST_P(ShapeXorTest, DrawingTwiceRestoresEveryPixel)
{
    const int rop = GetParam();
    for (const XorFigure& figure : xorFigures) {
        SCOPED_TRACE(figure.name);
        Canvas canvas(40, 40);
        // A background of many colours, so that every bit of the XOR shows.
        QImage& image = canvas.Image();
        // The fixed seed gives each figure the same background, so a failure can be repeated.
        std::mt19937 random(7);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
        // A deep copy, which later drawing on the canvas cannot alter.
        const QImage before = canvas.Pixels();
        HDC dc = canvas.dc();
        HPEN pen = CreatePen(PS_SOLID, 0, RGB(0x12, 0x9A, 0xF0));
        HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(0x40, 0x80, 0x20));
        SelectObject(dc, pen);
        SelectObject(dc, brush);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, RGB(0x0F, 0xF0, 0x55));
        SetROP2(dc, rop);
        figure.draw(dc);
        const QImage once = canvas.Pixels();
        // A figure that drew nothing would pass the comparison after the second drawing, so the
        // first has to change something.
        EXPECT_GT(Differences(before, once), 0);
        SetBkMode(dc, OPAQUE);
        figure.draw(dc);
        const QImage twice = canvas.Pixels();
        EXPECT_EQ(before, twice) << Differences(before, twice) << " pixels differ";
        // XOR applied to the alpha byte would turn 0xFF ^ 0xFF into 0, and Differences ignores
        // alpha, so it is checked on its own after the first drawing.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(0xFFu, qAlpha(once.pixel(x, y))) << x << ", " << y;
        // Stock objects take the place of the pen and brush, which can then be deleted while the
        // canvas is still alive.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(brush);
    }
}

INSTANTIATE_TEST_SUITE_P(ShapeXorModes, ShapeXorTest, ::testing::Values(R2_XORPEN, R2_NOTXORPEN));

// --- Input GDI refuses or draws nothing for --------------------------------------------------------

struct DegenerateCase {
    // One call with the return value it must give. Whatever that value is, the bitmap has to stay
    // unchanged.
    const char* name;
    std::function<BOOL(HDC)> call;
    BOOL expected;
};

// Enough points for every count used below, so what the calls refuse is the count and not a short
// array.
const POINT five[5] = {{3, 3}, {8, 8}, {3, 8}, {8, 3}, {1, 1}};

// Two kinds of outcome: a figure without width or height succeeds and paints nothing, while a
// wrong count, a missing array or an unusable brush returns FALSE. PolyBezier needs one point plus
// three per curve, so 5 and 2 are refused; PolyBezierTo needs a multiple of three, so 4 is.
const DegenerateCase degenerateCases[] = {
    {"empty Rectangle", [](HDC dc) { return Rectangle(dc, 5, 5, 5, 10); }, TRUE},
    {"Ellipse of no size", [](HDC dc) { return Ellipse(dc, 5, 5, 5, 5); }, TRUE},
    {"Ellipse of no height", [](HDC dc) { return Ellipse(dc, 2, 5, 20, 5); }, TRUE},
    {"RoundRect of no width", [](HDC dc) { return RoundRect(dc, 5, 2, 5, 20, 4, 4); }, TRUE},
    {"Pie of no width", [](HDC dc) { return Pie(dc, 2, 2, 2, 10, 0, 0, 1, 1); }, TRUE},
    {"Arc of no height", [](HDC dc) { return Arc(dc, 2, 2, 20, 2, 0, 0, 1, 1); }, TRUE},
    {"Polygon of one point", [](HDC dc) { return Polygon(dc, five, 1); }, FALSE},
    {"Polygon of no points", [](HDC dc) { return Polygon(dc, five, 0); }, FALSE},
    {"Polygon with a negative count", [](HDC dc) { return Polygon(dc, five, -3); }, FALSE},
    {"Polygon with no points given", [](HDC dc) { return Polygon(dc, nullptr, 3); }, FALSE},
    {"Polyline of one point", [](HDC dc) { return Polyline(dc, five, 1); }, FALSE},
    {"PolyBezier of five points", [](HDC dc) { return PolyBezier(dc, five, 5); }, FALSE},
    {"PolyBezier of two points", [](HDC dc) { return PolyBezier(dc, five, 2); }, FALSE},
    {"PolyBezierTo of four points", [](HDC dc) { return PolyBezierTo(dc, five, 4); }, FALSE},
    {"PolylineTo of no points", [](HDC dc) { return PolylineTo(dc, five, 0); }, FALSE},
    {"PolyPolygon with a polygon of one point",
     [](HDC dc) {
         // The first polygon is valid, but the one-point second has the whole call refused, and
         // the triangle must not appear either.
         INT counts[2] = {3, 1};
         return PolyPolygon(dc, five, counts, 2);
     },
     FALSE},
    {"PolyPolygon of no polygons",
     [](HDC dc) {
         INT counts[1] = {3};
         return PolyPolygon(dc, five, counts, 0);
     },
     FALSE},
    {"PolyPolyline with a line of one point",
     [](HDC dc) {
         // A line needs two points, so the leading 1 refuses the call although the second line is
         // valid.
         DWORD counts[2] = {1, 2};
         return PolyPolyline(dc, five, counts, 2);
     },
     FALSE},
    {"FillRect without a brush",
     [](HDC dc) {
         RECT r = {1, 1, 5, 5};
         return BOOL(FillRect(dc, &r, nullptr));
     },
     FALSE},
    {"FillRect with a stale brush",
     [](HDC dc) {
         HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
         // The handle was valid a moment ago; FillRect has to notice that its brush is gone.
         DeleteObject(b);
         RECT r = {1, 1, 5, 5};
         return BOOL(FillRect(dc, &r, b));
     },
     FALSE},
    {"FrameRect of no rectangle", [](HDC dc) { return BOOL(FrameRect(dc, nullptr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)))); }, FALSE},
    {"anything under R2_NOP",
     [](HDC dc) {
         SetROP2(dc, R2_NOP);
         // Under R2_NOP the calls still succeed. The chain stops at the first one that is refused,
         // and its result then differs from TRUE.
         BOOL ok = Rectangle(dc, 2, 2, 20, 20) && Ellipse(dc, 2, 2, 20, 20) && Polygon(dc, five, 5) && LineTo(dc, 20, 20);
         SetROP2(dc, R2_COPYPEN);
         return ok;
     },
     TRUE},
};

TEST(ShapeDegenerateTest, RefusedOrDrawNothing)
{
    for (const DegenerateCase& c : degenerateCases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(24, 24);
        // A black brush on the white canvas makes a wrongly filled interior visible, not just an
        // outline.
        SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
        const QImage before = canvas.Pixels();
        EXPECT_EQ(c.expected, c.call(canvas.dc()));
        EXPECT_EQ(before, canvas.Pixels());
        SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
    }
}

TEST(ShapeDegenerateTest, DeadHandlesAreRefused)
{
    HDC dead = CreateCompatibleDC(nullptr);
    DeleteDC(dead);
    RECT r = {0, 0, 4, 4};
    POINT p[4] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    // A null handle and one whose DC has been deleted are put through the same calls. No DC is
    // created after the deletion, so the dead handle cannot stand for a new one.
    for (HDC dc : {static_cast<HDC>(nullptr), dead}) {
        EXPECT_FALSE(LineTo(dc, 1, 1));
        EXPECT_FALSE(Rectangle(dc, 0, 0, 4, 4));
        EXPECT_FALSE(Ellipse(dc, 0, 0, 4, 4));
        EXPECT_FALSE(RoundRect(dc, 0, 0, 4, 4, 2, 2));
        EXPECT_FALSE(Polygon(dc, p, 4));
        EXPECT_FALSE(Polyline(dc, p, 4));
        EXPECT_FALSE(PolyBezier(dc, p, 4));
        EXPECT_FALSE(Pie(dc, 0, 0, 4, 4, 0, 0, 4, 4));
        // FillRect and FrameRect return an int rather than a BOOL, hence the comparison with 0.
        EXPECT_EQ(0, FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
        EXPECT_EQ(0, FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
        EXPECT_FALSE(InvertRect(dc, &r));
        EXPECT_FALSE(DrawFocusRect(dc, &r));
    }
}

// Coordinates near the ends of the int range must neither overflow nor cost time in proportion to
// the figure's size. One clock runs across all the figures and is read after the last.
TEST(ShapeDegenerateTest, HugeFiguresDrawTheirVisiblePartQuickly)
{
    Canvas canvas(50, 50);
    HDC dc = canvas.dc();
    SelectObject(dc, GetStockObject(GRAY_BRUSH));
    const auto start = std::chrono::steady_clock::now();
    // Each corner fits in an int, but the width of 4,000,000,000 does not, so sizes have to be
    // worked out in a wider type.
    EXPECT_TRUE(Ellipse(dc, -2000000000, -2000000000, 2000000000, 2000000000));
    EXPECT_EQ(RGB(128, 128, 128), canvas.Pixel(25, 25));
    EXPECT_TRUE(Rectangle(dc, -2000000000, 20, 2000000000, 2000000000));
    // Row 20 is the rectangle's top edge and the one side of it that crosses the canvas, so the
    // outline has to survive the cutting of its far ends.
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(25, 20));
    POINT p[3] = {{-2000000000, 0}, {2000000000, 10}, {0, 2000000000}};
    EXPECT_TRUE(Polygon(dc, p, 3));
    EXPECT_TRUE(Pie(dc, -100000000, -100000000, 100000000, 100000000, 1, 0, 0, 1));
    // This covers the canvas in grey with its outline far outside, so black counted on row 40
    // further down can come only from the dashed line.
    EXPECT_TRUE(RoundRect(dc, -2000000000, -2000000000, 2000000000, 2000000000, 1000000000, 1000000000));
    LOGBRUSH lb = {BS_SOLID, RGB(0, 0, 0), 0};
    HPEN dashed = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT, 3, &lb, 0, nullptr);
    HGDIOBJ oldPen = SelectObject(dc, dashed);
    MoveToEx(dc, -2000000000, 40, nullptr);
    EXPECT_TRUE(LineTo(dc, 2000000000, 40));
    SelectObject(dc, oldPen);
    DeleteObject(dashed);
    // Its dashes (9 on, 3 off) show along the visible stretch.
    int black = 0;
    for (int x = 0; x < 50; ++x)
        black += canvas.Pixel(x, 40) == RGB(0, 0, 0);
    // A period of 12 pixels with 9 on puts 36 to 38 black pixels in 50 columns. A solid line would
    // give 50 and a lost one 0; the limits leave room for a different phase.
    EXPECT_GT(black, 30);
    EXPECT_LT(black, 45);
    // The line spans 4,294,967,294 pixels each way, beyond a 32-bit int, and still has to pass
    // exactly through (30, 30).
    MoveToEx(dc, -2147483647, -2147483647, nullptr);
    EXPECT_TRUE(LineTo(dc, 2147483647, 2147483647));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // The diagonal runs through the corner pixels.
    EXPECT_EQ(RGB(0, 0, 0), canvas.Pixel(30, 30));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

// --- Targets ---------------------------------------------------------------------------------------

TEST(ShapeTargetTest, DrawingReachesDibSectionBits)
{
    // A 24-bit bottom-up DIB section keeps its own bits; what the shapes draw must land there.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 16;
    // A positive height makes the section bottom-up: the first row in memory is the lowest row of
    // the picture.
    info.bmiHeader.biHeight = 8;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_TRUE(dib && bits);
    HGDIOBJ old = SelectObject(dc, dib);
    // The new section's bits are not white yet, and the check at (12, 3) expects a white ground.
    PatBlt(dc, 0, 0, 16, 8, WHITENESS);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    Rectangle(dc, 2, 1, 10, 6);
    MoveToEx(dc, 0, 7, nullptr);
    LineTo(dc, 16, 7);
    // GDI may hold drawing calls back in a batch; they have to be carried out before the bits are
    // read through the pointer.
    GdiFlush();
    auto pixel = [&](int x, int y) {
        // A row takes 16 x 3 = 48 bytes, already a multiple of 4, so there is no padding, and row
        // y starts at (7 - y) * 48. Pixel (2, 1) is at 6 * 48 + 6 = 294. The bytes are blue,
        // green, red, so red is read from p[2].
        const BYTE* p = static_cast<const BYTE*>(bits) + (7 - y) * 48 + x * 3;
        return RGB(p[2], p[1], p[0]);
    };
    EXPECT_EQ(RGB(0, 0, 0), pixel(2, 1));
    EXPECT_EQ(RGB(255, 0, 0), pixel(5, 3));
    EXPECT_EQ(RGB(255, 255, 255), pixel(12, 3));
    EXPECT_EQ(RGB(0, 0, 0), pixel(15, 7));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // The section leaves the DC before it is deleted; its bits are gone with it, so the pixels are
    // read before this point.
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteObject(dib);
    DeleteDC(dc);
}

TEST(ShapeTargetTest, SurfacesHearOfWhatWasDrawn)
{
    QImage store(64, 64, QImage::Format_RGB32);
    store.fill(Qt::white);
    QRect told;
    // The DC draws into store and reports rectangles to the callback, which joins them in told.
    // Both are used by reference and have to outlive the DC.
    HDC dc = GdiCreateSurfaceDC(&store, GdiDeviceInfo(), [&told](const QRect& r) { told |= r; }, nullptr);
    // A pen 6 pixels wide paints beyond the ellipse's box and the line's end points, so a report
    // of the bare coordinates would be too small.
    HPEN wide = CreatePen(PS_SOLID, 6, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, wide);
    Ellipse(dc, 10, 12, 40, 30);
    MoveToEx(dc, 5, 50, nullptr);
    LineTo(dc, 60, 55);
    SelectObject(dc, old);
    DeleteObject(wide);
    DeleteDC(dc);
    const QRect ink = InkBounds(store, store.rect());
    // The reports may cover more than the ink but not less, since a pixel left out would never be
    // refreshed on a surface that relies on them.
    EXPECT_TRUE(told.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
}

// --- Paths -----------------------------------------------------------------------------------------

TEST(ShapePathTest, ShapesAddGdisFigures)
{
    // The arrays hold 20 points, more than the longest path here, the 16 of RoundRect. Each count
    // is asserted first, because the loops then read that many entries.
    Canvas canvas(40, 40);
    HDC dc = canvas.dc();
    POINT points[20];
    BYTE types[20];
    ASSERT_TRUE(BeginPath(dc));
    Rectangle(dc, 2, 3, 12, 10);
    EndPath(dc);
    ASSERT_EQ(4, GetPath(dc, points, types, 20));
    // The path runs through the pixel centres of the outline, so right and bottom are one less
    // than given: 11 and 9. It starts at the top right, goes counterclockwise and has no fifth
    // point, because the close flag supplies the last side.
    const POINT rect[4] = {{11, 3}, {2, 3}, {2, 9}, {11, 9}};
    const BYTE rectTypes[4] = {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rect[i].x, points[i].x);
        EXPECT_EQ(rect[i].y, points[i].y);
        EXPECT_EQ(rectTypes[i], types[i]);
    }
    BeginPath(dc);
    Ellipse(dc, 2, 3, 12, 10);
    EndPath(dc);
    ASSERT_EQ(13, GetPath(dc, points, types, 20));
    // One start and four curves of three points make 13. The path starts at the middle of the
    // right side, goes over the top and ends on its starting point.
    const POINT ellipse[13] = {{11, 6}, {11, 4}, {9, 3}, {7, 3}, {4, 3}, {2, 4}, {2, 6},
                               {2, 8},  {4, 9},  {7, 9}, {9, 9}, {11, 8}, {11, 6}};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(ellipse[i].x, points[i].x) << i;
        EXPECT_EQ(ellipse[i].y, points[i].y) << i;
    }
    EXPECT_EQ(PT_MOVETO, types[0]);
    EXPECT_EQ(PT_BEZIERTO | PT_CLOSEFIGURE, types[12]);
    BeginPath(dc);
    RoundRect(dc, 2, 3, 22, 20, 6, 4);
    EndPath(dc);
    ASSERT_EQ(16, GetPath(dc, points, types, 20));
    // Four corner curves and three lines after the start make 16 points; the close flag supplies
    // the right side. A corner of 6 x 4 takes 3 pixels across and 2 down, so the first curve goes
    // from (21, 5) to (18, 3).
    const POINT round[16] = {{21, 5}, {21, 4}, {20, 3}, {18, 3},  {5, 3},   {3, 3},   {2, 4},   {2, 5},
                             {2, 17}, {2, 18}, {3, 19}, {5, 19}, {18, 19}, {20, 19}, {21, 18}, {21, 17}};
    const BYTE roundTypes[16] = {PT_MOVETO,   PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO, PT_LINETO,   PT_BEZIERTO,
                                 PT_BEZIERTO, PT_BEZIERTO, PT_LINETO,   PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO,
                                 PT_LINETO,   PT_BEZIERTO, PT_BEZIERTO, PT_BEZIERTO | PT_CLOSEFIGURE};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(round[i].x, points[i].x) << i;
        EXPECT_EQ(round[i].y, points[i].y) << i;
        EXPECT_EQ(roundTypes[i], types[i]) << i;
    }
    // Nothing was drawn while the path was open.
    EXPECT_EQ(QRect(), InkBounds(canvas.Pixels(), QRect(0, 0, 40, 40)));
}

// The dotted pen makes the comparison strict: the pattern has to start at the same place and run
// on through the corners in the same way, whether the lines come from Polyline or from a path.
TEST(ShapePathTest, StrokingAPathDrawsAsTheLineCallsDo)
{
    Canvas byPath(40, 40), byCalls(40, 40);
    POINT p[4] = {{3, 3}, {30, 9}, {12, 35}, {3, 3}};
    HPEN dashed = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    SelectObject(byPath.dc(), dashed);
    SelectObject(byCalls.dc(), dashed);
    Polyline(byCalls.dc(), p, 4);
    QPainterPath path;
    path.moveTo(3, 3);
    path.lineTo(30, 9);
    path.lineTo(12, 35);
    path.lineTo(3, 3);
    // GdiStrokeDevicePath takes the DC object rather than its handle. The path is in device
    // pixels, which equal the logical ones here as no mapping is set.
    GdiDC* dc = GdiCheckDC(byPath.dc());
    ASSERT_TRUE(GdiStrokeDevicePath(*dc, path));
    EXPECT_EQ(byCalls.Pixels(), byPath.Pixels());
    // One pen is selected in two DCs, so both have to let go of it before it is deleted.
    SelectObject(byPath.dc(), GetStockObject(BLACK_PEN));
    SelectObject(byCalls.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(dashed);
}

}  // namespace

// Draws twelve slices around the circle on a bitmap that holds them whole and on one that cuts
// them off, and compares the area the two share.
TEST(ShapeEdgesTest, ClippedPiesFillWhatTheWholePieFillsThere)
{
    // A pie whose arc runs off the bitmap keeps its wedge: the slices of a conical fill rely on it.
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const double from = k * 0.5, to = from + 0.7;
        // The box runs from (-10, -5) to (180, 185), so a 140 x 140 bitmap cuts it on all four
        // sides. Moved by 100 it fits entirely within 400 x 400.
        const int cx = 85, cy = 90, r = 95;
        // Device y grows downwards, so a larger angle lies further clockwise, and the default
        // counterclockwise pie has to start at `to` and end at `from`. For k = 0 that is from
        // (157, 151) to (180, 90).
        const POINT start = {cx + int(std::cos(to) * r), cy + int(std::sin(to) * r)};
        const POINT end = {cx + int(std::cos(from) * r), cy + int(std::sin(from) * r)};
        Canvas whole(400, 400), clipped(140, 140);
        for (Canvas* c : {&whole, &clipped}) {
            SelectObject(c->dc(), GetStockObject(BLACK_BRUSH));
            SelectObject(c->dc(), GetStockObject(NULL_PEN));
        }
        SetViewportOrgEx(whole.dc(), 100, 100, nullptr);
        Pie(whole.dc(), cx - r, cy - r, cx + r, cy + r, start.x, start.y, end.x, end.y);
        Pie(clipped.dc(), cx - r, cy - r, cx + r, cy + r, start.x, start.y, end.x, end.y);
        int differences = 0, inked = 0;
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 140; ++x) {
                // The shift of the whole canvas's viewport origin is undone here, so both reads
                // refer to the same point of the pie.
                differences += whole.Pixel(x + 100, y + 100) != clipped.Pixel(x, y);
                inked += clipped.Pixel(x, y) == RGB(0, 0, 0);
            }
        EXPECT_EQ(0, differences);
        // Without this, two blank canvases would count as equal.
        EXPECT_GT(inked, 0);
    }
}

}  // namespace shapes_tests
