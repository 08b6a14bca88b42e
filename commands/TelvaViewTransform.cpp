// The geometry of the select tools' drags: turning each mouse position into a new selection
// rectangle, angle or skew factor, refusing positions that would turn the selection inside out,
// shrink it under two pixels or push it off the pasteboard, and making the selection follow.
#include "commands/TelvaView.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>

#include "commands/HandleLayout.h"
#include "commands/ObjectListWalk.h"
#include "model/TelvaObj.h"
#include "platform/ui/UiTypes.h"

namespace {

// The largest skewed extent a skew step may reach.
constexpr int kSkewLimit = 57600;
// Both sides at least this long skip the two-pixel test.
constexpr int kHalfInch = 720;
// The angle constants are these truncated values, not exact multiples of pi: the records
// stored with them replay the same way.
constexpr double kHalfPi = 1.5707963;
constexpr double kThreeHalfPi = 4.7123889;
constexpr double kPi = 3.1415926;

// Takes the rectangle by value, so the caller's copy keeps its own edge order. ResizeStep needs
// both forms: the normalized one for size differences, the stored one for the scaling call.
CRect NormalizedRect(CRect rect)
{
    rect.NormalizeRect();
    return rect;
}

}  // namespace

// ---- Handle meanings under the rotate and skew tool --------------------------------------------

BOOL CTelvaView::IsPivotHandle(int nHandle) const
{
    // Kind 1 has eight handles around the selection, which leaves 9 for the rotation centre; the
    // other kinds have four corners and use 5.
    return nHandle == (m_nSelectionKind == 1 ? 9 : 5);
}

BOOL CTelvaView::IsRotatingHandle(int nHandle) const
{
    // The odd handles of kind 1 are the corners, clockwise from the top left. The even ones sit on
    // the sides and belong to IsSkewingHandle.
    if (m_nSelectionKind == 1)
        return nHandle == 1 || nHandle == 3 || nHandle == 5 || nHandle == 7;
    return nHandle >= 1 && nHandle != 5;
}

BOOL CTelvaView::IsSkewingHandle(int nHandle) const
{
    // Other kinds have no side handles, so none of their handles can start a skew.
    return m_nSelectionKind == 1 && (nHandle == 2 || nHandle == 4 || nHandle == 6 || nHandle == 8);
}

// ---- Geometry ------------------------------------------------------------------------------------

double CTelvaView::PointAngle(int x, int y, int cx, int cy, BOOL bFlip)
{
    // The result runs from just above -pi/2 up to 3pi/2: atan covers the right half plane, and
    // points left of the centre get pi added. With bFlip the screen's downward y counts upward, so
    // seen from (100, 100) the point (100, 50) has dy = 50 and gives kHalfPi.
    const double dx = x - cx;
    double dy = y - cy;
    if (bFlip)
        dy = -dy;
    // Straight above or below there is no slope to compute. A point exactly on the centre lands
    // here too and gets kThreeHalfPi, because its dy is not positive.
    if (dx == 0)
        return dy > 0 ? kHalfPi : kThreeHalfPi;
    if (dx > 0)
        return std::atan(dy / dx);
    return std::atan(dy / dx) + kPi;
}

void CTelvaView::RotatePoints(CPoint points[4], double c, double s, int cx, int cy)
{
    for (int i = 0; i < 4; ++i) {
        // Both offsets are read before either coordinate is written, since the new x and y each
        // need the old pair. y is turned upward, so a positive angle turns counterclockwise on
        // screen: with c = 0 and s = 1 about (0, 0), the point (10, 0) becomes (0, -10).
        const double ox = points[i].x - cx;
        const double oy = -(points[i].y - cy);
        points[i].x = cx + static_cast<int>(c * ox - s * oy);
        points[i].y = cy - static_cast<int>(s * ox + c * oy);
    }
}

