#include "platform/ui/MiniDockFrameWnd.h"

#include "platform/res/WindowStyles.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowReparenting.h"

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CFrameWnd)
    ON_WM_CLOSE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMiniDockFrameWnd::CMiniDockFrameWnd() : m_wndDockBar(TRUE)
{
    // The dock bar is a member: it goes with the frame, not by itself.
    m_wndDockBar.m_bAutoDelete = FALSE;
}

CMiniDockFrameWnd::~CMiniDockFrameWnd() = default;

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle)
{
    if (pParent == nullptr || !::IsWindow(pParent->m_hWnd)) {
        PostNcDestroy();
        return FALSE;
    }
    // Nothing to lay out until a bar docks here.
    m_bInRecalcLayout = TRUE;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | FWS_SNAPTOBAR;
    if ((dwBarStyle & CBRS_SIZE_DYNAMIC) != 0)
        style |= WS_THICKFRAME;
    CRect rect(0, 0, 32, 32);
    if (!CreateEx(WS_EX_TOOLWINDOW, nullptr, "", style, rect, pParent, 0))
        return FALSE;   // gone already: a failed creation ends in PostNcDestroy

    DWORD dockStyle = (dwBarStyle & CBRS_ORIENT_VERT) != 0 ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP;
    dockStyle |= dwBarStyle & CBRS_FLOAT_MULTI;
    // Made in the owning frame first, so that the dock bar counts among that frame's bars.
    if (!m_wndDockBar.Create(pParent, WS_CHILD | WS_VISIBLE | dockStyle, AFX_IDW_DOCKBAR_FLOAT) ||
        ::SetParent(m_wndDockBar.m_hWnd, m_hWnd) == nullptr) {
        DestroyWindow();
        return FALSE;
    }
    m_bInRecalcLayout = FALSE;
    return TRUE;
}

BOOL CMiniDockFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = "AfxControlBar";
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

void CMiniDockFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout || m_hWnd == nullptr)
        return;
    m_bInRecalcLayout = TRUE;
    // The bars' own size first, then the bars laid out in it and the frame fitted round them.
    CRect rect(0, 0, 32767, 32767);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rect, &rect, FALSE);
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder, &rect, TRUE);
    CalcWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOZORDER);
    CString title;
    m_wndDockBar.GetWindowText(title);
    SetWindowText(title);
    m_bInRecalcLayout = FALSE;
}

void CMiniDockFrameWnd::OnClose() { m_wndDockBar.ShowAll(FALSE); }

void CMiniDockFrameWnd::OnSize(UINT, int cx, int)
{
    if (m_bInRecalcLayout)
        return;
    CControlBar* bar = nullptr;
    if (m_wndDockBar.GetDockedCount() == 1) {
        for (int i = 0; i < m_wndDockBar.m_arrBars.GetSize() && bar == nullptr; ++i)
            bar = m_wndDockBar.GetDockedControlBar(i);
    }
    // The bar's outer borders lie outside the dock bar, one border's width on each side.
    const int hiddenBorders = 2 * 2;
    if (bar != nullptr && (bar->m_dwStyle & CBRS_SIZE_DYNAMIC) != 0 && cx > 0)
        bar->CalcDynamicLayout(cx + hiddenBorders, LM_HORZ | LM_COMMIT);
    RecalcLayout();
}
