// The begin-arrowhead drop-down of the Outline dialog.
#pragma once

#include "dialogs/BeginArrowGridWnd.h"
#include "dialogs/GridPopupDlg.h"

// Ties the general grid popup to one dialog template and one kind of grid.
class CBeginArrowPopupDlg : public CGridPopupDlg {
public:
    static constexpr UINT kTemplateId = 323;
    static constexpr UINT kPlaceholderId = 1240;

    CBeginArrowPopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent);
    explicit CBeginArrowPopupDlg(CWnd* pParent);

    CBeginArrowGridWnd m_grid;

protected:
    // m_grid is built after the base and destroyed before it, so the base's constructor and
    // destructor cannot use it.
    CGridPickerWnd& Grid() override { return m_grid; }
};
