// Drawing the ellipse: by the view's state, filled through the fill renderers or a GDI brush,
// outlined by a pen or the outline renderer, as a wireframe, and its arc-end handles.
#include "shapes/DrawEllipseCurve.h"

#include <cmath>
#include <vector>

#include "core/OutlineRenderer.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/PolyPolygonRecord.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "model/FillBrushScope.h"

namespace {

// The pen and brush of an outline: thick outlines are filled polygons of the outline renderer,
// so they take a brush of the colour and a hairline pen; thin ones a pen of the width.
class OutlineTools {
public:
    // Selects the outline's pen, and for a thick outline its brush too, into the DC for the
    // lifetime of this object, so everything stroked with them has to happen in the same scope.
    OutlineTools(CDC* pDC, const OutlineRecord& outline) : m_pDC(pDC)
    {
        const COLORREF colour = CDrawPenBrush::GetPaletteColor(outline.colour);
        if (outline.width >= COutlineRenderer::kPolygonWidth) {
            m_brush.CreateSolidBrush(colour);
            m_pen.CreatePen(PS_SOLID, 0, colour);
            m_pOldBrush = pDC->SelectObject(&m_brush);
        } else {
            m_pen.CreatePen(PS_SOLID, outline.width, colour);
        }
        m_pOldPen = pDC->SelectObject(&m_pen);
    }
    // The old tools go back here because the destructor body runs before m_pen and m_brush are
    // destroyed, and GDI does not properly delete an object that is still selected in a DC.
    ~OutlineTools()
    {
        m_pDC->SelectObject(m_pOldPen);
        if (m_pOldBrush)
            m_pDC->SelectObject(m_pOldBrush);
    }
    // A copy would put the old tools back a second time, so copying is ruled out.
    OutlineTools(const OutlineTools&) = delete;
    OutlineTools& operator=(const OutlineTools&) = delete;

private:
    // Borrowed: the DC has to outlive this object, whose destructor still uses it.
    CDC* m_pDC;
    CPen m_pen;
    CBrush m_brush;
    CPen* m_pOldPen = nullptr;
    // Stays null for a thin outline, which tells the destructor that no brush was exchanged.
    CBrush* m_pOldBrush = nullptr;
};

}  // namespace

// ---- The object by the view's state ---------------------------------------------------------------

void CDrawEllipseCurve::Draw(CDC* pDC, CObjectView* pView)
{
    // The states are tested from the most temporary to the normal one, and the first match draws
    // alone. Without a view none of them applies and the ellipse is drawn in full.
    if (pView && pView->AreHandlesHidden() && CCurrentTool::Get() == kEllipseTool) {
        // While the ellipse tool drags it out: the plain outline only.
        CPen pen(PS_SOLID, m_outline.width, m_outline.colour);
        CPen* pOldPen = pDC->SelectObject(&pen);
        DrawPolygonOutline(pDC, pView);
        pDC->SelectObject(pOldPen);
        return;
    }
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (pView && pView->GetViewMode() == 1) {
        DrawWireframeView(pDC, pView);
        return;
    }
    // Effects are painted either here, beneath the body, or after it at the end, never both: the
    // two places test the same AreAllDrawnOnTop condition the opposite way round.
    if (m_pEffects && !m_pEffects->AreAllDrawnOnTop())
        m_pEffects->Draw(pDC, pView);
    BOOL effectsOnTop = TRUE;
    if (m_pEffects && m_pEffects->HasFrontFace())
        effectsOnTop = DrawFrontFace(pDC, pView);
    else
        DrawBody(pDC, pView);
    if (effectsOnTop && m_pEffects && m_pEffects->AreAllDrawnOnTop())
        m_pEffects->Draw(pDC, pView);
}

void CDrawEllipseCurve::DrawBody(CDC* pDC, CObjectView* pView)
{
    // An outline alone needs no polygon, so an unfilled ellipse or an open arc without effects is
    // only stroked. With effects it takes the filled route even when unfilled, because the clip
    // group is drawn there.
    const BOOL noOutline = m_outline.GetDashKind() == OutlineRecord::kDashNone;
    if (!m_pEffects && (m_fill.kind == FillRecord::kNone || m_kind == ELLIPSE_ARC) && !noOutline) {
        OutlineTools tools(pDC, m_outline);
        DrawShape(pDC, pView);
        return;
    }
    // The fill's brush never stays selected in the caller's DC.
    CFillBrushScope brush(this, pDC, pView);
    DrawPathFilled(pDC, pView);
}

// The result does not say whether a face was drawn but whether Draw may still paint the on-top
// effects. When the base reports a face, that holds only for an ellipse with a fill.
BOOL CDrawEllipseCurve::DrawFrontFace(CDC* pDC, CObjectView* pView)
{
    // An extrusion's front face stands in for the ellipse.
    if (!CDrawPenBrush::DrawFrontFace(pDC, pView, m_pEffects))
        return TRUE;
    return m_fill.kind != FillRecord::kNone;
}

