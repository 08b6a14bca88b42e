#include "dialogs/SizeDlg.h"

#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"
#include "dialogs/TransformPageHost.h"

namespace {

const CTransformPage::Limits kSizeInchLimits{0.05, 40.0, 4.0};
const CTransformPage::Limits kSizeCentimetreLimits{0.1, 100.0, 10.0};
const CTransformPage::Limits kPercentLimits{10.0, 1000.0, 0.2};

}  // namespace

const CSizeDlg::Axis CSizeDlg::kWidthAxis{kWidthEdit, kWidthSpin, &CSizeDlg::m_dWidth, &CSize::cx,
                                           &TransformSizeRecord::width};
const CSizeDlg::Axis CSizeDlg::kHeightAxis{kHeightEdit, kHeightSpin, &CSizeDlg::m_dHeight, &CSize::cy,
                                            &TransformSizeRecord::height};

BEGIN_MESSAGE_MAP(CSizeDlg, CTransformPage)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(kApply, OnApply)
    ON_CBN_SELCHANGE(kPageList, OnSelchangePage)
    ON_BN_CLICKED(kApplyToDuplicate, OnApplyToDuplicate)
    ON_BN_CLICKED(kProportionalCheck, OnProportional)
    ON_EN_CHANGE(kWidthEdit, OnChangeWidth)
    ON_EN_CHANGE(kHeightEdit, OnChangeHeight)
    ON_EN_KILLFOCUS(kWidthEdit, OnKillfocusWidth)
    ON_EN_KILLFOCUS(kHeightEdit, OnKillfocusHeight)
    ON_WM_CLOSE()
    ON_BN_CLICKED(kPercentageCheck, OnPercentage)
END_MESSAGE_MAP()

CSizeDlg::CSizeDlg()
    : CTransformPage(kTemplateId, kTransformSize),
      m_nProportional(0),
      m_dWidth(0.0),
      m_dHeight(0.0),
      m_nPercentage(0),
      m_sizeSelection(0, 0),
      m_sizeRecord{0, 0},
      m_dSteps(0.0),
      m_dMaximum(0.0),
      m_dMinimum(0.0)
{
    SetLimits(CurrentUnit());
    m_strUnit = CurrentUnitName();
}

const CSizeDlg::Axis& CSizeDlg::Other(const Axis& axis)
{
    return axis.edit == kWidthEdit ? kHeightAxis : kWidthAxis;
}

void CSizeDlg::SetLimits(int nUnit)
{
    const Limits limits = m_nPercentage ? kPercentLimits : LimitsForUnit(nUnit, kSizeInchLimits, kSizeCentimetreLimits);
    m_dMinimum = limits.minimum;
    m_dMaximum = limits.maximum;
    m_dSteps = limits.steps;
}

void CSizeDlg::SetSize(int cx, int cy)
{
    m_sizeSelection = CSize(cx, cy);
    if (m_nPercentage)
        return;
    const double unit = CurrentUnitTwips();
    m_dWidth = cx / unit;
    m_dHeight = cy / unit;
}

void CSizeDlg::UpdateSize(int cx, int cy, CWnd* pView)
{
    m_sizeSelection = CSize(cx, cy);
    if (!m_nPercentage) {
        const double unit = CurrentUnitTwips();
        if (pView && Host())
            m_dMinimum = Host()->GetMinObjectSize(pView) / unit;
        m_dWidth = cx / unit;
        m_dHeight = cy / unit;
    }
    UpdateControls();
}

void CSizeDlg::ConvertUnits(int nOldUnit, int nNewUnit)
{
    if (!m_nPercentage) {
        m_dWidth = ConvertValue(m_dWidth, nOldUnit, nNewUnit);
        m_dHeight = ConvertValue(m_dHeight, nOldUnit, nNewUnit);
        m_strUnit = CurrentUnitName();
        m_strHorizontalLabel = m_strVerticalLabel = m_strUnit;
        SetLimits(nNewUnit);
    }
    if (HasWindow())
        UpdateData(FALSE);
    UpdateControls();
}