// Gives the upright box around the skewed corners, so that callers can test limits before touching
// an object. For (0, 0, 100, 100), anchor (50, 100), factor 0.5 and a horizontal skew, the top
// corners move right by 0.5 * 100 = 50 and the bottom ones stay: the result is (0, 0, 150, 100).
CRect CTelvaView::SkewRect(const CRect& rect, int ax, int ay, double factor, BOOL bHorizontal)
{
    const CPoint corners[4] = {rect.TopLeft(), CPoint(rect.right, rect.top), rect.BottomRight(),
                               CPoint(rect.left, rect.bottom)};
    // The extremes start inverted, so the first corner sets all four edges.
    CRect result(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (const CPoint& p : corners) {
        const double ox = p.x - ax;
        const double oy = -(p.y - ay);
        CPoint q = p;
        if (bHorizontal)
            q.x = static_cast<int>(ox) + static_cast<int>(factor * oy) + ax;
        else
            q.y = ay - static_cast<int>(oy) - static_cast<int>(factor * ox);
        result.left = std::min<LONG>(result.left, q.x);
        result.top = std::min<LONG>(result.top, q.y);
        result.right = std::max<LONG>(result.right, q.x);
        result.bottom = std::max<LONG>(result.bottom, q.y);
    }
    return result;
}

// Stores the corners clockwise from the top left, with their offsets from (px, py), y upward.
// TrackRotateSkew computes every step from these offsets rather than from the previous step, so
// rounding does not build up during a drag.
void CTelvaView::InitTrackCorners(int px, int py)
{
    const CRect& s = m_rcDragStart;
    m_trackPoints[0] = s.TopLeft();
    m_trackPoints[1] = CPoint(s.right, s.top);
    m_trackPoints[2] = s.BottomRight();
    m_trackPoints[3] = CPoint(s.left, s.bottom);
    for (int i = 0; i < 4; ++i) {
        m_cornerOffsets[i][0] = m_trackPoints[i].x - px;
        m_cornerOffsets[i][1] = -(m_trackPoints[i].y - py);
    }
}

void CTelvaView::SetSkewAnchor(const CRect& rect, int nHandle)
{
    // The anchor is the middle of the side opposite the handle: dragging the right side (4) holds
    // the left one. Handle 2 takes the default and holds the bottom.
    const CPoint mid((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    switch (nHandle) {
    case 4: m_ptFixedPoint = CPoint(rect.left, mid.y); break;
    case 6: m_ptFixedPoint = CPoint(mid.x, rect.top); break;
    case 8: m_ptFixedPoint = CPoint(rect.right, mid.y); break;
    default: m_ptFixedPoint = CPoint(mid.x, rect.bottom); break;
    }
}

CPoint CTelvaView::GetHandleStartPoint(int nHandle)
{
    // The start place comes from m_rcSelectionCopy, not from m_rcSelection. A single blend is
    // measured by its active bounds instead.
    CRect r = m_rcSelectionCopy;
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        if (pObj->IsBlend())
            pObj->GetActiveBounds(r);
    }
    if (m_nSelectionKind == 1)
        return EightHandlePoint(r, CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), nHandle);
    return FourCornerPoint(r, nHandle);
}

// The turn is measured from the handle's start place, not from the last mouse position. It may
// differ by a full turn when the pointer crosses straight down, which does no harm because only
// its cosine and sine are used. From (200, 100) to (100, 50) about (100, 100) it is pi/2.
double CTelvaView::GetRotationAngle(int nHandle, int x, int y)
{
    const CPoint start = GetHandleStartPoint(nHandle);
    const CPoint& c = m_ptRotateCenter;
    return PointAngle(x, y, c.x, c.y, TRUE) - PointAngle(start.x, start.y, c.x, c.y, TRUE);
}

BOOL CTelvaView::GetSkewFactor(int nHandle, int x, int y, double& factor, BOOL& bHorizontal)
{
    const CPoint start = GetHandleStartPoint(nHandle);
    const double width = m_rcSelection.right - m_rcSelection.left;
    const double height = m_rcSelection.bottom - m_rcSelection.top;
    const double dx = x - start.x;
    const double dy = -(y - start.y);
    bHorizontal = nHandle == 2 || nHandle == 6;
    // A selection without extent across the skew cannot be skewed: the factor would be infinite.
    const double across = bHorizontal ? height : width;
    if (across == 0)
        return FALSE;
    const double along = bHorizontal ? dx : dy;
    // The sign depends on which side is held. Handles 6 and 8 lie on the negative side of their
    // anchor, so their factor is negated to make the dragged side follow the pointer: at height
    // 200, pulling handle 6 right by 50 gives -0.25, and -0.25 * -200 moves the bottom by +50.
    factor = (nHandle == 2 || nHandle == 4) ? along / across : -along / across;
    return TRUE;
}

// ---- Tracking steps --------------------------------------------------------------------------------

void CTelvaView::TrackSelection(CPoint point)
{
    // Mode 2 is a move. With an outline drag the rectangle alone shifts, and neither the objects
    // nor the rotation centre change at this step.
    if (m_nDragMode == 2) {
        const int dx = point.x - m_ptDragAnchor.x;
        const int dy = point.y - m_ptDragAnchor.y;
        if (m_bDragOutline) {
            m_rcSelection.OffsetRect(dx, dy);
            return;
        }
        // The objects take this first step too, so that they stay under the pointer and the
        // stored rectangle keeps describing them.
        if (!MovedSelectionFits(dx, dy))
            return;
        m_rcSelection.OffsetRect(dx, dy);
        // The centre travels with the objects; left behind, it would turn them about their old
        // place.
        m_ptRotateCenter.Offset(dx, dy);
        ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->Offset(dx, dy); });
        return;
    }
    if (m_nDragMode != 3 || GetCurrentTool() != kRotateTool)
        return;
    // A rotation measures the corners from the rotation centre, a skew from the held side. The
    // skew anchor must be set before InitTrackCorners, which is given that point. The pivot handle
    // needs no corners.
    if (IsRotatingHandle(m_nDragHandle)) {
        InitTrackCorners(m_ptRotateCenter.x, m_ptRotateCenter.y);
    } else if (IsSkewingHandle(m_nDragHandle)) {
        SetSkewAnchor(m_rcDragStart, m_nDragHandle);
        InitTrackCorners(m_ptFixedPoint.x, m_ptFixedPoint.y);
    }
}

