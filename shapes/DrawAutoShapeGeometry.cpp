// The auto-shape's geometry: hit tests against its outline, the bounds, moving, quarter turns,
// scaling, rotation with and without saved offsets, and the attribute and effect changes that
// keep the effects in step with the shape.
#include "shapes/DrawAutoShape.h"

#include <cmath>

#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "shapes/AutoShapeFrame.h"
#include "shapes/AutoShapeText.h"
#include "shapes/PointTransforms.h"
#include "shapes/RectTestPoint.h"
#include "curves/ShapeEffects.h"

// ---- Hit tests ---------------------------------------------------------------------------------------

BOOL CDrawAutoShape::HitOutlineRegion(int x, int y, CObjectView* /*pView*/) const
{
    // The frame first: most misses cost one polygon.
    if (!PolygonRgnContains(m_corners, 4, ALTERNATE, x, y))
        return FALSE;
    // Fewer than three points enclose nothing, so there is no inside to hit.
    const int n = GetOutlinePointCount();
    if (n < 3)
        return FALSE;
    std::vector<DoublePoint> local(static_cast<size_t>(n));
    BuildOutlinePoints(local.data(), n);
    std::vector<CPoint> p(static_cast<size_t>(n));
    // The local points are turned by the frame into document coordinates, since x and y are in the
    // document.
    FrameToDocPoints(GetFrameCentre(), local.data(), p.data(), n);
    // The cube's last point is its inner corner, not part of the silhouette.
    return PolygonRgnContains(p.data(), m_kind == kCube ? n - 1 : n, ALTERNATE, x, y);
}

BOOL CDrawAutoShape::HitOutlineStroke(int x, int y, CObjectView* pView) const
{
    const int n = GetOutlinePointCount();
    if (n < 2)
        return FALSE;
    std::vector<DoublePoint> local(static_cast<size_t>(n));
    BuildOutlinePoints(local.data(), n);
    std::vector<CPoint> p(static_cast<size_t>(n));
    FrameToDocPoints(GetFrameCentre(), local.data(), p.data(), n);
    if (m_kind != kCube)
        return HitTestPolyline(x, y, p.data(), n, TRUE, pView);
    if (HitTestPolyline(x, y, p.data(), n - 1, TRUE, pView))
        return TRUE;
    // The inner edges are tested as two separate runs, corner 1 to the inner corner to corner 3,
    // then corner 5 to the inner corner, the same split that StrokeOutline draws.
    const POINT edges[3] = {p[1], p[n - 1], p[3]};
    const POINT last[2] = {p[5], p[n - 1]};
    return HitTestPolyline(x, y, edges, 3, FALSE, pView) || HitTestPolyline(x, y, last, 2, FALSE, pView);
}

BOOL CDrawAutoShape::GetTestPoint(const CRect& rect, CPoint& point) const
{
    // The rectangle is reduced to one point with the help of m_rcBounds, so the bounds have to be
    // current before a hit test. When this fails, the callers give up without asking the effects.
    return RectTestPoint(rect, m_rcBounds, point);
}

BOOL CDrawAutoShape::Intersects(const CRect& rect, CObjectView* pView, int nFlag)
{
    CPoint p;
    if (!GetTestPoint(rect, p))
        return FALSE;
    // Text inside an unfilled shape makes its inside a target, as a fill does.
    const CAutoShapeText* pText = GetShapeText();
    // The text has to be longer than 1 to count; a length of 1 leaves an unfilled shape to be hit
    // on its outline alone.
    const BOOL inside = m_fill.kind != FillRecord::kNone || (pText && pText->GetTextLength() > 1);
    const BOOL hit = inside ? HitOutlineRegion(p.x, p.y, pView) : HitOutlineStroke(p.x, p.y, pView);
    if (hit)
        return TRUE;
    // The effects are asked only after the shape itself was missed.
    return m_pEffects ? m_pEffects->Intersects(rect, pView, nFlag) : FALSE;
}

BOOL CDrawAutoShape::HitTestShape(const CRect& rect, CObjectView* pView, int nFlag)
{
    CPoint p;
    if (!GetTestPoint(rect, p))
        return FALSE;
    // Unlike Intersects, this takes the inside as a hit even for a shape without fill or text.
    if (HitOutlineRegion(p.x, p.y, pView))
        return TRUE;
    return m_pEffects ? m_pEffects->HitTestShape(rect, pView, nFlag) : FALSE;
}

