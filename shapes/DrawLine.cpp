/*
 * Implements a straight line kept as two end points, from drawing and hit testing to transforms,
 * dragging, storage and export. m_points holds the geometry and m_rcBounds follows from it, so
 * edits to the points, the width or the arrows end in RecalcBounds, while plain moves shift both
 * together. Draw chooses between wireframe and stroked output, and the stroked line may carry
 * arrowheads calculated from the same two points. SaveCoords has to run before RotateSaved or
 * SkewSaved, which work from the offsets it stores. While the mouse is captured, OnMouseMove
 * passes the drag to TrackEndpoint or TrackMove, and EndTrack finishes it.
 */
#include "shapes/DrawLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "core/StoredCoordinates.h"
#include "curves/CurveCore.h"
#include "curves/CurveSubpath.h"
#include "core/OutlineRenderer.h"
#include "model/CurrentTool.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/gdi/mfc/Rgn.h"
#include "platform/ui/WindowApi.h"
#include "shapes/ExportCurve.h"
#include "curves/LineArrow.h"
#include "undo/UndoPenFormat.h"

// MFC writes the class name and this schema number into the archive and checks them on loading, so
// changing either affects existing documents.
IMPLEMENT_SERIAL(CDrawLine, CDrawPenBrush, 1)

namespace {

constexpr UINT kLineContextMenu = 112;

// Union by coordinates: a line's rectangle is often empty in one direction, and an empty
// rectangle must still count.
void UniteBounds(CRect& rect, const RECT& other)
{
    // Uniting (0, 0, 10, 10) with the flat (20, 5, 80, 5) gives (0, 0, 80, 10), where UnionRect
    // would leave the second one out.
    rect.left = std::min(rect.left, other.left);
    rect.top = std::min(rect.top, other.top);
    rect.right = std::max(rect.right, other.right);
    rect.bottom = std::max(rect.bottom, other.bottom);
}

// The rotated-frame offset of a point: y up.
DoublePoint OffsetOf(const POINT& p, int cx, int cy)
{
    return {static_cast<double>(p.x - cx), -static_cast<double>(p.y - cy)};
}

// The rotation is done with y up and flipped back on the way out. About the centre (0, 0), the
// offset (10, 0) with c = 0 and s = 1 becomes the point (0, -10). Results are truncated to whole
// units, so repeated rotations add up small errors.
CPoint RotateOffset(const DoublePoint& o, double c, double s, int cx, int cy)
{
    return CPoint(cx + static_cast<LONG>(c * o.x - s * o.y), cy - static_cast<LONG>(s * o.x + c * o.y));
}

// Only one coordinate is written; the other keeps what p already holds. For the offset (10, 20)
// and k = 0.5, the horizontal skew gives x = cx + 20 and the vertical one y = cy - 25.
void SkewPoint(CPoint& p, const DoublePoint& o, int cx, int cy, double k, BOOL bHorizontal)
{
    if (bHorizontal)
        p.x = cx + static_cast<LONG>(o.y * k) + static_cast<LONG>(o.x);
    else
        p.y = cy - static_cast<LONG>(o.y) - static_cast<LONG>(k * o.x);
}

}  // namespace

CDrawLine::CDrawLine() : m_pSavedPoints(nullptr), m_beginArrow(0), m_endArrow(0) {}

CDrawLine::CDrawLine(const CRect& bounds)
    : CDrawPenBrush(bounds), m_pSavedPoints(nullptr), m_beginArrow(0), m_endArrow(0)
{
    // The rectangle does not tell which way the line runs, so the points start at zero and have to
    // be set afterwards, as CopyLineInto does for Clone.
    m_points[0] = CPoint(0, 0);
    m_points[1] = CPoint(0, 0);
}

CDrawLine::~CDrawLine()
{
    FreeSavedCoords(nullptr);
}

// ---- Storage ----------------------------------------------------------------------------------

