// GDI's raster rules as pixel rectangles in device space: one-pixel lines, polygon fills and
// ellipse rows. The drawing calls hand the rectangles to QPainter, whose aliased fills of whole
// pixels are exact, so that the pixels are GDI's whatever Qt's own rasteriser would choose.
#pragma once

#include <vector>

#include <QPoint>
#include <QPointF>
#include <QRect>

// A cosmetic pen's dash pattern: lengths in pixels, dash first, and the position reached.
struct GdiLineStyle {
    const int* lengths = nullptr;
    int count = 0;
    int period = 0;
    int position = 0;   // pixels into the pattern; each pixel along the major axis advances it
    bool On() const;    // whether the pixel at `position` is a dash
};

// The pixels of a one-pixel line from `from` to `to`: Bresenham's, ties rounded toward smaller
// coordinates, the last pixel left out (`includeLast` keeps it; `skipFirst` leaves out the first
// too, for lines that start on a pixel already drawn). Runs along the major axis go to `dashes`;
// with a style, gap pixels go to `gaps` (may be NULL). Only pixels inside `visible` are produced,
// but the style advances over the whole line.
void GdiScanLine(QPoint from, QPoint to, const QRect& visible, std::vector<QRect>* dashes,
                 std::vector<QRect>* gaps = nullptr, GdiLineStyle* style = nullptr, bool includeLast = false,
                 bool skipFirst = false);

// The rows of polygons filled by GDI's rule: row y is sampled at y, an edge counts from its upper
// end and not at its lower one, and a span runs from ceil(left crossing) up to but not including
// ceil(right crossing); alternate or winding over all polygons together. Vertices may be
// fractional. Spans are clipped to `visible` and appended to `spans`.
void GdiScanPolygons(const std::vector<std::vector<QPointF>>& polygons, bool winding, const QRect& visible,
                     std::vector<QRect>* spans);

// The union of what GdiScanPolygons gives each polygon on its own, in one scan: the rows of a
// pixel filled by any one polygon's rule (winding[i] for polygon i: winding, else alternate).
// Each span of the union is given once.
void GdiScanPolygonUnion(const std::vector<std::vector<QPointF>>& polygons, const std::vector<bool>& winding,
                         const QRect& visible, std::vector<QRect>* spans);

// The union of small polygons of integer device points (up to four points each, as a wide
// outline's pieces come), each filled by `winding` (else alternate), and of `polygons`, each by
// its rule in `rules`: the pixels GdiScanPolygonUnion gives for them all, each span given once.
// Each polygon is scanned on its own into a mask of the pixels they can reach, so that a row
// that hundreds of tiny pieces cross costs what their own pixels cost, not a sort of all their
// edges. The one-pixel lines of `outlines` (may be NULL), closed polygons whose lines run from
// point to point and back to the first, as GdiScanLine gives each line, join the union as well
// when the mask can hold them: false when they were left out (figures too far or too large for
// a mask), for the caller to draw on its own.
bool GdiScanPieceUnion(const std::vector<const std::vector<QPoint>*>& pieces, bool winding,
                       const std::vector<std::vector<QPointF>>& polygons, const std::vector<bool>& rules,
                       const QRect& visible, std::vector<QRect>* spans,
                       const std::vector<const std::vector<QPoint>*>* outlines = nullptr);

// A horizontal span of pixels, left to right inclusive; empty when left > right.
struct GdiRowSpan {
    int left = 0;
    int right = -1;
    bool Empty() const { return left > right; }
};

// The rows firstRow.. firstRow + rowCount - 1 of GDI's ellipse in a width x height pixel box (both
// at least 3, else nothing), as offsets from the box's left edge; rows outside the box are empty.
// Its one-pixel outline is the boundary of these rows.
std::vector<GdiRowSpan> GdiEllipseRows(int width, int height, int firstRow, int rowCount);

// The rows firstRow.. firstRow + rowCount - 1 of a width x height rectangle whose corners are
// those of a cornerWidth x cornerHeight ellipse (clamped to the rectangle; under 2 the corners
// round nothing off), as GDI builds its rounded and elliptic regions and fills rounded
// rectangles and ellipses: each row is as wide as GDI's walk of the corner ellipse found it, the
// tips of narrow corners it never reaches empty.
std::vector<GdiRowSpan> GdiRoundRectRows(int width, int height, int cornerWidth, int cornerHeight, int firstRow,
                                         int rowCount);

// Splits filled rows (row i at y = top + i, offsets from `left`) into the one-pixel boundary
// (pixels with a 4-neighbour outside) and the interior, both as rectangles.
void GdiSplitRows(const std::vector<GdiRowSpan>& rows, int left, int top, std::vector<QRect>* boundary,
                  std::vector<QRect>* interior);