BOOL CDrawAutoShape::IsLinkTarget(CObjectView* pView, UINT /*nFlags*/, int /*x*/, int /*y*/)
{
    return pView && pView->GetLinkMode() == 3;
}

// ---- Bounds ------------------------------------------------------------------------------------------

void CDrawAutoShape::RecalcBounds()
{
    // The bounds are rebuilt from the corners and not grown from the old m_rcBounds, so they can
    // shrink again. Thin outlines add nothing to them; a thick stroke and the effects are joined
    // in.
    CRect bounds = GetPointsBounds(m_corners, 4);
    if (m_outline.GetDashKind() != OutlineRecord::kDashNone && m_outline.width >= kThickOutline) {
        const CRect stroke = GetOutlineStrokeBounds(GetActiveView());
        bounds.UnionRect(&bounds, &stroke);
    }
    if (m_pEffects) {
        const CRect effects = m_pEffects->GetBoundingRect();
        bounds.UnionRect(&bounds, &effects);
    }
    m_rcBounds = bounds;
}

void CDrawAutoShape::GetCenter(CPoint& center)
{
    // This is the middle of the frame, not of m_rcBounds, which the effects may extend to one
    // side.
    center = GetFrameCentre();
}

void CDrawAutoShape::GetCorners(CPoint corners[4])
{
    for (int i = 0; i < 4; ++i)
        corners[i] = m_corners[i];
}

void CDrawAutoShape::GetSize(CSize& size)
{
    size = GetFrameSize(m_corners);
}

// ---- Transformations ------------------------------------------------------------------------------------

void CDrawAutoShape::Offset(int dx, int dy)
{
    // The corners, the adjustments in use, the text and the effects must move together. The bounds
    // come last because they read the corners and the effects' rectangle in their new place.
    for (CPoint& p : m_corners)
        p.Offset(dx, dy);
    for (int i = 0; i < GetAdjustCount(); ++i)
        m_adjust[i].Offset(dx, dy);
    if (m_pTextBlock)
        m_pTextBlock->Offset(dx, dy);
    if (m_pEffects)
        m_pEffects->Offset(dx, dy);
    RecalcBounds();
}

void CDrawAutoShape::Flip(int cx, int cy, int nDirection)
{
    if (m_pTextBlock)
        m_pTextBlock->Flip(cx, cy, nDirection);
    // The corners keep their order, so the frame angle turns by a quarter.
    QuarterTurnPoints(m_corners, 4, cx, cy, nDirection);
    // The adjustment turns about the same point as the corners and so keeps its place in the
    // frame.
    QuarterTurnPoints(m_adjust, GetAdjustCount(), cx, cy, nDirection);
    if (m_pEffects)
        m_pEffects->Flip(cx, cy, nDirection);
    RecalcBounds();
}

void CDrawAutoShape::Mirror(int /*ax*/, int /*ay*/, BOOL /*bHorizontal*/)
{
    // A mirrored frame would run anticlockwise, which no generator expects.
}

void CDrawAutoShape::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    const CRect reference(left, top, right, bottom);
    ScalePointsByHandle(m_corners, 4, ax, ay, dx, dy, reference);
    // Here the full kMaxAdjust slots are scaled, whereas moving and rotating stop at
    // GetAdjustCount.
    ScalePointsByHandle(m_adjust, kMaxAdjust, ax, ay, dx, dy, reference);
    if (m_pTextBlock)
        m_pTextBlock->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    if (m_pEffects)
        m_pEffects->ScaleToRect(ax, ay, dx, dy, left, top, right, bottom);
    RecalcBounds();
}

void CDrawAutoShape::Rotate(double c, double s, int cx, int cy)
{
    // With null in place of saved offsets, the current points are turned. Their coordinates are
    // whole numbers, so many small turns add up rounding; RotateSaved avoids this by starting from
    // the offsets kept at the start.
    RotatePoints(m_corners, static_cast<const DoublePoint*>(nullptr), 4, c, s, cx, cy);
    RotatePoints(m_adjust, static_cast<const DoublePoint*>(nullptr), GetAdjustCount(), c, s, cx, cy);
    if (m_pTextBlock)
        m_pTextBlock->Rotate(c, s, cx, cy);
    if (m_pEffects)
        m_pEffects->Rotate(c, s, cx, cy);
    RecalcBounds();
}

void CDrawAutoShape::RotateAbout(double c, double s, int cx, int cy)
{
    Rotate(c, s, cx, cy);
}