void CDrawLine::Serialize(CArchive& ar)
{
    // The order is the storage format: base class, the two arrow styles as 16-bit values, then x
    // and y of both points as LONG. Reading below has to mirror it exactly.
    CDrawPenBrush::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_beginArrow) << static_cast<WORD>(m_endArrow);
        for (const CPoint& p : m_points)
            ar << static_cast<LONG>(p.x) << static_cast<LONG>(p.y);
        return;
    }
    WORD begin = 0;
    WORD end = 0;
    ar >> begin >> end;
    // The points are read into locals and checked first, so a rejected point throws before the
    // line's own points and arrows are touched.
    CPoint points[2];
    for (CPoint& p : points) {
        LONG x = 0;
        LONG y = 0;
        ar >> x >> y;
        p = CPoint(x, y);
        if (!IsStoredPoint(p))
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    }
    // A style beyond the table loads as stored and draws no arrowhead.
    m_beginArrow = begin;
    m_endArrow = end;
    m_points[0] = points[0];
    m_points[1] = points[1];
}

// ---- Drawing ----------------------------------------------------------------------------------

HCURSOR CDrawLine::GetHandleCursor(int /*nHandle*/, CObjectView* pView)
{
    return pView ? pView->LoadStandardCursor(IDC_ARROW) : nullptr;
}

void CDrawLine::Draw(CDC* pDC, CObjectView* pView)
{
    // Tracking is tested first, so a line being dragged is drawn as a wireframe in whatever view
    // mode is set.
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    if (pView && pView->GetViewMode() == 1) {
        DrawWireframeView(pDC, pView);
        return;
    }
    // Without an outline nothing is drawn, arrowheads included. The two wireframe branches above
    // come earlier and still show the line.
    if (m_outline.GetDashKind() == OutlineRecord::kDashNone)
        return;
    const COLORREF colour = GetPaletteColor(m_outline.colour);
    if (m_outline.width >= kThickWidth) {
        // From this width up the body is a filled polygon, so the colour goes into a brush and the
        // pen is switched off, as it would add an edge of its own. The old objects are selected
        // back before the brush is destroyed.
        CBrush brush(colour);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
        DrawShape(pDC, pView);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        return;
    }
    CPen pen(PS_SOLID, m_outline.width, colour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    DrawShape(pDC, pView);
    pDC->SelectObject(pOldPen);
}

void CDrawLine::DrawShape(CDC* pDC, CObjectView* pView)
{
    const BOOL begin = m_beginArrow > 0;
    const BOOL end = m_endArrow > 0;
    if (!begin && !end)
        DrawBody(pDC, pView);
    else
        DrawWithArrows(pDC, pView, begin, end);
}

void CDrawLine::DrawBody(CDC* pDC, CObjectView* /*pView*/)
{
    // Only a thin solid line can be left to MoveTo and LineTo; dashes and thick bodies need the
    // outline renderer.
    if (m_outline.GetDashKind() != 0 || m_outline.width >= kThickWidth) {
        StrokePoints(pDC);
        return;
    }
    pDC->MoveTo(m_points[0]);
    pDC->LineTo(m_points[1]);
}

void CDrawLine::DrawWithArrows(CDC* pDC, CObjectView* /*pView*/, BOOL bBegin, BOOL bEnd)
{
    // The body runs to both end points; the arrowheads are drawn over it.
    StrokePoints(pDC);
    const CLineArrow arrow;
    POINT head[4];
    for (int end = 0; end < 2; ++end) {
        if (!(end == 0 ? bBegin : bEnd))
            continue;
        // A FALSE result means no arrowhead for this end, and head is then not used. The index 0
        // stands for the first point and 1 for the second, as in m_points.
        if (arrow.CalcArrowHeadFromPoints(head, m_points, m_beginArrow, m_endArrow, m_outline, end))
            arrow.DrawArrowHead(pDC, head, m_outline.colour);
    }
}

void CDrawLine::StrokePoints(CDC* pDC)
{
    COutlineRenderer renderer(m_outline, pDC);
    // Starts the dash pattern afresh at the first point, so that it does not depend on an earlier
    // stroke.
    renderer.ResetDash();
    const int flags[2] = {0, 0};
    renderer.StrokePath(m_points, flags, 2);
}

// Selects no pen of its own and uses what the device context holds. DrawWireframeView sets one up
// first, while the tracking methods rely on the state of the track DC.
void CDrawLine::DrawWireframe(CDC* pDC, CObjectView* /*pView*/)
{
    pDC->MoveTo(m_points[0]);
    pDC->LineTo(m_points[1]);
}

void CDrawLine::DrawWireframeView(CDC* pDC, CObjectView* pView)
{
    // A pen of width 0 is one pixel wide at any magnification.
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    DrawWireframe(pDC, pView);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

// ---- Handles ----------------------------------------------------------------------------------

BOOL CDrawLine::ShowsHandles(CObjectView* pView, int nState) const
{
    if (nState != 1 && nState != 2)
        return FALSE;
    if (!pView)
        return FALSE;
    // Handles of single lines are shown only while no more than one object is selected.
    return !pView->AreHandlesHidden() && pView->GetSelection().GetCount() <= 1;
}

// The points are converted first, while the view's mapping still applies; then the DC is switched
// to plain pixels so that the marks keep their size at any zoom. The SaveDC here is paired with
// the RestoreDC(-1) of the caller. pView must not be null, which ShowsHandles ensures.
void CDrawLine::BeginClientMarks(CDC* pDC, CObjectView* pView, CPoint handles[2]) const
{
    handles[0] = m_points[0];
    handles[1] = m_points[1];
    pView->DocToClientPoints(handles, 2);
    pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    pDC->SetMapMode(MM_TEXT);
}

void CDrawLine::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (!ShowsHandles(pView, nState) || CCurrentTool::Get() == CCurrentTool::kShapeTool)
        return;
    CPoint handles[2];
    BeginClientMarks(pDC, pView, handles);
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush brush(RGB(0, 255, 255));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    for (const CPoint& h : handles)
        pDC->Rectangle(h.x - kHandleHalf, h.y - kHandleHalf, h.x + kHandleHalf, h.y + kHandleHalf);
    // The old pen and brush go back before RestoreDC, and before the local ones are destroyed.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(-1);
}

void CDrawLine::DrawLineTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (!ShowsHandles(pView, nState))
        return;
    CPoint handles[2];
    BeginClientMarks(pDC, pView, handles);
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    const int t = kHandleHalf;
    for (const CPoint& h : handles) {
        // A marker with a pointed top and a base two lines thick.
        const POINT marker[6] = {{h.x - 1, h.y - t}, {h.x + 1, h.y - t}, {h.x + t, h.y - 1},
                                 {h.x + t, h.y + t}, {h.x - t, h.y + t}, {h.x - t, h.y - 1}};
        pDC->Polygon(marker, 6);
        for (int row = 1; row <= 2; ++row) {
            pDC->MoveTo(h.x - t, h.y + t - row);
            pDC->LineTo(h.x + t, h.y + t - row);
        }
    }
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(-1);
}