void CSizeDlg::DoDataExchange(CDataExchange* pDX)
{
    CTransformPage::DoDataExchange(pDX);
    DDX_Check(pDX, kProportionalCheck, m_nProportional);
    DDX_Check(pDX, kPercentageCheck, m_nPercentage);
    DDX_Text(pDX, kWidthEdit, m_dWidth);
    DDX_Text(pDX, kHeightEdit, m_dHeight);
    DDX_Text(pDX, kHorizontalUnit, m_strHorizontalLabel);
    DDX_Text(pDX, kVerticalUnit, m_strVerticalLabel);
}

BOOL CSizeDlg::OnInitDialog()
{
    CTransformPage::OnInitDialog();
    ShowUnitText(m_strUnit);
    UpdateControls();
    return TRUE;
}

void CSizeDlg::OnClose()
{
    Default();
}

int CSizeDlg::ValueToSpin(double value) const
{
    return static_cast<int>(value * m_dSteps);
}

double CSizeDlg::SpinToValue(int nPos) const
{
    return nPos / m_dSteps;
}

const char* CSizeDlg::NumberFormat() const
{
    return m_nPercentage ? "%3.1f" : "%3.3f";
}

BOOL CSizeDlg::IsWithinLimits(double value) const
{
    return value >= m_dMinimum && value <= m_dMaximum;
}

void CSizeDlg::ShowAxis(const Axis& axis)
{
    SendDlgItemMessage(axis.spin, UDM_SETPOS32, 0, ValueToSpin(this->*axis.value));
    WriteEdit(axis.edit, NumberFormat(), this->*axis.value);
}

void CSizeDlg::UpdateControls()
{
    if (!HasWindow())
        return;
    for (const Axis* pAxis : {&kWidthAxis, &kHeightAxis}) {
        SendDlgItemMessage(pAxis->spin, UDM_SETRANGE32, static_cast<WPARAM>(ValueToSpin(m_dMinimum)),
                           ValueToSpin(m_dMaximum));
        ShowAxis(*pAxis);
    }
}

void CSizeDlg::ReadCheckBoxes()
{
    m_nProportional = IsDlgButtonChecked(kProportionalCheck) ? 1 : 0;
    m_nPercentage = IsDlgButtonChecked(kPercentageCheck) ? 1 : 0;
}

void CSizeDlg::Couple(const Axis& from)
{
    const Axis& to = Other(from);
    if (m_nPercentage) {
        this->*to.value = this->*from.value;
    } else {
        const LONG fromExtent = m_sizeSelection.*from.extent;
        if (fromExtent == 0)
            return;
        this->*to.value = static_cast<double>(m_sizeSelection.*to.extent) * (this->*from.value) / fromExtent;
    }
    ShowAxis(to);
}

BOOL CSizeDlg::TakeTypedValue(const Axis& axis)
{
    const double number = ReadEditNumber(axis.edit);
    if (!IsWithinLimits(number))
        return FALSE;
    this->*axis.value = number;
    SendDlgItemMessage(axis.spin, UDM_SETPOS32, 0, ValueToSpin(number));
    return TRUE;
}

void CSizeDlg::OnChangeWidth()
{
    TakeTypedValue(kWidthAxis);
}

void CSizeDlg::OnChangeHeight()
{
    TakeTypedValue(kHeightAxis);
}

void CSizeDlg::TakeFinishedValue(const Axis& axis)
{
    if (!TakeTypedValue(axis))
        return;
    ReadCheckBoxes();
    if (m_nProportional)
        Couple(axis);
}

void CSizeDlg::OnKillfocusWidth()
{
    TakeFinishedValue(kWidthAxis);
}

void CSizeDlg::OnKillfocusHeight()
{
    TakeFinishedValue(kHeightAxis);
}

void CSizeDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL || !pScrollBar)
        return;
    const int nSpin = pScrollBar->GetDlgCtrlID();
    if (nSpin != kWidthSpin && nSpin != kHeightSpin)
        return;
    const Axis& axis = nSpin == kWidthSpin ? kWidthAxis : kHeightAxis;
    const double value = SpinToValue(GetSpinPos(nSpin));
    if (value != this->*axis.value) {
        this->*axis.value = value;
        WriteEdit(axis.edit, NumberFormat(), value);
    }
    ReadCheckBoxes();
    if (m_nProportional)
        Couple(axis);
}