// Strokes with the pen and brush the caller has already selected. The path is flattened with a
// step taken from the view, and a path without points draws nothing.
void CDrawEllipseCurve::DrawShape(CDC* pDC, CObjectView* pView)
{
    std::vector<POINT> points;
    std::vector<UINT> flags;
    const int count = FlattenPath(points, flags, GetViewStep(pView, pDC));
    if (count == 0)
        return;
    if (m_outline.GetDashKind() != 0 || m_outline.width >= COutlineRenderer::kPolygonWidth)
        DrawOutlineRenderer(pDC, points.data(), flags.data(), count);
    else
        pDC->Polyline(points.data(), count);
}

// Expects OutlineTools to be alive in the caller, as in DrawShape and DrawPathFilled, since the
// renderer works on a DC that already holds the outline's pen and brush.
void CDrawEllipseCurve::DrawOutlineRenderer(CDC* pDC, const POINT* points, const UINT* flags, int count)
{
    COutlineRenderer renderer(m_outline, pDC);
    renderer.ResetDash();
    renderer.StrokePath(points, flags, count);
}

// Flattens the path once and uses the same points for fill and outline, so both follow identical
// chords. The order is fill, clip group, outline; a later step paints over an earlier one.
void CDrawEllipseCurve::DrawPathFilled(CDC* pDC, CObjectView* pView)
{
    std::vector<POINT> points;
    std::vector<UINT> flags;
    const int count = FlattenPath(points, flags, GetViewStep(pView, pDC));
    if (count == 0)
        return;
    const BOOL special = NeedsSpecialFill(pDC, pView);
    if (special) {
        // The renderer takes device points and converts them in place: it gets a copy.
        std::vector<POINT> device(points);
        // The record only points at this count and at the device copy, so both must live until
        // FillPolygon returns.
        INT polyCount = count;
        PolyPolygonRecord polygons;
        polygons.pointCount = count;
        polygons.points = device.data();
        polygons.polyCounts = &polyCount;
        polygons.polygonCount = 1;
        FillPolygon(pDC, pView, &polygons, 1.0, nullptr);
    } else {
        // Polygon also strokes its border with the current pen; the null pen suppresses that,
        // leaving the outline to the code below, which may skip it or render it differently.
        CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
        pDC->Polygon(points.data(), count);
        pDC->SelectObject(pOldPen);
    }
    // What a clip holds goes inside the fill and under the outline.
    if (m_pEffects)
        m_pEffects->DrawClipGroup(pDC, pView, this);
    const DWORD dash = m_outline.GetDashKind();
    if (dash == OutlineRecord::kDashNone)
        return;
    OutlineTools tools(pDC, m_outline);
    // From kPolygonWidth up the renderer has to do the work, because OutlineTools then holds a
    // hairline pen and Polyline would give a line one pixel thin. Below that width the kind of
    // fill and the dash decide.
    const BOOL polyline = m_outline.width < COutlineRenderer::kPolygonWidth &&
                          (special ? dash == 0 : dash != OutlineRecord::kDashUser);
    if (polyline)
        pDC->Polyline(points.data(), count);
    else
        DrawOutlineRenderer(pDC, points.data(), flags.data(), count);
}

// A clip forces the renderer route whatever the fill is; otherwise the base decides from the fill.
BOOL CDrawEllipseCurve::NeedsSpecialFill(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects && m_pEffects->HasClip())
        return TRUE;
    return CDrawPenBrush::NeedsSpecialFill(pDC, pView);
}

// ---- Wireframes ------------------------------------------------------------------------------------

void CDrawEllipseCurve::DrawWireframeView(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects) {
        m_pEffects->Draw(pDC, pView);
        if (m_pEffects->HasFrontFace())
            return;
    }
    // A pen of width 0 is one device pixel wide at any zoom.
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    DrawPolygonOutline(pDC, pView);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

// Selects no pen of its own: the outline takes whatever the caller has put in the DC, which lets a
// tracking DC supply its own pen and drawing mode.
void CDrawEllipseCurve::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects && CCurrentTool::Get() != CCurrentTool::kShapeTool) {
        m_pEffects->DrawWireframe(pDC, pView);
        if (m_pEffects->HasFrontFace())
            return;
    }
    DrawPolygonOutline(pDC, pView);
}

