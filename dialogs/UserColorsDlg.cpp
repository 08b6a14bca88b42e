/*
 * Links the panel with the active view in both directions: outside calls refresh the readout, the
 * selection or the whole list, and clicks send colours out. The refreshing methods first test for
 * a window, since the object can exist without one. m_bFillTarget decides whether picks, effects
 * and "none" concern the fill or the outline, and SetTarget keeps m_bOutlineTarget its opposite.
 */
#include "dialogs/UserColorsDlg.h"

#include "dialogs/ColorMessages.h"
#include "dialogs/ColorPanelHost.h"
#include "dialogs/ColorTargetButtons.h"
#include "dialogs/ColorText.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlMapEntries.h"

namespace {
const CColorTargetButtons::Ids kUserColorsTargets = {CUserColorsDlg::kFill, CUserColorsDlg::kOutline, CUserColorsDlg::kEffects,
                                           CUserColorsDlg::kNone};
const CUserColorsBase::Controls kUserColorsControls = {CUserColorsDlg::kList, CUserColorsDlg::kModel, CUserColorsDlg::kReadout};
}

BEGIN_MESSAGE_MAP(CUserColorsDlg, CUserColorsBase)
    ON_LBN_SELCHANGE(CUserColorsDlg::kList, OnListSelChange)
    ON_LBN_DBLCLK(CUserColorsDlg::kList, OnListDblClk)
    ON_BN_CLICKED(CUserColorsDlg::kFill, OnFill)
    ON_BN_CLICKED(CUserColorsDlg::kOutline, OnOutline)
    ON_BN_CLICKED(CUserColorsDlg::kEffects, OnEffects)
    ON_BN_CLICKED(CUserColorsDlg::kNone, OnNone)
    ON_BN_CLICKED(CUserColorsDlg::kAdd, OnAdd)
    ON_BN_CLICKED(CUserColorsDlg::kRemove, OnRemove)
    ON_CBN_SELCHANGE(CUserColorsDlg::kModel, OnModelSelChange)
END_MESSAGE_MAP()

CUserColorsDlg::CUserColorsDlg(CWnd* pParent) : CUserColorsBase(kTemplateId, kUserColorsControls, pParent) {}

BOOL CUserColorsDlg::Create()
{
    return CDialog::Create(kTemplateId, nullptr);
}

BOOL CUserColorsDlg::OnInitDialog()
{
    CUserColorsBase::OnInitDialog();
    if (!m_bShowTargets) {
        CColorTargetButtons::Hide(this, kUserColorsTargets);
        return TRUE;
    }
    CColorTargetButtons::Show(this, kUserColorsTargets, m_bFillTarget);
    return TRUE;
}

void CUserColorsDlg::UpdateReadout()
{
    if (!GetSafeHwnd())
        return;
    // Setting the combo box from code sends no CBN_SELCHANGE, so this does not run
    // OnModelSelChange and change the setting again.
    m_modelCombo.SetCurSel(CColorText::CurrentModel());
    m_list.Invalidate();
    WriteReadout();
}

void CUserColorsDlg::UpdateFromSelection(CWnd* /*pView*/)
{
    if (GetSafeHwnd())
        FollowSelection();
}

void CUserColorsDlg::ReloadList()
{
    if (!GetSafeHwnd())
        return;
    LoadList();
    Invalidate();
    FollowSelection();
}

void CUserColorsDlg::OnListSelChange()
{
    if (!TakeSelectedEntry())
        return;
    PostPick();
    if (m_bCloseOnPick)
        OnOK();
    WriteReadout();
}

void CUserColorsDlg::OnListDblClk()
{
    if (!TakeSelectedEntry() || !m_bNotifyView)
        return;
    // Sent and not posted: lParam points at m_crColor, and SendMessage returns only after the view
    // has handled it.
    if (CWnd* pView = CColorPanelHost::FindTargetView())
        pView->SendMessage(ColorMessages::kApplyColor,
                           m_bFillTarget ? ColorMessages::kFillColor : ColorMessages::kOutlineColor,
                           reinterpret_cast<LPARAM>(&m_crColor));
}

void CUserColorsDlg::SetTarget(BOOL bFill)
{
    // Both flags change before FollowSelection, which reads m_bFillTarget to choose between the
    // selection's fill and its outline colour.
    m_bFillTarget = bFill;
    m_bOutlineTarget = !bFill;
    CColorTargetButtons::Show(this, kUserColorsTargets, bFill);
    FollowSelection();
}

// A click on the target that is already on switches to the other one: with fill on this calls
// SetTarget(FALSE), which turns outline on.
void CUserColorsDlg::OnFill()
{
    SetTarget(!m_bFillTarget);
}

void CUserColorsDlg::OnOutline()
{
    // The old flag is passed as bFill: with outline off, FALSE turns it on; with outline on, TRUE
    // goes back to fill.
    SetTarget(m_bOutlineTarget);
}

void CUserColorsDlg::OnEffects()
{
    CColorPanelHost::OpenEffects(m_bFillTarget);
}

void CUserColorsDlg::OnNone()
{
    CColorPanelHost::SendNoColor(m_bFillTarget);
}
