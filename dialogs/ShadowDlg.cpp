#include "dialogs/ShadowDlg.h"

#include <algorithm>

#include "dialogs/ColorDropDlg.h"
#include "dialogs/EffectMessages.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

namespace {

constexpr UINT kShadowTypesString = 17;

}  // namespace

BEGIN_MESSAGE_MAP(CShadowDlg, CDialog)
    ON_CBN_SELCHANGE(kTypeList, OnSelchangeType)
    ON_BN_CLICKED(kColourArrow, OnColourArrow)
    ON_BN_CLICKED(kUp, OnUp)
    ON_BN_DOUBLECLICKED(kUp, OnUp)
    ON_BN_CLICKED(kDown, OnDown)
    ON_BN_DOUBLECLICKED(kDown, OnDown)
    ON_BN_CLICKED(kLeft, OnLeft)
    ON_BN_DOUBLECLICKED(kLeft, OnLeft)
    ON_BN_CLICKED(kRight, OnRight)
    ON_BN_DOUBLECLICKED(kRight, OnRight)
    ON_MESSAGE(CShadowCellGrid::kNotifyMessage, OnGridNotify)
END_MESSAGE_MAP()

CShadowDlg::CShadowDlg(LONG nShadowOffset) : CDialog(kTemplateId), m_nShadowOffset(nShadowOffset)
{
    m_block.type = ShadowParams::kSimple;
    m_block.position = 3;
    m_block.colour = RGB(128, 128, 128);
    // The offsets of the cell the page opens with, so that the first send puts the shadow where
    // the grid shows it.
    SetOffsetsOfCell(m_block.position);
}

void CShadowDlg::SetOffsetsOfCell(int nCell)
{
    const LONG s = m_nShadowOffset;
    m_block.dx = (nCell % 2) == 0 ? s : -s;
    m_block.dy = nCell < 2 ? s : -s;
}

BOOL CShadowDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kTypeList))) {
        CTransformPageHost* pHost = CTransformPageHost::Find();
        if (!pHost || !pHost->FillComboFromString(pList, kShadowTypesString)) {
            pList->ResetContent();
            pList->AddString("Simple");
            pList->AddString("Contour");
        }
        pList->SetCurSel(m_block.IsSoft() ? 1 : 0);
    }
    m_arrow.SubclassDlgItem(kColourArrow, this);
    m_arrow.SetKind(CEffectGlyphButton::kDown);
    m_swatch.SubclassDlgItem(kColourSwatch, this);
    m_swatch.SetColour(m_block.colour);
    const int ids[4] = {kLeft, kUp, kRight, kDown};
    const int kinds[4] = {CEffectGlyphButton::kLeft, CEffectGlyphButton::kUp, CEffectGlyphButton::kRight,
                          CEffectGlyphButton::kDown};
    for (int i = 0; i < 4; ++i) {
        m_nudges[i].SubclassDlgItem(ids[i], this);
        m_nudges[i].SetKind(kinds[i]);
    }
    m_grid.CreateOver(this, kPositionGrid, m_block.position);
    return TRUE;
}

void CShadowDlg::SetParameters(const ShadowParams& params)
{
    m_block = params;
    if (!GetSafeHwnd())
        return;
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kTypeList)))
        pList->SetCurSel(m_block.IsSoft() ? 1 : 0);
    m_grid.SetSelection(std::clamp<LONG>(m_block.position, 0, CShadowCellGrid::kCells - 1));
    m_swatch.SetColour(m_block.colour);
}

void CShadowDlg::SendToView(WPARAM nCode)
{
    CWnd* pView = m_pTarget;
    if (pView == nullptr)
        if (CTransformPageHost* pHost = CTransformPageHost::Find())
            pView = pHost->GetTargetView();
    if (pView)
        pView->SendMessage(WM_SHADOW_EFFECT, nCode, reinterpret_cast<LPARAM>(&m_block));
}

void CShadowDlg::OnSelchangeType()
{
    if (auto* pList = static_cast<CComboBox*>(GetDlgItem(kTypeList)))
        m_block.type = std::max(0, pList->GetCurSel());
    SendToView(kShadowTypeChanged);
}

void CShadowDlg::ChooseCell(int nCell)
{
    nCell = std::clamp(nCell, 0, CShadowCellGrid::kCells - 1);
    if (nCell == m_block.position)
        return;
    m_block.position = nCell;
    SetOffsetsOfCell(nCell);
    if (m_grid.GetSafeHwnd() && m_grid.GetSelection() != nCell)
        m_grid.SetSelection(nCell);
    SendToView(kShadowPositionChosen);
}

LRESULT CShadowDlg::OnGridNotify(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    ChooseCell(m_grid.GetSelection());
    return 0;
}

void CShadowDlg::Nudge(int nButton)
{
    // The shadow lies at (-dx, -dy): up and left grow the distances, down and right shrink them.
    switch (nButton) {
    case kUp:
        m_block.dy = std::min(m_block.dy + kNudge, ShadowParams::kMostDistance);
        break;
    case kDown:
        m_block.dy = std::max(m_block.dy - kNudge, -ShadowParams::kMostDistance);
        break;
    case kLeft:
        m_block.dx = std::min(m_block.dx + kNudge, ShadowParams::kMostDistance);
        break;
    case kRight:
        m_block.dx = std::max(m_block.dx - kNudge, -ShadowParams::kMostDistance);
        break;
    default:
        return;
    }
    SendToView(kShadowNudged);
}

void CShadowDlg::TakeColour(COLORREF colour)
{
    m_block.colour = colour;
    m_swatch.SetColour(colour);
    SendToView(kShadowColourChosen);
}

void CShadowDlg::OnColourArrow()
{
    COLORREF colour = m_block.colour;
    if (CColorDropDlg::ChooseAt(GetDlgItem(kColourArrow), colour, this))
        TakeColour(colour);
}

void CShadowDlg::OnOK()
{
    SendToView(kShadowNudged);
}

void CShadowDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}
