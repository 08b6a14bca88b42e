// Drawing the auto-shape: by the view's state (the rubber band of a new shape, XOR tracking, the
// wireframe view, normal drawing), its fill and outline, the cube's inner edges, and the
// handles with the yellow adjustment diamond.
#include "shapes/DrawAutoShape.h"
#include "shapes/FrameHandles.h"

#include <vector>

#include "core/OutlineRenderer.h"
#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/PolyPolygonRecord.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/DrawRectCurve.h"
#include "model/FillBrushScope.h"

namespace {

// The outline the drawing routines build: document points with their corner types, or none.
struct DrawOutline {
    // The two vectors run in parallel, one type per point. The plain curve path in DrawFilledShape
    // fills points alone, and the types are made up there before stroking.
    std::vector<CPoint> points;
    std::vector<int> types;
};

// Non-zero dash kinds and wide outlines go through COutlineRenderer, so the callers build their
// points together with corner types. A thin outline of dash kind 0 can be drawn with an ordinary
// pen and needs no types.
BOOL IsDashedOrThick(const OutlineRecord& outline)
{
    return outline.GetDashKind() != 0 || outline.width >= CDrawAutoShape::kThickOutline;
}

// The pen of the outline for the life of the scope: a thick outline is a filled band, so it
// takes a hairline pen and a brush of the colour; a thin one a solid pen of its width.
class OutlinePenScope {
public:
    OutlinePenScope(CDC* pDC, const OutlineRecord& outline) : m_pDC(pDC)
    {
        const COLORREF colour = CDrawPenBrush::GetPaletteColor(outline.colour);
        const BOOL thick = outline.width >= CDrawAutoShape::kThickOutline;
        // Width 0 gives a pen one pixel wide. The band of a thick outline already has its full
        // width, and a pen of m_outline's width around it would widen it further.
        m_pen.CreatePen(PS_SOLID, thick ? 0 : outline.width, colour);
        m_pOldPen = pDC->SelectObject(&m_pen);
        if (thick) {
            m_brush.CreateSolidBrush(colour);
            m_pOldBrush = pDC->SelectObject(&m_brush);
        }
    }
    // The old objects go back before the members are destroyed, so the pen and brush are no longer
    // selected when their destructors delete them. A null m_pOldBrush means the constructor
    // selected no brush.
    ~OutlinePenScope()
    {
        if (m_pOldBrush)
            m_pDC->SelectObject(m_pOldBrush);
        m_pDC->SelectObject(m_pOldPen);
    }
    // A copy would select the old objects back a second time, so the scope can't be copied.
    OutlinePenScope(const OutlinePenScope&) = delete;
    OutlinePenScope& operator=(const OutlinePenScope&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CBrush m_brush;
    CPen* m_pOldPen = nullptr;
    CBrush* m_pOldBrush = nullptr;
};

// The cube's three inner edges from its inner corner, the last point.
void DrawInnerEdges(CDC* pDC, const POINT* p, int n)
{
    // Needs at least seven points, which the callers check. One stroke runs from point 1 through
    // the inner corner to point 3, the other from point 5 to the inner corner.
    pDC->MoveTo(p[1].x, p[1].y);
    pDC->LineTo(p[n - 1].x, p[n - 1].y);
    pDC->LineTo(p[3].x, p[3].y);
    pDC->MoveTo(p[5].x, p[5].y);
    pDC->LineTo(p[n - 1].x, p[n - 1].y);
}

}  // namespace

// ---- Precision and bounds -------------------------------------------------------------------------------

int CDrawAutoShape::GetPrecision(CDC* pDC, CObjectView* pView)
{
    // For an export or a printer the step comes from the view and not from screen pixels. pDC may
    // be null here, so it is tested before IsPrinting.
    if (pView && (pView->IsRenderingExport() || (pDC && pDC->IsPrinting())))
        return pView->GetHandleSize();
    // Without a DC there are no pixels to convert, so a fixed step in document units is used.
    if (!pDC)
        return 60;
    // A view mode other than 0 asks for the step of 8 pixels, normal drawing for that of 4, so
    // curves are flattened more finely in normal drawing.
    const int pixels = pView && pView->GetViewMode() != 0 ? 8 : 4;
    return CDrawRectCurve::GetDeviceStep(pDC, pixels);
}

CRect CDrawAutoShape::GetOutlineStrokeBounds(CObjectView* /*pView*/) const
{
    std::vector<int> types;
    const std::vector<CPoint> points = GetDocOutline(&types);
    // UnionRect ignores an empty rectangle, so in RecalcBounds this result leaves the bounds as
    // the corners gave them.
    if (points.empty())
        return CRect(0, 0, 0, 0);
    CRect bounds(points[0], points[0]);
    // The renderer gets no DC because it only measures here. It is set up as in StrokeOutline,
    // dash reset included, so that the measured stroke matches the drawn one.
    COutlineRenderer renderer(m_outline, nullptr);
    renderer.ResetDash();
    const CRect stroke(renderer.GetStrokeBounds(points.data(), types.data(), static_cast<int>(points.size())));
    bounds.UnionRect(&bounds, &stroke);
    bounds.NormalizeRect();
    return bounds;
}

// ---- The object by the view's state -----------------------------------------------------------------------

void CDrawAutoShape::Draw(CDC* pDC, CObjectView* pView)
{
    // The states are tested in order of precedence: the rubber band wins over tracking, and
    // tracking over the wireframe view. This branch also changes the shape, since
    // DrawCreationOutline resets its corners and adjustment from m_rcBounds.
    if (pView && pView->AreHandlesHidden() && pView->IsSelected(this)) {
        CPen pen(PS_SOLID, m_outline.width, m_outline.colour);
        CPen* pOldPen = pDC->SelectObject(&pen);
        DrawCreationOutline(pDC, pView);
        pDC->SelectObject(pOldPen);
        return;
    }
    // No pen or drawing mode is selected on this path: the outline is drawn with what the caller
    // has set in the DC, which XOR tracking relies on to erase its previous outline.
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (pView && pView->GetViewMode() == 1) {
        DrawWireframeView(pDC, pView);
        return;
    }
    // The effects are drawn once, either here below the shape or further down above it, depending
    // on AreAllDrawnOnTop. The text block comes last and so lies over both.
    if (m_pEffects && !m_pEffects->AreAllDrawnOnTop())
        m_pEffects->Draw(pDC, pView);
    if (m_pEffects && m_pEffects->HasFrontFace())
        DrawFrontFace(pDC, pView);
    else
        DrawBody(pDC, pView);
    if (m_pEffects && m_pEffects->AreAllDrawnOnTop())
        m_pEffects->Draw(pDC, pView);
    if (m_pTextBlock)
        m_pTextBlock->Draw(pDC, pView);
}

void CDrawAutoShape::DrawBody(CDC* pDC, CObjectView* pView)
{
    // Only a shape with an outline, no fill and no effects takes the short way. With effects even
    // an unfilled shape goes through DrawFilledShape, because DrawClipGroup is called there.
    const BOOL noOutline = m_outline.GetDashKind() == OutlineRecord::kDashNone;
    if (!m_pEffects && m_fill.kind == FillRecord::kNone && !noOutline) {
        OutlinePenScope pen(pDC, m_outline);
        DrawShape(pDC, pView);
        return;
    }
    // The fill's brush never stays selected in the caller's DC.
    CFillBrushScope brush(this, pDC, pView);
    DrawFilledShape(pDC, pView);
}

void CDrawAutoShape::DrawFrontFace(CDC* pDC, CObjectView* pView)
{
    // An extrusion's front face stands in for the shape.
    PolyPolygonRecord face;
    // GetFrontFace fills in both the polygons and the shade, and the shade is handed on to
    // FillPolygon. After success the two arrays belong to this method, which deletes them at the
    // end.
    double shade = 1.0;
    if (!m_pEffects->GetFrontFace(&face, &shade) || !face.points || !face.polyCounts)
        return;
    // A filled face gets no outline here. The outline is drawn only when there is no fill, and
    // then as a solid pen whatever the dash kind.
    if (m_fill.kind != FillRecord::kNone) {
        // FillPolygon is called either way, but the brush is selected only for an ordinary fill.
        if (NeedsSpecialFill(pDC, pView)) {
            FillPolygon(pDC, pView, &face, shade, nullptr);
        } else {
            CFillBrushScope brush(this, pDC, pView);
            FillPolygon(pDC, pView, &face, shade, nullptr);
        }
    } else if (m_outline.GetDashKind() != OutlineRecord::kDashNone) {
        CPen pen(PS_SOLID, m_outline.width, GetPaletteColor(m_outline.colour));
        CPen* pOldPen = pDC->SelectObject(&pen);
        // PolyPolyline wants DWORD counts while the record holds them as INT, so they are copied.
        std::vector<DWORD> counts(face.polyCounts, face.polyCounts + face.polygonCount);
        pDC->PolyPolyline(face.points, counts.data(), static_cast<int>(face.polygonCount));
        pDC->SelectObject(pOldPen);
    }
    delete[] face.points;
    delete[] face.polyCounts;
}

// A clip effect forces the special fill even when the fill itself would not need it.
BOOL CDrawAutoShape::NeedsSpecialFill(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects && m_pEffects->HasClip())
        return TRUE;
    return CDrawPenBrush::NeedsSpecialFill(pDC, pView);
}

