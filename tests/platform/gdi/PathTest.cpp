/*
 * Checks the path functions against paths recorded from GDI and against expected pixels. A test
 * builds a path between BeginPath and EndPath, with drawing calls or through AddPolygon, then
 * reads it with PathOf or uses it for filling, stroking, clipping or a region. The recorded text
 * is parsed into the same PathPoint form, so two paths compare with one equality. Order matters: a
 * path can be read only after EndPath, and a call that uses it up removes it, so any reading has
 * to come first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "tests/platform/gdi/RegionTestSupport.h"

namespace path_tests {

using namespace region_test;

// Expected numbers come from tests/data/gdi/path-calls.c run against GDI (path-calls.txt).

namespace {

// `type` keeps the PT_CLOSEFIGURE bit, so two paths with equal points but different closing are
// unequal: a closing line is 2 | 1 = 3, a plain one 2.
struct PathPoint {
    int x, y, type;
    bool operator==(const PathPoint& o) const { return x == o.x && y == o.y && type == o.type; }
};

// Prints a point in the notation of the reference files, so a failed comparison can be matched
// with them directly.
std::ostream& operator<<(std::ostream& out, const PathPoint& p)
{
    return out << p.x << "," << p.y << "/" << p.type;
}

// The first GetPath call only counts the points. Both -1 (no finished path) and 0 (an empty one)
// give an empty vector, so tests that care about the difference call GetPath themselves.
std::vector<PathPoint> PathOf(HDC dc)
{
    int count = GetPath(dc, nullptr, nullptr, 0);
    std::vector<PathPoint> path;
    if (count <= 0)
        return path;
    std::vector<POINT> points(count);
    std::vector<BYTE> types(count);
    EXPECT_EQ(GetPath(dc, points.data(), types.data(), count), count);
    for (int i = 0; i < count; ++i)
        path.push_back({points[i].x, points[i].y, types[i]});
    return path;
}

// The recorded path on the line of a reference file that starts with `key`:
// "<key>: x,y/type ...".
std::vector<PathPoint> RecordedPath(const std::string& file, const std::string& key)
{
    // The points follow the first colon. Words that do not have the form x,y/type are left out of
    // the result.
    std::string line = ReferenceLine(file, key);
    std::vector<PathPoint> path;
    std::istringstream in(line.substr(line.find(':') + 1));
    std::string item;
    while (in >> item) {
        PathPoint p;
        if (std::sscanf(item.c_str(), "%d,%d/%d", &p.x, &p.y, &p.type) == 3)
            path.push_back(p);
    }
    return path;
}

// The recorded path of a case in path-calls.txt: "<name> n=<count>: x,y/type ...".
std::vector<PathPoint> ReferencePath(const std::string& name)
{
    // The " n=" after the name keeps "rect" from also matching the line of "rect-cw".
    return RecordedPath("path-calls.txt", name + " n=");
}

// A point counts as one pixel, so the far corner is inclusive: points from x 15 to 85 give a right
// edge of 85. For a Bézier the control points count, not the curve's true extent. An empty path
// gives a null rectangle.
QRect BoundsOf(const std::vector<PathPoint>& path)
{
    QRect bounds;
    for (const PathPoint& p : path)
        bounds |= QRect(p.x, p.y, 1, 1);
    return bounds;
}


// A closed figure built through the helpers the drawing calls use while a path is open.
void AddPolygon(HDC handle, const std::vector<POINT>& points)
{
    // The handle must be valid and `points` not empty, since both are used unchecked. Closing adds
    // no point, so a triangle stays at three.
    GdiDC& dc = *GdiCheckDC(handle);
    GdiPathMoveTo(dc, QPointF(points[0].x, points[0].y));
    for (size_t i = 1; i < points.size(); ++i)
        GdiPathLineTo(dc, QPointF(points[i].x, points[i].y));
    GdiPathCloseFigure(dc);
}

// End caps and joins apply only to geometric pens. The caller owns the pen and has to select it
// out of the device context before deleting it.
HPEN GeometricPen(DWORD capAndJoin, DWORD width)
{
    LOGBRUSH brush = {BS_SOLID, 0, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | capAndJoin, width, &brush, 0, nullptr);
}

// The path's pixels through PathToRegion (which ends the path).
QRect RegionBoxOfPath(HDC dc)
{
    // The path is gone after this call, so a test that also wants its points must read them
    // beforehand.
    HRGN region = PathToRegion(dc);
    RECT box = {0, 0, 0, 0};
    GetRgnBox(region, &box);
    DeleteObject(region);
    // A RECT ends before its right and bottom edges, while this QRect constructor takes the last
    // pixel inside: right 85 becomes 84.
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

}  // namespace

TEST(PathTest, PathCallsNeedThePathInTheRightState)
{
    Surface surface(20, 20);
    HDC dc = surface.dc();
    // -1 means that there is no finished path; an empty one gives 0, as further down.
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    EXPECT_FALSE(EndPath(dc));
    EXPECT_FALSE(CloseFigure(dc));
    // Aborting succeeds even when there is nothing to abort, unlike the other calls here.
    EXPECT_TRUE(AbortPath(dc));
    EXPECT_FALSE(FillPath(dc));
    EXPECT_FALSE(StrokePath(dc));
    EXPECT_FALSE(FlattenPath(dc));
    EXPECT_FALSE(WidenPath(dc));
    EXPECT_EQ(PathToRegion(dc), nullptr);
    EXPECT_FALSE(SelectClipPath(dc, RGN_COPY));

    ASSERT_TRUE(BeginPath(dc));
    AddPolygon(dc, {{2, 2}, {10, 2}, {10, 10}});
    // While open: figures may be closed, but nothing reads or uses the path.
    EXPECT_TRUE(CloseFigure(dc));
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    EXPECT_FALSE(FillPath(dc));
    EXPECT_EQ(PathToRegion(dc), nullptr);
    ASSERT_TRUE(EndPath(dc));
    EXPECT_FALSE(EndPath(dc));
    EXPECT_FALSE(CloseFigure(dc));
    // The three corners only: neither closing the figure twice nor ending the path added a point.
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), 3);
    // Using the path uses it up.
    EXPECT_TRUE(FillPath(dc));
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    EXPECT_FALSE(FillPath(dc));

    // BeginPath throws the old path away; AbortPath too.
    BeginPath(dc);
    AddPolygon(dc, {{2, 2}, {10, 2}, {10, 10}});
    BeginPath(dc);
    EndPath(dc);
    // 0 instead of 3 shows that the second BeginPath dropped the triangle, although that path had
    // not been ended.
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), 0);
    AbortPath(dc);
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    EXPECT_FALSE(BeginPath(nullptr));
}

TEST(PathTest, AnEllipseIsAMoveAndFourClosedBeziers)
{
    Surface surface(100, 100);
    HDC dc = surface.dc();
    BeginPath(dc);
    Ellipse(dc, 10, 20, 50, 40);
    EndPath(dc);
    const std::vector<PathPoint> path = PathOf(dc);
    const std::vector<PathPoint> gdi = ReferencePath("ellipse");
    // One move and four curves of three points each: 1 + 4 * 3 = 13.
    ASSERT_EQ(path.size(), 13u);
    ASSERT_EQ(gdi.size(), 13u);
    // Types, start point and bounds must equal GDI's. The other control points are not compared
    // one by one, so they may differ within those bounds.
    for (size_t i = 0; i < path.size(); ++i)
        EXPECT_EQ(path[i].type, gdi[i].type) << i;
    EXPECT_EQ(path[0], gdi[0]);
    EXPECT_EQ(BoundsOf(path), BoundsOf(gdi));
}

TEST(PathTest, ARectangleIsAClosedFigureOfFourPoints)
{
    Surface surface(100, 100);
    HDC dc = surface.dc();
    BeginPath(dc);
    Rectangle(dc, 10, 20, 50, 40);
    EndPath(dc);
    EXPECT_EQ(PathOf(dc), ReferencePath("rect"));
    // The second rectangle reverses both the arc direction and the order of its corners, and the
    // result must still be the recorded one.
    SetArcDirection(dc, AD_CLOCKWISE);
    BeginPath(dc);
    Rectangle(dc, 50, 40, 10, 20);
    EndPath(dc);
    EXPECT_EQ(PathOf(dc), ReferencePath("rect-cw"));
}

TEST(PathTest, FiguresStartAtTheLastMoveOrElseTheCurrentPosition)
{
    Surface surface(100, 100);
    HDC dc = surface.dc();
    // The position is set before BeginPath, so the path itself contains no move, and its first
    // figure has to pick up (5, 5) from the device context.
    MoveToEx(dc, 5, 5, nullptr);
    BeginPath(dc);
    LineTo(dc, 30, 30);
    LineTo(dc, 40, 10);
    EndPath(dc);
    EXPECT_EQ(PathOf(dc), ReferencePath("lineto-nomove"));

    // Moves not followed by drawing leave nothing behind.
    BeginPath(dc);
    MoveToEx(dc, 10, 10, nullptr);
    MoveToEx(dc, 20, 20, nullptr);
    LineTo(dc, 30, 30);
    MoveToEx(dc, 1, 1, nullptr);
    EndPath(dc);
    EXPECT_EQ(PathOf(dc), ReferencePath("moves"));

    // After CloseFigure the next line starts a figure where the pen is.
    BeginPath(dc);
    MoveToEx(dc, 10, 10, nullptr);
    LineTo(dc, 30, 30);
    CloseFigure(dc);
    // Closing a figure that is already closed succeeds and must not change the recorded result.
    EXPECT_TRUE(CloseFigure(dc));
    LineTo(dc, 50, 10);
    EndPath(dc);
    EXPECT_EQ(PathOf(dc), ReferencePath("close-then-line"));
}

TEST(PathTest, FlatteningAKnownBezierGivesGdisPoints)
{
    Surface surface(100, 100);
    HDC dc = surface.dc();
    BeginPath(dc);
    MoveToEx(dc, 0, 0, nullptr);
    const POINT curve[3] = {{0, 100}, {100, 100}, {100, 0}};
    PolyBezierTo(dc, curve, 3);
    EndPath(dc);
    // The control points are compared first because FlattenPath replaces them in place with line
    // points.
    EXPECT_EQ(PathOf(dc), ReferencePath("bezier"));
    ASSERT_TRUE(FlattenPath(dc));
    EXPECT_EQ(PathOf(dc), ReferencePath("bezier-flat"));
    BeginPath(dc);
    MoveToEx(dc, 10, 10, nullptr);
    const POINT smaller[3] = {{10, 60}, {60, 60}, {60, 10}};
    PolyBezierTo(dc, smaller, 3);
    EndPath(dc);
    ASSERT_TRUE(FlattenPath(dc));
    EXPECT_EQ(PathOf(dc), ReferencePath("bezier50-flat"));
}

namespace {

// The control points of case `i` of bezier-points.c, inside a size x size square.
void BezierCase(int i, int size, POINT p[4])
{
    for (int k = 0; k < 4; ++k) {
        p[k].x = (i * (17 + 6 * k) + k * 41 + 5) % (size + 1);
        p[k].y = (i * (29 + 10 * k) + k * 23 + 13) % (size + 1);
    }
}

// The recorded path of "<name> <index> n=...:" in bezier-points.txt.
std::vector<PathPoint> RecordedFlatPath(const std::string& name, int index)
{
    // The text after the index keeps case 1 from matching the lines of cases 10 to 19.
    return RecordedPath("bezier-points.txt", name + " " + std::to_string(index) + " n=");
}

}  // namespace

TEST(PathTest, FlattenPathCutsCurvesWhereGdiDoes)
{
    // Ellipses, rounded rectangles, pies and single curves of many sizes (bezier-points.c).
    Surface surface(400, 300);
    HDC dc = surface.dc();
    // Runs `draw` inside a path, flattens it and returns its points. The path stays in the device
    // context until the next BeginPath discards it. Because the lambda returns a value, only the
    // non-fatal EXPECT macros can be used in it.
    auto flattened = [dc](const std::function<void()>& draw) {
        BeginPath(dc);
        draw();
        EndPath(dc);
        EXPECT_TRUE(FlattenPath(dc));
        return PathOf(dc);
    };
    // The ellipses grow from 4 by 3 units at i = 0 to 199 by 168 at i = 15, so both tiny and large
    // curves are cut.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(flattened([&] { Ellipse(dc, 10 + i, 20, 14 + i + i * 13, 23 + i * 11); }), RecordedFlatPath("ellipse", i))
            << "ellipse " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(flattened([&] { RoundRect(dc, 5, 7, 40 + i * 19, 30 + i * 9, 6 + i * 5, 4 + i * 7); }),
                  RecordedFlatPath("roundrect", i))
            << "roundrect " << i;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(flattened([&] { Pie(dc, 3, 4, 60 + i * 23, 40 + i * 17, 100 - i * 31, i * 13, i * 7, 90 - i * 11); }),
                  RecordedFlatPath("pie", i))
            << "pie " << i;
    for (int i = 0; i < 40; ++i) {
        POINT p[4];
        // The size runs through 20, 60, ... 300 and starts again after eight cases, so each size
        // gets five different curves.
        BezierCase(i, 20 + (i % 8) * 40, p);
        EXPECT_EQ(flattened([&] {
                      MoveToEx(dc, p[0].x, p[0].y, nullptr);
                      // PolyBezierTo takes its start from the current position, so p[0] goes to
                      // MoveToEx and only the other three points are passed.
                      PolyBezierTo(dc, p + 1, 3);
                  }),
                  RecordedFlatPath("curve", i))
            << "curve " << i;
    }
}

TEST(PathTest, WideningALineWithATenUnitGeometricPen)
{
    Surface surface(100, 100);
    HDC dc = surface.dc();
    struct Case {
        DWORD style;
        QRect bounds;   // of the widened path's points
    };
    const Case cases[] = {
        {PS_ENDCAP_FLAT | PS_JOIN_MITER, BoundsOf(ReferencePath("widen-flat"))},
        {PS_ENDCAP_ROUND | PS_JOIN_ROUND, BoundsOf(ReferencePath("widen-round"))},
        // Square ends reach half the width beyond the ends.
        {PS_ENDCAP_SQUARE | PS_JOIN_MITER, QRect(QPoint(15, 25), QPoint(85, 35))},
    };
    for (const Case& c : cases) {
        HPEN pen = GeometricPen(c.style, 10);
        HGDIOBJ old = SelectObject(dc, pen);
        BeginPath(dc);
        MoveToEx(dc, 20, 30, nullptr);
        LineTo(dc, 80, 30);
        EndPath(dc);
        ASSERT_TRUE(WidenPath(dc));
        const std::vector<PathPoint> path = PathOf(dc);
        ASSERT_GE(path.size(), 4u);
        EXPECT_EQ(BoundsOf(path), c.bounds) << c.style;
        // A widened path consists of moves and lines only. The closing bit is masked out first
        // because it may be set on a line's type.
        for (const PathPoint& p : path)
            EXPECT_TRUE(p.type == PT_MOVETO || (p.type & ~PT_CLOSEFIGURE) == PT_LINETO) << p;
        EXPECT_EQ(path.back().type & PT_CLOSEFIGURE, PT_CLOSEFIGURE);
        // The pen must be out of the device context before it is deleted, since GDI does not
        // delete a selected pen.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    EXPECT_EQ(ReferenceLine("path-calls.txt", "round box "), "15 25 85 35");
    HPEN round = GeometricPen(PS_ENDCAP_ROUND | PS_JOIN_ROUND, 10);
    HGDIOBJ old = SelectObject(dc, round);
    BeginPath(dc);
    MoveToEx(dc, 20, 30, nullptr);
    LineTo(dc, 80, 30);
    EndPath(dc);
    WidenPath(dc);
    // The widened path's points reach 85 and 35, but a region leaves out its right and bottom
    // edges, so the last pixels are 84 and 34.
    EXPECT_EQ(RegionBoxOfPath(dc), QRect(QPoint(15, 25), QPoint(84, 34)));

    // A mitred corner: the outline's outer corner is where the pen's edges meet.
    HPEN mitred = GeometricPen(PS_ENDCAP_FLAT | PS_JOIN_MITER, 10);
    // `old` still holds the pen from before the round one, so the single SelectObject at the end
    // releases both pens for deletion.
    SelectObject(dc, mitred);
    BeginPath(dc);
    MoveToEx(dc, 20, 30, nullptr);
    LineTo(dc, 80, 30);
    LineTo(dc, 80, 70);
    EndPath(dc);
    WidenPath(dc);
    EXPECT_EQ(BoundsOf(PathOf(dc)), BoundsOf(ReferencePath("widen-miter")));
    SelectObject(dc, old);
    DeleteObject(round);
    DeleteObject(mitred);
}

TEST(PathTest, GetPathGivesLogicalPointsOfTheDevicePixels)
{
    Surface surface(100, 100);
    HDC dc = surface.dc();
    // The mode has to be set first, because the extents below take effect only in the mapping
    // modes that allow scaling.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 3, 3, nullptr);
    // The negative extent makes y run upwards, and the origin at 99 puts logical 0 on the bottom
    // row. A logical point becomes x * 2 / 3 and 99 - y * 2 / 3.
    SetViewportExtEx(dc, 2, -2, nullptr);
    SetViewportOrgEx(dc, 0, 99, nullptr);
    BeginPath(dc);
    MoveToEx(dc, 10, 10, nullptr);
    LineTo(dc, 31, 20);
    LineTo(dc, 11, 41);
    EndPath(dc);
    // The points went to whole device pixels: (11, 41) is (7, 72) and comes back as (10, 40).
    EXPECT_EQ(PathOf(dc), ReferencePath("mapped"));
}

TEST(PathTest, FillPathAndPathToRegionCoverThePolygonPixels)
{
    // The star of tests/data/gdi/polygon-regions.c, filled with WINDING.
    const std::vector<POINT> star = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    const auto reference = ReferenceLines("polygon-regions.txt");
    const QRegion gdi = PixelsOfRects(Numbers(reference.back()[2].substr(6)));
    // Without this check, a reference that parsed to nothing would equal an empty result and the
    // test would pass for no reason.
    ASSERT_FALSE(gdi.isEmpty());

    Surface surface(24, 24);
    HDC dc = surface.dc();
    SetPolyFillMode(dc, WINDING);
    BeginPath(dc);
    AddPolygon(dc, star);
    EndPath(dc);
    HRGN region = PathToRegion(dc);
    ASSERT_NE(region, nullptr);
    EXPECT_PIXELS(PixelsOf(region), gdi);
    // PathToRegion used the path up, so the star is built again for FillPath.
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    DeleteObject(region);

    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    BeginPath(dc);
    AddPolygon(dc, star);
    EndPath(dc);
    ASSERT_TRUE(FillPath(dc));
    EXPECT_PIXELS(surface.Painted(), gdi);

    // With ALTERNATE the star's middle stays empty; open figures are closed for filling.
    surface.Clear();
    SetPolyFillMode(dc, ALTERNATE);
    BeginPath(dc);
    GdiDC& gdc = *GdiCheckDC(dc);
    GdiPathMoveTo(gdc, QPointF(10, 0));
    // No closing call follows, so the figure stays open, and filling has to supply the last side
    // itself.
    for (size_t i = 1; i < star.size(); ++i)
        GdiPathLineTo(gdc, QPointF(star[i].x, star[i].y));
    EndPath(dc);
    FillPath(dc);
    HRGN alternate = CreatePolygonRgn(star.data(), int(star.size()), ALTERNATE);
    EXPECT_PIXELS(surface.Painted(), PixelsOf(alternate));
    // The outline winds round the middle twice. An even count is outside for ALTERNATE, while
    // WINDING fills it because the count is not zero.
    EXPECT_FALSE(surface.Painted().contains(QPoint(10, 10)));
    DeleteObject(alternate);
}

TEST(PathTest, SelectClipPathCombinesThePathWithTheClip)
{
    Surface surface(40, 30);
    HDC dc = surface.dc();
    BeginPath(dc);
    AddPolygon(dc, {{5, 5}, {25, 5}, {25, 20}, {5, 20}});
    EndPath(dc);
    // 0 is not one of the region modes, so the call is refused.
    EXPECT_FALSE(SelectClipPath(dc, 0));
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), 4);   // a refused call keeps the path
    ASSERT_TRUE(SelectClipPath(dc, RGN_COPY));
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1)),
              QRect(QPoint(5, 5), QPoint(24, 19)));

    BeginPath(dc);
    // The strip cuts the clip rectangle from top to bottom and leaves two pieces, hence
    // COMPLEXREGION. (12, 10) lies in the strip, (9, 10) just left of it.
    AddPolygon(dc, {{10, 0}, {15, 0}, {15, 30}, {10, 30}});
    EndPath(dc);
    ASSERT_TRUE(SelectClipPath(dc, RGN_DIFF));
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_FALSE(PtVisible(dc, 12, 10));
    EXPECT_TRUE(PtVisible(dc, 9, 10));
}

TEST(PathTest, StrokePathDrawsTheOutlineOnly)
{
    Surface surface(20, 20);
    HDC dc = surface.dc();
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    BeginPath(dc);
    AddPolygon(dc, {{2, 2}, {12, 2}, {12, 12}, {2, 12}});
    EndPath(dc);
    ASSERT_TRUE(StrokePath(dc));
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);
    EXPECT_EQ(surface.Pixel(2, 2), 0u);
    EXPECT_EQ(surface.Pixel(7, 2), 0u);
    EXPECT_EQ(surface.Pixel(2, 7), 0u);   // the closing side
    EXPECT_EQ(surface.Pixel(7, 7), 0xFFFFFFu);
    // Covers pixels 4 to 9 both ways, well inside the outline at 2 and 12, so a stray fill by the
    // brush would show.
    EXPECT_TRUE(surface.Painted().intersected(QRect(4, 4, 6, 6)).isEmpty());

    surface.Clear();
    SelectObject(dc, GetStockObject(GRAY_BRUSH));
    BeginPath(dc);
    AddPolygon(dc, {{2, 2}, {12, 2}, {12, 12}, {2, 12}});
    EndPath(dc);
    ASSERT_TRUE(StrokeAndFillPath(dc));
    EXPECT_EQ(surface.Pixel(2, 2), 0u);
    // Neither white nor black: the inside was painted, and with the gray brush, not the black pen.
    EXPECT_NE(surface.Pixel(7, 7), 0xFFFFFFu);
    EXPECT_NE(surface.Pixel(7, 7), 0u);
    SelectObject(dc, old);
}

TEST(PathTest, DegenerateInput)
{
    Surface surface(20, 20);
    HDC dc = surface.dc();
    BeginPath(dc);
    AddPolygon(dc, {{2, 2}, {10, 2}, {10, 10}});
    EndPath(dc);
    POINT points[3];
    BYTE types[3];
    // The path has three points and the buffer room for two, so the call fails instead of
    // returning part of the path.
    EXPECT_EQ(GetPath(dc, points, types, 2), -1);
    EXPECT_EQ(GetPath(dc, nullptr, types, 3), -1);
    EXPECT_EQ(GetPath(dc, points, types, 3), 3);
    EXPECT_EQ(types[0], PT_MOVETO);
    // The closing side is a flag on the last point, 2 | 1 = 3, and the start point is not
    // repeated.
    EXPECT_EQ(types[2], PT_LINETO | PT_CLOSEFIGURE);
    // Flattening a path without curves changes nothing.
    ASSERT_TRUE(FlattenPath(dc));
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), 3);
    // The null pen widens nothing, and the path stays.
    HGDIOBJ old = SelectObject(dc, GetStockObject(NULL_PEN));
    EXPECT_FALSE(WidenPath(dc));
    EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), 3);
    SelectObject(dc, old);

    // An empty path gives an empty region and fills nothing.
    BeginPath(dc);
    EndPath(dc);
    HRGN empty = PathToRegion(dc);
    // An empty path still gives a real region handle, which has to be deleted; a null handle would
    // mean there was no finished path.
    ASSERT_NE(empty, nullptr);
    RECT box;
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    DeleteObject(empty);
    BeginPath(dc);
    CloseFigure(dc);
    GdiPathLineTo(*GdiCheckDC(dc), QPointF(5, 5));   // a line from the current position (0, 0)
    EndPath(dc);
    // The path holds a single line, which encloses no area, so the call succeeds without painting
    // a pixel.
    EXPECT_TRUE(FillPath(dc));
    EXPECT_TRUE(surface.Painted().isEmpty());
    EXPECT_EQ(GetPath(nullptr, nullptr, nullptr, 0), -1);
}

}  // namespace path_tests
