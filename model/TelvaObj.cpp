/*
 * Supplies the base behaviour of a drawing object whose own geometry is one rectangle in document
 * units, m_rcBounds. The base handles, wireframe, outline and Bezier path are worked out from that
 * field on demand, so changing it is enough to move or reshape the object. The view converts pixel
 * sizes, holds the running rectangle of a handle drag and does the repainting. MoveTo is the step
 * that repaints and marks the document modified; the other geometry methods leave both to their
 * caller. MoveFrameHandle works differently: it edits four corners supplied by the caller and
 * returns new bounds without storing them.
 */
#include "model/TelvaObj.h"

#include <cmath>

#include "core/BezierSegment.h"
#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "model/BezierPathRecord.h"
#include "model/CurrentTool.h"
#include "model/DrawingDefaults.h"
#include "model/PolygonRecord.h"
#include "model/TelvaDoc.h"
#include "model/ObjectView.h"
#include "model/ViewUpdateHint.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/UiTypes.h"

// The schema number is separate from the document's format version. Serialize settles format
// differences by that version, so a newly stored field needs a version test there; in MFC, raising
// the schema number here would make archives with the old number fail to load.
IMPLEMENT_SERIAL(CTelvaObj, CObject, 1)

CTelvaObj::CTelvaObj() : m_pDocument(nullptr), m_nWrapMode(0), m_bLocked(0), m_nEditFlag(0) {}

CTelvaObj::CTelvaObj(const CRect& bounds)
    : m_rcBounds(bounds), m_pDocument(nullptr), m_nWrapMode(0), m_bLocked(0), m_nEditFlag(0)
{
}

CTelvaObj::~CTelvaObj() = default;

void CTelvaObj::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    CTelvaDoc* pDoc = CTelvaDoc::FromArchive(ar);
    // An archive without a document counts as kVersion200, so the edit flag is written and read
    // back. Storing and loading must make the same test, or the values that follow in the archive
    // would be read from the wrong place.
    const WORD version = pDoc ? pDoc->GetFormatVersion() : CTelvaDoc::kVersion200;
    if (ar.IsStoring()) {
        ar << m_rcBounds << m_nWrapMode << m_bLocked;
        if (version >= CTelvaDoc::kVersion200)
            ar << m_nEditFlag;
        return;
    }
    ar >> m_rcBounds >> m_nWrapMode >> m_bLocked;
    // Older formats carry no edit flag, so the field gets a defined value before the version test.
    m_nEditFlag = 0;
    if (version >= CTelvaDoc::kVersion200)
        ar >> m_nEditFlag;
    m_pDocument = pDoc;
}

// ---- Handles ------------------------------------------------------------------------------

int CTelvaObj::GetHandleCount(CObjectView* /*pView*/) const
{
    return kHandleCount;
}

CPoint CTelvaObj::GetHandle(int nHandle, CObjectView* /*pView*/) const
{
    const CRect& r = m_rcBounds;
    // Halving the difference rounds toward the left edge: left -3 and right 0 give -3 + 1 = -2.
    // GetCenter halves the sum and gets -1, so the two can differ by one unit.
    const int cx = r.left + (r.right - r.left) / 2;
    const int cy = r.top + (r.bottom - r.top) / 2;
    switch (nHandle) {
    case 2: return CPoint(cx, r.top);
    case 3: return CPoint(r.right, r.top);
    case 4: return CPoint(r.right, cy);
    case 5: return CPoint(r.right, r.bottom);
    case 6: return CPoint(cx, r.bottom);
    case 7: return CPoint(r.left, r.bottom);
    case 8: return CPoint(r.left, cy);
    default: return CPoint(r.left, r.top);
    }
}

CSize CTelvaObj::GetPixelTolerance(CObjectView* pView)
{
    // Starts as device pixels and is converted by the view; without a view the caller gets the
    // plain 4 by 4.
    CSize size(4, 4);
    if (pView)
        pView->ClientToDocSize(size);
    return size;
}

CRect CTelvaObj::GetHandleRect(int nHandle, CObjectView* pView) const
{
    // The horizontal tolerance serves both axes, which keeps the box square in document units.
    // With s = 4 and a handle at 100, PtInRect accepts 96 to 103, because it leaves out the right
    // and bottom edges.
    const int s = GetPixelTolerance(pView).cx;
    const CPoint p = GetHandle(nHandle, pView);
    return CRect(p.x - s, p.y - s, p.x + s, p.y + s);
}

