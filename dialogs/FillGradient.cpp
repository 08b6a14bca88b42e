/*
 * Runs the gradient page: it seeds the inherited fill record from the selection, shows it in
 * edits, spins, colour samples and a preview, and writes valid input back. An edit's change
 * handler calls StoreNumber, which keeps a number in range and then calls RefreshSample; that
 * rereads the fields the kind uses and repaints the preview if they all pass. Type changes, colour
 * picks and scrolling also end in RefreshSample. EnableForKind, the change handlers and
 * ReadControls each test the kind for themselves, so they must agree on which fields a kind uses.
 */
#include "dialogs/FillGradient.h"

#include "core/DrawUtils.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/PickerServices.h"
#include "model/DrawingDefaults.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// The string that fills the kind box. Its entries must follow the order of FillRecord's sub-kinds,
// because the box index is stored as subKind unchanged.
constexpr UINT kGradientKindsString = 7;

}  // namespace

IMPLEMENT_DYNCREATE(CFillGradient, CFillPage)

BEGIN_MESSAGE_MAP(CFillGradient, CFillPage)
    ON_CBN_SELCHANGE(CFillGradient::kType, OnSelchangeType)
    ON_EN_CHANGE(CFillGradient::kAngle, OnChangeAngle)
    ON_EN_CHANGE(CFillGradient::kSteps, OnChangeSteps)
    ON_EN_CHANGE(CFillGradient::kHorizontal, OnChangeHorizontal)
    ON_EN_CHANGE(CFillGradient::kVertical, OnChangeVertical)
    ON_BN_CLICKED(CFillGradient::kFromArrow, OnFromArrow)
    ON_BN_CLICKED(CFillGradient::kToArrow, OnToArrow)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CFillGradient::CFillGradient() : CFillPage(kTemplateId, FillRecord::kGradient)
{
    m_fill.subKind = FillRecord::kLinear;
    // Replaces the 50 steps that the base constructor has already set.
    m_fill.gradientSteps = 100;
}

BOOL CFillGradient::OnInitDialog()
{
    CFillPage::OnInitDialog();
    // Starts from the default fill. The kind is tested after the call, so a selection filled in
    // another way leaves the page's own record alone.
    FillRecord selection;
    CDrawUtils::CopyFill(selection, DrawingDefaults::DefaultFill());
    if (CPickerServices::Get().GetSelectionFill(&selection) && selection.kind == FillRecord::kGradient)
        SetFill(selection);
    m_fromArrow.SubclassDlgItem(kFromArrow, this);
    m_fromArrow.SetKind(CColorButton::kDown);
    m_toArrow.SubclassDlgItem(kToArrow, this);
    m_toArrow.SetKind(CColorButton::kDown);
    m_fromSample.SubclassDlgItem(kFromSample, this);
    m_toSample.SubclassDlgItem(kToSample, this);
    // The "from" sample shows the second colour and the "to" sample the fill colour. The message
    // carries the address of the colour in m_fill, so the record must be settled before this
    // point.
    m_fromSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor,
                             reinterpret_cast<LPARAM>(&m_fill.secondColour));
    m_toSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor, reinterpret_cast<LPARAM>(&m_fill.colour));
    m_pTypeBox = static_cast<CComboBox*>(GetDlgItem(kType));
    if (m_pTypeBox != nullptr) {
        CPickerServices::Get().FillComboFromString(m_pTypeBox, kGradientKindsString);
        // The multicolour gradient has no entry: nothing is selected for it.
        m_pTypeBox->SetCurSel(m_fill.subKind < FillRecord::kMultiColor ? static_cast<int>(m_fill.subKind) : -1);
    }
    // Writing an edit raises its change notification at once. The sample has no window yet, so
    // RefreshSample returns before it reads edits that are still to be filled.
    InitNumber(kAngle, kAngleSpin, m_fill.gradientAngle, m_nMinAngle, m_nMaxAngle);
    InitNumber(kSteps, kStepsSpin, m_fill.gradientSteps, m_nMinSteps, m_nMaxSteps);
    InitNumber(kHorizontal, kHorizontalSpin, m_fill.centerOffsetX, m_nMinOffset, m_nMaxOffset);
    InitNumber(kVertical, kVerticalSpin, m_fill.centerOffsetY, m_nMinOffset, m_nMaxOffset);
    m_sample.SetFill(m_fill);
    m_sample.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, PlaceholderRect(kSamplePlace), this, kSamplePlace);
    EnableForKind(m_fill.subKind);
    SetModified(TRUE);
    // SetFill gave the page a stop block of its own, so freeing the local record's block does not
    // touch m_fill.
    selection.FreeStopBlock();
    return TRUE;
}

// Showing the page counts as a change, so Apply is available for it even when no field was edited.
BOOL CFillGradient::OnSetActive()
{
    SetModified(TRUE);
    return CFillPage::OnSetActive();
}

// The number is written as signed, so an angle of -45 reads "-45" despite the cast. The spin's
// range is set before its position because the control holds a position to the range it has at
// that moment.
void CFillGradient::InitNumber(int nEdit, int nSpin, int value, int nMin, int nMax)
{
    SetDlgItemInt(nEdit, static_cast<UINT>(value), TRUE);
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(nSpin))) {
        pSpin->SetRange(static_cast<short>(nMin), static_cast<short>(nMax));
        pSpin->SetPos(value);
    }
}

