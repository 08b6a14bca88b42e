/*
 * Keeps one working block, m_block, which the controls edit, the preview reads through a pointer
 * and the target view receives by address. Handlers for type, direction, tilt and colour change
 * the block and send it at once; a typed or spun depth reaches the block and the preview but is
 * sent only by OnApply. The block holds the depth in twips and m_dDepth holds it in the current
 * unit, so code that sets one must see to the other. SetParameters and OnUnitChange store their
 * values first and touch controls only when the window exists.
 */
#include "dialogs/ExtrudeDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/FillRecord.h"
#include "core/OutlineRecord.h"
#include "dialogs/ColorDropDlg.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/MeasurementText.h"
#include "dialogs/RollupUnits.h"
#include "dialogs/TransformPageHost.h"
#include "model/DrawingDefaults.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

constexpr UINT kTypesString = 5;
constexpr LONG kDefaultDepth = 1440;
constexpr LONG kDefaultTilt = 75;
constexpr COLORREF kDefaultSideColour = RGB(128, 128, 128);
// Tilt and turn stop at these ends instead of wrapping round.
constexpr LONG kMostTilt = 180;
constexpr LONG kLeastTilt = 0;
constexpr LONG kMostTurn = 180;
constexpr LONG kLeastTurn = -180;
// Where the fill's gradient settings start in its 284-byte record form.
constexpr size_t kFillTailOffset = 272;

// The number the text starts with; FALSE when it holds a letter or no number at all.
BOOL ReadMeasurement(const CString& text, double& value)
{
    // The letter test has to come before strtod, which would accept inf, nan and exponents such as
    // 1e3 as numbers.
    if (!MeasurementText::HasNoLetter(text))
        return FALSE;
    const char* start = text;
    char* end = nullptr;
    value = std::strtod(start, &end);
    // strtod leaves end at start when it converts nothing, which is how an empty field is refused.
    // A number too large for a double becomes infinity and fails the second test.
    return end != start && std::isfinite(value);
}

// The parts of the application's default outline and fill that the block carries unread.
void CopyDefaultRecords(ExtrudeParameterBlock& block)
{
    BYTE outline[OutlineRecord::kByteSize] = {};
    DrawingDefaults::DefaultOutline().ToBytes(outline);
    // Takes only the leading bytes of the outline's record form, as many as outlinePart holds.
    std::memcpy(block.outlinePart, outline, sizeof block.outlinePart);
    const FillRecord& fill = DrawingDefaults::DefaultFill();
    const DWORD fillPart[4] = {static_cast<DWORD>(fill.kind), fill.colour, fill.secondColour,
                               static_cast<DWORD>(fill.subKind)};
    std::memcpy(block.fillPart, fillPart, sizeof block.fillPart);
    const WORD tail[4] = {static_cast<WORD>(fill.gradientSteps), static_cast<WORD>(fill.gradientAngle),
                          static_cast<WORD>(fill.centerOffsetX), static_cast<WORD>(fill.centerOffsetY)};
    // The four DWORDs of fillPart take 16 bytes, so a path of 256 bytes puts the tail at 272. A
    // change of the path size stops the build here.
    static_assert(kFillTailOffset == 16 + FillRecord::kPathSize, "the tail follows the picture path");
    std::memcpy(block.fillTail, tail, sizeof block.fillTail);
}

}  // namespace

