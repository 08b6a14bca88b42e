// The text frame's corners, angle, handles and their cursors, hit tests, bounds and the upright
// rectangle its text is laid out in.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/BezierSegment.h"
#include "core/OutlineRenderer.h"
#include "curves/ShapeCurve.h"
#include "model/BezierPathRecord.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "model/PolygonRecord.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Rgn.h"
#include "shapes/FrameHandles.h"
#include "shapes/PointTransforms.h"
#include "shapes/RectTestPoint.h"

namespace {

// The division truncates toward zero, so corners (0, 0) and (5, 3) give (2, 1), and an x sum of -5
// gives -2.
CPoint MidpointOfCorners(const POINT& a, const POINT& b)
{
    return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

// The squared distance from p to the segment a-b, in doubles so that long edges cannot overflow.
double OutlineDistanceSquared(const POINT& p, const POINT& a, const POINT& b)
{
    // The projection of p is held to the segment, so beyond an end the distance is to that end.
    // For p (15, 0) and the segment (0, 0) to (10, 0), t comes out as 1.5, is clamped to 1 and the
    // result is 25. When a equals b, t stays 0, which avoids the division by zero and measures to
    // the single point.
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double px = static_cast<double>(p.x) - a.x, py = static_cast<double>(p.y) - a.y;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? (px * dx + py * dy) / length : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = px - t * dx, ey = py - t * dy;
    return ex * ex + ey * ey;
}

}  // namespace

// ---- Angles --------------------------------------------------------------------------------------

double CTextFrame::VectorAngle(const POINT& p, const POINT& q, BOOL bFlip)
{
    // The angle is that of the vector from q to p; bFlip negates dy first. atan alone covers only
    // half the circle, so a vector pointing left gets kPi added. With p (-10, 10), q (0, 0) and no
    // flip, atan gives -pi/4 and the result is 3pi/4. A vertical vector is answered before the
    // division by dx. Results can be negative, so compare angles with care.
    const double dx = static_cast<double>(p.x) - q.x;
    double dy = static_cast<double>(p.y) - q.y;
    if (bFlip)
        dy = -dy;
    if (dx == 0)
        return dy > 0 ? kHalfPi : kThreeHalfPi;
    const double a = std::atan(dy / dx);
    return dx > 0 ? a : a + kPi;
}

// A top edge running straight to the right gives 0. With corners[0] at (0, 0) and corners[1] at
// (10, 10) the negated dy is -10 and the angle is -pi/4. The result hangs on the order of the
// corners, so code that rewrites them has to keep corners[0] to corners[1] as the top edge.
double CTextFrame::GetTopEdgeAngle() const
{
    return VectorAngle(corners[1], corners[0], TRUE);
}

// ---- Handles -------------------------------------------------------------------------------------

int CTextFrame::GetHandleCount(CObjectView* /*pView*/) const
{
    const int tool = CCurrentTool::Get();
    const CShapeCurve* pShape = GetFrameShape();
    // The select tool is asked about first, so a frame with a shape gets the sizing handles too.
    // Under the other tools a shape leaves only its own segment count with the shape tool, and a
    // plain frame has handles only for rotating: four corners and the centre.
    if (tool == CCurrentTool::kSelectTool)
        return kHandleCount;
    if (pShape)
        return tool == CCurrentTool::kShapeTool ? pShape->GetSegmentCount() : 0;
    return tool == CCurrentTool::kRotateTool ? 5 : 0;
}

CPoint CTextFrame::GetHandle(int nHandle, CObjectView* pView) const
{
    // Handles are numbered from 1, and a number out of range falls back to the first corner
    // instead of reading past the array.
    const int tool = CCurrentTool::Get();
    const CShapeCurve* pShape = GetFrameShape();
    if (pShape && tool == CCurrentTool::kShapeTool)
        return pShape->GetNodeHandle(nHandle, pView);
    if (tool == CCurrentTool::kRotateTool) {
        if (nHandle == 5)
            return pView ? pView->GetRotationCentre() : CPoint(0, 0);
        return corners[(nHandle >= 1 && nHandle <= 4 ? nHandle : 1) - 1];
    }
    if (nHandle < 1 || nHandle > kHandleCount)
        nHandle = 1;
    // Odd handles are corners and even ones the middles of the edges that follow them. Handle 3
    // gives corner 1; handle 4 also gives corner 1, but as the midpoint of corners 1 and 2. The
    // modulo joins the last edge back to corners[0].
    const int corner = (nHandle - 1) / 2;
    if (nHandle % 2 == 1)
        return corners[corner];
    return MidpointOfCorners(corners[corner], corners[(corner + 1) % 4]);
}

CRect CTextFrame::GetHandleRect(int nHandle, CObjectView* pView) const
{
    // The tolerance is half the side of the square, and its cx serves both axes. PtInRect leaves
    // out the right and bottom edges, so a hit runs from p.x - s to p.x + s - 1.
    const int s = GetPixelTolerance(pView).cx;
    const CPoint p = GetHandle(nHandle, pView);
    return CRect(p.x - s, p.y - s, p.x + s, p.y + s);
}

void CTextFrame::DrawTracker(CDC* pDC, int /*nState*/, CObjectView* pView)
{
    // A frame with a shape shows node handles under the shape tool and nothing here under other
    // tools, although GetHandleCount still reports sizing handles for the select tool.
    if (CShapeCurve* pShape = GetFrameShape()) {
        if (CCurrentTool::Get() == CCurrentTool::kShapeTool)
            pShape->DrawHandles(pDC, pView);
        return;
    }
    DrawHandles(pDC, pView);
}

void CTextFrame::DrawHandles(CDC* pDC, CObjectView* pView)
{
    if (pDC == nullptr || pView == nullptr)
        return;
    const int count = GetHandleCount(pView);
    if (count <= 0)
        return;
    // The handles are gathered in document coordinates and converted in one call. GetHandle counts
    // from 1 while the vector counts from 0, so handle i sits at index i - 1.
    std::vector<CPoint> handles;
    for (int i = 1; i <= count; ++i)
        handles.push_back(GetHandle(i, pView));
    pView->DocToClientPoints(handles.data(), count);
    CFrameHandles::Draw(pDC, handles.data(), count, CCurrentTool::Get() == CCurrentTool::kRotateTool);
}

HCURSOR CTextFrame::GetHandleCursor(int nHandle, CObjectView* pView)
{
    const int tool = CCurrentTool::Get();
    // This case comes before the null check because the shape's cursor is asked for with whatever
    // view was passed.
    if (tool == CCurrentTool::kShapeTool && GetFrameShape())
        return CShapeCurve::GetHandleCursor(pView);
    if (pView == nullptr)
        return nullptr;
    if (tool == CCurrentTool::kRotateTool)
        return nHandle == 5 ? pView->LoadStandardCursor(IDC_ARROW) : pView->LoadProgramCursor(kCursorRotateCorner);
    // The angle of the top edge goes into the choice, since a handle of a turned frame no longer
    // pulls along the axis its number suggests.
    return pView->LoadStandardCursor(CFrameHandles::GetSizingCursor(GetTopEdgeAngle(), nHandle));
}

void CTextFrame::GetSelectedNodes(CUIntArray& nodes)
{
    if (const CShapeCurve* pShape = GetFrameShape())
        pShape->GetSelectedNodes(nodes);
}

// ---- Hit tests -----------------------------------------------------------------------------------

BOOL CTextFrame::IsPointInOutline(int x, int y, CObjectView* /*pView*/) const
{
    // The buffer never has fewer than five points, and its real size is passed as the limit. Fewer
    // than three points enclose nothing. ALTERNATE means that where an outline crosses itself, an
    // area enclosed twice counts as outside.
    std::vector<POINT> points(static_cast<size_t>(std::max(GetOutlinePointCount(), 5)));
    const int n = GetOutlinePoints(points.data(), static_cast<int>(points.size()));
    return n >= 3 && PolygonRgnContains(points.data(), n, ALTERNATE, x, y);
}

BOOL CTextFrame::IsPointOnOutline(int x, int y, CObjectView* pView) const
{
    std::vector<POINT> points(static_cast<size_t>(std::max(GetOutlinePointCount(), 5)));
    const int n = GetOutlinePoints(points.data(), static_cast<int>(points.size()));
    if (n < 1)
        return FALSE;
    // The pen width is clamped and then raised to the view's pixel tolerance if that is larger, so
    // a hairline can still be hit. Distances are compared squared, which spares a root per
    // segment.
    const LONG pen = std::clamp<LONG>(m_outline.width, kMinOutlineTolerance, kMaxOutlineTolerance);
    const double tolerance = std::max<double>(pen, GetPixelTolerance(pView).cx);
    const POINT p = {x, y};
    // A lone point has no pair for the loop below, so it is passed as both ends of a segment of
    // length zero.
    if (n == 1)
        return OutlineDistanceSquared(p, points[0], points[0]) <= tolerance * tolerance;
    // Only neighbouring points are joined. The closing edge is tested only if the outline repeats
    // its first point at the end.
    for (int i = 0; i + 1 < n; ++i)
        if (OutlineDistanceSquared(p, points[i], points[i + 1]) <= tolerance * tolerance)
            return TRUE;
    return FALSE;
}

// What the result means depends on the state. With the shape tool it is the shape's own answer;
// for an unselected frame it is 1 inside and 0 outside; for a selected one it is the number of the
// handle hit, and 0 even when the point lies inside the frame. Where handles overlap the lowest
// number wins. This method writes pHandlePoint only on a handle hit.
int CTextFrame::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    const CShapeCurve* pShape = GetFrameShape();
    if (pShape && CCurrentTool::Get() == CCurrentTool::kShapeTool)
        return pShape->HitTest(x, y, pView, TRUE);
    if (!bSelected)
        return IsPointInOutline(x, y, pView) ? 1 : 0;
    const int count = GetHandleCount(pView);
    for (int i = 1; i <= count; ++i) {
        if (!GetHandleRect(i, pView).PtInRect(CPoint(x, y)))
            continue;
        if (pHandlePoint)
            *pHandlePoint = GetHandle(i, pView);
        return i;
    }
    return 0;
}