// Disables the edit and spin of each number the kind has no use for. A centre-linear gradient, for
// example, keeps the angle and the vertical offset but loses the horizontal one. Steps are not in
// the table because every kind uses them.
void CFillGradient::EnableForKind(LONG kind)
{
    struct Field {
        int edit;
        int spin;
        BOOL enabled;
    };
    // A kind outside the list (the multicolour gradient) leaves every field enabled.
    const Field fields[] = {
        {kAngle, kAngleSpin, kind != FillRecord::kRadial},
        {kHorizontal, kHorizontalSpin, kind != FillRecord::kLinear && kind != FillRecord::kCenterLinear},
        {kVertical, kVerticalSpin, kind != FillRecord::kLinear},
    };
    for (const Field& field : fields) {
        if (CWnd* pEdit = GetDlgItem(field.edit))
            pEdit->EnableWindow(field.enabled);
        if (CWnd* pSpin = GetDlgItem(field.spin))
            pSpin->EnableWindow(field.enabled);
    }
}

// Writes *pValue only on success, so an empty edit or a lone minus sign leaves the stored number
// as it was. With steps from 2 to 256, typing 128 fails at "1" and stores 12, then 128. The limits
// must fit a SHORT, since the cast relies on the range test.
BOOL CFillGradient::ReadNumber(int nEdit, int nMin, int nMax, SHORT* pValue) const
{
    BOOL bNumber = FALSE;
    const int value = static_cast<int>(GetDlgItemInt(nEdit, &bNumber, TRUE));
    if (!bNumber || value < nMin || value > nMax)
        return FALSE;
    *pValue = static_cast<SHORT>(value);
    return TRUE;
}

// Goes on after a bad field, so the valid ones are still stored. The order is steps, angle,
// vertical, horizontal: bad steps together with a bad horizontal offset give kBadHorizontal.
// Fields the kind does not use are skipped and keep their stored values.
int CFillGradient::ReadControls()
{
    int result = kAllValid;
    if (!ReadNumber(kSteps, m_nMinSteps, m_nMaxSteps, &m_fill.gradientSteps))
        result = kBadSteps;
    const LONG kind = m_fill.subKind;
    if (kind != FillRecord::kRadial && !ReadNumber(kAngle, m_nMinAngle, m_nMaxAngle, &m_fill.gradientAngle))
        result = kBadAngle;
    if (kind != FillRecord::kLinear && !ReadNumber(kVertical, m_nMinOffset, m_nMaxOffset, &m_fill.centerOffsetY))
        result = kBadVertical;
    if (kind != FillRecord::kLinear && kind != FillRecord::kCenterLinear &&
        !ReadNumber(kHorizontal, m_nMinOffset, m_nMaxOffset, &m_fill.centerOffsetX))
        result = kBadHorizontal;
    return result;
}

void CFillGradient::RefreshSample()
{
    if (!m_sample.IsWindow())
        return;
    // Set before the fields are checked, so the page counts as changed even while a number is
    // invalid.
    SetModified(TRUE);
    if (ReadControls() != kAllValid)
        return;
    m_sample.SetFill(m_fill);
    m_sample.InvalidateRect(nullptr);
    // Paints at once instead of waiting for the message queue, so the preview keeps up with a spin
    // button held down.
    m_sample.UpdateWindow();
}

// The number is stored before the other fields are checked; a bad one among them holds back the
// preview but does not undo this store.
void CFillGradient::StoreNumber(int nEdit, int nMin, int nMax, SHORT* pValue)
{
    if (ReadNumber(nEdit, nMin, nMax, pValue))
        RefreshSample();
}

void CFillGradient::OnSelchangeType()
{
    if (m_pTypeBox == nullptr || m_pTypeBox->GetCurSel() < 0)
        return;
    // Leaving the multicolour gradient for a two-colour kind leaves its stops behind.
    m_fill.FreeStopBlock();
    m_fill.subKind = m_pTypeBox->GetCurSel();
    // RefreshSample now reads by the new kind: going from radial to linear takes in the angle
    // edit, which OnChangeAngle ignored until then.
    EnableForKind(m_fill.subKind);
    RefreshSample();
}

void CFillGradient::OnChangeAngle()
{
    if (m_fill.subKind != FillRecord::kRadial)
        StoreNumber(kAngle, m_nMinAngle, m_nMaxAngle, &m_fill.gradientAngle);
}

void CFillGradient::OnChangeSteps() { StoreNumber(kSteps, m_nMinSteps, m_nMaxSteps, &m_fill.gradientSteps); }

void CFillGradient::OnChangeHorizontal()
{
    if (m_fill.subKind != FillRecord::kLinear && m_fill.subKind != FillRecord::kCenterLinear)
        StoreNumber(kHorizontal, m_nMinOffset, m_nMaxOffset, &m_fill.centerOffsetX);
}

void CFillGradient::OnChangeVertical()
{
    if (m_fill.subKind != FillRecord::kLinear)
        StoreNumber(kVertical, m_nMinOffset, m_nMaxOffset, &m_fill.centerOffsetY);
}

void CFillGradient::OnFromArrow()
{
    if (!ChooseColorAt(kFromArrow, &m_fill.secondColour))
        return;
    m_fromSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor,
                             reinterpret_cast<LPARAM>(&m_fill.secondColour));
    RefreshSample();
}

void CFillGradient::OnToArrow()
{
    if (!ChooseColorAt(kToArrow, &m_fill.colour))
        return;
    m_toSample.SendMessage(ColorMessages::kSetSample, CSampleButton::kColor, reinterpret_cast<LPARAM>(&m_fill.colour));
    RefreshSample();
}

// The base handling comes first; the refresh then takes its numbers from the edits, not from nPos.
void CFillGradient::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CFillPage::OnVScroll(nSBCode, nPos, pScrollBar);
    RefreshSample();
}
