#include "dialogs/SelectFontDlg.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/res/resource.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/MeasurementText.h"
#include "dialogs/PickerServices.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// The effects bits the dialog's controls stand for; the record's other bits pass through.
constexpr DWORD kSelectFontDialogEffects = CharFormat::kBold | CharFormat::kItalic | CharFormat::kUnderline |
                                           CharFormat::kStrikeOut | CharFormat::kSubscript |
                                           CharFormat::kSuperscript;
constexpr DWORD kSelectFontStyleEffects[] = {0, CharFormat::kBold, CharFormat::kItalic,
                                             CharFormat::kBold | CharFormat::kItalic};
constexpr int kSelectFontAmountSpinUpper = 720;

}  // namespace

BEGIN_MESSAGE_MAP(CSelectFontDlg, CDialog)
    ON_CBN_SELCHANGE(CSelectFontDlg::kFace, OnFaceChange)
    ON_CBN_CLOSEUP(CSelectFontDlg::kFace, OnFaceCloseUp)
    ON_CBN_KILLFOCUS(CSelectFontDlg::kFace, OnKillfocusFont)
    ON_CBN_SELCHANGE(CSelectFontDlg::kStyle, OnStyleChange)
    ON_CBN_SELCHANGE(CSelectFontDlg::kSize, OnSizeChange)
    ON_CBN_CLOSEUP(CSelectFontDlg::kSize, OnSizeChange)
    ON_CBN_DROPDOWN(CSelectFontDlg::kSize, OnDropdownSize)
    ON_CBN_SELCHANGE(CSelectFontDlg::kSpacing, OnSpacingChange)
    ON_CBN_SELCHANGE(CSelectFontDlg::kPosition, OnPositionChange)
    ON_EN_CHANGE(CSelectFontDlg::kSpacingBy, OnSpacingTextChange)
    ON_EN_CHANGE(CSelectFontDlg::kPositionBy, OnPositionTextChange)
    ON_WM_VSCROLL()
    ON_BN_CLICKED(CSelectFontDlg::kUnderline, OnUnderline)
    ON_BN_CLICKED(CSelectFontDlg::kStrikeOut, OnStrikeOut)
    ON_BN_CLICKED(CSelectFontDlg::kKerning, OnKerning)
    ON_BN_CLICKED(CSelectFontDlg::kSuperscript, OnSuperscript)
    ON_BN_CLICKED(CSelectFontDlg::kSubscript, OnSubscript)
    ON_BN_CLICKED(CSelectFontDlg::kAutoLeading, OnAutoLeading)
    ON_BN_CLICKED(CSelectFontDlg::kColorArrow, OnColorArrow)
END_MESSAGE_MAP()

CSelectFontDlg::CSelectFontDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

LONG CSelectFontDlg::AutoLeadingFor(LONG nHeight)
{
    return static_cast<LONG>(std::labs(nHeight) * 1.2);
}

int CSelectFontDlg::SignClassOf(double dAmount)
{
    return dAmount > 0 ? 1 : (dAmount < 0 ? 2 : 0);
}

CSelectFontDlg::Amount CSelectFontDlg::SpacingAmount()
{
    return {&m_dSpacing, &m_format.spacing, kSpacing, kSpacingBy, kSpacingSpin, CharFormat::kMaskSpacing, 0.0};
}

CSelectFontDlg::Amount CSelectFontDlg::PositionAmount()
{
    return {&m_dPosition, &m_format.baselineShift, kPosition, kPositionBy, kPositionSpin, CharFormat::kMaskBaselineShift,
            m_dMinAmount};
}

// ---- Loading -----------------------------------------------------------------------------------

