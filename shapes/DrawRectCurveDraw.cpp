// The rounded rectangle on a DC: by view state, outlined, filled, special-filled and as a
// wireframe, and its roundness handles with the shape tool.
#include <memory>

#include "core/OutlineRenderer.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/PolyPolygonRecord.h"
#include "model/TelvaDoc.h"
#include "model/ViewUpdateHint.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/DrawRectCurve.h"
#include "model/FillBrushScope.h"
#include "shapes/SelectionScope.h"

namespace {

// Outlines from this width up are stroked as filled polygons.
constexpr LONG kThickOutline = COutlineRenderer::kPolygonWidth;

BOOL IsHiddenOutline(const OutlineRecord& outline)
{
    return outline.GetDashKind() == OutlineRecord::kDashNone;
}

// A null view counts as mode 0, here and in TrackMode, so drawing without a view takes the full
// rendering path in Draw and not one of its outline-only branches.
int ViewMode(CObjectView* pView)
{
    return pView ? pView->GetViewMode() : 0;
}

int TrackMode(CObjectView* pView)
{
    return pView ? pView->GetTrackMode() : 0;
}

BOOL CurveHandlesHidden(CObjectView* pView)
{
    return pView && pView->AreHandlesHidden();
}

}  // namespace

// The first matching state wins: being created, tracking, wireframe view, then full rendering.
// Only the last of these fills the shape, and it places the effects either before or after the
// body.
void CDrawRectCurve::Draw(CDC* pDC, CObjectView* pView)
{
    const COLORREF colour = GetPaletteColor(m_outline.colour);
    if (CurveHandlesHidden(pView) && CCurrentTool::Get() == kRectangleTool) {
        // Being created: a thin outline only.
        CPen pen(PS_SOLID, m_outline.width, colour);
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        DrawPolygonOutline(pDC, pView);
        return;
    }
    // Tracking selects no pen or raster mode of its own, so the outline takes whatever the
    // caller's DC holds. OnMouseMove depends on this branch to erase and redraw the outline.
    if (TrackMode(pView) != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (ViewMode(pView) == 1) {
        DrawWireframeView(pDC, pView);
        return;
    }
    // The effects go as one group: unless they are all drawn on top, the whole group is painted
    // before the body.
    const BOOL onTop = EffectsDrawnOnTop();
    if (m_pEffects && !onTop)
        DrawEffects(pDC, pView);
    // A front face replaces the body, so neither the ordinary fill nor the outline is painted here
    // in that case.
    if (EffectsHaveFrontFace()) {
        DrawFrontFace(pDC, pView);
    } else if (!m_pEffects && m_fill.kind == FillRecord::kNone && !IsHiddenOutline(m_outline)) {
        // For whole widths this is the same test as width >= kThickOutline in DrawShape, and the
        // two must agree. A thick outline is stroked as filled polygons, so its colour has to come
        // from the brush, and the null pen keeps a border from widening it.
        if (m_outline.width > kThickOutline - 1) {
            CBrush brush(colour);
            CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
            CSelectionScope pens(pDC, pDC->SelectStockObject(NULL_PEN));
            DrawShape(pDC, pView);
        } else {
            CPen pen(PS_SOLID, m_outline.width, colour);
            CSelectionScope pens(pDC, pDC->SelectObject(&pen));
            DrawShape(pDC, pView);
        }
    } else if (NeedsSpecialFill(pDC, pView)) {
        DrawPathFilled(pDC, pView);
    } else {
        // DrawPathFilled selects no brush before it calls Polygon, so this scope has to stay alive
        // until that call returns.
        CFillBrushScope brush(this, pDC, pView);
        DrawPathFilled(pDC, pView);
    }
    if (m_pEffects && onTop)
        DrawEffects(pDC, pView);
}

// The points and flags are parallel lists. The length is taken from points alone, so flags must
// hold at least as many entries.
void CDrawRectCurve::DrawOutlineRenderer(CDC* pDC, const std::vector<CPoint>& points, const std::vector<int>& flags)
{
    COutlineRenderer renderer(m_outline, pDC);
    renderer.ResetDash();
    renderer.StrokePath(points.data(), flags.data(), static_cast<int>(points.size()));
}

// Strokes with the pen or brush the caller has selected. A dashed or thick outline needs the
// renderer; a thin solid one is a plain polyline through the flattened path.
void CDrawRectCurve::DrawShape(CDC* pDC, CObjectView* pView)
{
    std::vector<CPoint> points;
    std::vector<int> flags;
    const int count = FlattenPath(points, flags, GetFlattenStep(pDC, pView));
    if (m_outline.GetDashKind() != 0 || m_outline.width >= kThickOutline)
        DrawOutlineRenderer(pDC, points, flags);
    else
        pDC->Polyline(points.data(), count);
}

// Paints in three layers: the fill, the clip effect's objects, then the outline, so that the
// outline stays visible over both.
void CDrawRectCurve::DrawPathFilled(CDC* pDC, CObjectView* pView)
{
    std::vector<CPoint> points;
    std::vector<int> flags;
    // Always 4 pixels of this DC, whatever the view mode.
    const int count = FlattenPath(points, flags, GetDeviceStep(pDC, 4));
    const BOOL special = NeedsSpecialFill(pDC, pView);
    if (!special) {
        // Polygon would also draw a border with the current pen. The null pen leaves the edge to
        // the outline step below.
        CSelectionScope pens(pDC, pDC->SelectStockObject(NULL_PEN));
        pDC->Polygon(points.data(), count);
    } else {
        // The renderer converts the points it is given; the outline keeps the document ones.
        std::vector<CPoint> converted = points;
        PolyPolygonRecord polygons;
        // The record only points at counts and converted, so both must live until FillPolygon
        // returns.
        INT counts[1] = {count};
        polygons.pointCount = count;
        polygons.points = converted.data();
        polygons.polyCounts = counts;
        polygons.polygonCount = 1;
        FillPolygon(pDC, pView, &polygons, 1.0, nullptr);
    }
    DrawClipGroup(pDC, pView);
    if (IsHiddenOutline(m_outline))
        return;
    const COLORREF colour = GetPaletteColor(m_outline.colour);
    if (m_outline.width < kThickOutline) {
        CPen pen(PS_SOLID, m_outline.width, colour);
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        const BOOL renderer = special ? m_outline.GetDashKind() != 0 : m_outline.GetDashKind() == OutlineRecord::kDashUser;
        if (renderer)
            DrawOutlineRenderer(pDC, points, flags);
        else
            pDC->Polyline(points.data(), count);
        return;
    }
    // The renderer's stroke polygons are filled with this brush and edged with a pen of the same
    // colour; width 0 means one device pixel in GDI.
    CBrush brush(colour);
    CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
    CPen pen(PS_SOLID, 0, colour);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    DrawOutlineRenderer(pDC, points, flags);
}

// Uses the point list of GetPolygonPoints, which takes no flattening step, so the number of points
// doesn't follow the zoom. Polyline doesn't close a figure, so the list itself has to return to
// its first point.
void CDrawRectCurve::DrawPolygonOutline(CDC* pDC, CObjectView* /*pView*/)
{
    const std::vector<CPoint> points = GetPolygonPoints();
    pDC->Polyline(points.data(), static_cast<int>(points.size()));
}

void CDrawRectCurve::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    // With the shape tool active, only the plain outline is tracked and the effects are left out.
    // With other tools their wireframe comes first, and a front face stands in for the outline.
    if (m_pEffects && CCurrentTool::Get() != CCurrentTool::kShapeTool) {
        m_pEffects->DrawWireframe(pDC, pView);
        if (m_pEffects->HasFrontFace())
            return;
    }
    DrawPolygonOutline(pDC, pView);
}

