// A modal list of the 216 colours of the colour cube, white first, with the system colour
// dialog behind "Pick Color...".
#pragma once

#include "dialogs/ColorListBox.h"
#include "platform/ui/Dialog.h"

class CMoreColorsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 379;
    static constexpr int kList = 1371;
    static constexpr int kPickColor = 1372;
    static constexpr int kCubeColors = 216;

    explicit CMoreColorsDlg(CWnd* pParent);

    CColorListBox m_list;
    COLORREF m_crColor = RGB(255, 255, 255);

protected:
    BOOL OnInitDialog() override;
    void OnListSelChange();
    void OnListDblClk();
    void OnPickColor();
    DECLARE_MESSAGE_MAP()
};
