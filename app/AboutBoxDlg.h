// Help > About: the version, the maker's contact lines, the memory and free disk space.
#pragma once

#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"

class CAboutBoxDlg : public CDialog {
public:
    explicit CAboutBoxDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    // The texts of the memory and disk lines; the disk line names the folder it measured.
    static CString FormatMemory(unsigned long long totalBytes);
    static CString FormatDiskFree(bool known, unsigned long long freeBytes, const CString& folder);

protected:
    void OnNoticeButton();
    void OnOnline();
    DECLARE_MESSAGE_MAP()

private:
    void SetItemText(int id, const CString& text);
};
