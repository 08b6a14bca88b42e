/*
 * Keeps a copy of each ring with its bounds and answers point tests by counting edge crossings
 * within a ring, then flipping once for each ring that holds the point, so a ring inside another
 * cuts a hole.
 */
#include "effects/OutlineRegion.h"

#include <algorithm>

void COutlineRegion::AddRing(const POINT* points, LONG count)
{
    if (points == nullptr || count < 3)
        return;
    Ring ring;
    ring.points.assign(points, points + count);
    ring.bounds = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINT& p : ring.points) {
        ring.bounds.left = std::min(ring.bounds.left, p.x);
        ring.bounds.top = std::min(ring.bounds.top, p.y);
        ring.bounds.right = std::max(ring.bounds.right, p.x);
        ring.bounds.bottom = std::max(ring.bounds.bottom, p.y);
    }
    m_rings.push_back(std::move(ring));
}

BOOL COutlineRegion::PtInRing(const Ring& ring, LONG x, LONG y)
{
    // A region covers its left and top edges, not its right and bottom ones.
    if (x < ring.bounds.left || x >= ring.bounds.right || y < ring.bounds.top || y >= ring.bounds.bottom)
        return FALSE;
    BOOL inside = FALSE;
    const size_t n = ring.points.size();
    // Sample at the pixel's centre so that a point never lies on a horizontal edge.
    const double px = x + 0.5;
    const double py = y + 0.5;
    // Starting j at the last point closes the ring. Where the first point is repeated at the end,
    // that closing edge has no height and adds no crossing.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = ring.points[i].x, yi = ring.points[i].y;
        const double xj = ring.points[j].x, yj = ring.points[j].y;
        // The ends lie on different sides of py, so yi - yj below cannot be zero.
        if ((yi > py) != (yj > py)) {
            const double cross = xj + (py - yj) * (xi - xj) / (yi - yj);
            if (px < cross)
                inside = !inside;
        }
    }
    return inside;
}

BOOL COutlineRegion::PtInRegion(LONG x, LONG y) const
{
    BOOL inside = FALSE;
    // For a point in a hole both rings answer TRUE, and the second flip brings the result back to
    // FALSE.
    for (const Ring& ring : m_rings)
        if (PtInRing(ring, x, y))
            inside = !inside;
    return inside;
}
