/*
 * Both constructors pass the base the same template, placeholder, message number and 0x108; only
 * the one with coordinates also passes a rectangle and selection.
 */
#include "dialogs/EndArrowPopupDlg.h"
#include "platform/ui/WindowMessages.h"

CEndArrowPopupDlg::CEndArrowPopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent)
    : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 39, 0x108, CRect(left, top, right, bottom), nSelection, pParent)
{}

CEndArrowPopupDlg::CEndArrowPopupDlg(CWnd* pParent) : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 39, 0x108, pParent) {}
