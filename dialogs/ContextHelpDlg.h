// A dialog with context help: the caption carries the help button, and a help request on a
// control (F1, the help button and a click, or a right click) opens that control's popup topic.
// A derived dialog supplies the table of its controls' help context ids.
#pragma once

#include "platform/ui/Dialog.h"

class CContextHelpDlg : public CDialog {
public:
    CContextHelpDlg();
    explicit CContextHelpDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CContextHelpDlg(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // A derived dialog's OnInitDialog calls this one first.
    BOOL OnInitDialog() override;
    // (control id, help context id) pairs ended by (0, 0).
    virtual const DWORD* GetHelpIDs() = 0;

protected:
    LRESULT OnHelpMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenuMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
