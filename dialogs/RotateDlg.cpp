#include "dialogs/RotateDlg.h"

#include "dialogs/TransformPageHost.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

const CTransformPage::Limits kRotateInchLimits{-20.0, 20.0, 4.0};
const CTransformPage::Limits kRotateCentimetreLimits{-50.0, 50.0, 10.0};
// Degrees to radians with the constant the records have always been made with.
constexpr double kPi = 3.1415926;

}  // namespace

BEGIN_MESSAGE_MAP(CRotateDlg, CTransformPage)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(kRelativeCheck, OnRelativeCenter)
    ON_BN_CLICKED(kApply, OnApply)
    ON_BN_CLICKED(kApplyToDuplicate, OnApplyToDuplicate)
    ON_CBN_SELCHANGE(kPageList, OnSelchangePage)
END_MESSAGE_MAP()

CRotateDlg::CRotateDlg()
    : CTransformPage(kTemplateId, kTransformRotate),
      m_nRelative(0),
      m_dHorizontal(0.0),
      m_dVertical(0.0),
      m_dAngle(0.0),
      m_dAnchorMaximum(0.0),
      m_dAnchorMinimum(0.0),
      m_dAngleMinimum(-360.0),
      m_dAngleMaximum(360.0),
      m_ptSelectionCenter(0, 0),
      m_rotateRecord{0.0, 0, 0},
      m_dAbsoluteMinimum(0.0),
      m_dRelativeMinimum(0.0),
      m_dAbsoluteMaximum(0.0),
      m_dRelativeMaximum(0.0),
      m_dAnchorSteps(0.0),
      m_dAngleSteps(0.2)
{
    SetLimits(CurrentUnit());
}

void CRotateDlg::SetLimits(int nUnit)
{
    const Limits limits = LimitsForUnit(nUnit, kRotateInchLimits, kRotateCentimetreLimits);
    m_dAbsoluteMinimum = m_dRelativeMinimum = limits.minimum;
    m_dAbsoluteMaximum = m_dRelativeMaximum = limits.maximum;
    m_dAnchorSteps = limits.steps;
    UseLimitPair();
}

void CRotateDlg::UseLimitPair()
{
    m_dAnchorMinimum = m_nRelative ? m_dRelativeMinimum : m_dAbsoluteMinimum;
    m_dAnchorMaximum = m_nRelative ? m_dRelativeMaximum : m_dAbsoluteMaximum;
}

CTransformPage::Limits CRotateDlg::AnchorLimits() const
{
    return Limits{m_dAnchorMinimum, m_dAnchorMaximum, m_dAnchorSteps};
}

CTransformPage::Limits CRotateDlg::AngleLimits() const
{
    return Limits{m_dAngleMinimum, m_dAngleMaximum, m_dAngleSteps};
}

void CRotateDlg::SetCenter(int cx, int cy, int ax, int ay)
{
    m_ptSelectionCenter = CPoint(cx, cy);
    m_nRelative = 0;
    UseLimitPair();
    const double unit = CurrentUnitTwips();
    m_dHorizontal = ax / unit;
    m_dVertical = ay / unit;
    m_dAngle = 0.0;
}

void CRotateDlg::ShowAnchor(const CPoint& anchor)
{
    const double unit = CurrentUnitTwips();
    const CPoint from = m_nRelative ? m_ptSelectionCenter : CPoint(0, 0);
    m_dHorizontal = (anchor.x - from.x) / unit;
    m_dVertical = (anchor.y - from.y) / unit;
}

void CRotateDlg::UpdateCenter(int cx, int cy, int ax, int ay, CWnd* /*pView*/)
{
    m_ptSelectionCenter = CPoint(cx, cy);
    ShowAnchor(CPoint(ax, ay));
    UpdateControls();
}

void CRotateDlg::ConvertUnits(int nOldUnit, int nNewUnit)
{
    m_dHorizontal = ConvertValue(m_dHorizontal, nOldUnit, nNewUnit);
    m_dVertical = ConvertValue(m_dVertical, nOldUnit, nNewUnit);
    SetLimits(nNewUnit);
    if (HasWindow())
        UpdateData(FALSE);
    UpdateControls();
}

void CRotateDlg::DoDataExchange(CDataExchange* pDX)
{
    CTransformPage::DoDataExchange(pDX);
    DDX_Check(pDX, kRelativeCheck, m_nRelative);
    CString unit = CurrentUnitName();
    DDX_Text(pDX, kHorizontalUnit, unit);
    unit = CurrentUnitName();
    DDX_Text(pDX, kVerticalUnit, unit);
}

