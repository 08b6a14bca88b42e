/*
 * Runs a page dialog inside a property sheet and turns the sheet's notifications into virtual
 * calls. OnNotify picks out those sent by the parent window; AnswerSheet calls the matching
 * virtual and translates its BOOL into the result the sheet expects. In the other direction
 * SetModified messages the sheet, which updates its Apply button.
 */
#include "platform/ui/PropertyPage.h"

#include "platform/res/VirtualKeys.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

namespace {

// What makes a template a pop-up dialog, which a page that lives inside the sheet drops.
const DWORD kPopupStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE |
                           WS_DISABLED | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

}  // namespace

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

CPropertyPage::CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption)
    : CDialog(lpszTemplateName), m_nIDCaption(nIDCaption)
{
}

CString CPropertyPage::GetCaption() const
{
    CString caption;
    // A string that fails to load falls back to the template's caption, just as an ID of 0 does.
    if (m_nIDCaption != 0 && caption.LoadString(m_nIDCaption))
        return caption;
    const DLGRESOURCE* page = FindTemplate();
    return page != nullptr && page->caption != nullptr ? CString(page->caption) : CString();
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // Set before the lookup, so the flag holds even when there is no window to report from.
    m_bModified = bChanged;
    HWND sheet = CWindowSystem::IsLive(m_hWnd) ? m_hWnd->parent : nullptr;
    if (sheet != nullptr)
        ::SendMessage(sheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

// Empty, so nothing here ends the dialog; the sheet's own OnOK does that once its pages have
// applied.
void CPropertyPage::OnOK() {}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnCancel() {}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

BOOL CPropertyPage::CreatePage(CWnd* pSheet, const RECT& rect)
{
    const DLGRESOURCE* page = FindTemplate();
    // Dropping WS_VISIBLE keeps the new page hidden until it has accepted PSN_SETACTIVE and the
    // sheet shows it.
    if (page == nullptr || pSheet == nullptr || !CreateFromTemplate(*page, pSheet, WS_CHILD, kPopupStyles))
        return FALSE;
    MoveWindow(&rect, FALSE);
    return TRUE;
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // FALSE leaves the key unhandled here, ahead of the dialog's own key handling.
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CPropertyPage::AnswerSheet(UINT code)
{
    switch (code) {
    case PSN_SETACTIVE:
        // The senses differ by code: a refusal is -1 here but TRUE for PSN_KILLACTIVE and
        // PSN_QUERYCANCEL.
        return OnSetActive() ? 0 : -1;
    case PSN_KILLACTIVE:
        return OnKillActive() ? FALSE : TRUE;
    case PSN_APPLY:
        // Every page made so far applies, modified or not: OnApply's default runs OnOK.
        return OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
    case PSN_RESET:
        OnReset();
        return 0;
    case PSN_QUERYCANCEL:
        return OnQueryCancel() ? FALSE : TRUE;
    default:
        return 0;
    }
}

// The sheet's notifications come from the page's parent; the rest are the page's controls'.
BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    bool fromSheet = header != nullptr && CWindowSystem::IsLive(m_hWnd) && header->hwndFrom == m_hWnd->parent;
    // The codes count down from PSN_FIRST to PSN_QUERYCANCEL, so the first is the upper bound.
    if (!fromSheet || header->code > PSN_FIRST || header->code < PSN_QUERYCANCEL)
        return CDialog::OnNotify(wParam, lParam, pResult);
    LRESULT answer = AnswerSheet(header->code);
    if (pResult != nullptr)
        *pResult = answer;
    return TRUE;
}