CRect CDrawLine::GetHandleRect(int nHandle, CObjectView* pView) const
{
    const int b = GetPixelTolerance(pView).cx;
    const CPoint p = GetHandle(nHandle);
    return CRect(p.x - b, p.y - b, p.x + b, p.y + b);
}

void CDrawLine::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    // Handle numbers start at 1: handle 1 is m_points[0], and any other number is taken as the
    // second end.
    m_points[nHandle == 1 ? 0 : 1] = CPoint(x, y);
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
}

// ---- Hit testing ------------------------------------------------------------------------------

int CDrawLine::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    // The result has two meanings. For an unselected line it is 1 or 0 for a hit on the band; for
    // a selected one it is the number of the handle hit, and a hit on the body between the handles
    // gives 0.
    if (!bSelected)
        return HitTestBand(x, y, pView) ? 1 : 0;
    for (int handle = 1; handle <= GetHandleCount(); ++handle) {
        if (GetHandleRect(handle, pView).PtInRect(CPoint(x, y))) {
            if (pHandlePoint)
                *pHandlePoint = GetHandle(handle);
            return handle;
        }
    }
    return 0;
}

CSize CDrawLine::GetHitTolerance(CObjectView* pView) const
{
    const CSize t = GetPixelTolerance(pView);
    return t.cx < m_outline.width ? CSize(m_outline.width, m_outline.width) : t;
}

