// CWnd's painting, scrolling and scroll-bar members.
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Rgn.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }

// A null region reaches the API as a null handle, which stands for the whole client area.
void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase)
{
    ::InvalidateRgn(m_hWnd, pRgn != nullptr ? static_cast<HRGN>(*pRgn) : nullptr, bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }

// As in InvalidateRgn, null means the whole client area, here taken out of the update region.
void CWnd::ValidateRgn(CRgn* pRgn)
{
    ::ValidateRgn(m_hWnd, pRgn != nullptr ? static_cast<HRGN>(*pRgn) : nullptr);
}

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, prgnUpdate != nullptr ? static_cast<HRGN>(*prgnUpdate) : nullptr,
                          flags);
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }

int CWnd::GetUpdateRgn(CRgn* pRgn, BOOL bErase)
{
    // 0 is the ERROR region code, distinct from NULLREGION for an empty update region.
    return pRgn != nullptr ? ::GetUpdateRgn(m_hWnd, static_cast<HRGN>(*pRgn), bErase) : 0;
}

CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }

CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }

// Pairs with GetDC and GetWindowDC; a null pDC releases nothing and gives 0.
int CWnd::ReleaseDC(CDC* pDC) { return pDC != nullptr ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0; }

// EndPaint must follow with the same PAINTSTRUCT, which carries the state between the two calls.
CDC* CWnd::BeginPaint(PAINTSTRUCT* lpPaint) { return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint)); }

void CWnd::EndPaint(PAINTSTRUCT* lpPaint) { ::EndPaint(m_hWnd, lpPaint); }

// Sent as a message, so the window's own handler can act on the change.
void CWnd::SetRedraw(BOOL bRedraw) { SendMessage(WM_SETREDRAW, bRedraw, 0); }

// With a null lpRect the whole client area scrolls and the child windows move along; with a
// rectangle they stay where they are.
void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    // What scrolls in is erased and repainted, as ScrollWindow does.
    UINT flags = SW_INVALIDATE | SW_ERASE | (lpRect == nullptr ? SW_SCROLLCHILDREN : 0);
    ::ScrollWindowEx(m_hWnd, xAmount, yAmount, lpRect, lpClipRect, nullptr, nullptr, flags);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                         LPRECT lpRectUpdate, UINT flags)
{
    // A null region means the caller doesn't want the uncovered area reported.
    HRGN update = prgnUpdate != nullptr ? static_cast<HRGN>(*prgnUpdate) : nullptr;
    return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip, update, lpRectUpdate, flags);
}

int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    // Size and mask are overwritten, so the caller may pass an unfilled structure and chooses the
    // fields through nMask alone.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

// Unlike GetScrollInfo, this leaves cbSize and fMask as they come, so the caller must have filled
// them.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    // The API returns the scroll position, where 0 is a valid value, so its result can't serve as
    // a success flag.
    return TRUE;
}

// The highest position the thumb can reach, since the last page must still fit within the range.
int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info = {};
    if (!GetScrollInfo(nBar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    int page = static_cast<int>(info.nPage);
    // With nMax 100 and a page of 10 the limit is 91. The test keeps a page of 0 from raising the
    // limit to nMax + 1.
    return info.nMax - (page > 1 ? page - 1 : 0);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow); }

// Without sibling scroll-bar controls, enabling the window's own bar means showing it.
BOOL CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable)
{
    return ::ShowScrollBar(m_hWnd, nBar, bEnable);
}

CScrollBar* CWnd::GetScrollBarCtrl(int) const { return nullptr; }
