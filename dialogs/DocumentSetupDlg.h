// File > Document Setup...: facing pages, page size (a preset or custom), orientation, margins,
// columns and gutter. Every field is checked before the dialog closes; a refused field is named
// with its limits and gets the focus.
#pragma once

#include "platform/ui/Dialog.h"

class CDataExchange;

class CDocumentSetupDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 449;
    static constexpr int kFacingCheck = 1574;
    static constexpr int kPageSizeList = 1575;
    static constexpr int kWidthEdit = 1399;
    static constexpr int kHeightEdit = 1398;
    static constexpr int kUnitText = 1590;
    static constexpr int kPortraitCheck = 1588;
    static constexpr int kLandscapeCheck = 1589;
    static constexpr int kTopEdit = 1578;
    static constexpr int kBottomEdit = 1579;
    static constexpr int kLeftEdit = 1582;
    static constexpr int kRightEdit = 1585;
    static constexpr int kLeftLabel = 1581;
    static constexpr int kInsideLabel = 1580;
    static constexpr int kRightLabel = 1583;
    static constexpr int kOutsideLabel = 1584;
    static constexpr int kColumnsEdit = 1586;
    static constexpr int kGutterEdit = 1587;
    static constexpr int kCustomEntry = 9;

    // The field a check refused (0: none), in the order they are checked.
    enum Field { kNoField = 0, kWidth, kHeight, kTop, kBottom, kLeft, kRight, kGutter };

    explicit CDocumentSetupDlg(CWnd* pParent = nullptr);

    // The preset whose inch size is exactly the given one, else kCustomEntry.
    static int FindPreset(double width, double height);
    static const char* GetPresetName(int nIndex);

    // Set by the caller: the set-up in inches.
    int m_nColumns;
    int m_bFacing;
    int m_bLandscape;
    CString m_strUnit;
    double m_dHeight = 0, m_dWidth = 0, m_dTop = 0, m_dBottom = 0, m_dLeft = 0, m_dRight = 0, m_dGutter = 0;
    // Read by the caller after OK, in inches.
    int m_bOutFacing = 0;
    double m_dOutWidth = 0, m_dOutHeight = 0, m_dOutTop = 0, m_dOutBottom = 0, m_dOutLeft = 0, m_dOutRight = 0,
           m_dOutGutter = 0;
    int m_nOutColumns = 1;
    const double m_dMaxSide;
    const double m_dMinSide;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void OnPageSizeChange();
    void OnLandscape();
    void OnPortrait();
    void OnFacingPages();
    void ShowFields();
    void ShowMarginLabels();
    // Reads the width and height fields back into the members, in the page unit.
    void ReadSize();
    // 0 when every field passes, else the code of the last field that failed.
    int ValidateFields();
    CString LimitMessage(int nField) const;
    static int FieldControl(int nField);

    int m_nPreset = kCustomEntry;

    DECLARE_MESSAGE_MAP()
};
