#include "platform/ui/StatusBar.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/BarItems.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
END_MESSAGE_MAP()

namespace {

const int kPaneMargins = 6;       // text margin, both sides together
const int kPaneGap = 2;           // between two panes
const int kPaneInset = 2;         // above and below the panes
const int kEdge = 1;              // a pane's 3-D edge

// A screen DC with the bar's font in it, for measuring text before and after the bar has a window.
struct MeasuringDC {
    CDC dc;
    HGDIOBJ oldFont = nullptr;

    explicit MeasuringDC(HGDIOBJ font)
    {
        dc.CreateCompatibleDC(nullptr);
        oldFont = dc.SelectObject(font);
    }
    ~MeasuringDC() { dc.SelectObject(oldFont); }
};

// Update-UI of one pane: disabled panes show no text, checked ones stand out.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        CStatusBar* bar = Bar();
        int index = static_cast<int>(m_nIndex);
        UINT style = bar->GetPaneStyle(index) & ~SBPS_DISABLED;
        bar->SetPaneStyle(index, bOn ? style : (style | SBPS_DISABLED));
    }

    void SetCheck(int nCheck) override
    {
        CStatusBar* bar = Bar();
        int index = static_cast<int>(m_nIndex);
        UINT style = bar->GetPaneStyle(index) & ~SBPS_POPOUT;
        bar->SetPaneStyle(index, nCheck != 0 ? (style | SBPS_POPOUT) : style);
    }

    void SetText(LPCSTR lpszText) override { Bar()->SetPaneText(static_cast<int>(m_nIndex), lpszText); }

private:
    CStatusBar* Bar() const { return static_cast<CStatusBar*>(m_pOther); }
};

}  // namespace

CStatusBar::CStatusBar()
{
    m_cyTopBorder = 2;
    m_cxLeftBorder = 0;
    m_cxRightBorder = 0;
    m_cyBottomBorder = 0;
}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || !::IsWindow(pParentWnd->m_hWnd))
        return FALSE;
    m_dwStyle = dwStyle & CBRS_ALL;
    DWORD windowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD;
    if ((pParentWnd->GetStyle() & WS_THICKFRAME) != 0)
        windowStyle |= SBARS_SIZEGRIP;
    CRect rect(0, 0, 0, 0);
    return CWnd::Create(nullptr, nullptr, windowStyle, rect, pParentWnd, nID);
}

HGDIOBJ CStatusBar::BarFont() const
{
    HFONT font = GetFont();
    return font != nullptr ? GdiHandle(font) : ::GetStockObject(DEFAULT_GUI_FONT);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0)
        return FALSE;
    m_panes.assign(size_t(nIDCount), Pane{0, SBPS_NORMAL, 0, CString()});
    m_nCount = nIDCount;
    BOOL result = TRUE;
    if (lpIDArray != nullptr) {
        MeasuringDC measure(BarFont());
        for (int i = 0; i < nIDCount; ++i) {
            Pane& pane = m_panes[size_t(i)];
            pane.nID = lpIDArray[i];
            if (pane.nID == 0) {
                pane.cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
                if (i == 0)
                    pane.nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
                continue;
            }
            if (!pane.strText.LoadString(pane.nID)) {
                result = FALSE;
                break;
            }
            pane.cxText = measure.dc.GetTextExtent(pane.strText).cx;
        }
    }
    LayoutPanes();
    Invalidate();
    return result;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const { return IndexOfItemID(m_panes, nIDFind); }