void CDrawAutoShape::RotateSaved(double c, double s, int cx, int cy)
{
    // Needs SaveCoords or SaveFrameCoords first and does nothing without them. The angle counts
    // from the moment of saving, not from the previous call, since the saved offsets stay
    // unchanged.
    if (!m_pSavedCorners)
        return;
    // Offsets saved in the frame's own axes turn by the frame angle first.
    if (m_savedAngle != 0.0) {
        const double c0 = std::cos(m_savedAngle), s0 = std::sin(m_savedAngle);
        // These are the addition formulas for cosine and sine. The new cosine waits in turnedC
        // because the sine still needs the old c. A saved angle of 30 degrees and a turn of 60
        // give cosine 0 and sine 1.
        const double turnedC = c * c0 - s * s0;
        s = s * c0 + c * s0;
        c = turnedC;
    }
    RotatePoints(m_corners, m_pSavedCorners, 4, c, s, cx, cy);
    if (m_pSavedAdjust)
        RotatePoints(m_adjust, m_pSavedAdjust, GetAdjustCount(), c, s, cx, cy);
    // The text takes the turned frame's text area: its own saved offsets may be in another
    // frame than the shape's.
    RefitTextToFrame();
    // The effects are not turned in this method; FreeSavedCoords updates them when the saved
    // offsets are dropped.
    RecalcBounds();
}

void CDrawAutoShape::SaveCoords(int cx, int cy)
{
    // The arrays are allocated on first use and filled again on later calls, until FreeSavedCoords
    // drops them. The adjustments get room for kMaxAdjust whatever the kind uses.
    if (!m_pSavedCorners)
        m_pSavedCorners = new DoublePoint[4];
    if (!m_pSavedAdjust)
        m_pSavedAdjust = new DoublePoint[kMaxAdjust];
    SaveOffsets(m_pSavedCorners, m_corners, 4, cx, cy);
    SaveOffsets(m_pSavedAdjust, m_adjust, GetAdjustCount(), cx, cy);
    m_savedCentre = CPoint(cx, cy);
    // Zero marks offsets along the document's axes, so RotateSaved applies its angle as it is.
    // SaveFrameCoords stores the frame angle here instead.
    m_savedAngle = 0.0;
    if (m_pTextBlock)
        m_pTextBlock->SaveCoords(cx, cy);
}

void CDrawAutoShape::SaveFrameCoords(int cx, int cy)
{
    if (!m_pSavedCorners)
        m_pSavedCorners = new DoublePoint[4];
    if (!m_pSavedAdjust)
        m_pSavedAdjust = new DoublePoint[kMaxAdjust];
    const AutoShapeFrame frame(m_corners, CPoint(cx, cy));
    // The offsets are stored with the frame's rotation taken out, which is why the angle has to be
    // kept beside them. Saving one without the other would make RotateSaved turn the shape
    // wrongly.
    for (int i = 0; i < 4; ++i)
        m_pSavedCorners[i] = frame.ToFrame(m_corners[i]);
    for (int i = 0; i < GetAdjustCount(); ++i)
        m_pSavedAdjust[i] = frame.ToFrame(m_adjust[i]);
    m_savedCentre = CPoint(cx, cy);
    m_savedAngle = frame.angle;
    if (m_pTextBlock)
        m_pTextBlock->SaveFrameCoords(cx, cy);
}

void CDrawAutoShape::FreeSavedCoords(CObjectView* pView)
{
    // This ends a rotation begun with SaveCoords or SaveFrameCoords. The effects are updated from
    // the shape's final position, with the offsets already gone.
    DeleteSaved();
    if (m_pTextBlock)
        m_pTextBlock->FreeSavedCoords(pView);
    if (m_pEffects)
        m_pEffects->UpdateEffects(pView, this);
}

void CDrawAutoShape::FreeFrameCoords(CObjectView* pView)
{
    FreeSavedCoords(pView);
}

void CDrawAutoShape::RemoveRotation(CObjectView* /*pView*/)
{
    const double angle = GetFrameAngle();
    const CPoint c = GetFrameCentre();
    // Turning back by the frame angle about the shape's own centre leaves it upright in place, and
    // Rotate takes the text and effects along.
    Rotate(std::cos(-angle), std::sin(-angle), c.x, c.y);
}

