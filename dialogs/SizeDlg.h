// The Transformation panel's Size page: resizes the selection to a typed width and height, in the
// current measurement unit or as percentages of its present size, optionally keeping its
// proportions. The first page Arrange > Transformation shows in a run.
#pragma once

#include "dialogs/TransformMessages.h"
#include "dialogs/TransformPage.h"
#include "platform/mfc/Size.h"

class CSizeDlg : public CTransformPage {
public:
    static constexpr UINT kTemplateId = 337;
    static constexpr int kWidthEdit = 1290;
    static constexpr int kWidthSpin = 1291;
    static constexpr int kHeightEdit = 1292;
    static constexpr int kHeightSpin = 1293;
    static constexpr int kProportionalCheck = 1294;
    static constexpr int kPercentageCheck = 1628;
    static constexpr int kHorizontalUnit = 1485;
    static constexpr int kVerticalUnit = 1486;
    static constexpr int kApplyToDuplicate = 1277;
    static constexpr int kApply = 1620;

    CSizeDlg();

    UINT GetApplyButtonId() const override { return kApply; }
    // The selection's size in twips; outside percentage mode the values show it. The controls
    // are not touched.
    void SetSize(int cx, int cy);
    // Selection changes while the page is visible: outside percentage mode the minimum becomes
    // the view's minimum object size and the values follow the selection.
    void UpdateSize(int cx, int cy, CWnd* pView);
    void ConvertUnits(int nOldUnit, int nNewUnit);
    void SetLimits(int nUnit);
    // 0 valid, 1 the width failed, 2 the height.
    int Validate();

    int m_nProportional;
    double m_dWidth;
    double m_dHeight;
    int m_nPercentage;
    CString m_strHorizontalLabel;
    CString m_strVerticalLabel;
    CString m_strUnit;
    CSize m_sizeSelection;
    TransformSizeRecord m_sizeRecord;
    double m_dSteps;
    double m_dMaximum;
    double m_dMinimum;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ApplyWith(UINT message) override;
    void OnProportional() {}
    void OnPercentage();
    void OnChangeWidth();
    void OnChangeHeight();
    void OnKillfocusWidth();
    void OnKillfocusHeight();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    // The two axes, so that each step is written once for both.
    struct Axis {
        int edit;
        int spin;
        double CSizeDlg::*value;
        LONG CSize::*extent;
        int TransformSizeRecord::*record;
    };
    static const Axis kWidthAxis;
    static const Axis kHeightAxis;
    static const Axis& Other(const Axis& axis);

    int ValueToSpin(double value) const;
    double SpinToValue(int nPos) const;
    const char* NumberFormat() const;
    BOOL IsWithinLimits(double value) const;
    void UpdateControls();
    void ShowAxis(const Axis& axis);
    void ReadCheckBoxes();
    // The other axis keeps the selection's proportions (or the same percentage) with this one.
    // A selection without extent along this axis has no proportion to keep: the other value stays.
    void Couple(const Axis& from);
    void TakeFinishedValue(const Axis& axis);
    BOOL TakeTypedValue(const Axis& axis);
    int ValidateCoupled(const Axis& focused, double unit);
    int ValidateBoth(double unit);
    int RecordValue(const Axis& axis, double number, double unit);
    void ShowUnitText(const CString& text);
};