void CTelvaObj::MoveHandleEdges(CRect& rect, int nHandle, int x, int y)
{
    switch (nHandle) {
    case 2: rect.top = y; break;
    case 3: rect.right = x; rect.top = y; break;
    case 4: rect.right = x; break;
    case 5: rect.right = x; rect.bottom = y; break;
    case 6: rect.bottom = y; break;
    case 7: rect.left = x; rect.bottom = y; break;
    case 8: rect.left = x; break;
    default: rect.left = x; rect.top = y; break;
    }
}

LPCSTR CTelvaObj::ChooseHandleCursor(int nTool, int nHandle, UINT& nResourceId)
{
    nResourceId = 0;
    if (nTool == 0) {
        switch (nHandle) {
        case 2: case 6: return IDC_SIZENS;
        case 3: case 7: return IDC_SIZENESW;
        case 4: case 8: return IDC_SIZEWE;
        default: return IDC_SIZENWSE;
        }
    }
    // Under tool 55, handles other than 9 go on to the program's own cursors. The rest get the
    // arrow, with nResourceId still 0.
    if (nTool != 55 || nHandle == 9)
        return IDC_ARROW;
    switch (nHandle) {
    case 2: case 6: nResourceId = kCursorSkewHorizontal; break;
    case 4: case 8: nResourceId = kCursorSkewVertical; break;
    default: nResourceId = kCursorRotateCorner; break;
    }
    return nullptr;
}

HCURSOR CTelvaObj::GetHandleCursor(int nHandle, CObjectView* pView)
{
    UINT resourceId = 0;
    const LPCSTR systemCursor = ChooseHandleCursor(CCurrentTool::Get(), nHandle, resourceId);
    if (!pView)
        return nullptr;
    return systemCursor ? pView->LoadStandardCursor(systemCursor) : pView->LoadProgramCursor(resourceId);
}

BOOL CTelvaObj::SetHandleCursor(CObjectView* pView, int x, int y)
{
    if (!m_rcBounds.PtInRect(CPoint(x, y)))
        return FALSE;
    if (pView)
        pView->SetCursorResource(kCursorMove);
    return TRUE;
}

// ---- Drawing ------------------------------------------------------------------------------

void CTelvaObj::DrawWireframe(CDC* pDC, CObjectView* /*pView*/)
{
    const CRect& r = m_rcBounds;
    // Polyline does not close a figure by itself, so the first corner is repeated as the fifth
    // point.
    const POINT outline[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                              {r.left, r.top}};
    pDC->Polyline(outline, 5);
}

void CTelvaObj::DrawTracker(CDC* pDC, int nState, CObjectView* pView)
{
    if (nState != 1 && nState != 2)
        return;
    const int count = GetHandleCount(pView);
    CPoint handles[kHandleCount];
    for (int i = 0; i < count && i < kHandleCount; ++i)
        handles[i] = GetHandle(i + 1, pView);
    pView->DocToClientPoints(handles, count);

    pDC->SaveDC();
    // The handle points are client pixels by now, so the mapping is reduced to plain pixels; under
    // the document mapping the boxes would be scaled and shifted a second time. RestoreDC(-1)
    // brings the caller's mapping back.
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    pDC->SetMapMode(MM_TEXT);
    CBrush brush;
    brush.CreateSolidBrush(RGB(0, 255, 255));
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush* oldBrush = pDC->SelectObject(&brush);
    CPen* oldPen = pDC->SelectObject(&pen);
    for (int i = 0; i < count && i < kHandleCount; ++i)
        pDC->Rectangle(handles[i].x - 4, handles[i].y - 4, handles[i].x + 4, handles[i].y + 4);
    // GDI does not delete a brush or pen properly while it is selected, so the old ones go back
    // before the local objects are destroyed.
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
    pDC->RestoreDC(-1);
}

// ---- Hit testing ----------------------------------------------------------------------------