BOOL CTextFrame::HitTestShape(const CRect& rect, CObjectView* /*pView*/, int /*nFlag*/)
{
    // The stored bounds reject most rectangles before a region is built, so m_rcBounds has to be
    // current here. The rectangle is normalised in a copy, as a marquee may be dragged in either
    // direction, and an overlap of any part counts as a hit.
    CPoint unused;
    if (!RectTestPoint(rect, m_rcBounds, unused))
        return FALSE;
    std::vector<POINT> points(static_cast<size_t>(std::max(GetOutlinePointCount(), 5)));
    const int n = GetOutlinePoints(points.data(), static_cast<int>(points.size()));
    if (n < 3)
        return FALSE;
    CRgn region;
    if (!region.CreatePolygonRgn(points.data(), n, ALTERNATE))
        return FALSE;
    CRect area = rect;
    area.NormalizeRect();
    return region.RectInRegion(&area);
}

BOOL CTextFrame::Intersects(const CRect& rect, CObjectView* pView, int /*nFlag*/)
{
    CPoint p;
    if (!RectTestPoint(rect, m_rcBounds, p))
        return FALSE;
    // Text shows through an unfilled frame: a frame with a few characters in it is hit inside.
    const BOOL bHasText = storyId > 0 && lastChar - firstChar >= 2;
    // lastChar is inclusive, so a difference of 2 means three characters, such as 0 to 2. A filled
    // frame or one with that much text is hit anywhere inside, any other only along its outline.
    if (m_fill.kind != FillRecord::kNone || bHasText)
        return IsPointInOutline(p.x, p.y, pView);
    return IsPointOnOutline(p.x, p.y, pView);
}

