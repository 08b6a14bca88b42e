/*
 * Runs a roll-up for a contour's offset, steps, direction and two colours, and sends them to a
 * view as one block. The members hold what is shown, with the offset in the current unit; m_block
 * holds what is sent, with the offset in twips. Validate carries the controls and colours over to
 * the block, and Send passes the block's address on. Apply sends only when Validate finds nothing
 * wrong, while a new direction or colour is sent at once.
 */
#include "dialogs/ContourDlg.h"

#include <cmath>
#include <cstdlib>

#include "core/DrawUtils.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/MeasurementText.h"
#include "dialogs/RollupUnits.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

constexpr UINT kDirectionsString = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CContourDlg, CDialog)
    ON_BN_CLICKED(kApply, OnApply)
    ON_BN_CLICKED(kLineArrow, OnLineArrow)
    ON_BN_CLICKED(kFillArrow, OnFillArrow)
    ON_CBN_SELCHANGE(kDirectionList, OnSelchangeDirection)
    ON_EN_CHANGE(kOffsetEdit, OnChangeOffset)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CContourDlg::CContourDlg(const ContourParams& defaults) : CDialog(kTemplateId), m_block(defaults)
{
    SetValues(defaults.offset, defaults.steps, defaults.lineColour, defaults.fillColour,
              MAKELONG(defaults.direction, defaults.method));
    // The limit is kept in the current unit, so OnUnitsChanged has to work it out again.
    m_dMaximum = static_cast<double>(ContourParams::kMostOffset) / UnitTwips();
}

int CContourDlg::UnitTwips(int nUnit) const
{
    return CRollupUnits::UnitTwips(nUnit);
}

int CContourDlg::UnitTwips() const
{
    return CRollupUnits::CurrentUnitTwips();
}

void CContourDlg::SetValues(LONG nOffset, LONG nSteps, COLORREF line, COLORREF fill, DWORD dwDirection)
{
    // An offset of 720 in a unit of 1440 twips shows as 0.5.
    m_dOffset = static_cast<double>(nOffset) / UnitTwips();
    m_nSteps = nSteps;
    m_lineColour = line;
    m_fillColour = fill;
    // Only the low word, the direction, is taken; the method in the high word is not kept here.
    m_nDirection = LOWORD(dwDirection);
}

void CContourDlg::ShowOffset()
{
    CString text;
    text.Format("%3.3f", std::fabs(m_dOffset));
    SetDlgItemText(kOffsetEdit, text);
}

void CContourDlg::RefreshControls()
{
    // Values may be set before the window exists; OnInitDialog calls this again to show them.
    if (!GetSafeHwnd())
        return;
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kDirectionList)))
        pList->SetCurSel(m_nDirection);
    m_lineSwatch.SetColour(m_lineColour);
    m_fillSwatch.SetColour(m_fillColour);
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kOffsetSpin))) {
        // The spin counts in whole numbers, so offsets are scaled by kSpinScale. The range goes
        // first because the control holds a position within its range.
        pSpin->SetRange32(static_cast<int>(kMinimumOffset * kSpinScale), static_cast<int>(m_dMaximum * kSpinScale));
        // The spin writes the text itself; the flag keeps the text change from moving it back.
        m_bSpinText = TRUE;
        pSpin->SetPos32(static_cast<int>(m_dOffset * kSpinScale));
        m_bSpinText = FALSE;
    }
    ShowOffset();
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kStepsSpin))) {
        pSpin->SetRange32(1, kMostSteps);
        pSpin->SetPos32(m_nSteps);
    }
    SetDlgItemInt(kStepsEdit, static_cast<UINT>(m_nSteps), TRUE);
}

void CContourDlg::SetParameters(const ContourParams& params)
{
    m_block = params;
    SetValues(params.offset, params.steps, params.lineColour, params.fillColour,
              MAKELONG(params.direction, params.method));
    RefreshControls();
}

void CContourDlg::OnUnitsChanged(int nOldUnit, int nNewUnit)
{
    // The offset passes through whole twips: 0.5 at 1440 twips is 720, which in a unit of 567
    // twips becomes about 1.270.
    m_dOffset = std::trunc(UnitTwips(nOldUnit) * m_dOffset) / UnitTwips(nNewUnit);
    m_dMaximum = static_cast<double>(ContourParams::kMostOffset) / UnitTwips(nNewUnit);
    RefreshControls();
}

BOOL CContourDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kDirectionList))) {
        CTransformPageHost* pHost = CTransformPageHost::Find();
        // The list index is sent as the direction, so the order of the entries matters: Outside is
        // 0 and Inside is 1.
        if (!pHost || !pHost->FillComboFromString(pList, kDirectionsString)) {
            pList->ResetContent();
            pList->AddString("Outside");
            pList->AddString("Inside");
        }
    }
    m_lineArrow.SubclassDlgItem(kLineArrow, this);
    m_lineArrow.SetKind(CEffectGlyphButton::kDown);
    m_fillArrow.SubclassDlgItem(kFillArrow, this);
    m_fillArrow.SetKind(CEffectGlyphButton::kDown);
    m_lineSwatch.SubclassDlgItem(kLineSwatch, this);
    m_fillSwatch.SubclassDlgItem(kFillSwatch, this);
    if (CTransformPageHost* pHost = CTransformPageHost::Find())
        SetDlgItemText(kUnitName, pHost->GetCurrentUnitName());
    // Comes last, as selecting the direction needs the filled list.
    RefreshControls();
    return TRUE;
}

