// Artistic texts and paths made by hand: each glyph a box of contours on a common baseline, so
// that no font is needed, and curves of straight segments whose points the user of it knows. The
// tests and the display suite's document writer share them.
#pragma once

#include <string>
#include <vector>

#include "core/BezierSegment.h"
#include "core/CharFormat.h"
#include "curves/CurveSubpath.h"
#include "curves/DrawBezier.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphOutline.h"

namespace box_glyph_text {

constexpr int kAscent = 200;
constexpr int kDescent = 60;

// A glyph of the given width whose baseline starts at origin: its cell from kAscent above the
// baseline to kDescent below, and (unless it is a space or a return) one box contour inside it.
inline CGlyphOutline* MakeBoxGlyph(CPoint origin, int width, bool withContour)
{
    auto* pGlyph = new CGlyphOutline;
    const LONG x = origin.x;
    const LONG y = origin.y;
    const POINT points[CGlyphOutline::kPointCount] = {
        {x, y},           {x, y - kAscent}, {x + width, y - kAscent}, {x + width, y + kDescent},
        {x, y + kDescent}, {x, y + kDescent}, {x, y - kAscent},       {x, y - kAscent},
        {x + width, y - kAscent}, {x, y - kAscent}};
    for (int i = 0; i < CGlyphOutline::kPointCount; ++i)
        pGlyph->m_points[i] = points[i];
    if (!withContour)
        return pGlyph;
    pGlyph->AllocateContours(1);
    CGlyphContour& contour = pGlyph->m_pContours[0];
    contour.m_ptStart = {x + width / 4, y};
    contour.AllocateCurves(1);
    CGlyphCurve& curve = contour.m_pCurves[0];
    curve.m_nKind = CGlyphCurve::kLine;
    curve.m_nPointCount = 3;
    curve.m_pPoints = new POINT[3]{{x + 3 * width / 4, y}, {x + 3 * width / 4, y - kAscent / 2},
                                   {x + width / 4, y - kAscent / 2}};
    return pGlyph;
}

// An artistic text of the characters (a "\r" is appended), every glyph `width` wide, laid one
// after another from the baseline origin, in one style run, with its frame at the first glyph.
inline CArtisticTextBlock* MakeBoxText(const std::string& text, CPoint origin, int width = 100)
{
    auto* pText = new CArtisticTextBlock;
    const std::string all = text + "\r";
    pText->m_strText = all.c_str();
    auto* pRun = new CharFormat;
    pRun->length = static_cast<LONG>(all.size());
    pRun->size = -240;
    pText->m_styleRuns.Add(pRun);
    for (size_t i = 0; i < all.size(); ++i) {
        const bool contour = all[i] != ' ' && all[i] != '\r';
        pText->m_glyphs.Add(MakeBoxGlyph(CPoint(origin.x + static_cast<int>(i) * width, origin.y), width, contour));
    }
    const CPoint top = pText->GetGlyph(0)->m_points[CGlyphOutline::kTopLeft];
    const int side = CArtisticTextBlock::kFrameSide;
    const CPoint frame[CArtisticTextBlock::kFramePointCount] = {
        top + CSize(0, side), top, top + CSize(side, 0), top + CSize(side, side), top, top + CSize(side, side)};
    for (int i = 0; i < CArtisticTextBlock::kFramePointCount; ++i)
        pText->m_framePoints[i] = frame[i];
    pText->RecalcBounds();
    return pText;
}

inline CBezierSegment MakeLine(CPoint from, CPoint to)
{
    CBezierSegment segment;
    segment.kind = SEG_LINE_CUSP;
    segment.start = from;
    segment.control1 = from;
    segment.control2 = to;
    segment.end = to;
    return segment;
}

// A curve of one subpath through the points by straight segments, closed back to the first
// point when asked.
inline CDrawBezier* MakePolyline(const std::vector<CPoint>& points, bool closed = false)
{
    auto* pCurve = new CDrawBezier(CRect(0, 0, 0, 0));
    CCurveSubpath* pSubpath = pCurve->AddSubpath(closed);
    for (size_t i = 1; i < points.size(); ++i)
        pSubpath->AddSegmentCopy(MakeLine(points[i - 1], points[i]));
    if (closed)
        pSubpath->AddSegmentCopy(MakeLine(points.back(), points.front()));
    pCurve->RecalcBounds();
    return pCurve;
}

}  // namespace box_glyph_text
