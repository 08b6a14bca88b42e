#include "dialogs/TableFmt.h"

#include <cmath>
#include <cstdlib>

#include "dialogs/ColorDropDlg.h"
#include "dialogs/MeasurementText.h"
#include "dialogs/TextDialogServices.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

const LONG CTableFmt::kGridWidths[kGridWidthCount] = {1, 10, 20, 40, 80, 120, 160, 240};
const char* const CTableFmt::kGridWidthNames[kGridWidthCount] = {"Hairline", "1/2 pt", "1 pt", "2 pt",
                                                                 "4 pt",     "6 pt",   "8 pt", "12 pt"};

const CTableFmt::LengthField CTableFmt::kFields[4] = {
    {kCellWidthEdit, kCellWidthSpin, &CTableFmt::m_dCellWidth, &CTableFmt::m_dCellLow, &CTableFmt::m_dCellHigh,
     CTableFormatInfo::kCellWidth, kCellWidthBox},
    {kCellHeightEdit, kCellHeightSpin, &CTableFmt::m_dCellHeight, &CTableFmt::m_dCellLow, &CTableFmt::m_dCellHigh,
     CTableFormatInfo::kCellHeight, kCellHeightBox},
    {kGutterXEdit, kGutterXSpin, &CTableFmt::m_dGutterX, &CTableFmt::m_dGutterLow, &CTableFmt::m_dGutterHigh, 0,
     kGutterXBox},
    {kGutterYEdit, kGutterYSpin, &CTableFmt::m_dGutterY, &CTableFmt::m_dGutterLow, &CTableFmt::m_dGutterHigh, 0,
     kGutterYBox},
};

namespace {

constexpr UINT kTableFmtNotMeasurement = 50;
// The mask every result carries: grid colour, grid width and both gutters.
constexpr DWORD kTableFmtFixedMask = 201;
// A typed cell size up to this (in the unit) means "keep each cell's size".
constexpr double kTableFmtSmallestSize = 0.01;

CString TableFmtLengthText(double value)
{
    CString text;
    text.Format("%3.3f", std::fabs(value));
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTableFmt, CDialog)
    ON_WM_VSCROLL()
    ON_CONTROL_RANGE(EN_CHANGE, kCellWidthEdit, kGutterYSpin, OnLengthChange)
    ON_CBN_SELCHANGE(kGridWidthList, OnGridWidthChange)
    ON_BN_CLICKED(kGridArrow, OnGridColor)
    ON_BN_CLICKED(kShadeArrow, OnShadeColor)
    ON_BN_CLICKED(kNoFillCheck, OnNoFill)
    ON_BN_CLICKED(kNoGridCheck, OnNoGrid)
END_MESSAGE_MAP()

CTableFmt::CTableFmt(CWnd* pParent) : CDialog(kTemplateId, pParent)
{
    const bool inches = CTextDialogServices::Get().GetCurrentUnit() == 0;
    m_dGutterLow = 0.0;
    m_dGutterHigh = inches ? 1.0 : 2.5;
    m_dCellLow = 0.0;
    m_dCellHigh = inches ? 10.0 : 25.0;
    m_dScale = 20.0;
}

// ---- The record and the dialog's values ---------------------------------------------------

void CTableFmt::LoadSettings()
{
    m_nGridWidthIndex = 0;
    for (int i = 0; i < kGridWidthCount; ++i)
        if (kGridWidths[i] == m_info.nGridWidth) {
            m_nGridWidthIndex = i;
            break;
        }
    m_crGrid = m_info.crGrid;
    m_crShade = m_info.crShade;
    m_bNoFill = m_info.bNoFill;
    m_bNoGrid = m_info.bNoGrid;
    const double u = CTextDialogServices::Get().GetCurrentUnitTwips();
    m_dCellWidth = m_info.nCellWidth / u;
    m_dCellHeight = m_info.nCellHeight / u;
    m_dGutterX = m_info.nGutterX / u;
    m_dGutterY = m_info.nGutterY / u;
    m_loaded[0] = m_dCellWidth;
    m_loaded[1] = m_dCellHeight;
    m_loaded[2] = m_dGutterX;
    m_loaded[3] = m_dGutterY;
    m_loadedInfo = m_info;
}

LONG CTableFmt::ToTwips(double value, double loaded, LONG original) const
{
    // 300 twips read back from 0.208333 inch could come out as 299; a value the user left alone
    // keeps the record's own twips.
    if (value == loaded)
        return original;
    return static_cast<LONG>(CTextDialogServices::Get().GetCurrentUnitTwips() * value);
}

void CTableFmt::SaveSettings()
{
    m_info.bNoFill = m_bNoFill;
    m_info.bNoGrid = m_bNoGrid;
    m_info.crGrid = m_crGrid;
    m_info.nGutterX = ToTwips(m_dGutterX, m_loaded[2], m_loadedInfo.nGutterX);
    m_info.nGutterY = ToTwips(m_dGutterY, m_loaded[3], m_loadedInfo.nGutterY);
    if (m_info.dwMask & CTableFormatInfo::kCellWidth)
        m_info.nCellWidth = ToTwips(m_dCellWidth, m_loaded[0], m_loadedInfo.nCellWidth);
    if (m_info.dwMask & CTableFormatInfo::kCellHeight)
        m_info.nCellHeight = ToTwips(m_dCellHeight, m_loaded[1], m_loadedInfo.nCellHeight);
    if (m_info.dwMask & CTableFormatInfo::kShade)
        m_info.crShade = m_crShade;
}

// ---- Opening ------------------------------------------------------------------------------

int CTableFmt::SpinPosition(const LengthField& field, double value) const
{
    return static_cast<int>((value - this->*field.low) * m_dScale);
}

void CTableFmt::SetUpField(const LengthField& field, BOOL bShowValue)
{
    const double value = this->*field.value;
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(field.spin))) {
        pSpin->SetRange32(SpinPosition(field, this->*field.low), SpinPosition(field, this->*field.high));
        pSpin->SetPos32(SpinPosition(field, value));
    }
    SetDlgItemText(field.edit, bShowValue ? TableFmtLengthText(value) : CString(" "));
}

