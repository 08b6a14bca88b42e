// File > Save As asks here in which file version the document is written.
#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CDataExchange;

class CSaveOptionsDlg : public CDialog {
public:
    explicit CSaveOptionsDlg(CWnd* pParent = nullptr);
    ~CSaveOptionsDlg() override;

    BOOL OnInitDialog() override;

    // The document's version chooser: opens the dialog on the entry given and returns the
    // entry chosen, or -1 when the user cancels.
    static int ChooseVersion(int nInitial);
    // Makes Save As of every document ask through this dialog.
    static void InstallVersionChooser();

    CComboBox m_versionList;
    int m_nChosen;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelchangeCompatibility();
    DECLARE_MESSAGE_MAP()
};