int CTelvaObj::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    const CPoint point(x, y);
    // An unselected object answers 1 for its whole body, while a selected one tests its handles
    // only, so a point in the middle gives 0. A result of 1 can thus be read only together with
    // bSelected.
    if (!bSelected)
        return m_rcBounds.PtInRect(point) ? 1 : 0;
    const int count = GetHandleCount(pView);
    // Handles are tried in ascending order, so where their boxes overlap on a small object the
    // lower number wins.
    for (int i = 1; i <= count; ++i) {
        if (GetHandleRect(i, pView).PtInRect(point)) {
            if (pHandlePoint)
                *pHandlePoint = GetHandle(i, pView);
            return i;
        }
    }
    return 0;
}

BOOL CTelvaObj::Intersects(const CRect& rect, CObjectView* /*pView*/, int /*nFlag*/)
{
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    CRect other = rect;
    other.NormalizeRect();
    CRect common;
    // Rectangles that merely touch do not intersect: 0 to 10 and 10 to 20 share an edge but no
    // area. A rectangle without width or height gives FALSE too.
    return common.IntersectRect(&bounds, &other) ? TRUE : FALSE;
}

BOOL CTelvaObj::IsInside(const CRect& rect)
{
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    CRect area = rect;
    area.NormalizeRect();
    // The right and bottom edges of the area lie outside it: with an area from 0 to 100, bounds
    // ending at 99 pass and bounds ending at 100 do not.
    return area.PtInRect(bounds.TopLeft()) && area.PtInRect(bounds.BottomRight());
}

BOOL CTelvaObj::HitTestPolyline(int x, int y, const POINT* points, int count, BOOL bClosed,
                                CObjectView* pView) const
{
    const CSize t = GetPixelTolerance(pView);
    auto hitsSegment = [&](const POINT& a, const POINT& b) {
        // The segment is widened into a parallelogram, up and down if it is mostly horizontal and
        // sideways otherwise, so that the band keeps a usable thickness. From (0, 0) to (100, 20)
        // with a tolerance of 4 the corners are (0, 4), (100, 24), (100, 16) and (0, -4).
        const bool flat = std::abs(b.x - a.x) > std::abs(b.y - a.y);
        const CSize o = flat ? CSize(0, t.cy) : CSize(t.cx, 0);
        const POINT band[4] = {{a.x + o.cx, a.y + o.cy}, {b.x + o.cx, b.y + o.cy}, {b.x - o.cx, b.y - o.cy},
                               {a.x - o.cx, a.y - o.cy}};
        return PolygonRgnContains(band, 4, ALTERNATE, x, y) != FALSE;
    };
    for (int i = 0; i + 1 < count; ++i) {
        if (hitsSegment(points[i], points[i + 1]))
            return TRUE;
    }
    // Closing adds the segment from the last point to the first, so the caller need not repeat the
    // first point. Fewer than two points hit nothing.
    return bClosed && count > 1 && hitsSegment(points[count - 1], points[0]);
}

// ---- Moving and resizing ------------------------------------------------------------------------

void CTelvaObj::MoveTo(const CRect& position, CObjectView* pView)
{
    if (position == m_rcBounds)
        return;
    // The view is told once while m_rcBounds still holds the old place and once after the change,
    // so that both areas are repainted.
    if (pView)
        pView->InvalidateObject(this);
    m_rcBounds = position;
    if (pView) {
        pView->InvalidateObject(this);
        if (pView->GetDocument())
            pView->GetDocument()->SetModifiedFlag(TRUE);
    }
}

void CTelvaObj::Offset(int dx, int dy)
{
    m_rcBounds.OffsetRect(dx, dy);
}

void CTelvaObj::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    CRect rect = pView->GetTrackRect();
    MoveHandleEdges(rect, nHandle, x, y);
    // The view keeps the rectangle un-normalised: once an edge has been dragged past its opposite,
    // the same handle number still moves the same edge. Only the local copy is put in order for
    // the object.
    pView->SetTrackRect(rect);
    rect.NormalizeRect();
    if (pView->AreHandlesHidden()) {
        m_rcBounds = rect;
        return;
    }
    // Both sides must exceed the limit: 41 by 41 is applied, 40 by 500 is not. The track rectangle
    // has already been updated, so a drag can pass through a small size and carry on.
    if (rect.Width() > kMinHandleMoveSize && rect.Height() > kMinHandleMoveSize)
        MoveTo(rect, pView);
}

