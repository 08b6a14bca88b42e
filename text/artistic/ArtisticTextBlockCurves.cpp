// An artistic text as Bezier curves: each contour of its glyphs a closed subpath, every
// quadratic piece raised exactly to a cubic, so that the curve has the glyphs' very outlines.
#include <vector>

#include "core/BezierSegment.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphContour.h"
#include "text/artistic/GlyphCurve.h"
#include "text/artistic/GlyphOutline.h"

namespace {

// The cubic that draws the quadratic piece (a, q, e): controls (a + 2q) / 3 and (e + 2q) / 3.
CBezierSegment CurvesCubicSegment(WORD kind, const POINT& a, const POINT& q, const POINT& e)
{
    CBezierSegment segment;
    segment.kind = kind;
    segment.start = a;
    segment.control1 = {(a.x + 2 * q.x) / 3, (a.y + 2 * q.y) / 3};
    segment.control2 = {(e.x + 2 * q.x) / 3, (e.y + 2 * q.y) / 3};
    segment.end = e;
    return segment;
}

}  // namespace

// ---- Conversion to curves ------------------------------------------------------------------------

int CArtisticTextBlock::CountBezierSegments(const CGlyphContour& contour)
{
    int count = 1;
    for (LONG i = 0; i < contour.m_nCurveCount; ++i) {
        const CGlyphCurve& curve = contour.m_pCurves[i];
        const BOOL straight = curve.m_nKind == CGlyphCurve::kLine || curve.m_nPointCount < 2;
        count += straight ? curve.m_nPointCount : curve.m_nPointCount - 1;
    }
    return count;
}

CCurveSubpath* CArtisticTextBlock::ContourToBezier(const CGlyphContour& contour)
{
    auto* pSubpath = new CCurveSubpath;
    pSubpath->closed = 1;
    pSubpath->segments.SetSize(0, CountBezierSegments(contour));
    POINT a = contour.m_ptStart;
    std::vector<POINT> pieces;
    for (LONG i = 0; i < contour.m_nCurveCount; ++i) {
        const CGlyphCurve& curve = contour.m_pCurves[i];
        if (curve.m_nKind == CGlyphCurve::kLine || curve.m_nPointCount < 2) {
            for (WORD k = 0; k < curve.m_nPointCount; ++k) {
                pSubpath->AddSegmentCopy(CBezierSegment::Line(a, curve.m_pPoints[k]));
                a = curve.m_pPoints[k];
            }
            continue;
        }
        // Inner pieces end on implied points, where the curve runs on smoothly; the last ends
        // on the spline's own end point.
        pieces.clear();
        GetQuadraticPieces(a, curve, pieces);
        for (size_t k = 0; k + 2 < pieces.size(); k += 3) {
            const WORD kind = k + 3 < pieces.size() ? SEG_CURVE_SMOOTH : SEG_CURVE_CUSP;
            pSubpath->AddSegmentCopy(CurvesCubicSegment(kind, pieces[k], pieces[k + 1], pieces[k + 2]));
        }
        a = curve.m_pPoints[curve.m_nPointCount - 1];
    }
    pSubpath->AddSegmentCopy(CBezierSegment::Line(a, contour.m_ptStart));
    return pSubpath;
}

void CArtisticTextBlock::ConvertToCurve(CTelvaObj* pTarget)
{
    auto* pCurve = dynamic_cast<CCurveCore*>(pTarget);
    if (!pCurve)
        return;
    for (int i = 0; i < static_cast<int>(m_glyphs.GetSize()); ++i) {
        if (!IsGlyphDrawn(i))
            continue;
        const CGlyphOutline& glyph = *GetGlyph(i);
        for (LONG c = 0; c < glyph.m_nContourCount; ++c)
            pCurve->subpaths.Add(ContourToBezier(glyph.m_pContours[c]));
    }
    pCurve->currentNode = 0;
    pCurve->currentSubpath = 0;
    pCurve->RecalcBounds();
}
