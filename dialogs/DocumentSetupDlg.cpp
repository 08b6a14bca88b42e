#include "dialogs/DocumentSetupDlg.h"

#include <cctype>
#include <utility>
#include <cstdlib>

#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"

namespace {

struct PagePreset {
    const char* name;
    double width;    // in the native unit
    double height;
    const char* unit;
    double inchWidth;
    double inchHeight;
};

constexpr PagePreset kPresets[] = {
    {"Letter", 8.5, 11, "in", 8.5, 11},
    {"Legal", 8.5, 14, "in", 8.5, 14},
    {"Tabloid", 11, 17, "in", 11, 17},
    {"Letter-Half", 5.5, 8.5, "in", 5.5, 8.5},
    {"Legal-Half", 7, 8.5, "in", 7, 8.5},
    {"A3", 297, 420, "mm", 11.6929, 16.5354},
    {"A4", 210, 297, "mm", 8.2677, 11.6929},
    {"A5", 148, 210, "mm", 5.8268, 8.2677},
    {"B5", 182, 257, "mm", 7.1654, 10.1181},
};
constexpr int kPresetCount = sizeof(kPresets) / sizeof(kPresets[0]);
constexpr double kMillimetresPerInch = 25.4;
constexpr double kMinMargin = 0.25;

// A measurement holds digits and signs only; a letter anywhere makes it no number.
BOOL IsNumericText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])))
            return FALSE;
    return TRUE;
}

CString Formatted(double value)
{
    CString text;
    text.Format("%3.4f", value);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDocumentSetupDlg, CDialog)
    ON_CBN_SELCHANGE(kPageSizeList, OnPageSizeChange)
    ON_BN_CLICKED(kLandscapeCheck, OnLandscape)
    ON_BN_CLICKED(kPortraitCheck, OnPortrait)
    ON_BN_CLICKED(kFacingCheck, OnFacingPages)
END_MESSAGE_MAP()

CDocumentSetupDlg::CDocumentSetupDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_nColumns(0), m_bFacing(0), m_bLandscape(0), m_dMaxSide(40.0), m_dMinSide(0.25)
{
}

int CDocumentSetupDlg::FindPreset(double width, double height)
{
    for (int i = 0; i < kPresetCount; ++i)
        if (kPresets[i].inchWidth == width && kPresets[i].inchHeight == height)
            return i;
    return kCustomEntry;
}

const char* CDocumentSetupDlg::GetPresetName(int nIndex)
{
    return nIndex >= 0 && nIndex < kPresetCount ? kPresets[nIndex].name : "Custom";
}

BOOL CDocumentSetupDlg::OnInitDialog()
{
    for (int i = 0; i <= kCustomEntry; ++i)
        SendDlgItemMessage(kPageSizeList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetPresetName(i)));
    m_nPreset = FindPreset(m_dWidth, m_dHeight);
    SendDlgItemMessage(kPageSizeList, CB_SETCURSEL, static_cast<WPARAM>(m_nPreset));
    m_strUnit = "in";
    const BOOL result = CDialog::OnInitDialog();
    ShowFields();
    ShowMarginLabels();
    CheckDlgButton(kLandscapeCheck, m_bLandscape ? 1 : 0);
    CheckDlgButton(kPortraitCheck, m_bLandscape ? 0 : 1);
    return result;
}

void CDocumentSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kColumnsEdit, m_nColumns);
    DDV_MinMaxInt(pDX, m_nColumns, 1, 20);
    DDX_Check(pDX, kFacingCheck, m_bFacing);
    DDX_Check(pDX, kLandscapeCheck, m_bLandscape);
    DDX_Text(pDX, kUnitText, m_strUnit);
}

void CDocumentSetupDlg::ShowFields()
{
    SetDlgItemText(kHeightEdit, Formatted(m_dHeight));
    SetDlgItemText(kWidthEdit, Formatted(m_dWidth));
    SetDlgItemText(kLeftEdit, Formatted(m_dLeft));
    SetDlgItemText(kTopEdit, Formatted(m_dTop));
    SetDlgItemText(kRightEdit, Formatted(m_dRight));
    SetDlgItemText(kBottomEdit, Formatted(m_dBottom));
    SetDlgItemText(kGutterEdit, Formatted(m_dGutter));
    SetDlgItemText(kUnitText, m_strUnit);
}

