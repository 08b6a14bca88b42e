#include "dialogs/SkewDlg.h"

#include "dialogs/TransformPageHost.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// Degrees to radians with the constant the records have always been made with.
constexpr double kSkewPi = 3.1415926;
constexpr int kShapesOnly = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CSkewDlg, CTransformPage)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(kApply, OnApply)
    ON_BN_CLICKED(kApplyToDuplicate, OnApplyToDuplicate)
    ON_CBN_SELCHANGE(kPageList, OnSelchangePage)
    ON_EN_CHANGE(kHorizontalEdit, OnChangeHorizontal)
    ON_EN_CHANGE(kVerticalEdit, OnChangeVertical)
END_MESSAGE_MAP()

CSkewDlg::CSkewDlg()
    : CTransformPage(kTemplateId, kTransformSkew),
      m_dHorizontal(0.0),
      m_dVertical(0.0),
      m_dMaximum(75.0),
      m_dMinimum(-75.0),
      m_dSteps(0.2),
      m_skewRecord{0.0, 0.0}
{
}

void CSkewDlg::ResetSkew(int /*x*/, int /*y*/)
{
    m_dHorizontal = 0.0;
    m_dVertical = 0.0;
}

void CSkewDlg::UpdateApplyButtons(CWnd* pView)
{
    if (!pView || !HasWindow() || !Host())
        return;
    EnableApplyButtons(Host()->GetSelectionKind(pView) == kShapesOnly, kApplyToDuplicate);
}

BOOL CSkewDlg::OnInitDialog()
{
    CTransformPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

CTransformPage::Limits CSkewDlg::AngleLimits() const
{
    return Limits{m_dMinimum, m_dMaximum, m_dSteps};
}

void CSkewDlg::UpdateControls()
{
    if (!HasWindow())
        return;
    ShowValue(kHorizontalEdit, kHorizontalSpin, m_dHorizontal, AngleLimits(), "%3.3f");
    ShowValue(kVerticalEdit, kVerticalSpin, m_dVertical, AngleLimits(), "%3.3f");
}

void CSkewDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL || !pScrollBar)
        return;
    const int nSpin = pScrollBar->GetDlgCtrlID();
    if (nSpin == kHorizontalSpin)
        TakeSpinValue(nSpin, kHorizontalEdit, m_dHorizontal, AngleLimits(), "%3.1f");
    else if (nSpin == kVerticalSpin)
        TakeSpinValue(nSpin, kVerticalEdit, m_dVertical, AngleLimits(), "%3.1f");
}

void CSkewDlg::OnChangeHorizontal()
{
    TakeTypedValue(kHorizontalEdit, kHorizontalSpin, m_dHorizontal, AngleLimits());
}

void CSkewDlg::OnChangeVertical()
{
    TakeTypedValue(kVerticalEdit, kVerticalSpin, m_dVertical, AngleLimits());
}

int CSkewDlg::Validate()
{
    double horizontal = 0.0;
    double vertical = 0.0;
    const int result = ReadValuePair(kHorizontalEdit, kVerticalEdit, AngleLimits(), horizontal, vertical);
    m_skewRecord.horizontal = horizontal * kSkewPi / 180.0;
    m_skewRecord.vertical = vertical * kSkewPi / 180.0;
    return result;
}

void CSkewDlg::ApplyWith(UINT message)
{
    const int result = Validate();
    SendOrExplain(message, result, &m_skewRecord, AngleLimits(),
                  ValueFailures{"Horizontal skew is limited from %3.1f to %3.1f", kHorizontalEdit,
                                "Vertical skew is limited from %3.1f to %3.1f", kVerticalEdit});
}