// ---- Outline and fill --------------------------------------------------------------------------------------

void CDrawAutoShape::DrawShape(CDC* pDC, CObjectView* pView)
{
    // The caller must have selected the outline's pen, and for a thick outline its brush, as
    // OutlinePenScope does.
    const BOOL styled = IsDashedOrThick(m_outline);
    if (IsPolygonKind()) {
        std::vector<int> types;
        const std::vector<CPoint> p = GetDocOutline(&types);
        const int n = static_cast<int>(p.size());
        if (n < 2)
            return;
        if (styled)
            StrokeOutline(pDC, p.data(), types.data(), n);
        else
            DrawCubeEdges(pDC, p.data(), n);
        return;
    }
    const int precision = GetPrecision(pDC, pView);
    // A styled curve is flattened with its types and then reordered by StartAtLongestSegment.
    // DrawFilledShape prepares its points in the same way.
    if (styled) {
        std::vector<CPoint> flat, points;
        std::vector<int> flatTypes, types;
        FlattenTyped(flat, flatTypes, precision);
        StartAtLongestSegment(points, types, flat, flatTypes);
        if (!points.empty())
            StrokeOutline(pDC, points.data(), types.data(), static_cast<int>(points.size()));
        return;
    }
    std::vector<CPoint> points;
    if (Flatten(points, precision) > 1)
        pDC->Polyline(points.data(), static_cast<int>(points.size()));
}

