// CWnd's control-bar layout: the bars along the edges take their share, a pane gets the rest.
#include "platform/ui/ControlBar.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

// Hands one layout structure from bar to bar: each bar in the ID range can cut its share from
// layout.rect, and what is left becomes the pane's place. SendMessage returns only once the bar
// has answered, so the structure can live on the stack.
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch)
{
    UINT kind = nFlag & ~static_cast<UINT>(reposNoPosLeftOver);
    // Zeroing matters for sizeTotal, which a query without stretching reads back after the loop.
    AFX_SIZEPARENTPARAMS layout = {};
    layout.bStretch = bStretch;
    if (lpRectClient != nullptr)
        layout.rect = *lpRectClient;
    else
        GetClientRect(&layout.rect);
    // Windows are moved at once, so hDWP only tells the bars whether this layout is real.
    layout.hDWP = kind == reposQuery ? nullptr : &layout;

    HWND leftOver = nullptr;
    // Bars are asked in Z-order, so an earlier sibling claims its edge before a later one.
    for (CWnd* child = GetTopWindow(); child != nullptr; child = child->GetNextWindow(GW_HWNDNEXT)) {
        HWND hWndChild = child->m_hWnd;
        UINT id = static_cast<UINT>(child->GetDlgCtrlID());
        // Tested before the range, so a pane whose ID also lies between nIDFirst and nIDLast is
        // never laid out as a bar.
        if (id == nIDLeftOver)
            leftOver = hWndChild;
        else if (id >= nIDFirst && id <= nIDLast && FromHandlePermanent(hWndChild) != nullptr)
            ::SendMessage(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }

    if (kind == reposQuery) {
        if (lpRectParam == nullptr)
            return;
        if (bStretch)
            *lpRectParam = layout.rect;
        else
            *lpRectParam = {0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy};
        return;
    }
    if (nIDLeftOver == 0 || !::IsWindow(leftOver))
        return;
    // The parameter holds margins here, not a position: {0,0,200,100} with {5,5,5,5} leaves
    // {5,5,195,95}.
    if (kind == reposExtra && lpRectParam != nullptr) {
        layout.rect.left += lpRectParam->left;
        layout.rect.top += lpRectParam->top;
        layout.rect.right -= lpRectParam->right;
        layout.rect.bottom -= lpRectParam->bottom;
    }
    if ((nFlag & reposNoPosLeftOver) == 0) {
        CWnd* pane = FromHandle(leftOver);
        pane->CalcWindowRect(&layout.rect);
        AfxRepositionWindow(&layout, leftOver, &layout.rect);
    }
}