BOOL CDrawLine::IsNearBand(const CRect& area, const CSize& t) const
{
    // The band lies within the end points' rectangle widened by the tolerance: a page of
    // objects is mostly rejected here, without building a region.
    CRect reach(m_points[0], m_points[1]);
    reach.NormalizeRect();
    reach.InflateRect(t.cx, t.cy);
    // Touching edges count, so the zero-size rectangle that HitTestBand passes for a single point
    // can still match.
    return area.left <= reach.right && reach.left <= area.right && area.top <= reach.bottom &&
           reach.top <= area.bottom;
}

BOOL CDrawLine::GetHitBand(POINT band[4], const CRect& area, CObjectView* pView) const
{
    const CSize t = GetHitTolerance(pView);
    if (!IsNearBand(area, t))
        return FALSE;
    const LONG dx = m_points[1].x - m_points[0].x;
    const LONG dy = m_points[1].y - m_points[0].y;
    // The band is made by shifting the line across its main direction; shifting a vertical line
    // vertically would leave it without area. For (0, 0) to (100, 20) and a tolerance of 5 the
    // corners are (0, -5), (100, 15), (100, 25) and (0, 5). At exactly 45 degrees the shift is
    // horizontal.
    const CSize o = std::labs(dy) < std::labs(dx) ? CSize(0, t.cy) : CSize(t.cx, 0);
    band[0] = {m_points[0].x - o.cx, m_points[0].y - o.cy};
    band[1] = {m_points[1].x - o.cx, m_points[1].y - o.cy};
    band[2] = {m_points[1].x + o.cx, m_points[1].y + o.cy};
    band[3] = {m_points[0].x + o.cx, m_points[0].y + o.cy};
    return TRUE;
}

BOOL CDrawLine::HitTestBand(int x, int y, CObjectView* pView)
{
    POINT band[4];
    if (!GetHitBand(band, CRect(x, y, x, y), pView))
        return FALSE;
    return PolygonRgnContains(band, 4, ALTERNATE, x, y);
}

BOOL CDrawLine::Intersects(const CRect& rect, CObjectView* pView, int /*nFlag*/)
{
    CRect area = rect;
    area.NormalizeRect();
    POINT band[4];
    CRgn region;
    // The order of the two tests matters: when GetHitBand returns FALSE the band has not been
    // filled in and must not reach the region.
    if (!GetHitBand(band, area, pView) || !region.CreatePolygonRgn(band, 4, ALTERNATE))
        return FALSE;
    return region.RectInRegion(&area) ? TRUE : FALSE;
}

BOOL CDrawLine::HitTestShape(const CRect& /*rect*/, CObjectView* /*pView*/, int /*nFlag*/) { return FALSE; }

// ---- Bounds -----------------------------------------------------------------------------------

CRect CDrawLine::GetStrokeBounds() const
{
    COutlineRenderer renderer(m_outline, nullptr);
    renderer.ResetDash();
    const int flags[2] = {1, 1};
    return CRect(renderer.GetStrokeBounds(m_points, flags, 2));
}

void CDrawLine::RecalcBounds()
{
    CRect rect(m_points[0], m_points[1]);
    rect.NormalizeRect();
    // The same threshold as drawing: from this width up the body is a filled polygon.
    if (m_outline.width >= kThickWidth)
        UniteBounds(rect, GetStrokeBounds());
    const LONG width = m_outline.width;
    // A flat or upright line has almost no extent in one direction, so that side is widened by the
    // full width both ways. A line at y = 10 with width 4, below kThickWidth, gets 6 to 14.
    if (rect.Width() < width) {
        rect.left -= width;
        rect.right += width;
    }
    if (rect.Height() < width) {
        rect.top -= width;
        rect.bottom += width;
    }
    // Arrowheads can reach beyond the body, so their corners are added last, using the same
    // calculation as DrawWithArrows.
    const CLineArrow arrow;
    POINT head[4];
    for (int end = 0; end < 2; ++end) {
        if ((end == 0 ? m_beginArrow : m_endArrow) == 0)
            continue;
        if (arrow.CalcArrowHeadFromPoints(head, m_points, m_beginArrow, m_endArrow, m_outline, end))
            UniteBounds(rect, GetPolyBounds(head, 4));
    }
    rect.NormalizeRect();
    m_rcBounds = rect;
}

// ---- Moving and transforms --------------------------------------------------------------------