void CDrawRectCurve::DrawWireframeView(CDC* pDC, CObjectView* pView)
{
    // Unlike the tracking wireframe, this view mode shows the effects through their normal Draw.
    if (m_pEffects)
        m_pEffects->Draw(pDC, pView);
    if (EffectsHaveFrontFace())
        return;
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectStockObject(NULL_BRUSH));
    DrawPolygonOutline(pDC, pView);
}

// ---- Roundness handles ------------------------------------------------------------------------

void CDrawRectCurve::DrawRadiusHandleBoxes(CDC* pDC, CObjectView* pView, BOOL bBoth)
{
    // Saving the DC lets one RestoreDC undo both the pen and the raster mode.
    const int saved = pDC->SaveDC();
    if (pView)
        pDC->SelectObject(pView->GetSelectTrackPen());
    pDC->SetROP2(R2_NOTXORPEN);
    // One box at corner 0 when both handles sit there, unless both are asked for.
    const int boxes = m_roundness == 0.0 && !bBoth ? 1 : 2;
    // Handles are numbered from 1. Each box inverts the pixels beneath it, so two boxes at the
    // same spot would cancel out, and drawing the same box again removes it.
    for (int n = 1; n <= boxes; ++n) {
        const CRect box = GetRadiusHandleRect(n, pView);
        pDC->PatBlt(box.left, box.top, box.Width(), box.Height(), DSTINVERT);
    }
    pDC->RestoreDC(saved);
}

