/*
 * Edits the list format of a paragraph: a preset from a grid, a marker indent and a text indent,
 * with a live sample. SetParagraphFormat loads m_format, the selection and the indents before the
 * dialog opens. While it is open, grid picks, spins and typing change the members and end in
 * UpdateSample. OK validates the boxes and writes the result and its mask into m_format, while
 * SavePresets stores the cells as presets. Indents are held as doubles in the user's unit and
 * turned into twips at the end.
 */
#include "dialogs/ListFormatDlg.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/DrawUtils.h"
#include "dialogs/BulletGridWnd.h"
#include "dialogs/BulletSampleWnd.h"
#include "dialogs/MeasurementText.h"
#include "dialogs/PickerServices.h"
#include "dialogs/Placeholder.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// The list settings a paragraph of any kind carries, the indents and the list itself.
constexpr DWORD kListResultMask = ParaFormat::kMaskLeftIndent | ParaFormat::kMaskFirstLineIndent |
                                  ParaFormat::kMaskListKind | ParaFormat::kMaskBullet;

}  // namespace

BEGIN_MESSAGE_MAP(CListFormatDlg, CDialog)
    ON_MESSAGE(CGridPickerWnd::kPickedMessage, OnPresetPicked)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CListFormatDlg::CListFormatDlg(UINT nTemplateId, CTextDialogServices::ListKind kind, CBulletGridWnd& grid,
                               CBulletSampleWnd& sample, const Controls& controls, CWnd* pParent)
    : CDialog(nTemplateId, pParent), m_kind(kind), m_grid(grid), m_sample(sample), m_controls(controls)
{
    CTextDialogServices& services = CTextDialogServices::Get();
    m_format = services.GetDefaultParaFormat();
    const bool inches = services.GetCurrentUnit() == 0;
    // 0.635 is 0.25 inch in centimetres.
    m_dTextIndent = inches ? 0.25 : 0.635;
    m_dLowest = inches ? -10.0 : -25.0;
    m_dHighest = inches ? 10.0 : 25.0;
    // Spin steps per unit: 20 makes a step 0.05, 10 makes it 0.1.
    m_dScale = inches ? 20.0 : 10.0;
}

void CListFormatDlg::LoadGridPresets()
{
    // The grid shows the application's presets as they are now.
    CTextDialogServices& services = CTextDialogServices::Get();
    // The cells are copies, so edits in the dialog reach the application's presets only through
    // SavePresets.
    for (int i = 0; i < CTextDialogServices::kPresetCount; ++i)
        m_grid.m_cells[i] = services.GetListPreset(m_kind, i).bullet;
}

// ---- The format it opens on ---------------------------------------------------------------

int CListFormatDlg::FindMatchingPreset(const ParaFormat& format) const
{
    CTextDialogServices& services = CTextDialogServices::Get();
    // The first pass wants the same bullet and both indents equal; the looser pass runs only when
    // no preset matches exactly.
    for (int i = 0; i < CTextDialogServices::kPresetCount; ++i) {
        const ListPreset preset = services.GetListPreset(m_kind, i);
        if (CDrawUtils::IsSameBulletFormat(preset.bullet, format.bullet) &&
            preset.firstIndent == format.firstLineIndent && preset.secondIndent == format.leftIndent)
            return i;
    }
    // Else the preset of the same face and the same character or numbering style.
    for (int i = 0; i < CTextDialogServices::kPresetCount; ++i) {
        const ListPreset preset = services.GetListPreset(m_kind, i);
        if (std::strncmp(preset.bullet.faceName, format.bullet.faceName, sizeof(preset.bullet.faceName)) == 0 &&
            preset.bullet.symbol == format.bullet.symbol)
            return i;
    }
    return services.GetCurrentListPreset(m_kind);
}

void CListFormatDlg::SetIndentsFromParagraph(const ParaFormat& format)
{
    const double unit = CTextDialogServices::Get().GetCurrentUnitTwips();
    const LONG left = format.leftIndent;
    const LONG first = format.firstLineIndent;
    // The first-line indent is relative to the left indent. With left 720 and first -360 twips the
    // marker stands at 360, which is 0.25 inch, and the text at 0.5.
    LONG marker = left + first;
    // A hanging indent larger than the left one would put the marker outside the margin: 200 and
    // -360 give -160, taken as 0.
    if (first < 0 && marker < 0)
        marker = 0;
    m_dListIndent = marker / unit;
    m_dTextIndent = left / unit;
}