void CDrawLine::MoveTo(const CRect& position, CObjectView* pView)
{
    // The shift is measured against the old bounds, so it has to be taken before the base class
    // receives the new position. Only the top left of position matters for the points; its size
    // does not scale the line.
    const int dx = position.left - m_rcBounds.left;
    const int dy = position.top - m_rcBounds.top;
    for (CPoint& p : m_points)
        p.Offset(dx, dy);
    CDrawPenBrush::MoveTo(position, pView);
}

void CDrawLine::Offset(int dx, int dy)
{
    // A pure shift leaves the extent unchanged, so the rectangle moves along without being
    // calculated again.
    m_rcBounds.OffsetRect(dx, dy);
    for (CPoint& p : m_points)
        p.Offset(dx, dy);
}

void CDrawLine::Skew(int cx, int cy, double factor, BOOL bHorizontal)
{
    for (CPoint& p : m_points)
        SkewPoint(p, OffsetOf(p, cx, cy), cx, cy, factor, bHorizontal);
    RecalcBounds();
}

// Starts from the saved offsets instead of the current points, so repeated calls with changing
// factors do not add up rounding. The factor counts from the saved position, and the centre should
// be the one given to SaveCoords. Without saved offsets nothing happens.
void CDrawLine::SkewSaved(int cx, int cy, double factor, BOOL bHorizontal)
{
    if (!m_pSavedPoints)
        return;
    for (int i = 0; i < 2; ++i)
        SkewPoint(m_points[i], m_pSavedPoints[i], cx, cy, factor, bHorizontal);
    RecalcBounds();
}

void CDrawLine::MapToRect(const CPoint& anchor, const CPoint& delta, const CRect& rect)
{
    CRect size = rect;
    size.NormalizeRect();
    // An axis without extent cannot be scaled: it keeps its coordinates instead of MulDiv's -1.
    POINT points[2] = {m_points[0], m_points[1]};
    CDrawUtils::ScalePoints(points, 2, anchor.x, anchor.y, size.Width() ? delta.x : 0, size.Height() ? delta.y : 0,
                            size.Width() ? size.Width() : 1, size.Height() ? size.Height() : 1);
    m_points[0] = points[0];
    m_points[1] = points[1];
    CDrawPenBrush::MapToRect(anchor, delta, rect);
    // Comes after the base class call, so that the final bounds derive from the scaled points.
    RecalcBounds();
}

void CDrawLine::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    CRect size(left, top, right, bottom);
    size.NormalizeRect();
    CObjectView* pView = GetActiveView();
    // A line selected alone ignores a pull that is purely across it: a horizontal one with dx = 0
    // and dy = 40 stays as it is. Within a larger selection it goes on to the scaling with the
    // others.
    if (pView && pView->GetSelection().GetCount() == 1) {
        if (m_points[0].y == m_points[1].y) {
            if (dx == 0)
                return;
        } else if (m_points[0].x == m_points[1].x && dy == 0) {
            return;
        }
    }
    POINT points[2] = {m_points[0], m_points[1]};
    CDrawUtils::ScalePoints(points, 2, ax, ay, size.Width() ? dx : 0, size.Height() ? dy : 0,
                            size.Width() ? size.Width() : 1, size.Height() ? size.Height() : 1);
    m_points[0] = points[0];
    m_points[1] = points[1];
    RecalcBounds();
}

void CDrawLine::Rotate(double c, double s, int cx, int cy)
{
    for (CPoint& p : m_points)
        p = RotateOffset(OffsetOf(p, cx, cy), c, s, cx, cy);
    RecalcBounds();
}

void CDrawLine::RotateAbout(double c, double s, int cx, int cy) { Rotate(c, s, cx, cy); }

// Like SkewSaved, this turns the saved offsets, so the angle is the total since SaveCoords and not
// the step since the last call.
void CDrawLine::RotateSaved(double c, double s, int cx, int cy)
{
    if (!m_pSavedPoints)
        return;
    for (int i = 0; i < 2; ++i)
        m_points[i] = RotateOffset(m_pSavedPoints[i], c, s, cx, cy);
    RecalcBounds();
}

