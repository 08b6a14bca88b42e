// The Gradient page of the Fill Effects sheet: a two-colour gradient's kind, angle, steps,
// centre offsets and colours, with a live sample. Numbers out of range stay in their edit,
// unstored, and hold the sample back until every field is valid again.
#pragma once

#include "dialogs/ColorButton.h"
#include "dialogs/FillPage.h"
#include "dialogs/GradientSampleWnd.h"
#include "dialogs/SampleButton.h"

class CComboBox;
class CScrollBar;

class CFillGradient : public CFillPage {
    DECLARE_DYNCREATE(CFillGradient)
public:
    static constexpr UINT kTemplateId = 260;
    static constexpr int kType = 1089;
    static constexpr int kAngle = 1092;
    static constexpr int kSteps = 1094;
    static constexpr int kVertical = 1098;
    static constexpr int kHorizontal = 1104;
    static constexpr int kFromSample = 1139;
    static constexpr int kFromArrow = 1140;
    static constexpr int kToSample = 1141;
    static constexpr int kToArrow = 1142;
    static constexpr int kSamplePlace = 1143;
    static constexpr int kAngleSpin = 1153;
    static constexpr int kStepsSpin = 1155;
    static constexpr int kHorizontalSpin = 1156;
    static constexpr int kVerticalSpin = 1157;
    // ReadControls' codes of the field found out of range.
    enum { kAllValid, kBadSteps, kBadAngle, kBadVertical, kBadHorizontal };

    CFillGradient();

    // 0 when every field that the kind uses holds a number in range; else the last bad field.
    int ReadControls();

    BOOL OnSetActive() override;

    CComboBox* m_pTypeBox = nullptr;
    CColorButton m_fromArrow;
    CColorButton m_toArrow;
    CSampleButton m_fromSample;
    CSampleButton m_toSample;
    CGradientSampleWnd m_sample;
    int m_nMinSteps = 2, m_nMaxSteps = 256;
    int m_nMinAngle = -360, m_nMaxAngle = 360;
    int m_nMinOffset = -100, m_nMaxOffset = 100;

protected:
    BOOL OnInitDialog() override;
    void OnSelchangeType();
    void OnChangeAngle();
    void OnChangeSteps();
    void OnChangeHorizontal();
    void OnChangeVertical();
    void OnFromArrow();
    void OnToArrow();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void InitNumber(int nEdit, int nSpin, int value, int nMin, int nMax);
    // The number in the edit when it lies in the range; FALSE otherwise.
    BOOL ReadNumber(int nEdit, int nMin, int nMax, SHORT* pValue) const;
    void StoreNumber(int nEdit, int nMin, int nMax, SHORT* pValue);
    void EnableForKind(LONG kind);
    void RefreshSample();
};
