// The rounded rectangle with its passive effects, as paths for other code, as a curve, and on
// its way to the export writers.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/DrawUtils.h"
#include "core/GradientStopBlock.h"
#include "core/SegmentGeometry.h"
#include "curves/CurveCore.h"
#include "model/PassiveEffects.h"
#include "model/BezierPathRecord.h"
#include "model/PolyPolygonRecord.h"
#include "model/PolygonRecord.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/DrawRectCurve.h"
#include "shapes/ExportCurve.h"
#include "model/FillBrushScope.h"
#include "shapes/SelectionScope.h"
#include "curves/ShapeEffects.h"
#include "core/Truncation.h"

namespace {

// However large the shape, a corner arc is never cut into more pieces than this: a damaged
// document with coordinates near the 32-bit limits must not ask for millions of points.
constexpr int kMaxArcSteps = 16384;

}  // namespace

// Caps the count from above only: 20000 steps become 16384, while 12 stay 12.
int CDrawRectCurve::GetArcStepCount(const CBezierSegment& segment, int step)
{
    return std::min(::GetSegmentStepCount(segment, step), kMaxArcSteps);
}

// ---- Bounds and fills -------------------------------------------------------------------------

void CDrawRectCurve::RecalcBounds()
{
    // A visible outline counts towards the bounds only from width 40 up; at 39 the path alone is
    // measured. Both measurements run without a view.
    CRect bounds = !IsOutlineHidden() && m_outline.width >= 40 ? GetOutlineBounds(nullptr) : GetPathBounds(nullptr);
    // UnionRect expects normalised rectangles, so this has to come before the effects are merged
    // in.
    bounds.NormalizeRect();
    if (m_pEffects) {
        CRect effects = m_pEffects->GetBoundingRect();
        if (!effects.IsRectEmpty())
            bounds.UnionRect(&bounds, &effects);
    }
    m_rcBounds = bounds;
}

// A clip effect forces the special path whatever the fill is. Draw then sets up no fill brush, and
// DrawPathFilled hands the polygon to FillPolygon.
BOOL CDrawRectCurve::NeedsSpecialFill(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects && m_pEffects->HasClip())
        return TRUE;
    return CDrawPenBrush::NeedsSpecialFill(pDC, pView);
}

// ---- The effects' share of drawing and hit tests ------------------------------------------------

BOOL CDrawRectCurve::PtInEffects(int x, int y, CObjectView* /*pView*/)
{
    return m_pEffects && m_pEffects->PtInEffect(x, y, 0);
}

BOOL CDrawRectCurve::IntersectsEffects(const CRect& rect, CObjectView* pView, int nFlag)
{
    return m_pEffects && m_pEffects->Intersects(rect, pView, nFlag);
}

BOOL CDrawRectCurve::HitTestShapeEffects(const CRect& rect, CObjectView* pView, int nFlag)
{
    return m_pEffects && m_pEffects->HitTestShape(rect, pView, nFlag);
}

void CDrawRectCurve::DrawEffects(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects)
        m_pEffects->Draw(pDC, pView);
}

BOOL CDrawRectCurve::EffectsHaveFrontFace() const
{
    return m_pEffects && m_pEffects->HasFrontFace();
}

BOOL CDrawRectCurve::EffectsDrawnOnTop() const
{
    return m_pEffects && m_pEffects->AreAllDrawnOnTop();
}

void CDrawRectCurve::DrawClipGroup(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects && m_pEffects->HasClip())
        m_pEffects->DrawClipGroup(pDC, pView, this);
}

// Draw gets here only after EffectsHaveFrontFace has returned TRUE, so m_pEffects isn't null on
// that path.
void CDrawRectCurve::DrawFrontFace(CDC* pDC, CObjectView* pView)
{
    CDrawPenBrush::DrawFrontFace(pDC, pView, m_pEffects);
}

// ---- Effect bookkeeping -----------------------------------------------------------------------

BOOL CDrawRectCurve::HasPassiveEffects(int /*nIgnored*/)
{
    return m_pEffects != nullptr;
}

void CDrawRectCurve::ApplyPassiveEffects(CObjectView* pView)
{
    CShapeEffects::ApplyPassiveEffects(this, m_pEffects, pView);
}

void CDrawRectCurve::UpdateEffects(CObjectView* pView)
{
    if (m_pEffects)
        m_pEffects->UpdateEffects(pView, this);
}

void CDrawRectCurve::GetEffectFlags(LONG flags[7])
{
    CShapeEffects::GetEffectFlags(m_pEffects, flags);
}

void CDrawRectCurve::RemoveEffects(CObjectView* pView, LONG flags[7])
{
    CShapeEffects::RemoveEffects(this, m_pEffects, pView, flags);
}

void CDrawRectCurve::RestoreEffects(CObjectView* pView, int /*nExtra*/, CTelvaObj* /*pObj*/, CUndoAction* pRecord)
{
    CShapeEffects::RestoreEffects(this, m_pEffects, pView, pRecord);
}

void CDrawRectCurve::OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    CShapeEffects::OnUpdateEffects(nKind, pCmdUI, m_pEffects, TRUE);
}

BOOL CDrawRectCurve::CanApplyEffect(int nKind, int /*nExtra*/)
{
    return CShapeEffects::CanApplyEffect(nKind, TRUE);
}

