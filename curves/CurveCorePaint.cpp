// Normal drawing of curves: fills of the closed subpaths in one poly-polygon, outlines thin
// through GDI and thick or dashed through the outline renderer, arrowheads on open subpaths.
#include <vector>

#include "core/BezierSegment.h"
#include "core/OutlineRenderer.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "model/PolyPolygonRecord.h"
#include "model/ObjectView.h"
#include "model/FillBrushScope.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

namespace {

constexpr int kArrowBegin = 0;
constexpr int kArrowEnd = 1;
constexpr int kArrowBoth = 2;

// Which arrowheads an open subpath gets, or -1 for none.
int ChooseArrows(LONG begin, LONG end)
{
    if (begin > 0 && end > 0)
        return kArrowBoth;
    if (begin > 0)
        return kArrowBegin;
    if (end > 0)
        return kArrowEnd;
    return -1;
}

// The pen or brush of an outline drawn as lines (thin) or as filled stroke polygons (thick),
// selected while it lives.
class CurveOutlineTools {
public:
    // Thick strokes are filled polygons, so they need a brush in the outline colour and the null
    // pen, which keeps a border from widening them. Thin ones need just a pen, and the brush of
    // the DC stays as it was.
    CurveOutlineTools(CDC* pDC, const OutlineRecord& outline, BOOL bThick) : m_pDC(pDC)
    {
        const COLORREF colour = CDrawPenBrush::GetPaletteColor(outline.colour);
        if (bThick) {
            m_brush.CreateSolidBrush(colour);
            m_pOldBrush = pDC->SelectObject(&m_brush);
            m_pOldPen = pDC->SelectStockObject(NULL_PEN);
        } else {
            m_pen.CreatePen(PS_SOLID, static_cast<int>(outline.width), colour);
            m_pOldPen = pDC->SelectObject(&m_pen);
        }
    }
    // The old objects go back before the members are destroyed, so the pen and brush are no longer
    // selected when their destructors delete them. The DC must outlive this object.
    ~CurveOutlineTools()
    {
        if (m_pOldPen)
            m_pDC->SelectObject(m_pOldPen);
        if (m_pOldBrush)
            m_pDC->SelectObject(m_pOldBrush);
    }
    // A copy would restore the same DC a second time.
    CurveOutlineTools(const CurveOutlineTools&) = delete;
    CurveOutlineTools& operator=(const CurveOutlineTools&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CBrush m_brush;
    CGdiObject* m_pOldPen = nullptr;
    CGdiObject* m_pOldBrush = nullptr;
};

}  // namespace

// ---- Draw ---------------------------------------------------------------------------------------------

void CCurveCore::Draw(CDC* pDC, CObjectView* pView)
{
    if (GetSubpathCount() == 0)
        return;
    // Both wireframe modes return before the passive effects and the front face, so neither is
    // drawn by this method then. A null view skips these tests and gets the normal drawing.
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (pView && pView->GetViewMode() == 1) {
        DrawWireframeView(pDC, pView);
        return;
    }
    // Passive effects are drawn once, either under the curve or over it. The answer is read a
    // single time so that both tests agree.
    const BOOL effectsOnTop = ArePassiveEffectsOnTop();
    if (!effectsOnTop)
        DrawPassiveEffects(pDC, pView);
    // A nonzero result means the front face has taken care of the curve, and the usual fill and
    // outline are left out.
    if (!DrawFrontFace(pDC, pView)) {
        if (passiveEffects)
            DrawSpecial(pDC, pView);
        else if ((m_fill.kind == FillRecord::kNone || !IsAnySubpathClosed()) && !IsOutlineHidden())
            DrawOutlinesOnly(pDC, pView);
        else
            DrawSpecial(pDC, pView);
    }
    if (effectsOnTop)
        DrawPassiveEffects(pDC, pView);
}

// Selects the pen or brush for the whole of DrawShape, which strokes each subpath without setting
// up tools of its own.
void CCurveCore::DrawOutlinesOnly(CDC* pDC, CObjectView* pView)
{
    CurveOutlineTools tools(pDC, m_outline, m_outline.width >= kThickOutline);
    DrawShape(pDC, pView);
}

void CCurveCore::DrawShape(CDC* pDC, CObjectView* pView)
{
    const int step = GetPaintStep(pDC, pView);
    CArray<CPoint, CPoint> points;
    CUIntArray flags;
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* pSubpath = GetSubpath(i);
        if (pSubpath->GetSegmentCount() == 0)
            continue;
        // Thin outlines need only the points; thick ones also need the flag of each point for the
        // path renderer. The arrays are reused between subpaths, so the returned count goes along
        // with the data.
        if (m_outline.width < kThickOutline) {
            const int count = GetSubpathPolyline(i, points, step);
            DrawOutline(pDC, points.GetData(), count, i, pSubpath->closed);
            continue;
        }
        const int count = GetSubpathPolylineFlags(i, points, flags, step);
        if (!pSubpath->closed) {
            DrawOutlineFlagged(pDC, points.GetData(), flags.GetData(), count, i, FALSE);
            continue;
        }
        // The closed ring is rebuilt in separate arrays, so its own size is passed on and not the
        // earlier count.
        CArray<CPoint, CPoint> ring;
        CUIntArray ringFlags;
        StartRingAtLongestEdge(points, flags, ring, ringFlags);
        DrawOutlineFlagged(pDC, ring.GetData(), ringFlags.GetData(), static_cast<int>(ring.GetSize()), i, TRUE);
    }
}

