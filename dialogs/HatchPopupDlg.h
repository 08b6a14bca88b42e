// The hatch-style drop-down of the Hatch page and the hatched-brush dialog.
#pragma once

#include "dialogs/HatchGridWnd.h"
#include "dialogs/GridPopupDlg.h"

class CHatchPopupDlg : public CGridPopupDlg {
public:
    static constexpr UINT kTemplateId = 195;
    static constexpr UINT kPlaceholderId = 1124;

    CHatchPopupDlg(int left, int top, int right, int bottom, int nSelection, CWnd* pParent);
    explicit CHatchPopupDlg(CWnd* pParent);

    CHatchGridWnd m_grid;

protected:
    CGridPickerWnd& Grid() override { return m_grid; }
};