// The order is fill, clip group, outline, so that the outline stays visible on top. The points are
// built once and serve both the fill and most of the outline cases.
void CDrawAutoShape::DrawFilledShape(CDC* pDC, CObjectView* pView)
{
    DrawOutline outline;
    if (IsPolygonKind()) {
        outline.points = GetDocOutline(&outline.types);
    } else if (IsDashedOrThick(m_outline)) {
        std::vector<CPoint> flat;
        std::vector<int> flatTypes;
        FlattenTyped(flat, flatTypes, GetPrecision(pDC, pView));
        StartAtLongestSegment(outline.points, outline.types, flat, flatTypes);
    } else {
        Flatten(outline.points, GetPrecision(pDC, pView));
    }
    const int count = static_cast<int>(outline.points.size());
    // Fewer than three points enclose no area, and the method then leaves before the clip group
    // and the outline as well.
    if (count < 3)
        return;
    // The fill leaves out the cube's inner corner.
    const int m = m_kind == kCube ? count - 1 : count;
    const BOOL special = NeedsSpecialFill(pDC, pView);
    if (special) {
        // The renderer converts the points in place: it gets a copy.
        std::vector<CPoint> device(outline.points.begin(), outline.points.begin() + m);
        // The record points at local storage here, so nothing is deleted afterwards, unlike the
        // arrays that DrawFrontFace receives.
        INT polyCount = m;
        PolyPolygonRecord polygons;
        polygons.pointCount = m;
        polygons.points = device.data();
        polygons.polyCounts = &polyCount;
        polygons.polygonCount = 1;
        FillPolygon(pDC, pView, &polygons, 1.0, nullptr);
    } else {
        // Polygon draws its border with the selected pen, so the null pen limits it to the fill.
        // The brush is the one that DrawBody's scope has selected.
        CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
        pDC->Polygon(outline.points.data(), m);
        pDC->SelectObject(pOldPen);
    }
    if (m_pEffects)
        m_pEffects->DrawClipGroup(pDC, pView, this);
    const DWORD dash = m_outline.GetDashKind();
    if (dash == OutlineRecord::kDashNone)
        return;
    // The plain curve path left types empty, and the renderer reads one entry per point. Zeros
    // bring the two arrays to the same length.
    if (outline.types.size() != outline.points.size())
        outline.types.assign(outline.points.size(), 0);
    OutlinePenScope pen(pDC, m_outline);
    // Width decides first, so a thick outline is stroked by the renderer whatever its dash kind.
    // Under a special fill a thin outline of dash kind 0 goes through DrawShape, which builds its
    // points again.
    if (m_outline.width >= kThickOutline)
        StrokeOutline(pDC, outline.points.data(), outline.types.data(), count);
    else if (special)
        dash != 0 ? StrokeOutline(pDC, outline.points.data(), outline.types.data(), count) : DrawShape(pDC, pView);
    else if (dash == OutlineRecord::kDashUser)
        StrokeOutline(pDC, outline.points.data(), outline.types.data(), count);
    else
        DrawCubeEdges(pDC, outline.points.data(), count);
}