// Text that ShowDepth writes into the depth field also raises EN_CHANGE, so OnChangeDepth runs for
// the program's own text as well as for typing.
BEGIN_MESSAGE_MAP(CExtrudeDlg, CDialog)
    ON_CBN_SELCHANGE(kTypeList, OnSelchangeType)
    ON_MESSAGE(CGridPickerWnd::kPickedMessage, OnGridPicked)
    ON_BN_CLICKED(kUp, OnUp)
    ON_BN_CLICKED(kDown, OnDown)
    ON_BN_CLICKED(kLeft, OnLeft)
    ON_BN_CLICKED(kRight, OnRight)
    ON_BN_CLICKED(kColourArrow, OnColourArrow)
    ON_BN_CLICKED(kApply, OnApply)
    ON_EN_CHANGE(kDepthEdit, OnChangeDepth)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CExtrudeDlg::CExtrudeDlg() : CDialog(kTemplateId)
{
    // The preview keeps this address. m_block is declared before m_preview and so is destroyed
    // after it, which keeps the pointer valid for the preview's whole life.
    m_preview.SetBlock(&m_block);
    // These scale the directions to length 1: s2, about 0.7071, where two components are set, and
    // s3, about 0.5774, where all three are.
    const double s2 = 1.0 / std::sqrt(2.0);
    const double s3 = 1.0 / std::sqrt(3.0);
    const CVector3D directions[kDirectionCount] = {
        {0, s2, -s2}, {0, 0, -1}, {0, -s2, -s2}, {0, 1, 0}, {-s3, -s3, -s3},
        {0, -1, 0},   {0, s2, s2}, {0, 0, 1},    {0, -s2, s2}};
    // The index in this table is the grid's cell number, so the default cell 2 is {0, -s2, -s2}.
    // The table must be filled before lightDirection is taken from it below.
    std::copy(directions, directions + kDirectionCount, m_directions);
    m_block.extrusionType = 0;
    m_block.depth = kDefaultDepth;
    m_block.lightDirection = m_directions[kDefaultCell];
    m_block.turn = 0;
    m_block.tilt = kDefaultTilt;
    m_block.sideColour = kDefaultSideColour;
    CopyDefaultRecords(m_block);
    // With a unit of 1440 twips the default depth becomes 1.0 and the largest 14400 / 1440 = 10.0.
    m_dDepth = static_cast<double>(m_block.depth) / UnitTwips();
    m_dLargestDepth = static_cast<double>(kMostDepth) / UnitTwips();
}

int CExtrudeDlg::UnitTwips(int nUnit) const
{
    return CRollupUnits::UnitTwips(nUnit);
}

int CExtrudeDlg::UnitTwips() const
{
    return CRollupUnits::CurrentUnitTwips();
}

int CExtrudeDlg::CellOfDirection(const CVector3D& d) const
{
    for (int i = 0; i < kDirectionCount; ++i) {
        const CVector3D& c = m_directions[i];
        // Exact comparison works for directions that ChooseCell copied from this table; one that
        // differs even in its last digit matches no cell.
        if (c.x == d.x && c.y == d.y && c.z == d.z)
            return i;
    }
    return kDefaultCell;
}

// ---- Showing the block ----------------------------------------------------------------------------

void CExtrudeDlg::ShowDepth()
{
    CString text;
    // fabs keeps a minus sign out of the field, and two decimals are all the text carries.
    text.Format("%2.2f", std::fabs(m_dDepth));
    SetDlgItemText(kDepthEdit, text);
}

void CExtrudeDlg::RefreshDepthControls()
{
    if (!GetSafeHwnd())
        return;
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kDepthSpin))) {
        // The spin control counts whole tenths of a unit: a largest depth of 10 gives a range up
        // to 100, and a depth of 1.25 sits at 12. The range goes first because the control
        // confines a position to it.
        pSpin->SetRange32(static_cast<int>(m_dSmallestDepth * kSpinScale), static_cast<int>(m_dLargestDepth * kSpinScale));
        pSpin->SetPos32(static_cast<int>(m_dDepth * kSpinScale));
    }
    ShowDepth();
}

void CExtrudeDlg::SetParameters(const ExtrudeParameterBlock& params)
{
    // The values are copied into the existing block, so the addresses held by the preview and the
    // colour sample stay good.
    m_block = params;
    m_dDepth = static_cast<double>(params.depth) / UnitTwips();
    if (!GetSafeHwnd())
        return;
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kTypeList)))
        pList->SetCurSel(static_cast<int>(m_block.extrusionType));
    // The sample is given the address of the colour, not its value; TakeColour relies on this when
    // it merely repaints the sample.
    m_colourSample.SendMessage(CSampleButton::kSetSampleMessage, CSampleButton::kColor,
                               reinterpret_cast<LPARAM>(&m_block.sideColour));
    if (m_grid.GetSafeHwnd())
        m_grid.SetSelection(CellOfDirection(m_block.lightDirection));
    else
        m_grid.m_nSelection = CellOfDirection(m_block.lightDirection);
    RefreshDepthControls();
    m_preview.Refresh();
}

void CExtrudeDlg::OnUnitChange(int nOldUnit, int nNewUnit)
{
    // Goes back to whole twips in the old unit, then into the new one: 1.5 at 1440 twips is 2160,
    // which at 567 twips a unit is about 3.81.
    m_dDepth = std::trunc(UnitTwips(nOldUnit) * m_dDepth) / UnitTwips(nNewUnit);
    // The limit has to follow the unit before RefreshDepthControls runs, since the spin range and
    // the check of the typed depth both use it.
    m_dLargestDepth = static_cast<double>(kMostDepth) / UnitTwips(nNewUnit);
    if (!GetSafeHwnd())
        return;
    if (CTransformPageHost* pHost = CTransformPageHost::Find())
        SetDlgItemText(kUnitName, pHost->GetCurrentUnitName());
    RefreshDepthControls();
}