void CDocumentSetupDlg::ShowMarginLabels()
{
    auto show = [this](int id, BOOL bShow) {
        if (CWnd* pLabel = GetDlgItem(id))
            pLabel->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    };
    show(kInsideLabel, m_bFacing);
    show(kOutsideLabel, m_bFacing);
    show(kLeftLabel, !m_bFacing);
    show(kRightLabel, !m_bFacing);
}

void CDocumentSetupDlg::ReadSize()
{
    CString text;
    GetDlgItemText(kWidthEdit, text);
    if (!text.IsEmpty() && IsNumericText(text))
        m_dWidth = std::strtod(text, nullptr);
    GetDlgItemText(kHeightEdit, text);
    if (!text.IsEmpty() && IsNumericText(text))
        m_dHeight = std::strtod(text, nullptr);
}

void CDocumentSetupDlg::OnPageSizeChange()
{
    const int selected = static_cast<int>(SendDlgItemMessage(kPageSizeList, CB_GETCURSEL));
    if (selected < 0 || selected >= kPresetCount) {
        m_nPreset = kCustomEntry;
        if (CWnd* pWidth = GetDlgItem(kWidthEdit))
            GotoDlgCtrl(pWidth);
        return;
    }
    m_nPreset = selected;
    const PagePreset& preset = kPresets[selected];
    m_dWidth = preset.width;
    m_dHeight = preset.height;
    m_strUnit = preset.unit;
    m_bLandscape = m_dWidth >= m_dHeight;
    CheckDlgButton(kLandscapeCheck, m_bLandscape ? 1 : 0);
    CheckDlgButton(kPortraitCheck, m_bLandscape ? 0 : 1);
    ShowFields();
}

void CDocumentSetupDlg::OnLandscape()
{
    m_bLandscape = 1;
    CheckDlgButton(kLandscapeCheck, 1);
    CheckDlgButton(kPortraitCheck, 0);
    ReadSize();
    if (m_nPreset < kPresetCount) {
        m_dWidth = kPresets[m_nPreset].height;
        m_dHeight = kPresets[m_nPreset].width;
    } else if (m_dWidth < m_dHeight) {
        std::swap(m_dWidth, m_dHeight);
    }
    ShowFields();
}

void CDocumentSetupDlg::OnPortrait()
{
    m_bLandscape = 0;
    CheckDlgButton(kPortraitCheck, 1);
    CheckDlgButton(kLandscapeCheck, 0);
    ReadSize();
    if (m_nPreset < kPresetCount) {
        m_dWidth = kPresets[m_nPreset].width;
        m_dHeight = kPresets[m_nPreset].height;
    } else if (m_dWidth > m_dHeight) {
        std::swap(m_dWidth, m_dHeight);
    }
    ShowFields();
}

void CDocumentSetupDlg::OnFacingPages()
{
    m_bFacing = !m_bFacing;
    CheckDlgButton(kFacingCheck, m_bFacing ? 1 : 0);
    ShowMarginLabels();
}

int CDocumentSetupDlg::FieldControl(int nField)
{
    static constexpr int kControls[] = {0, kWidthEdit, kHeightEdit, kTopEdit, kBottomEdit, kLeftEdit, kRightEdit, kGutterEdit};
    return nField > 0 && nField <= kGutter ? kControls[nField] : 0;
}

