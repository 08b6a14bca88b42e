#include "platform/gdi/CurvePoints.h"

#include <algorithm>
#include <cstdlib>

namespace {

typedef long long Int64;

// Bezier points are kept in sixteenths of a unit while the curve is cut.
const int fractionBits = 4;
const Int64 unit = Int64(1) << fractionBits;
const int maxHalvings = 8;

Int64 ToFraction(int v)
{
    return Int64(v) * unit;
}

// A sixteenths value rounded to whole units, halves up.
Int64 ToWhole(Int64 v)
{
    const Int64 shifted = v + unit / 2;
    return shifted >= 0 ? shifted / unit : -((-shifted + unit - 1) / unit);
}

struct FracPoint {
    Int64 x, y;
};

// The midpoint GDI takes: the sum plus one, halved toward zero.
FracPoint Middle(const FracPoint& a, const FracPoint& b)
{
    return {(a.x + b.x + 1) / 2, (a.y + b.y + 1) / 2};
}

// Whether `v` lies between the two ends the way GDI checks it.
bool Between(Int64 v, Int64 first, Int64 last)
{
    return v < first ? v >= last : v <= last;
}

// Whether a piece is flat enough to be drawn as its chord.
bool FlatEnough(const FracPoint p[4])
{
    const Int64 dx = p[3].x - p[0].x, dy = p[3].y - p[0].y;
    const bool shallow = std::llabs(dy) <= std::llabs(dx);
    // Measured along the major axis (a) and across it (b).
    auto major = [shallow](const FracPoint& q) { return shallow ? q.x : q.y; };
    auto minor = [shallow](const FracPoint& q) { return shallow ? q.y : q.x; };
    if (!Between(major(p[1]), major(p[0]), major(p[3])) || !Between(major(p[2]), major(p[0]), major(p[3])))
        return false;
    const Int64 run = ToWhole(shallow ? dx : dy);
    if (run == 0)
        return true;
    const Int64 slope = (shallow ? dy : dx) / run;   // sixteenths per unit, toward zero
    for (int i = 1; i <= 2; ++i) {
        const Int64 off = minor(p[i]) - minor(p[0]) - slope * ToWhole(major(p[i]) - major(p[0]));
        if (std::llabs(off) > unit)
            return false;
    }
    return true;
}

void CutBezier(FracPoint p[4], int halvingsLeft, std::vector<QPoint>* out)
{
    if (halvingsLeft == 0 || FlatEnough(p)) {
        out->push_back(QPoint(int(ToWhole(p[3].x)), int(ToWhole(p[3].y))));
        return;
    }
    FracPoint second[4];
    second[3] = p[3];
    second[2] = Middle(p[2], p[3]);
    second[0] = Middle(p[1], p[2]);
    second[1] = Middle(second[0], second[2]);
    p[1] = Middle(p[0], p[1]);
    p[2] = Middle(p[1], second[0]);
    p[3] = Middle(p[2], second[1]);
    second[0] = p[3];
    CutBezier(p, halvingsLeft - 1, out);
    CutBezier(second, halvingsLeft - 1, out);
}

// The first quadrant of GDI's ellipse for a width x height box, from the right end downward (y
// grows down), relative to the box's centre (width / 2, height / 2).
std::vector<QPoint> EllipseQuadrant(int width, int height)
{
    std::vector<QPoint> points;
    const Int64 a = width - 1, b = height - 1;
    const Int64 aStep = 8 * a * a, bStep = 8 * b * b;
    Int64 dx = 4 * b * b * (1 - a);
    Int64 dy = 4 * a * a * (1 + b % 2);
    Int64 err = dx + dy + a * a * (b % 2);
    Int64 x = a, y = height / 2;
    points.reserve(size_t(width / 2 + height / 2 + 2));
    while (x >= width / 2) {
        points.push_back(QPoint(int(x - width / 2), int(y - height / 2)));
        const Int64 twice = 2 * err;
        const Int64 oldDy = dy;
        if (twice >= dx) {
            --x;
            dx += bStep;
            err += dx;
        }
        if (twice <= oldDy) {
            ++y;
            dy += aStep;
            err += dy;
        }
    }
    return points;
}

// Where the radial line through (x, y) (y grows in the arc's direction) leaves the ellipse, as an
// index into the four quadrants laid end to end.
Int64 RadialIndex(const std::vector<QPoint>& q, Int64 x, Int64 y)
{
    const Int64 count = Int64(q.size());
    Int64 i = 0;
    if (y >= 0) {
        if (x >= 0) {
            while (i < count && !(q[size_t(i)].x() * y <= q[size_t(i)].y() * x))
                ++i;
            return i;
        }
        while (i < count && !(q[size_t(i)].x() * y < q[size_t(i)].y() * -x))
            ++i;
        return 2 * count - i;
    }
    if (x >= 0) {
        while (i < count && !(q[size_t(i)].x() * -y <= q[size_t(i)].y() * x))
            ++i;
        return 4 * count - i;
    }
    while (i < count && !(q[size_t(i)].x() * -y < q[size_t(i)].y() * -x))
        ++i;
    return 2 * count + i;
}

}  // namespace

void GdiBezierPoints(const QPoint p[4], std::vector<QPoint>* out)
{
    FracPoint f[4];
    for (int i = 0; i < 4; ++i)
        f[i] = {ToFraction(p[i].x()), ToFraction(p[i].y())};
    CutBezier(f, maxHalvings, out);
}

