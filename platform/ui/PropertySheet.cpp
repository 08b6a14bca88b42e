/*
 * Runs a tabbed dialog whose pages are dialogs of their own. The sheet has no stored template:
 * FindTemplate builds one from the page templates, and OnInitDialog then fills the tabs, lays out
 * the controls in pixels and shows the starting page. A page change goes through LeaveActivePage,
 * which asks the old page, and then ShowPage, which asks the new one. The index m_nActive refers
 * to m_pages and to the tabs alike, so both must keep the same order; -1 means that no page is
 * shown.
 */
#include "platform/ui/PropertySheet.h"

#include <algorithm>

#include "platform/ui/DialogControls.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"
#include "platform/win/Arithmetic.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {

// Has no WS_VISIBLE; Create adds it for the default modeless sheet.
const DWORD kModalStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
const DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// The sheet's layout in dialog units: margins, and the size of and gap between its buttons.
const int kMargin = 7;
const int kButtonWidth = 50;
const int kButtonHeight = 14;
const int kButtonGap = 4;

DLGITEMRESOURCE TemplateItem(LPCSTR className, LPCSTR text, int id, DWORD style, int x, int y, int cx, int cy)
{
    DLGITEMRESOURCE item = {};
    item.className = className;
    item.text.name = text;
    item.id = id;
    item.style = style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

// Maps a PSBTN_ number to the control's ID; 0 stands for an unknown button, which PSM_PRESSBUTTON
// answers with FALSE.
UINT ButtonIdOf(int nButton)
{
    switch (nButton) {
    case PSBTN_OK: return IDOK;
    case PSBTN_CANCEL: return IDCANCEL;
    case PSBTN_APPLYNOW: return ID_APPLY_NOW;
    case PSBTN_HELP: return IDHELP;
    default: return 0;
    }
}

}  // namespace

CPropertySheet::CPropertySheet() = default;

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd), m_nActive(static_cast<int>(iSelectPage))
{
    m_strCaption.LoadString(nIDCaption);
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDialog(static_cast<LPCSTR>(nullptr), pParentWnd), m_nActive(static_cast<int>(iSelectPage)),
      m_strCaption(pszCaption != nullptr ? pszCaption : "")
{
    m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet()
{
    // Done here while the object is still a whole CPropertySheet: once this destructor ends,
    // messages would no longer reach its overrides and m_pages would be gone.
    if (CWindowSystem::IsLive(m_hWnd))
        DestroyWindow();
}

// --- Pages ---------------------------------------------------------------------------------

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == nullptr || GetPageIndex(pPage) >= 0)
        return;
    // Only the pointer is kept, so the page must outlive its place in this list. Without a window
    // that is all; OnInitDialog makes the tabs later.
    m_pages.push_back(pPage);
    if (!IsWindow())
        return;
    if (CTabCtrl* tab = GetTabControl())
        tab->InsertItem(GetPageCount() - 1, pPage->GetCaption());
    if (GetActivePage() == nullptr)
        ShowPage(GetPageCount() - 1);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    m_pages.erase(m_pages.begin() + nPage);
    if (!IsWindow()) {
        m_nActive = std::clamp(m_nActive, 0, std::max(GetPageCount() - 1, 0));
        return;
    }
    if (page->IsWindow())
        page->DestroyWindow();
    if (CTabCtrl* tab = GetTabControl())
        tab->DeleteItem(nPage);
    // The shown page has moved down one place: with page 2 shown, removing page 0 makes it page 1.
    if (nPage < m_nActive) {
        --m_nActive;
    } else if (nPage == m_nActive) {
        // The removed page was shown: its neighbour takes its place.
        m_nActive = -1;
        // The following page now has the removed index, and the last page is the fallback: of
        // three pages, removing 1 shows the old page 2, and removing 2 shows page 1.
        if (GetPageCount() > 0)
            ShowPage(std::min(nPage, GetPageCount() - 1));
    }
    UpdateApplyButton();
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    // An index out of range gives null, so an m_nActive of -1 reads as no active page.
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    auto found = std::find(m_pages.begin(), m_pages.end(), pPage);
    return found != m_pages.end() ? static_cast<int>(found - m_pages.begin()) : -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActive); }

