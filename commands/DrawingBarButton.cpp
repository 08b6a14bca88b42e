/*
 * Maps a toolbar button's rectangle from the bar's client coordinates to the screen.
 */
#include "commands/DrawingBarButton.h"

#include "commands/FramePanels.h"
#include "platform/ui/ToolBar.h"

namespace DrawingBarButton {

CRect ScreenRect(CWnd* pView, int nButton, CToolBar** ppBar)
{
    CFramePanels* pPanels = CFramePanels::Find();
    CToolBar* pBar = pPanels != nullptr ? pPanels->GetDrawingBar() : nullptr;
    CRect rect(0, 0, 0, 0);
    *ppBar = pBar;
    if (pBar) {
        pBar->GetItemRect(nButton, rect);
        pBar->ClientToScreen(rect);
    } else {
        // The rectangle is still empty here, so the result has a position but no size.
        pView->ClientToScreen(rect);
    }
    return rect;
}

}  // namespace DrawingBarButton
