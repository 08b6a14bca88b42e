// Arrange > Effects > Extrude... and the messages the Extrude roll-up sends.
#include "commands/CommandSettings.h"
#include "commands/EffectRollups.h"
#include "commands/TelvaView.h"
#include "dialogs/ExtrudeDlg.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WinApp.h"

namespace {

// The menu command opens a shared roll-up for one selected object and gives it the rotation step.
// The roll-up's messages then come back to OnExtrudeMessage, which applies the extrusion,
// refreshes the views and marks the document modified.
constexpr int kExtrudeKind = 5;

int ApplicationRotationStep()
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    // Without command settings the step is 5.
    return pSettings ? pSettings->GetExtrudeRotationStep() : 5;
}

}  // namespace

LRESULT CTelvaView::OnExtrudeMessage(WPARAM wParam, LPARAM lParam)
{
    CTelvaObj* pObj = PrepareForEffect();
    // With no object to work on or a zero lParam, nothing is applied and the document stays
    // unmodified.
    if (pObj == nullptr || lParam == 0)
        return 0;
    pObj->ApplyExtrude(this, static_cast<int>(wParam), lParam);
    // The extrusion changes the document: closing must ask to save it.
    CTelvaDoc* pDoc = GetDocument();
    // The null sender means that no view is left out of the update, this one included.
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag();
    return 0;
}

void CTelvaView::OnEffectsExtrude()
{
    if (m_selection.GetCount() != 1)
        return;
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    CExtrudeDlg* pDlg = CEffectRollups::Get().OpenExtrudeDlg(AfxGetMainWnd());
    if (pDlg == nullptr)
        return;
    pDlg->SetRotationStep(ApplicationRotationStep());
    ShowRollupBeside(pDlg);
}

void CTelvaView::OnUpdateEffectsExtrude(CCmdUI* pCmdUI)
{
    if (CTelvaObj* pObj = GetSingleSelected())
        pObj->OnUpdateEffects(kExtrudeKind, pCmdUI, 0);
    else
        pCmdUI->Enable(FALSE);
}