CPropertyPage* CPropertySheet::PageOfWindow(HWND hWnd) const
{
    // A null handle matches no page, since a page without a window has no handle to compare.
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd == hWnd && hWnd != nullptr)
            return page;
    return nullptr;
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    // Null until the sheet has its window, so callers have to test the result.
    return IsWindow() ? dynamic_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL)) : nullptr;
}

void CPropertySheet::SetTitle(LPCSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText != nullptr ? lpszText : "";
    if ((nStyle & PSH_PROPTITLE) != 0)
        m_strCaption = "Properties for " + m_strCaption;
    if (IsWindow())
        SetWindowText(m_strCaption);
}

// --- Switching pages -------------------------------------------------------------------------

LRESULT CPropertySheet::Notify(HWND page, UINT code, LPARAM lParam)
{
    // The 0 returned for a page without a live window reads as consent to each code the sheet
    // sends: it is neither -1 for PSN_SETACTIVE nor TRUE for PSN_KILLACTIVE.
    if (!CWindowSystem::IsLive(page))
        return 0;
    PSHNOTIFY notify = {};
    // The page's OnNotify compares this handle with its parent to tell the sheet's notifications
    // from those of its own controls.
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = 0;
    notify.hdr.code = code;
    notify.lParam = lParam;
    return ::SendMessage(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
}

// The shown page's OnKillActive decides; a page never shown has nothing to keep.
bool CPropertySheet::LeaveActivePage()
{
    CPropertyPage* page = GetActivePage();
    return page == nullptr || !page->IsWindow() || Notify(page->m_hWnd, PSN_KILLACTIVE) == FALSE;
}

CRect CPropertySheet::PageRect() const
{
    CRect rect(0, 0, 0, 0);
    CTabCtrl* tab = GetTabControl();
    if (tab == nullptr)
        return rect;
    // The tab control's rectangle comes in screen coordinates; it is turned into the sheet's
    // client coordinates, then reduced to the area inside the tabs where a page goes.
    tab->GetWindowRect(&rect);
    ScreenToClient(&rect);
    tab->AdjustRect(FALSE, &rect);
    return rect;
}

bool CPropertySheet::ShowPage(int nPage)
{
    // Does not ask the old page whether it may be left: SetActivePage and the tab's
    // TCN_SELCHANGING do that beforehand through LeaveActivePage.
    CPropertyPage* page = GetPage(nPage);
    if (page == nullptr)
        return false;
    if (!page->IsWindow() && !page->CreatePage(this, PageRect()))
        return false;
    // Asked before anything visible changes, so a refusal leaves the old page shown and m_nActive
    // as it was. A window just made for the refusing page stays, hidden, for the next try.
    if (Notify(page->m_hWnd, PSN_SETACTIVE) == -1)
        return false;
    CPropertyPage* previous = GetActivePage();
    if (previous != nullptr && previous != page && previous->IsWindow())
        previous->ShowWindow(SW_HIDE);
    m_nActive = nPage;
    if (CTabCtrl* tab = GetTabControl())
        tab->SetCurSel(nPage);
    page->ShowWindow(SW_SHOW);
    return true;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (!IsWindow()) {
        // Only noted for now; OnInitDialog starts with this page.
        m_nActive = nPage;
        return TRUE;
    }
    if (nPage == m_nActive)
        return TRUE;
    return LeaveActivePage() && ShowPage(nPage);
}

// --- OK, Cancel, Apply -----------------------------------------------------------------------

void CPropertySheet::UpdateApplyButton()
{
    // Null when PSH_NOAPPLYNOW left the button out of the template.
    CWnd* apply = GetDlgItem(ID_APPLY_NOW);
    if (apply == nullptr)
        return;
    bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* page) { return page->IsModified(); });
    apply->EnableWindow(modified ? TRUE : FALSE);
}