// An array from an earlier call is reused and overwritten, so the latest centre and points are the
// ones that count. FreeSavedCoords or the destructor releases it.
void CDrawLine::SaveCoords(int cx, int cy)
{
    if (!m_pSavedPoints)
        m_pSavedPoints = new DoublePoint[2];
    for (int i = 0; i < 2; ++i)
        m_pSavedPoints[i] = OffsetOf(m_points[i], cx, cy);
}

void CDrawLine::FreeSavedCoords(CObjectView* /*pView*/)
{
    delete[] m_pSavedPoints;
    // Null is how the saved-offset methods recognise that nothing is stored, so the pointer has to
    // be cleared along with the array.
    m_pSavedPoints = nullptr;
}

void CDrawLine::Flip(int cx, int cy, int nDirection)
{
    for (CPoint& p : m_points) {
        const CPoint old = p;
        // This is a quarter turn, not a mirroring. An offset of (10, 0) from the centre becomes
        // (0, -10) for a nonzero nDirection and (0, 10) for zero.
        p = nDirection ? CPoint(cx + (old.y - cy), cy - (old.x - cx)) : CPoint(cx - (old.y - cy), cy + (old.x - cx));
    }
    m_rcBounds.SetRect(m_points[0], m_points[1]);
    m_rcBounds.NormalizeRect();
    RecalcBounds();
}

void CDrawLine::Mirror(int ax, int ay, BOOL bHorizontal)
{
    for (CPoint& p : m_points) {
        if (bHorizontal)
            p.x = 2 * ax - p.x;
        else
            p.y = 2 * ay - p.y;
    }
    RecalcBounds();
}

// ---- Copies -----------------------------------------------------------------------------------

void CDrawLine::CopyLineInto(CDrawLine* pCopy) const
{
    // m_pSavedPoints is left out on purpose of ownership: the copy keeps its own pointer, so two
    // lines never delete the same array.
    CopyPenBrushTo(pCopy);
    pCopy->m_beginArrow = m_beginArrow;
    pCopy->m_endArrow = m_endArrow;
    pCopy->m_points[0] = m_points[0];
    pCopy->m_points[1] = m_points[1];
}

CTelvaObj* CDrawLine::Clone()
{
    CDrawLine* pClone = new CDrawLine(m_rcBounds);
    try {
        CopyLineInto(pClone);
    } catch (...) {
        // If copying throws, the unfinished clone has no other owner and is deleted before the
        // exception goes on.
        delete pClone;
        throw;
    }
    return pClone;
}

CTelvaObj* CDrawLine::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pClone = Clone();
    if (pDoc)
        pDoc->Add(pClone);
    return pClone;
}

// ---- Outline, arrows and menus ----------------------------------------------------------------

void CDrawLine::OnEditProperties(CObjectView* pView)
{
    const BOOL bNoOutline = m_outline.GetDashKind() == OutlineRecord::kDashNone;
    UINT nSize = bNoOutline ? 0 : static_cast<UINT>(m_outline.width);
    // The conditions run in order, so a line without an outline still shows the dialog, with size
    // 0, but its answer is dropped.
    if (!pView || !pView->AskPenSize(nSize) || bNoOutline)
        return;
    if (static_cast<LONG>(nSize) == m_outline.width)
        return;
    // The undo record has to be made before the width changes. The line is invalidated once with
    // the old bounds and again with the new, so a thinner line leaves no remains.
    CUndoPenFormat::RecordObjectChange(this);
    if (pView)
        pView->InvalidateObject(this);
    m_outline.width = static_cast<LONG>(nSize);
    RecalcBounds();
    if (pView)
        pView->InvalidateObject(this);
}

void CDrawLine::SetPen(OutlineRecord outline)
{
    CDrawPenBrush::SetPen(outline);
    RecalcBounds();
}

void CDrawLine::ModifyPen(int nWhat, DWORD style, int width, COLORREF colour, int dashPattern, int extra)
{
    CDrawPenBrush::ModifyPen(nWhat, style, width, colour, dashPattern, extra);
    RecalcBounds();
}

void CDrawLine::SetArrows(int nBegin, int nEnd)
{
    m_beginArrow = nBegin;
    m_endArrow = nEnd;
    // Arrowheads count towards the bounds, so a change of style can enlarge or shrink them.
    // Repainting is left to the caller.
    RecalcBounds();
}

