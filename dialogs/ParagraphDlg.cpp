/*
 * Edits a paragraph's alignment, indents and spacing as decimal values in the current unit or in
 * points. LoadFormat converts from twips before the dialog is shown, and StoreFormat converts back
 * and needs the same nUnitTwips. Info ties a field to its edit, spin, value, flag and limit, so
 * one set of handlers serves the four fields. m_dwFlags records which values were known on loading
 * or changed since, and ends up as the format's mask. OnOK checks the texts once more before
 * closing.
 */
#include "dialogs/ParagraphDlg.h"

#include <cstdlib>

#include "app/res/resource.h"
#include "core/ParaFormat.h"
#include "dialogs/MeasurementText.h"
#include "dialogs/PickerServices.h"
#include "dialogs/TextDialogServices.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

constexpr int kParagraphAlignmentCount = 5;
// The position in this table is the selection index of the alignment list, so the two must keep
// the same order.
const WORD kParagraphAlignments[kParagraphAlignmentCount] = {1, 2, 4, 8, 16};

int ParagraphAlignmentIndex(WORD alignment)
{
    for (int i = 0; i < kParagraphAlignmentCount; ++i)
        if (kParagraphAlignments[i] == alignment)
            return i;
    // An alignment outside the table shows as the first entry.
    return 0;
}

LONG ParagraphTwips(double value, double unit)
{
    // The cast cuts the fraction off: 0.333 at 1440 twips a unit is 479.52 and becomes 479.
    return static_cast<LONG>(unit * value);
}

}  // namespace

BEGIN_MESSAGE_MAP(CParagraphDlg, CDialog)
    ON_CBN_SELCHANGE(kAlignmentList, OnAlignmentChange)
    ON_CBN_SELCHANGE(kSpecialList, OnSpecialChange)
    ON_CONTROL_RANGE(EN_CHANGE, kLeftEdit, kSpecialEdit, OnFieldTextChange)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CParagraphDlg::CParagraphDlg(CWnd* pParent) : CDialog(kTemplateId, pParent)
{
    const bool inches = CTextDialogServices::Get().GetCurrentUnit() == 0;
    // With 20 steps a unit one spin click is 0.05, with 50 steps 0.02.
    m_dMaxIndent = inches ? 10.0 : 25.0;
    m_dStepsPerUnit = inches ? 20.0 : 50.0;
}

// ---- Formats ------------------------------------------------------------------------------

void CParagraphDlg::LoadFormat(const ParaFormat& format, const BOOL* pValid, int nUnitTwips)
{
    const double unit = nUnitTwips;
    // pValid holds six entries: alignment, left, right, first line, space before, space after. A
    // false entry leaves its flag clear, which ShowField turns into a blank.
    m_dwFlags = 0;
    m_nAlignment = -1;
    if (pValid[0]) {
        m_nAlignment = ParagraphAlignmentIndex(format.alignment);
        m_dwFlags |= kAlignmentSet;
    }
    m_dLeftIndent = pValid[1] ? format.leftIndent / unit : 0.0;
    m_dRightIndent = pValid[2] ? format.rightIndent / unit : 0.0;
    m_nSpecial = -1;
    m_dSpecialAmount = 0.0;
    if (pValid[3]) {
        const LONG first = format.firstLineIndent;
        // The sign becomes the list choice and the amount stays positive: -360 twips at 1440 a
        // unit gives choice 2 and 0.25. StoreFormat puts the sign back.
        m_nSpecial = first == 0 ? 0 : (first > 0 ? 1 : 2);
        m_dSpecialAmount = std::labs(first) / unit;
    }
    // Spacing is in points of 20 twips whatever the unit, so 240 twips show as 12.
    m_dSpaceBefore = pValid[4] ? format.spaceBefore / 20.0 : 0.0;
    // None of the fields in Info points at this value; StoreFormat writes it back from here.
    m_dSpaceAfter = pValid[5] ? format.spaceAfter / 20.0 : 0.0;
    const unsigned flags[6] = {kAlignmentSet, kLeftSet, kRightSet, kFirstLineSet, kSpaceBeforeSet, kSpaceAfterSet};
    for (int i = 1; i < 6; ++i)
        if (pValid[i])
            m_dwFlags |= flags[i];
}