BOOL CExtrudeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kTypeList))) {
        CTransformPageHost* pHost = CTransformPageHost::Find();
        // Without a host, or when it cannot fill the list, built-in names stand in. Their order
        // matters, because the list index is stored as the extrusion type.
        if (!pHost || !pHost->FillComboFromString(pList, kTypesString)) {
            pList->ResetContent();
            pList->AddString("Parallel");
            pList->AddString("Small back");
            pList->AddString("Small front");
        }
        pList->SetCurSel(static_cast<int>(m_block.extrusionType));
    }
    m_colourArrow.SubclassDlgItem(kColourArrow, this);
    m_colourArrow.SetKind(CColorButton::kDown);
    m_colourSample.SubclassDlgItem(kColourSample, this);
    m_colourSample.SendMessage(CSampleButton::kSetSampleMessage, CSampleButton::kColor,
                               reinterpret_cast<LPARAM>(&m_block.sideColour));
    // This rectangle serves only when the frame control is absent. Otherwise the frame marks the
    // place, is hidden, and its ID passes to the grid window.
    CRect place(6, 14, 54, 62);
    if (CWnd* pFrame = GetDlgItem(kGridFrame)) {
        pFrame->GetWindowRect(place);
        ScreenToClient(place);
        pFrame->ShowWindow(SW_HIDE);
    }
    // The cells and the selection are set before Create, so the visible window has them from its
    // first paint.
    m_grid.SetupGrid(place, CellOfDirection(m_block.lightDirection), WM_EXTRUDE_EFFECT, 2, FALSE);
    m_grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kGridFrame);
    CreatePreview();
    if (CTransformPageHost* pHost = CTransformPageHost::Find())
        SetDlgItemText(kUnitName, pHost->GetCurrentUnitName());
    RefreshDepthControls();
    return TRUE;
}

void CExtrudeDlg::CreatePreview()
{
    CWnd* pFrame = GetDlgItem(kPreviewFrame);
    // Without the frame no preview window is made. Refresh does nothing then, so the handlers can
    // call it without checking.
    if (pFrame == nullptr)
        return;
    CRect place;
    pFrame->GetWindowRect(place);
    ScreenToClient(place);
    pFrame->ShowWindow(SW_HIDE);
    m_preview.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, place, this, kPreviewFrame);
}

// ---- Changes ----------------------------------------------------------------------------------------

void CExtrudeDlg::Send(WPARAM nCode)
{
    // A window given to SetTarget wins over the host's view; with neither, the change stays in the
    // block and nothing is sent.
    CWnd* pView = m_pTarget;
    if (pView == nullptr)
        if (CTransformPageHost* pHost = CTransformPageHost::Find())
            pView = pHost->GetTargetView();
    // lParam points at the live working block. SendMessage returns only after the view has handled
    // it, so the view reads the state that belongs to this code.
    if (pView)
        pView->SendMessage(WM_EXTRUDE_EFFECT, nCode, reinterpret_cast<LPARAM>(&m_block));
}

void CExtrudeDlg::OnSelchangeType()
{
    auto* pList = static_cast<CComboBox*>(GetDlgItem(kTypeList));
    if (pList == nullptr || pList->GetCurSel() < 0)
        return;
    m_block.extrusionType = pList->GetCurSel();
    m_preview.Refresh();
    Send(kExtrudeTypeChanged);
}

void CExtrudeDlg::ChooseCell(int nCell)
{
    // The range test guards the table index, and choosing the current cell again sends nothing.
    if (nCell < 0 || nCell >= kDirectionCount || nCell == CellOfDirection(m_block.lightDirection))
        return;
    m_block.lightDirection = m_directions[nCell];
    m_preview.Refresh();
    Send(kExtrudeDirectionChanged);
}

LRESULT CExtrudeDlg::OnGridPicked(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // The message arguments are ignored; the chosen cell is read from the grid itself.
    ChooseCell(m_grid.m_nSelection);
    return 0;
}

