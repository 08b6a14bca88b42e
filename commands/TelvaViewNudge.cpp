// Nudge: the menu commands and the arrow keys of the select tools move the selection by a few
// screen pixels, whatever the zoom, with one undo record per step.
#include "commands/TelvaView.h"

#include "commands/CommandSettings.h"
#include "app/res/resource.h"
#include "model/MakeUndoRecord.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/ViewUpdateHint.h"
#include "platform/ui/CmdUI.h"
#include "undo/UndoNudge.h"

namespace {

// The nudge step where no program application runs (tests of the view alone).
constexpr int kDefaultNudgePixels = 4;

CSize GetNudgeOffset(int nDirection, int step)
{
    switch (nDirection) {
    case 1: return CSize(-step, 0);
    case 2: return CSize(step, 0);
    case 4: return CSize(0, -step);
    case 8: return CSize(0, step);
    default: return CSize(0, 0);
    }
}

int GetNudgeDirection(UINT nID)
{
    switch (nID) {
    case ID_NUDGE_LEFT: return 1;
    case ID_NUDGE_RIGHT: return 2;
    case ID_NUDGE_TOP: return 4;
    case ID_NUDGE_BOTTOM: return 8;
    default: return 0;
    }
}

}  // namespace

int CTelvaView::GetNudgeStep()
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    const int pixels = pSettings != nullptr ? pSettings->GetObjectNudgeSize() : kDefaultNudgePixels;
    CSize size(pixels, pixels);
    ClientToDocSize(size);
    return size.cx;
}

void CTelvaView::NudgeSelection(int nDirection)
{
    CTelvaDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_selection.IsEmpty())
        return;
    const CSize offset = GetNudgeOffset(nDirection, GetNudgeStep());
    CRect moved = m_rcSelection;
    moved.OffsetRect(offset);
    if (!IsRectInPasteboard(moved.left, moved.top, moved.right, moved.bottom))
        return;

    // The old place, with the centre mark and the text wrapped around it, goes first.
    ClearReflowList();
    InvalidateTrackerRect(GetSelectionRedrawRect());
    pDoc->UpdateAllViews(nullptr, ViewUpdateHint::kObjectList, &m_selection);
    for (POSITION pos = m_selection.GetHeadPosition(); pos;)
        static_cast<CTelvaObj*>(m_selection.GetNext(pos))->Offset(offset.cx, offset.cy);
    m_rcSelection.OffsetRect(offset);
    m_ptRotateCenter.Offset(offset.cx, offset.cy);

    auto* pRecord = MakeUndoRecord<CUndoNudge>(*pDoc, GetCurrentTool(), &m_selection);
    pRecord->m_offset = CSize(-offset.cx, -offset.cy);
    pDoc->GetUndoStack().Push(pRecord);

    UpdateStatusPane(3);
    InvalidateTrackerRect(GetSelectionRedrawRect());
    ReflowWrappedStories();
    UpdateTransformPages();
    pDoc->UpdateAllViews(this, ViewUpdateHint::kRedrawAll, nullptr);
    pDoc->SetModifiedFlag(TRUE);
}

void CTelvaView::OnNudge(UINT nID) { NudgeSelection(GetNudgeDirection(nID)); }

void CTelvaView::OnUpdateNudge(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_selection.IsEmpty()); }
