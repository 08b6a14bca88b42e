// Sets the printer's marks and the bleeds of PDF export: the mark weight and offset from two
// lists, the four bleeds typed in inches (0 to 6) and returned in twips.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CMarksBleedsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 476;
    static constexpr int kAllMarksCheck = 1655;
    static constexpr int kWeightCombo = 1657;
    static constexpr int kOffsetCombo = 1658;
    static constexpr int kTopEdit = 1654;
    static constexpr int kBottomEdit = 1653;
    static constexpr int kLeftEdit = 1398;
    static constexpr int kRightEdit = 1399;
    static constexpr double kMaxBleedInches = 6.0;

    static const int kWeights[3];    // twips by weight index
    static const int kOffsets[7];    // twips by offset index

    explicit CMarksBleedsDlg(CWnd* pParent = nullptr);

    // Set by the opener.
    int m_bAllMarks = 1;
    int m_nWeightIndex = 1;
    int m_nOffsetIndex = 2;
    double m_topBleed = 0.125, m_bottomBleed = 0.125, m_leftBleed = 0.125, m_rightBleed = 0.125;

    // Valid after OK.
    int m_bMarks = 1;
    int m_nWeight = 5;
    int m_nOffset = 180;
    RECT m_bleed = {180, 180, 180, 180};

    // 0 when every entry is good, else the code of the last bad edit: 1 top, 2 bottom, 3 left,
    // 4 right.
    int Validate();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelchangeWeight();
    void OnSelchangeOffset();
    void ShowBleeds();

    DECLARE_MESSAGE_MAP()
};