void CDrawRectCurve::DrawTracker(CDC* pDC, int /*nState*/, CObjectView* pView)
{
    if (CurveHandlesHidden(pView) || CCurrentTool::Get() != CCurrentTool::kShapeTool)
        return;
    DrawRadiusHandleBoxes(pDC, pView, FALSE);
}

// Draws only during a roundness drag with a handle caught; handle 0 means that nothing was hit.
void CDrawRectCurve::DrawActiveHandle(CDC* pDC, CObjectView* pView)
{
    if (!pView || pView->GetDragHandle() < 1)
        return;
    if (CCurrentTool::Get() == CCurrentTool::kShapeTool && pView->GetToolState() == kRoundnessDragState)
        DrawRadiusHandleBoxes(pDC, pView, TRUE);
}

void CDrawRectCurve::OnLButtonDown(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!pView)
        return;
    std::unique_ptr<CDC> pDC(pView->CreateClientDC());
    if (pDC)
        pView->PrepareDC(pDC.get());
    CPoint handlePoint;
    const int handle = HitTest(x, y, pView, TRUE, &handlePoint);
    // The result is stored even when it is 0, which replaces a handle left from an earlier press.
    // The tool enters the drag state only on a real hit.
    pView->SetDragHandle(handle);
    if (handle != 0) {
        pView->SetToolState(kRoundnessDragState);
        pView->SetHandleHit(TRUE);
    }
}

void CDrawRectCurve::OnMouseMove(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!pView || pView->GetToolState() != kRoundnessDragState)
        return;
    const int handle = pView->GetDragHandle();
    if (handle == 0)
        return;
    CDC* pTrackDC = pView->GetTrackDC();
    // The XOR outline drawn twice leaves the screen as it was.
    if (pTrackDC)
        Draw(pTrackDC, pView);
    // The change must fall between the two draws: the first needs the old roundness to erase what
    // is on screen, the second shows the new one. Without a tracking DC the shape still changes,
    // only without feedback.
    DragHandle(handle, x, y, pView);
    if (pTrackDC)
        Draw(pTrackDC, pView);
}

void CDrawRectCurve::EndDrag(CObjectView* pView)
{
    if (!pView || pView->GetTrackMode() == 0)
        return;
    pView->SetObjectTrackDC(0);
    // Effects are rebuilt once, at the end of a roundness drag, and before the views are told to
    // update, so that the repaint finds them matching the new outline.
    if (m_pEffects && pView->GetToolState() == kRoundnessDragState)
        m_pEffects->UpdateEffects(pView, this);
    if (CTelvaDoc* pDoc = pView->GetDocument())
        pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, CObjectView::SelectionHint(pView));
}

// The tests run left to right, and inner is handed to GetSquareBox only for a plain solid fill
// with sharp corners. Callers should read inner only when the result is TRUE.
BOOL CDrawRectCurve::GetOpaqueInterior(CRect& inner)
{
    // Rounded corners leave the box's corners to what lies beneath.
    return IsPlainSolidFill() && m_roundness == 0.0 && GetSquareBox(m_corners, inner);
}