// The cube is stroked as three paths. With n = 8, points 0 to 6 are the silhouette and point 7 is
// the inner corner, from which the other two paths take their edges.
void CDrawAutoShape::StrokeOutline(CDC* pDC, const POINT* points, const int* types, int n) const
{
    COutlineRenderer renderer(m_outline, pDC);
    renderer.ResetDash();
    if (m_kind == kCube && n >= 7) {
        renderer.StrokePath(points, types, n - 1);
        const POINT edge[3] = {points[1], points[n - 1], points[3]};
        const int edgeTypes[3] = {0, 1, 0};
        renderer.StrokePath(edge, edgeTypes, 3);
        const POINT last[2] = {points[5], points[n - 1]};
        const int lastTypes[2] = {0, 0};
        renderer.StrokePath(last, lastTypes, 2);
        return;
    }
    renderer.StrokePath(points, types, n);
}

// This serves the other kinds too: they, and a cube with fewer than seven points, are drawn as one
// polyline with the selected pen.
void CDrawAutoShape::DrawCubeEdges(CDC* pDC, const POINT* points, int n) const
{
    if (m_kind == kCube && n >= 7) {
        pDC->Polyline(points, n - 1);
        DrawInnerEdges(pDC, points, n);
        return;
    }
    pDC->Polyline(points, n);
}

// ---- Wireframes and the rubber band ----------------------------------------------------------------------

void CDrawAutoShape::DrawWireframeView(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects)
        m_pEffects->Draw(pDC, pView);
    // A front face drawn by the effects replaces the shape's own outline. The null brush keeps
    // anything drawn in between from being filled.
    if (!m_pEffects || !m_pEffects->HasFrontFace()) {
        CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
        CPen* pOldPen = pDC->SelectObject(&pen);
        CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
        DrawWireframeOutline(pDC, pView);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    }
    if (m_pTextBlock)
        m_pTextBlock->Draw(pDC, pView);
}

void CDrawAutoShape::DrawWireframe(CDC* pDC, CObjectView* pView)
{
    DrawWireframeOutline(pDC, pView);
}

