/*
 * Puts the help button in a property sheet's caption and hands help requests to the active page.
 * The sheet has no control table, so it forwards message and parameters unchanged and answers 0
 * whatever the page returns.
 */
#include "dialogs/ContextHelpSheet.h"

#include "platform/res/WindowStyles.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/WindowMessages.h"

BEGIN_MESSAGE_MAP(CContextHelpSheet, CPropertySheet)
    ON_MESSAGE(WM_HELP, OnHelpMessage)
    ON_MESSAGE(WM_CONTEXTMENU, OnContextMenuMessage)
END_MESSAGE_MAP()

CContextHelpSheet::CContextHelpSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
}

CContextHelpSheet::CContextHelpSheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

BOOL CContextHelpSheet::PreCreateWindow(CREATESTRUCT& cs)
{
    // The style goes in before the window is created, so the caption has the button from the
    // start.
    cs.dwExStyle |= WS_EX_CONTEXTHELP;
    return CPropertySheet::PreCreateWindow(cs);
}

void CContextHelpSheet::PassToActivePage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // With no active page the request is dropped.
    if (CPropertyPage* pPage = GetActivePage())
        pPage->SendMessage(message, wParam, lParam);
}

LRESULT CContextHelpSheet::OnHelpMessage(WPARAM wParam, LPARAM lParam)
{
    PassToActivePage(WM_HELP, wParam, lParam);
    return 0;
}

LRESULT CContextHelpSheet::OnContextMenuMessage(WPARAM wParam, LPARAM lParam)
{
    PassToActivePage(WM_CONTEXTMENU, wParam, lParam);
    return 0;
}