// ---- The fill and outline pipeline ---------------------------------------------------------------

void CCurveCore::DrawSpecial(CDC* pDC, CObjectView* pView)
{
    DrawSpecialOn(pDC, pView, nullptr);
}

void CCurveCore::DrawSpecialToDC(CDC* pDC, CObjectView* pView, CDC* pTargetDC)
{
    DrawSpecialOn(pDC, pView, pTargetDC);
}

// Fills first and strokes after, so the outlines lie over the fill. Closed subpaths are gathered
// in one flat point array, with the length of each polygon in counts and its subpath number in
// indices. The target DC, when given, decides whether a special fill is needed and goes to that
// fill; plain fills and outlines are drawn on pDC.
void CCurveCore::DrawSpecialOn(CDC* pDC, CObjectView* pView, CDC* pTargetDC)
{
    if (GetSubpathCount() == 0 || !IsAnySubpathClosed())
        return;
    const int step = GetPaintStep(pDC, pView);
    CArray<CPoint, CPoint> points;
    CUIntArray flags;
    CArray<INT, INT> counts;
    CArray<INT, INT> indices;
    GetClosedPolyPolygon(points, flags, step, counts, indices);
    CDC* pTestDC = pTargetDC ? pTargetDC : pDC;
    if (points.GetSize() > 0) {
        // Both fills filter into copies of their own. The arrays here stay unfiltered, which keeps
        // counts, flags and indices in step for DrawClosedOutlines.
        if (NeedsSpecialFill(pTestDC, pView))
            DrawSpecialFill(pDC, pView, pTargetDC, points, counts);
        else
            DrawPlainFill(pDC, points, counts);
    }
    if (IsOutlineHidden())
        return;
    DrawClosedOutlines(pDC, points, flags, counts, indices);
    DrawOpenOutlines(pDC, pView);
}

void CCurveCore::DrawSpecialFill(CDC* pDC, CObjectView* pView, CDC* pTargetDC, const CArray<CPoint, CPoint>& allPoints,
                                 const CArray<INT, INT>& allCounts)
{
    CArray<CPoint, CPoint> points;
    CArray<INT, INT> counts;
    KeepPolygonsOf(allPoints, allCounts, 1, points, counts);
    if (counts.GetSize() == 0)
        return;
    // The renderer converts the points in place: they are the local copy made above.
    PolyPolygonRecord polygons;
    // The record only borrows the local arrays, so they must not be resized or leave scope before
    // the fill call returns.
    polygons.pointCount = static_cast<LONG>(points.GetSize());
    polygons.points = points.GetData();
    polygons.polyCounts = const_cast<INT*>(counts.GetData());
    polygons.polygonCount = static_cast<LONG>(counts.GetSize());
    CTelvaObj* pClipGroup = GetClipGroupObject();
    if (pTargetDC)
        FillPolygonDC(pDC, pTargetDC, pView, &polygons, 1.0, pClipGroup);
    else
        FillPolygon(pDC, pView, &polygons, 1.0, pClipGroup);
}

