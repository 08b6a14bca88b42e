/*
 * Finds where a drawing bar button stands on the screen, for callers that place something beside
 * it.
 */
#include "app/DrawingBarButton.h"

#include "app/MainFrame.h"

namespace DrawingBarButton {

CRect ScreenRect(CWnd* pView, int nButton, CToolBar** ppBar)
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    CRect rect(0, 0, 0, 0);
    *ppBar = nullptr;
    if (pFrame && pFrame->m_drawingBar.GetSafeHwnd()) {
        *ppBar = &pFrame->m_drawingBar;
        pFrame->m_drawingBar.GetItemRect(nButton, rect);
        pFrame->m_drawingBar.ClientToScreen(rect);
    } else {
        // With no bar, the result is an empty rectangle at the view's top left corner, and *ppBar
        // stays null.
        pView->ClientToScreen(rect);
    }
    return rect;
}

}  // namespace DrawingBarButton
