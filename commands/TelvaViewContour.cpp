// Arrange > Effects > Contour..., Shadow... and Remove Effects..., and the messages the Contour
// roll-up and the Shadow page send.
#include "commands/CommandSettings.h"
#include "commands/EffectRollups.h"
#include "commands/TelvaView.h"
#include "core/ContourParams.h"
#include "dialogs/ContourDlg.h"
#include "dialogs/RemoveEffectsDlg.h"
#include "dialogs/ShadowDlg.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/UiTypes.h"

namespace {

constexpr int kContourKind = 3;
constexpr int kShadowKind = 4;
constexpr int kContourRollupGap = 100;

ContourParams ApplicationContourDefaults()
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    // Without command settings, a default-constructed ContourParams stands in, so callers need no
    // check of their own.
    return pSettings ? pSettings->GetContourDefaults() : ContourParams();
}

int ApplicationShadowOffset()
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    return pSettings ? pSettings->GetShadowOffset() : 72;
}

// The 7 in the parameter is not enforced by the language: the array arrives as a pointer, so each
// caller must supply seven entries.
BOOL AnyFlag(const LONG flags[7])
{
    for (int i = 0; i < 7; ++i)
        if (flags[i])
            return TRUE;
    return FALSE;
}

}  // namespace

// The roll-ups act on the one selected object, with the select tool, as a curve when it can be
// one; the object answers whether it takes the effect.
CTelvaObj* CTelvaView::PrepareForEffect()
{
    if (m_selection.GetCount() != 1)
        return nullptr;
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    auto* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    // OnConvertToCurve rebuilds m_selection and puts a new curve where the shape was, with an undo
    // step of its own.
    if (!pObj->IsCurve() && pObj->CanConvertToCurve())
        OnConvertToCurve();
    // The head is read again because pObj may now be the replaced shape, which the undo record
    // holds and the page no longer shows. Callers must use the returned pointer, not one they took
    // before the call.
    return m_selection.GetCount() == 1 ? static_cast<CTelvaObj*>(m_selection.GetHead()) : nullptr;
}

LRESULT CTelvaView::OnContourMessage(WPARAM wParam, LPARAM lParam)
{
    CTelvaObj* pObj = PrepareForEffect();
    // CanContour is asked after PrepareForEffect, since the object to ask may be the curve just
    // made from the shape. A zero lParam means there is nothing to apply.
    if (pObj == nullptr || lParam == 0 || !pObj->CanContour())
        return 0;
    pObj->ApplyContour(this, static_cast<int>(wParam), lParam);
    CTelvaDoc* pDoc = GetDocument();
    // A null sender makes the update reach all views of the document, this one included.
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag();
    UpdateStatusPane(3);
    return 0;
}

LRESULT CTelvaView::OnShadowMessage(WPARAM wParam, LPARAM lParam)
{
    CTelvaObj* pObj = PrepareForEffect();
    if (pObj == nullptr || lParam == 0)
        return 0;
    pObj->ApplyShadow(this, static_cast<int>(wParam), lParam);
    // A shadow changes the document as much as a contour does: closing must ask to save it.
    CTelvaDoc* pDoc = GetDocument();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObject, pObj);
    pDoc->SetModifiedFlag();
    UpdateStatusPane(3);
    return 0;
}

// Needs a selected object, because GetHead must not be called on an empty list; both callers check
// for a count of one first. The panels are refreshed last, once the roll-up is open and active.
void CTelvaView::ShowRollupBeside(CWnd* pRollup)
{
    auto* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
    const CRect& r = pObj->m_rcBounds;
    ShowPopupNearRect(pRollup, r.left, r.top, r.right, r.bottom, TRUE, kContourRollupGap);
    pRollup->ShowWindow(SW_SHOW);
    pRollup->SetActiveWindow();
    pObj->UpdateEffectPanels(this);
}

