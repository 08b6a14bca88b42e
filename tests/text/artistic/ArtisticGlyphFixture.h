// Artistic texts whose glyphs the tests make by hand: contours of straight runs and quadratic
// splines at known twips, so that drawing, conversion and export can be checked point by point
// without a font.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/CharFormat.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphContour.h"
#include "text/artistic/GlyphCurve.h"
#include "text/artistic/GlyphOutline.h"

namespace artistic_glyph_fixture {

struct CurveSketch {
    WORD kind;
    std::vector<POINT> points;
};

struct ContourSketch {
    POINT start;
    std::vector<CurveSketch> curves;
};

// A glyph with these contours and a cell of the advance at the origin, 200 above the baseline
// and 50 below it.
inline CGlyphOutline* MakeGlyph(POINT origin, int advance, const std::vector<ContourSketch>& contours)
{
    auto* pGlyph = new CGlyphOutline;
    const LONG x = origin.x, y = origin.y;
    const POINT points[CGlyphOutline::kPointCount] = {
        {x, y},       {x, y - 200}, {x + advance, y - 200}, {x + advance, y + 50}, {x, y + 50},
        {x, y + 50},  {x, y - 180}, {x, y - 200},           {x + advance, y - 200}, {x, y - 200}};
    std::copy(points, points + CGlyphOutline::kPointCount, pGlyph->m_points);
    pGlyph->AllocateContours(static_cast<int>(contours.size()));
    for (size_t c = 0; c < contours.size(); ++c) {
        CGlyphContour& contour = pGlyph->m_pContours[c];
        contour.m_ptStart = contours[c].start;
        contour.AllocateCurves(static_cast<int>(contours[c].curves.size()));
        for (size_t k = 0; k < contours[c].curves.size(); ++k) {
            CGlyphCurve& curve = contour.m_pCurves[k];
            const CurveSketch& sketch = contours[c].curves[k];
            curve.m_nKind = sketch.kind;
            curve.m_nPointCount = static_cast<WORD>(sketch.points.size());
            curve.m_pPoints = new POINT[sketch.points.size()];
            std::copy(sketch.points.begin(), sketch.points.end(), curve.m_pPoints);
        }
    }
    return pGlyph;
}

// A square of the side at (x, y), clockwise in document axes, as one straight run.
inline ContourSketch Square(LONG x, LONG y, LONG side)
{
    return {{x, y}, {{CGlyphCurve::kLine, {{x + side, y}, {x + side, y + side}, {x, y + side}}}}};
}

// The text with one glyph per byte from the specs, all in one run of the default format.
inline void FillText(CArtisticTextBlock& text, const char* chars, std::initializer_list<CGlyphOutline*> glyphs)
{
    text.m_strText = chars;
    CArtisticTextBlock::FreeGlyphsIn(text.m_glyphs);
    for (CGlyphOutline* pGlyph : glyphs)
        text.m_glyphs.Add(pGlyph);
    if (text.m_styleRuns.GetSize() > 0)
        static_cast<CharFormat*>(text.m_styleRuns[0])->length = text.m_strText.GetLength();
}

}  // namespace artistic_glyph_fixture
