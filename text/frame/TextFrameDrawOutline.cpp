// The text frame's outline: its point list (the corners from the top edge's midpoint, or the
// flattened frame shape), the outline over a filled frame, and the strokes through the outline
// renderer for dashed and thick outlines.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "text/frame/TextFrame.h"

#include "platform/mfc/ByteArray.h"
#include "platform/win/Arithmetic.h"
#include "core/OutlineRenderer.h"
#include "curves/ShapeCurve.h"
#include "model/DrawingDefaults.h"
#include "model/ObjectView.h"
#include "model/PolyPolygonRecord.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/SelectionScope.h"

namespace {

constexpr COLORREF kFilledFrameGuideColour = RGB(204, 204, 204);
constexpr LONG kFilledFrameThickOutline = 40;
// The flattening step of a frame shape, in device pixels of the DC in use.
constexpr int kStrokeTolerancePixels = 4;

// The closed outline again from the midpoint of its longest edge: one point more.
struct LongestEdgeRing {
    std::vector<POINT> points;
    std::vector<BYTE> flags;
};

LongestEdgeRing StartRingAtLongestEdge(const CArray<CPoint, CPoint>& points, const CByteArray& flags, int count)
{
    LongestEdgeRing ring;
    if (count < 2)
        return ring;
    ring.points.resize(static_cast<size_t>(count) + 1);
    ring.flags.resize(static_cast<size_t>(count) + 1);
    CTelvaObj::StartAtLongestEdge(ring.points.data(), ring.flags.data(), count + 1, points.GetData(),
                                  flags.GetData(), count);
    return ring;
}

}  // namespace

int CTextFrame::GetStrokeTolerance(CDC* pDC)
{
    const int window = std::abs(pDC->GetWindowExt().cx);
    const int viewport = std::abs(pDC->GetViewportExt().cx);
    return viewport > 0 ? std::max(1, MulDiv(kStrokeTolerancePixels, window, viewport)) : kStrokeTolerancePixels;
}

int CTextFrame::GetStrokePoints(CArray<CPoint, CPoint>& points, CByteArray& flags, int tolerance)
{
    points.RemoveAll();
    flags.RemoveAll();
    if (frameShape != nullptr && frameShape->IsKindOf(RUNTIME_CLASS(CShapeCurve)))
        return static_cast<CShapeCurve*>(frameShape)->FlattenWithCorners(points, flags, tolerance);
    // The top edge's midpoint starts and ends the ring, so that no corner is a path's end.
    const CPoint middle(corners[0].x + (corners[1].x - corners[0].x) / 2,
                        corners[0].y + (corners[1].y - corners[0].y) / 2);
    const CPoint ring[6] = {middle, corners[1], corners[2], corners[3], corners[0], middle};
    const BYTE joins[6] = {0, 1, 1, 1, 1, 0};
    for (int n = 0; n < 6; ++n) {
        points.Add(ring[n]);
        flags.Add(joins[n]);
    }
    return 6;
}

void CTextFrame::StrokeOutline(CDC* pDC, const POINT* points, const BYTE* flags, int count)
{
    std::vector<int> joins(flags, flags + count);
    COutlineRenderer renderer(m_outline, pDC);
    renderer.ResetDash();
    renderer.StrokePath(points, joins.data(), count);
}

void CTextFrame::DrawShape(CDC* pDC, CObjectView* /*pView*/)
{
    CArray<CPoint, CPoint> points;
    CByteArray flags;
    const int count = GetStrokePoints(points, flags, GetStrokeTolerance(pDC));
    if (count <= 0)
        return;
    if (m_outline.GetDashKind() != 0 || m_outline.width >= kFilledFrameThickOutline) {
        const LongestEdgeRing ring = StartRingAtLongestEdge(points, flags, count);
        StrokeOutline(pDC, ring.points.data(), ring.flags.data(), count + 1);
        return;
    }
    pDC->Polyline(points.GetData(), count);
}

void CTextFrame::DrawFilledFrame(CDC* pDC, CObjectView* pView)
{
    CArray<CPoint, CPoint> points;
    CByteArray flags;
    const int count = GetStrokePoints(points, flags, GetStrokeTolerance(pDC));
    if (count <= 0)
        return;
    const LongestEdgeRing ring = StartRingAtLongestEdge(points, flags, count);
    const int ringCount = count + 1;
    const BOOL special = NeedsSpecialFill(pDC, pView);
    if (special) {
        // The fill renderer converts the copy into the DC's pixels; the outline keeps the ring.
        std::vector<POINT> converted = ring.points;
        INT polyCounts[1] = {ringCount};
        PolyPolygonRecord polygons;
        polygons.pointCount = ringCount;
        polygons.points = converted.data();
        polygons.polyCounts = polyCounts;
        polygons.polygonCount = 1;
        FillPolygon(pDC, pView, &polygons, 1.0, nullptr);
    } else {
        CSelectionScope pens(pDC, pDC->SelectStockObject(NULL_PEN));
        pDC->Polygon(ring.points.data(), ringCount);
    }
    if (m_outline.GetDashKind() == OutlineRecord::kDashNone) {
        const BOOL output = pDC->IsPrinting() || (pView != nullptr && pView->IsRenderingExport());
        if (output || !DrawingDefaults::ShowTextFrameOutline())
            return;
        CPen pen(PS_SOLID, 0, kFilledFrameGuideColour);
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        pDC->Polyline(ring.points.data(), ringCount);
        return;
    }
    const COLORREF colour = GetPaletteColor(m_outline.colour);
    if (m_outline.width >= kFilledFrameThickOutline) {
        CBrush brush(colour);
        CPen pen(PS_SOLID, 0, colour);
        CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
        CSelectionScope pens(pDC, pDC->SelectObject(&pen));
        StrokeOutline(pDC, ring.points.data(), ring.flags.data(), ringCount);
        return;
    }
    CPen pen(PS_SOLID, m_outline.width, colour);
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    // Over a special fill every dashed style goes through the renderer; over a plain fill only
    // the user's own dash pattern does, the others as a GDI polyline.
    const DWORD dash = m_outline.GetDashKind();
    const BOOL renderer = special ? dash != 0 : dash == OutlineRecord::kDashUser;
    if (renderer)
        StrokeOutline(pDC, ring.points.data(), ring.flags.data(), ringCount);
    else
        pDC->Polyline(ring.points.data(), ringCount);
}
