/*
 * Edits the numbering preset that CurrentFormat() returns: each change handler writes one field of
 * it and then calls UpdateSample. The lowest and highest start number depend on the style, so
 * SetStartRange has to run before a start is clamped or shown. Filling a control from code raises
 * the same change handlers as typing does, so the Show methods save what they display and put it
 * back afterwards.
 */
#include "dialogs/NumberingDlg.h"

#include <cstring>

#include "core/DrawUtils.h"
#include "dialogs/FixedText.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/Edit.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

const CListFormatDlg::Controls kNumberingControls = {
    CNumberingDlg::kGridPlace,  CNumberingDlg::kSamplePlace, CNumberingDlg::kNumberEdit,
    CNumberingDlg::kNumberSpin, CNumberingDlg::kNumberUnit,  CNumberingDlg::kTextEdit,
    CNumberingDlg::kTextSpin,   CNumberingDlg::kTextUnit,    "List indent is limited from %d to %d",
    CNumberingDlg::kFontButton, "1,2, a, b, A,B, I,II..."};

// A position in this list is stored unchanged as the format's symbol, from which CDrawUtils makes
// the number text, so reordering the names would change what they select.
const char* const kNumberingStyleNames[CNumberingDlg::kStyleCount] = {
    "1, 2, 3, ...", "a, b, c, ...", "A, B, C, ...", "i, ii, iii, ...", "I, II, III, ..."};

// The characters around a number: three at most, as the record keeps them with their end.
constexpr int kNumberingAffixLength = 3;

}  // namespace

// The range 1258 to 1260 takes in both indent edits and the spin between them, which sends no
// EN_CHANGE.
BEGIN_MESSAGE_MAP(CNumberingDlg, CListFormatDlg)
    ON_BN_CLICKED(kNoneButton, OnNone)
    ON_BN_CLICKED(kFontButton, OnFont)
    ON_CONTROL_RANGE(EN_CHANGE, kNumberEdit, kTextEdit, OnIndentTextChange)
    ON_CBN_SELCHANGE(kStyleList, OnStyleChange)
    ON_EN_CHANGE(kStartEdit, OnStartChange)
    ON_EN_CHANGE(kPrefixEdit, OnPrefixChange)
    ON_EN_CHANGE(kSuffixEdit, OnSuffixChange)
END_MESSAGE_MAP()

CNumberingDlg::CNumberingDlg(CWnd* pParent)
    : CListFormatDlg(kTemplateId, CTextDialogServices::kNumbers, m_numberGrid, m_numberSample, kNumberingControls,
                     pParent)
{
    // The base constructor received references to the grid and the sample before either was
    // constructed, so work on them has to wait for this body.
    LoadGridPresets();
}

BOOL CNumberingDlg::OnInitDialog()
{
    // Resetting first keeps entries already in the list from shifting the positions that are
    // stored as styles.
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kStyleList))) {
        pList->ResetContent();
        for (const char* name : kNumberingStyleNames)
            pList->AddString(name);
    }
    for (int edit : {kPrefixEdit, kSuffixEdit})
        if (auto* pEdit = static_cast<CEdit*>(GetDlgItem(edit)))
            pEdit->LimitText(kNumberingAffixLength);
    return CListFormatDlg::OnInitDialog();
}

// ---- The start number ---------------------------------------------------------------------

void CNumberingDlg::SetStartRange()
{
    // The range follows from the symbol, so this has to run again whenever the style changes.
    CDrawUtils::GetNumberingRange(m_nLowestStart, m_nHighestStart, CurrentFormat().symbol);
}

int CNumberingDlg::ParsedStart()
{
    CString text;
    GetDlgItemText(kStartEdit, text);
    // The parse depends on the current style and the clamp on the range last set. Were the range 0
    // to 25, a parsed 30 would come back as 25 and a -1 as 0.
    const int start = CDrawUtils::ParseNumberingText(CurrentFormat(), text);
    // A letter of the other case or a number past the style's last item would be stored as an
    // index the style has no text for.
    return start < m_nLowestStart ? m_nLowestStart : (start > m_nHighestStart ? m_nHighestStart : start);
}

void CNumberingDlg::ShowStart()
{
    BulletFormat& format = CurrentFormat();
    // Setting the spin and the text reports back through the change handlers.
    const WORD start = format.startNumber;
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kStartSpin))) {
        // The range goes in before the position, because a spin control forces a new position into
        // the range it has at that moment.
        pSpin->SetRange32(m_nLowestStart, m_nHighestStart);
        pSpin->SetPos32(start);
    }
    SetDlgItemText(kStartEdit, CDrawUtils::GetNumberingText(format, start));
    // OnStartChange has by now rewritten the number from the edit's text; this puts back the value
    // that was shown.
    format.startNumber = start;
}

