// Change Outline's dialog: the colour, dash, width, arrowheads, cap and join of one outline, or no
// outline at all. Every choice is made in a drop-down and shown in the sample beside its arrow;
// the dialog changes only its own fields, which the opener sets before and reads after.
#pragma once

#include "dialogs/ColorButton.h"
#include "dialogs/SampleButton.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"

class CDataExchange;
class CScrollBar;

class COutlineDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 198;
    static constexpr int kColorArrow = 1128;
    static constexpr int kColorSample = 1130;
    static constexpr int kStyleArrow = 1133;
    static constexpr int kDashArrow = 1135;
    static constexpr int kWidthSample = 1136;
    static constexpr int kDashSample = 1137;
    static constexpr int kWidthEdit = 1233;
    static constexpr int kWidthSpin = 1234;
    static constexpr int kBeginSample = 1236;
    static constexpr int kBeginArrow = 1237;
    static constexpr int kEndSample = 1238;
    static constexpr int kEndArrow = 1239;
    static constexpr int kCapList = 1517;
    static constexpr int kJoinList = 1519;
    static constexpr int kNoOutline = 1627;
    // The up-down control counts quarter points.
    static constexpr int kSpinSteps = 4;

    explicit COutlineDlg(CWnd* pParent = nullptr);

    // The list entries of a pen style's cap and join bits: 0 flat or miter, 1 round, 2 square or
    // bevel; -1 for bits neither list names.
    static int CapIndexOf(DWORD style);
    static int JoinIndexOf(DWORD style);
    // The pen style of a geometric pen: solid for dash 0, else user-dashed, with the cap and join
    // of the list entries (none chosen counts as round).
    static DWORD StyleFor(int nDash, int nCap, int nJoin);
    // A width in points as whole twips, and the line width preset a width opens on.
    static LONG WidthTwips(double dPoints);
    static int WidthPreset(double dPoints);

    CComboBox m_joinCombo;
    CComboBox m_capCombo;
    CEdit m_widthEdit;
    int m_nCap;
    int m_nJoin;
    CColorButton m_colorArrow;
    CColorButton m_styleArrow;
    CColorButton m_dashArrow;
    CColorButton m_beginArrowButton;
    CColorButton m_endArrowButton;
    CSampleButton m_colorSample;
    CSampleButton m_widthSample;
    CSampleButton m_dashSample;
    CSampleButton m_beginSample;
    CSampleButton m_endSample;
    COLORREF m_crColor;
    double m_dWidth;   // points
    int m_nDash;
    int m_nMiterLimit;
    int m_nBeginArrow;
    int m_nEndArrow;
    int m_bArrows;
    int m_bNoOutline;
    int m_nSpinLower;
    int m_nSpinUpper;
    double m_dMinWidth;
    double m_dMaxWidth;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnColorArrow();
    void OnDashArrow();
    void OnStyleArrow();
    void OnBeginArrow();
    void OnEndArrow();
    void OnNoOutline();
    void OnChangeWidth();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    // The width edit's text as a width within the limits; FALSE, after the messages, otherwise.
    BOOL CheckWidth();
    void FillLists();
    void ShowWidth();
    void SetSpinPosition();
    // The screen rectangle of a sample, where its drop-down opens.
    CRect SampleRect(int nSample);
    void ShowSample(CSampleButton& sample, WORD nKind, const void* pValue);
};
