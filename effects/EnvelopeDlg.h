// The modeless Envelope roll-up: the edit mode, the mapping mode and Keep Line, sent to the active
// view, which applies them to the selected object (Add New makes a new envelope; any other change
// re-applies them to the object's last envelope).
#pragma once

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CEnvelopeDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 251;
    static constexpr int kEditModeList = 1147;
    static constexpr int kMappingList = 1148;
    static constexpr int kAddNewButton = 1150;
    static constexpr int kKeepLineBox = 1304;
    static constexpr UINT kApplyCommand = 164;
    // Sent to the view: the code in wParam, the settings' address in lParam.
    static constexpr UINT kMessage = WM_USER + 51;
    static constexpr WPARAM kAddNew = 1;
    static constexpr WPARAM kApply = 2;
    static constexpr WPARAM kEnable = 16;

    explicit CEnvelopeDlg(CWnd* pParent = nullptr);
    ~CEnvelopeDlg() override;

    BOOL Create();
protected:
    // CDialog's own forms are for this class's making only, not for its users.
    using CDialog::Create;
public:
    // The open roll-up, or null; the shape of an envelope being edited reads its modes from it.
    static CEnvelopeDlg* GetInstance() { return s_pInstance; }

    // The record's modes become the settings and are shown.
    void SetModes(WORD nEditMode, WORD nMapMode, WORD nKeepLines);
    // Reads the controls into the settings and sends them with code 2.
    void Apply();
    // The view the settings go to, null for none; and how a list is filled from a string.
    std::function<CWnd*()> m_target;
    std::function<BOOL(CComboBox*, UINT)> m_fillList;

    WORD m_settings[3] = {1, 2, 1};   // edit mode, mapping mode, keep-lines flag
    CButton m_keepLine;
    CButton m_addNew;
    CComboBox m_editMode;
    CComboBox m_mapping;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnAddNew();
    void OnSelchangeEditMode();
    void OnSelchangeMapping();
    void OnKeepLine();
    void OnApplyCommand();
    DECLARE_MESSAGE_MAP()

private:
    void ReadControls();
    void Send(WPARAM nCode, LPARAM lParam);
    static CEnvelopeDlg* s_pInstance;
};