// ---- The outline for effects and other code ---------------------------------------------------

void CDrawRectCurve::BuildEffectPath(CPtrArray& polygons)
{
    std::vector<CPoint> points;
    // GetSegments is empty at roundness 0, so sharp corners need their own branch; otherwise
    // points.front() below would read an empty list. Corner 0 is repeated to close the path,
    // giving five points.
    if (m_roundness == 0.0) {
        points = {m_corners[0], m_corners[1], m_corners[2], m_corners[3], m_corners[0]};
    } else {
        for (const CBezierSegment& s : GetSegments()) {
            // A straight side adds only its start, because its end is the start of the next
            // segment.
            if (!s.IsCurve()) {
                points.push_back(s.start);
                continue;
            }
            // The step count takes no view or DC, so the effect path doesn't depend on the zoom.
            // The end of the arc is left to the next segment: with n = 4 the samples lie at 0,
            // 0.25, 0.5 and 0.75.
            const int n = std::min(CTelvaObj::GetSegmentStepCount(s), kMaxArcSteps);
            for (int k = 0; k < n; ++k)
                points.push_back(GetSegmentPoint(s, static_cast<double>(k) / n));
        }
        points.push_back(points.front());
    }
    // The record and its point array are allocated here and handed over through polygons; nothing
    // in this method frees them. The bounds are computed only after the points have been copied
    // in.
    PolygonRecord* pPolygon = new PolygonRecord;
    pPolygon->pointCount = static_cast<LONG>(points.size());
    pPolygon->points = new POINT[points.size()];
    std::copy(points.begin(), points.end(), pPolygon->points);
    UpdatePolygonBounds(*pPolygon);
    polygons.Add(pPolygon);
}

// Appends the unmodified outline to polygons and leaves the entries already there in place.
void CDrawRectCurve::ApplyEffectPath(CPtrArray& polygons, BOOL /*bSplit*/)
{
    BuildEffectPath(polygons);
}

void CDrawRectCurve::CollectPDFResources(CObjectView* pView)
{
    // Only gradients, picture-like fills and effects register anything; they go through the same export curve as
    // WritePDF, so a gradient's axis is the one written.
    if (!CCurveCore::HasPdfFillResource(m_fill) && m_pEffects == nullptr)
        return;
    // The export curve is temporary and is deleted on return.
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->CollectPDFResources(pView);
}

// Fills extent in one of two layouts. A radial gradient gets centre x, centre y and the radius
// twice; other gradients get the start point and the end point of their axis.
void CDrawRectCurve::GetGradientExtent(CObjectView* pView, LONG extent[4], const FillRecord& fill)
{
    const BOOL radial = fill.subKind == FillRecord::kRadial ||
                        (fill.stopBlock && fill.IsMultiColorGradient() && fill.stopBlock->shape == 1);
    if (radial) {
        CRect r = m_rcBounds;
        r.NormalizeRect();
        // The radius is half the diagonal, so the circle reaches the corners of the box: for 300
        // by 400, a = 150 and b = 200 give 250.
        int cx = r.left + r.Width() / 2, cy = r.top + r.Height() / 2;
        const int a = r.Width() / 2, b = r.Height() / 2;
        const LONG radius = TruncToLong(std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b));
        // The offsets are percentages of the half width and half height: 50 with a = 150 moves the
        // centre by 75. The radius keeps its value when the centre moves.
        if (fill.centerOffsetX != 0 || fill.centerOffsetY != 0) {
            cx += TruncToLong(static_cast<double>(fill.centerOffsetX) * a / 100);
            cy -= TruncToLong(static_cast<double>(fill.centerOffsetY) * b / 100);
        }
        extent[0] = cx, extent[1] = cy, extent[2] = radius, extent[3] = radius;
        return;
    }
    std::vector<CPoint> points;
    // The axis is measured on the flattened path and not on m_rcBounds, which may also include a
    // wide outline and the effects.
    FlattenPathPoints(points, GetViewFlattenStep(pView));
    const CRect box = GetPointsBounds(points.data(), static_cast<int>(points.size()));
    const double cx = box.left + box.Width() / 2, cy = box.top + box.Height() / 2;
    double angle = fill.gradientAngle;
    // At gradientAngle 0 this gives 270 degrees, where c is about 0 and s is -1. A point then
    // projects to about y - cy, so the axis runs from the smallest y to the largest.
    if (fill.subKind == FillRecord::kLinear || fill.subKind == FillRecord::kCenterLinear)
        angle += 270;
    const double c = std::cos(angle * kPi / 180), s = std::sin(angle * kPi / 180);
    // Both start at 0, the projection of the centre, so low never rises above 0 and high never
    // falls below it.
    double low = 0, high = 0;
    for (const CPoint& p : points) {
        // The signed distance of the point from the centre along the direction (c, -s), cut to a
        // whole unit.
        const double l = TruncToLong((p.x - cx) * c - (p.y - cy) * s);
        low = std::min(low, l);
        high = std::max(high, l);
    }
    // Walks from the centre by low and by high along that same direction, which turns the two
    // distances back into document points.
    extent[0] = TruncToLong(cx + low * c), extent[1] = TruncToLong(cy - low * s);
    extent[2] = TruncToLong(cx + high * c), extent[3] = TruncToLong(cy - high * s);
}
