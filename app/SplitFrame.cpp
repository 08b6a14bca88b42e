/*
 * Builds a document window from a splitter and two rulers, and moves the rulers' marks as the
 * mouse moves. The client splitter is made through OnCreateClient and the rulers in OnCreate after
 * the base class has done its part. Mouse positions then arrive as WM_RULER_CURSOR_POS and go to
 * both rulers.
 */
#include "app/SplitFrame.h"

#include "app/res/resource.h"
#include "platform/ui/ControlBarStyles.h"

IMPLEMENT_DYNCREATE(CSplitFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CSplitFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_RULER_CURSOR_POS, OnCursorPos)
    ON_COMMAND(ID_WINDOW_MULTI_COLOR_GRADIENT, OnWindowMultiColorGradient)
END_MESSAGE_MAP()

CSplitFrame::CSplitFrame() = default;

// The members go in reverse order: vertical ruler, horizontal ruler, splitter.
CSplitFrame::~CSplitFrame() = default;

BOOL CSplitFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // With the dynamic style the window starts with one pane, and the user can split it into at
    // most 2 by 2; a pane has a minimum size of 10 by 10 pixels.
    return m_wndSplitter.Create(this, 2, 2, CSize(10, 10), pContext,
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | SPLS_DYNAMIC_SPLIT,
                                AFX_IDW_PANE_FIRST);
}

int CSplitFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from here makes Windows give up creating the window.
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndHorzRuler.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_HIDE_INPLACE,
                               ID_HORZ_RULER))
        return -1;
    if (!m_wndVertRuler.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_HIDE_INPLACE, ID_VERT_RULER))
        return -1;
    return 0;
}

LRESULT CSplitFrame::OnCursorPos(WPARAM wParam, LPARAM lParam)
{
    // The message carries a pointer, so the sender's POINT must still exist when this runs.
    const POINT* pPoint = reinterpret_cast<const POINT*>(lParam);
    if (pPoint == nullptr)
        return 0;
    CPoint point(*pPoint);
    // The rulers know whether they have a mark to take away first.
    if (wParam == 1) {
        m_wndHorzRuler.ShowMousePosition(m_ptCursor, point);
        m_wndVertRuler.ShowMousePosition(m_ptCursor, point);
    }
    // Stored after the rulers have used the old value, which they need to find the previous mark.
    m_ptCursor = point;
    return 0;
}
