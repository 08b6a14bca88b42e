// The hatched-brush dialog: a Windows hatch style in a foreground and a background colour, the
// stand-alone twin of the Fill Effects sheet's Hatch page.
#pragma once

#include "dialogs/HatchControls.h"
#include "platform/ui/Dialog.h"

class CHatchBrushDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 166;
    static constexpr int kForeSample = 167;
    static constexpr int kBackSample = 168;
    static constexpr int kStyleSample = 1119;
    static constexpr int kStyleArrow = 1120;
    static constexpr int kForeArrow = 1138;
    static constexpr int kBackArrow = 1140;
    static constexpr int kSamplePlace = 1152;

    explicit CHatchBrushDlg(CWnd* pParent = nullptr);

    int m_nHatchStyle = 0;
    COLORREF m_crForeground = RGB(0, 0, 0);
    COLORREF m_crBackground = RGB(255, 255, 255);
    CHatchControls m_controls;

protected:
    BOOL OnInitDialog() override;
    void OnArrow(UINT nId);
    DECLARE_MESSAGE_MAP()
};