void CTelvaView::MoveSelectionHandle(int nHandle, int x, int y)
{
    const int nTool = GetCurrentTool();
    // A single object of kind 2 resizes itself through its own frame, so m_rcSelection is not
    // computed here for the select tool. Everything else goes through the rectangle steps below.
    if (m_selection.GetCount() == 1 && m_nSelectionKind == 2) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        if (nTool == kRotateTool) {
            if (nHandle == 5) {
                m_ptRotateCenter = CPoint(x, y);
                m_ptAccepted = CPoint(x, y);
            } else {
                m_rcSelection = TrackRotateSkew(nHandle, x, y);
            }
        } else if (nTool == kSelectTool) {
            pObj->ResizeBoundsByHandle(nHandle, x, y, this);
            m_ptAccepted = CPoint(x, y);
        }
        return;
    }
    if (nTool == kSelectTool)
        m_rcSelection = TrackResize(nHandle, x, y);
    else if (nTool == kRotateTool)
        m_rcSelection = TrackRotateSkew(nHandle, x, y);
}

void CTelvaView::ApplyHandleMove(int nHandle, int x, int y)
{
    // The kind is read afresh because it decides the route: rectangle resizes go to ApplyResize,
    // which scales the objects even after an outline drag, and the rest repeats the tracking step
    // at the final point.
    m_nSelectionKind = GetSelectionKind();
    const int nTool = GetCurrentTool();
    if (nTool == kSelectTool && !(m_selection.GetCount() == 1 && m_nSelectionKind == 2)) {
        m_rcSelection = ApplyResize(nHandle, x, y);
        return;
    }
    MoveSelectionHandle(nHandle, x, y);
}

CRect CTelvaView::TrackResize(int nHandle, int x, int y)
{
    return ResizeStep(nHandle, x, y, FALSE);
}

CRect CTelvaView::ApplyResize(int nHandle, int x, int y)
{
    return ResizeStep(nHandle, x, y, TRUE);
}