// The record's value of one axis: twips of the value, or that percentage of the selection.
int CSizeDlg::RecordValue(const Axis& axis, double number, double unit)
{
    if (m_nPercentage)
        return static_cast<int>(m_sizeSelection.*axis.extent * number / 100.0);
    return static_cast<int>(unit * number);
}

// Enter in an edit with Proportional on: the typed value and the one coupled to it. The coupled
// value is tested against the limits too, so that a proportion never carries a size past them.
int CSizeDlg::ValidateCoupled(const Axis& focused, double unit)
{
    const int code = focused.edit == kWidthEdit ? 1 : 2;
    const int otherCode = 3 - code;
    if (!CheckMeasurement(focused.edit))
        return code;
    const double number = ReadEditNumber(focused.edit);
    if (!IsWithinLimits(number))
        return code;
    this->*focused.value = number;
    SendDlgItemMessage(focused.spin, UDM_SETPOS32, 0, ValueToSpin(number));
    const Axis& other = Other(focused);
    if (!m_nPercentage && m_sizeSelection.*focused.extent == 0) {
        // Nothing to keep the proportion of: the other edit's own number stands.
        if (!CheckMeasurement(other.edit))
            return otherCode;
        this->*other.value = ReadEditNumber(other.edit);
    }
    Couple(focused);
    m_sizeRecord.*focused.record = RecordValue(focused, number, unit);
    m_sizeRecord.*other.record = RecordValue(other, m_nPercentage ? number : this->*other.value, unit);
    return IsWithinLimits(this->*other.value) ? 0 : otherCode;
}

int CSizeDlg::ValidateBoth(double unit)
{
    int result = 0;
    int code = 1;
    for (const Axis* pAxis : {&kWidthAxis, &kHeightAxis}) {
        if (!CheckMeasurement(pAxis->edit))
            return code;
        const double number = ReadEditNumber(pAxis->edit);
        if (!IsWithinLimits(number))
            result = code;
        m_sizeRecord.*pAxis->record = RecordValue(*pAxis, number, unit);
        ++code;
    }
    return result;
}

int CSizeDlg::Validate()
{
    ReadCheckBoxes();
    const double unit = CurrentUnitTwips();
    CWnd* pFocus = CWnd::GetFocus();
    const int nFocus = pFocus ? pFocus->GetDlgCtrlID() : 0;
    const BOOL bFocusInEdit = pFocus && pFocus->GetParent() == this && (nFocus == kWidthEdit || nFocus == kHeightEdit);
    if (m_nProportional && bFocusInEdit)
        return ValidateCoupled(nFocus == kWidthEdit ? kWidthAxis : kHeightAxis, unit);
    return ValidateBoth(unit);
}

void CSizeDlg::ApplyWith(UINT message)
{
    const int result = Validate();
    if (result == 0) {
        if (SendToView(message, kTransformSize, &m_sizeRecord))
            m_sizeSelection = CSize(m_sizeRecord.width, m_sizeRecord.height);
        return;
    }
    SendOrExplain(message, result, nullptr, Limits{m_dMinimum, m_dMaximum, m_dSteps},
                  ValueFailures{"Horizontal size is limited from %3.3f to %3.3f", kWidthEdit,
                                "Vertical size is limited from %3.3f to %3.3f", kHeightEdit});
}

void CSizeDlg::ShowUnitText(const CString& text)
{
    m_strUnit = text;
    m_strHorizontalLabel = m_strVerticalLabel = text;
    if (!HasWindow())
        return;
    SetDlgItemText(kHorizontalUnit, text);
    SetDlgItemText(kVerticalUnit, text);
}

void CSizeDlg::OnPercentage()
{
    m_nPercentage = IsDlgButtonChecked(kPercentageCheck) ? 1 : 0;
    SetLimits(CurrentUnit());
    if (m_nPercentage) {
        m_dWidth = m_dHeight = 100.0;
        UpdateControls();
        ShowUnitText("%");
    } else {
        const double unit = CurrentUnitTwips();
        m_dWidth = m_sizeSelection.cx / unit;
        m_dHeight = m_sizeSelection.cy / unit;
        UpdateControls();
        ShowUnitText(CurrentUnitName());
    }
}