CRect CTelvaObj::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* /*pView*/)
{
    MoveHandleEdges(m_rcBounds, nHandle, x, y);
    return m_rcBounds;
}

void CTelvaObj::MapToRect(const CPoint& anchor, const CPoint& delta, const CRect& rect)
{
    CRect size = rect;
    size.NormalizeRect();
    POINT corners[2] = {m_rcBounds.TopLeft(), m_rcBounds.BottomRight()};
    CDrawUtils::ScalePoints(corners, 2, anchor.x, anchor.y, delta.x, delta.y, size.Width(), size.Height());
    m_rcBounds.SetRect(corners[0], corners[1]);
    m_rcBounds.NormalizeRect();
}

void CTelvaObj::ScaleToRect(int ax, int ay, int dx, int dy, int left, int top, int right, int bottom)
{
    CRect size(left, top, right, bottom);
    size.NormalizeRect();
    POINT corners[2] = {m_rcBounds.TopLeft(), m_rcBounds.BottomRight()};
    CDrawUtils::ScalePoints(corners, 2, ax, ay, dx, dy, size.Width(), size.Height());
    m_rcBounds.SetRect(corners[0], corners[1]);
}

void CTelvaObj::Flip(int cx, int cy, int nDirection)
{
    // Two opposite corners are enough for a quarter turn. Bounds of (0, 0, 100, 40) about (50, 20)
    // with a nonzero direction give (30, 70) and (70, -30), which normalise to (30, -30, 70, 70).
    MapBoundsCorners([=](const CPoint& p) {
        return nDirection ? CPoint(cx + (p.y - cy), cy - (p.x - cx)) : CPoint(cx - (p.y - cy), cy + (p.x - cx));
    });
}

void CTelvaObj::RotateBoundsQuarter(int direction)
{
    const CPoint centre((m_rcBounds.left + m_rcBounds.right) / 2, (m_rcBounds.top + m_rcBounds.bottom) / 2);
    // Flip is virtual, so a derived class that overrides it has its own version run here.
    Flip(centre.x, centre.y, direction);
}

void CTelvaObj::Mirror(int ax, int ay, BOOL bHorizontal)
{
    MapBoundsCorners([=](const CPoint& p) {
        return bHorizontal ? CPoint(2 * ax - p.x, p.y) : CPoint(p.x, 2 * ay - p.y);
    });
}

void CTelvaObj::GetCenter(CPoint& center)
{
    center = CPoint((m_rcBounds.left + m_rcBounds.right) / 2, (m_rcBounds.top + m_rcBounds.bottom) / 2);
}

// ---- Copies and invalidation ------------------------------------------------------------------

CTelvaObj* CTelvaObj::Clone()
{
    CTelvaObj* pClone = new CTelvaObj(m_rcBounds);
    pClone->m_pDocument = m_pDocument;
    return pClone;
}

CTelvaObj* CTelvaObj::CloneInto(CTelvaDoc* pDoc)
{
    CTelvaObj* pClone = new CTelvaObj(m_rcBounds);
    if (pDoc)
        pDoc->Add(pClone);
    return pClone;
}

void CTelvaObj::Invalidate()
{
    if (m_pDocument)
        m_pDocument->UpdateAllViews(nullptr, ViewUpdateHint::kObject, this);
}

void CTelvaObj::InvalidateIfWrapped(int /*nIgnored*/, CObjectView* pView, int /*nIgnored2*/)
{
    if (m_nWrapMode != 0 && pView)
        pView->InvalidateAll(TRUE);
}

CObjectView* CTelvaObj::GetActiveView()
{
    return CTelvaDoc::GetActiveView();
}

void* CTelvaObj::GetViewRecord(CObjectView* pView)
{
    return pView ? &pView->GetObjectState() : nullptr;
}

// ---- Frames given by four rotatable corners ----------------------------------------------------