BOOL CRotateDlg::OnInitDialog()
{
    CTransformPage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CRotateDlg::UpdateControls()
{
    if (!HasWindow())
        return;
    ShowValue(kHorizontalEdit, kHorizontalSpin, m_dHorizontal, AnchorLimits(), "%3.3f");
    ShowValue(kVerticalEdit, kVerticalSpin, m_dVertical, AnchorLimits(), "%3.3f");
    ShowValue(kAngleEdit, kAngleSpin, m_dAngle, AngleLimits(), "%3.1f");
}

void CRotateDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL || !pScrollBar)
        return;
    switch (pScrollBar->GetDlgCtrlID()) {
    case kHorizontalSpin:
        TakeSpinValue(kHorizontalSpin, kHorizontalEdit, m_dHorizontal, AnchorLimits(), "%3.3f");
        SendAnchor();
        break;
    case kVerticalSpin:
        TakeSpinValue(kVerticalSpin, kVerticalEdit, m_dVertical, AnchorLimits(), "%3.3f");
        SendAnchor();
        break;
    case kAngleSpin:
        TakeSpinValue(kAngleSpin, kAngleEdit, m_dAngle, AngleLimits(), "%3.1f");
        break;
    default:
        break;
    }
}

void CRotateDlg::FillAnchorRecord()
{
    const double unit = CurrentUnitTwips();
    m_rotateRecord.anchorX = static_cast<int>(unit * m_dHorizontal);
    m_rotateRecord.anchorY = static_cast<int>(unit * m_dVertical);
    if (m_nRelative) {
        m_rotateRecord.anchorX += m_ptSelectionCenter.x;
        m_rotateRecord.anchorY += m_ptSelectionCenter.y;
    }
}

void CRotateDlg::SendAnchor()
{
    FillAnchorRecord();
    SendToView(WM_TRANSFORM_PANEL, kTransformPanelAnchor, &m_rotateRecord);
}

void CRotateDlg::OnRelativeCenter()
{
    UpdateData(TRUE);
    CWnd* pView = GetTargetView();
    if (!pView || !Host())
        return;
    ShowAnchor(Host()->GetRotationAnchor(pView));
    UseLimitPair();
    UpdateControls();
}

CPoint CRotateDlg::GetSelectionRectCenter()
{
    CWnd* pView = GetTargetView();
    return pView && Host() ? Host()->GetSelectionRectCenter(pView) : CPoint(0, 0);
}

int CRotateDlg::Validate()
{
    bool bLetter = false;
    int result = ReadValuePair(kHorizontalEdit, kVerticalEdit, AnchorLimits(), m_dHorizontal, m_dVertical, &bLetter);
    if (bLetter)
        return result;
    // A value out of range leaves the one before it in the record.
    FillAnchorRecord();
    if (!CheckMeasurement(kAngleEdit))
        return 3;
    m_dAngle = ReadEditNumber(kAngleEdit);
    if (m_dAngle < m_dAngleMinimum || m_dAngle > m_dAngleMaximum)
        result = 3;
    else
        m_rotateRecord.angle = m_dAngle * kPi / 180.0;
    return result;
}

void CRotateDlg::ShowFailure(int nResult, const char* horizontalText, const char* verticalText)
{
    switch (nResult) {
    case 1:
        ShowLimitMessage(horizontalText, m_dAnchorMinimum, m_dAnchorMaximum, kHorizontalEdit);
        break;
    case 2:
        ShowLimitMessage(verticalText, m_dAnchorMinimum, m_dAnchorMaximum, kVerticalEdit);
        break;
    default:
        ShowLimitMessage("Angle is limited from %3.1f to %3.1f", m_dAngleMinimum, m_dAngleMaximum, kAngleEdit);
        break;
    }
}

void CRotateDlg::ApplyWith(UINT message)
{
    const BOOL bApply = message == WM_TRANSFORM_APPLY;
    const int result = Validate();
    // Apply moves the angle's up-down to the angle read, whatever the result.
    if (bApply)
        SendDlgItemMessage(kAngleSpin, UDM_SETPOS32, 0, OffsetToSpin(m_dAngle, m_dAngleMinimum, m_dAngleSteps));
    if (result == 0)
        SendToView(message, kTransformRotate, &m_rotateRecord);
    else if (bApply)
        ShowFailure(result, "Horizontal rotate anchor is limited from %3.3f to %3.3f",
                    "Vertical rotate anchor is limited from %3.3f to %3.3f");
    else
        ShowFailure(result, "Horizontal center position is limited from %3.3f to %3.3f",
                    "Vertical anchor point is limited from %3.3f to %3.3f");
}