void CCurveCore::DrawPlainFill(CDC* pDC, const CArray<CPoint, CPoint>& allPoints, const CArray<INT, INT>& allCounts)
{
    CArray<CPoint, CPoint> points;
    CArray<INT, INT> counts;
    KeepPolygonsOf(allPoints, allCounts, 1, points, counts);
    if (counts.GetSize() == 0)
        return;
    // The scope object supplies the fill brush until the method ends, and the null pen keeps GDI
    // from drawing a border, since outlines are a separate step.
    CFillBrushScope brush(this, pDC, GetActiveView());
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    if (pOldPen) {
        // Several polygons have to go out in one call: the fill mode of the DC then sees them
        // together, and under alternate filling an inner ring becomes a hole. Separate Polygon
        // calls would paint it over.
        if (counts.GetSize() == 1)
            pDC->Polygon(points.GetData(), counts[0]);
        else
            pDC->PolyPolygon(points.GetData(), counts.GetData(), static_cast<int>(counts.GetSize()));
    }
    if (pOldPen)
        pDC->SelectObject(pOldPen);
}

void CCurveCore::DrawClosedOutlines(CDC* pDC, const CArray<CPoint, CPoint>& points, const CUIntArray& flags,
                                    const CArray<INT, INT>& counts, const CArray<INT, INT>& indices)
{
    const BOOL thick = m_outline.width >= kThickOutline;
    const BOOL solid = m_outline.GetDashKind() == 0;
    CurveOutlineTools tools(pDC, m_outline, thick);
    // Index of the current polygon's first point in the flat arrays. With counts of 5 and 4, the
    // second polygon starts at point 5 and its flags are read from there too.
    INT_PTR first = 0;
    for (INT_PTR k = 0; k < counts.GetSize(); ++k) {
        const int count = counts[k];
        const CPoint* polygon = points.GetData() + first;
        if (count > 0) {
            if (thick) {
                CArray<CPoint, CPoint> ring;
                CUIntArray ringFlags;
                CArray<CPoint, CPoint> part;
                CUIntArray partFlags;
                // StartRingAtLongestEdge is given whole arrays, so the slice of this polygon and
                // its flags are copied out first.
                for (int i = 0; i < count; ++i) {
                    part.Add(polygon[i]);
                    partFlags.Add(flags[first + i]);
                }
                StartRingAtLongestEdge(part, partFlags, ring, ringFlags);
                DrawOutlineFlagged(pDC, ring.GetData(), ringFlags.GetData(), static_cast<int>(ring.GetSize()),
                                   indices[k], TRUE);
            } else if (solid) {
                // Polyline adds no closing edge, so the ring looks closed only when its last point
                // repeats the first.
                pDC->Polyline(polygon, count);
            } else {
                StrokePolyline(pDC, polygon, count);
            }
        }
        // Advances for empty polygons as well, outside the test above, so that the offset stays
        // matched to counts.
        first += count;
    }
}

// Complements DrawClosedOutlines: it handles the subpaths that one leaves out. Passing FALSE for
// closed is what allows arrowheads here.
void CCurveCore::DrawOpenOutlines(CDC* pDC, CObjectView* pView)
{
    const BOOL thick = m_outline.width >= kThickOutline;
    const int step = GetPaintStep(pDC, pView);
    CurveOutlineTools tools(pDC, m_outline, thick);
    CArray<CPoint, CPoint> points;
    CUIntArray flags;
    for (int i = 0; i < GetSubpathCount(); ++i) {
        const CCurveSubpath* pSubpath = GetSubpath(i);
        if (pSubpath->closed || pSubpath->GetSegmentCount() == 0)
            continue;
        if (thick) {
            const int count = GetSubpathPolylineFlags(i, points, flags, step);
            DrawOutlineFlagged(pDC, points.GetData(), flags.GetData(), count, i, FALSE);
        } else {
            const int count = GetSubpathPolyline(i, points, step);
            DrawOutline(pDC, points.GetData(), count, i, FALSE);
        }
    }
}

