#include "platform/ui/ScrollView.h"

#include <QApplication>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/gdi/mfc/DC.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDC.h"
#include "platform/win/Arithmetic.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

// SystemParametersInfo's answer for "a page per notch".
const UINT kWheelPageScroll = UINT_MAX;

UINT WheelScrollLines()
{
    return QApplication::instance() != nullptr ? static_cast<UINT>(QApplication::wheelScrollLines()) : 3u;
}

// The wheel's move: lines times the notches, but never more than a page either way.
int WheelDisplacement(short zDelta, int nLine, int nPage)
{
    UINT lines = WheelScrollLines();
    if (lines == kWheelPageScroll)
        return zDelta > 0 ? -nPage : nPage;
    int displacement = ::MulDiv(-zDelta, static_cast<int>(lines), WHEEL_DELTA) * nLine;
    return std::clamp(displacement, -nPage, nPage);
}

}  // namespace

CScrollView::CScrollView() = default;

void CScrollView::LogicalToDevice(POINT& pt) const
{
    if (m_nMapMode == MM_TEXT)
        return;
    CWindowDC dc(nullptr);
    dc.SetMapMode(m_nMapMode);
    dc.LPtoDP(&pt);
}

void CScrollView::DeviceToLogical(POINT& pt) const
{
    if (m_nMapMode == MM_TEXT)
        return;
    CWindowDC dc(nullptr);
    dc.SetMapMode(m_nMapMode);
    dc.DPtoLP(&pt);
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    // Only fixed modes scroll; anything else would leave the device sizes meaningless.
    if (nMapMode < MM_TEXT || nMapMode > MM_TWIPS)
        return;
    int nOldMapMode = m_nMapMode;
    m_nMapMode = nMapMode;
    m_totalLog = CSize(std::max<LONG>(sizeTotal.cx, 0), std::max<LONG>(sizeTotal.cy, 0));

    // Device sizes as the mapping gives them for points; y comes out negative in the modes
    // whose y axis points up.
    POINT total = {m_totalLog.cx, m_totalLog.cy};
    POINT page = {sizePage.cx, sizePage.cy};
    POINT line = {sizeLine.cx, sizeLine.cy};
    LogicalToDevice(total);
    LogicalToDevice(page);
    LogicalToDevice(line);
    m_totalDev = CSize(std::abs(total.x), std::abs(total.y));
    m_pageDev = CSize(std::abs(page.x), std::abs(page.y));
    m_lineDev = CSize(std::abs(line.x), std::abs(line.y));

    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;

    if (m_hWnd != nullptr) {
        UpdateBars();
        if (nOldMapMode != m_nMapMode)
            Invalidate(TRUE);
    }
}

void CScrollView::SetScaleToFitSize(SIZE sizeTotal)
{
    // Negative sizes are allowed: they turn that axis over.
    m_nMapMode = MM_SCALETOFIT;
    m_totalLog = sizeTotal;
    if (m_hWnd == nullptr)
        return;
    if ((GetStyle() & (WS_HSCROLL | WS_VSCROLL)) != 0) {
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        ShowScrollBar(SB_BOTH, FALSE);
    }
    CRect client;
    GetClientRect(&client);
    m_totalDev = client.Size();
    UpdateBars();
    Invalidate(TRUE);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    switch (m_nMapMode) {
    case MM_NONE:
        break;   // no sizes yet: the DC stays as it is
    case MM_SCALETOFIT:
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowExt(m_totalLog);
        pDC->SetViewportExt(m_totalDev);
        break;
    default:
        pDC->SetMapMode(m_nMapMode);
        break;
    }
    // Printing starts at the page's origin; on screen the output moves against the scrolling.
    CPoint ptVpOrg(0, 0);
    if (!pDC->IsPrinting())
        ptVpOrg = -GetDeviceScrollPosition();
    pDC->SetViewportOrg(ptVpOrg);
    CView::OnPrepareDC(pDC, pInfo);
}

