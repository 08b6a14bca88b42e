// The end-arrowhead drop-down of the Outline dialog.
#pragma once

#include "dialogs/EndArrowGridWnd.h"
#include "dialogs/GridPopupDlg.h"

class CEndArrowPopupDlg : public CGridPopupDlg {
public:
    static constexpr UINT kTemplateId = 324;
    static constexpr UINT kPlaceholderId = 1241;

    CEndArrowPopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent);
    explicit CEndArrowPopupDlg(CWnd* pParent);

    CEndArrowGridWnd m_grid;

protected:
    // The grid is a member of this class and so is constructed after the base: Grid() reaches it
    // only once the base constructor has finished.
    CGridPickerWnd& Grid() override { return m_grid; }
};
