// The segment-list outline moved, mirrored, turned, stretched, rotated and skewed as a whole.
#include "core/DrawUtils.h"
#include "curves/ShapeCurve.h"

namespace {

// Four points with an x and a y each. Point k of segment i starts at i * 8 + 2 * k, so the end of
// segment 1 is kept at 14 and 15.
constexpr int kCachedPerSegment = 8;

POINT* PointsOf(CBezierSegment& s, int k)
{
    POINT* points[] = {&s.start, &s.control1, &s.control2, &s.end};
    return points[k];
}

}  // namespace

template <class Change>
void CShapeCurve::ForEachPoint(Change change)
{
    for (int i = 0; i < GetSegmentCount(); ++i)
        for (int k = 0; k < 4; ++k)
            change(*PointsOf(*GetSegment(i), k), i * kCachedPerSegment + 2 * k);
}

void CShapeCurve::MoveBy(int dx, int dy)
{
    ForEachPoint([&](POINT& p, int) {
        p.x += dx;
        p.y += dy;
    });
}

void CShapeCurve::Mirror(int cx, int cy, BOOL horizontal)
{
    ForEachPoint([&](POINT& p, int) {
        if (horizontal)
            p.x = 2 * cx - p.x;
        else
            p.y = 2 * cy - p.y;
    });
}

void CShapeCurve::Rotate90(int cx, int cy, BOOL clockwise)
{
    ForEachPoint([&](POINT& p, int) {
        // The old point is kept because p.x is overwritten before p.y is worked out from it. About
        // (0, 0), the point (10, 0) goes to (0, -10) clockwise and to (0, 10) otherwise.
        const POINT old = p;
        if (clockwise) {
            p.x = cx + old.y - cy;
            p.y = cy + cx - old.x;
        } else {
            p.x = cx + cy - old.y;
            p.y = cy + old.x - cx;
        }
    });
}

void CShapeCurve::Stretch(int anchorX, int anchorY, int growX, int growY, const CRect& source)
{
    // Normalizing a copy keeps the width and height from being negative and leaves the caller's
    // rectangle alone.
    CRect rect = source;
    rect.NormalizeRect();
    ForEachPoint([&](POINT& p, int) {
        CDrawUtils::ScalePoints(&p, 1, anchorX, anchorY, growX, growY, rect.Width(), rect.Height());
    });
}

void CShapeCurve::BeginTransform(int cx, int cy)
{
    EndTransform();
    transformCache = new double[static_cast<size_t>(GetSegmentCount()) * kCachedPerSegment + 1];
    ForEachPoint([&](POINT& p, int at) {
        transformCache[at] = static_cast<double>(p.x) - cx;
        // The y offset is negated so that v grows upwards; RotatePoint and SkewPoint turn it back
        // by subtracting from cy.
        transformCache[at + 1] = -(static_cast<double>(p.y) - cy);
    });
}

void CShapeCurve::EndTransform()
{
    delete[] transformCache;
    transformCache = nullptr;
}

static void RotatePoint(POINT& p, double u, double v, double cosine, double sine, int cx, int cy)
{
    // The cast cuts towards zero: u = 10, v = 0 with cosine 0.866 and sine 0.5 gives cx + 8 and cy
    // - 5.
    p.x = cx + static_cast<LONG>(cosine * u - sine * v);
    p.y = cy - static_cast<LONG>(sine * u + cosine * v);
}

static void SkewPoint(POINT& p, double u, double v, double tangent, BOOL horizontal, int cx, int cy)
{
    if (horizontal)
        p.x = cx + static_cast<LONG>(v * tangent) + static_cast<LONG>(u);
    else
        p.y = cy - static_cast<LONG>(v) - static_cast<LONG>(tangent * u);
}

// Each call starts from the offsets BeginTransform stored, so angles do not add up and rounding
// does not build up during a drag. The segment count must stay as it was then, since the cache is
// sized and indexed by it.
void CShapeCurve::RotateFromCache(double cosine, double sine, int cx, int cy)
{
    // Without a cache there is nothing to rotate from.
    if (!transformCache)
        return;
    ForEachPoint([&](POINT& p, int at) {
        RotatePoint(p, transformCache[at], transformCache[at + 1], cosine, sine, cx, cy);
    });
}

// Works from the current points, so repeated calls add up, and so does their rounding.
void CShapeCurve::Rotate(double cosine, double sine, int cx, int cy)
{
    ForEachPoint([&](POINT& p, int) {
        RotatePoint(p, static_cast<double>(p.x) - cx, -(static_cast<double>(p.y) - cy), cosine, sine, cx, cy);
    });
}

void CShapeCurve::SkewFromCache(int cx, int cy, double tangent, BOOL horizontal)
{
    if (!transformCache)
        return;
    ForEachPoint([&](POINT& p, int at) {
        SkewPoint(p, transformCache[at], transformCache[at + 1], tangent, horizontal, cx, cy);
    });
}

void CShapeCurve::Skew(int cx, int cy, double tangent, BOOL horizontal)
{
    ForEachPoint([&](POINT& p, int) {
        SkewPoint(p, static_cast<double>(p.x) - cx, -(static_cast<double>(p.y) - cy), tangent, horizontal, cx, cy);
    });
}