void CParagraphDlg::StoreFormat(ParaFormat& format, int nUnitTwips) const
{
    const double unit = nUnitTwips;
    // With no selection (-1) the format keeps its own alignment, and likewise its first line
    // indent below.
    if (m_nAlignment >= 0 && m_nAlignment < kParagraphAlignmentCount)
        format.alignment = kParagraphAlignments[m_nAlignment];
    format.leftIndent = ParagraphTwips(m_dLeftIndent, unit);
    format.rightIndent = ParagraphTwips(m_dRightIndent, unit);
    if (m_nSpecial == 0)
        format.firstLineIndent = 0;
    else if (m_nSpecial == 1)
        format.firstLineIndent = ParagraphTwips(m_dSpecialAmount, unit);
    else if (m_nSpecial == 2)
        format.firstLineIndent = -ParagraphTwips(m_dSpecialAmount, unit);
    format.spaceBefore = ParagraphTwips(m_dSpaceBefore, 20.0);
    format.spaceAfter = ParagraphTwips(m_dSpaceAfter, 20.0);
    // Indents and spacing are written even when unknown, as 0, so a reader of the format needs the
    // mask to tell which values count.
    format.mask = m_dwFlags;
}

// ---- Fields -------------------------------------------------------------------------------

CParagraphDlg::FieldInfo CParagraphDlg::Info(int nField)
{
    // The value member points into this dialog, so writing through it changes the field. The
    // default also answers for kNoField, so callers rule that out first.
    switch (nField) {
    case kLeftField:
        return {kLeftEdit, kLeftSpin, &m_dLeftIndent, kLeftSet, m_dMaxIndent, m_dStepsPerUnit, "%2.3f",
                "Indent is limited from %2.3f to %2.3f"};
    case kRightField:
        return {kRightEdit, kRightSpin, &m_dRightIndent, kRightSet, m_dMaxIndent, m_dStepsPerUnit, "%2.3f",
                "Indent is limited from %2.3f to %2.3f"};
    case kSpecialField:
        return {kSpecialEdit, kSpecialSpin, &m_dSpecialAmount, kFirstLineSet, m_dMaxIndent, m_dStepsPerUnit, "%2.3f",
                "Offset is limited from %2.3f to %2.3f"};
    default:
        return {kSpaceBeforeEdit, kSpaceBeforeSpin, &m_dSpaceBefore, kSpaceBeforeSet, m_dMaxSpace, m_dStepsPerPoint,
                "%3.2f", "Space before is limited from %3.2f to %3.2f"};
    }
}

int CParagraphDlg::FieldOfControl(int nId) const
{
    switch (nId) {
    case kLeftEdit:
    case kLeftSpin:
        return kLeftField;
    case kRightEdit:
    case kRightSpin:
        return kRightField;
    case kSpecialEdit:
    case kSpecialSpin:
        return kSpecialField;
    case kSpaceBeforeEdit:
    case kSpaceBeforeSpin:
        return kSpaceBeforeField;
    default:
        return kNoField;
    }
}

double CParagraphDlg::ValueOfText(const FieldInfo& info, const CString& text) const
{
    // A field still showing its value keeps it whole, not as rounded for the eye.
    CString unchanged;
    // 1000 twips at 1440 a unit are 0.69444 and show as "0.694". Parsing that text would give
    // 999.36 twips, cut to 999, though nothing was edited.
    unchanged.Format(info.format, *info.value);
    return text == unchanged ? *info.value : std::strtod(text, nullptr);
}

void CParagraphDlg::ShowField(int nField, bool bWithText)
{
    const FieldInfo info = Info(nField);
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(info.spin))) {
        // The range goes first because a spin limits its position to its range. At 20 steps a unit
        // and a limit of 10 the range is 0 to 200, and 0.5 stands at 10.
        pSpin->SetRange32(0, static_cast<int>(info.limit * info.steps));
        pSpin->SetPos32(static_cast<int>(*info.value * info.steps));
    }
    // While the user types, the spin follows but the text is left alone, so the caret stays put.
    if (!bWithText)
        return;
    CString text = " ";
    if (m_dwFlags & info.flag)
        text.Format(info.format, *info.value);
    // Where this raises OnFieldTextChange, the blank is ignored there and a formatted value is
    // recognised as unchanged, so full precision survives.
    SetDlgItemText(info.edit, text);
}

void CParagraphDlg::UpdateAmountTexts()
{
    for (int field = kLeftField; field <= kSpaceBeforeField; ++field)
        ShowField(field, true);
}

