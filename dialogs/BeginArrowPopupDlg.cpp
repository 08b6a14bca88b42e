/*
 * Both constructors give the base the same four constants and differ only in whether a rectangle
 * and a starting selection are passed.
 */
#include "dialogs/BeginArrowPopupDlg.h"
#include "platform/ui/WindowMessages.h"

CBeginArrowPopupDlg::CBeginArrowPopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent)
    : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 39, 0x104, CRect(left, top, right, bottom), nSelection, pParent)
{}

CBeginArrowPopupDlg::CBeginArrowPopupDlg(CWnd* pParent) : CGridPopupDlg(kTemplateId, kPlaceholderId, WM_USER + 39, 0x104, pParent) {}