void CListFormatDlg::SetParagraphFormat(const ParaFormat& format)
{
    m_format = format;
    CTextDialogServices& services = CTextDialogServices::Get();
    const int current = services.GetCurrentListPreset(m_kind);
    // A paragraph already in this kind of list keeps its own look and indents; the cases below
    // start from the current preset.
    if (format.listKind == m_kind) {
        m_grid.m_nSelection = FindMatchingPreset(format);
        SetIndentsFromParagraph(format);
    } else if (format.listKind == 0 && m_kind == CTextDialogServices::kBullets) {
        // A paragraph without a list starts its bullet at the margin and its text a little in.
        m_grid.m_nSelection = current;
        m_dListIndent = 0.0;
        m_dTextIndent = 120.0 / services.GetCurrentUnitTwips();
    } else if (format.listKind <= 2) {
        m_grid.m_nSelection = current;
        SetIndentsFromParagraph(format);
    } else {
        // Other list kinds leave the selection and indents as they were; only m_format has been
        // taken over.
        return;
    }
    if (m_kind == CTextDialogServices::kNumbers) {
        // The numbered list starts from the preset, not from what the paragraph had.
        m_format.listKind = CTextDialogServices::kNumbers;
        // CurrentFormat depends on the selection, so this must follow the branches that set it.
        m_format.bullet = CurrentFormat();
    }
}

void CListFormatDlg::SavePresets()
{
    CTextDialogServices& services = CTextDialogServices::Get();
    // The bullets differ by cell, but all presets get the same two indents from m_format.
    for (int i = 0; i < CTextDialogServices::kPresetCount; ++i) {
        ListPreset preset;
        preset.bullet = m_grid.m_cells[i];
        preset.firstIndent = m_format.firstLineIndent;
        preset.secondIndent = m_format.leftIndent;
        services.SetListPreset(m_kind, i, preset);
    }
    services.SetCurrentListPreset(m_kind, m_grid.m_nSelection);
}

// ---- Opening ------------------------------------------------------------------------------

int CListFormatDlg::IndentToSpinPos(double value) const
{
    // Positions count from the lowest indent, so they are never negative within the range: 0.25
    // inch becomes (0.25 + 10) * 20 = 205. The cast drops fractions, so 0.635 on the ten-step
    // scale gives 256, which SpinPosToIndent turns back into 0.6.
    return static_cast<int>((value - m_dLowest) * m_dScale);
}

double CListFormatDlg::SpinPosToIndent(int nPos) const
{
    return nPos / m_dScale + m_dLowest;
}

void CListFormatDlg::CreateOver(CWnd& window, int nPlace)
{
    CRect rect;
    // Without its placeholder the window is not created, which is why UpdateSample tests the
    // handles.
    if (!CPlaceholder::Take(this, nPlace, rect))
        return;
    // The grid needs its cell sizes before it is created; the sample does not.
    if (&window == static_cast<CWnd*>(&m_grid))
        m_grid.SetupGrid(rect, m_grid.m_nSelection, 0, 0, FALSE);
    window.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, this, static_cast<UINT>(nPlace));
}

void CListFormatDlg::ShowIndent(int nEdit, int nSpin, double value)
{
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(nSpin))) {
        pSpin->SetRange32(IndentToSpinPos(m_dLowest), IndentToSpinPos(m_dHighest));
        pSpin->SetPos32(IndentToSpinPos(value));
    }
    CString text;
    text.Format("%3.3f", std::fabs(value));
    SetDlgItemText(nEdit, text);
}

