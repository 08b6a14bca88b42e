/*
 * Turns mouse movement, in screen coordinates, into docking or floating a control bar. StartDrag
 * measures the bar in both directions, Move carries the two rectangles along with the pointer and
 * works out the side beneath them, and EndDrag stops tracking and then docks or floats. The drag's
 * state lives between those calls, and m_bDragging makes Move, EndDrag and CancelDrag do nothing
 * outside a drag. A drop remembers its place, which ToggleDocking uses later to switch the bar
 * between docked and floating without a drag.
 */
#include "platform/ui/DockContext.h"

#include <cstdlib>

#include "platform/res/VirtualKeys.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/DockBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowApi.h"

namespace {

bool IsHorz(DWORD style) { return (style & CBRS_ORIENT_HORZ) != 0; }
bool IsVert(DWORD style) { return (style & CBRS_ORIENT_VERT) != 0; }

// Moves the rectangle the least that puts the point inside it.
void BringPointInside(CRect& rect, CPoint pt)
{
    // The sign of dx is the way the rectangle must move. With left 100, right 130 and pt.x 300, dx
    // is 170 and the rectangle becomes 270 to 300; a point on an edge or between the edges gives
    // 0.
    int dx = pt.x < rect.left ? pt.x - rect.left : pt.x > rect.right ? pt.x - rect.right : 0;
    int dy = pt.y < rect.top ? pt.y - rect.top : pt.y > rect.bottom ? pt.y - rect.bottom : 0;
    rect.OffsetRect(dx, dy);
}

}  // namespace

CDockContext::CDockContext(CControlBar* pBar) : m_pBar(pBar), m_pDockSite(pBar->m_pDockSite) {}

void CDockContext::StartDrag(CPoint pt)
{
    if (m_bDragging || m_pBar->m_pDockSite == nullptr)
        return;
    // The site and styles are copied once here, so the whole drag judges the bar by the direction
    // and permitted sides it had at the start.
    m_pDockSite = m_pBar->m_pDockSite;
    m_dwDockStyle = m_pBar->m_dwDockStyle;
    m_dwStyle = m_pBar->GetBarStyle();

    CRect rect;
    m_pBar->GetWindowRect(&rect);
    CSize horz, vert;
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) != 0) {
        horz = m_pBar->CalcDynamicLayout(0, LM_HORZ | LM_HORZDOCK);
        vert = m_pBar->CalcDynamicLayout(0, LM_VERTDOCK);
    } else {
        horz = m_pBar->CalcFixedLayout(FALSE, TRUE);
        vert = m_pBar->CalcFixedLayout(FALSE, FALSE);
    }
    m_rectDragHorz = CRect(rect.TopLeft(), horz);
    m_rectDragVert = CRect(rect.TopLeft(), vert);
    BringPointInside(m_rectDragHorz, pt);
    BringPointInside(m_rectDragVert, pt);

    m_ptStart = m_ptLast = pt;
    m_bMoved = FALSE;
    m_dwOverDockStyle = 0;
    m_bDragging = TRUE;
    m_pBar->SetCapture();
}

void CDockContext::Move(CPoint pt)
{
    if (!m_bDragging)
        return;
    CSize delta = pt - m_ptLast;
    m_rectDragHorz.OffsetRect(delta);
    m_rectDragVert.OffsetRect(delta);
    m_ptLast = pt;
    // A press that hardly moves is a click, not a drag.
    if (std::abs(pt.x - m_ptStart.x) > ::GetSystemMetrics(SM_CXDRAG) ||
        std::abs(pt.y - m_ptStart.y) > ::GetSystemMetrics(SM_CYDRAG))
        m_bMoved = TRUE;
    // Ctrl held keeps the bar from docking.
    m_dwOverDockStyle = ::GetKeyState(VK_CONTROL) < 0 ? 0 : CanDock();
}

void CDockContext::EndDrag(CPoint pt)
{
    if (!m_bDragging)
        return;
    // The release point and the Ctrl key as it is now decide the drop, not the last mouse move.
    Move(pt);
    StopTracking();
    if (!m_bMoved)
        return;
    if (m_dwOverDockStyle != 0)
        DockAtDrop();
    else
        FloatAtDrop();
}

void CDockContext::CancelDrag()
{
    if (!m_bDragging)
        return;
    StopTracking();
    m_dwOverDockStyle = 0;
}

void CDockContext::StopTracking()
{
    // Dragging ends before the capture goes, so losing the capture does not cancel it again.
    m_bDragging = FALSE;
    if (CWnd::GetCapture() == m_pBar)
        ::ReleaseCapture();
}

// The first match in the site's list wins. Floating and hidden dock bars are passed over, as are
// those on sides not asked for; nullptr means no dock bar lies under the rectangle.
CDockBar* CDockContext::DockBarUnder(const CRect& rect, DWORD dwSides) const
{
    DWORD sides = dwSides & CBRS_ALIGN_ANY;
    if (m_pDockSite == nullptr || sides == 0)
        return nullptr;
    CPtrList& bars = m_pDockSite->m_listControlBars;
    for (POSITION pos = bars.GetHeadPosition(); pos != nullptr;) {
        auto* bar = static_cast<CControlBar*>(bars.GetNext(pos));
        if (!bar->IsDockBar())
            continue;
        auto* dock = static_cast<CDockBar*>(bar);
        if (dock->m_bFloating || !dock->IsWindowVisible() || (dock->m_dwStyle & sides) == 0)
            continue;
        // An empty dock bar is a line along the frame's edge.
        CRect area;
        dock->GetWindowRect(&area);
        // IntersectRect reports no overlap with a rectangle of zero width or height, so such an
        // area is made one pixel thick.
        if (area.Width() == 0)
            ++area.right;
        if (area.Height() == 0)
            ++area.bottom;
        CRect hit;
        if (hit.IntersectRect(&area, &rect))
            return dock;
    }
    return nullptr;
}