void CDrawAutoShape::OnEditProperties(CObjectView* pView)
{
    if (!pView)
        return;
    const int tool = CCurrentTool::Get();
    // This toggles between the select and the rotate tool. With another tool active nothing
    // changes, but the object is still redrawn, as the handles depend on the tool.
    if (tool == CCurrentTool::kSelectTool)
        pView->ChangeTool(CCurrentTool::Get(), CCurrentTool::kRotateTool);
    else if (tool == CCurrentTool::kRotateTool)
        pView->ChangeTool(CCurrentTool::Get(), CCurrentTool::kSelectTool);
    pView->InvalidateObject(this);
}

void CDrawAutoShape::EnterRotateMode(CObjectView* pView)
{
    // This goes one way only: calling it again in rotate mode neither changes the tool nor
    // redraws.
    if (!pView || CCurrentTool::Get() == CCurrentTool::kRotateTool)
        return;
    pView->ChangeTool(CCurrentTool::Get(), CCurrentTool::kRotateTool);
    pView->InvalidateObject(this);
}

void CDrawAutoShape::RotateInDocument(double angle, int cx, int cy)
{
    const double c = std::cos(angle), s = std::sin(angle);
    auto turn = [&](CPoint& p) {
        const double dx = p.x - cx, dy = p.y - cy;
        // The turn is done directly in document coordinates, without reversing y, so a positive
        // angle takes the x axis towards growing y: at 90 degrees, a point 10 to the right of the
        // centre ends 10 further along y. Both offsets are computed before p is overwritten.
        p = CPoint(cx + TruncToLong(c * dx - s * dy), cy + TruncToLong(s * dx + c * dy));
    };
    for (CPoint& p : m_corners)
        turn(p);
    for (int i = 0; i < GetAdjustCount(); ++i)
        turn(m_adjust[i]);
    // Only the corners and adjustments have been turned here; the text block and effects are not
    // touched by this method.
    RecalcBounds();
}

void CDrawAutoShape::OnContextMenu(CObjectView* pView, CPoint point)
{
    ShowContextMenu(kContextMenu, pView, point);
}

// ---- Outline and fill changes, effects -------------------------------------------------------------------

void CDrawAutoShape::NotifyEffectsOfPen()
{
    if (m_pEffects)
        m_pEffects->UpdateAttributes(this);
}

void CDrawAutoShape::SetPen(OutlineRecord outline)
{
    // The new outline must be stored first, because the bounds depend on its width and dash kind,
    // and the effects read their attributes from the shape.
    CDrawPenBrush::SetPen(outline);
    RecalcBounds();
    NotifyEffectsOfPen();
}

void CDrawAutoShape::SetFill(FillRecord* pFill)
{
    // A fill does not reach beyond the outline, so the bounds stay as they are. The effects are
    // told through the same call as for a pen.
    CDrawPenBrush::SetFill(pFill);
    NotifyEffectsOfPen();
}

void CDrawAutoShape::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    // The same order as in SetPen: store, recalculate the bounds, then tell the effects.
    CDrawPenBrush::ModifyPen(nWhat, style, width, colour, dashPattern, extra);
    RecalcBounds();
    NotifyEffectsOfPen();
}

void CDrawAutoShape::UpdateEffects(CObjectView* pView)
{
    if (m_pEffects)
        m_pEffects->UpdateEffects(pView, this);
}

void CDrawAutoShape::ApplyPassiveEffects(CObjectView* pView)
{
    // Unlike UpdateEffects, this does not test m_pEffects first, so the helper is also called for
    // a shape that has no effects yet.
    CShapeEffects::ApplyPassiveEffects(this, m_pEffects, pView);
}

void CDrawAutoShape::GetEffectFlags(LONG flags[7])
{
    CShapeEffects::GetEffectFlags(m_pEffects, flags);
}

void CDrawAutoShape::RemoveEffects(CObjectView* pView, LONG flags[7])
{
    CShapeEffects::RemoveEffects(this, m_pEffects, pView, flags);
}

void CDrawAutoShape::RestoreEffects(CObjectView* pView, int /*nExtra*/, CTelvaObj* /*pObj*/, CUndoAction* pRecord)
{
    // What to restore comes from the undo record; the other two arguments are not used for this
    // shape.
    CShapeEffects::RestoreEffects(this, m_pEffects, pView, pRecord);
}

BOOL CDrawAutoShape::CanApplyEffect(int nKind, int /*nExtra*/)
{
    return CShapeEffects::CanApplyEffect(nKind, TRUE);
}

void CDrawAutoShape::OnUpdateEffects(int nKind, CCmdUI* pCmdUI, int /*nIgnored*/)
{
    CShapeEffects::OnUpdateEffects(nKind, pCmdUI, m_pEffects, TRUE);
}