void CSelectFontDlg::SetCharFormat(const CharFormat& format, const int* pValidity)
{
    m_format = format;
    const DWORD mask = format.mask;
    const DWORD effects = format.effects;
    m_nUnderline = (mask & CharFormat::kUnderline) == 0 ? kUnknown : ((effects & CharFormat::kUnderline) ? kChecked : kUnchecked);
    m_nStrikeOut = (mask & CharFormat::kStrikeOut) == 0 ? kUnknown : ((effects & CharFormat::kStrikeOut) ? kChecked : kUnchecked);
    m_nStyle = -1;
    if (pValidity[kValidBold] && pValidity[kValidItalic])
        m_nStyle = ((effects & CharFormat::kBold) ? 1 : 0) + ((effects & CharFormat::kItalic) ? 2 : 0);
    m_nSize = (mask & CharFormat::kMaskSize) ? static_cast<int>(std::labs(format.size)) : -1;
    m_nLeading = (mask & CharFormat::kMaskLeading) ? static_cast<int>(format.leading) : -1;
    // Both unknown is no reason to tie the leading to the size.
    m_nAutoLeading = m_nLeading >= 0 && m_nLeading == AutoLeadingFor(m_nSize) ? kChecked : kUnchecked;
    m_crColor = format.colour;
    m_dPosition = (mask & CharFormat::kMaskBaselineShift) ? format.baselineShift / 20.0 : 0.0;
    m_dSpacing = (mask & CharFormat::kMaskSpacing) ? format.spacing / 20.0 : 0.0;
    LoadCheckStates(pValidity);
}

void CSelectFontDlg::LoadCheckStates(const int* pValidity)
{
    const DWORD effects = m_format.effects;
    m_nSubscript = kUnknown;
    if (pValidity[kValidSubscript]) {
        m_nSubscript = (effects & CharFormat::kSubscript) ? kChecked : kUnchecked;
    }
    m_nSuperscript = kUnknown;
    if (pValidity[kValidSuperscript]) {
        m_nSuperscript = (effects & CharFormat::kSuperscript) ? kChecked : kUnchecked;
        if (m_nSuperscript == kChecked)
            m_nSubscript = kUnchecked;
    }
    m_nKerning = !pValidity[kValidKerning] ? kUnknown : (m_format.kerning ? kChecked : kUnchecked);
}

// ---- Opening -----------------------------------------------------------------------------------

BOOL CSelectFontDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowCheckStates();
    OpenFaceList();
    OpenSizeList(m_sizeCombo, kSize, m_nSize);
    OpenSizeList(m_leadingCombo, kLeading, m_nLeading);
    OpenStyleAndAmountLists();
    OpenColour();
    UpdateAmountTexts();
    OpenSample();
    return TRUE;
}

void CSelectFontDlg::ShowCheckStates()
{
    CheckDlgButton(kUnderline, static_cast<UINT>(m_nUnderline));
    CheckDlgButton(kStrikeOut, static_cast<UINT>(m_nStrikeOut));
    CheckDlgButton(kSuperscript, static_cast<UINT>(m_nSuperscript));
    CheckDlgButton(kSubscript, static_cast<UINT>(m_nSubscript));
    CheckDlgButton(kKerning, static_cast<UINT>(m_nKerning));
    CheckDlgButton(kAutoLeading, static_cast<UINT>(m_nAutoLeading));
}

void CSelectFontDlg::OpenFaceList()
{
    m_faceCombo.SubclassDlgItem(kFace, this);
    m_faceCombo.LimitText(CFontNameCombo::kFaceLimit);
    if (CWinApp* pApp = AfxGetApp())
        pApp->CreatePrinterDC(m_printerDC);
    m_faceCombo.FillFonts(&m_printerDC, DEFAULT_CHARSET);
    if (m_format.mask & CharFormat::kMaskFace) {
        m_faceCombo.SelectFace(CString(m_format.faceName, static_cast<int>(strnlen(m_format.faceName, 32))), TRUE);
    } else {
        m_faceCombo.SetCurSel(-1);
        m_faceCombo.SetWindowText("");
    }
}

void CSelectFontDlg::OpenSizeList(CFontSizeCombo& box, int nId, int nTwips)
{
    box.SubclassDlgItem(static_cast<UINT>(nId), this);
    box.LimitText(CFontSizeCombo::kSizeLimit);
    CFontSizeCombo::FillStandardSizes(box);
    if (nTwips >= 0)
        box.SetSize(nTwips);
    else
        box.SetCurSel(-1);
}

void CSelectFontDlg::OpenStyleAndAmountLists()
{
    struct List {
        int nId;
        UINT nStrings;
        int nSelection;
    };
    const List lists[] = {{kStyle, IDS_FONT_STYLES, m_nStyle},
                          {kPosition, IDS_CHARACTER_POSITIONS, SignClassOf(m_dPosition)},
                          {kSpacing, IDS_CHARACTER_SPACINGS, SignClassOf(m_dSpacing)}};
    for (const List& list : lists) {
        auto* pBox = static_cast<CComboBox*>(GetDlgItem(list.nId));
        if (pBox == nullptr)
            continue;
        if (pBox->GetCount() == 0)
            CPickerServices::Get().FillComboFromString(pBox, list.nStrings);
        pBox->SetCurSel(list.nSelection);
    }
}

