/*
 * Carries values between a page's edits, its up-downs and the target view. Typed text and up-down
 * steps both end in a value held by the page, and Apply sends the page's record to the view with
 * SendMessage. Units, the page list and the view come from the registered host, which is looked up
 * at each use, so pages follow a host registered later. Up-down positions are whole numbers
 * counted from the minimum, which is why values and positions are converted in both directions.
 */
#include "dialogs/TransformPage.h"

#include <cstdio>
#include <cstdlib>

#include "dialogs/TransformMessages.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kTransformInchTwips = 1440;
// These must match the host's unit indices. The inch also stands in when no host is registered.
constexpr int kInchUnit = 0;
constexpr int kCentimetreUnit = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CTransformPage, CDialog)
END_MESSAGE_MAP()

CTransformPage::CTransformPage(UINT nIDTemplate, int nPageIndex) : CDialog(nIDTemplate, nullptr), m_nPageIndex(nPageIndex)
{
}

// Other units scale the inch limits. For points of 20 twips perInch is 72, so 0 to 10 inches at
// 100 steps becomes 0 to 720 at about 1.39 steps. Range times steps stays 1000, so the up-down
// covers the same number of positions.
CTransformPage::Limits CTransformPage::LimitsForUnit(int nUnit, const Limits& inch, const Limits& centimetre)
{
    const int twips = UnitTwips(nUnit);
    if (nUnit == kCentimetreUnit)
        return centimetre;
    if (nUnit == kInchUnit || twips == kTransformInchTwips || twips <= 0)
        return inch;
    const double perInch = static_cast<double>(kTransformInchTwips) / twips;
    return Limits{inch.minimum * perInch, inch.maximum * perInch, inch.steps / perInch};
}

BOOL CTransformPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kPageList));
    if (pList && Host())
        Host()->FillComboFromString(pList, kPageListString);
    // Choosing by message raises no CBN_SELCHANGE, so this does not ask the view for a page
    // switch. The index is right only while the list string keeps the order of the page indices.
    SendDlgItemMessage(kPageList, CB_SETCURSEL, static_cast<WPARAM>(m_nPageIndex));
    return TRUE;
}

void CTransformPage::SelectOwnPage()
{
    if (HasWindow())
        SendDlgItemMessage(kPageList, CB_SETCURSEL, static_cast<WPARAM>(m_nPageIndex));
}

// The base OnOK is not called, since it would end the dialog: Enter applies and the page stays
// open.
void CTransformPage::OnOK()
{
    OnApply();
}

void CTransformPage::OnApply()
{
    ApplyWith(WM_TRANSFORM_APPLY);
}

void CTransformPage::OnApplyToDuplicate()
{
    ApplyWith(WM_TRANSFORM_APPLY_DUPLICATE);
}

// Any result other than 0 and 1 counts as the second value. Both messages are filled from the same
// limits, so the two values must share one range.
void CTransformPage::SendOrExplain(UINT message, int nResult, const void* pRecord, const Limits& limits,
                                   const ValueFailures& failures)
{
    if (nResult == 0)
        SendToView(message, static_cast<WPARAM>(m_nPageIndex), pRecord);
    else if (nResult == 1)
        ShowLimitMessage(failures.firstFormat, limits.minimum, limits.maximum, failures.firstEdit);
    else
        ShowLimitMessage(failures.secondFormat, limits.minimum, limits.maximum, failures.secondEdit);
}

// The cast drops the fraction of a twip. With 567 twips to a centimetre, 2.54 gives 1440.18, cut
// to 1440, which is exactly 1 inch.
double CTransformPage::ConvertValue(double value, int nOldUnit, int nNewUnit)
{
    return static_cast<int>(value * UnitTwips(nOldUnit)) / static_cast<double>(UnitTwips(nNewUnit));
}

void CTransformPage::OnSelchangePage()
{
    const int chosen = static_cast<int>(SendDlgItemMessage(kPageList, CB_GETCURSEL));
    // CB_GETCURSEL gives -1 when nothing is chosen. Choosing the page's own name again also sends
    // nothing.
    if (chosen < 0 || chosen == m_nPageIndex)
        return;
    TransformPageSwitch pages{m_nPageIndex, chosen};
    SendToView(WM_TRANSFORM_PANEL, kTransformPanelSwitch, &pages);
}

CTransformPageHost* CTransformPage::Host()
{
    return CTransformPageHost::Find();
}

int CTransformPage::CurrentUnit()
{
    return Host() ? Host()->GetCurrentUnit() : kInchUnit;
}

// The result is always positive, so LimitsForUnit and ConvertValue can divide by it even when the
// host returns 0 for a unit.
int CTransformPage::UnitTwips(int nUnit)
{
    const int twips = Host() ? Host()->GetUnitTwips(nUnit) : kTransformInchTwips;
    return twips > 0 ? twips : kTransformInchTwips;
}

int CTransformPage::CurrentUnitTwips()
{
    return UnitTwips(CurrentUnit());
}

CString CTransformPage::CurrentUnitName()
{
    return Host() ? Host()->GetCurrentUnitName() : CString();
}

CWnd* CTransformPage::GetTargetView()
{
    return Host() ? Host()->GetTargetView() : nullptr;
}

// The call waits for the view, so the record may be a local, as in OnSelchangePage. It must not be
// posted instead.
BOOL CTransformPage::SendToView(UINT message, WPARAM wParam, const void* pRecord)
{
    CWnd* pView = GetTargetView();
    if (!pView)
        return FALSE;
    pView->SendMessage(message, wParam, reinterpret_cast<LPARAM>(pRecord));
    return TRUE;
}