void CTableFmt::ShowSwatch(CSampleButton& swatch, const COLORREF* pColour)
{
    if (swatch.GetSafeHwnd())
        swatch.SendMessage(CSampleButton::kSetSampleMessage, pColour != nullptr ? CSampleButton::kColor : 0,
                           reinterpret_cast<LPARAM>(pColour));
}

BOOL CTableFmt::OnInitDialog()
{
    m_bFilling = TRUE;
    const BOOL result = CDialog::OnInitDialog();
    CTextDialogServices& services = CTextDialogServices::Get();
    const CString unit = services.GetCurrentUnitName();
    for (int id : kUnitLabels)
        SetDlgItemText(id, unit);
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kGridWidthList))) {
        pList->ResetContent();
        for (const char* name : kGridWidthNames)
            pList->AddString(name);
        pList->SetCurSel(m_nGridWidthIndex);
    }
    m_gridArrow.SubclassDlgItem(kGridArrow, this);
    m_gridArrow.SetKind(CColorButton::kDown);
    m_shadeArrow.SubclassDlgItem(kShadeArrow, this);
    m_shadeArrow.SetKind(CColorButton::kDown);
    m_gridSwatch.SubclassDlgItem(kGridSwatch, this);
    m_shadeSwatch.SubclassDlgItem(kShadeSwatch, this);
    ShowSwatch(m_gridSwatch, &m_crGrid);
    ShowSwatch(m_shadeSwatch, (m_info.dwMask & CTableFormatInfo::kShade) ? &m_crShade : nullptr);
    for (const LengthField& field : kFields)
        SetUpField(field, field.maskBit == 0 || (m_info.dwMask & field.maskBit) != 0);
    if (m_bNoGrid)
        if (CWnd* pList = GetDlgItem(kGridWidthList))
            pList->EnableWindow(FALSE);
    m_bFilling = FALSE;
    services.PlaceBesideSelection(this);
    return result;
}

void CTableFmt::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, kNoGridCheck, m_bNoGrid);
    DDX_Check(pDX, kNoFillCheck, m_bNoFill);
}

// ---- Changes ------------------------------------------------------------------------------

const CTableFmt::LengthField* CTableFmt::FieldOfControl(int nId)
{
    for (const LengthField& field : kFields)
        if (field.edit == nId || field.spin == nId)
            return &field;
    return nullptr;
}

void CTableFmt::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL || pScrollBar == nullptr)
        return;
    const LengthField* pField = FieldOfControl(pScrollBar->GetDlgCtrlID());
    auto* pSpin = pField != nullptr ? static_cast<CSpinButtonCtrl*>(GetDlgItem(pField->spin)) : nullptr;
    if (pSpin == nullptr || pField->spin != pScrollBar->GetDlgCtrlID())
        return;
    const double value = pSpin->GetPos32() / m_dScale + this->*pField->low;
    m_info.dwMask |= pField->maskBit;
    m_bFilling = TRUE;
    SetDlgItemText(pField->edit, TableFmtLengthText(value));
    m_bFilling = FALSE;
    this->*pField->value = value;
}

