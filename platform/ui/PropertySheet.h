// A property sheet: pages on a tab control above OK, Cancel and Apply, modal (DoModal, through
// the dialogs' modal loop) or modeless (Create). Pages are made when first shown; leaving one
// asks it (OnKillActive), and its FALSE keeps it. Apply is enabled while a page is modified.
#pragma once

#include <vector>

#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheetMessages.h"

class CPropertyPage;
class CTabCtrl;

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    // The sheet does not own its pages.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    // Before the window exists, the page it will start with.
    int GetActiveIndex() const { return m_nActive; }
    // FALSE when the page is unknown, or the present one refuses to be left.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCSTR lpszText, UINT nStyle = 0);
    BOOL PressButton(int nButton) { return static_cast<BOOL>(SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(nButton))); }

    // -1 without pages or when the window cannot be made.
    INT_PTR DoModal() override;
    using CDialog::Create;
    // dwStyle -1 is the framework's modeless sheet: a visible pop-up with a caption.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);

    PROPSHEETHEADER m_psh;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const DLGRESOURCE* FindTemplate() const override;

private:
    void BuildTemplate(DWORD style) const;
    void LayOut();
    CRect PageRect() const;
    LRESULT Notify(HWND page, UINT code, LPARAM lParam = 0);
    bool LeaveActivePage();
    bool ShowPage(int nPage);
    bool Apply(bool closing);
    void UpdateApplyButton();
    void FillTabs();
    CPropertyPage* PageOfWindow(HWND hWnd) const;

    std::vector<CPropertyPage*> m_pages;
    int m_nActive = 0;
    CString m_strCaption;
    DWORD m_dwCreateStyle = 0;
    mutable DLGRESOURCE m_template = {};
    mutable std::vector<DLGITEMRESOURCE> m_items;
};
