// The Transformation panel's Rotate page: rotates the selection by a typed angle about the view's
// rotation anchor, which the page shows absolute or relative to the selection's centre and moves
// at once while its up-downs are worked.
#pragma once

#include "dialogs/TransformMessages.h"
#include "dialogs/TransformPage.h"

class CRotateDlg : public CTransformPage {
public:
    static constexpr UINT kTemplateId = 335;
    static constexpr int kAngleEdit = 1280;
    static constexpr int kAngleSpin = 1281;
    static constexpr int kHorizontalEdit = 1282;
    static constexpr int kHorizontalSpin = 1283;
    static constexpr int kVerticalEdit = 1284;
    static constexpr int kVerticalSpin = 1285;
    static constexpr int kRelativeCheck = 1289;
    static constexpr int kHorizontalUnit = 1483;
    static constexpr int kVerticalUnit = 1484;
    static constexpr int kApply = 1623;
    static constexpr int kApplyToDuplicate = 1624;

    CRotateDlg();

    UINT GetApplyButtonId() const override { return kApply; }
    // After construction and whenever the view shows the page again: the anchor absolute, angle 0;
    // the controls are not touched.
    void SetCenter(int cx, int cy, int ax, int ay);
    // Every selection change: the anchor fields follow, the angle stays.
    void UpdateCenter(int cx, int cy, int ax, int ay, CWnd* pView);
    void ConvertUnits(int nOldUnit, int nNewUnit);
    void SetLimits(int nUnit);
    // 0 valid, 1 the horizontal anchor failed, 2 the vertical one, 3 the angle.
    int Validate();
    CPoint GetSelectionRectCenter();

    int m_nRelative;
    double m_dHorizontal;
    double m_dVertical;
    double m_dAngle;   // degrees
    double m_dAnchorMaximum;
    double m_dAnchorMinimum;
    double m_dAngleMinimum;
    double m_dAngleMaximum;
    CPoint m_ptSelectionCenter;
    TransformRotateRecord m_rotateRecord;
    double m_dAbsoluteMinimum;
    double m_dRelativeMinimum;
    double m_dAbsoluteMaximum;
    double m_dRelativeMaximum;
    double m_dAnchorSteps;
    double m_dAngleSteps;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void ApplyWith(UINT message) override;
    void OnRelativeCenter();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()

private:
    Limits AnchorLimits() const;
    Limits AngleLimits() const;
    void UseLimitPair();
    void UpdateControls();
    // The anchor in the current unit, absolute or relative to the selection centre.
    void ShowAnchor(const CPoint& anchor);
    void FillAnchorRecord();
    void SendAnchor();
    void ShowFailure(int nResult, const char* horizontalText, const char* verticalText);
};
