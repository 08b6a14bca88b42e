// View > Page > New Master...: the prefix and name of the new master and its number of pages.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CNewMasterDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 446;
    static constexpr int kPrefixEdit = 1398;
    static constexpr int kPagesEdit = 1399;
    static constexpr int kNameEdit = 1572;

    explicit CNewMasterDlg(CWnd* pParent = nullptr);

    CString m_strName;
    int m_nPages;
    CString m_strPrefix;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
