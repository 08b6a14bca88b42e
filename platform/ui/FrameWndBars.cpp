// CFrameWnd's control bars: the dock bars along its sides, docking and floating bars, showing
// and hiding them, and the View menu's bar commands.
#include "platform/mfc/ResourceException.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/DockBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/WindowApi.h"

namespace {

// The sides in the order bars are docked on by default, with their dock bars' ids.
struct DockSide {
    UINT nID;
    DWORD dwStyle;
};
const DockSide kDockSides[] = {
    {AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
    {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
    {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
    {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT},
};

CDockBar* DockBarOf(CFrameWnd* frame, UINT nID)
{
    CControlBar* bar = frame->GetControlBar(nID);
    return bar != nullptr && bar->IsDockBar() ? static_cast<CDockBar*>(bar) : nullptr;
}

// The side the bar is aligned to when it may dock there, else the first side it may dock on.
CDockBar* DefaultDockBar(CFrameWnd* frame, const CControlBar* bar)
{
    DWORD accepted = bar->m_dwDockStyle != 0 ? bar->m_dwDockStyle & CBRS_ALIGN_ANY : CBRS_ALIGN_ANY;
    DWORD aligned = bar->m_dwStyle & CBRS_ALIGN_ANY;
    for (const DockSide& side : kDockSides) {
        if ((side.dwStyle & CBRS_ALIGN_ANY) == aligned && (aligned & accepted) != 0) {
            if (CDockBar* dock = DockBarOf(frame, side.nID))
                return dock;
        }
    }
    for (const DockSide& side : kDockSides) {
        if ((side.dwStyle & accepted) != 0) {
            if (CDockBar* dock = DockBarOf(frame, side.nID))
                return dock;
        }
    }
    return nullptr;
}

// A floating frame has no idle layout of its own: a show or hide still waiting is done now.
void ApplyDelayedShow(CControlBar* bar)
{
    UINT pending = bar->m_nStateFlags & (CControlBar::delayShow | CControlBar::delayHide);
    if (pending == 0)
        return;
    bar->m_nStateFlags &= ~pending;
    bar->ShowWindow((pending & CControlBar::delayShow) != 0 ? SW_SHOWNA : SW_HIDE);
}

bool IsLiveBar(const CControlBar* bar) { return bar != nullptr && ::IsWindow(bar->m_hWnd); }

}  // namespace

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle |= dwDockStyle & (CBRS_ALIGN_ANY | CBRS_FLOAT_MULTI);
    for (const DockSide& side : kDockSides) {
        if ((side.dwStyle & dwDockStyle & CBRS_ALIGN_ANY) == 0 || GetControlBar(side.nID) != nullptr)
            continue;
        auto* dock = new CDockBar;
        // A dock bar that fails to be made has deleted itself already.
        if (!dock->Create(this, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CHILD | WS_VISIBLE | side.dwStyle, side.nID))
            AfxThrowResourceException();
    }
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    if (!IsLiveBar(pBar))
        return;
    CDockBar* dock = nDockBarID != 0 ? DockBarOf(this, nDockBarID) : DefaultDockBar(this, pBar);
    if (dock != nullptr)
        dock->DockControlBar(pBar, lpRect);
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (!IsLiveBar(pBar))
        return;
    // Alone in a floating frame facing the same way already: the frame only moves.
    CDockBar* current = pBar->m_pDockBar;
    if (current != nullptr && current->m_bFloating && current->GetDockedCount() == 1 &&
        (dwStyle & current->m_dwStyle & CBRS_ALIGN_ANY) != 0) {
        auto* frame = static_cast<CFrameWnd*>(current->GetParent());
        frame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        frame->RecalcLayout(TRUE);
        frame->UpdateWindow();
        return;
    }
    // A bar that wraps floats as rows.
    if ((pBar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0) {
        dwStyle |= CBRS_SIZE_DYNAMIC;
        if ((dwStyle & CBRS_ORIENT_VERT) != 0)
            dwStyle = (dwStyle & ~CBRS_ALIGN_ANY) | CBRS_ALIGN_TOP;
    }
    CMiniDockFrameWnd* frame = CreateFloatingFrame(dwStyle);
    if (frame == nullptr)
        return;
    frame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyDelayedShow(pBar);
    frame->m_wndDockBar.DockControlBar(pBar);
    frame->RecalcLayout(TRUE);
    if ((pBar->GetStyle() & WS_VISIBLE) != 0) {
        frame->ShowWindow(SW_SHOWNA);
        frame->UpdateWindow();
    }
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    if (nID == 0)
        return nullptr;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        auto* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (bar->m_hWnd != nullptr && static_cast<UINT>(bar->GetDlgCtrlID()) == nID)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    if (!IsLiveBar(pBar))
        return;
    CFrameWnd* frame = pBar->GetDockingFrame();
    if (frame == nullptr)
        frame = this;
    bool floating = pBar->IsFloating() != FALSE;
    // A floating frame never lays itself out at idle time, so its bars change at once.
    if (bDelay && !floating) {
        pBar->DelayShow(bShow);
        frame->DelayRecalcLayout();
    } else {
        pBar->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE |
                               (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        // Undoes a delayed show or hide that says otherwise.
        pBar->DelayShow(bShow);
        if (bShow || !floating)
            frame->RecalcLayout(FALSE);
    }
    if (!floating)
        return;
    // The floating frame shows while it holds a visible bar.
    int visible = pBar->m_pDockBar != nullptr ? pBar->m_pDockBar->GetDockedVisibleCount() : (bShow ? 1 : 0);
    if (visible == 0) {
        frame->ShowWindow(SW_HIDE);
    } else {
        frame->RecalcLayout(FALSE);
        if (bShow)
            frame->ShowWindow(SW_SHOWNA);
    }
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (pBar != nullptr && m_listControlBars.Find(pBar) == nullptr)
        m_listControlBars.AddTail(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    POSITION pos = m_listControlBars.Find(pBar);
    if (pos != nullptr)
        m_listControlBars.RemoveAt(pos);
}

CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD dwStyle)
{
    auto* frame = new CMiniDockFrameWnd;
    // A frame that fails to be created deletes itself.
    if (!frame->Create(this, dwStyle))
        return nullptr;
    return frame;
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (bar == nullptr)
        return FALSE;
    ShowControlBar(bar, (bar->GetStyle() & WS_VISIBLE) == 0, FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (bar != nullptr) {
        pCmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
        return;
    }
    // No such bar here; another target in the route may still know the command.
    pCmdUI->Enable(FALSE);
    pCmdUI->ContinueRouting();
}
