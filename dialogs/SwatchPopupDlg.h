// A colour popup of the 252 swatches below a button, with the system colour dialog for any
// other colour; the opener reads the colour after OK.
#pragma once

#include "dialogs/SwatchGridWnd.h"
#include "platform/ui/Dialog.h"

class CSwatchPopupDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 153;
    static constexpr int kGridPlace = 156;
    static constexpr int kOtherColor = 155;

    CSwatchPopupDlg(int left, int top, int right, int bottom, CWnd* pParent);

    CSwatchGridWnd m_grid;
    CRect m_rcButton;
    COLORREF m_crColor = RGB(255, 255, 255);

protected:
    BOOL OnInitDialog() override;
    LRESULT OnGridChosen(WPARAM wParam, LPARAM lParam);
    void OnOtherColor();
    DECLARE_MESSAGE_MAP()
};
