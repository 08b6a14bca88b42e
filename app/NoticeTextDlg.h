// The notice of About > Copy Right: the program folder's notice file in a read-only text panel.
#pragma once

#include "dialogs/TextPanelWnd.h"
#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"

class CNoticeTextDlg : public CDialog {
public:
    // Shows noticePath, the program folder's notice file when it is null.
    explicit CNoticeTextDlg(CWnd* pParent = nullptr, LPCSTR noticePath = nullptr);

    BOOL OnInitDialog() override;

    CTextPanelWnd m_textPanel;
    CString m_strText;

private:
    // Appends the file's text to m_strText; FALSE when the file cannot be opened.
    BOOL ReadNotice();

    CString m_strPath;
};