BOOL CDrawLine::GetArrows(int* pBegin, int* pEnd)
{
    if (pBegin)
        *pBegin = m_beginArrow;
    if (pEnd)
        *pEnd = m_endArrow;
    return TRUE;
}

void CDrawLine::OnContextMenu(CObjectView* pView, CPoint point) { ShowContextMenu(kLineContextMenu, pView, point); }

// ---- Dragging ---------------------------------------------------------------------------------

CPoint CDrawLine::ConstrainEndpoint(const CPoint& fixed, const CPoint& point)
{
    if (fixed == point)
        return fixed;
    const int dx = point.x - fixed.x;
    // Taken with y up, to match the angle; the last line of the method turns it back.
    const int dy = fixed.y - point.y;
    const double a = GetLineAngleFlip(point.x, point.y, fixed.x, fixed.y, TRUE);
    const double r = std::sqrt(2.0);
    // A quarter of kHalfPi, or 22.5 degrees. The sector borders lie this far on either side of
    // each multiple of 45 degrees, so the nearest such direction wins.
    const double eighth = 0.392699075;
    int rx = 0;
    int ry = 0;
    // Projects the offset on the diagonal: dividing by the root of 2 gives the length along it,
    // and dividing again gives each component. For dx = 100 and dy = 60 the angle is about 31
    // degrees and both components become about 80.
    auto diagonal = [&](double sum) { return static_cast<int>(sum / r / r); };
    if (dx >= 0 && dy >= 0) {
        if (a <= eighth) {
            rx = dx;
        } else if (a <= 3 * eighth) {
            rx = ry = diagonal(dx + dy);
        } else {
            ry = dy;
        }
    } else if (dx < 0 && dy >= 0) {
        if (a <= kHalfPi + eighth) {
            ry = dy;
        } else if (a <= kHalfPi + 3 * eighth) {
            const int d = diagonal(static_cast<double>(dy) - dx);
            rx = -d;
            ry = d;
        } else {
            rx = dx;
        }
    } else if (dx <= 0 && dy < 0) {
        if (a <= kPi + eighth) {
            rx = dx;
        } else if (a <= kPi + 3 * eighth) {
            const int d = diagonal(-static_cast<double>(dy) - dx);
            rx = -d;
            ry = -d;
        } else {
            ry = dy;
        }
    } else {
        // In this last sector the angle is expected as a negative value, from -kHalfPi up to 0.
        if (a <= -kHalfPi + eighth) {
            ry = dy;
        } else if (a <= -kHalfPi + 3 * eighth) {
            const int d = diagonal(static_cast<double>(dx) - dy);
            rx = d;
            ry = -d;
        } else {
            rx = dx;
        }
    }
    return CPoint(fixed.x + rx, fixed.y - ry);
}

void CDrawLine::TrackEndpoint(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (!pView || !pView->IsInPasteboard(x, y))
        return;
    // The wireframe is drawn once at the old place and once at the new. In a track DC that
    // inverts, the first call erases the old line, so it must come before the points change.
    CDC* pTrackDC = pView->GetTrackDC();
    if (pTrackDC)
        DrawWireframe(pTrackDC, pView);
    const int dragged = pView->GetDragHandle() == 1 ? 0 : 1;
    const CPoint fixed = m_points[1 - dragged];
    const CPoint point(x, y);
    // Shift snaps the direction as seen from the fixed end. With both ends on the same spot there
    // is no direction, and the point is taken as it is.
    m_points[dragged] = ((nFlags & MK_SHIFT) && point != fixed) ? ConstrainEndpoint(fixed, point) : point;
    RecalcBounds();
    pView->SetTrackRect(m_rcBounds);
    if (pTrackDC)
        DrawWireframe(pTrackDC, pView);
}

void CDrawLine::TrackMove(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!pView)
        return;
    CDC* pTrackDC = pView->GetTrackDC();
    if (pTrackDC)
        DrawWireframe(pTrackDC, pView);
    const CPoint& anchor = pView->GetDragAnchor();
    const int dx = x - anchor.x;
    const int dy = y - anchor.y;
    CRect moved = m_rcBounds;
    moved.OffsetRect(dx, dy);
    // A move that would leave the pasteboard is skipped, but the wireframe is still drawn again
    // below, because the first call has already been made at the old place.
    if (pView->IsRectInPasteboard(moved.left, moved.top, moved.right, moved.bottom)) {
        Offset(dx, dy);
        pView->SetTrackRect(m_rcBounds);
    }
    if (pTrackDC)
        DrawWireframe(pTrackDC, pView);
}

