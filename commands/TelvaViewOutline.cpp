// Change Outline: the Outline dialog filled from the selection, its result made the current
// outline and put on every selected object with one undo record.
#include "commands/TelvaView.h"

#include "commands/CommandSettings.h"
#include "core/OutlineRecord.h"
#include "dialogs/OutlineDlg.h"
#include "model/DrawingDefaults.h"
#include "model/GroupObj.h"
#include "model/TelvaObj.h"

namespace {

constexpr DWORD kNullPen = 5;
constexpr double kTwipsPerPoint = 20.0;

// The dialog's fields from one outline record.
void ShowOutline(COutlineDlg& dialog, const OutlineRecord& outline)
{
    dialog.m_crColor = outline.colour;
    dialog.m_dWidth = outline.width / kTwipsPerPoint;
    dialog.m_nDash = outline.dashPattern < 0 ? 0 : outline.dashPattern;
    dialog.m_nMiterLimit = outline.miterLimit;
    dialog.m_nCap = COutlineDlg::CapIndexOf(outline.style);
    dialog.m_nJoin = COutlineDlg::JoinIndexOf(outline.style);
}

// The values a group's members share, each one they do not share taken from the current outline
// and arrowheads; the cap and join follow the first member that has an outline.
void ShowGroupOutline(COutlineDlg& dialog, CGroupObj* pGroup, OutlineRecord outline)
{
    // Left as they are when no member gives them.
    OutlineRecord common = outline;
    int nBegin = dialog.m_nBeginArrow;
    int nEnd = dialog.m_nEndArrow;
    int same[7] = {};
    pGroup->GetCommonOutline(common, nBegin, nEnd, same);
    const DWORD capsFrom = common.style;
    if (same[0])
        outline.style = common.style;
    if (same[1])
        outline.width = common.width;
    if (same[2])
        outline.colour = common.colour;
    if (same[3])
        outline.dashPattern = common.dashPattern;
    if (same[4])
        outline.miterLimit = common.miterLimit;
    ShowOutline(dialog, outline);
    dialog.m_nCap = COutlineDlg::CapIndexOf(capsFrom);
    dialog.m_nJoin = COutlineDlg::JoinIndexOf(capsFrom);
    if (same[5])
        dialog.m_nBeginArrow = nBegin;
    if (same[6])
        dialog.m_nEndArrow = nEnd;
}

}  // namespace

void CTelvaView::PrepareOutlineDialog(COutlineDlg& dialog)
{
    const OutlineRecord& current = DrawingDefaults::CurrentOutline();
    CCommandSettings* pSettings = CCommandSettings::Find();
    dialog.m_nBeginArrow = pSettings ? pSettings->GetBeginArrow() : 0;
    dialog.m_nEndArrow = pSettings ? pSettings->GetEndArrow() : 0;
    ShowOutline(dialog, current);
    dialog.m_bArrows = m_selection.GetCount() == 1;
    if (m_selection.GetCount() == 1) {
        auto* pObject = static_cast<CTelvaObj*>(m_selection.GetHead());
        if (pObject->HasNoEffects()) {
            OutlineRecord own;
            pObject->GetPen(&own);
            ShowOutline(dialog, own);
            dialog.m_nBeginArrow = 0;
            dialog.m_nEndArrow = 0;
            dialog.m_bArrows = 0;
            if (pObject->IsCurve() || pObject->IsLine())
                dialog.m_bArrows = pObject->GetArrows(&dialog.m_nBeginArrow, &dialog.m_nEndArrow) ? 1 : 0;
        } else if (pObject->IsGroup()) {
            ShowGroupOutline(dialog, static_cast<CGroupObj*>(pObject), current);
        }
    }
    if (dialog.m_dWidth < dialog.m_dMinWidth)
        dialog.m_dWidth = dialog.m_dMinWidth;
}

void CTelvaView::TakeOutlineDialog(const COutlineDlg& dialog)
{
    OutlineRecord& current = DrawingDefaults::CurrentOutline();
    if (dialog.m_bNoOutline) {
        current.style = kNullPen;
        return;
    }
    current.style = COutlineDlg::StyleFor(dialog.m_nDash, dialog.m_nCap, dialog.m_nJoin);
    current.dashPattern = dialog.m_nDash;
    current.width = COutlineDlg::WidthTwips(dialog.m_dWidth);
    current.colour = dialog.m_crColor;
    current.miterLimit = dialog.m_nMiterLimit;
    if (CCommandSettings* pSettings = CCommandSettings::Find())
        pSettings->SetArrows(dialog.m_nBeginArrow, dialog.m_nEndArrow);
}

void CTelvaView::OnObjectChangeOutline()
{
    COutlineDlg dialog(this);
    PrepareOutlineDialog(dialog);
    dialog.m_bNoOutline = 0;
    if (dialog.DoModal() != IDOK)
        return;
    TakeOutlineDialog(dialog);
    ApplyPenToSelection(DrawingDefaults::CurrentOutline());
}