void CTableFmt::OnLengthChange(UINT nId)
{
    const LengthField* pField = FieldOfControl(static_cast<int>(nId));
    if (m_bFilling || pField == nullptr || pField->edit != static_cast<int>(nId))
        return;
    CString text;
    GetDlgItemText(pField->edit, text);
    const double value = std::strtod(text, nullptr);
    if (value < this->*pField->low || value > this->*pField->high)
        return;
    this->*pField->value = value;
    if (value > kTableFmtSmallestSize)
        m_info.dwMask |= pField->maskBit;
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(pField->spin)))
        pSpin->SetPos32(SpinPosition(*pField, value));
}

void CTableFmt::OnGridWidthChange()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kGridWidthList));
    const int selected = pList != nullptr ? pList->GetCurSel() : -1;
    if (selected < 0 || selected >= kGridWidthCount)
        return;
    m_nGridWidthIndex = selected;
    m_info.nGridWidth = kGridWidths[selected];
    m_info.dwMask |= CTableFormatInfo::kGridWidth;
}

void CTableFmt::OnGridColor()
{
    if (CColorDropDlg::ChooseAt(GetDlgItem(kGridArrow), m_crGrid, this))
        ShowSwatch(m_gridSwatch, &m_crGrid);
}

void CTableFmt::OnShadeColor()
{
    if (!CColorDropDlg::ChooseAt(GetDlgItem(kShadeArrow), m_crShade, this))
        return;
    m_info.dwMask |= CTableFormatInfo::kShade;
    ShowSwatch(m_shadeSwatch, &m_crShade);
}

void CTableFmt::EnableControls(const int* ids, int count, BOOL bEnable)
{
    for (int i = 0; i < count; ++i)
        if (CWnd* pControl = GetDlgItem(ids[i]))
            pControl->EnableWindow(bEnable);
}

void CTableFmt::OnNoFill()
{
    static const int ids[] = {kShadeArrow, kShadeSwatch};
    EnableControls(ids, 2, !IsDlgButtonChecked(kNoFillCheck));
}

void CTableFmt::OnNoGrid()
{
    static const int ids[] = {kGridArrow, kGridSwatch, kGridWidthList};
    EnableControls(ids, 3, !IsDlgButtonChecked(kNoGridCheck));
}

// ---- Closing ------------------------------------------------------------------------------

int CTableFmt::Validate()
{
    const DWORD mask = kTableFmtFixedMask |
                       (m_info.dwMask & (CTableFormatInfo::kShade | CTableFormatInfo::kCellWidth |
                                         CTableFormatInfo::kCellHeight));
    DWORD sizes = mask & (CTableFormatInfo::kCellWidth | CTableFormatInfo::kCellHeight);
    int marked = kCheckPassed;
    for (const LengthField& field : kFields) {
        CString text;
        GetDlgItemText(field.edit, text);
        if (text.IsEmpty()) {
            if (field.maskBit != 0 && (mask & field.maskBit) != 0)
                marked = field.code;
            continue;
        }
        if (!MeasurementText::HasNoLetter(text)) {
            AfxMessageBox(kTableFmtNotMeasurement, MB_OK);
            return field.code;
        }
        double value = std::strtod(text, nullptr);
        // A box still showing its value keeps the value whole.
        if (text == TableFmtLengthText(this->*field.value))
            value = this->*field.value;
        if (value < this->*field.low || value > this->*field.high) {
            marked = field.code;
            continue;
        }
        this->*field.value = value;
        // No cell is made narrower than a line: a size this small keeps each cell's own.
        if (field.maskBit != 0 && value <= kTableFmtSmallestSize)
            sizes &= ~field.maskBit;
    }
    if (marked == kCheckPassed)
        m_info.dwMask = (mask & ~(CTableFormatInfo::kCellWidth | CTableFormatInfo::kCellHeight)) | sizes;
    return marked;
}

CString CTableFmt::LimitMessage(int nCode) const
{
    CString message;
    switch (nCode) {
    case kCellWidthBox:
        message.Format("Cell width is limited from %3.3f to %3.3f", m_dCellLow, m_dCellHigh);
        break;
    case kCellHeightBox:
        message.Format("Cell height is limited from %3.3f to %3.3f", m_dCellLow, m_dCellHigh);
        break;
    case kGutterXBox:
        message.Format("Gutter width is limited from %3.3f to %3.3f", m_dGutterLow, m_dGutterHigh);
        break;
    case kGutterYBox:
        message.Format("Gutter height is limited from %3.3f to %3.3f", m_dGutterLow, m_dGutterHigh);
        break;
    default:
        break;
    }
    return message;
}

void CTableFmt::OnOK()
{
    const int code = Validate();
    if (code == kCheckPassed) {
        CDialog::OnOK();
        return;
    }
    AfxMessageBox(LimitMessage(code), MB_OK);
    if (CWnd* pBox = GetDlgItem(kFields[code - 1].edit))
        GotoDlgCtrl(pBox);
}