// Every page made so far applies (PSN_APPLY); the first that fails keeps the sheet as it is.
bool CPropertySheet::Apply(bool closing)
{
    // Leaving comes first because a page's default OnKillActive moves the control values into its
    // data, which the apply step then works on.
    if (!LeaveActivePage())
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[static_cast<size_t>(i)];
        if (!page->IsWindow())
            continue;
        LRESULT result = Notify(page->m_hWnd, PSN_APPLY, closing ? TRUE : FALSE);
        if (result == PSNRET_NOERROR)
            continue;
        // Only PSNRET_INVALID brings the failing page to the front. Otherwise the active page
        // stays, and since it was already told PSN_KILLACTIVE it needs PSN_SETACTIVE to be active
        // again. Pages before the failing one have applied by now and later ones are not asked.
        if (result != PSNRET_INVALID || !ShowPage(i))
            Notify(GetActivePage()->m_hWnd, PSN_SETACTIVE);
        return false;
    }
    // Reached only when no page failed, so after a failure the modified flags and the Apply button
    // stay as they were.
    for (CPropertyPage* page : m_pages)
        page->NoteModified(FALSE);
    UpdateApplyButton();
    // The sheet stays open, so the page left at the start of Apply is made active again.
    if (!closing && GetActivePage() != nullptr)
        Notify(GetActivePage()->m_hWnd, PSN_SETACTIVE);
    return true;
}

void CPropertySheet::OnOK()
{
    if (Apply(true))
        EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    CPropertyPage* active = GetActivePage();
    // Only the active page can stop the cancel; after that, every page with a window gets
    // PSN_RESET before the dialog ends.
    if (active != nullptr && Notify(active->m_hWnd, PSN_QUERYCANCEL) != FALSE)
        return;
    for (CPropertyPage* page : m_pages)
        if (page->IsWindow())
            Notify(page->m_hWnd, PSN_RESET);
    EndDialog(IDCANCEL);
}

// --- The window ------------------------------------------------------------------------------

void CPropertySheet::BuildTemplate(DWORD style) const
{
    // Starts from nothing on each call. If no page has a template, the count stays 0 and
    // FindTemplate reports that there is none.
    m_items.clear();
    m_template = {};
    const DLGRESOURCE* first = nullptr;
    int cx = 0, cy = 0;
    for (CPropertyPage* page : m_pages) {
        const DLGRESOURCE* pageTemplate = page->GetPageTemplate();
        if (pageTemplate == nullptr)
            continue;
        if (first == nullptr)
            first = pageTemplate;
        cx = std::max(cx, pageTemplate->cx);
        cy = std::max(cy, pageTemplate->cy);
    }
    if (first == nullptr)
        return;
    // Sizes here are a first guess; OnInitDialog fits the tab control to the pages in pixels.
    int tabWidth = std::max(cx + 4, 3 * kButtonWidth + 2 * kButtonGap);
    // In dialog units, a largest page of 200 by 100 gives a tab control of 204 by 116, buttons at
    // y 130 and a right edge x of 211.
    int tabHeight = cy + 16;
    int y = kMargin + tabHeight + kMargin;
    int x = kMargin + tabWidth;
    m_items.push_back(TemplateItem(WC_TABCONTROL, "", AFX_IDC_TAB_CONTROL, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP,
                                   kMargin, kMargin, tabWidth, tabHeight));
    struct Button {
        LPCSTR text;
        int id;
        DWORD style;
    };
    std::vector<Button> buttons = {{"OK", IDOK, kButtonStyle | WS_GROUP | BS_DEFPUSHBUTTON},
                                   {"Cancel", IDCANCEL, kButtonStyle | BS_PUSHBUTTON}};
    if ((m_psh.dwFlags & PSH_NOAPPLYNOW) == 0)
        buttons.push_back({"&Apply", ID_APPLY_NOW, kButtonStyle | BS_PUSHBUTTON | WS_DISABLED});
    if ((m_psh.dwFlags & PSH_HASHELP) != 0)
        buttons.push_back({"Help", IDHELP, kButtonStyle | BS_PUSHBUTTON});
    // Places the row so that its last button ends at x. With x at 211 and three buttons, left is
    // 211 - 162 + 4 = 53; the buttons start at 53, 107 and 161, and the last ends at 211.
    int left = x - static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
    for (const Button& button : buttons) {
        m_items.push_back(TemplateItem("Button", button.text, button.id, button.style, left, y, kButtonWidth, kButtonHeight));
        left += kButtonWidth + kButtonGap;
    }
    m_template.style = style;
    m_template.cx = x + kMargin;
    m_template.cy = y + kButtonHeight + kMargin;
    m_template.caption = m_strCaption;
    // Dialog units depend on the font, so the sheet takes the font of the first page that has a
    // template.
    m_template.pointSize = first->pointSize;
    m_template.faceName = first->faceName;
    m_template.weight = first->weight;
    m_template.italic = first->italic;
    m_template.charSet = first->charSet;
    // Taken after the last push_back, which could have moved the array. The pointer holds until
    // the next BuildTemplate.
    m_template.items = m_items.data();
    m_template.count = static_cast<int>(m_items.size());
}

