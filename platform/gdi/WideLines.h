// The pixels of a solid geometric pen wider than one pixel along a polyline, as GDI builds them:
// each segment a rectangle (horizontal and vertical ones) or a quadrilateral whose half widths
// are rounded apart on the two sides, square caps stretching the end segments by half the width,
// and round caps and joins an elliptic region of the pen's width centred on the point; miter
// joins fill to where the segments' outer edges meet unless that lies beyond the miter limit,
// when they bevel like bevel joins.
#pragma once

#include <vector>

#include <QPoint>
#include <QRegion>

struct GdiWideLinePen {
    int width = 2;
    enum Cap { round, square, flat } cap = round;
    enum Join { roundJoin, bevel, miter } join = roundJoin;
    double miterLimit = 10;
};

// The pixels of the pen along `points` (a closed figure has no repeated last point), within
// `visible`. Segments of no length are passed over.
QRegion GdiWideLineRegion(const GdiWideLinePen& pen, std::vector<QPoint> points, bool closed, const QRect& visible);
