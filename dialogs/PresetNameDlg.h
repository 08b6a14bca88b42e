// Asks for the name under which the Multicolor Gradient dialog keeps a preset.
#pragma once

#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"

class CPresetNameDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 464;
    static constexpr int kNameEdit = 1638;
    // A preset's name fills the stop block's name field, with its terminating zero.
    static constexpr int kMaxNameLength = 99;

    explicit CPresetNameDlg(CWnd* pParent = nullptr) : CDialog(kTemplateId, pParent) {}

    CString m_name;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