void CDrawLine::OnMouseMove(CObjectView* pView, UINT nFlags, int x, int y)
{
    if (!pView)
        return;
    CPoint point(x, y);
    pView->ClientToDoc(point);
    if (!pView->HasMouseCapture()) {
        if (const int handle = pView->HitTestSelectionHandle(point))
            pView->ShowHandleCursor(handle);
        return;
    }
    // Tracking starts with the first movement under capture, so a plain click does not enter it.
    if (pView->GetTrackMode() == 0)
        pView->SetCreateTrackDC(1);
    if (pView->GetDragHandle() != 0 && (nFlags & MK_LBUTTON))
        TrackEndpoint(pView, nFlags, point.x, point.y);
    else
        TrackMove(pView, nFlags, point.x, point.y);
    // Set after the tracking call, since TrackMove measures its step from the previous anchor.
    // Moving it each time makes those steps incremental.
    pView->SetDragAnchor(point);
}

void CDrawLine::EndTrack(CObjectView* pView, UINT /*nFlags*/, int /*x*/, int /*y*/)
{
    if (!pView)
        return;
    pView->ReleaseMouseCapture();
    if (pView->GetTrackMode() != 0)
        pView->SetCreateTrackDC(0);
    // The previous rectangle is read before SetTrackRect replaces it, because both the old and the
    // new area have to be repainted.
    const CRect previous = pView->GetTrackRect();
    RecalcBounds();
    pView->SetTrackRect(m_rcBounds);
    pView->InvalidateTrackerRect(previous);
    pView->InvalidateTrackerRect(m_rcBounds);
}

// ---- Curves and export ------------------------------------------------------------------------

CCurveSubpath* CDrawLine::MakeSubpath() const
{
    // The controls sit on the end points, which makes the cubic a straight line. The subpath is
    // newly allocated on each call and passes to the caller.
    CBezierSegment segment;
    segment.kind = SEG_LINE_CUSP;
    segment.start = m_points[0];
    segment.control1 = m_points[0];
    segment.control2 = m_points[1];
    segment.end = m_points[1];
    auto* pSubpath = new CCurveSubpath;
    pSubpath->closed = 0;
    pSubpath->AddSegmentCopy(segment);
    return pSubpath;
}

void CDrawLine::ConvertToCurve(CTelvaObj* pTarget)
{
    // A target that is not a curve, or is null, leaves everything unchanged.
    CCurveCore* pCurve = dynamic_cast<CCurveCore*>(pTarget);
    if (!pCurve)
        return;
    CCurveSubpath* pSubpath = MakeSubpath();
    // Element 0 is replaced: a subpath already there is the curve's, and it goes.
    if (pCurve->subpaths.GetSize() > 0) {
        delete pCurve->subpaths[0];
        pCurve->subpaths[0] = pSubpath;
    } else {
        pCurve->subpaths.SetAtGrow(0, pSubpath);
    }
    // Only the geometry and the arrow styles are passed on here; the outline is not set on the
    // curve.
    pCurve->beginArrow = m_beginArrow;
    pCurve->endArrow = m_endArrow;
}

// A CObArray does not delete its elements, so the receiver of the array has to release the new
// subpath.
void CDrawLine::GetPaths(CObArray& paths) { paths.Add(MakeSubpath()); }

void CDrawLine::WriteAI(CObjectView* pView, CDC* pDC)
{
    // The line is written through a temporary curve, which unique_ptr deletes even if writing
    // throws.
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WriteAI(pView, pDC);
}

void CDrawLine::WritePDF(CObjectView* pView, CDC* pDC)
{
    std::unique_ptr<CCurveCore> pCurve(MakeExportCurve(this));
    pCurve->WritePDF(pView, pDC);
}

void CDrawLine::WriteEPS(CObjectView* pView, CDC* pDC) { WriteAI(pView, pDC); }