namespace {

// The plain outline closed, with the cube's inner edges.
void DrawPlainOutline(CDC* pDC, const std::vector<CPoint>& p, BOOL bCube)
{
    const int n = static_cast<int>(p.size());
    if (n < 2)
        return;
    if (bCube && n >= 7) {
        pDC->Polyline(p.data(), n - 1);
        // Polyline does not close a figure, so the last side is drawn separately. It starts at n -
        // 2 because n - 1 is the inner corner.
        pDC->MoveTo(p[n - 2].x, p[n - 2].y);
        pDC->LineTo(p[0].x, p[0].y);
        DrawInnerEdges(pDC, p.data(), n);
        return;
    }
    pDC->Polyline(p.data(), n);
    pDC->MoveTo(p[n - 1].x, p[n - 1].y);
    pDC->LineTo(p[0].x, p[0].y);
}

}  // namespace

void CDrawAutoShape::DrawWireframeOutline(CDC* pDC, CObjectView* pView)
{
    if (m_pEffects)
        m_pEffects->DrawWireframe(pDC, pView);
    // The outline is plain here, so no corner types are asked for.
    DrawPlainOutline(pDC, GetDocOutline(nullptr), m_kind == kCube);
}

void CDrawAutoShape::DrawCreationOutline(CDC* pDC, CObjectView* /*pView*/)
{
    // The frame follows the dragged-out bounds, unrotated, with the kind's default adjustment.
    ResetCorners();
    // The count must be read after ResetCorners, as the outline is built from the corners and
    // adjustment just set.
    const int n = GetOutlinePointCount();
    if (n < 2)
        return;
    std::vector<DoublePoint> local(static_cast<size_t>(n));
    BuildOutlinePoints(local.data(), n);
    const CPoint c = GetDrawingCentre();
    std::vector<CPoint> p;
    // Local y grows upwards and document y downwards, hence the minus. With the centre at (100,
    // 100), the local point (-20.7, 10.4) becomes (80, 90), since the casts drop the fractions.
    for (const DoublePoint& q : local)
        p.emplace_back(c.x + static_cast<LONG>(q.x), c.y - static_cast<LONG>(q.y));
    DrawPlainOutline(pDC, p, m_kind == kCube);
}

// ---- Handles ------------------------------------------------------------------------------------------------

void CDrawAutoShape::DrawTracker(CDC* pDC, int /*nState*/, CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    if (!pView || tool == CCurrentTool::kShapeTool || pView->AreHandlesHidden())
        return;
    // While text is being edited, a shape with a text block shows no handles of its own.
    if (m_pTextBlock && tool == CCurrentTool::kEditTextTool)
        return;
    const int count = GetShapeHandleCount(pView);
    if (count <= 0)
        return;
    // The array has room for kAdjustHandle points, so the count is cut to that. GetShapeHandle
    // numbers handles from 1, the array from 0.
    CPoint handles[kAdjustHandle];
    const int n = count < kAdjustHandle ? count : kAdjustHandle;
    for (int i = 0; i < n; ++i)
        handles[i] = GetShapeHandle(i + 1, pView);
    // The points are converted in place, so everything below is in client pixels and the handles
    // keep their size at any zoom.
    pView->DocToClientPoints(handles, n);
    if (tool == CCurrentTool::kRotateTool) {
        CFrameHandles::Draw(pDC, handles, n, TRUE);
        return;
    }
    // The first kHandleCount points are the frame handles. Those after them are adjustments, which
    // the callback draws itself.
    CFrameHandles::Draw(pDC, handles, n < kHandleCount ? n : kHandleCount, FALSE, [&](CDC* pHandleDC) {
        if (n <= kHandleCount)
            return;
        // The adjustment diamonds, yellow.
        CBrush yellow;
        yellow.CreateSolidBrush(RGB(255, 255, 0));
        CBrush* pOld = pHandleDC->SelectObject(&yellow);
        for (int i = kHandleCount; i < n; ++i) {
            const CPoint& h = handles[i];
            // The diamond reaches 4 pixels each way: a handle at (50, 50) gives (50, 46), (54,
            // 50), (50, 54) and (46, 50).
            const POINT diamond[4] = {{h.x, h.y - 4}, {h.x + 4, h.y}, {h.x, h.y + 4}, {h.x - 4, h.y}};
            pHandleDC->Polygon(diamond, 4);
        }
        pHandleDC->SelectObject(pOld);
    });
}
