/*
 * Answers help requests on a property page from the page's own control table. They come from the
 * page's controls or, through CContextHelpSheet, from the sheet around it; returning 0 ends them
 * here in either case.
 */
#include "dialogs/ContextHelpPage.h"

#include "dialogs/ContextHelpRequests.h"
#include "platform/ui/WindowMessages.h"

BEGIN_MESSAGE_MAP(CContextHelpPage, CPropertyPage)
    ON_MESSAGE(WM_HELP, OnHelpMessage)
    ON_MESSAGE(WM_CONTEXTMENU, OnContextMenuMessage)
END_MESSAGE_MAP()

CContextHelpPage::CContextHelpPage(UINT nIDTemplate, UINT nIDCaption) : CPropertyPage(nIDTemplate, nIDCaption) {}

CContextHelpPage::CContextHelpPage(LPCSTR lpszTemplateName, UINT nIDCaption)
    : CPropertyPage(lpszTemplateName, nIDCaption)
{
}

LRESULT CContextHelpPage::OnHelpMessage(WPARAM /*wParam*/, LPARAM lParam)
{
    ContextHelpRequests::ShowControlTopic(lParam, GetHelpIDs());
    return 0;
}

LRESULT CContextHelpPage::OnContextMenuMessage(WPARAM wParam, LPARAM /*lParam*/)
{
    ContextHelpRequests::ShowContextTopic(wParam, GetHelpIDs());
    return 0;
}
