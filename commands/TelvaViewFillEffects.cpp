// The view's Fill Effects command, the quick fill commands and the selection's fill.
#include "commands/TelvaView.h"

#include "core/DrawUtils.h"
#include "core/FillRecord.h"
#include "dialogs/FillSheet.h"
#include "dialogs/HatchBrushDlg.h"
#include "model/DrawingDefaults.h"
#include "model/TelvaObj.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ColorDialog.h"

namespace {

// Reads and sets the fill of the selected objects, either through a modal sheet or through quick
// commands. The quick commands overwrite the shared current fill and then apply that same record
// to the selection. A record's stop block is released by hand: temporary records free theirs after
// use, and the shared one is freed before its fields are replaced.
constexpr COLORREF kFillEffectsWhite = RGB(255, 255, 255);
constexpr COLORREF kFillEffectsBlack = RGB(0, 0, 0);

// What the old current fill holds goes before a quick fill replaces it.
FillRecord& CurrentFillReleased()
{
    FillRecord& fill = DrawingDefaults::CurrentFill();
    fill.FreeStopBlock();
    return fill;
}

}  // namespace

BOOL CTelvaView::GetSelectionFill(FillRecord* pFill)
{
    // A lone object that cannot be filled gives the default fill. Among several, the first
    // fillable one in list order decides, and when there is none, or the selection is empty, the
    // default is used. The result is therefore TRUE on every path.
    if (m_selection.GetCount() == 1) {
        auto* pObj = static_cast<CTelvaObj*>(m_selection.GetHead());
        if (pObj->CanFill())
            pObj->GetFill(pFill);
        else
            CDrawUtils::CopyFill(*pFill, DrawingDefaults::DefaultFill());
        return TRUE;
    }
    for (POSITION pos = m_selection.GetHeadPosition(); pos;) {
        auto* pObj = static_cast<CTelvaObj*>(m_selection.GetNext(pos));
        if (pObj->CanFill()) {
            pObj->GetFill(pFill);
            return TRUE;
        }
    }
    CDrawUtils::CopyFill(*pFill, DrawingDefaults::DefaultFill());
    return TRUE;
}

void CTelvaView::OnFillEffects()
{
    // m_pFillSheet is set while the sheet runs and cleared afterwards, which keeps a second sheet
    // from opening meanwhile.
    if (m_selection.IsEmpty() || m_pFillSheet != nullptr)
        return;
    auto* pSheet = new CFillSheet(this);
    m_pFillSheet = pSheet;
    FillRecord seed;
    CDrawUtils::CopyFill(seed, DrawingDefaults::DefaultFill());
    static_cast<CTelvaObj*>(m_selection.GetHead())->GetFill(&seed);
    pSheet->SetFill(seed);
    seed.FreeStopBlock();
    // Apply Now has already applied what the user chose, each press with its own record.
    if (pSheet->DoModal() == IDOK && !pSheet->m_bApplied) {
        FillRecord chosen;
        CDrawUtils::CopyFill(chosen, DrawingDefaults::DefaultFill());
        pSheet->GetFill(&chosen);
        ApplyFillToSelection(chosen);
        chosen.FreeStopBlock();
    }
    m_pFillSheet = nullptr;
    delete pSheet;
}

void CTelvaView::OnUpdateFillEffects(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_selection.IsEmpty()); }

void CTelvaView::OnFillHollowBrush()
{
    FillRecord& fill = CurrentFillReleased();
    fill.kind = FillRecord::kNone;
    ApplyFillToSelection(fill);
}

void CTelvaView::OnFillSolidBrush()
{
    CColorDialog dialog(0, 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Released only after OK, so a cancelled dialog leaves the current fill as it was.
    FillRecord& fill = CurrentFillReleased();
    fill.kind = FillRecord::kSolid;
    fill.colour = dialog.GetColor();
    ApplyFillToSelection(fill);
}

void CTelvaView::OnFillHatchedBrush()
{
    CHatchBrushDlg dialog(this);
    const FillRecord& current = DrawingDefaults::CurrentFill();
    const BOOL bHatch = current.kind == FillRecord::kHatch;
    // The hatch fields are taken over only from a current fill that is a hatch. After a solid fill
    // the dialog starts with style 0, black on white.
    dialog.m_nHatchStyle = bHatch ? current.subKind : 0;
    dialog.m_crForeground = bHatch ? current.secondColour : kFillEffectsBlack;
    dialog.m_crBackground = bHatch ? current.colour : kFillEffectsWhite;
    if (dialog.DoModal() != IDOK)
        return;
    FillRecord& fill = CurrentFillReleased();
    fill.kind = FillRecord::kHatch;
    fill.subKind = dialog.m_nHatchStyle;
    fill.secondColour = dialog.m_crForeground;
    fill.colour = dialog.m_crBackground;
    ApplyFillToSelection(fill);
}