// Selects no pen or brush, so the result depends on what the caller has set up in the DC. Points
// are taken with step 1 and not with the paint step of a view.
void CCurveCore::DrawPaths(CDC* pDC)
{
    if (GetSubpathCount() == 0 || !IsAnySubpathClosed())
        return;
    CArray<CPoint, CPoint> points;
    CUIntArray flags;
    CArray<INT, INT> counts;
    CArray<INT, INT> indices;
    GetClosedPolyPolygon(points, flags, 1, counts, indices);
    CArray<CPoint, CPoint> kept;
    CArray<INT, INT> keptCounts;
    KeepPolygonsOf(points, counts, 1, kept, keptCounts);
    // The filtered polygons replace the full set, so points and counts match again before the GDI
    // call.
    points.Copy(kept);
    counts.Copy(keptCounts);
    if (counts.GetSize() == 0)
        return;
    if (counts.GetSize() == 1)
        pDC->Polygon(points.GetData(), counts[0]);
    else
        pDC->PolyPolygon(points.GetData(), counts.GetData(), static_cast<int>(counts.GetSize()));
}

// ---- Outlines and arrowheads -----------------------------------------------------------------------

void CCurveCore::DrawOutline(CDC* pDC, const POINT* points, int count, int nSubpath, BOOL bClosed)
{
    const int which = bClosed ? -1 : ChooseArrows(beginArrow, endArrow);
    if (which < 0)
        StrokePolyline(pDC, points, count);
    else
        DrawOutlineWithArrows(pDC, points, count, nSubpath, which);
}

void CCurveCore::DrawOutlineFlagged(CDC* pDC, const POINT* points, const UINT* flags, int count, int nSubpath,
                                    BOOL bClosed)
{
    const int which = bClosed ? -1 : ChooseArrows(beginArrow, endArrow);
    if (which < 0)
        StrokePathStyled(pDC, points, flags, count);
    else
        DrawOutlineFlaggedWithArrows(pDC, points, flags, count, nSubpath, which);
}

void CCurveCore::DrawOutlineWithArrows(CDC* pDC, const POINT* points, int count, int nSubpath, int nWhich)
{
    // The line runs on under the arrowheads.
    StrokePolyline(pDC, points, count);
    DrawArrowHeads(pDC, nSubpath, nWhich);
}

void CCurveCore::DrawOutlineFlaggedWithArrows(CDC* pDC, const POINT* points, const UINT* flags, int count,
                                              int nSubpath, int nWhich)
{
    StrokePathStyled(pDC, points, flags, count);
    DrawArrowHeads(pDC, nSubpath, nWhich);
}

// Heads are computed from the subpath itself and not from the stroked points. Each is skipped when
// its calculation fails, and the first is painted before the shared array is overwritten for the
// second.
void CCurveCore::DrawArrowHeads(CDC* pDC, int nSubpath, int nWhich)
{
    POINT head[4];
    if ((nWhich == kArrowBegin || nWhich == kArrowBoth) && beginArrow > 0 &&
        CalcSubpathArrowHead(head, nSubpath, FALSE))
        FillArrowHead(pDC, head);
    if ((nWhich == kArrowEnd || nWhich == kArrowBoth) && endArrow > 0 && CalcSubpathArrowHead(head, nSubpath, TRUE))
        FillArrowHead(pDC, head);
}

void CCurveCore::StrokePolyline(CDC* pDC, const POINT* points, int count)
{
    if (count <= 0)
        return;
    // Plain GDI draws with the pen already selected, so a CurveOutlineTools must be alive in the
    // caller. A dash or a thick width sends the line to the outline renderer instead.
    if (m_outline.GetDashKind() == 0 && m_outline.width < kThickOutline)
        pDC->Polyline(points, count);
    else
        StrokePolylineStyled(pDC, points, count);
}

void CCurveCore::StrokePolylineStyled(CDC* pDC, const POINT* points, int count)
{
    COutlineRenderer renderer(m_outline, pDC);
    // The dash is reset before each stroke, so every polyline begins its own pattern and does not
    // continue the one before.
    renderer.ResetDash();
    renderer.StrokePolyline(points, count);
}

void CCurveCore::StrokePathStyled(CDC* pDC, const POINT* points, const UINT* flags, int count)
{
    // Checked here because the flagged callers pass their count straight through; the unflagged
    // route has the same test in StrokePolyline.
    if (count <= 0)
        return;
    COutlineRenderer renderer(m_outline, pDC);
    renderer.ResetDash();
    renderer.StrokePath(points, flags, count);
}
