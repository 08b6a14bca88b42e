// A list of the date and the time now in every format of the user's locale; the chosen line is
// the result. A double-click on a line chooses it.
#pragma once

#include "dialogs/ContextHelpDlg.h"
#include "platform/mfc/String.h"

class CDataExchange;

class CDateTimeDlg : public CContextHelpDlg {
public:
    static constexpr UINT kTemplateId = 161;
    static constexpr int kFormatList = 162;
    static constexpr int kFormatLabel = 163;
    static constexpr DWORD kHelpContext = 1001;

    explicit CDateTimeDlg(CWnd* pParent = nullptr);

    const DWORD* GetHelpIDs() override;

    CString m_strSelected;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDblclkFormatList();
    DECLARE_MESSAGE_MAP()

private:
    void AddTextOnce(const CString& text);
};
