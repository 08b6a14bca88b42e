// The Pages panel: the document's masters and pages as two thumbnail lists, one above the other.
// A modeless window the main frame keeps once it exists; the page commands refresh it.
#pragma once

#include <functional>

#include "dialogs/PageListWnd.h"
#include "dialogs/PagesMenuButton.h"
#include "platform/ui/Dialog.h"

class CTelvaDoc;
class CObjectView;

class CPagesDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 442;
    static constexpr UINT kMenuId = 444;
    static constexpr int kMenuButton = 1567;
    static constexpr int kMasterPlace = 1565;
    static constexpr int kPagePlace = 1566;

    explicit CPagesDlg(CWnd* pParent = nullptr);

    BOOL Create();
protected:
    // CDialog's own forms are for this class's making only, not for its users.
    using CDialog::Create;
public:
    void SetDocument(CTelvaDoc* pDoc);
    void SelectPage(int nIndex);
    // A list's double-click: empties the other list (the page list when bMaster is set).
    void ClearOtherSelection(int bMaster);
    void ClearOtherList(int bMaster) { ClearOtherSelection(bMaster); }
    // The pages selected in the page list as page numbers and ranges: "1, 3-4".
    CString GetSelectedPagesText() const;
    // The active view of the application and how the focus reaches it; the application sets them.
    std::function<CObjectView*()> m_activeView;
    std::function<void(CObjectView*)> m_focusView;

    CPageListWnd m_masterList;
    CPageListWnd m_pageList;
    CTelvaDoc* m_pDoc = nullptr;
    CPagesMenuButton m_menuButton;

protected:
    BOOL OnInitDialog() override;
    void OnMenuButton();
    LRESULT OnListNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void CreateList(CPageListWnd& list, int nPlace, int bMaster, int nCurrentIndex);
};