// ---- Bounds and answers --------------------------------------------------------------------------

CRect CTextFrame::GetStrokeBounds(CObjectView* /*pView*/)
{
    std::vector<POINT> points(static_cast<size_t>(std::max(GetOutlinePointCount(), 5)));
    const int n = GetOutlinePoints(points.data(), static_cast<int>(points.size()));
    if (n < 1)
        return CRect(0, 0, 0, 0);
    std::vector<int> flags(static_cast<size_t>(n), 1);
    COutlineRenderer renderer(m_outline, nullptr);
    renderer.ResetDash();
    CRect bounds(points[0], points[0]);
    const CRect stroke(renderer.GetStrokeBounds(points.data(), flags.data(), n));
    bounds.UnionRect(&bounds, &stroke);
    bounds.NormalizeRect();
    return bounds;
}

// Call this after each change to the corners or the shape, since the hit tests reject by
// m_rcBounds first. A shape's flattened bounds replace everything else; a plain frame takes the
// box of its corners, widened by the stroke only when the outline is drawn and at least
// kStrokedOutlineWidth wide.
void CTextFrame::RecalcBounds()
{
    if (const CShapeCurve* pShape = GetFrameShape()) {
        m_rcBounds = pShape->GetFlattenedBounds();
        return;
    }
    CRect bounds = GetPointsBounds(corners, 4);
    if (m_outline.GetDashKind() != OutlineRecord::kDashNone && m_outline.width >= kStrokedOutlineWidth) {
        const CRect stroke = GetStrokeBounds(GetActiveView());
        bounds.UnionRect(&bounds, &stroke);
    }
    m_rcBounds = bounds;
}