CPoint CScrollView::GetScrollPosition() const
{
    if (m_nMapMode == MM_SCALETOFIT)
        return CPoint(0, 0);
    CPoint pt = GetDeviceScrollPosition();
    DeviceToLogical(pt);
    return pt;
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    CPoint pt(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    if (m_bCenter) {
        // A document smaller than the window sits in its middle: the origin moves by half the
        // spare room, which the position reports as a negative scroll.
        CRect client;
        GetClientRect(&client);
        if (m_totalDev.cx < client.Width())
            pt.x = -((client.Width() - m_totalDev.cx) / 2);
        if (m_totalDev.cy < client.Height())
            pt.y = -((client.Height() - m_totalDev.cy) / 2);
    }
    return pt;
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    if (m_nMapMode <= MM_NONE)
        return;   // scale to fit has nothing to scroll
    LogicalToDevice(pt);
    pt.x = std::clamp<LONG>(pt.x, 0, std::max(GetScrollLimit(SB_HORZ), 0));
    pt.y = std::clamp<LONG>(pt.y, 0, std::max(GetScrollLimit(SB_VERT), 0));
    ScrollToDevicePosition(pt);
}

void CScrollView::ScrollToDevicePosition(POINT ptDev)
{
    int xOrig = GetScrollPos(SB_HORZ);
    int yOrig = GetScrollPos(SB_VERT);
    SetScrollPos(SB_HORZ, ptDev.x);
    SetScrollPos(SB_VERT, ptDev.y);
    // By what the bars took: a hidden or shorter bar keeps its position, and so must the output.
    ScrollWindow(xOrig - GetScrollPos(SB_HORZ), yOrig - GetScrollPos(SB_VERT));
}

void CScrollView::CenterOnPoint(CPoint ptCenter)
{
    CRect client;
    GetClientRect(&client);
    int xDesired = ptCenter.x - client.Width() / 2;
    int yDesired = ptCenter.y - client.Height() / 2;
    DWORD dwStyle = GetStyle();
    xDesired = (dwStyle & WS_HSCROLL) == 0 ? 0 : std::clamp(xDesired, 0, std::max(GetScrollLimit(SB_HORZ), 0));
    yDesired = (dwStyle & WS_VSCROLL) == 0 ? 0 : std::clamp(yDesired, 0, std::max(GetScrollLimit(SB_VERT), 0));
    SetScrollPos(SB_HORZ, xDesired);
    SetScrollPos(SB_VERT, yDesired);
}

void CScrollView::FillOutsideRect(CDC* pDC, CBrush* pBrush)
{
    CRect rect;
    GetClientRect(&rect);
    rect.left = m_totalDev.cx;
    if (!rect.IsRectEmpty())
        pDC->FillRect(&rect, pBrush);   // the strip right of the document
    rect.left = 0;
    rect.right = m_totalDev.cx;
    rect.top = m_totalDev.cy;
    if (!rect.IsRectEmpty())
        pDC->FillRect(&rect, pBrush);   // the strip below it
}

void CScrollView::GetScrollBarSizes(CSize& sizeSb)
{
    // The window's own bars take exactly their system width from the client area.
    sizeSb.cx = GetScrollBarCtrl(SB_VERT) == nullptr ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    sizeSb.cy = GetScrollBarCtrl(SB_HORZ) == nullptr ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
}

BOOL CScrollView::GetTrueClientSize(CSize& size, CSize& sizeSb)
{
    CRect client;
    GetClientRect(&client);
    size = client.Size();
    DWORD dwStyle = GetStyle();
    GetScrollBarSizes(sizeSb);
    // Bars now shown take room that the layout below gives out again.
    if (sizeSb.cx != 0 && (dwStyle & WS_VSCROLL) != 0)
        size.cx += sizeSb.cx;
    if (sizeSb.cy != 0 && (dwStyle & WS_HSCROLL) != 0)
        size.cy += sizeSb.cy;
    return size.cx > sizeSb.cx && size.cy > sizeSb.cy;
}

void CScrollView::GetScrollBarState(CSize sizeClient, CSize& needSb, CSize& sizeRange, CPoint& ptMove,
                                    BOOL bInsideClient)
{
    CSize sizeSb;
    GetScrollBarSizes(sizeSb);
    sizeRange = m_totalDev - sizeClient;   // more than 0: there is something to scroll
    ptMove = GetDeviceScrollPosition();

    BOOL bNeedH = sizeRange.cx > 0;
    if (!bNeedH)
        ptMove.x = 0;
    else if (bInsideClient)
        sizeRange.cy += sizeSb.cy;   // the horizontal bar takes height
    BOOL bNeedV = sizeRange.cy > 0;
    if (!bNeedV)
        ptMove.y = 0;
    else if (bInsideClient)
        sizeRange.cx += sizeSb.cx;   // the vertical bar takes width
    if (bNeedV && !bNeedH && sizeRange.cx > 0) {
        // The vertical bar's width made the document too wide after all.
        bNeedH = TRUE;
        sizeRange.cy += sizeSb.cy;
    }
    if (sizeRange.cx > 0 && ptMove.x >= sizeRange.cx)
        ptMove.x = sizeRange.cx;
    if (sizeRange.cy > 0 && ptMove.y >= sizeRange.cy)
        ptMove.y = sizeRange.cy;
    needSb.cx = bNeedH;
    needSb.cy = bNeedV;
}

void CScrollView::UpdateBars()
{
    // Showing or hiding a bar resizes the client, which calls back here through WM_SIZE.
    if (m_bInsideUpdate)
        return;
    m_bInsideUpdate = TRUE;

    // A parent doing its own layout (in-place frames) says which part is really the client.
    CRect rectClient(0, 0, 0, 0);
    CWnd* pParent = GetParent();
    BOOL bCalcClient = pParent == nullptr ||
                       pParent->SendMessage(WM_RECALCPARENT, 0, reinterpret_cast<LPARAM>(&rectClient)) == 0;
    CSize sizeClient;
    CSize sizeSb;
    if (bCalcClient) {
        if (!GetTrueClientSize(sizeClient, sizeSb)) {
            // No room even for the bars (a window of next to no size): leave them off.
            CRect client;
            GetClientRect(&client);
            if (client.right > 0 && client.bottom > 0)
                ShowScrollBar(SB_BOTH, FALSE);
            m_bInsideUpdate = FALSE;
            return;
        }
    } else {
        GetScrollBarSizes(sizeSb);
        sizeClient = rectClient.Size();
    }

    CSize sizeRange;
    CPoint ptMove;
    CSize needSb;
    GetScrollBarState(sizeClient, needSb, sizeRange, ptMove, bCalcClient);
    if (needSb.cx)
        sizeClient.cy -= sizeSb.cy;
    if (needSb.cy)
        sizeClient.cx -= sizeSb.cx;

    ScrollToDevicePosition(ptMove);
    ShowBar(SB_HORZ, needSb.cx, sizeClient.cx, m_totalDev.cx, sizeRange.cx);
    ShowBar(SB_VERT, needSb.cy, sizeClient.cy, m_totalDev.cy, sizeRange.cy);
    m_bInsideUpdate = FALSE;
}

void CScrollView::ShowBar(int nBar, BOOL bShow, int nClientExtent, int nTotalExtent, int nRange)
{
    ShowScrollBar(nBar, bShow);
    if (!bShow)
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE | SIF_RANGE;
    info.nMin = 0;
    info.nMax = nTotalExtent - 1;
    info.nPage = static_cast<UINT>(std::max(nClientExtent, 0));
    if (!SetScrollInfo(nBar, &info, TRUE))
        SetScrollRange(nBar, 0, nRange, TRUE);
}

void CScrollView::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    CWnd::CalcWindowRect(lpClientRect, nAdjustType);
    if (nAdjustType == 0)
        return;
    // Placed from outside (in place), the bars the document needs go outside the client.
    CSize sizeClient(lpClientRect->right - lpClientRect->left, lpClientRect->bottom - lpClientRect->top);
    CSize sizeRange = m_totalDev - sizeClient;
    CSize sizeSb;
    GetScrollBarSizes(sizeSb);
    if (sizeRange.cy > 0)
        lpClientRect->right += sizeSb.cx;
    if (sizeRange.cx > 0)
        lpClientRect->bottom += sizeSb.cy;
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_nMapMode == MM_SCALETOFIT)
        SetScaleToFitSize(m_totalLog);   // the scale follows the window
    else
        UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Only the view's own bar scrolls it.
    if (pScrollBar != GetScrollBarCtrl(SB_HORZ))
        return;
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != GetScrollBarCtrl(SB_VERT))
        return;
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

