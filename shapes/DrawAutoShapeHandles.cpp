// The auto-shape's handles: eight frame handles that resize it in its own axes, the adjustment
// diamond, the corner handles of the free rotate tool, their cursors, and the drags of each:
// resize, adjust, rotate and the stretch of the selection frame.
#include "shapes/DrawAutoShape.h"

#include <algorithm>
#include <cmath>

#include "model/PassiveEffects.h"
#include "model/CurrentTool.h"
#include "model/ObjectView.h"
#include "platform/ui/UiTypes.h"
#include "shapes/AutoShapeFrame.h"
#include "shapes/FrameHandles.h"
#include "core/Truncation.h"

namespace {

constexpr int kEdgeMinimum = 72;
constexpr int kCornerMinimum = 360;

CPoint Midpoint(const CPoint& a, const CPoint& b)
{
    return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

double Length(const DoublePoint& p)
{
    return std::hypot(p.x, p.y);
}

double Distance(const DoublePoint& a, const DoublePoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

template <class T>
T Clamp(T v, T low, T high)
{
    return v < low ? low : (v > high ? high : v);
}

BOOL HandlesHidden(CObjectView* pView) { return CFrameHandles::AreHidden(pView); }

int ShiftSize(CObjectView* pView)
{
    return pView ? CTelvaObj::GetPixelTolerance(pView).cx : 4;
}

BOOL CornersInPasteboard(CObjectView* pView, const CPoint corners[4])
{
    return CFrameHandles::AreCornersInPasteboard(pView, corners);
}

}  // namespace

// ---- Handle positions ---------------------------------------------------------------------------------

int CDrawAutoShape::GetShapeHandleCount(CObjectView* pView) const
{
    if (HandlesHidden(pView))
        return kHandleCount;
    const int tool = CCurrentTool::Get();
    if (tool == CCurrentTool::kEditTextTool)
        return 0;
    if (tool == CCurrentTool::kRotateTool)
        return 5;
    return kHandleCount + GetAdjustCount();
}

CPoint CDrawAutoShape::GetShapeHandle(int nHandle, CObjectView* pView) const
{
    if (HandlesHidden(pView))
        return GetHandle(nHandle, pView);
    if (CCurrentTool::Get() == CCurrentTool::kRotateTool) {
        if (nHandle >= 1 && nHandle <= 4)
            return m_corners[nHandle - 1];
        // The centre handle is the view's rotation centre, which may lie off the shape.
        if (pView)
            return pView->GetRotationCentre();
        return GetFrameCentre();
    }
    switch (nHandle) {
    case 2: return Midpoint(m_corners[0], m_corners[1]);
    case 3: return m_corners[1];
    case 4: return Midpoint(m_corners[1], m_corners[2]);
    case 5: return m_corners[2];
    case 6: return Midpoint(m_corners[2], m_corners[3]);
    case 7: return m_corners[3];
    case 8: return Midpoint(m_corners[3], m_corners[0]);
    case 9:
    case 10: return GetAdjustHandle(nHandle, pView);
    default: return m_corners[0];
    }
}

CPoint CDrawAutoShape::GetAdjustHandle(int nHandle, CObjectView* pView) const
{
    const AutoShapeFrame frame(m_corners, GetDrawingCentre());
    DoublePoint a = frame.ToFrame(m_adjust[nHandle == 10 ? 1 : 0]);
    // The diamond sits a little off the edge the adjustment runs along.
    const int s = ShiftSize(pView);
    switch (GetAdjustMode(kAdjustHandle)) {
    case 1: a.y += s; break;
    case 2: a.x -= s; break;
    case 3: a.y -= s; break;
    default: break;
    }
    return frame.ToDoc(a);
}

CRect CDrawAutoShape::GetShapeHandleRect(int nHandle, CObjectView* pView) const
{
    const int s = ShiftSize(pView);
    const CPoint p = GetShapeHandle(nHandle, pView);
    return CRect(p.x - s, p.y - s, p.x + s, p.y + s);
}

int CDrawAutoShape::HitTest(int x, int y, CObjectView* pView, BOOL bSelected, CPoint* pHandlePoint)
{
    if (!bSelected)
        return HitOutlineRegion(x, y, pView) ? 1 : 0;
    // From the highest number down: the diamond wins over a frame handle under it.
    for (int n = GetShapeHandleCount(pView); n >= 1; --n) {
        if (GetShapeHandleRect(n, pView).PtInRect(CPoint(x, y))) {
            if (pHandlePoint)
                *pHandlePoint = GetShapeHandle(n, pView);
            return n;
        }
    }
    return 0;
}

HCURSOR CDrawAutoShape::GetHandleCursor(int nHandle, CObjectView* pView)
{
    if (!pView || HandlesHidden(pView))
        return CTelvaObj::GetHandleCursor(nHandle, pView);
    if (CCurrentTool::Get() == CCurrentTool::kRotateTool)
        return nHandle == 5 ? pView->LoadStandardCursor(IDC_ARROW)
                            : pView->LoadProgramCursor(kCursorRotateCorner);
    if (nHandle == 9 || nHandle == 10)
        return pView->LoadProgramCursor(kCursorAdjust);
    return pView->LoadStandardCursor(CFrameHandles::GetSizingCursor(GetFrameAngle(), nHandle));
}

// ---- Dispatch of the drags ------------------------------------------------------------------------------

void CDrawAutoShape::MoveHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    if (HandlesHidden(pView)) {
        // Dragging out a new shape: the view's tracking rectangle, the frame rebuilt from it.
        CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
        ResetCorners();
        return;
    }
    const int tool = CCurrentTool::Get();
    if (tool != CCurrentTool::kRotateTool && tool != CCurrentTool::kSelectTool)
        return;
    if (pView)
        pView->InvalidateObject(this);
    m_rcBounds = tool == CCurrentTool::kRotateTool ? RotateHandleTo(nHandle, x, y, pView)
                                                   : MoveHandleInFrame(nHandle, x, y, pView);
    if (pView)
        pView->InvalidateObject(this);
}

CRect CDrawAutoShape::ResizeBoundsByHandle(int nHandle, int x, int y, CObjectView* pView)
{
    if (HandlesHidden(pView)) {
        CTelvaObj::MoveHandleTo(nHandle, x, y, pView);
        return m_rcBounds;
    }
    const int tool = CCurrentTool::Get();
    if (tool == CCurrentTool::kRotateTool)
        m_rcBounds = RotateHandleTo(nHandle, x, y, pView);
    else if (tool == CCurrentTool::kSelectTool)
        m_rcBounds = MoveHandleInFrame(nHandle, x, y, pView);
    return m_rcBounds;
}

void CDrawAutoShape::ResizeFromAnchor(int ax, int ay, int x, int y, CObjectView* pView)
{
    StretchFrame(ax, ay, x, y, pView);
}

// ---- Rotation by a corner ---------------------------------------------------------------------------------

CRect CDrawAutoShape::RotateHandleTo(int nHandle, int x, int y, CObjectView* pView)
{
    if (nHandle < 1 || nHandle > 4 || !m_pSavedCorners)
        return m_rcBounds;
    const CPoint r = m_savedCentre;
    const DoublePoint& saved = m_pSavedCorners[nHandle - 1];
    const double a0 = GetLineAngleFlip(TruncToLong(saved.x), TruncToLong(saved.y), 0, 0, FALSE);
    const double a1 = GetLineAngleFlip(x, y, r.x, r.y, TRUE);
    const AutoShapeFrame turned(a1 - a0, r);
    CPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = turned.ToDoc(m_pSavedCorners[i]);
    if (!CornersInPasteboard(pView, corners))
        return m_rcBounds;
    for (int i = 0; i < 4; ++i)
        m_corners[i] = corners[i];
    if (m_pSavedAdjust)
        for (int i = 0; i < GetAdjustCount(); ++i)
            m_adjust[i] = turned.ToDoc(m_pSavedAdjust[i]);
    RefitTextToFrame();
    RecalcBounds();
    return m_rcBounds;
}

// ---- Resize in the frame's axes ---------------------------------------------------------------------------

int CDrawAutoShape::GetAdjustMode(int nHandle) const
{
    if (nHandle != kAdjustHandle)
        return 0;
    switch (m_kind) {
    case kParallelogram:
    case kTrapezoid:
    case kRoundedRectangle:
    case kOctagon:
    case kCross:
    case kPlaque:
    case kHexagon:
    case kPentagon:
    case kIsoscelesTriangle: return 1;
    case kCube: return 2;
    case kBalloon: return 3;
    case kStar16:
    case kStar32: return 5;
    case kRightArrow:
    case kLeftArrow:
    case kUpArrow:
    case kDownArrow: return 6;
    default: return 0;
    }
}

BOOL CDrawAutoShape::IsAdjustMinSideLimited() const
{
    switch (m_kind) {
    case kRoundedRectangle:
    case kOctagon:
    case kCross:
    case kPlaque:
    case kStar16:
    case kStar32:
    case kRightArrow:
    case kLeftArrow:
    case kUpArrow:
    case kDownArrow: return TRUE;
    default: return FALSE;
    }
}

void CDrawAutoShape::FollowAdjust(DoublePoint& a, const DoublePoint old[4], const DoublePoint now[4], double w0,
                                  double h0, double w1, double h1, int nHandle, BOOL bInFrame) const
{
    const double m0 = std::min(w0, h0) / 2;
    const double sx = w0 != 0 ? w1 / w0 : 1.0;
    const double sy = h0 != 0 ? h1 / h0 : 1.0;
    const BOOL edge = nHandle == 2 || nHandle == 4 || nHandle == 6 || nHandle == 8;
    switch (GetAdjustMode(kAdjustHandle)) {
    case 1:
        a.x *= sx;
        a.y = now[0].y;
        if ((!bInFrame || edge) && IsAdjustMinSideLimited() && a.x - old[0].x > m0)
            a.x = old[0].x + m0;
        if (bInFrame && a.x < now[0].x)
            a.x = now[0].x;
        break;
    case 2:
        a.x = now[0].x;
        a.y *= sy;
        if (bInFrame) {
            a.y = std::min(a.y, now[0].y);
            if (now[1].x - now[0].x <= now[0].y - a.y)
                a.y = now[0].y - (now[1].x - now[0].x);
        }
        break;
    case 3:
        a.x *= sx;
        a.y = now[3].y;
        break;
    case 5:
        a.x *= sx;
        a.y = (now[0].y + now[3].y) / 2;
        break;
    case 6:
        a.x *= sx;
        a.y *= sy;
        break;
    default: break;
    }
}

CRect CDrawAutoShape::MoveHandleInFrame(int nHandle, int x, int y, CObjectView* pView)
{
    if (nHandle == 9 || nHandle == 10)
        return MoveAdjustHandle(nHandle, x, y, pView);
    if (nHandle < 1 || nHandle > 8)
        return m_rcBounds;
    static const int kAnchorOf[8][2] = {{2, 2}, {2, 3}, {3, 3}, {3, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 2}};
    const CPoint anchor = Midpoint(m_corners[kAnchorOf[nHandle - 1][0]], m_corners[kAnchorOf[nHandle - 1][1]]);
    const AutoShapeFrame frame(m_corners, anchor);
    DoublePoint old[4], n[4], a[kMaxAdjust];
    for (int i = 0; i < 4; ++i)
        old[i] = n[i] = frame.ToFrame(m_corners[i]);
    const int adjustCount = GetAdjustCount();
    for (int i = 0; i < adjustCount; ++i)
        a[i] = frame.ToFrame(m_adjust[i]);
    const DoublePoint p = frame.ToFrame(CPoint(x, y));
    const double w0 = PointDistance(m_corners[0].x, m_corners[0].y, m_corners[1].x, m_corners[1].y);
    const double h0 = PointDistance(m_corners[1].x, m_corners[1].y, m_corners[2].x, m_corners[2].y);
    if (nHandle % 2 == 1) {
        const int d = (nHandle - 1) / 2;
        const BOOL left = nHandle == 1 || nHandle == 7;
        const BOOL up = nHandle == 1 || nHandle == 3;
        const BOOL beyond = (left ? p.x < -kEdgeMinimum : p.x > kEdgeMinimum) &&
                            (up ? p.y > kEdgeMinimum : p.y < -kEdgeMinimum);
        if (!beyond || TruncToLong(Length(p)) <= kCornerMinimum || w0 == 0 || h0 == 0)
            return m_rcBounds;
        const DoublePoint D = old[d];
        const DoublePoint dragged = CFrameHandles::ProportionalCorner(nHandle, p, D, w0, h0);
        n[d] = dragged;
        n[(d + 2) % 4] = DoublePoint{0, 0};
        n[d ^ 1] = DoublePoint{0, dragged.y};
        n[3 - d] = DoublePoint{dragged.x, 0};
    } else {
        switch (nHandle) {
        case 2:
            if (!(p.y > kEdgeMinimum))
                return m_rcBounds;
            n[0].y = n[1].y = p.y;
            break;
        case 4:
            if (!(p.x > kEdgeMinimum))
                return m_rcBounds;
            n[1].x = n[2].x = p.x;
            break;
        case 6:
            if (!(p.y < -kEdgeMinimum))
                return m_rcBounds;
            n[2].y = n[3].y = p.y;
            break;
        default:
            if (!(p.x < -kEdgeMinimum))
                return m_rcBounds;
            n[0].x = n[3].x = p.x;
            break;
        }
    }
    const double w1 = Distance(n[0], n[1]);
    const double h1 = Distance(n[1], n[2]);
    const int s = ShiftSize(pView);
    if ((w1 < kMinFrameSize || h1 < kMinFrameSize) && (w1 < s || h1 < s))
        return m_rcBounds;
    for (int i = 0; i < adjustCount; ++i)
        FollowAdjust(a[i], old, n, w0, h0, w1, h1, nHandle, TRUE);
    CPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = frame.ToDoc(n[i]);
    if (!CornersInPasteboard(pView, corners))
        return m_rcBounds;
    for (int i = 0; i < 4; ++i)
        m_corners[i] = corners[i];
    for (int i = 0; i < adjustCount; ++i)
        m_adjust[i] = frame.ToDoc(a[i]);
    RefitTextToFrame();
    CRect bounds = GetPointsBounds(m_corners, 4);
    if (m_outline.GetDashKind() != OutlineRecord::kDashNone && m_outline.width > kThickOutline) {
        const CRect stroke = GetOutlineStrokeBounds(pView);
        bounds.UnionRect(&bounds, &stroke);
    }
    return bounds;
}

// ---- The adjustment handle ----------------------------------------------------------------------------------

int CDrawAutoShape::ProjectLength(const CPoint& a, const CPoint& b)
{
    const double length = std::hypot(double(b.x), double(b.y));
    if (length == 0)
        return 0;
    return TruncToLong((double(a.x) * b.x + double(a.y) * b.y) / length);
}

CRect CDrawAutoShape::MoveAdjustHandle(int /*nHandle*/, int x, int y, CObjectView* pView)
{
    if (GetAdjustCount() == 0)
        return m_rcBounds;
    const CPoint c = GetFrameCentre();
    const AutoShapeFrame frame(m_corners, c);
    DoublePoint k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = frame.ToFrame(m_corners[i]);
    DoublePoint a = frame.ToFrame(m_adjust[0]);
    const int w = TruncToLong(k[1].x), h = TruncToLong(k[1].y);
    const int m = std::min(w, h);
    const CPoint p(x, y);
    const CPoint* q = m_corners;
    auto slide = [&](int high) {
        const int d = Clamp(ProjectLength(p - q[0], q[1] - q[0]), 0, std::max(high, 0));
        a.x = k[0].x + d;
    };
    switch (m_kind) {
    case kParallelogram: slide(TruncToLong(2 * (w * 0.98))); break;
    case kTrapezoid: slide(w); break;
    case kRoundedRectangle:
    case kOctagon:
    case kCross:
    case kPlaque:
    case kHexagon: slide(m); break;
    case kPentagon:
    case kIsoscelesTriangle: slide(2 * w); break;
    case kCube: a.y = Clamp(ProjectLength(p - c, q[0] - q[3]), -std::abs(h), std::abs(h)); break;
    case kBalloon: {
        const int d = ProjectLength(p - c, q[2] - q[3]);
        a.x = std::min(std::max(d, -w), (-w) / 6);
        break;
    }
    case kStar16:
    case kStar32: {
        const CPoint l = Midpoint(q[0], q[3]);
        int d = ProjectLength(p - l, c - l);
        if (d > m)
            d = m - TruncToLong(m * 0.02);
        if (d < m / 32)
            d = m / 32;
        a.x = k[0].x + d;
        break;
    }
    case kRightArrow:
    case kLeftArrow: {
        const DoublePoint t = frame.ToFrame(p);
        a.x = Clamp(t.x, k[0].x, k[1].x);
        a.y = Clamp(t.y, 0.0, std::max(k[0].y, 0.0));
        break;
    }
    case kUpArrow:
    case kDownArrow: {
        const DoublePoint t = frame.ToFrame(p);
        a.x = Clamp(t.x, std::min(k[0].x, 0.0), 0.0);
        a.y = Clamp(t.y, std::min(k[2].y, k[0].y), std::max(k[2].y, k[0].y));
        break;
    }
    default: return m_rcBounds;
    }
    m_adjust[0] = frame.ToDoc(a);
    RefitTextToFrame();
    if (m_pEffects)
        m_pEffects->UpdateEffects(pView, this);
    RecalcBounds();
    return m_rcBounds;
}

// ---- Stretching by the selection frame ---------------------------------------------------------------------

void CDrawAutoShape::StretchFrame(int x0, int y0, int x1, int y1, CObjectView* pView)
{
    const AutoShapeFrame frame(m_corners, CPoint(x0, y0));
    DoublePoint old[4], a[kMaxAdjust];
    for (int i = 0; i < 4; ++i)
        old[i] = frame.ToFrame(m_corners[i]);
    const int adjustCount = GetAdjustCount();
    for (int i = 0; i < adjustCount; ++i)
        a[i] = frame.ToFrame(m_adjust[i]);
    const DoublePoint target = frame.ToFrame(CPoint(x1, y1));
    const DoublePoint d{target.x - old[0].x, target.y - old[0].y};
    const double w1 = std::fabs(d.x), h1 = std::fabs(d.y);
    // A side of no length would divide by zero in the adjustment and the text area.
    if (w1 < kMinStretchSide || h1 < kMinStretchSide)
        return;
    const double w0 = PointDistance(m_corners[0].x, m_corners[0].y, m_corners[1].x, m_corners[1].y);
    const double h0 = PointDistance(m_corners[1].x, m_corners[1].y, m_corners[2].x, m_corners[2].y);
    const DoublePoint now[4] = {{0, 0}, {d.x, 0}, d, {0, d.y}};
    for (int i = 0; i < adjustCount; ++i)
        FollowAdjust(a[i], old, now, w0, h0, w1, h1, 0, FALSE);
    for (int i = 0; i < 4; ++i)
        m_corners[i] = frame.ToDoc(now[i]);
    for (int i = 0; i < adjustCount; ++i)
        m_adjust[i] = frame.ToDoc(a[i]);
    RefitTextToFrame();
    if (m_pEffects)
        m_pEffects->UpdateEffects(pView, this);
    RecalcBounds();
}
