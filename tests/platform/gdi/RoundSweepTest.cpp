#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/gdi/ShapeTestSupport.h"

namespace round_sweep_tests {

using shape_test::Canvas;
using shape_test::Diagram;
using shape_test::Differences;
using shape_test::Reference;
using shape_test::Selected;

namespace {

// --- The calls of tests/data/gdi/round-sweep.c --------------------------------------------------

enum class Way { pen, nullPen, nullBrush, region };

constexpr int kSizes = 24;

struct Cell {
    int i, j;
};

// The cells of a sweep whose calls round-sweep-recheck.c makes again alone, and its picture.
struct Recheck {
    std::vector<Cell> cells;
    const char* picture = nullptr;
};

struct Sweep {
    bool ellipse;
    Way way;
    const char* picture;
    Recheck recheck;
};

const std::vector<Cell> kEllipseDrawn = {{24, 8},  {24, 9},  {24, 10}, {24, 11}, {24, 12},
                                         {24, 13}, {24, 14}, {24, 15}, {24, 16}, {24, 17}};
const std::vector<Cell> kEllipseRegion = {{24, 6},  {24, 7},  {24, 8},  {24, 9},  {24, 10}, {24, 11}, {24, 12},
                                          {24, 13}, {24, 14}, {24, 15}, {24, 16}, {24, 17}, {13, 18}, {24, 18},
                                          {14, 19}, {24, 19}, {15, 20}, {24, 20}, {16, 21}, {24, 21}, {17, 22},
                                          {24, 22}, {18, 23}, {24, 23}, {19, 24}, {24, 24}};
const std::vector<Cell> kRoundRegion = {{11, 14}, {13, 16}};

QSize CellSize(bool ellipse)
{
    return QSize(28, ellipse ? 28 : 20);
}

// One call of a sweep with its cell's top left corner at (x, y).
void DrawSweepCall(HDC dc, const Sweep& sweep, HBRUSH black, int i, int j, int x, int y)
{
    if (sweep.way == Way::region) {
        HRGN r = sweep.ellipse ? CreateEllipticRgn(x + 1, y + 1, x + 1 + i, y + 1 + j)
                               : CreateRoundRectRgn(x + 1, y + 1, x + 26, y + 18, i, j);
        FillRgn(dc, r, black);
        DeleteObject(r);
    } else if (sweep.ellipse) {
        Ellipse(dc, x + 1, y + 1, x + 1 + i, y + 1 + j);
    } else {
        RoundRect(dc, x + 1, y + 1, x + 26, y + 18, i, j);
    }
}

// Every call of a sweep in its grid, or (`recheck`) only the rechecked ones, one under the
// other at x = 8, last first.
void DrawSweep(HDC dc, const Sweep& sweep, bool recheck = false)
{
    const QSize cell = CellSize(sweep.ellipse);
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    SelectObject(dc, GetStockObject(sweep.way == Way::nullPen ? NULL_PEN : BLACK_PEN));
    SelectObject(dc, sweep.way == Way::pen       ? HGDIOBJ(grey)
                     : sweep.way == Way::nullPen ? HGDIOBJ(black)
                                                 : GetStockObject(NULL_BRUSH));
    if (recheck) {
        for (size_t n = sweep.recheck.cells.size(); n-- > 0;)
            DrawSweepCall(dc, sweep, black, sweep.recheck.cells[n].i, sweep.recheck.cells[n].j, 8,
                          int(n) * cell.height());
    } else {
        for (int j = 1; j <= kSizes; ++j)
            for (int i = 1; i <= kSizes; ++i)
                DrawSweepCall(dc, sweep, black, i, j, (i - 1) * cell.width(), (j - 1) * cell.height());
    }
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(grey);
    DeleteObject(black);
}

class RoundSweepTest : public testing::TestWithParam<Sweep> {};

}  // namespace

// Every corner and ellipse size from 1 to 24 each way: the pen's outline, the brush, and the
// regions, as GDI builds them from its ellipse's quadrant points.
TEST_P(RoundSweepTest, EverySizeDrawsGdisPixels)
{
    const Sweep& sweep = GetParam();
    const QSize cell = CellSize(sweep.ellipse);
    Canvas canvas(kSizes * cell.width(), kSizes * cell.height());
    DrawSweep(canvas.dc(), sweep);
    const QImage expected = Reference(sweep.picture);
    QImage actual = canvas.Pixels();
    ASSERT_EQ(expected.size(), actual.size());
    int wrong = 0;
    for (int j = 1; j <= kSizes; ++j)
        for (int i = 1; i <= kSizes; ++i) {
            const QRect area(QPoint((i - 1) * cell.width(), (j - 1) * cell.height()), cell);
            // The shape's own box; the oracle's regions (and the brushes it fills through them)
            // leave rectangles of stale memory at the tips of narrow shapes, which run out of the
            // box. Rows where the oracle has ink outside the box are left out, in both pictures.
            const bool region = sweep.way == Way::region;
            const QRect box = sweep.ellipse ? QRect(area.left() + 1, area.top() + 1, i - (region ? 1 : 0), j - (region ? 1 : 0))
                                            : QRect(area.left() + 1, area.top() + 1, region ? 24 : 25, region ? 16 : 17);
            for (int y = area.top(); y <= area.bottom(); ++y) {
                bool stray = false;
                for (int x = area.left(); x <= area.right() && !stray; ++x)
                    stray = !box.contains(x, y) && (expected.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
                if (stray)
                    for (int x = area.left(); x <= area.right(); ++x)
                        actual.setPixel(x, y, expected.pixel(x, y));
            }
            const bool rechecked = std::any_of(sweep.recheck.cells.begin(), sweep.recheck.cells.end(),
                                               [&](const Cell& c) { return c.i == i && c.j == j; });
            if (rechecked || Differences(expected, actual, area) == 0)
                continue;
            // The first few cells that differ in full; the count tells the rest.
            if (++wrong <= 3)
                ADD_FAILURE() << i << " x " << j << Diagram(expected, actual, area);
        }
    EXPECT_EQ(wrong, 0);

    // The cells where the sweep's picture shows what was drawn before, made again alone.
    if (sweep.recheck.cells.empty())
        return;
    Canvas alone(64, int(sweep.recheck.cells.size()) * cell.height());
    DrawSweep(alone.dc(), sweep, true);
    const QImage again = Reference(sweep.recheck.picture);
    const QImage ours = alone.Pixels();
    EXPECT_EQ(Differences(again, ours), 0) << Diagram(again, ours);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RoundSweepTest,
    testing::Values(Sweep{false, Way::pen, "roundrect-sweep-pen.png", {}},
                    Sweep{false, Way::nullPen, "roundrect-sweep-nullpen.png", {}},
                    Sweep{false, Way::nullBrush, "roundrect-sweep-nullbrush.png", {}},
                    Sweep{false, Way::region, "roundrect-sweep-region.png", {kRoundRegion, "round-recheck-roundrect-region.png"}},
                    Sweep{true, Way::pen, "ellipse-sweep-pen.png", {kEllipseDrawn, "round-recheck-ellipse-pen.png"}},
                    Sweep{true, Way::nullPen, "ellipse-sweep-nullpen.png", {kEllipseDrawn, "round-recheck-ellipse-nullpen.png"}},
                    Sweep{true, Way::nullBrush, "ellipse-sweep-nullbrush.png", {}},
                    Sweep{true, Way::region, "ellipse-sweep-region.png", {kEllipseRegion, "round-recheck-ellipse-region.png"}}));

// Wide pens on rounded rectangles run through the corners' quadrant points and the straight
// sides between them, cosmetic or inside the frame.
TEST(RoundRectWideTest, WidePensFollowTheCornersAsGdisDo)
{
    static const int corners[6] = {3, 7, 11, 15, 21, 30};
    static const int pens[4] = {2, 3, 5, 7};
    Canvas canvas(720, 240);
    HDC dc = canvas.dc();
    Selected grey(dc, CreateSolidBrush(RGB(192, 192, 192)));
    {
        Selected pen(dc, CreatePen(PS_SOLID, 3, RGB(0, 0, 0)));
        RoundRect(dc, 8, 52, 61, 91, 21, 15);
    }
    for (int inside = 0; inside < 2; ++inside)
        for (int j = 0; j < 4; ++j) {
            Selected pen(dc, CreatePen(inside ? PS_INSIDEFRAME : PS_SOLID, pens[j], RGB(0, 0, 0)));
            for (int i = 0; i < 6; ++i) {
                const int x = 72 + inside * 336 + i * 48, y = 8 + j * 56;
                RoundRect(dc, x, y, x + 40, y + 30 + (i % 3), corners[i], corners[(i + j) % 6]);
            }
        }
    const QImage expected = Reference("roundrect-wide.png");
    const QImage actual = canvas.Pixels();
    const QRect single(0, 44, 70, 56);
    EXPECT_EQ(Differences(expected, actual, single), 0) << Diagram(expected, actual, single);
    for (int inside = 0; inside < 2; ++inside)
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 6; ++i) {
                // This cell's picture shows a brush pixel of what was drawn before; it is made
                // again alone below.
                if (inside && pens[j] == 7 && corners[i] == 7)
                    continue;
                const QRect area(68 + inside * 336 + i * 48, 4 + j * 56, 48, 42);
                EXPECT_EQ(Differences(expected, actual, area), 0)
                    << "pen " << pens[j] << (inside ? " inside" : "") << ", corner " << corners[i] << " x "
                    << corners[(i + j) % 6] << Diagram(expected, actual, area);
            }

    Canvas alone(64, 48);
    Selected aloneBrush(alone.dc(), CreateSolidBrush(RGB(192, 192, 192)));
    Selected alonePen(alone.dc(), CreatePen(PS_INSIDEFRAME, 7, RGB(0, 0, 0)));
    RoundRect(alone.dc(), 8, 8, 48, 39, 7, 21);
    const QImage again = Reference("round-recheck-roundrect-wide.png");
    const QImage ours = alone.Pixels();
    EXPECT_EQ(Differences(again, ours), 0) << Diagram(again, ours);
}

}  // namespace round_sweep_tests
