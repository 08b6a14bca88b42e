// A glyph's outline as GDI's GetGlyphOutline records describe it, shared by the outline calls
// and by text drawn into paths. Internal to platform/gdi.
#pragma once

#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/GdiTypes.h"

struct GlyphPoint {
    double x, y;
};

// A run of one primitive: TT_PRIM_LINE points, TT_PRIM_QSPLINE control points ending on the
// curve (implied points halfway between consecutive controls), or TT_PRIM_CSPLINE triples.
struct GlyphRecord {
    WORD type;
    std::vector<GlyphPoint> points;
};

// A closed contour from its start point; the closing line back to the start is implied.
struct GlyphContour {
    GlyphPoint start;
    std::vector<GlyphRecord> records;
};

// The font's contours in GDI's order and grouping; PostScript cubics become quadratic pairs.
std::vector<GlyphContour> GlyphContours(const FontGlyphOutline& outline);
// The quadratic records as cubic Bezier records (GGO_BEZIER).
void GlyphContoursToBezier(std::vector<GlyphContour>& contours);