void CNumberingDlg::ShowPresetControls()
{
    const BulletFormat& format = CurrentFormat();
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kStyleList)))
        pList->SetCurSel(format.symbol < kStyleCount ? format.symbol : 0);
    // The whole record is copied, since the first text set below already makes a handler write
    // into the preset.
    const BulletFormat shown = format;
    // The length is bounded by the field, so a prefix that fills all its bytes without an end mark
    // is not read past.
    SetDlgItemText(kPrefixEdit, CString(shown.prefix, static_cast<int>(strnlen(shown.prefix, sizeof shown.prefix))));
    SetDlgItemText(kSuffixEdit, CString(shown.suffix, static_cast<int>(strnlen(shown.suffix, sizeof shown.suffix))));
    // The texts above went through the change handlers; the preset keeps its own bytes.
    CurrentFormat() = shown;
    SetStartRange();
    ShowStart();
}

void CNumberingDlg::OnStyleChange()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kStyleList));
    const int style = pList ? pList->GetCurSel() : -1;
    // GetCurSel gives -1 when nothing is selected.
    if (style < 0 || style >= kStyleCount)
        return;
    BulletFormat& format = CurrentFormat();
    format.symbol = static_cast<WORD>(style);
    SetStartRange();
    // A start past the new style's end moves to its last item: 40 becomes 26 if the highest is 26.
    // ShowStart stores back the number it shows, so this comes first.
    if (format.startNumber > m_nHighestStart)
        format.startNumber = static_cast<WORD>(m_nHighestStart);
    ShowStart();
    UpdateSample();
}

void CNumberingDlg::OnStartChange()
{
    CurrentFormat().startNumber = static_cast<WORD>(ParsedStart());
    // Only the spin follows the typing; setting the edit's text here would raise this handler
    // again.
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kStartSpin)))
        pSpin->SetPos32(CurrentFormat().startNumber);
    UpdateSample();
}

void CNumberingDlg::OnOtherSpin(int nId, int nPos)
{
    if (nId != kStartSpin)
        return;
    BulletFormat& format = CurrentFormat();
    format.startNumber = static_cast<WORD>(nPos);
    SetDlgItemText(kStartEdit, CDrawUtils::GetNumberingText(format, nPos));
    // Setting the text ran OnStartChange, which stored the parsed and clamped text; the spin's own
    // position is what counts.
    format.startNumber = static_cast<WORD>(nPos);
}

// ---- The characters around the number -----------------------------------------------------

void CNumberingDlg::TakeAffix(int nEdit, char (&affix)[4])
{
    CString text;
    GetDlgItemText(nEdit, text);
    // The parameter is a reference to an array of four, so sizeof gives the field's full size and
    // not that of a pointer.
    CFixedText::Copy(affix, sizeof affix, text.GetString());
}

void CNumberingDlg::OnPrefixChange()
{
    TakeAffix(kPrefixEdit, CurrentFormat().prefix);
    UpdateSample();
}

void CNumberingDlg::OnSuffixChange()
{
    TakeAffix(kSuffixEdit, CurrentFormat().suffix);
    UpdateSample();
}

// ---- Closing ------------------------------------------------------------------------------

void CNumberingDlg::TakeListControls()
{
    BulletFormat& format = CurrentFormat();
    TakeAffix(kPrefixEdit, format.prefix);
    TakeAffix(kSuffixEdit, format.suffix);
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kStyleList))) {
        // With no selection the symbol stays as it was.
        const int style = pList->GetCurSel();
        if (style >= 0 && style < kStyleCount)
            format.symbol = static_cast<WORD>(style);
    }
}

void CNumberingDlg::TakeStartNumber()
{
    // The style may just have been taken from the list, so the range is worked out anew before the
    // start is clamped to it.
    SetStartRange();
    m_format.bullet.startNumber = static_cast<WORD>(ParsedStart());
}

void CNumberingDlg::TakeChosenFont(const LOGFONT& font, COLORREF colour)
{
    // The font goes in field by field, which leaves the symbol, start number, prefix and suffix
    // alone.
    BulletFormat& format = CurrentFormat();
    format.size = font.lfHeight;
    format.fontStyle = StyleFlagsOfFont(font);
    format.charSet = font.lfCharSet;
    format.pitchAndFamily = font.lfPitchAndFamily;
    CFixedText::Copy(format.faceName, sizeof format.faceName, font.lfFaceName);
    format.colour = colour;
}