// Returns 0 when all is well, 1 for the offset and 2 for the steps; with both wrong the answer is
// 2. A field that fails keeps its earlier value in m_block.
int CContourDlg::Validate()
{
    int result = 0;
    CString text;
    GetDlgItemText(kOffsetEdit, text);
    if (!MeasurementText::HasNoLetter(text)) {
        AfxMessageBox("This is not a valid measurement.", MB_OK);
        // The offset stays as it was; the other fields still take what the roll-up shows, so a
        // direction or colour change sends what the user sees.
        result = 1;
    } else {
        const double value = std::strtod(text, nullptr);
        if (value >= kMinimumOffset && value <= m_dMaximum)
            m_block.offset = CDrawUtils::Round(value * UnitTwips());
        else
            result = 1;
    }
    BOOL bNumber = FALSE;
    const int steps = static_cast<int>(GetDlgItemInt(kStepsEdit, &bNumber, TRUE));
    if (bNumber && steps >= 1 && steps <= kMostSteps)
        m_block.steps = steps;
    else
        result = 2;
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kDirectionList)))
        if (pList->GetCurSel() >= 0)
            m_block.direction = static_cast<WORD>(pList->GetCurSel());
    m_block.lineColour = m_lineColour;
    m_block.fillColour = m_fillColour;
    m_block.method = 0;
    return result;
}

void CContourDlg::SendToView(WPARAM nCode)
{
    // The result is not looked at: with 0 typed as steps, the block goes out with the steps it
    // held before.
    Validate();
    Send(nCode);
}

void CContourDlg::Send(WPARAM nCode)
{
    // A target set in m_pTarget goes before the host's view.
    CWnd* pView = m_pTarget;
    if (pView == nullptr)
        if (CTransformPageHost* pHost = CTransformPageHost::Find())
            pView = pHost->GetTargetView();
    if (pView)
        pView->SendMessage(WM_CONTOUR_EFFECT, nCode, reinterpret_cast<LPARAM>(&m_block));
}

void CContourDlg::OnApply()
{
    const int result = Validate();
    if (result == 0) {
        Send(1);
        return;
    }
    CString message;
    int nFocus = kStepsEdit;
    if (result == 1) {
        message.Format("offset is limited from %3.3f to %3.3f", kMinimumOffset, m_dMaximum);
        nFocus = kOffsetEdit;
    } else {
        message.Format("steps is limited from %d to %d", 1, kMostSteps);
    }
    AfxMessageBox(message, MB_OK);
    if (CWnd* pEdit = GetDlgItem(nFocus))
        GotoDlgCtrl(pEdit);
}

void CContourDlg::OnOK()
{
    // Enter applies; the roll-up stays open.
    OnApply();
}

void CContourDlg::OnCancel()
{
    // Hiding keeps the window and its values for the next showing; the base class would end the
    // dialog instead.
    ShowWindow(SW_HIDE);
}

void CContourDlg::OnSelchangeDirection()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kDirectionList));
    // Choosing the entry already in force sends nothing.
    if (pList == nullptr || pList->GetCurSel() == m_nDirection)
        return;
    m_nDirection = pList->GetCurSel();
    m_block.direction = static_cast<WORD>(m_nDirection);
    SendToView(1);
}

BOOL CContourDlg::PickColour(int nArrow, COLORREF current, COLORREF& chosen)
{
    // The current colour is handed to the drop-down as its starting value.
    chosen = current;
    return CColorDropDlg::ChooseAt(GetDlgItem(nArrow), chosen, this);
}

void CContourDlg::TakeLineColour(COLORREF colour)
{
    m_lineColour = colour;
    m_lineSwatch.SetColour(colour);
    SendToView(1);
}

void CContourDlg::TakeFillColour(COLORREF colour)
{
    m_fillColour = colour;
    m_fillSwatch.SetColour(colour);
    SendToView(1);
}

void CContourDlg::OnLineArrow()
{
    // The pick goes into a local copy, so the member changes only when ChooseAt reports a choice.
    COLORREF colour = m_lineColour;
    if (PickColour(kLineArrow, m_lineColour, colour))
        TakeLineColour(colour);
}

void CContourDlg::OnFillArrow()
{
    COLORREF colour = m_fillColour;
    if (PickColour(kFillArrow, m_fillColour, colour))
        TakeFillColour(colour);
}

void CContourDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // The end of a scroll brings no new position.
    if (nSBCode == SB_ENDSCROLL || pScrollBar == nullptr)
        return;
    // Both spins arrive here; the control id tells them apart.
    const int nSpin = pScrollBar->GetDlgCtrlID();
    auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(nSpin));
    if (pSpin == nullptr)
        return;
    if (nSpin == kOffsetSpin) {
        m_dOffset = pSpin->GetPos32() / kSpinScale;
        // ShowOffset changes the edit, which calls OnChangeOffset at once; the flag tells it that
        // the text came from the spin.
        m_bSpinText = TRUE;
        ShowOffset();
    }
    if (CWnd* pApply = GetDlgItem(kApply))
        pApply->EnableWindow(TRUE);
}

void CContourDlg::OnChangeOffset()
{
    CString text;
    GetDlgItemText(kOffsetEdit, text);
    const double value = std::strtod(text, nullptr);
    // A value outside the limits, as while a number is half typed, leaves the offset and the spin
    // alone. Empty text reads as 0 and meets the same test.
    if (value < kMinimumOffset || value > m_dMaximum)
        return;
    m_dOffset = value;
    // Cut to whole twips here; Validate reads the text again before a send and rounds it.
    m_block.offset = static_cast<LONG>(value * UnitTwips());
    if (m_bSpinText) {
        m_bSpinText = FALSE;
        return;
    }
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kOffsetSpin))) {
        // Moving the spin rewrites the edit and so calls this method again; the flag makes that
        // inner call return before it moves the spin once more.
        m_bSpinText = TRUE;
        pSpin->SetPos32(static_cast<int>(value * kSpinScale));
        m_bSpinText = FALSE;
    }
}
