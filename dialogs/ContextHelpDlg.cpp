/*
 * Answers a dialog's help requests by passing them to ContextHelpRequests with the table of the
 * derived class. Both handlers return 0 without calling the base class, so a request ends here.
 */
#include "dialogs/ContextHelpDlg.h"

#include "dialogs/ContextHelpRequests.h"
#include "platform/res/WindowStyles.h"
#include "platform/ui/WindowMessages.h"

BEGIN_MESSAGE_MAP(CContextHelpDlg, CDialog)
    ON_MESSAGE(WM_HELP, OnHelpMessage)
    ON_MESSAGE(WM_CONTEXTMENU, OnContextMenuMessage)
END_MESSAGE_MAP()

CContextHelpDlg::CContextHelpDlg() = default;

CContextHelpDlg::CContextHelpDlg(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

CContextHelpDlg::CContextHelpDlg(LPCSTR lpszTemplateName, CWnd* pParentWnd) : CDialog(lpszTemplateName, pParentWnd)
{
}

BOOL CContextHelpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Windows shows the help button only in a caption that has no minimize or maximize box.
    ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    return TRUE;
}

LRESULT CContextHelpDlg::OnHelpMessage(WPARAM /*wParam*/, LPARAM lParam)
{
    ContextHelpRequests::ShowControlTopic(lParam, GetHelpIDs());
    return 0;
}

LRESULT CContextHelpDlg::OnContextMenuMessage(WPARAM wParam, LPARAM /*lParam*/)
{
    ContextHelpRequests::ShowContextTopic(wParam, GetHelpIDs());
    return 0;
}
