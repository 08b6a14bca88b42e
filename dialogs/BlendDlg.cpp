/*
 * Edits a blend's parameters in m_block and sends requests about it to a view. SetParams fills the
 * block and RefreshControls shows it; Validate goes the other way, from the edits into the block.
 * Apply sends the block only after Validate accepts it, while Detach and Reverse send it as last
 * stored, without reading the edits. Every request passes through Send, which chooses the
 * receiving window.
 */
#include "dialogs/BlendDlg.h"

#include "dialogs/EffectMessages.h"
#include "dialogs/TransformPageHost.h"
#include "platform/ui/ControlMapEntries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WindowMapEntries.h"

BEGIN_MESSAGE_MAP(CBlendDlg, CDialog)
    ON_BN_CLICKED(kApply, OnApply)
    ON_BN_CLICKED(kNewPath, OnNewPath)
    ON_BN_CLICKED(kDetach, OnDetach)
    ON_BN_CLICKED(kReverse, OnReverse)
    ON_BN_CLICKED(kShowPath, OnShowPath)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CBlendDlg::CBlendDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

BOOL CBlendDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    RefreshControls();
    return TRUE;
}

// May be called before the window exists: the block is then only stored, and OnInitDialog shows it
// later.
void CBlendDlg::SetParams(const BlendParams& params)
{
    m_block = params;
    if (GetSafeHwnd())
        RefreshControls();
}

void CBlendDlg::RefreshControls()
{
    CheckDlgButton(kShowPath, m_block.showPath ? BST_CHECKED : BST_UNCHECKED);
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kStepsSpin))) {
        // The range goes first because an up-down control limits a new position to the range in
        // force.
        pSpin->SetRange32(BlendParams::kFewestSteps, BlendParams::kMostSteps);
        pSpin->SetPos32(m_block.steps);
    }
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(kRotateSpin))) {
        pSpin->SetRange32(BlendParams::kLeastRotation, BlendParams::kMostRotation);
        pSpin->SetPos32(m_block.rotation);
    }
    // The edits follow their up-down controls, also where a control clamps the value.
    SetDlgItemInt(kStepsEdit, static_cast<UINT>(m_block.steps), TRUE);
    // TRUE makes the value be written as signed, so a negative rotation survives the cast to UINT.
    SetDlgItemInt(kRotateEdit, static_cast<UINT>(m_block.rotation), TRUE);
}

int CBlendDlg::Validate()
{
    int result = kValid;
    BOOL bRead = FALSE;
    // bRead turns FALSE for empty or non-numeric text, where the returned 0 alone would look like
    // a typed value.
    const int steps = static_cast<int>(GetDlgItemInt(kStepsEdit, &bRead, TRUE));
    if (bRead && steps >= BlendParams::kFewestSteps && steps <= BlendParams::kMostSteps)
        m_block.steps = steps;
    else
        result = kBadSteps;
    // A full turn forces the rotation to 0 and leaves the rotation field unread, so bad text there
    // cannot fail the check.
    if (m_block.fullTurn) {
        m_block.rotation = 0;
        return result;
    }
    const int rotation = static_cast<int>(GetDlgItemInt(kRotateEdit, &bRead, TRUE));
    if (!bRead || rotation < BlendParams::kLeastRotation || rotation > BlendParams::kMostRotation)
        return kBadRotation;
    m_block.rotation = rotation;
    return result;
}

// An explicit target wins over the page host's view; with neither, the request is dropped
// silently. SendMessage returns only after the view has handled the request, so the pointers
// passed to m_block stay valid throughout the call.
void CBlendDlg::Send(WPARAM nCode, LPARAM lParam)
{
    CWnd* pView = m_pTarget;
    if (pView == nullptr)
        if (CTransformPageHost* pHost = CTransformPageHost::Find())
            pView = pHost->GetTargetView();
    if (pView)
        pView->SendMessage(WM_BLEND_EFFECT, nCode, lParam);
}

void CBlendDlg::OnApply()
{
    const int result = Validate();
    if (result == kValid) {
        Send(kBlendApply, reinterpret_cast<LPARAM>(&m_block));
        return;
    }
    CString message;
    int nFocus = kStepsEdit;
    if (result == kBadSteps) {
        message.Format("steps is limited from %d to %d", BlendParams::kFewestSteps, BlendParams::kMostSteps);
    } else {
        message.Format("steps is limited from %d to %d", BlendParams::kLeastRotation, BlendParams::kMostRotation);
        nFocus = kRotateEdit;
    }
    AfxMessageBox(message, MB_OK);
    // The focus goes to the field that failed, so the user can correct it at once.
    if (CWnd* pEdit = GetDlgItem(nFocus))
        GotoDlgCtrl(pEdit);
}

void CBlendDlg::OnNewPath() { Send(kBlendNewPath, reinterpret_cast<LPARAM>(m_pickRequest)); }

void CBlendDlg::OnDetach() { Send(kBlendDetach, reinterpret_cast<LPARAM>(&m_block)); }

void CBlendDlg::OnReverse() { Send(kBlendReverse, reinterpret_cast<LPARAM>(&m_block)); }

void CBlendDlg::OnShowPath()
{
    // Only the block changes here; the view learns of it with the next request that carries the
    // block.
    m_block.showPath = IsDlgButtonChecked(kShowPath) == BST_CHECKED ? 1 : 0;
    EnableApply();
}

void CBlendDlg::EnableApply()
{
    if (CWnd* pApply = GetDlgItem(kApply))
        pApply->EnableWindow(TRUE);
}

// Up-down controls report through WM_VSCROLL, so pScrollBar really stands for a spin control and
// only its id is used. The closing SB_ENDSCROLL brings no new position and is skipped.
void CBlendDlg::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* pScrollBar)
{
    if (nSBCode == SB_ENDSCROLL || pScrollBar == nullptr)
        return;
    const int nSpin = pScrollBar->GetDlgCtrlID();
    if (nSpin == kStepsSpin || nSpin == kRotateSpin)
        EnableApply();
}

void CBlendDlg::OnOK()
{
    // Enter applies; the roll-up stays open.
    OnApply();
}

// Closing only hides the window, so the block and the fields are kept for the next time it is
// shown.
void CBlendDlg::OnCancel() { ShowWindow(SW_HIDE); }
