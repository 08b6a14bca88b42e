// The screen side of an artistic text edited in place, part one: the caret mark, the character
// under a point and the object's hit tests. All of it works from the ten reference points of each
// glyph: the cell is the quadrilateral of points 1 to 4, its bottom edge runs from point 4 to
// point 3 in the reading direction, point 0 is the baseline origin and point 6 the ascent point,
// so it holds at any rotation or skew and on a path.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/PassiveEffects.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/ArtViewDC.h"
#include "text/artistic/GlyphOutline.h"

namespace {

// The caret mark is a bar this many document units wide in the reading direction.
constexpr int kArtCaretWidth = 40;
// The nearest cell midpoint to a point on a path is searched from this distance down.
constexpr double kArtCaretFarAway = 9999999.0;

// P lies above the edge from A to B, or on it (document y grows downwards).
BOOL ArtCaretIsLeftOfEdge(const POINT& a, const POINT& b, const POINT& p)
{
    const double cross = static_cast<double>(p.x - a.x) * (b.y - a.y) - static_cast<double>(b.x - a.x) * (p.y - a.y);
    return cross >= 0;
}

}  // namespace

// ---- The caret mark ---------------------------------------------------------------------------

void CArtisticTextBlock::DrawCaret(CObjectView* pView)
{
    if (!m_pEditState)
        return;
    CArtViewDC dc(pView);
    DrawCaretOnDC(dc.Get());
}

void CArtisticTextBlock::DrawCaretOnDC(CDC* pDC)
{
    if (!m_pEditState || !pDC)
        return;
    POINT mark[5];
    if (!GetCaretMark(mark))
        return;
    pDC->SaveDC();
    pDC->SelectStockObject(BLACK_BRUSH);
    pDC->SelectStockObject(NULL_PEN);
    pDC->SetROP2(R2_NOT);
    pDC->Polygon(mark, 5);
    pDC->RestoreDC(-1);
}

BOOL CArtisticTextBlock::GetCaretMark(POINT mark[5]) const
{
    const CGlyphOutline* pGlyph = GetGlyph(GetCaretPos());
    if (!pGlyph)
        return FALSE;
    // Along the cell's bottom edge; a cell without width (a carriage return of no advance) leans
    // with the frame's reading direction instead.
    CSize v = GetAdvanceVector(*pGlyph);
    if (v.cx == 0 && v.cy == 0)
        v = CSize(m_framePoints[2].x - m_framePoints[1].x, m_framePoints[2].y - m_framePoints[1].y);
    const double length = VectorLength(v);
    const CSize o = length > 0 ? CSize(TruncTwips(v.cx * kArtCaretWidth / length), TruncTwips(v.cy * kArtCaretWidth / length))
                               : CSize(kArtCaretWidth, 0);
    const POINT& base = pGlyph->m_points[CGlyphOutline::kBaselineOrigin];
    const POINT& ascent = pGlyph->m_points[CGlyphOutline::kAscentPoint];
    mark[0] = base;
    mark[1] = ascent;
    mark[2] = POINT{ascent.x + o.cx, ascent.y + o.cy};
    mark[3] = POINT{base.x + o.cx, base.y + o.cy};
    mark[4] = base;
    return TRUE;
}

void CArtisticTextBlock::OnHideCaret(CObjectView* pView)
{
    DrawCaret(pView);
}

void CArtisticTextBlock::OnShowCaret(CObjectView* pView)
{
    DrawCaret(pView);
}

// ---- The character under a point ------------------------------------------------------------

BOOL CArtisticTextBlock::IsPointInGlyphCell(int nGlyph, const POINT& point) const
{
    const CGlyphOutline* pGlyph = GetGlyph(nGlyph);
    if (!pGlyph)
        return FALSE;
    return PolygonRgnContains(&pGlyph->m_points[CGlyphOutline::kCellTopLeft], 4, ALTERNATE, point.x, point.y);
}

int CArtisticTextBlock::FindGlyphCellAt(const POINT& point, int nFirst, int nLast) const
{
    for (int i = std::max(nFirst, 0); i <= nLast; ++i)
        if (IsPointInGlyphCell(i, point))
            return i;
    return -1;
}

int CArtisticTextBlock::CharFromPoint(CObjectView* /*pView*/, int x, int y)
{
    const POINT point{x, y};
    const int glyphs = static_cast<int>(m_glyphs.GetSize());
    if (glyphs == 0)
        return 0;
    if (m_pPathBinding)
        return CharFromPointOnPath(point);
    CUIntArray firsts;
    CUIntArray lasts;
    GetLineRanges(firsts, lasts);
    for (INT_PTR i = 0; i < firsts.GetSize(); ++i) {
        const int f = static_cast<int>(firsts[i]);
        const int l = std::min(static_cast<int>(lasts[i]), glyphs - 1);
        const CGlyphOutline* pFirst = GetGlyph(f);
        const CGlyphOutline* pLast = GetGlyph(l);
        if (!pFirst || !pLast)
            break;
        if (ArtCaretIsLeftOfEdge(pFirst->m_points[CGlyphOutline::kCellBottomLeft],
                                 pLast->m_points[CGlyphOutline::kCellBottomRight], point))
            return CharFromPointInLine(f, l, point);
    }
    return lasts.GetSize() > 0 ? std::min(static_cast<int>(lasts[lasts.GetSize() - 1]), glyphs - 1) : glyphs - 1;
}

