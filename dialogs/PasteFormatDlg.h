// Edit > Paste Special: the forms the clipboard holds, one chosen from a list.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"

class CDataExchange;

class CPasteFormatDlg : public CDialog {
public:
    explicit CPasteFormatDlg(CWnd* pParent = nullptr);

    std::vector<CString> m_choices;   // shown in this order
    int m_nChoice;                    // the chosen entry; the first at the start

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