void CTelvaView::OnEffectsContour()
{
    if (m_selection.GetCount() != 1)
        return;
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    CEffectRollups& rollups = CEffectRollups::Get();
    // Must be read before OpenContourDlg, after which an existing dialog and a new one look alike.
    // It lets the defaults go into a new dialog while a reopened one keeps its values.
    const BOOL bNew = rollups.GetContourDlg() == nullptr;
    const ContourParams defaults = ApplicationContourDefaults();
    CContourDlg* pDlg = rollups.OpenContourDlg(AfxGetMainWnd(), defaults);
    if (pDlg == nullptr)
        return;
    // MAKELONG packs two settings into one value, direction in the low word and method in the high
    // word: direction 1 with method 2 gives 0x00020001.
    if (bNew)
        pDlg->SetValues(defaults.offset, defaults.steps, defaults.lineColour, defaults.fillColour,
                        MAKELONG(defaults.direction, defaults.method));
    ShowRollupBeside(pDlg);
}

void CTelvaView::OnUpdateEffectsContour(CCmdUI* pCmdUI)
{
    // The object itself sets the state of the command, told by the kind number which effect is
    // meant; without a single object the command is disabled.
    if (CTelvaObj* pObj = GetSingleSelected())
        pObj->OnUpdateEffects(kContourKind, pCmdUI, 0);
    else
        pCmdUI->Enable(FALSE);
}

void CTelvaView::OnEffectsShadow()
{
    if (m_selection.GetCount() != 1)
        return;
    if (GetCurrentTool() != kSelectTool)
        ChangeTool(GetCurrentTool(), kSelectTool);
    // The offset is passed on each call, whether or not the dialog exists already, and no
    // SetValues follows as it does for a new contour dialog.
    CShadowDlg* pDlg = CEffectRollups::Get().OpenShadowDlg(AfxGetMainWnd(), ApplicationShadowOffset());
    if (pDlg == nullptr)
        return;
    ShowRollupBeside(pDlg);
}

void CTelvaView::OnUpdateEffectsShadow(CCmdUI* pCmdUI)
{
    if (CTelvaObj* pObj = GetSingleSelected())
        pObj->OnUpdateEffects(kShadowKind, pCmdUI, 0);
    else
        pCmdUI->Enable(FALSE);
}

void CTelvaView::RemoveEffectsFromSelection(const LONG flags[7])
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr || !AnyFlag(flags))
        return;
    // RemoveEffects is given a copy, so the caller's const array stays as it was whatever the
    // object does with the entries.
    LONG chosen[7];
    for (int i = 0; i < 7; ++i)
        chosen[i] = flags[i];
    pObj->RemoveEffects(this, chosen);
    CTelvaDoc* pDoc = GetDocument();
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    pDoc->SetModifiedFlag();
    UpdateTransformPages();
    UpdateStatusPane(3);
}

void CTelvaView::OnEffectsRemove()
{
    CTelvaObj* pObj = GetSingleSelected();
    if (pObj == nullptr)
        return;
    // An object may leave the record as it is (a blend with no part active).
    LONG flags[7] = {};
    pObj->GetEffectFlags(flags);
    if (!AnyFlag(flags))
        return;
    CRemoveEffectsDlg dialog(this);
    dialog.SetEnabled(flags);
    // A copy of the bounds, because the next two calls convert it in place, from document to
    // client and then to screen coordinates. Converting m_rcBounds itself would move the object.
    CRect near = pObj->m_rcBounds;
    DocToClientRect(near);
    ClientToScreen(&near);
    dialog.SetPlaceNear(near);
    if (dialog.DoModal() != IDOK)
        return;
    LONG chosen[7];
    dialog.GetChosen(chosen);
    // If OK is pressed with nothing chosen, the AnyFlag test in RemoveEffectsFromSelection returns
    // before the document is touched or marked as modified.
    RemoveEffectsFromSelection(chosen);
}

void CTelvaView::OnUpdateEffectsRemove(CCmdUI* pCmdUI)
{
    CTelvaObj* pObj = GetSingleSelected();
    // Zeroed first, so that with no object, or one that writes nothing, AnyFlag finds no effect
    // and the command is disabled.
    LONG flags[7] = {};
    if (pObj)
        pObj->GetEffectFlags(flags);
    pCmdUI->Enable(pObj != nullptr && AnyFlag(flags));
}
