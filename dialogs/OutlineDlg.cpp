/*
 * Lets the user set an outline's colour, width, dash, arrows, cap and join, each held in a member.
 * A drop-down changes its member only when something was picked and then refreshes the sample
 * beside it. Cap and join pass through the data exchange, while a typed width is read by
 * CheckWidth alone, which both ways of accepting the dialog have to pass. Widths are in points
 * here; static helpers turn them into twips and list positions, and the spin counts kSpinSteps to
 * the point.
 */
#include "dialogs/OutlineDlg.h"

#include <cmath>
#include <cstdlib>

#include "core/OutlineRecord.h"
#include "dialogs/BeginArrowPopupDlg.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/DashPopupDlg.h"
#include "dialogs/EndArrowPopupDlg.h"
#include "dialogs/LineStylePopupDlg.h"
#include "dialogs/MeasurementText.h"
#include "dialogs/PickerPainting.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/DialogDataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

// Round cap and round join are the zero value of their masks, so they need no constant.
constexpr DWORD kCapFlat = 0x200;
constexpr DWORD kCapSquare = 0x100;
constexpr DWORD kJoinMiter = 0x2000;
constexpr DWORD kJoinBevel = 0x1000;
constexpr DWORD kSolidStyle = OutlineRecord::kGeometric;
constexpr DWORD kDashedStyle = OutlineRecord::kGeometric | OutlineRecord::kDashUser;
// Widths are truncated to whole twips and quarter points; this keeps a typed 1.15 from
// becoming 22.999... and so 22 twips.
constexpr double kTruncationSlack = 1e-9;

// The order of both lists is the numbering that CapIndexOf, JoinIndexOf and StyleFor use: 0, 1 and
// 2.
const char* const kCapItems[] = {"Flat Cap", "Round Cap", "Square Cap"};
const char* const kJoinItems[] = {"Miter Join", "Round Join", "Bevel Join"};

int TruncateSlack(double value)
{
    // The slack points away from zero, so -22.999... becomes -23 just as 22.999... becomes 23.
    return static_cast<int>(value + (value >= 0 ? kTruncationSlack : -kTruncationSlack));
}

void FillList(CWnd* pList, const char* const* items, int nCount)
{
    auto* pBox = static_cast<CComboBox*>(pList);
    // A list that already has entries is left alone, so nothing is added twice.
    if (pBox == nullptr || pBox->GetCount() > 0)
        return;
    for (int i = 0; i < nCount; ++i)
        pBox->AddString(items[i]);
}

}  // namespace

BEGIN_MESSAGE_MAP(COutlineDlg, CDialog)
    ON_BN_CLICKED(COutlineDlg::kColorArrow, OnColorArrow)
    ON_BN_CLICKED(COutlineDlg::kDashArrow, OnDashArrow)
    ON_BN_CLICKED(COutlineDlg::kStyleArrow, OnStyleArrow)
    ON_BN_CLICKED(COutlineDlg::kBeginArrow, OnBeginArrow)
    ON_BN_CLICKED(COutlineDlg::kEndArrow, OnEndArrow)
    ON_BN_CLICKED(COutlineDlg::kNoOutline, OnNoOutline)
    ON_EN_CHANGE(COutlineDlg::kWidthEdit, OnChangeWidth)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

COutlineDlg::COutlineDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent),
      m_nCap(-1),
      m_nJoin(-1),
      m_crColor(0),
      m_dWidth(0.75),
      m_nDash(0),
      m_nMiterLimit(10),
      m_nBeginArrow(0),
      m_nEndArrow(0),
      m_bArrows(1),
      m_bNoOutline(0),
      m_dMinWidth(0.5),
      m_dMaxWidth(360.0)
{
    // A spin position is a whole number, so the limits are scaled to steps; at four steps to the
    // point, 0.5 to 360 points would be 2 to 1440.
    m_nSpinLower = static_cast<int>(m_dMinWidth * kSpinSteps);
    m_nSpinUpper = static_cast<int>(m_dMaxWidth * kSpinSteps);
}

// ---- Style words -------------------------------------------------------------------------------

int COutlineDlg::CapIndexOf(DWORD style)
{
    switch (style & OutlineRecord::kCapMask) {
    case kCapFlat:
        return 0;
    case 0:
        return 1;
    case kCapSquare:
        return 2;
    default:
        // Both cap bits together match no entry; -1 leaves the list without a selection.
        return -1;
    }
}

int COutlineDlg::JoinIndexOf(DWORD style)
{
    switch (style & OutlineRecord::kJoinMask) {
    case kJoinMiter:
        return 0;
    case 0:
        return 1;
    case kJoinBevel:
        return 2;
    default:
        return -1;
    }
}

