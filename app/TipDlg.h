// Tips of the Day: a modeless dialog showing one tip of the program folder's tips file at a
// time, with Next Tip and the "show at start-up" switch.
#pragma once

#include <cstddef>

#include "dialogs/TextPanelWnd.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"

class CTipDlg : public CDialog {
public:
    // Reads the tips from tipsPath, the program folder's tips file when it is null.
    explicit CTipDlg(CWnd* pParent = nullptr, LPCSTR tipsPath = nullptr);

    BOOL Create();
protected:
    // CDialog's own forms are for this class's making only, not for its users.
    using CDialog::Create;
public:
    BOOL OnInitDialog() override;

    // Splits a tips file's bytes (8-bit text, or UTF-16 after the mark FF FE) into tips.
    static void SplitTips(const BYTE* data, size_t length, CStringArray& tips);

    CStatic m_heading;
    CString m_strHeading;
    int m_bShowAtStartUp = TRUE;
    CString m_strTip;
    CTextPanelWnd m_tipPanel;
    int m_nCurrentTip = 0;
    int m_nTipCount = 0;
    CStringArray m_tips;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The title bar's close box hides the dialog as Close does; the application keeps it.
    void OnCancel() override;
    void OnShowTipAtStartup();
    void OnNextTip();
    DECLARE_MESSAGE_MAP()

private:
    void LoadTips(LPCSTR path);
    void ReadTips(LPCSTR path);
    void PickRandomTip();
    void ShowCurrentTip();
};
