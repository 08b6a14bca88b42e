// A property page with context help from its own control table. The page keeps its style: on a
// sheet the help button belongs to the sheet, which passes the requests on to its active page.
#pragma once

#include "platform/ui/PropertyPage.h"

class CContextHelpPage : public CPropertyPage {
public:
    explicit CContextHelpPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CContextHelpPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);

    // (control id, help context id) pairs ended by (0, 0).
    virtual const DWORD* GetHelpIDs() = 0;

protected:
    LRESULT OnHelpMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnContextMenuMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