void CSelectFontDlg::OpenColour()
{
    m_colorArrow.SubclassDlgItem(kColorArrow, this);
    m_colorArrow.SetKind(CColorButton::kDown);
    m_colorSample.SubclassDlgItem(kColorSample, this);
    const WPARAM kind = (m_format.mask & CharFormat::kMaskColour) ? CSampleButton::kColor : 0;
    m_colorSample.SendMessage(CSampleButton::kSetSampleMessage, kind, reinterpret_cast<LPARAM>(&m_crColor));
}

void CSelectFontDlg::UpdateAmountTexts()
{
    for (const Amount& amount : {SpacingAmount(), PositionAmount()}) {
        if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(amount.nSpin)))
            pSpin->SetRange32(0, kSelectFontAmountSpinUpper);
        MoveSpin(amount);
        if (m_format.mask & amount.nMaskBit)
            ShowAmountText(amount);
        else
            SetDlgItemText(amount.nEdit, " ");
    }
}

void CSelectFontDlg::OpenSample()
{
    CWnd* pPlaceholder = GetDlgItem(kPreview);
    if (pPlaceholder == nullptr)
        return;
    CRect place;
    pPlaceholder->GetWindowRect(&place);
    ScreenToClient(&place);
    pPlaceholder->ShowWindow(SW_HIDE);
    m_sample.SetSample(&m_format, m_strPreviewText);
    m_sample.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kPreview);
}

// ---- The amounts -------------------------------------------------------------------------------

void CSelectFontDlg::ShowAmountText(const Amount& amount)
{
    CString text;
    text.Format("%3.2f", std::fabs(*amount.pValue));
    SetDlgItemText(amount.nEdit, text);
}

void CSelectFontDlg::MoveSpin(const Amount& amount)
{
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(amount.nSpin)))
        pSpin->SetPos32(static_cast<int>((*amount.pValue - m_dMinAmount) * m_dSpinScale));
}

double CSelectFontDlg::ReadAmountText(const Amount& amount) const
{
    CString text;
    GetDlgItemText(amount.nEdit, text);
    return std::strtod(text, nullptr);
}

double CSelectFontDlg::SignedByList(const Amount& amount, double dMagnitude) const
{
    const auto* pList = static_cast<const CComboBox*>(GetDlgItem(amount.nList));
    switch (pList != nullptr ? pList->GetCurSel() : 0) {
    case 1:
        return dMagnitude;
    case 2:
        return -dMagnitude;
    default:
        return 0.0;
    }
}

void CSelectFontDlg::OnAmountListChange(const Amount& amount)
{
    const auto* pList = static_cast<const CComboBox*>(GetDlgItem(amount.nList));
    const int selected = pList != nullptr ? pList->GetCurSel() : 0;
    if (selected <= 0) {
        *amount.pValue = 0.0;
        SetDlgItemText(amount.nEdit, "");
    } else {
        *amount.pValue = SignedByList(amount, std::fabs(*amount.pValue));
        ShowAmountText(amount);
    }
    MoveSpin(amount);
    m_format.mask |= amount.nMaskBit;
    UpdatePreview();
}

void CSelectFontDlg::OnAmountTextChange(const Amount& amount)
{
    CString text;
    GetDlgItemText(amount.nEdit, text);
    if (text.GetLength() == 0 || text == " ")
        return;
    const double v = std::strtod(text, nullptr);
    if (v < amount.dLowest || v > m_dMaxAmount)
        return;
    m_format.mask |= amount.nMaskBit;
    *amount.pValue = SignedByList(amount, v);
    MoveSpin(amount);
    UpdatePreview();
}

void CSelectFontDlg::OnSpacingChange() { OnAmountListChange(SpacingAmount()); }
void CSelectFontDlg::OnPositionChange() { OnAmountListChange(PositionAmount()); }
void CSelectFontDlg::OnSpacingTextChange() { OnAmountTextChange(SpacingAmount()); }
void CSelectFontDlg::OnPositionTextChange() { OnAmountTextChange(PositionAmount()); }

void CSelectFontDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr || nSBCode == SB_ENDSCROLL)
        return;
    const int id = pScrollBar->GetDlgCtrlID();
    if (id != kSpacingSpin && id != kPositionSpin)
        return;
    const Amount amount = id == kSpacingSpin ? SpacingAmount() : PositionAmount();
    auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(id));
    if (pSpin == nullptr)
        return;
    const int position = pSpin->GetPos32();
    const int oldClass = SignClassOf(*amount.pValue);
    *amount.pValue = position / m_dSpinScale + m_dMinAmount;
    m_format.mask |= amount.nMaskBit;
    const int newClass = SignClassOf(*amount.pValue);
    if (newClass != oldClass)
        if (auto* pList = static_cast<CComboBox*>(GetDlgItem(amount.nList)))
            pList->SetCurSel(newClass);
    ShowAmountText(amount);
    UpdatePreview();
}

// ---- Check boxes, colour and face --------------------------------------------------------------

void CSelectFontDlg::ClickTriState(int& nState, int nId, DWORD nMaskBit)
{
    if (nState == kUnknown)
        m_format.mask |= nMaskBit;
    nState = nState == kUnchecked ? kChecked : kUnchecked;
    CheckDlgButton(nId, static_cast<UINT>(nState));
    UpdatePreview();
}

void CSelectFontDlg::OnUnderline() { ClickTriState(m_nUnderline, kUnderline, CharFormat::kUnderline); }
void CSelectFontDlg::OnStrikeOut() { ClickTriState(m_nStrikeOut, kStrikeOut, CharFormat::kStrikeOut); }
void CSelectFontDlg::OnKerning() { ClickTriState(m_nKerning, kKerning, CharFormat::kMaskKerning); }

void CSelectFontDlg::ClickScript(int& nClicked, int& nOther)
{
    nClicked = nClicked == kUnchecked ? kChecked : kUnchecked;
    if (nClicked == kChecked && nOther != kUnchecked)
        nOther = kUnchecked;
    CheckDlgButton(kSuperscript, static_cast<UINT>(m_nSuperscript));
    CheckDlgButton(kSubscript, static_cast<UINT>(m_nSubscript));
    UpdatePreview();
}

void CSelectFontDlg::OnSuperscript() { ClickScript(m_nSuperscript, m_nSubscript); }
void CSelectFontDlg::OnSubscript() { ClickScript(m_nSubscript, m_nSuperscript); }

void CSelectFontDlg::OnAutoLeading()
{
    if (m_nAutoLeading == kUnknown)
        m_format.mask |= CharFormat::kMaskLeading;
    m_nAutoLeading = m_nAutoLeading == kUnchecked ? kChecked : kUnchecked;
    CheckDlgButton(kAutoLeading, static_cast<UINT>(m_nAutoLeading));
    if (m_nAutoLeading == kChecked) {
        m_format.leading = AutoLeadingFor(m_format.size);
        m_leadingCombo.SetSize(static_cast<int>(m_format.leading));
    }
    UpdatePreview();
}

void CSelectFontDlg::ApplyAutoLeading()
{
    if (m_nAutoLeading != kChecked)
        return;
    m_format.leading = AutoLeadingFor(m_format.size);
    m_leadingCombo.SetSize(static_cast<int>(m_format.leading));
}

void CSelectFontDlg::OnColorArrow()
{
    if (!CColorDropDlg::ChooseAt(GetDlgItem(kColorArrow), m_crColor, this))
        return;
    m_format.mask |= CharFormat::kMaskColour;
    m_colorSample.SendMessage(CSampleButton::kSetSampleMessage, CSampleButton::kColor, reinterpret_cast<LPARAM>(&m_crColor));
    UpdatePreview();
}

void CSelectFontDlg::OnFaceChange() { UpdatePreview(); }

void CSelectFontDlg::OnFaceCloseUp()
{
    if (m_faceCombo.GetCurSel() >= 0)
        m_format.mask |= CharFormat::kMaskFace;
    UpdatePreview();
}

void CSelectFontDlg::CopyFace(const CFontDesc& desc)
{
    // The face field keeps its terminating zero: a longer name is cut.
    std::memset(m_format.faceName, 0, sizeof m_format.faceName);
    std::strncpy(m_format.faceName, desc.m_strFace.GetString(), sizeof m_format.faceName - 1);
    m_format.charSet = desc.m_nCharSet;
    m_format.pitchAndFamily = desc.m_nPitchAndFamily;
}