BOOL CListFormatDlg::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    CTextDialogServices& services = CTextDialogServices::Get();
    const CString unit = services.GetCurrentUnitName();
    SetDlgItemText(m_controls.listUnit, unit);
    SetDlgItemText(m_controls.textUnit, unit);
    if (CWnd* pFont = GetDlgItem(m_controls.fontButton))
        pFont->EnableWindow(services.CanChooseCharFormat());
    CreateOver(m_grid, m_controls.grid);
    // Set before creation, so the first paint has a format to show.
    m_sample.SetSample(&CurrentFormat(), m_dListIndent, m_dTextIndent);
    CreateOver(m_sample, m_controls.sample);
    // Setting an edit's text sends a change notification, and OnIndentTextChange would then store
    // what the box shows, without the sign. The copies bring the values back afterwards.
    const double listIndent = m_dListIndent;
    const double textIndent = m_dTextIndent;
    ShowPresetControls();
    ShowIndent(m_controls.listEdit, m_controls.listSpin, listIndent);
    ShowIndent(m_controls.textEdit, m_controls.textSpin, textIndent);
    // The boxes show the magnitudes; the values stay those the format gave.
    m_dListIndent = listIndent;
    m_dTextIndent = textIndent;
    UpdateSample();
    services.PlaceBesideSelection(this);
    return result;
}

// ---- Changes ------------------------------------------------------------------------------

BulletFormat& CListFormatDlg::CurrentFormat()
{
    // The mask keeps the index from 0 to 3 whatever the selection is, so 5 reads cell 1. The
    // result is a reference into the grid, so changes made through it alter the cell itself.
    return m_grid.m_cells[m_grid.m_nSelection & 3];
}

void CListFormatDlg::UpdateSample()
{
    m_sample.SetSample(&CurrentFormat(), m_dListIndent, m_dTextIndent);
    if (m_sample.GetSafeHwnd()) {
        m_sample.Invalidate();
        // The sample is repainted at once, while the grid below waits for its next paint message.
        m_sample.UpdateWindow();
    }
    if (m_grid.GetSafeHwnd())
        m_grid.Invalidate();
}

void CListFormatDlg::OnFont()
{
    CTextDialogServices& services = CTextDialogServices::Get();
    CPickerServices& pickers = CPickerServices::Get();
    const BulletFormat& format = CurrentFormat();
    CharFormat chosen = services.CharFormatFromLogFont(pickers.MakeBulletLogFont(format), format.colour);
    // A cancelled font choice leaves the cell untouched.
    if (!services.ChooseCharFormat(this, chosen, m_controls.fontSample))
        return;
    // Through the text's own font: a raised or lowered character comes out smaller, and the
    // marker is never underlined or struck out.
    TakeChosenFont(pickers.MakeLogFont(chosen), chosen.colour);
    UpdateSample();
}

DWORD CListFormatDlg::StyleFlagsOfFont(const LOGFONT& font)
{
    // Bold means a weight of exactly 700, so 600 does not count. A bold italic font gives 0x3.
    return (font.lfWeight == 700 ? 0x1u : 0u) | (font.lfItalic ? 0x2u : 0u) | (font.lfUnderline ? 0x4u : 0u) |
           (font.lfStrikeOut ? 0x8u : 0u);
}

LRESULT CListFormatDlg::OnPresetPicked(WPARAM, LPARAM)
{
    ShowPresetControls();
    UpdateSample();
    return 1;
}

void CListFormatDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // The end of a scroll brings no new position, and a message without a control is an ordinary
    // window scroll.
    if (nSBCode == SB_ENDSCROLL || pScrollBar == nullptr)
        return;
    const int id = pScrollBar->GetDlgCtrlID();
    auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(id));
    if (pSpin == nullptr)
        return;
    // The position is read from the spin itself, not from the message.
    const int pos = pSpin->GetPos32();
    double* pValue = id == m_controls.listSpin ? &m_dListIndent : (id == m_controls.textSpin ? &m_dTextIndent : nullptr);
    if (pValue == nullptr) {
        // Spins other than the two indent ones are left to OnOtherSpin.
        OnOtherSpin(id, pos);
        UpdateSample();
        return;
    }
    *pValue = SpinPosToIndent(pos);
    // Held in a local because setting the text below can re-enter OnIndentTextChange, which would
    // overwrite the field with the rounded text.
    const double value = *pValue;
    CString text;
    text.Format("%3.3f", value);
    SetDlgItemText(id == m_controls.listSpin ? m_controls.listEdit : m_controls.textEdit, text);
    *pValue = value;
    UpdateSample();
}