DWORD COutlineDlg::StyleFor(int nDash, int nCap, int nJoin)
{
    // Any dash other than 0 gives the same style bits; which dash it is does not show in the style
    // word.
    DWORD style = nDash == 0 ? kSolidStyle : kDashedStyle;
    // Index 1 and -1 add no bits, so an unselected cap or join comes out round. A solid line with
    // flat cap and miter join gets 0x2200 on top of the geometric bit.
    if (nCap == 0)
        style |= kCapFlat;
    else if (nCap == 2)
        style |= kCapSquare;
    if (nJoin == 0)
        style |= kJoinMiter;
    else if (nJoin == 2)
        style |= kJoinBevel;
    return style;
}

LONG COutlineDlg::WidthTwips(double dPoints)
{
    // A point is 20 twips, so 0.75 gives 15.
    return TruncateSlack(dPoints * 20.0);
}

int COutlineDlg::WidthPreset(double dPoints)
{
    const LONG twips = WidthTwips(dPoints);
    // Searching from the end finds the last preset not wider than the given width: between presets
    // of 10 and 20 twips, 15 selects the 10. A width below all presets gives the last position.
    for (int i = PickerPainting::kLineWidthCount - 1; i >= 0; --i)
        if (PickerPainting::kLineWidthTwips[i] <= twips)
            return i;
    return PickerPainting::kLineWidthCount - 1;
}

// ---- Opening -----------------------------------------------------------------------------------

void COutlineDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kJoinList, m_joinCombo);
    DDX_Control(pDX, kCapList, m_capCombo);
    DDX_Control(pDX, kWidthEdit, m_widthEdit);
    DDX_CBIndex(pDX, kCapList, m_nCap);
    DDX_CBIndex(pDX, kJoinList, m_nJoin);
}

void COutlineDlg::FillLists()
{
    FillList(GetDlgItem(kCapList), kCapItems, 3);
    FillList(GetDlgItem(kJoinList), kJoinItems, 3);
}

BOOL COutlineDlg::OnInitDialog()
{
    // The lists need their entries before the data exchange selects one.
    FillLists();
    CDialog::OnInitDialog();
    CColorButton* arrows[] = {&m_colorArrow, &m_styleArrow, &m_dashArrow, &m_beginArrowButton, &m_endArrowButton};
    // Both arrays have to keep the same order, since each button is attached to the control id at
    // its own index.
    const int arrowIds[] = {kColorArrow, kStyleArrow, kDashArrow, kBeginArrow, kEndArrow};
    for (int i = 0; i < 5; ++i) {
        arrows[i]->SubclassDlgItem(static_cast<UINT>(arrowIds[i]), this);
        arrows[i]->SetKind(CColorButton::kDown);
    }
    m_colorSample.SubclassDlgItem(kColorSample, this);
    m_widthSample.SubclassDlgItem(kWidthSample, this);
    m_dashSample.SubclassDlgItem(kDashSample, this);
    m_beginSample.SubclassDlgItem(kBeginSample, this);
    m_endSample.SubclassDlgItem(kEndSample, this);
    // The samples have to be attached by now, because ShowSample does nothing for a button without
    // a window.
    ShowSample(m_colorSample, CSampleButton::kColor, &m_crColor);
    ShowSample(m_widthSample, CSampleButton::kWidth, &m_dWidth);
    ShowSample(m_dashSample, CSampleButton::kDash, &m_nDash);
    ShowSample(m_beginSample, CSampleButton::kBeginArrow, &m_nBeginArrow);
    ShowSample(m_endSample, CSampleButton::kEndArrow, &m_nEndArrow);
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kWidthSpin)))
        pSpin->SetRange32(m_nSpinLower, m_nSpinUpper);
    SetSpinPosition();
    ShowWidth();
    return TRUE;
}

void COutlineDlg::ShowSample(CSampleButton& sample, WORD nKind, const void* pValue)
{
    // The message carries an untyped address, so the kind has to match what it points to: a double
    // for the width, a COLORREF for the colour, an int for dash and arrows.
    if (sample.GetSafeHwnd())
        sample.SendMessage(CSampleButton::kSetSampleMessage, nKind, reinterpret_cast<LPARAM>(pValue));
}

void COutlineDlg::ShowWidth()
{
    CString text;
    // The edit shows two decimals, and CheckWidth reads that text back on closing, so a width of
    // 1.234 is accepted as 1.23.
    text.Format("%3.2f", std::fabs(m_dWidth));
    SetDlgItemText(kWidthEdit, text);
}

void COutlineDlg::SetSpinPosition()
{
    // The spin stands on the step at or below the width: at four steps to the point, 1.3 points is
    // 5.2 and so step 5. The width itself does not change.
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kWidthSpin)))
        pSpin->SetPos32(TruncateSlack(m_dWidth * kSpinSteps));
}

CRect COutlineDlg::SampleRect(int nSample)
{
    CRect rect(0, 0, 0, 0);
    if (CWnd* pSample = GetDlgItem(nSample))
        pSample->GetWindowRect(&rect);
    return rect;
}

// ---- Drop-downs --------------------------------------------------------------------------------

