// The dash drop-down of the Outline dialog.
#pragma once

#include "dialogs/DashGridWnd.h"
#include "dialogs/GridPopupDlg.h"

class CDashPopupDlg : public CGridPopupDlg {
public:
    static constexpr UINT kTemplateId = 196;
    static constexpr UINT kPlaceholderId = 1125;

    CDashPopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent);
    explicit CDashPopupDlg(CWnd* pParent);

    CDashGridWnd m_grid;

protected:
    CGridPickerWnd& Grid() override { return m_grid; }
};