void CSelectFontDlg::SetTypedFace(const CString& face)
{
    const CFontDesc* pDesc = m_faceCombo.FindFontDesc(face);
    // The face the text already has, though the list lacks it, keeps its own character set:
    // passing through the field must not turn a symbol face's text into letters.
    const CString current(m_format.faceName, static_cast<int>(strnlen(m_format.faceName, sizeof m_format.faceName)));
    if (pDesc == nullptr && (m_format.mask & CharFormat::kMaskFace) != 0 && face.CompareNoCase(current) == 0)
        return;
    m_format.mask |= CharFormat::kMaskFace | CharFormat::kMaskCharSet;
    CopyFace(pDesc != nullptr ? *pDesc : CFontDesc(face, CString(), DEFAULT_CHARSET, 0, 0));
}

void CSelectFontDlg::OnKillfocusFont()
{
    CString text;
    m_faceCombo.GetFaceText(text);
    m_faceCombo.SelectFace(text, FALSE);
    m_faceCombo.GetFaceText(text);
    if (!text.IsEmpty())
        SetTypedFace(text);
}

// ---- Size and style ----------------------------------------------------------------------------

void CSelectFontDlg::OnStyleChange() { UpdatePreview(); }

void CSelectFontDlg::OnSizeChange()
{
    UpdatePreview();
    ApplyAutoLeading();
}

void CSelectFontDlg::OnDropdownSize()
{
    CString face;
    m_faceCombo.GetFaceText(face);
    const CFontDesc* pDesc = m_faceCombo.FindFontDesc(face);
    const BOOL bPrinter = pDesc != nullptr && pDesc->IsPrinterFont();
    int size = m_sizeCombo.GetSize();
    if (size == CFontSizeCombo::kNotANumber) {
        AfxMessageBox(IDS_NOT_VALID_NUMBER, MB_ICONINFORMATION);
        size = m_sizeCombo.GetLastSize();
    } else if (size != CFontSizeCombo::kEmpty && !CFontSizeCombo::IsSizeInRange(size)) {
        CFontSizeCombo::ReportSizeRange();
        size = m_sizeCombo.GetLastSize();
    }
    CDC screen;
    screen.Attach(::GetDC(nullptr));
    m_sizeCombo.FillSizes(bPrinter && m_printerDC.GetSafeHdc() != nullptr ? &m_printerDC : &screen, pDesc != nullptr ? pDesc->m_strFace : face);
    ::ReleaseDC(nullptr, screen.Detach());
    m_sizeCombo.SetSize(size);
    UpdatePreview();
    ApplyAutoLeading();
}

// ---- Reading the controls ----------------------------------------------------------------------

void CSelectFontDlg::ReadFace()
{
    // A face in the field is taken even when the field kept the focus to the end (Enter for
    // OK). A typed face the list lacks is the face asked for, not the symbol font; an emptied
    // field leaves the face as it was.
    const CString shown = m_faceCombo.GetShownText();
    if (shown.IsEmpty())
        return;
    if (const CFontDesc* pDesc = m_faceCombo.GetShownFontDesc()) {
        m_format.mask |= CharFormat::kMaskFace;
        CopyFace(*pDesc);
    } else {
        SetTypedFace(shown);
    }
}

void CSelectFontDlg::ReadStyle(DWORD& effects)
{
    const auto* pList = static_cast<const CComboBox*>(GetDlgItem(kStyle));
    const int selected = pList != nullptr ? pList->GetCurSel() : -1;
    if (selected < 0 || selected > 3)
        return;
    m_format.mask |= CharFormat::kBold | CharFormat::kItalic;
    effects |= kSelectFontStyleEffects[selected];
}

BOOL CSelectFontDlg::ReadSize(BOOL bReport)
{
    const int size = m_sizeCombo.GetShownSize();
    if (size == CFontSizeCombo::kEmpty)
        return TRUE;
    if (size == CFontSizeCombo::kNotANumber || !CFontSizeCombo::IsSizeInRange(size)) {
        if (bReport && size == CFontSizeCombo::kNotANumber)
            AfxMessageBox(IDS_NOT_VALID_NUMBER, MB_ICONINFORMATION);
        else if (bReport)
            CFontSizeCombo::ReportSizeRange();
        return FALSE;
    }
    m_format.size = -size;
    m_format.mask |= CharFormat::kMaskSize | CharFormat::kMaskLeading;
    return TRUE;
}