void CListFormatDlg::OnIndentTextChange(UINT nId)
{
    double* pValue = static_cast<int>(nId) == m_controls.listEdit
                         ? &m_dListIndent
                         : (static_cast<int>(nId) == m_controls.textEdit ? &m_dTextIndent : nullptr);
    if (pValue == nullptr)
        return;
    CString text;
    GetDlgItemText(static_cast<int>(nId), text);
    // Text that does not start with a number, an empty box included, reads as 0.
    const double value = std::strtod(text, nullptr);
    // While the user is still typing, a value out of range is ignored silently; OK is what reports
    // it.
    if (value < m_dLowest || value > m_dHighest)
        return;
    *pValue = value;
    const int spin = pValue == &m_dListIndent ? m_controls.listSpin : m_controls.textSpin;
    // Keeps the spin in step, so its next click continues from the typed value.
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(spin)))
        pSpin->SetPos32(IndentToSpinPos(value));
    UpdateSample();
}

// ---- Closing ------------------------------------------------------------------------------

int CListFormatDlg::ReadIndent(int nEdit, double shown, LONG& twips) const
{
    CString text;
    GetDlgItemText(nEdit, text);
    // Returns 1 for text with letters, 2 for a value out of range and 0 for success; twips is
    // written only on success.
    if (!MeasurementText::HasNoLetter(text)) {
        AfxMessageBox("This is not a valid measurement.", MB_OK);
        return 1;
    }
    double value = std::strtod(text, nullptr);
    // A box still showing its value keeps the value whole: 120 twips shown as 0.083 inch would
    // otherwise come back as 119.
    CString unchanged;
    unchanged.Format("%3.3f", shown);
    if (text == unchanged)
        value = shown;
    if (value < m_dLowest || value > m_dHighest)
        return 2;
    // The cast drops any fraction of a twip.
    twips = static_cast<LONG>(value * CTextDialogServices::Get().GetCurrentUnitTwips());
    return 0;
}

int CListFormatDlg::ValidateIndents()
{
    TakeListControls();
    LONG marker = 0;
    if (ReadIndent(m_controls.listEdit, m_dListIndent, marker) != 0)
        return kListIndentField;
    LONG text = 0;
    const int textResult = ReadIndent(m_controls.textEdit, m_dTextIndent, text);
    // Unreadable text returns before m_format is changed.
    if (textResult == 1)
        return kTextIndentField;
    m_format.leftIndent = text;
    // Reverses SetIndentsFromParagraph: marker 360 and text 720 give a first-line indent of -360.
    m_format.firstLineIndent = marker - text;
    m_format.listKind = static_cast<WORD>(m_kind);
    m_format.bullet = CurrentFormat();
    // This replaces the whole mask, so anything TakeStartNumber adds to it has to come afterwards.
    m_format.mask = kListResultMask;
    TakeStartNumber();
    return textResult == 0 ? kNoField : kTextIndentField;
}

void CListFormatDlg::ShowLimitMessage(int nField)
{
    CString message;
    // listMessage is used as a format string and must take two integers, the lowest and highest
    // indent.
    message.Format(nField == kListIndentField ? m_controls.listMessage : "Text indent is limited from %d to %d",
                   static_cast<int>(m_dLowest), static_cast<int>(m_dHighest));
    AfxMessageBox(message, MB_OK);
    if (CWnd* pEdit = GetDlgItem(nField == kListIndentField ? m_controls.listEdit : m_controls.textEdit))
        GotoDlgCtrl(pEdit);
}

void CListFormatDlg::OnOK()
{
    const int field = ValidateIndents();
    if (field != kNoField) {
        ShowLimitMessage(field);
        // Returning without the base call keeps the dialog open for a correction.
        return;
    }
    CDialog::OnOK();
}

void CListFormatDlg::OnNone()
{
    // Only the list kind goes back: the paragraphs lose their list and keep their indents.
    m_format.listKind = 0;
    m_format.mask = ParaFormat::kMaskListKind;
    // Ends directly instead of through OnOK, so a bad value in an indent box cannot block removing
    // the list. IDOK tells the caller there is a result to use.
    EndDialog(IDOK);
}