// One step serves tracking and applying. Each refusal returns the old rectangle and leaves
// m_ptAccepted at the last good position. The objects are scaled from m_rcSelection, so when
// bApply is set that rectangle must be the one the objects really have, not one an outline drag
// has already stretched.
CRect CTelvaView::ResizeStep(int nHandle, int x, int y, BOOL bApply)
{
    const CRect t = m_rcSelection;
    const int halfW = std::abs((t.right - t.left) / 2);
    const int halfH = std::abs((t.bottom - t.top) / 2);
    BOOL bFlip = FALSE;
    BOOL bSame = FALSE;
    // Handle 1 and numbers outside 1 to 8 count as the top-left corner, matching the default
    // branches of both switches.
    const BOOL bCorner = nHandle == 3 || nHandle == 5 || nHandle == 7 || nHandle < 1 || nHandle > 8;
    // For corners bFlip already includes touching the opposite edge, so bSame matters for the side
    // handles. With bottom = 300, handle 2 at y = 300 is refused while tracking, but when applying
    // it goes on to the size tests.
    switch (nHandle) {
    case 2: bFlip = y > t.bottom; bSame = y == t.bottom; break;
    case 3: bFlip = x <= t.left || y >= t.bottom; bSame = x == t.left || y == t.bottom; break;
    case 4: bFlip = x < t.left; bSame = x == t.left; break;
    case 5: bFlip = x <= t.left || y <= t.top; bSame = x == t.left || y == t.top; break;
    case 6: bFlip = y < t.top; bSame = y == t.top; break;
    case 7: bFlip = x >= t.right || y <= t.top; bSame = x == t.right || y == t.top; break;
    case 8: bFlip = x > t.right; bSame = x == t.right; break;
    default: bFlip = x >= t.right || y >= t.bottom; bSame = x == t.right || y == t.bottom; break;
    }
    if (bFlip || (!bApply && bSame))
        return t;
    // Snapping waits for the apply step and for corners. It follows the flip test, which therefore
    // sees the raw mouse position.
    CPoint p(x, y);
    if (bApply && bCorner && IsSnapToGridOn())
        SnapToGrid(p);
    CRect n = t;
    CPoint anchor;
    // The anchor is the corner or side middle opposite the handle, the point that stays in place
    // while the objects scale.
    switch (nHandle) {
    case 2: n.top = p.y; anchor = CPoint(t.left + halfW, t.bottom); break;
    case 3: n.right = p.x; n.top = p.y; anchor = CPoint(t.left, t.bottom); break;
    case 4: n.right = p.x; anchor = CPoint(t.left, t.top + halfH); break;
    case 5: n.right = p.x; n.bottom = p.y; anchor = t.TopLeft(); break;
    case 6: n.bottom = p.y; anchor = CPoint(t.left + halfW, t.top); break;
    case 7: n.left = p.x; n.bottom = p.y; anchor = CPoint(t.right, t.top); break;
    case 8: n.left = p.x; anchor = CPoint(t.right, t.top + halfH); break;
    default: n.left = p.x; n.top = p.y; anchor = t.BottomRight(); break;
    }
    n.NormalizeRect();
    const CRect from = NormalizedRect(t);
    // The scaling call takes growth, not a new size: widening 400 by 300 to 500 by 300 gives dW =
    // 100 and dH = 0.
    const int dW = n.Width() - from.Width();
    const int dH = n.Height() - from.Height();
    // The limit is two pixels turned into document units, so the conversion is needed just for
    // selections with a short side.
    if (n.Width() < kHalfInch || n.Height() < kHalfInch) {
        CSize twoPixels(2, 2);
        ClientToDocSize(twoPixels);
        if (n.Width() < twoPixels.cx || n.Height() < twoPixels.cx)
            return t;
    }
    // Scaling divides by the old extent: a selection without one cannot grow in that direction.
    if ((dW != 0 && from.Width() == 0) || (dH != 0 && from.Height() == 0))
        return t;
    // An outline drag leaves the objects alone until the apply step; a live drag scales them at
    // every accepted position.
    if (bApply || !m_bDragOutline)
        ScaleSelection(anchor.x, anchor.y, dW, dH, t);
    // The raw mouse position is kept here, not the snapped one.
    m_ptAccepted = CPoint(x, y);
    return n;
}

void CTelvaView::ScaleSelection(int ax, int ay, int dW, int dH, const CRect& from)
{
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) {
        pObj->ScaleToRect(ax, ay, dW, dH, from.left, from.top, from.right, from.bottom);
    });
}