void CTextFrame::GetCenter(CPoint& center)
{
    // The middle of the diagonal is the centre at any rotation and is not shifted by stroke
    // bounds.
    center = GetFrameShape() ? m_rcBounds.CenterPoint() : MidpointOfCorners(corners[0], corners[2]);
}

void CTextFrame::GetCorners(CPoint points[4])
{
    std::copy(corners, corners + 4, points);
}

int CTextFrame::GetObjectKind()
{
    return GetFrameShape() ? 1 : 2;
}

void CTextFrame::GetSize(CSize& size)
{
    // The bounds of a 100 by 100 frame turned 45 degrees are about 141 wide, so a plain frame is
    // measured from its corners.
    size = GetFrameShape() ? m_rcBounds.Size() : GetFrameSize(corners);
}

BOOL CTextFrame::GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int a, int b, int c, int d)
{
    if (nTag == 1)
        return CDrawPenBrush::GetOutlinePolygon(pPolygon, nTag, a, b, c, d);
    if (const CShapeCurve* pShape = GetFrameShape()) {
        pShape->BuildOutlinePolygon(pPolygon, m_nWrapMode);
        return TRUE;
    }
    // Five points close the polygon: at i = 4 the modulo repeats corners[0]. The array comes from
    // new[] and stays with the record, whose earlier pointers are overwritten without being freed.
    pPolygon->pointCount = 5;
    pPolygon->points = new POINT[5];
    for (int i = 0; i < 5; ++i)
        pPolygon->points[i] = corners[i % 4];
    pPolygon->bounds = m_rcBounds;
    pPolygon->secondBuffer = nullptr;
    pPolygon->thirdBuffer = nullptr;
    pPolygon->tag = nTag;
    return TRUE;
}

BOOL CTextFrame::GetBezierPath(BezierPathRecord* pPath, int nTag, int a, int b, int c, int d)
{
    if (nTag == 1)
        return CDrawPenBrush::GetBezierPath(pPath, nTag, a, b, c, d);
    if (const CShapeCurve* pShape = GetFrameShape()) {
        pShape->BuildBezierPath(pPath, m_nWrapMode);
        return TRUE;
    }
    // Each edge is a straight segment with its control points on its ends, and the last one runs
    // from corners[3] back to corners[0]. Segments are appended, so any already in the path stay
    // in front of these.
    for (int i = 0; i < 4; ++i) {
        CBezierSegment* pSegment = new CBezierSegment;
        pSegment->kind = SEG_LINE_CUSP;
        pSegment->start = pSegment->control1 = corners[i];
        pSegment->control2 = pSegment->end = corners[(i + 1) % 4];
        pPath->segments.Add(pSegment);
    }
    pPath->closed = 1;
    pPath->nodeFlags.RemoveAll();
    pPath->tag = nTag;
    return TRUE;
}

// ---- The upright rectangle -----------------------------------------------------------------------

CRect CTextFrame::GetUnrotatedRect() const
{
    return UprightFrameRect(corners);
}

CRect CTextFrame::GetUnrotatedRectAt(int x, int y) const
{
    return UprightFrameRectAt(corners, x, y);
}

void CTextFrame::StraightenForEditing(double a)
{
    // The angle is stored even for a frame with a shape, whose corners are left alone.
    // RestoreRotation later turns the corners back by it.
    angle = a;
    if (GetFrameShape())
        return;
    // The rectangle is worked out from all four corners before the first of them is overwritten.
    const CRect upright = GetUnrotatedRect();
    corners[0] = upright.TopLeft();
    corners[1] = CPoint(upright.right, upright.top);
    corners[2] = upright.BottomRight();
    corners[3] = CPoint(upright.left, upright.bottom);
    m_rcBounds.SetRect(corners[0], corners[2]);
}

void CTextFrame::RestoreRotation()
{
    // At angle 0 the corners are already right, and leaving early spares them the rounding below.
    if (GetFrameShape() || angle == 0)
        return;
    // The centre is fixed before the loop changes the corners it comes from. Each turned offset is
    // truncated toward zero: (10, 0) turned by 45 degrees is 7.07 each way and becomes (7, 7).
    // angle is not cleared, so a second call would turn the frame again.
    const CPoint c = MidpointOfCorners(corners[0], corners[2]);
    const double cs = std::cos(angle), sn = std::sin(angle);
    for (CPoint& p : corners) {
        const double dx = static_cast<double>(p.x) - c.x, dy = static_cast<double>(p.y) - c.y;
        p = CPoint(c.x + static_cast<LONG>(dx * cs - dy * sn), c.y + static_cast<LONG>(dx * sn + dy * cs));
    }
    RecalcBounds();
}
