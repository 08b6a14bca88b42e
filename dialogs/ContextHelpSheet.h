// A property sheet with the context-help button in its caption; help requests go to the active
// page, whose own table answers them.
#pragma once

#include "platform/ui/PropertySheet.h"

class CContextHelpSheet : public CPropertySheet {
public:
    explicit CContextHelpSheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CContextHelpSheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    LRESULT OnHelpMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenuMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void PassToActivePage(UINT message, WPARAM wParam, LPARAM lParam);
};
