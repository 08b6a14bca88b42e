/*
 * Both constructors pass the same template and notification values; the short one leaves the
 * button rectangle and selection at zero.
 */
#include "dialogs/HatchPopupDlg.h"
#include "platform/ui/WindowMessages.h"

CHatchPopupDlg::CHatchPopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent)
    : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 38, 1, CRect(left, top, right, bottom), nSelection, pParent)
{}

CHatchPopupDlg::CHatchPopupDlg(CWnd* pParent) : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 38, 1, pParent) {}
