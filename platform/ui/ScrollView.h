// A view larger than its window: it scrolls over a document of a given size in a fixed mapping
// mode (or scales the document to the window), shows the scroll bars only while they are needed,
// and centres a document smaller than the window when asked.
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Size.h"
#include "platform/ui/View.h"

class CBrush;

// The mapping modes of the scroll state besides the GDI ones: none set yet, and scale to fit.
#define MM_NONE 0
#define MM_SCALETOFIT (-1)

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
protected:
    CScrollView();

public:
    // A page of a tenth and a line of a hundredth of the document.
    static const SIZE sizeDefault;

    // The document's size in logical units of nMapMode (MM_TEXT or a fixed mode); the page and
    // line steps likewise, sizeDefault for the defaults.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    // Shows the whole document (logical units) in the window, without scroll bars.
    void SetScaleToFitSize(SIZE sizeTotal);

    // The top-left corner shown, in logical units.
    CPoint GetScrollPosition() const;
    CSize GetTotalSize() const { return m_totalLog; }
    // The scroll bars' positions; negative while a smaller document is centred.
    CPoint GetDeviceScrollPosition() const;
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    // Scrolls so the logical point is the top-left corner, as far as the document allows.
    void ScrollToPosition(POINT pt);
    // Paints the client area right of and below the document (device units, unprepared DC).
    void FillOutsideRect(CDC* pDC, CBrush* pBrush);

    // The mapping mode, and the viewport origin from the scroll position (or the centring).
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = 0) override;
    BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE) override;
    BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE) override;

    BOOL m_bCenter = FALSE;   // centre a document smaller than the window

protected:
    // Scrolls so the device point is in the middle of the window, as far as the bars allow.
    void CenterOnPoint(CPoint ptCenter);
    // Sets both bars' positions and scrolls the window to match; no range check.
    void ScrollToDevicePosition(POINT ptDev);

    // Shows, hides and ranges the bars for the client size.
    void UpdateBars();
    // The client size as if no bar took room, and the bars' own size; FALSE when even the
    // bars would not fit.
    BOOL GetTrueClientSize(CSize& size, CSize& sizeSb);
    void GetScrollBarSizes(CSize& sizeSb);
    // Which bars a client of sizeClient needs, the range left to scroll and the position to
    // keep; with bInsideClient the bars take their room from that client.
    void GetScrollBarState(CSize sizeClient, CSize& needSb, CSize& sizeRange, CPoint& ptMove, BOOL bInsideClient);

    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Lines of the system's setting per notch on the vertical bar (else the horizontal one).
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    BOOL DoMouseWheel(UINT nFlags, short zDelta, CPoint point);

    int m_nMapMode = MM_NONE;
    CSize m_totalLog;   // the document, logical units
    CSize m_totalDev;   // the document, device units
    CSize m_pageDev;    // one page step, device units
    CSize m_lineDev;    // one line step, device units
    BOOL m_bInsideUpdate = FALSE;   // showing a bar resizes the window: no updates from within

    DECLARE_MESSAGE_MAP()

private:
    // Logical and device points in m_nMapMode, through a screen DC as GDI maps them.
    void LogicalToDevice(POINT& pt) const;
    void DeviceToLogical(POINT& pt) const;
    // The position of a scroll code on one bar: line, page, ends and thumb.
    int ScrolledPosition(int nBar, UINT nCode, UINT nPos, int nLine, int nPage) const;
    void ShowBar(int nBar, BOOL bShow, int nClientExtent, int nTotalExtent, int nRange);
};