int CArtisticTextBlock::CharFromPointInLine(int nFirst, int nLast, const POINT& point) const
{
    const int hit = FindGlyphCellAt(point, nFirst, nLast);
    if (hit >= 0)
        return hit;
    const POINT& start = GetGlyph(nFirst)->m_points[CGlyphOutline::kCellBottomLeft];
    const POINT& end = GetGlyph(nLast)->m_points[CGlyphOutline::kCellBottomRight];
    const double along = static_cast<double>(end.x - start.x) * (point.x - start.x) +
                         static_cast<double>(end.y - start.y) * (point.y - start.y);
    // Along the line past its cells the caret goes before the line's "\r"; before it, to the end
    // of the line above.
    return along > 0 ? nLast : std::max(nFirst - 1, 0);
}

int CArtisticTextBlock::CharFromPointOnPath(const POINT& point) const
{
    const int glyphs = static_cast<int>(m_glyphs.GetSize());
    const int hit = FindGlyphCellAt(point, 0, glyphs - 1);
    if (hit >= 0)
        return hit;
    int nearest = 0;
    double best = kArtCaretFarAway;
    for (int i = 0; i < glyphs; ++i) {
        const POINT* p = GetGlyph(i)->m_points;
        const POINT middle{(p[CGlyphOutline::kCellBottomRight].x + p[CGlyphOutline::kCellBottomLeft].x) / 2,
                           (p[CGlyphOutline::kCellBottomRight].y + p[CGlyphOutline::kCellBottomLeft].y) / 2};
        const double distance = PointDistance(middle, point);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest < glyphs ? nearest : 0;
}

// ---- Hit tests --------------------------------------------------------------------------------

int CArtisticTextBlock::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    if (bSelected)
        return CDrawPenBrush::HitTest(x, y, pView, bSelected, pHandlePoint);
    return FindGlyphCellAt(POINT{x, y}, 0, static_cast<int>(m_glyphs.GetSize()) - 1) >= 0 ? 1 : 0;
}

BOOL CArtisticTextBlock::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    // The base test is the overlap of the two rectangles.
    if (!CDrawPenBrush::Intersects(rect, pView, nFlag))
        return FALSE;
    CRect probe = rect;
    probe.NormalizeRect();
    const POINT corner{probe.left, probe.top};
    for (int i = 0; i < m_glyphs.GetSize(); ++i)
        if (IsPointInGlyphCell(i, corner) && HitTestGlyphOutline(corner.x, corner.y, i, pView))
            return TRUE;
    return m_pPassiveEffects ? m_pPassiveEffects->Intersects(rect, pView, nFlag) : FALSE;
}

BOOL CArtisticTextBlock::HitTestShape(const CRect& rect, CObjectView* pView, int nFlag)
{
    if (!CDrawPenBrush::Intersects(rect, pView, nFlag))
        return FALSE;
    CRect probe = rect;
    probe.NormalizeRect();
    if (FindGlyphCellAt(POINT{probe.left, probe.top}, 0, static_cast<int>(m_glyphs.GetSize()) - 1) >= 0)
        return TRUE;
    return m_pPassiveEffects ? m_pPassiveEffects->HitTestShape(rect, pView, nFlag) : FALSE;
}

BOOL CArtisticTextBlock::HitTestGlyphOutline(int x, int y, int nGlyph, CObjectView* pView)
{
    const CGlyphOutline* pGlyph = GetGlyph(nGlyph);
    if (!pGlyph || nGlyph >= m_strText.GetLength() || m_strText[nGlyph] == ' ' || pGlyph->m_nContourCount <= 0)
        return FALSE;
    const int steps = GetGlyphStepCount(pView, *pGlyph);
    std::vector<INT> counts;
    std::vector<POINT> points;
    for (LONG i = 0; i < pGlyph->m_nContourCount; ++i) {
        const CGlyphContour& contour = pGlyph->m_pContours[i];
        const int count = CountFlatPoints(contour, steps);
        const size_t first = points.size();
        points.resize(first + static_cast<size_t>(count));
        counts.push_back(FlattenContour(contour, points.data(), static_cast<int>(first), steps) - static_cast<int>(first));
    }
    return PolyPolygonRgnContains(points.data(), counts.data(), static_cast<int>(counts.size()), ALTERNATE, x, y);
}
