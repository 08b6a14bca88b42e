#include "dialogs/DashPopupDlg.h"
#include "platform/ui/WindowMessages.h"

CDashPopupDlg::CDashPopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent)
    : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 39, 0x100, CRect(left, top, right, bottom), nSelection, pParent)
{}

CDashPopupDlg::CDashPopupDlg(CWnd* pParent) : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 39, 0x100, pParent) {}
