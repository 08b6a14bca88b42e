// A dialog box made from a dialog template: modal (DoModal runs its own loop) or modeless
// (Create), with data exchange, the default button, tab order and mnemonics.
#pragma once

#include "platform/gdi/mfc/Font.h"
#include "platform/mfc/Size.h"
#include "platform/res/DialogIds.h"
#include "platform/res/ResourceRecords.h"
#include "platform/res/Resources.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/ModalLoop.h"
#include "platform/ui/Wnd.h"

class CDataExchange;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // IDOK, IDCANCEL or EndDialog's value; -1 when the template or window cannot be made.
    virtual INT_PTR DoModal();
    // Modeless: the window stays up until DestroyWindow.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) { return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd); }
    virtual BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
protected:
    // CWnd's own forms are for this class's making only, not for its users.
    using CWnd::Create;
public:
    BOOL CreateIndirect(const DLGRESOURCE* pTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    // Save and validate: FALSE (the dialog kept open, focus on the failing control) when the
    // user's entries do not pass.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    DWORD GetDefID() const;
    void SetDefID(UINT nID);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    void MapDialogRect(LPRECT lpRect) const;
    CSize GetBaseUnits() const { return m_sizeBaseUnits; }

    // The dialog-item calls.
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // The dialog manager's keys: Tab, Enter, Escape, arrows in a group and mnemonics.
    BOOL IsDialogMessage(LPMSG lpMsg);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    LPCSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    // The window the dialog is made for; the template's style decides child or pop-up.
    BOOL CreateFromTemplate(const DLGRESOURCE& dialog, CWnd* pParentWnd, DWORD dwForceStyle, DWORD dwRemoveStyle);
    BOOL DispatchExtendedSignature(UINT_PTR sig, AFX_PMSG pfn, WPARAM wParam, LPARAM lParam,
                                   LRESULT* pResult) override;
    void PostNcDestroy() override;

    CWnd* m_pParentWnd = nullptr;
    int m_nModalResult = -1;
    ModalLoop m_modalLoop;

    DECLARE_MESSAGE_MAP()

    // The template DoModal and Create make the window from; a property sheet builds its own.
    virtual const DLGRESOURCE* FindTemplate() const;

private:
    CWnd* OwnerForModal() const;
    static CWnd* TopLevelToDisable(CWnd* owner);
    static CPoint OwnerClientOrigin(HWND owner);
    void FocusFirstControl();
    void RestoreFocusAfterShow();
    UINT InitialDefID(const DLGRESOURCE& dialog) const;
    void ShowDefaultButton(UINT nOldID, UINT nNewID);
    BOOL PressDefaultButton(HWND from);
    BOOL HandleMnemonic(char letter);
    BOOL MoveInGroup(HWND from, bool previous);
    void ClickButton(HWND button);

    CFont m_font;
    CSize m_sizeBaseUnits{4, 8};
    UINT m_nDefID = IDOK;
    bool m_bModal = false;
};
