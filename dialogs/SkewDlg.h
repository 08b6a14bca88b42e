// The Transformation panel's Skew page: skews the selection by typed angles in degrees.
#pragma once

#include "dialogs/TransformMessages.h"
#include "dialogs/TransformPage.h"

class CSkewDlg : public CTransformPage {
public:
    static constexpr UINT kTemplateId = 344;
    static constexpr int kHorizontalEdit = 1300;
    static constexpr int kHorizontalSpin = 1301;
    static constexpr int kVerticalEdit = 1302;
    static constexpr int kVerticalSpin = 1303;
    static constexpr int kApplyToDuplicate = 1621;
    static constexpr int kApply = 1622;

    CSkewDlg();

    UINT GetApplyButtonId() const override { return kApply; }
    // Both stored angles back to 0; the edits keep what they show, and Apply reads the edits.
    void ResetSkew(int x, int y);
    // Apply and Apply To Duplicate only while the selection holds nothing but shapes with nodes.
    void UpdateApplyButtons(CWnd* pView);
    // 0 valid, 1 the horizontal angle failed, 2 the vertical one.
    int Validate();

    double m_dHorizontal;   // degrees
    double m_dVertical;
    double m_dMaximum;
    double m_dMinimum;
    double m_dSteps;
    TransformSkewRecord m_skewRecord;

protected:
    BOOL OnInitDialog() override;
    void ApplyWith(UINT message) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnChangeHorizontal();
    void OnChangeVertical();

    DECLARE_MESSAGE_MAP()

private:
    Limits AngleLimits() const;
    void UpdateControls();
};
