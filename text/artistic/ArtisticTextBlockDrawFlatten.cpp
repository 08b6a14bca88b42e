// Glyph contours as polygons: straight runs as they are, quadratic B-splines split into pieces at
// the midpoints of their controls, each piece sampled by a step length that follows the device
// resolution or by a fixed number of steps.
#include <algorithm>
#include <cmath>

#include "model/ObjectView.h"
#include "model/PolygonRecord.h"
#include "text/artistic/ArtisticTextBlock.h"
#include "text/artistic/GlyphContour.h"
#include "text/artistic/GlyphCurve.h"
#include "text/artistic/GlyphOutline.h"

namespace {

double FlattenLength(const POINT& a, const POINT& b)
{
    return std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
}

// The point at t of the quadratic piece (a, b, c), each coordinate truncated.
POINT FlattenQuadraticPoint(const POINT& a, const POINT& b, const POINT& c, double t)
{
    const double u = 1.0 - t;
    return {static_cast<LONG>(u * u * a.x + 2 * u * t * b.x + t * t * c.x),
            static_cast<LONG>(u * u * a.y + 2 * u * t * b.y + t * t * c.y)};
}

// Calls add(point) for every point after the start of one curve, k points per quadratic piece
// (steps(a, b, c) gives k); the curve's last point, where the next curve starts.
template <class Steps, class Add>
POINT FlattenCurvePoints(const POINT& start, const CGlyphCurve& curve, Steps steps, Add add)
{
    if (curve.m_nPointCount == 0)
        return start;
    if (curve.m_nKind == CGlyphCurve::kLine || curve.m_nPointCount < 2) {
        for (WORD i = 0; i < curve.m_nPointCount; ++i)
            add(curve.m_pPoints[i]);
        return curve.m_pPoints[curve.m_nPointCount - 1];
    }
    std::vector<POINT> pieces;
    CArtisticTextBlock::GetQuadraticPieces(start, curve, pieces);
    for (size_t i = 0; i + 2 < pieces.size(); i += 3) {
        const int k = steps(pieces[i], pieces[i + 1], pieces[i + 2]);
        for (int j = 1; j <= k; ++j)
            add(FlattenQuadraticPoint(pieces[i], pieces[i + 1], pieces[i + 2], static_cast<double>(j) / k));
    }
    return curve.m_pPoints[curve.m_nPointCount - 1];
}

}  // namespace

// ---- Drawing: flattening ------------------------------------------------------------------------

void CArtisticTextBlock::GetQuadraticPieces(const POINT& start, const CGlyphCurve& curve, std::vector<POINT>& pieces)
{
    const int n = curve.m_nPointCount;
    const POINT* q = curve.m_pPoints;
    if (n < 2)
        return;
    POINT a = start;
    for (int i = 0; i + 2 < n; ++i) {
        // The implied on-curve point halfway between two controls, the half truncated.
        const POINT m = {q[i].x + (q[i + 1].x - q[i].x) / 2, q[i].y + (q[i + 1].y - q[i].y) / 2};
        pieces.insert(pieces.end(), {a, q[i], m});
        a = m;
    }
    pieces.insert(pieces.end(), {a, q[n - 2], q[n - 1]});
}

int CArtisticTextBlock::FlattenContourByLength(const CGlyphContour& contour, std::vector<POINT>& points, int nStep)
{
    points.clear();
    points.push_back(contour.m_ptStart);
    const double step = std::max(nStep, 1);
    const auto steps = [step](const POINT& a, const POINT& b, const POINT& c) {
        return std::max(1, static_cast<int>((FlattenLength(a, b) + FlattenLength(b, c)) / step));
    };
    POINT current = contour.m_ptStart;
    for (LONG i = 0; i < contour.m_nCurveCount; ++i)
        current = FlattenCurvePoints(current, contour.m_pCurves[i], steps, [&points](const POINT& p) {
            points.push_back(p);
        });
    points.push_back(contour.m_ptStart);
    return static_cast<int>(points.size());
}

int CArtisticTextBlock::FlattenContour(const CGlyphContour& contour, POINT* points, int nFirst, int nSteps)
{
    int at = nFirst;
    points[at++] = contour.m_ptStart;
    const int k = std::max(nSteps, 1);
    const auto steps = [k](const POINT&, const POINT&, const POINT&) { return k; };
    POINT current = contour.m_ptStart;
    for (LONG i = 0; i < contour.m_nCurveCount; ++i)
        current = FlattenCurvePoints(current, contour.m_pCurves[i], steps, [points, &at](const POINT& p) {
            points[at++] = p;
        });
    points[at++] = contour.m_ptStart;
    return at;
}

int CArtisticTextBlock::CountFlatPoints(const CGlyphContour& contour, int nSteps)
{
    const int k = std::max(nSteps, 1);
    int count = 2;
    for (LONG i = 0; i < contour.m_nCurveCount; ++i) {
        const CGlyphCurve& curve = contour.m_pCurves[i];
        const BOOL straight = curve.m_nKind == CGlyphCurve::kLine || curve.m_nPointCount < 2;
        count += straight ? curve.m_nPointCount : k * (curve.m_nPointCount - 1);
    }
    return count;
}

BOOL CArtisticTextBlock::IsGlyphDrawn(int nIndex) const
{
    const CGlyphOutline* pGlyph = GetGlyph(nIndex);
    if (!pGlyph || pGlyph->m_nContourCount <= 0 || !pGlyph->m_pContours || nIndex >= m_strText.GetLength())
        return FALSE;
    const char ch = m_strText[nIndex];
    return ch != '\r' && ch != ' ';
}

void CArtisticTextBlock::FlattenGlyphs(CPtrArray& polylines, int nStep) const
{
    std::vector<POINT> points;
    for (int i = 0; i < static_cast<int>(m_glyphs.GetSize()); ++i) {
        if (!IsGlyphDrawn(i))
            continue;
        const CGlyphOutline& glyph = *GetGlyph(i);
        for (LONG c = 0; c < glyph.m_nContourCount; ++c) {
            const int count = FlattenContourByLength(glyph.m_pContours[c], points, nStep);
            auto* pPolyline = new PolygonRecord;
            pPolyline->pointCount = count;
            pPolyline->points = new POINT[count];
            std::copy(points.begin(), points.end(), pPolyline->points);
            UpdatePolygonBounds(*pPolyline);
            polylines.Add(pPolyline);
        }
    }
}

void CArtisticTextBlock::FreePolylines(CPtrArray& polylines)
{
    DeletePolygons(polylines);
}

int CArtisticTextBlock::GetGlyphStepCount(CObjectView* pView, const CGlyphOutline& glyph)
{
    const POINT& top = glyph.m_points[CGlyphOutline::kTopLeft];
    const POINT& bottom = glyph.m_points[CGlyphOutline::kDescentPoint];
    CSize height(bottom.x - top.x, bottom.y - top.y);
    if (pView)
        pView->DocToClientSize(height);
    const int length = static_cast<int>(std::hypot(static_cast<double>(height.cx), static_cast<double>(height.cy)));
    return std::max(length / 2, 2);
}
