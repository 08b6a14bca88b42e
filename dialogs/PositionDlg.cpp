#include "dialogs/PositionDlg.h"

#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

const CTransformPage::Limits kInchLimits{-20.0, 20.0, 40.0};
const CTransformPage::Limits kCentimetreLimits{-50.0, 50.0, 10.0};
const char kValueFormat[] = "%3.3f";

}  // namespace

BEGIN_MESSAGE_MAP(CPositionDlg, CTransformPage)
    ON_BN_CLICKED(kRelativeCheck, OnRelativePosition)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(kApply, OnApply)
    ON_BN_CLICKED(kApplyToDuplicate, OnApplyToDuplicate)
    ON_CBN_SELCHANGE(kPageList, OnSelchangePage)
    ON_EN_CHANGE(kHorizontalEdit, OnChangeHorizontal)
    ON_EN_CHANGE(kVerticalEdit, OnChangeVertical)
END_MESSAGE_MAP()

CPositionDlg::CPositionDlg()
    : CTransformPage(kTemplateId, kTransformPosition),
      m_nRelative(1),
      m_dHorizontal(0.0),
      m_dVertical(0.0),
      m_dMaximum(0.0),
      m_dMinimum(0.0),
      m_ptSelection(0, 0),
      m_moveRecord{0, 0, 1},
      m_dAbsoluteMinimum(0.0),
      m_dRelativeMinimum(0.0),
      m_dAbsoluteMaximum(0.0),
      m_dRelativeMaximum(0.0),
      m_dSteps(0.0)
{
    SetLimits(CurrentUnit());
    UseLimitPair();
}

void CPositionDlg::SetLimits(int nUnit)
{
    const Limits limits = LimitsForUnit(nUnit, kInchLimits, kCentimetreLimits);
    m_dAbsoluteMinimum = m_dRelativeMinimum = limits.minimum;
    m_dAbsoluteMaximum = m_dRelativeMaximum = limits.maximum;
    m_dSteps = limits.steps;
}

void CPositionDlg::UseLimitPair()
{
    m_dMinimum = m_nRelative ? m_dRelativeMinimum : m_dAbsoluteMinimum;
    m_dMaximum = m_nRelative ? m_dRelativeMaximum : m_dAbsoluteMaximum;
}

void CPositionDlg::SetPosition(int x, int y)
{
    m_ptSelection = CPoint(x, y);
    m_nRelative = 1;
    m_dHorizontal = 0.0;
    m_dVertical = 0.0;
}

void CPositionDlg::UpdatePosition(int x, int y, CWnd* /*pView*/)
{
    m_ptSelection = CPoint(x, y);
    if (!m_nRelative) {
        const double unit = CurrentUnitTwips();
        m_dHorizontal = x / unit;
        m_dVertical = y / unit;
    }
    UpdateControls();
}

void CPositionDlg::ConvertUnits(int nOldUnit, int nNewUnit)
{
    m_dHorizontal = ConvertValue(m_dHorizontal, nOldUnit, nNewUnit);
    m_dVertical = ConvertValue(m_dVertical, nOldUnit, nNewUnit);
    SetLimits(nNewUnit);
    UseLimitPair();
    if (HasWindow())
        UpdateData(FALSE);
    UpdateControls();
}

void CPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    CTransformPage::DoDataExchange(pDX);
    CString unit = CurrentUnitName();
    DDX_Text(pDX, kHorizontalUnit, unit);
    unit = CurrentUnitName();
    DDX_Text(pDX, kVerticalUnit, unit);
}

BOOL CPositionDlg::OnInitDialog()
{
    CTransformPage::OnInitDialog();
    m_nPageIndex = kTransformPosition;
    SelectOwnPage();
    CheckDlgButton(kRelativeCheck, m_nRelative ? 1 : 0);
    UpdateControls();
    return TRUE;
}

CTransformPage::Limits CPositionDlg::LimitsInForce() const
{
    return Limits{m_dMinimum, m_dMaximum, m_dSteps};
}

void CPositionDlg::UpdateControls()
{
    if (!HasWindow())
        return;
    ShowValue(kHorizontalEdit, kHorizontalSpin, m_dHorizontal, LimitsInForce(), kValueFormat);
    ShowValue(kVerticalEdit, kVerticalSpin, m_dVertical, LimitsInForce(), kValueFormat);
}

void CPositionDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL || !pScrollBar)
        return;
    const int nSpin = pScrollBar->GetDlgCtrlID();
    if (nSpin == kHorizontalSpin)
        TakeSpinValue(nSpin, kHorizontalEdit, m_dHorizontal, LimitsInForce(), kValueFormat);
    else if (nSpin == kVerticalSpin)
        TakeSpinValue(nSpin, kVerticalEdit, m_dVertical, LimitsInForce(), kValueFormat);
}

void CPositionDlg::OnChangeHorizontal()
{
    TakeTypedValue(kHorizontalEdit, kHorizontalSpin, m_dHorizontal, LimitsInForce());
}

void CPositionDlg::OnChangeVertical()
{
    TakeTypedValue(kVerticalEdit, kVerticalSpin, m_dVertical, LimitsInForce());
}

int CPositionDlg::Validate()
{
    const double unit = CurrentUnitTwips();
    double x = 0.0;
    double y = 0.0;
    const int result = ReadValuePair(kHorizontalEdit, kVerticalEdit, LimitsInForce(), x, y);
    m_moveRecord.x = static_cast<int>(unit * x);
    m_moveRecord.y = static_cast<int>(unit * y);
    m_moveRecord.relative = m_nRelative;
    return result;
}

void CPositionDlg::ApplyWith(UINT message)
{
    const int result = Validate();
    SendOrExplain(message, result, &m_moveRecord, LimitsInForce(),
                  ValueFailures{"Horizontal position is limited from %3.3f to %3.3f", kHorizontalEdit,
                                "Vertical position is limited from %3.3f to %3.3f", kVerticalEdit});
}

void CPositionDlg::OnRelativePosition()
{
    m_nRelative = !m_nRelative;
    CheckDlgButton(kRelativeCheck, m_nRelative ? 1 : 0);
    if (m_nRelative) {
        m_dHorizontal = 0.0;
        m_dVertical = 0.0;
    } else {
        const double unit = CurrentUnitTwips();
        m_dHorizontal = m_ptSelection.x / unit;
        m_dVertical = m_ptSelection.y / unit;
    }
    UseLimitPair();
    UpdateControls();
}
