/*
 * Adds a choice between fill and outline to the shared palette and keeps the open window in step
 * with the view. The button handlers switch target through SetTarget, which updates both flags,
 * the buttons and the grid's id before it fetches the selection's colour for the new target.
 * OnInitDialog reads m_bShowTargets and m_bFillTarget, so they should be set before Create.
 * UpdateReadout and UpdateFromSelection do nothing while there is no window.
 */
#include "dialogs/FullPaletteBox.h"

#include "dialogs/ColorPanelHost.h"
#include "dialogs/ColorTargetButtons.h"
#include "dialogs/ColorText.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

namespace {
const CColorTargetButtons::Ids kTargets = {CFullPaletteBox::kFill, CFullPaletteBox::kOutline, CFullPaletteBox::kEffects,
                                           CFullPaletteBox::kNone};
const CFullPaletteBase::Controls kControls = {CFullPaletteBox::kModel, CFullPaletteBox::kGridPlace,
                                              CFullPaletteBox::kGridControlId, CFullPaletteBox::kReadout};
}

BEGIN_MESSAGE_MAP(CFullPaletteBox, CFullPaletteBase)
    ON_CBN_SELCHANGE(CFullPaletteBox::kModel, OnModelSelChange)
    ON_BN_CLICKED(CFullPaletteBox::kFill, OnFill)
    ON_BN_CLICKED(CFullPaletteBox::kOutline, OnOutline)
    ON_BN_CLICKED(CFullPaletteBox::kEffects, OnEffects)
    ON_BN_CLICKED(CFullPaletteBox::kNone, OnNone)
END_MESSAGE_MAP()

CFullPaletteBox::CFullPaletteBox(CWnd* pParent) : CFullPaletteBase(kTemplateId, kControls, CRect(0, 0, 0, 0), pParent) {}

BOOL CFullPaletteBox::Create()
{
    return CDialog::Create(kTemplateId, nullptr);
}

BOOL CFullPaletteBox::OnInitDialog()
{
    CFullPaletteBase::OnInitDialog();
    if (m_bShowTargets) {
        CColorTargetButtons::Show(this, kTargets, m_bFillTarget);
    } else {
        CColorTargetButtons::Hide(this, kTargets);
    }
    return TRUE;
}

void CFullPaletteBox::UpdateReadout()
{
    if (!GetSafeHwnd())
        return;
    // SetCurSel sends no CBN_SELCHANGE, so this does not run OnModelChange and start another round
    // of updates.
    m_modelCombo.SetCurSel(CColorText::CurrentModel());
    WriteReadout();
}

void CFullPaletteBox::UpdateFromSelection(CWnd* /*pView*/)
{
    if (GetSafeHwnd())
        FollowSelection();
}

void CFullPaletteBox::SetTarget(BOOL bFill)
{
    m_bFillTarget = bFill;
    m_bOutlineTarget = !bFill;
    CColorTargetButtons::Show(this, kTargets, bFill);
    // The grid still carries the kind it was created with or last given.
    m_grid.m_nId = static_cast<WORD>(TargetKind());
    FollowSelection();
}

void CFullPaletteBox::OnFill()
{
    // Clicking the box that is on turns the other one on: with fill on, this passes FALSE and
    // outline becomes the target.
    SetTarget(!m_bFillTarget);
}

void CFullPaletteBox::OnOutline()
{
    // With outline off this passes FALSE, which selects outline; with outline on it passes TRUE
    // and goes back to fill.
    SetTarget(m_bOutlineTarget);
}

void CFullPaletteBox::OnEffects()
{
    CColorPanelHost::OpenEffects(m_bFillTarget);
}

void CFullPaletteBox::OnNone()
{
    CColorPanelHost::SendNoColor(m_bFillTarget);
}
