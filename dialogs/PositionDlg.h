// The Transformation panel's Position page: moves the selection by a typed offset, or puts its
// top-left corner at a typed position, in the current measurement unit.
#pragma once

#include "dialogs/TransformMessages.h"
#include "dialogs/TransformPage.h"

class CPositionDlg : public CTransformPage {
public:
    static constexpr UINT kTemplateId = 333;
    static constexpr int kHorizontalEdit = 1271;
    static constexpr int kHorizontalSpin = 1273;
    static constexpr int kVerticalEdit = 1274;
    static constexpr int kVerticalSpin = 1275;
    static constexpr int kRelativeCheck = 1276;
    static constexpr int kHorizontalUnit = 1472;
    static constexpr int kVerticalUnit = 1473;
    static constexpr int kApply = 1625;
    static constexpr int kApplyToDuplicate = 1626;

    CPositionDlg();

    UINT GetApplyButtonId() const override { return kApply; }
    // After construction: the selection's top-left corner, relative mode with zero offsets.
    void SetPosition(int x, int y);
    // Every selection change: the absolute position follows the selection.
    void UpdatePosition(int x, int y, CWnd* pView);
    void ConvertUnits(int nOldUnit, int nNewUnit);
    // 0 valid, 1 the horizontal value failed, 2 the vertical one.
    int Validate();
    void SetLimits(int nUnit);

    int m_nRelative;
    double m_dHorizontal;
    double m_dVertical;
    double m_dMaximum;
    double m_dMinimum;
    CPoint m_ptSelection;
    TransformMoveRecord m_moveRecord;
    double m_dAbsoluteMinimum;
    double m_dRelativeMinimum;
    double m_dAbsoluteMaximum;
    double m_dRelativeMaximum;
    double m_dSteps;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ApplyWith(UINT message) override;
    void OnRelativePosition();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnChangeHorizontal();
    void OnChangeVertical();

    DECLARE_MESSAGE_MAP()

private:
    Limits LimitsInForce() const;
    void UpdateControls();
    void UseLimitPair();
};