// Returns the stored rectangle unchanged in every branch: the visible result is in the track
// points or in the objects.
CRect CTelvaView::TrackRotateSkew(int nHandle, int x, int y)
{
    const CRect t = m_rcSelection;
    const CPoint& c = m_ptRotateCenter;
    if (IsPivotHandle(nHandle)) {
        m_ptRotateCenter = CPoint(x, y);
        m_ptAccepted = CPoint(x, y);
        return t;
    }
    if (IsRotatingHandle(nHandle)) {
        // The angle is counted from the drag's start, so it is applied to the offsets and
        // coordinates saved then. Applying it to the current corners would add each step's turn on
        // top of the earlier ones.
        const double a = GetRotationAngle(nHandle, x, y);
        const double cs = std::cos(a);
        const double sn = std::sin(a);
        CPoint rotated[4];
        for (int i = 0; i < 4; ++i) {
            const double ox = m_cornerOffsets[i][0];
            const double oy = m_cornerOffsets[i][1];
            rotated[i] = CPoint(c.x + static_cast<int>(cs * ox - sn * oy), c.y - static_cast<int>(sn * ox + cs * oy));
        }
        // All four turned corners must fit before anything changes, so a refused position leaves
        // the last accepted picture standing.
        if (!ArePointsInPasteboard(rotated, 4))
            return t;
        if (m_bDragOutline) {
            for (int i = 0; i < 4; ++i)
                m_trackPoints[i] = rotated[i];
        } else {
            // RotateSaved works from the coordinates that BeginTransform had the objects save, so
            // a live drag depends on that call.
            ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->RotateSaved(cs, sn, c.x, c.y); });
        }
        m_ptAccepted = CPoint(x, y);
        return t;
    }
    if (!IsSkewingHandle(nHandle))
        return t;
    double factor = 0;
    BOOL bHorizontal = FALSE;
    if (!GetSkewFactor(nHandle, x, y, factor, bHorizontal))
        return t;
    const CPoint& f = m_ptFixedPoint;
    const CRect skewed = SkewRect(t, f.x, f.y, factor, bHorizontal);
    // The test bounds the skewed extent, not its place.
    if (skewed.Width() >= kSkewLimit || skewed.Height() >= kSkewLimit)
        return t;
    if (m_bDragOutline) {
        for (int i = 0; i < 4; ++i) {
            const double ox = m_cornerOffsets[i][0];
            const double oy = m_cornerOffsets[i][1];
            // One coordinate is written; the other keeps the value from InitTrackCorners, because
            // a skew moves points along a single axis.
            if (bHorizontal)
                m_trackPoints[i].x = static_cast<int>(ox) + static_cast<int>(factor * oy) + f.x;
            else
                m_trackPoints[i].y = f.y - static_cast<int>(oy) - static_cast<int>(factor * ox);
        }
    } else {
        ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->SkewSaved(f.x, f.y, factor, bHorizontal); });
    }
    m_ptAccepted = CPoint(x, y);
    return t;
}

CRect CTelvaView::ResizeSelectionTo(int /*nHandle*/, int x, int y)
{
    const CRect t = m_rcSelection;
    // The top-left corner stays and (x, y) becomes the opposite one, whatever handle is named.
    // From (0, 0, 200, 100) to (300, 100), dW is 100 and dH is 0.
    const CRect n = NormalizedRect(CRect(t.left, t.top, x, y));
    const CRect from = NormalizedRect(t);
    const int dW = n.Width() - from.Width();
    const int dH = n.Height() - from.Height();
    // Without an extent there is nothing to scale from.
    if ((dW != 0 && from.Width() == 0) || (dH != 0 && from.Height() == 0))
        return t;
    ScaleSelection(t.left, t.top, dW, dH, t);
    // The rectangle is read back from the objects, so it shows what the scaling really produced,
    // not what was asked for.
    m_rcSelection = GetSelectionRect();
    return m_rcSelection;
}

// ---- Saved coordinates of live rotate and skew drags ---------------------------------------------

void CTelvaView::BeginTransform()
{
    const CPoint& c = m_ptRotateCenter;
    if (m_selection.GetCount() == 1) {
        CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        // Coordinates are saved relative to the point the drag will turn or skew about. A single
        // kind 2 object saves its frame, and an object with both ends takes BeginSingleTransform.
        if (m_nSelectionKind == 2) {
            pObj->SaveFrameCoords(c.x, c.y);
            return;
        }
        if (pObj->HasBothEnds()) {
            BeginSingleTransform();
            return;
        }
    }
    if (m_nSelectionKind == 1) {
        if (IsRotatingHandle(m_nDragHandle)) {
            ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->SaveCoords(c.x, c.y); });
        } else if (IsSkewingHandle(m_nDragHandle)) {
            // The anchor has to be set before saving, since the saved coordinates are handed the
            // same point that SkewSaved receives later.
            SetSkewAnchor(m_rcSelection, m_nDragHandle);
            const CPoint f = m_ptFixedPoint;
            ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->SaveCoords(f.x, f.y); });
        }
        return;
    }
    // Outside kind 1 just the corners 1 to 4 turn the selection. Moving the centre by 5 saves
    // nothing.
    if (m_nDragHandle >= 1 && m_nDragHandle <= 4)
        ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->SaveCoords(c.x, c.y); });
}