const DLGRESOURCE* CPropertySheet::FindTemplate() const
{
    // m_dwCreateStyle must be set before this call, as DoModal and Create do. The result points to
    // a member that the next call overwrites.
    BuildTemplate(m_dwCreateStyle);
    return m_template.count > 0 ? &m_template : nullptr;
}

// The tab control's display area takes the largest page; the buttons go below it, right-aligned.
void CPropertySheet::LayOut()
{
    CTabCtrl* tab = GetTabControl();
    if (tab == nullptr)
        return;
    // The largest width and the largest height may come from different pages; together they make
    // an area that holds each of them.
    RECT pageUnits = {0, 0, 0, 0};
    for (CPropertyPage* page : m_pages) {
        if (const DLGRESOURCE* pageTemplate = page->GetPageTemplate()) {
            pageUnits.right = std::max<LONG>(pageUnits.right, pageTemplate->cx);
            pageUnits.bottom = std::max<LONG>(pageUnits.bottom, pageTemplate->cy);
        }
    }
    CRect units(0, 0, kMargin, kMargin);
    MapDialogRect(&units);
    CRect page(pageUnits);
    MapDialogRect(&page);
    CRect button(0, 0, kButtonWidth, kButtonHeight);
    MapDialogRect(&button);
    CRect gap(0, 0, kButtonGap, 0);
    MapDialogRect(&gap);

    CRect tabRect(0, 0, page.Width(), page.Height());
    tab->AdjustRect(TRUE, &tabRect);
    // AdjustRect may give negative corners, so the rectangle is shifted to start at the margins.
    // If a 300 by 200 page became (-4, -24, 304, 204) and the margins were 10 pixels, it would
    // move to (10, 10, 318, 238).
    tabRect.OffsetRect(units.Width() - tabRect.left, units.Height() - tabRect.top);
    int right = tabRect.right;
    int y = tabRect.bottom + units.Height();
    for (int id : {IDHELP, ID_APPLY_NOW, IDCANCEL, IDOK}) {
        CWnd* control = GetDlgItem(id);
        if (control == nullptr)
            continue;
        // Works from the right edge leftwards, in the reverse of the order on screen; a button
        // that is not there was skipped above and leaves no gap.
        right -= button.Width();
        control->MoveWindow(right, y, button.Width(), button.Height(), FALSE);
        right -= gap.Width();
    }
    // Buttons that need more room than the pages widen the sheet, not the other way round.
    int width = std::max<int>(tabRect.right, tabRect.right + (units.Width() - right)) + units.Width();
    if (right < units.Width())
        tabRect.right += units.Width() - right;
    tab->MoveWindow(&tabRect, FALSE);
    CRect client(0, 0, width, y + button.Height() + units.Height());
    // A pop-up has a frame around its client area, so its size is enlarged for that and it is
    // centred; a child sheet keeps its position.
    if ((GetStyle() & WS_CHILD) == 0) {
        CalcWindowRect(&client);
        SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CenterWindow(m_pParentWnd);
    } else {
        SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CPropertySheet::FillTabs()
{
    CTabCtrl* tab = GetTabControl();
    if (tab == nullptr)
        return;
    // Emptied first, then filled in the order of m_pages, so that a tab's index is also its page's
    // index.
    tab->DeleteAllItems();
    for (int i = 0; i < GetPageCount(); ++i)
        tab->InsertItem(i, m_pages[static_cast<size_t>(i)]->GetCaption());
}

BOOL CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (CPropertyPage* page : m_pages)
        page->NoteModified(FALSE);
    FillTabs();
    LayOut();
    // The wanted index was not checked earlier: 5 with three pages becomes 2, and without pages it
    // becomes 0.
    int start = std::clamp(m_nActive, 0, std::max(GetPageCount() - 1, 0));
    // Nothing is shown yet, and -1 keeps ShowPage from taking the noted page for a previous one.
    // LayOut has to come before this, because a page is created at the tab control's present size.
    m_nActive = -1;
    if (!ShowPage(start) && start != 0)
        ShowPage(0);
    UpdateApplyButton();
    return TRUE;
}

INT_PTR CPropertySheet::DoModal()
{
    // Has to precede the base call, as the template is built with this style.
    m_dwCreateStyle = kModalStyle;
    return CDialog::DoModal();
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    m_dwCreateStyle = dwStyle == static_cast<DWORD>(-1) ? kModalStyle | WS_VISIBLE : dwStyle;
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    // -1 marks a sheet that has not ended; PSM_GETCURRENTPAGEHWND relies on it.
    m_nModalResult = -1;
    const DLGRESOURCE* sheet = FindTemplate();
    if (sheet == nullptr)
        return FALSE;
    // Set after FindTemplate, which resets the whole template; sheet points to this same object,
    // so CreateIndirect sees the value.
    m_template.exStyle = dwExStyle;
    return CreateIndirect(sheet, m_pParentWnd);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    CTabCtrl* tab = GetTabControl();
    if (header == nullptr || tab == nullptr || header->hwndFrom != tab->m_hWnd)
        return CDialog::OnNotify(wParam, lParam, pResult);
    if (header->code == TCN_SELCHANGING) {
        // TRUE forbids the tab change, so the answer is the reverse of LeaveActivePage's.
        if (pResult != nullptr)
            *pResult = LeaveActivePage() ? FALSE : TRUE;
        return TRUE;
    }
    if (header->code == TCN_SELCHANGE) {
        // A page that refuses to show sends the tab back to the one still shown.
        if (!ShowPage(tab->GetCurSel()) && GetActivePage() != nullptr) {
            tab->SetCurSel(m_nActive);
            // This page gave its consent to be left during TCN_SELCHANGING, so it has to be told
            // that it is active again.
            Notify(GetActivePage()->m_hWnd, PSN_SETACTIVE);
        }
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Only a click applies: the button's focus notifications carry its id too.
        if (LOWORD(wParam) == ID_APPLY_NOW && HIWORD(wParam) == BN_CLICKED) {
            Apply(false);
            return 0;
        }
        return CDialog::DefWindowProc(message, wParam, lParam);
    case PSM_SETCURSEL:
        return SetActivePage(static_cast<int>(wParam));
    case PSM_REMOVEPAGE:
        RemovePage(static_cast<int>(wParam));
        return 0;
    case PSM_CHANGED:
    case PSM_UNCHANGED:
        // A handle that belongs to no page changes no flag; the button is still brought up to
        // date.
        if (CPropertyPage* page = PageOfWindow(reinterpret_cast<HWND>(wParam)))
            page->NoteModified(message == PSM_CHANGED ? TRUE : FALSE);
        UpdateApplyButton();
        return 0;
    case PSM_APPLY:
        return Apply(false) ? TRUE : FALSE;
    case PSM_CANCELTOCLOSE:
        SetDlgItemText(IDCANCEL, "Close");
        return 0;
    case PSM_SETTITLE:
        SetTitle(reinterpret_cast<LPCSTR>(lParam), static_cast<UINT>(wParam));
        return 0;
    case PSM_PRESSBUTTON: {
        UINT id = ButtonIdOf(static_cast<int>(wParam));
        HWND button = id != 0 ? ::GetDlgItem(m_hWnd, static_cast<int>(id)) : nullptr;
        // A button that is missing or disabled cannot be pressed: asking for Apply while no page
        // is modified returns FALSE and applies nothing.
        if (button == nullptr || !::IsWindowEnabled(button))
            return FALSE;
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return TRUE;
    }
    case PSM_GETTABCONTROL: {
        CTabCtrl* tab = GetTabControl();
        return reinterpret_cast<LRESULT>(tab != nullptr ? tab->m_hWnd : nullptr);
    }
    case PSM_GETCURRENTPAGEHWND: {
        CPropertyPage* page = GetActivePage();
        // After EndDialog the answer is null even if the page still exists, which lets the owner
        // of a modeless sheet see that it has ended and can be destroyed.
        bool ended = m_nModalResult != -1;
        return reinterpret_cast<LRESULT>(page != nullptr && !ended ? page->m_hWnd : nullptr);
    }
    case PSM_QUERYSIBLINGS:
        for (CPropertyPage* page : m_pages) {
            if (!page->IsWindow())
                continue;
            // The first page to answer with something other than 0 ends the query; pages without a
            // window are passed over.
            if (LRESULT answer = page->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam))
                return answer;
        }
        return 0;
    default:
        return CDialog::DefWindowProc(message, wParam, lParam);
    }
}
