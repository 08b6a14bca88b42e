// The Color Mixer: a colour mixed from its RGB or CMYK channels by edit and scroll bar, each
// change sent at once to the active view as a fill colour. Modeless from Window > Color Mixer,
// modal from the User Colors dialogs' Add buttons.
#pragma once

#include "dialogs/ColorSampleWnd.h"
#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"

class CScrollBar;
class CWnd;

class CColorMixerDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 382;
    static constexpr UINT kApplyColorMessage = WM_USER + 35;
    static constexpr UINT kAddColorMessage = WM_USER + 36;
    static constexpr int kModelBox = 1393;
    static constexpr int kSystemButton = 1107;
    static constexpr int kAddButton = 1106;
    static constexpr int kPreview = 1396;
    static constexpr int kLabels[4] = {1389, 1390, 1391, 1392};
    static constexpr int kEdits[4] = {1133, 1382, 1383, 1384};
    static constexpr int kBars[4] = {1385, 1386, 1387, 1388};

    explicit CColorMixerDlg(CWnd* pParent = nullptr);

    BOOL Create();
protected:
    // CDialog's own forms are for this class's making only, not for its users.
    using CDialog::Create;
public:
    // The mixer keeps its own colour whatever is selected.
    void UpdateFromSelection(CWnd* pView);
    // The channels of the current colour model taken from the colour.
    void ChannelsFromColor();
    // The colour from the channels.
    COLORREF ComposeColor() const;

    CColorSampleWnd m_preview;
    COLORREF m_color = RGB(255, 255, 255);
    CString m_labels[4];
    int m_channels[4] = {};
    int m_nMin = 0;
    int m_nMax = 255;

protected:
    BOOL OnInitDialog() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnChannelEdit(UINT nId);
    void OnSelchangeModel();
    void OnSystemColor();
    void OnAddToUserColors();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsCmyk() const;
    void Relabel();
    void FillEdits();
    void ResetBars();
    void Apply();
    CScrollBar* Bar(int nChannel) const;
    int LineStep() const { return IsCmyk() ? 2 : 5; }
    int PageStep() const { return IsCmyk() ? 10 : 32; }

    // Set while the window initialises or refills its edits from a colour: the edits' change
    // notifications must not recolour the selection then.
    bool m_bFilling = false;
};