int CDocumentSetupDlg::ValidateFields()
{
    if (!UpdateData(TRUE))
        return -1;
    m_nOutColumns = m_nColumns;
    m_bOutFacing = m_bFacing;
    const BOOL inches = m_strUnit == "in";
    const double minimum = inches ? m_dMinSide : m_dMinSide * kMillimetresPerInch;
    const double maximum = inches ? m_dMaxSide : m_dMaxSide * kMillimetresPerInch;
    const double toInches = inches ? 1.0 : kMillimetresPerInch;
    // An emptied field keeps the value the dialog opened with.
    m_dOutWidth = m_dWidth / toInches;
    m_dOutHeight = m_dHeight / toInches;
    m_dOutTop = m_dTop;
    m_dOutBottom = m_dBottom;
    m_dOutLeft = m_dLeft;
    m_dOutRight = m_dRight;
    m_dOutGutter = m_dGutter;
    int failed = kNoField;
    for (int field = kWidth; field <= kGutter; ++field) {
        CString text;
        GetDlgItemText(FieldControl(field), text);
        if (text.IsEmpty())
            continue;
        if (!IsNumericText(text)) {
            AfxMessageBox("This is not a valid measurement.", MB_OK);
            return field;
        }
        const double v = std::strtod(text, nullptr);
        switch (field) {
        case kWidth:
            if (v < minimum || v > (m_bFacing ? maximum / 2 : maximum))
                failed = field;
            m_dOutWidth = v / toInches;
            break;
        case kHeight:
            if (v < minimum || v > maximum)
                failed = field;
            m_dOutHeight = v / toInches;
            break;
        case kTop:
            if (v < kMinMargin || v > m_dOutHeight)
                failed = field;
            m_dOutTop = v;
            break;
        case kBottom:
            if (v < kMinMargin || v > m_dOutHeight)
                failed = field;
            else if (m_dOutTop + v >= m_dOutHeight)
                failed = m_dOutTop > v ? kTop : kBottom;
            m_dOutBottom = v;
            break;
        case kLeft:
            if (v < kMinMargin || v > m_dOutWidth)
                failed = field;
            m_dOutLeft = v;
            break;
        case kRight:
            if (v < kMinMargin || v > m_dOutWidth)
                failed = field;
            else if (m_dOutLeft + v >= m_dOutWidth)
                failed = m_dOutLeft > v ? kLeft : kRight;
            m_dOutRight = v;
            break;
        default:
            if (v < 0 || v > m_dOutWidth / (m_nColumns > 0 ? m_nColumns : 1))
                failed = field;
            m_dOutGutter = v;
            break;
        }
    }
    return failed;
}

CString CDocumentSetupDlg::LimitMessage(int nField) const
{
    const BOOL inches = m_strUnit == "in";
    const double minimum = inches ? m_dMinSide : m_dMinSide * kMillimetresPerInch;
    const double maximum = inches ? m_dMaxSide : m_dMaxSide * kMillimetresPerInch;
    // With facing pages a page may only be half as wide: the message names the limit that holds.
    const double widest = m_bFacing ? maximum / 2 : maximum;
    CString text;
    switch (nField) {
    case kWidth: text.Format("Width is limited from %3.2f to %3.2f", minimum, widest); break;
    case kHeight: text.Format("Height is limited from %3.2f to %3.2f", minimum, maximum); break;
    case kTop: text.Format("Margin at top is limited from %3.3f to %3.3f", kMinMargin, m_dOutHeight); break;
    case kBottom: text.Format("Margin at bottom is limited from %3.2f to %3.2f", kMinMargin, m_dOutHeight); break;
    case kLeft: text.Format("Margin at left is limited from %3.2f to %3.2f", kMinMargin, m_dOutWidth); break;
    case kRight: text.Format("Margin at right is limited from %3.2f to %3.2f", kMinMargin, m_dOutWidth); break;
    default:
        text.Format("Gutter is limited from %3.2f to %3.2f", 0.0, m_dOutWidth / (m_nColumns > 0 ? m_nColumns : 1));
        break;
    }
    return text;
}

void CDocumentSetupDlg::OnOK()
{
    const int failed = ValidateFields();
    if (failed < 0)
        return;   // the framework has shown the columns' message
    if (failed == kNoField) {
        EndDialog(IDOK);
        return;
    }
    AfxMessageBox(LimitMessage(failed), MB_OK);
    if (CWnd* pField = GetDlgItem(FieldControl(failed)))
        GotoDlgCtrl(pField);
}