UINT CStatusBar::GetItemID(int nIndex) const { return IsValidIndex(nIndex) ? m_panes[size_t(nIndex)].nID : 0; }

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const { CopyItemRect(m_paneRects, nIndex, lpRect); }

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = IsValidIndex(nIndex) ? m_panes[size_t(nIndex)].strText : CString();
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    CString text;
    GetPaneText(nIndex, text);
    return text;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    Pane& pane = m_panes[size_t(nIndex)];
    CString text = lpszNewText != nullptr ? lpszNewText : "";
    if (pane.strText == text)
        return TRUE;
    pane.strText = text;
    if (bUpdate)
        InvalidatePane(nIndex);
    return TRUE;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (!IsValidIndex(nIndex)) {
        nID = 0;
        nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& pane = m_panes[size_t(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (!IsValidIndex(nIndex))
        return;
    Pane& pane = m_panes[size_t(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = std::max(cxWidth, 0);
    LayoutPanes();
    if (m_hWnd != nullptr)
        Invalidate();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const { return IsValidIndex(nIndex) ? m_panes[size_t(nIndex)].nStyle : 0; }

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (!IsValidIndex(nIndex) || m_panes[size_t(nIndex)].nStyle == nStyle)
        return;
    bool stretchChanged = ((m_panes[size_t(nIndex)].nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    m_panes[size_t(nIndex)].nStyle = nStyle;
    if (stretchChanged) {
        LayoutPanes();
        Invalidate();
    } else {
        InvalidatePane(nIndex);
    }
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    TEXTMETRIC tm = {};
    MeasuringDC(BarFont()).dc.GetTextMetrics(&tm);
    CRect inside;
    CalcInsideRect(inside, bHorz);
    // The text's own height without its leading, inside the panes' insets and edges.
    int height = tm.tmHeight - tm.tmInternalLeading - 1 + kPaneInset * 2 + kEdge * 2 - inside.Height();
    return CSize(32767, std::max(height, m_nMinHeight));
}

bool CStatusBar::ShowsSizeGrip() const
{
    if ((GetStyle() & SBARS_SIZEGRIP) == 0)
        return false;
    CWnd* parent = GetParent();
    return parent == nullptr || !parent->IsZoomed();
}

void CStatusBar::LayoutPanes()
{
    m_paneRects.assign(m_panes.size(), CRect());
    if (m_hWnd == nullptr || m_panes.empty())
        return;
    CRect inside;
    GetClientRect(&inside);
    CalcInsideRect(inside, TRUE);
    if (ShowsSizeGrip())
        inside.right -= ::GetSystemMetrics(SM_CXVSCROLL);

    // What the fixed panes leave is shared among the stretching ones.
    int spare = inside.Width() + kPaneGap;
    int stretchers = 0;
    for (const Pane& pane : m_panes) {
        spare -= pane.cxText + kPaneMargins + kPaneGap;
        if ((pane.nStyle & SBPS_STRETCH) != 0)
            ++stretchers;
    }
    int x = inside.left;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        int width = m_panes[i].cxText + kPaneMargins;
        if ((m_panes[i].nStyle & SBPS_STRETCH) != 0 && spare > 0) {
            int share = spare / stretchers;
            width += share;
            spare -= share;
            --stretchers;
        }
        m_paneRects[i] = CRect(x, inside.top + kPaneInset, x + width, inside.bottom - kPaneInset);
        x += width + kPaneGap;
    }
}

void CStatusBar::InvalidatePane(int nIndex)
{
    if (m_hWnd != nullptr && size_t(nIndex) < m_paneRects.size())
        InvalidateRect(&m_paneRects[size_t(nIndex)]);
}

void CStatusBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    HGDIOBJ oldFont = pDC->SelectObject(BarFont());
    int oldMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF oldColor = pDC->SetTextColor(GetSysColor(COLOR_BTNTEXT));
    for (size_t i = 0; i < m_panes.size() && i < m_paneRects.size(); ++i)
        DrawPane(pDC, static_cast<int>(i));
    pDC->SetTextColor(oldColor);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(oldFont);
    if (ShowsSizeGrip())
        DrawSizeGrip(pDC);
}

void CStatusBar::DrawPane(CDC* pDC, int nIndex) const
{
    const Pane& pane = m_panes[size_t(nIndex)];
    CRect rect = m_paneRects[size_t(nIndex)];
    if ((pane.nStyle & SBPS_NOBORDERS) == 0) {
        COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
        COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
        bool popOut = (pane.nStyle & SBPS_POPOUT) != 0;
        pDC->Draw3dRect(&rect, popOut ? light : dark, popOut ? dark : light);
    }
    // A disabled pane keeps its place but shows nothing; owner-drawn panes draw themselves.
    if ((pane.nStyle & (SBPS_DISABLED | SBPS_OWNERDRAW)) != 0 || pane.strText.IsEmpty())
        return;
    rect.DeflateRect(kPaneMargins / 2, kEdge);
    CString text = pane.strText;
    pDC->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

void CStatusBar::DrawSizeGrip(CDC* pDC) const
{
    CRect client;
    GetClientRect(&client);
    CPen dark(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* oldPen = pDC->SelectObject(&dark);
    // Three ridges across the corner, each a light line over two dark ones.
    for (int ridge = 0; ridge < 3; ++ridge) {
        int reach = 4 * ridge + 4;
        for (int line = 0; line < 3; ++line) {
            pDC->SelectObject(line == 0 ? &light : &dark);
            int r = reach - line;
            pDC->MoveTo(client.right - r, client.bottom - 1);
            pDC->LineTo(client.right, client.bottom - 1 - r);
        }
    }
    pDC->SelectObject(oldPen);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(m_panes.size());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax && state.m_nIndex < m_panes.size();
         ++state.m_nIndex) {
        state.m_nID = m_panes[state.m_nIndex].nID;
        if (CCmdTarget::OnCmdMsg(state.m_nID, CN_UPDATE_COMMAND_UI, &state, nullptr))
            continue;
        // Panes nobody updates keep what they show.
        state.DoUpdate(pTarget, FALSE);
    }
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

void CStatusBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    CControlBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
    LayoutPanes();
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    LayoutPanes();
    CControlBar::OnSize(nType, cx, cy);
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    int index = CommandToIndex(0);
    if (index < 0)
        return FALSE;
    return SetPaneText(index, reinterpret_cast<LPCSTR>(lParam));
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    char* buffer = reinterpret_cast<char*>(lParam);
    if (buffer == nullptr || wParam == 0)
        return 0;
    CString text = GetPaneText(CommandToIndex(0));
    int length = std::min(text.GetLength(), static_cast<int>(wParam) - 1);
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM) { return GetPaneText(CommandToIndex(0)).GetLength(); }

LRESULT CStatusBar::OnSetFont(WPARAM, LPARAM lParam)
{
    Default();
    LayoutPanes();
    if (lParam != 0)
        Invalidate();
    return 0;
}
