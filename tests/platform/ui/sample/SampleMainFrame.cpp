/*
 * Builds the frame's toolbar and status bar while the window is being created; returning -1 from
 * OnCreate abandons the window.
 */
#include "SampleMainFrame.h"

#include "SampleResource.h"
#include "platform/ui/ControlBarStyles.h"

IMPLEMENT_DYNCREATE(CSampleMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CSampleMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

// Pane 0 is the separator; pane 1 shows the mouse position and is written by index in the view, so
// keep the order.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_POSITION};

}  // namespace

int CSampleMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 2))
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}