void CParagraphDlg::FillList(int nList, unsigned nStringId, int nSelection)
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(nList));
    if (!pList)
        return;
    CPickerServices::Get().FillComboFromString(pList, nStringId);
    // -1 stands for an unknown value and leaves the list without a selection.
    if (nSelection != -1)
        pList->SetCurSel(nSelection);
}

BOOL CParagraphDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    const CString unit = CTextDialogServices::Get().GetCurrentUnitName();
    for (int label : {kLeftUnit, kRightUnit, kSpecialUnit})
        SetDlgItemText(label, unit);
    FillList(kSpecialList, IDS_INDENT_SPECIALS, m_nSpecial);
    FillList(kAlignmentList, IDS_PARAGRAPH_ALIGNMENTS, m_nAlignment);
    UpdateAmountTexts();
    CTextDialogServices::Get().PlaceBesideSelection(this);
    return result;
}

// ---- Changes ------------------------------------------------------------------------------

void CParagraphDlg::OnAlignmentChange()
{
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kAlignmentList)))
        m_nAlignment = pList->GetCurSel();
    // A pick counts as set even when the alignment was unknown on loading, so it enters the mask.
    m_dwFlags |= kAlignmentSet;
}

void CParagraphDlg::OnSpecialChange()
{
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kSpecialList)))
        m_nSpecial = pList->GetCurSel();
    m_dwFlags |= kFirstLineSet;
    if (m_nSpecial == 0)
        m_dSpecialAmount = 0.0;
}

void CParagraphDlg::OnFieldTextChange(UINT nId)
{
    const int field = FieldOfControl(static_cast<int>(nId));
    if (field == kNoField)
        return;
    CString text;
    GetDlgItemText(static_cast<int>(nId), text);
    // A single blank is what an unknown value shows: no value typed yet.
    if (text.GetLength() == 0 || text == " ")
        return;
    const FieldInfo info = Info(field);
    const double value = ValueOfText(info, text);
    // A value out of range is ignored while typing and the last good one stays; the message waits
    // for OnOK.
    if (value < 0.0 || value > info.limit)
        return;
    *info.value = value;
    m_dwFlags |= info.flag;
    ShowField(field, false);
}

void CParagraphDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL || pScrollBar == nullptr)
        return;
    // A spin sends its scroll messages with itself as the scroll bar, so its id leads to the
    // field.
    const int field = FieldOfControl(pScrollBar->GetDlgCtrlID());
    auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(pScrollBar->GetDlgCtrlID()));
    if (field == kNoField || pSpin == nullptr)
        return;
    // The position turns back into a value: 7 at 20 steps a unit is 0.35. The flag is set as well,
    // so a spin click gives an unknown field a value.
    const FieldInfo info = Info(field);
    *info.value = pSpin->GetPos32() / info.steps;
    m_dwFlags |= info.flag;
    CString text;
    text.Format(info.format, *info.value);
    SetDlgItemText(info.edit, text);
}

// ---- Checking -----------------------------------------------------------------------------

int CParagraphDlg::Validate()
{
    // Stops at the first field that fails, by which time earlier fields have stored their values.
    // Flags are not touched here, so an unknown field stays out of the mask.
    for (int field = kLeftField; field <= kSpaceBeforeField; ++field) {
        const FieldInfo info = Info(field);
        CString text;
        GetDlgItemText(info.edit, text);
        // An empty field passes and keeps its last value.
        if (text.IsEmpty())
            continue;
        if (!MeasurementText::HasNoLetter(text)) {
            AfxMessageBox("This is not a valid measurement.", MB_OK);
            return field;
        }
        const double value = ValueOfText(info, text);
        if (value < 0.0 || value > info.limit)
            return field;
        *info.value = value;
    }
    return kNoField;
}

void CParagraphDlg::ShowLimitMessage(int nField)
{
    const FieldInfo info = Info(nField);
    CString message;
    message.Format(info.message, 0.0, info.limit);
    AfxMessageBox(message, MB_OK);
    if (CWnd* pEdit = GetDlgItem(info.edit))
        GotoDlgCtrl(pEdit);
}

void CParagraphDlg::OnOK()
{
    const int field = Validate();
    if (field != kNoField) {
        ShowLimitMessage(field);
        // Returning before the base OnOK keeps the dialog open, with the focus moved to the
        // failing field.
        return;
    }
    CDialog::OnOK();
}
