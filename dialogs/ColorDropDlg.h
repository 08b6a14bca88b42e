// The general colour chooser that drops down from a dialog's colour button: the 42 palette
// colours, the Full Palette and the user colours; the opener reads the colour after OK.
#pragma once

#include "dialogs/PaletteGridWnd.h"
#include "platform/ui/Dialog.h"

class CColorDropDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 190;
    static constexpr int kGridPlace = 1109;
    static constexpr UINT kGridControlId = 157;
    static constexpr int kMoreColor = 1122;
    static constexpr int kUserColor = 1106;

    CColorDropDlg(int left, int top, int right, int bottom, COLORREF colour, BOOL bColourIsSet, CWnd* pParent);
    explicit CColorDropDlg(CWnd* pParent);

    // Drops the chooser from the control's screen rectangle with the colour as the one set;
    // TRUE, with the colour replaced, when it ends with OK.
    static BOOL ChooseAt(CWnd* pControl, COLORREF& colour, CWnd* pParent);

    CPaletteGridWnd m_grid;
    CRect m_rcButton;
    COLORREF m_crColor;
    BOOL m_bColourIsSet;
    int m_nCloseOnPick = 1;

protected:
    BOOL OnInitDialog() override;
    LRESULT OnGridChosen(WPARAM wParam, LPARAM lParam);
    void OnMoreColor();
    void OnUserColor();
    DECLARE_MESSAGE_MAP()
};