void COutlineDlg::OnColorArrow()
{
    if (CColorDropDlg::ChooseAt(GetDlgItem(kColorSample), m_crColor, this))
        ShowSample(m_colorSample, CSampleButton::kColor, &m_crColor);
}

// A grid popup dropped from the sample, opened on the value; TRUE, with the pick in the value,
// when a cell was clicked.
template <class Popup>
static BOOL PickFromPopup(CWnd* pSample, int& value, CWnd* pParent)
{
    CRect r(0, 0, 0, 0);
    if (pSample != nullptr)
        pSample->GetWindowRect(&r);
    Popup popup(r.left, r.top, r.right, r.bottom, value, pParent);
    if (popup.DoModal() != IDOK)
        return FALSE;
    // The value is written only after a pick, so a cancelled popup leaves the member as it was.
    value = popup.m_nSelection;
    return TRUE;
}

void COutlineDlg::OnDashArrow()
{
    if (PickFromPopup<CDashPopupDlg>(GetDlgItem(kDashSample), m_nDash, this))
        ShowSample(m_dashSample, CSampleButton::kDash, &m_nDash);
}

void COutlineDlg::OnStyleArrow()
{
    const CRect r = SampleRect(kWidthSample);
    // This popup opens on a preset position but hands back a width in points, so PickFromPopup,
    // which uses one value for both, does not fit. The spin and the edit have to follow the new
    // width.
    CLineStylePopupDlg popup(r.left, r.top, r.right, r.bottom, WidthPreset(m_dWidth), this);
    if (popup.DoModal() != IDOK)
        return;
    m_dWidth = popup.m_fWidth;
    ShowSample(m_widthSample, CSampleButton::kWidth, &m_dWidth);
    SetSpinPosition();
    ShowWidth();
}

void COutlineDlg::OnBeginArrow()
{
    if (PickFromPopup<CBeginArrowPopupDlg>(GetDlgItem(kBeginSample), m_nBeginArrow, this))
        ShowSample(m_beginSample, CSampleButton::kBeginArrow, &m_nBeginArrow);
}

void COutlineDlg::OnEndArrow()
{
    if (PickFromPopup<CEndArrowPopupDlg>(GetDlgItem(kEndSample), m_nEndArrow, this))
        ShowSample(m_endSample, CSampleButton::kEndArrow, &m_nEndArrow);
}

// ---- The width ---------------------------------------------------------------------------------

// What is typed counts only when the dialog is closed.
void COutlineDlg::OnChangeWidth() {}

void COutlineDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // Scroll messages from other controls are ignored, as is the closing notice that ends a
    // scroll.
    if (pScrollBar == nullptr || pScrollBar->GetDlgCtrlID() != kWidthSpin || nSBCode == SB_ENDSCROLL)
        return;
    auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kWidthSpin));
    if (pSpin == nullptr)
        return;
    // As an unsigned number a negative position becomes huge and fails the test against the
    // maximum.
    const auto position = static_cast<UINT>(pSpin->GetPos32());
    const double x = position / static_cast<double>(kSpinSteps);
    // A position outside the limits keeps the old width. ShowWidth then replaces whatever was
    // typed in the edit, since typing does not move the spin.
    if (x >= m_dMinWidth && x <= m_dMaxWidth)
        m_dWidth = x;
    ShowWidth();
    ShowSample(m_widthSample, CSampleButton::kWidth, &m_dWidth);
}

BOOL COutlineDlg::CheckWidth()
{
    CString text;
    GetDlgItemText(kWidthEdit, text);
    BOOL bPassed = FALSE;
    if (!MeasurementText::HasNoLetter(text)) {
        AfxMessageBox("This is not a valid measurement.", MB_OK);
    } else {
        // strtod gives 0 for an empty text, which is below the default minimum of 0.5 and so is
        // refused.
        const double x = std::strtod(text, nullptr);
        bPassed = x >= m_dMinWidth && x <= m_dMaxWidth;
        if (bPassed)
            m_dWidth = x;
    }
    if (bPassed)
        return TRUE;
    // Text refused for its letters arrives here too, so the user sees the limits as well.
    CString message;
    message.Format("Width is limited from %3.2f to %3.2f", m_dMinWidth, m_dMaxWidth);
    AfxMessageBox(message, MB_OK);
    // The focus returns to the edit, and the FALSE below keeps the dialog open.
    if (CWnd* pEdit = GetDlgItem(kWidthEdit))
        GotoDlgCtrl(pEdit);
    return FALSE;
}

// ---- Closing -----------------------------------------------------------------------------------

void COutlineDlg::OnOK()
{
    // The base call runs the data exchange that brings in cap and join, and closes with IDOK.
    if (CheckWidth())
        CDialog::OnOK();
}

// The flag is raised only once the width passes, so a refused attempt leaves a later OK with the
// outline the user set up.
void COutlineDlg::OnNoOutline()
{
    if (!CheckWidth())
        return;
    m_bNoOutline = 1;
    // This also ends with IDOK, so the flag is what tells the caller the two buttons apart.
    CDialog::OnOK();
}