int CScrollView::ScrolledPosition(int nBar, UINT nCode, UINT nPos, int nLine, int nPage) const
{
    int pos = GetScrollPos(nBar);
    switch (nCode) {
    case SB_TOP: return 0;
    case SB_BOTTOM: return INT_MAX;
    case SB_LINEUP: return pos - nLine;
    case SB_LINEDOWN: return pos + nLine;
    case SB_PAGEUP: return pos - nPage;
    case SB_PAGEDOWN: return pos + nPage;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message's position has 16 bits; the bar keeps the whole one.
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        if (::GetScrollInfo(m_hWnd, nBar, &info) && static_cast<UINT>(LOWORD(info.nTrackPos)) == nPos)
            return info.nTrackPos;
        return static_cast<int>(nPos);
    }
    default: return pos;
    }
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    int xOrig = GetScrollPos(SB_HORZ);
    int yOrig = GetScrollPos(SB_VERT);
    int x = ScrolledPosition(SB_HORZ, LOBYTE(nScrollCode), nPos, m_lineDev.cx, m_pageDev.cx);
    int y = ScrolledPosition(SB_VERT, HIBYTE(nScrollCode), nPos, m_lineDev.cy, m_pageDev.cy);
    BOOL bResult = OnScrollBy(CSize(x - xOrig, y - yOrig), bDoScroll);
    if (bResult && bDoScroll)
        UpdateWindow();
    return bResult;
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    // No bar, no scrolling that way.
    DWORD dwStyle = GetStyle();
    if ((dwStyle & WS_VSCROLL) == 0)
        sizeScroll.cy = 0;
    if ((dwStyle & WS_HSCROLL) == 0)
        sizeScroll.cx = 0;

    int xOrig = GetScrollPos(SB_HORZ);
    int yOrig = GetScrollPos(SB_VERT);
    int x = static_cast<int>(std::clamp<long long>(static_cast<long long>(xOrig) + sizeScroll.cx, 0,
                                                   std::max(GetScrollLimit(SB_HORZ), 0)));
    int y = static_cast<int>(std::clamp<long long>(static_cast<long long>(yOrig) + sizeScroll.cy, 0,
                                                   std::max(GetScrollLimit(SB_VERT), 0)));
    if (x == xOrig && y == yOrig)
        return FALSE;
    if (bDoScroll) {
        ScrollWindow(-(x - xOrig), -(y - yOrig));
        if (x != xOrig)
            SetScrollPos(SB_HORZ, x);
        if (y != yOrig)
            SetScrollPos(SB_VERT, y);
    }
    return TRUE;
}

BOOL CScrollView::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    // Control with the wheel is the program's to use (zooming and the like). The panes of this
    // framework's splitters carry their own bars, so a pane scrolls itself.
    if ((nFlags & MK_CONTROL) != 0)
        return FALSE;
    return DoMouseWheel(nFlags, zDelta, point);
}

BOOL CScrollView::DoMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    // Shift turns the wheel across; without a vertical bar it goes across anyway.
    DWORD dwStyle = GetStyle();
    bool across = (nFlags & MK_SHIFT) != 0 || (dwStyle & WS_VSCROLL) == 0;
    BOOL bResult = FALSE;
    if (!across)
        bResult = OnScrollBy(CSize(0, WheelDisplacement(zDelta, m_lineDev.cy, m_pageDev.cy)), TRUE);
    else if ((dwStyle & WS_HSCROLL) != 0)
        bResult = OnScrollBy(CSize(WheelDisplacement(zDelta, m_lineDev.cx, m_pageDev.cx), 0), TRUE);
    if (bResult)
        UpdateWindow();
    return bResult;
}