namespace {

CPoint Midpoint(const POINT& a, const POINT& b)
{
    return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

double Length(const DoublePoint& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// The new frame offsets of a corner drag: the frame keeps its proportions and never turns over.
void DragFrameCorner(int nHandle, DoublePoint n[4], const DoublePoint& m, double r, double s)
{
    // Dragged corner, then the corners that take E.y and E.x, for handles 1, 3, 5, 7.
    static const int kCorners[4][3] = {{0, 1, 3}, {1, 0, 2}, {2, 3, 1}, {3, 2, 0}};
    const int* c = kCorners[(nHandle - 1) / 2];
    const DoublePoint d = n[c[0]];
    // The sign of this cross product tells on which side of the old diagonal the pointer lies. It
    // is reversed for handles 3 and 7, whose diagonal leans the other way.
    double k = m.x * d.y - d.x * m.y;
    if (nHandle == 3 || nHandle == 7)
        k = -k;
    DoublePoint v = m;
    // The pointer is put onto a line with the frame's proportions, keeping the coordinate that was
    // stretched further. For a 300 by 400 frame with d = (-300, -400) and m = (-600, -400), k is
    // 240000 - 120000 = 120000, so v becomes (-600, -800).
    if (k > 0)
        v = DoublePoint{m.x, s * m.x / r};
    else if (k < 0)
        v = DoublePoint{r * m.y / s, m.y};
    // Only the length of v counts; the direction is taken from d, so dragging beyond the anchor
    // cannot mirror the frame. With the numbers above, j = 1000 and dl = 500 give e = (-600,
    // -800).
    const double j = Length(v);
    const double dl = Length(d);
    const DoublePoint e = dl != 0 ? DoublePoint{d.x * j / dl, d.y * j / dl} : DoublePoint{0, 0};
    n[c[0]] = e;
    n[c[1]] = DoublePoint{0, e.y};
    n[c[2]] = DoublePoint{e.x, 0};
    n[(c[0] + 2) % 4] = DoublePoint{0, 0};
}

// A side drag; FALSE when the side would cross the anchor side.
BOOL DragFrameSide(int nHandle, DoublePoint n[4], const DoublePoint& m)
{
    // The dragged side's corners and the anchor side's corners, for handles 2, 4, 6, 8.
    static const int kSides[4][4] = {{0, 1, 2, 3}, {1, 2, 3, 0}, {2, 3, 0, 1}, {3, 0, 1, 2}};
    const int* c = kSides[(nHandle - 2) / 2];
    // Runs from the middle of the anchor side to the middle of the dragged side, and is taken both
    // before and after the move.
    auto sideVector = [&]() {
        return DoublePoint{(n[c[0]].x + n[c[1]].x - n[c[2]].x - n[c[3]].x) / 2,
                           (n[c[0]].y + n[c[1]].y - n[c[2]].y - n[c[3]].y) / 2};
    };
    const DoublePoint u = sideVector();
    for (int i = 0; i < 2; ++i) {
        if (nHandle == 2 || nHandle == 6)
            n[c[i]].y = m.y;
        else
            n[c[i]].x = m.x;
    }
    const DoublePoint w = sideVector();
    // A negative dot product means that the side has crossed the anchor side: from u = (0, -400)
    // to w = (0, 100) it is -40000. The offsets in n are already changed by then, so the caller
    // must discard them on FALSE.
    return u.x * w.x + u.y * w.y >= 0;
}

}  // namespace

CRect CTelvaObj::MoveFrameHandle(int nHandle, int x, int y, CObjectView* pView, CPoint corners[4])
{
    if (nHandle < 1 || nHandle > 8)
        nHandle = 1;
    const double angle = GetLineAngleFlip(corners[1].x, corners[1].y, corners[0].x, corners[0].y, TRUE);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    static const int kAnchorCorner[4] = {2, 3, 0, 1};   // of handles 1, 3, 5, 7
    // A corner drag is anchored at the opposite corner, a side drag at the middle of the opposite
    // side. Handle 2 gives (1 + 1) % 4 = 2 and (1 + 2) % 4 = 3, so its anchor lies between corners
    // 2 and 3.
    const CPoint anchor = (nHandle % 2 == 1) ? corners[kAnchorCorner[(nHandle - 1) / 2]]
                                             : Midpoint(corners[(nHandle / 2 + 1) % 4], corners[(nHandle / 2 + 2) % 4]);
    DoublePoint n[4];
    ToRotatedOffsets(n, corners, 4, c, s, anchor.x, anchor.y);
    const DoublePoint m = ToRotatedOffset(x, y, c, s, anchor.x, anchor.y);
    const double r = PointDistance(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    const double side = PointDistance(corners[1].x, corners[1].y, corners[2].x, corners[2].y);
    if (nHandle % 2 == 1) {
        // DragFrameCorner divides by these lengths, so a frame without width or height is turned
        // away first.
        if (r == 0 || side == 0)
            return m_rcBounds;
        DragFrameCorner(nHandle, n, m, r, side);
    } else if (!DragFrameSide(nHandle, n, m)) {
        return m_rcBounds;
    }
    const double w = PointDistanceD(n[0].x, n[0].y, n[1].x, n[1].y);
    const double h = PointDistanceD(n[1].x, n[1].y, n[2].x, n[2].y);
    const int pixels = GetPixelTolerance(pView).cx;
    // In effect both sides must reach the smaller of the two limits. If the tolerance comes to 60
    // units, 100 by 80 passes and 100 by 50 does not.
    const bool bigEnough = (w >= kMinFrameSize && h >= kMinFrameSize) || (w >= pixels && h >= pixels);
    if (!bigEnough)
        return m_rcBounds;
    FromRotatedOffsets(corners, n, 4, c, s, anchor.x, anchor.y);
    return GetPointsBounds(corners, 4);
}

// ---- Outlines for the effect and boolean code ----------------------------------------------------

BOOL CTelvaObj::GetOutlinePolygon(PolygonRecord* pPolygon, int nTag, int /*a*/, int /*b*/, int /*c*/, int /*d*/)
{
    const CRect& r = m_rcBounds;
    pPolygon->pointCount = 5;
    // The new array passes to the record. Whatever points held before is not released here, so the
    // record should arrive without a buffer.
    pPolygon->points = new POINT[5]{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                                    {r.left, r.top}};
    pPolygon->bounds = r;
    pPolygon->secondBuffer = nullptr;
    pPolygon->thirdBuffer = nullptr;
    pPolygon->tag = nTag;
    return TRUE;
}

BOOL CTelvaObj::GetBezierPath(BezierPathRecord* pPath, int nTag, int /*a*/, int /*b*/, int /*c*/, int /*d*/)
{
    const CRect& r = m_rcBounds;
    const POINT corners[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                              {r.left, r.top}};
    for (int i = 0; i < 4; ++i) {
        CBezierSegment* segment = new CBezierSegment;
        segment->kind = SEG_LINE_CUSP;
        segment->start = corners[i];
        // A straight side is stored as a curve segment whose control points both sit on its end
        // point.
        segment->control1 = corners[i + 1];
        segment->control2 = corners[i + 1];
        segment->end = corners[i + 1];
        pPath->segments.Add(segment);
    }
    pPath->closed = 1;
    pPath->extra = nullptr;
    pPath->nodeFlags.RemoveAll();
    pPath->tag = nTag;
    return TRUE;
}

// ---- Records an object without fill or outline reports ------------------------------------------

void CTelvaObj::GetFill(FillRecord* pFill)
{
    CDrawUtils::CopyFill(*pFill, DrawingDefaults::CurrentFill());
}

void CTelvaObj::GetPen(OutlineRecord* pOutline)
{
    *pOutline = DrawingDefaults::CurrentOutline();
}

// ---- Text layout and spelling --------------------------------------------------------------------

BOOL CTelvaObj::IsBreakPunct(BYTE ch)
{
    // The range from '!' to '(' in code order takes in the double quote, #, $, %, & and the
    // apostrophe. The closing parenthesis and the comma lie outside it and give FALSE.
    return (ch >= '!' && ch <= '(') || ch == '.';
}

void CTelvaObj::SpSuggest(int /*nIgnored*/)
{
    // The suggestions come from the speller dialog and the dictionary of the text services,
    // which the program does not hold yet; without them there is nothing to suggest.
}

int CTelvaObj::GetScreenDpiY(CObjectView* pView)
{
    if (!pView)
        return 0;
    CDC* pDC = pView->CreateClientDC();
    const int dpi = pDC->GetDeviceCaps(LOGPIXELSY);
    delete pDC;
    return dpi;
}