DWORD CDockContext::SideUnder(const CRect& rect, DWORD dwSides) const
{
    CDockBar* dock = DockBarUnder(rect, dwSides);
    return dock != nullptr ? dock->m_dwStyle & dwSides & CBRS_ALIGN_ANY : 0;
}

DWORD CDockContext::CanDock()
{
    DWORD horzSides = m_dwDockStyle & ~CBRS_ORIENT_VERT;
    DWORD vertSides = m_dwDockStyle & ~CBRS_ORIENT_HORZ;
    DWORD side = 0;
    // A bar lying in a row is tried at top and bottom first; any other bar, or one not allowed
    // there, is tried at left and right.
    if (IsHorz(m_dwStyle) && IsHorz(m_dwDockStyle))
        side = SideUnder(m_rectDragHorz, horzSides);
    else if (IsVert(m_dwDockStyle))
        side = SideUnder(m_rectDragVert, vertSides);
    // The bar turns round only where it would touch that side either way round, so it does not
    // flip back and forth at the edge.
    if (side == 0 && IsHorz(m_dwDockStyle)) {
        DWORD turned = SideUnder(m_rectDragVert, horzSides);
        side = SideUnder(m_rectDragHorz, horzSides);
        side = side == turned ? side : 0;
    }
    if (side == 0 && IsVert(m_dwDockStyle)) {
        // A row-shaped bar of 400 by 30 pulled to the left edge gets here with side 0: it docks
        // there only if the 400-wide and the 30-wide rectangle both touch the left dock bar.
        DWORD turned = SideUnder(m_rectDragHorz, vertSides);
        side = SideUnder(m_rectDragVert, vertSides);
        side = side == turned ? side : 0;
    }
    return side;
}

CDockBar* CDockContext::GetDockBar(DWORD dwOverDockStyle) const
{
    if (IsHorz(dwOverDockStyle))
        return DockBarUnder(m_rectDragHorz, dwOverDockStyle & ~CBRS_ORIENT_VERT);
    if (IsVert(dwOverDockStyle))
        return DockBarUnder(m_rectDragVert, dwOverDockStyle & ~CBRS_ORIENT_HORZ);
    return nullptr;
}

void CDockContext::DockAtDrop()
{
    CDockBar* dock = GetDockBar(m_dwOverDockStyle);
    if (dock == nullptr) {
        FloatAtDrop();
        return;
    }
    CRect rect = IsVert(m_dwOverDockStyle) ? m_rectDragVert : m_rectDragHorz;
    m_uMRUDockID = static_cast<UINT>(dock->GetDlgCtrlID());
    // Kept relative to the dock bar, the place still fits after the frame has moved: a left edge
    // of 50 stays 50 from the dock bar's own when ToggleDocking converts it back.
    m_rectMRUDockPos = rect;
    dock->ScreenToClient(&m_rectMRUDockPos);
    CFrameWnd* site = m_pDockSite;
    dock->DockControlBar(m_pBar, &rect);
    site->RecalcLayout();
}

void CDockContext::FloatAtDrop()
{
    // A bar that wraps floats as rows; a fixed one keeps the direction it was dragged in.
    bool vertical = (m_dwStyle & CBRS_SIZE_DYNAMIC) == 0 && IsVert(m_dwStyle);
    m_dwMRUFloatStyle = (vertical ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP) | (m_dwDockStyle & CBRS_FLOAT_MULTI);
    m_ptMRUFloatPos = (vertical ? m_rectDragVert : m_rectDragHorz).TopLeft();
    m_pDockSite->FloatControlBar(m_pBar, m_ptMRUFloatPos, m_dwMRUFloatStyle);
}

void CDockContext::ToggleDocking()
{
    CFrameWnd* site = m_pBar->m_pDockSite;
    if (site == nullptr)
        return;
    m_pDockSite = site;
    if (!m_pBar->IsFloating()) {
        CPoint pt = m_ptMRUFloatPos;
        // A bar with no remembered float position still has the initial -1, -1 and floats at the
        // present corner of its window.
        if (pt.x < 0 || pt.y < 0) {
            CRect rect;
            m_pBar->GetWindowRect(&rect);
            pt = rect.TopLeft();
        }
        DWORD style = m_dwMRUFloatStyle != 0 ? m_dwMRUFloatStyle
                                             : (CBRS_ALIGN_TOP | (m_pBar->m_dwDockStyle & CBRS_FLOAT_MULTI));
        site->FloatControlBar(m_pBar, pt, style);
        return;
    }
    if ((m_pBar->m_dwDockStyle & CBRS_ALIGN_ANY) == 0)
        return;
    // Without a remembered dock bar, or when its ID no longer names one, the frame is left to
    // choose the place.
    CControlBar* last = m_uMRUDockID != 0 ? site->GetControlBar(m_uMRUDockID) : nullptr;
    if (last != nullptr && last->IsDockBar()) {
        CRect rect = m_rectMRUDockPos;
        last->ClientToScreen(&rect);
        static_cast<CDockBar*>(last)->DockControlBar(m_pBar, &rect);
    } else {
        site->DockControlBar(m_pBar);
    }
    site->RecalcLayout();
}
