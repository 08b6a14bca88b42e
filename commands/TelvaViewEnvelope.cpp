// Arrange > Effects > Perspective and Envelope..., and the Envelope roll-up's message: the view
// readies the selected object (the select or shape tool, the object a curve) and hands it the
// effect.
#include "commands/FramePanels.h"
#include "commands/StringResourceLists.h"
#include "commands/TelvaView.h"
#include "effects/EffectPerspective.h"
#include "effects/EnvelopeDlg.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WindowApi.h"

namespace {

// Two effects for a single object, each with a menu command. Perspective acts at once: it switches
// to the select tool, converts the object to a curve if needed, and adds the effect over the
// selection rectangle. Envelope only opens or reuses a modeless roll-up kept in the frame's
// panels; the roll-up's messages come back to OnEnvelopeMessage, which does the applying. A
// conversion can change the selection, so both paths fetch the selected object again before they
// use it.
constexpr int kPerspectiveKind = 1;
constexpr int kEnvelopeKind = 2;
constexpr int kPopupGap = 100;

}  // namespace

void CTelvaView::UpdateSingleObjectEffect(CCmdUI* pCmdUI, int nKind)
{
    if (CTelvaObj* pObj = GetSingleSelected())
        pObj->OnUpdateEffects(nKind, pCmdUI, 0);
    else
        pCmdUI->Enable(FALSE);
}

void CTelvaView::OnUpdateEffectsPerspective(CCmdUI* pCmdUI)
{
    UpdateSingleObjectEffect(pCmdUI, kPerspectiveKind);
}

void CTelvaView::OnUpdateEffectsEnvelope(CCmdUI* pCmdUI)
{
    UpdateSingleObjectEffect(pCmdUI, kEnvelopeKind);
}

void CTelvaView::OnEffectsPerspective()
{
    if (!GetSingleSelected())
        return;
    if (GetCurrentTool() != CCurrentTool::kSelectTool)
        ChangeTool(GetCurrentTool(), CCurrentTool::kSelectTool);
    if (!GetSingleSelected()->IsCurve())
        OnConvertToCurve();
    // OnConvertToCurve may have put another object in the selection, so no pointer from before it
    // is used.
    CTelvaObj* pObj = GetSingleSelected();
    if (!pObj)
        return;
    CRect box = m_rcSelection;
    // The stored rectangle may be inverted: left 300 and right 100 reach the effect as 100 and
    // 300.
    box.NormalizeRect();
    auto* pPerspective = new CEffectPerspective(box.left, box.top, box.right, box.bottom);
    SetCurrentTool(CCurrentTool::kShapeTool);
    SetToolState(0);
    ::SetCursor(LoadStandardCursor(IDC_ARROW));
    pObj->AddPerspective(pPerspective, this);
    GetDocument()->SetModifiedFlag(TRUE);
}

void CTelvaView::OnEffectsEnvelope()
{
    CTelvaObj* pObj = GetSingleSelected();
    CFramePanels* pPanels = CFramePanels::Find();
    if (!pObj || !pPanels)
        return;
    if (GetCurrentTool() != CCurrentTool::kSelectTool)
        ChangeTool(GetCurrentTool(), CCurrentTool::kSelectTool);
    if (pPanels->GetPanel(CFramePanels::kEnvelopeRollUp) == nullptr) {
        auto* pDialog = new CEnvelopeDlg(this);
        pPanels->SetPanel(CFramePanels::kEnvelopeRollUp, pDialog);
        // The target is looked up at each call instead of being bound to this view, because the
        // roll-up stays in the panels and can serve whichever view is active.
        pDialog->m_target = []() -> CWnd* {
            CFramePanels* pFrame = CFramePanels::Find();
            return pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
        };
        pDialog->m_fillList = [](CComboBox* pBox, UINT nId) { return StringResourceLists::FillCombo(pBox, nId); };
        if (!pDialog->Create()) {
            // The slot was filled before Create, so a failure must empty it again. Otherwise the
            // next command would find the deleted dialog there and skip creating one.
            delete pDialog;
            pPanels->SetPanel(CFramePanels::kEnvelopeRollUp, nullptr);
            return;
        }
        pDialog->SetModes(1, 2, 1);
        pDialog->m_addNew.EnableWindow(TRUE);
    }
    CWnd* pRollUp = pPanels->GetPanel(CFramePanels::kEnvelopeRollUp);
    pRollUp->SetActiveWindow();
    // The tool change above may leave no single object; the selection rectangle then places the
    // roll-up.
    CRect near = GetSingleSelected() ? GetSingleSelected()->m_rcBounds : m_rcSelection;
    near.NormalizeRect();
    ShowPopupNearRect(pRollUp, near.left, near.top, near.right, near.bottom, TRUE, kPopupGap);
    pRollUp->ShowWindow(SW_SHOW);
}

LRESULT CTelvaView::OnEnvelopeMessage(WPARAM wParam, LPARAM lParam)
{
    CTelvaObj* pObj = GetSingleSelected();
    if (!pObj || !pObj->CanApplyEffect(kEnvelopeKind, 0))
        return 0;
    const int code = static_cast<int>(wParam);
    // Only kAddNew may start an envelope. Any other code needs an envelope as the object's last
    // effect.
    if (code != static_cast<int>(CEnvelopeDlg::kAddNew) && !pObj->IsLastEffect(kEnvelopeKind))
        return 0;
    if (!pObj->IsCurve() && pObj->CanConvertToCurve())
        OnConvertToCurve();
    pObj = GetSingleSelected();
    if (!pObj)
        return 0;
    if (GetCurrentTool() != CCurrentTool::kShapeTool)
        ChangeTool(GetCurrentTool(), CCurrentTool::kShapeTool);
    pObj->ApplyEnvelope(this, code, lParam);
    GetDocument()->SetModifiedFlag(TRUE);
    return 0;
}