BOOL CSelectFontDlg::ReadLeading(BOOL bReport)
{
    const int leading = m_leadingCombo.GetShownSize();
    if (leading == CFontSizeCombo::kNotANumber) {
        if (bReport)
            AfxMessageBox(IDS_NOT_VALID_NUMBER, MB_ICONINFORMATION);
        return FALSE;
    }
    if (leading >= 0) {
        m_format.leading = leading;
        m_format.mask |= CharFormat::kMaskLeading;
    }
    return TRUE;
}

void CSelectFontDlg::ReadScripts(DWORD& effects)
{
    if (m_nSuperscript == kUnknown || m_nSubscript == kUnknown)
        return;
    m_format.mask |= CharFormat::kMaskScript;
    if (m_nSuperscript == kChecked)
        effects |= CharFormat::kSuperscript;
    if (m_nSubscript == kChecked)
        effects |= CharFormat::kSubscript;
}

void CSelectFontDlg::ReadLines(DWORD& effects)
{
    const struct {
        int nState;
        DWORD nBit;
    } lines[] = {{m_nUnderline, CharFormat::kUnderline}, {m_nStrikeOut, CharFormat::kStrikeOut}};
    for (const auto& line : lines) {
        if (line.nState == kUnknown)
            continue;
        m_format.mask |= line.nBit;
        if (line.nState == kChecked)
            effects |= line.nBit;
    }
}

BOOL CSelectFontDlg::ReportAmountRange(const Amount& amount, BOOL bReport)
{
    if (bReport) {
        CString message;
        message.Format("The measurement must be between %.2f and %.2f.", amount.dLowest, m_dMaxAmount);
        AfxMessageBox(message, MB_ICONINFORMATION);
    }
    return FALSE;
}

BOOL CSelectFontDlg::ReadAmount(const Amount& amount, BOOL bReport)
{
    const double v = ReadAmountText(amount);
    if (v < amount.dLowest || v > m_dMaxAmount)
        return (m_format.mask & amount.nMaskBit) ? ReportAmountRange(amount, bReport) : TRUE;
    *amount.pValue = SignedByList(amount, v);
    *amount.pField = static_cast<LONG>(*amount.pValue * 20.0);
    return TRUE;
}

void CSelectFontDlg::ReadKerning()
{
    if (m_nKerning == kUnknown)
        return;
    m_format.mask |= CharFormat::kMaskKerning;
    m_format.kerning = static_cast<BYTE>(m_nKerning);
}

int CSelectFontDlg::UpdateFormat(BOOL bReport)
{
    DWORD effects = 0;
    ReadFace();
    BOOL bAccepted = TRUE;
    ReadStyle(effects);
    bAccepted = ReadSize(bReport) && bAccepted;
    bAccepted = ReadLeading(bReport) && bAccepted;
    ReadScripts(effects);
    ReadLines(effects);
    m_format.colour = m_crColor;
    bAccepted = ReadAmount(SpacingAmount(), bReport) && bAccepted;
    CString position;
    GetDlgItemText(kPositionBy, position);
    if (!MeasurementText::HasNoLetter(position)) {
        // Said once, when the record is taken: a message at every preview would interrupt
        // each keystroke of the field.
        if (bReport)
            AfxMessageBox(IDS_NOT_VALID_MEASUREMENT, MB_OK);
        return kRejected;
    }
    bAccepted = ReadAmount(PositionAmount(), bReport) && bAccepted;
    ReadKerning();
    m_format.effects = (m_format.effects & ~kSelectFontDialogEffects) | effects;
    return bAccepted ? kAccepted : kRejected;
}

void CSelectFontDlg::UpdatePreview()
{
    if (m_sample.GetSafeHwnd() == nullptr)
        return;
    UpdateFormat(FALSE);
    m_sample.SetFormat(&m_format);
    m_sample.Invalidate(TRUE);
}

void CSelectFontDlg::OnOK()
{
    // A refused value keeps the dialog open on it, its message shown, rather than closing
    // with a record that lacks it.
    if (UpdateFormat(TRUE) == kRejected)
        return;
    CDialog::OnOK();
}