// Reading stops at the first character that cannot belong to a number: "2.5 in" gives 2.5, and an
// empty edit gives 0.
double CTransformPage::ReadEditNumber(int nEdit) const
{
    CString text;
    GetDlgItemText(nEdit, text);
    return std::strtod(text.GetString(), nullptr);
}

BOOL CTransformPage::CheckMeasurement(int nEdit) const
{
    CString text;
    GetDlgItemText(nEdit, text);
    // Without a host every text passes, and the number is whatever ReadEditNumber makes of it.
    const BOOL bNumeric = Host() ? Host()->IsNumericText(text) : TRUE;
    if (!bNumeric)
        AfxMessageBox(kInvalidMeasurementString, MB_OK);
    return bNumeric;
}

void CTransformPage::WriteEdit(int nEdit, const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    SetDlgItemText(nEdit, text);
}

void CTransformPage::SetSpin(int nSpin, int nLower, int nUpper, int nPos)
{
    // The range goes first: an up-down forces a new position into the range it has at that moment,
    // so the old range could alter nPos.
    SendDlgItemMessage(nSpin, UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
    SendDlgItemMessage(nSpin, UDM_SETPOS32, 0, nPos);
}

int CTransformPage::GetSpinPos(int nSpin) const
{
    return static_cast<int>(SendDlgItemMessage(nSpin, UDM_GETPOS32));
}

// The format must take exactly two doubles, minimum first. The focus moves after the message box
// closes, so the user lands in the edit to be corrected.
void CTransformPage::ShowLimitMessage(const char* format, double minimum, double maximum, int nEdit)
{
    char text[160];
    std::snprintf(text, sizeof text, format, minimum, maximum);
    AfxMessageBox(text, MB_OK);
    if (CWnd* pEdit = GetDlgItem(nEdit))
        GotoDlgCtrl(pEdit);
}

BOOL CTransformPage::HasWindow() const
{
    return IsWindow();
}

// The fraction of a step is dropped. With a minimum of -2 and 10 steps, 1.57 becomes position 35,
// and SpinToOffset turns 35 back into 1.5.
int CTransformPage::OffsetToSpin(double value, double minimum, double steps)
{
    return static_cast<int>((value - minimum) * steps);
}

double CTransformPage::SpinToOffset(int nPos, double minimum, double steps)
{
    return nPos / steps + minimum;
}

void CTransformPage::ShowValue(int nEdit, int nSpin, double value, const Limits& limits, const char* format)
{
    // The lower end always comes out as 0, because the minimum is mapped against itself.
    SetSpin(nSpin, OffsetToSpin(limits.minimum, limits.minimum, limits.steps),
            OffsetToSpin(limits.maximum, limits.minimum, limits.steps),
            OffsetToSpin(value, limits.minimum, limits.steps));
    WriteEdit(nEdit, format, value);
}

// Text outside the limits leaves the value and the up-down at the last accepted number, without a
// message, since the user may still be typing. The edit's text is not rewritten here.
void CTransformPage::TakeTypedValue(int nEdit, int nSpin, double& value, const Limits& limits)
{
    const double number = ReadEditNumber(nEdit);
    if (number < limits.minimum || number > limits.maximum)
        return;
    value = number;
    SendDlgItemMessage(nSpin, UDM_SETPOS32, 0, OffsetToSpin(value, limits.minimum, limits.steps));
}

CTransformPage::Reading CTransformPage::ReadLimited(int nEdit, const Limits& limits, double& number) const
{
    // After a letter, number is left untouched; an out-of-range number is still handed back.
    if (!CheckMeasurement(nEdit))
        return Reading::kLetter;
    number = ReadEditNumber(nEdit);
    return number < limits.minimum || number > limits.maximum ? Reading::kOutOfRange : Reading::kValid;
}

// A range failure does not stop the loop. If both numbers are out of range the result is 2; if
// only the first is, the result is 1 and the second is already stored. A letter in the first edit
// returns 1 with the second unread. *pLetter is never cleared here, so the caller sets it to false
// first; it tells that a message has already been shown.
int CTransformPage::ReadValuePair(int nFirstEdit, int nSecondEdit, const Limits& limits, double& first,
                                  double& second, bool* pLetter) const
{
    int result = 0;
    const int edits[2] = {nFirstEdit, nSecondEdit};
    double* values[2] = {&first, &second};
    for (int i = 0; i < 2; ++i) {
        double number = 0.0;
        const Reading reading = ReadLimited(edits[i], limits, number);
        if (reading == Reading::kLetter) {
            if (pLetter)
                *pLetter = true;
            return i + 1;
        }
        if (reading == Reading::kOutOfRange)
            result = i + 1;
        else
            *values[i] = number;
    }
    return result;
}

void CTransformPage::EnableApplyButtons(BOOL bEnable, int nApplyToDuplicate)
{
    if (CWnd* pApply = GetDlgItem(static_cast<int>(GetApplyButtonId())))
        pApply->EnableWindow(bEnable);
    if (CWnd* pDuplicate = GetDlgItem(nApplyToDuplicate))
        pDuplicate->EnableWindow(bEnable);
}

void CTransformPage::TakeSpinValue(int nSpin, int nEdit, double& value, const Limits& limits, const char* format)
{
    // The value snaps to a whole step: after a typed 1.57 at position 35 in the example above, one
    // step up gives 1.6.
    value = SpinToOffset(GetSpinPos(nSpin), limits.minimum, limits.steps);
    WriteEdit(nEdit, format, value);
}