void CDrawEllipseCurve::DrawPolygonOutline(CDC* pDC, CObjectView* pView)
{
    if (pView && pView->AreHandlesHidden()) {
        // While the tool drags the frame out the corners are not set yet: the ellipse of the
        // bounds, in 180 steps.
        constexpr int kSteps = 180;
        // One extra point repeats the first to close the line, since Polyline does not close a
        // figure. The steps are 2 degrees apart: for bounds from (0, 0) to (200, 100) the first
        // point is (200, 50).
        POINT points[kSteps + 1];
        const CPoint c = m_rcBounds.CenterPoint();
        const double rx = m_rcBounds.Width() / 2.0;
        const double ry = m_rcBounds.Height() / 2.0;
        for (int i = 0; i < kSteps; ++i) {
            const double g = i * 6.2831852 / kSteps;
            points[i] = POINT{c.x + static_cast<LONG>(std::cos(g) * rx), c.y + static_cast<LONG>(ry * std::sin(g))};
        }
        points[kSteps] = points[0];
        pDC->Polyline(points, kSteps + 1);
        return;
    }
    const int count = GetPolygonPointCount();
    if (count < 3)
        return;
    std::vector<POINT> points(static_cast<size_t>(count));
    GetPolygonPoints(points.data(), count);
    pDC->Polyline(points.data(), count);
}

// ---- Arc-end handles -------------------------------------------------------------------------------

void CDrawEllipseCurve::DrawTracker(CDC* pDC, int /*nState*/, CObjectView* pView)
{
    if (!pView || pView->AreHandlesHidden())
        return;
    const int tool = CCurrentTool::Get();
    const int r = GetPixelTolerance(pView).cx;
    const CPoint start = GetArcEndPoint(m_arcStart);
    const CPoint end = GetArcEndPoint(m_arcEnd);
    if (tool == CCurrentTool::kShapeTool) {
        pDC->SaveDC();
        pDC->SelectObject(pView->GetSelectTrackPen());
        pDC->SetROP2(R2_NOTXORPEN);
        pDC->PatBlt(start.x - r, start.y - r, 2 * r, 2 * r, DSTINVERT);
        // Inverting the same square twice would restore the background, so when both ends coincide
        // the marker is drawn only once. The circles below are painted rather than inverted and
        // need no such check.
        if (end != start)
            pDC->PatBlt(end.x - r, end.y - r, 2 * r, 2 * r, DSTINVERT);
        pDC->RestoreDC(-1);
    } else if (tool == CCurrentTool::kSelectTool || tool == CCurrentTool::kRotateTool) {
        pDC->SaveDC();
        pDC->SelectStockObject(NULL_BRUSH);
        pDC->SelectStockObject(BLACK_PEN);
        for (const CPoint& p : {start, end})
            pDC->Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
        pDC->RestoreDC(-1);
    }
}

// Marks the arc end being dragged, handle 1 for the start and 2 for the end. The square is
// inverted, so a second call at the same place removes it again.
void CDrawEllipseCurve::DrawActiveHandle(CDC* pDC, CObjectView* pView)
{
    if (!pView)
        return;
    const int handle = pView->GetDragHandle();
    if (handle < 1 || handle > 2 || pView->GetToolState() != 7)
        return;
    const int r = GetPixelTolerance(pView).cx;
    const CPoint p = GetArcEndPoint(handle == 1 ? m_arcStart : m_arcEnd);
    pDC->SaveDC();
    pDC->SelectObject(pView->GetSelectTrackPen());
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->PatBlt(p.x - r, p.y - r, 2 * r, 2 * r, DSTINVERT);
    pDC->RestoreDC(-1);
}

// Gives a rectangle that the fill covers completely. It requires a full ellipse, a plain solid
// fill and corners that GetSquareBox accepts; otherwise the answer is FALSE.
BOOL CDrawEllipseCurve::GetOpaqueInterior(CRect& inner)
{
    CRect box;
    if (m_kind != ELLIPSE_FULL || !IsPlainSolidFill() || !GetSquareBox(m_corners, box))
        return FALSE;
    // The box inscribed in the ellipse reaches 1/sqrt(2) of each half axis; a little less keeps
    // it inside the flattened curve's chords.
    constexpr double kInscribed = 0.69;
    // The sums are made in 64 bits because the difference or sum of two int coordinates can
    // overflow. For a box from 0 to 1000 on both axes the half extents are 345 and the result runs
    // from 155 to 845.
    const long long halfWidth = static_cast<long long>((static_cast<long long>(box.right) - box.left) * kInscribed / 2);
    const long long halfHeight = static_cast<long long>((static_cast<long long>(box.bottom) - box.top) * kInscribed / 2);
    const long long cx = (static_cast<long long>(box.left) + box.right) / 2;
    const long long cy = (static_cast<long long>(box.top) + box.bottom) / 2;
    inner.SetRect(static_cast<int>(cx - halfWidth), static_cast<int>(cy - halfHeight), static_cast<int>(cx + halfWidth),
                  static_cast<int>(cy + halfHeight));
    // A tiny box truncates to a zero half extent, for example 2 units wide to 0.69 and then 0, and
    // counts as having no interior.
    return !inner.IsRectEmpty();
}
