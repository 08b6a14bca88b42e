// The integer points GDI puts along its curves: the pieces a Bezier is cut into, and the pixels
// of an elliptic arc between two radial lines. Lines drawn through these points, and polygons
// filled from them, give GDI's pixels.
#pragma once

#include <vector>

#include <QPoint>
#include <QRect>

// Cuts the cubic Bezier p[0]..p[3] as GDI does and appends the end of every piece to `out` (the
// start p[0] is not appended). The curve is halved, in sixteenths of a unit with midpoints
// rounded, until both control points lie between the ends along the chord's major axis and
// within a unit of the chord, or after eight halvings. Points may repeat.
void GdiBezierPoints(const QPoint p[4], std::vector<QPoint>* out);

// A cubic Bezier path (1 + 3n points) cut into GDI's points, its start included.
std::vector<QPoint> GdiBezierPolyline(const std::vector<QPoint>& controls);

// The pixels of the elliptic arc inside the box [left, right) x [top, bottom), each a step of one
// pixel from the last, from where the radial line through `start` meets the ellipse up to (but
// not including) where the one through `end` does, counter-clockwise on screen unless
// `clockwise`. Both radial points are relative to the box's centre (left + width / 2,
// top + height / 2). When the two meet the ellipse at the same pixel the arc goes all round.
std::vector<QPoint> GdiArcPoints(int left, int top, int right, int bottom, QPoint start, QPoint end, bool clockwise);

// The closed ring of a rounded rectangle's pixels in the box [left, right) x [top, bottom): the
// quadrants of GDI's ellipse for a cornerWidth x cornerHeight box at its four corners, counter-
// clockwise on screen from the right side, the straight sides left to the lines between them.
std::vector<QPoint> GdiRoundRectPoints(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

// The pixels a solid one-pixel pen gives that ring (an ellipse's when the corners are the whole
// box), each once, as runs along the rows within `visible`, appended to `runs`.
void GdiRoundRectRuns(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight, const QRect& visible,
                      std::vector<QRect>* runs);