// Takes a button's control ID and clamps the result: with a step of 5, a tilt of 178 goes to 180,
// not 183. Another ID returns before anything is sent.
void CExtrudeDlg::Turn(int nButton)
{
    const LONG step = m_nRotationStep;
    switch (nButton) {
    case kUp:
        m_block.tilt = std::min(m_block.tilt + step, kMostTilt);
        break;
    case kDown:
        m_block.tilt = std::max(m_block.tilt - step, kLeastTilt);
        break;
    case kLeft:
        m_block.turn = std::min(m_block.turn + step, kMostTurn);
        break;
    case kRight:
        m_block.turn = std::max(m_block.turn - step, kLeastTurn);
        break;
    default:
        return;
    }
    m_preview.Refresh();
    Send(kExtrudeDirectionChanged);
}

void CExtrudeDlg::TakeColour(COLORREF colour)
{
    m_block.sideColour = colour;
    // The wireframe does not use the side colour, so only the sample is repainted.
    if (m_colourSample.GetSafeHwnd())
        m_colourSample.Invalidate(TRUE);
    Send(kExtrudeColourChanged);
}

void CExtrudeDlg::OnColourArrow()
{
    CRect button(0, 0, 0, 0);
    if (m_colourArrow.GetSafeHwnd())
        m_colourArrow.GetWindowRect(button);
    // The drop-down is placed by the arrow's screen rectangle, or by a zero one when the arrow has
    // no window.
    CColorDropDlg dialog(button.left, button.top, button.right, button.bottom, m_block.sideColour, TRUE, this);
    if (dialog.DoModal() == IDOK)
        TakeColour(dialog.m_crColor);
}

void CExtrudeDlg::EnableApply()
{
    if (CWnd* pApply = GetDlgItem(kApply))
        pApply->EnableWindow(TRUE);
}

void CExtrudeDlg::OnChangeDepth()
{
    CString text;
    GetDlgItemText(kDepthEdit, text);
    double value = 0.0;
    // A letter or an empty field leaves the depth alone: only Apply says what is wrong.
    if (!ReadMeasurement(text, value) || value < m_dSmallestDepth || value > m_dLargestDepth)
        return;
    m_dDepth = value;
    // The cast cuts off part of a twip: 0.33 at 1440 twips a unit is 475.2 and is stored as 475.
    m_block.depth = static_cast<LONG>(UnitTwips() * value);
    // Moves the spin position along with the typing, so the next click starts from the typed
    // depth: 0.33 sets position 3.
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kDepthSpin)))
        pSpin->SetPos32(static_cast<int>(value * kSpinScale));
    // The preview shows the typed depth before Apply sends it.
    m_preview.Refresh();
    EnableApply();
}

void CExtrudeDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    // SB_ENDSCROLL only closes a run of clicks and brings no new position.
    if (nSBCode == SB_ENDSCROLL || pScrollBar == nullptr || pScrollBar->GetDlgCtrlID() != kDepthSpin)
        return;
    auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kDepthSpin));
    if (pSpin == nullptr)
        return;
    // The position is read from the control because the one in the scroll message has only 16
    // bits. Position 35 becomes a depth of 3.5.
    m_dDepth = pSpin->GetPos32() / kSpinScale;
    // The edit's change handling takes the depth from the text.
    ShowDepth();
    EnableApply();
}

void CExtrudeDlg::ShowRangeBox()
{
    CString message;
    message.Format("Depth is limited from %2.2f to %2.2f", m_dSmallestDepth, m_dLargestDepth);
    AfxMessageBox(message, MB_OK);
    // The focus returns to the field after the box closes, ready for a correction.
    if (CWnd* pEdit = GetDlgItem(kDepthEdit))
        GotoDlgCtrl(pEdit);
}

void CExtrudeDlg::OnApply()
{
    // Reads the field again instead of using m_dDepth, which still holds the last good depth when
    // OnChangeDepth has passed over bad text.
    CString text;
    GetDlgItemText(kDepthEdit, text);
    double value = 0.0;
    if (!ReadMeasurement(text, value)) {
        AfxMessageBox("This is not a valid measurement.", MB_OK);
        ShowRangeBox();
        return;
    }
    if (value < m_dSmallestDepth || value > m_dLargestDepth) {
        ShowRangeBox();
        return;
    }
    m_dDepth = value;
    m_block.depth = static_cast<LONG>(UnitTwips() * value);
    m_preview.Refresh();
    Send(kExtrudeApplied);
}

void CExtrudeDlg::OnOK()
{
    // Enter applies; the roll-up stays open.
    OnApply();
}

void CExtrudeDlg::OnCancel()
{
    // The base handling would end the dialog; hiding keeps the window, its controls and the block
    // for the next showing.
    ShowWindow(SW_HIDE);
}