std::vector<QPoint> GdiBezierPolyline(const std::vector<QPoint>& controls)
{
    std::vector<QPoint> out;
    if (controls.empty())
        return out;
    out.push_back(controls[0]);
    for (size_t i = 0; i + 3 < controls.size(); i += 3)
        GdiBezierPoints(&controls[i], &out);
    return out;
}

namespace {

// The arc of GDI's ellipse for a width x height box at (left, top), its right quadrants moved
// right by `stretchX` and its lower ones down by `stretchY`: a rounded rectangle's corners.
std::vector<QPoint> StretchedArcPoints(int left, int top, int width, int height, int stretchX, int stretchY,
                                       QPoint start, QPoint end, bool clockwise)
{
    std::vector<QPoint> arc;
    if (width <= 0 || height <= 0)
        return arc;
    const std::vector<QPoint> q = EllipseQuadrant(width, height);
    const Int64 count = Int64(q.size());
    if (count == 0)
        return arc;
    // Counter-clockwise arcs are found in the mirror image, where they run clockwise.
    const int flip = clockwise ? 1 : -1;
    const Int64 from = RadialIndex(q, start.x(), Int64(flip) * start.y());
    Int64 to = RadialIndex(q, end.x(), Int64(flip) * end.y());
    if (to <= from)
        to += 4 * count;
    arc.reserve(size_t(to - from));
    const int nearX = left + width / 2 + stretchX, farX = left + width - 1 - width / 2;
    const int nearY = top + height / 2 + stretchY, farY = top + height - 1 - height / 2;
    for (Int64 i = from; i < to; ++i) {
        const int quadrant = int((i / count) % 4);
        const Int64 j = i % count;
        // Odd quadrants run the other way along the first one.
        const QPoint& base = q[size_t(quadrant % 2 ? count - 1 - j : j)];
        const bool onRight = quadrant == 0 || quadrant == 3;
        const bool lower = (quadrant == 0 || quadrant == 1) == clockwise;
        arc.push_back(QPoint(onRight ? nearX + base.x() : farX - base.x(), lower ? nearY + base.y() : farY - base.y()));
    }
    return arc;
}

}  // namespace

std::vector<QPoint> GdiArcPoints(int left, int top, int right, int bottom, QPoint start, QPoint end, bool clockwise)
{
    return StretchedArcPoints(left, top, right - left, bottom - top, 0, 0, start, end, clockwise);
}

void GdiRoundRectRuns(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight, const QRect& visible,
                      std::vector<QRect>* runs)
{
    const int width = right - left, height = bottom - top;
    if (width <= 0 || height <= 0 || cornerWidth <= 0 || cornerHeight <= 0)
        return;
    cornerWidth = std::min(cornerWidth, width);
    cornerHeight = std::min(cornerHeight, height);
    const std::vector<QPoint> q = EllipseQuadrant(cornerWidth, cornerHeight);
    if (q.empty())
        return;
    // The corners' centres, as StretchedArcPoints places the quadrants.
    const int nearX = left + cornerWidth / 2 + (width - cornerWidth), farX = left + cornerWidth - 1 - cornerWidth / 2;
    const int nearY = top + cornerHeight / 2 + (height - cornerHeight), farY = top + cornerHeight - 1 - cornerHeight / 2;
    auto add = [&](int x0, int x1, int y) {
        const QRect run = QRect(QPoint(x0, y), QPoint(x1, y)) & visible;
        if (!run.isEmpty())
            runs->push_back(run);
    };
    // One row of the quadrant (offsets x0..x1 from the centre, dy below it) in all four corners;
    // the extreme row's two halves are joined by the straight side between them.
    const int lastRow = q.back().y();
    auto addRow = [&](int x0, int x1, int dy) {
        const int rightFrom = nearX + x0, rightTo = nearX + x1, leftFrom = farX - x1, leftTo = farX - x0;
        for (int side = 0; side < 2; ++side) {
            const int y = side == 0 ? nearY + dy : farY - dy;
            if (side == 1 && y == nearY + dy)
                break;
            if (dy == lastRow || leftTo + 1 >= rightFrom) {
                add(leftFrom, rightTo, y);
            } else {
                add(leftFrom, leftTo, y);
                add(rightFrom, rightTo, y);
            }
        }
    };
    int from = q.front().x(), to = from, row = q.front().y();
    for (size_t i = 1; i <= q.size(); ++i) {
        if (i < q.size() && q[i].y() == row) {
            from = std::min(from, q[i].x());
            to = std::max(to, q[i].x());
            continue;
        }
        addRow(from, to, row);
        if (i < q.size()) {
            from = to = q[i].x();
            row = q[i].y();
        }
    }
    // The straight sides between the upper and lower corners, at the quadrant's widest point.
    if (nearY - farY > 1) {
        const int widest = q.front().x();
        for (const int x : {nearX + widest, farX - widest}) {
            const QRect side = QRect(QPoint(x, farY + 1), QPoint(x, nearY - 1)) & visible;
            if (!side.isEmpty())
                runs->push_back(side);
            if (nearX + widest == farX - widest)
                break;
        }
    }
}

std::vector<QPoint> GdiRoundRectPoints(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    const int width = right - left, height = bottom - top;
    if (width <= 0 || height <= 0 || cornerWidth <= 0 || cornerHeight <= 0)
        return {};
    cornerWidth = std::min(cornerWidth, width);
    cornerHeight = std::min(cornerHeight, height);
    const QPoint rightEnd(cornerWidth, 0);
    return StretchedArcPoints(left, top, cornerWidth, cornerHeight, width - cornerWidth, height - cornerHeight, rightEnd,
                              rightEnd, false);
}