void CTelvaView::BeginSingleTransform()
{
    if (m_selection.IsEmpty())
        return;
    CTelvaObj* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    const int h = m_nDragHandle;
    if (h == 9)
        return;
    // The corners of the object's own frame are tracked against the pasteboard as it turns.
    if (h == 1 || h == 3 || h == 5 || h == 7) {
        InitTrackCorners(m_ptRotateCenter.x, m_ptRotateCenter.y);
        pObj->SaveCoords(m_ptRotateCenter.x, m_ptRotateCenter.y);
        return;
    }
    // A skew is anchored on the active bounds, so the track corners are measured again from that
    // new anchor.
    CRect active;
    pObj->GetActiveBounds(active);
    SetSkewAnchor(active, h);
    InitTrackCorners(m_ptFixedPoint.x, m_ptFixedPoint.y);
    pObj->SaveCoords(m_ptFixedPoint.x, m_ptFixedPoint.y);
}

void CTelvaView::EndTransform()
{
    if (m_selection.GetCount() == 1 && m_nSelectionKind == 2) {
        if (m_nDragHandle != 5)
            static_cast<CTelvaObj*>(m_selection.GetHead())->FreeFrameCoords(this);
        return;
    }
    // The test follows the handles that save: 1 to 8 for kind 1, the four corners for the others.
    // A change to the handle cases in BeginTransform has to be matched here.
    const BOOL bSaved = m_nSelectionKind == 1 ? m_nDragHandle != 9 : m_nDragHandle < 5;
    if (bSaved)
        ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->FreeSavedCoords(this); });
}

void CTelvaView::UpdateSelectionDependents()
{
    ObjectListWalk::ForEach(m_selection, [&](CTelvaObj* pObj) { pObj->UpdateEffects(this); });
}

void CTelvaView::RecalcSelectionRect()
{
    ObjectListWalk::ForEach(m_selection, [](CTelvaObj* pObj) { pObj->RecalcBounds(); });
    m_rcSelection = GetSelectionRect();
}

// ---- Scrolling during a drag ---------------------------------------------------------------------

BOOL CTelvaView::IsOutsideClient(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // PtInRect leaves out the right and bottom edges, so a point exactly on them counts as
    // outside.
    return !client.PtInRect(point);
}

void CTelvaView::AutoScrollToPoint(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // The scroll distance is how far the pointer lies past the edge: in a client 800 wide, x = 812
    // gives 12 and x = -5 gives -5. Exactly on the right or bottom edge it is 0 and nothing
    // scrolls.
    int dx = 0;
    int dy = 0;
    if (point.x < client.left)
        dx = point.x - client.left;
    else if (point.x >= client.right)
        dx = point.x - client.right;
    if (point.y < client.top)
        dy = point.y - client.top;
    else if (point.y >= client.bottom)
        dy = point.y - client.bottom;
    if (dx == 0 && dy == 0)
        return;
    // The XOR images are taken off before the window scrolls and drawn again after it.
    const int nMode = m_nTrackMode;
    // Remembers which of the three images was taken off, so the same one is drawn again with the
    // mode kept in nMode.
    enum { kNone, kCreate, kObject, kSelect } paused = kNone;
    if (nMode != 0) {
        if (AreHandlesHidden()) {
            SetCreateTrackDC(0);
            paused = kCreate;
        } else if (GetCurrentTool() == kShapeTool) {
            SetObjectTrackDC(0);
            paused = kObject;
        } else {
            SetSelectTrackDC(0);
            paused = kSelect;
        }
    }
    CPoint pos = GetScrollPosition();
    ScrollToDevicePosition(CPoint(pos.x + dx, pos.y + dy));
    // Paints the uncovered strip now. A later paint would wipe part of the redrawn XOR image, and
    // the next XOR over it would leave marks.
    UpdateWindow();
    switch (paused) {
    case kCreate: SetCreateTrackDC(nMode); break;
    case kObject: SetObjectTrackDC(nMode); break;
    case kSelect: SetSelectTrackDC(nMode); break;
    case kNone: break;
    }
}
