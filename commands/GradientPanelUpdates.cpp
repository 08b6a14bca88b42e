/*
 * Links the view's selection and picked colours to the gradient window that CFramePanels keeps.
 * The window is looked up anew on each call, and nothing is done when there is none.
 * FollowSelection gets the fill it passes on from GetSelectionFill.
 */
#include "commands/GradientPanelUpdates.h"

#include "commands/FramePanels.h"
#include "commands/TelvaView.h"
#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "dialogs/ColorMessages.h"
#include "dialogs/MultiGradientDlg.h"
#include "model/DrawingDefaults.h"
#include "model/TelvaObj.h"

namespace {

CMultiGradientDlg* GradientPanel()
{
    CFramePanels* pPanels = CFramePanels::Find();
    return pPanels != nullptr ? static_cast<CMultiGradientDlg*>(pPanels->GetPanel(CFramePanels::kGradientPanel)) : nullptr;
}

}  // namespace

namespace GradientPanelUpdates {

BOOL GetSelectionFill(CTelvaView& view, FillRecord& fill)
{
    // A single selected object is taken without asking CanFill; only otherwise does the loop look
    // for the first one that accepts a fill.
    CTelvaObj* pObject =
        view.GetSelection().GetCount() == 1 ? static_cast<CTelvaObj*>(view.GetSelection().GetHead()) : nullptr;
    for (POSITION pos = view.GetSelection().GetHeadPosition(); pObject == nullptr && pos;) {
        auto* pCandidate = static_cast<CTelvaObj*>(view.GetSelection().GetNext(pos));
        if (pCandidate->CanFill())
            pObject = pCandidate;
    }
    if (pObject == nullptr)
        return FALSE;
    pObject->GetFill(&fill);
    return TRUE;
}

BOOL OfferPickedColor(WPARAM kind, COLORREF colour)
{
    CMultiGradientDlg* pPanel = GradientPanel();
    if (pPanel == nullptr || pPanel->GetSafeHwnd() == nullptr || !pPanel->IsWindowVisible())
        return FALSE;
    if (kind != ColorMessages::kFillColor && kind != ColorMessages::kOutlineColor)
        return FALSE;
    return pPanel->SetStopColor(colour);
}

void FollowSelection(CTelvaView& view)
{
    CMultiGradientDlg* pPanel = GradientPanel();
    if (pPanel == nullptr)
        return;
    FillRecord fill;
    // The default fill goes in first because GetSelectionFill leaves the record alone when it
    // finds no object, and its answer is not checked here.
    CDrawUtils::CopyFill(fill, DrawingDefaults::DefaultFill());
    GetSelectionFill(view, fill);
    pPanel->OnSelectionChanged(fill);
    // The stop block is released only after the panel's call has returned, since the panel is
    // handed this record.
    fill.FreeStopBlock();
}

}  // namespace GradientPanelUpdates
