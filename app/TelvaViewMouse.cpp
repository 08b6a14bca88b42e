// The view hands its mouse and key events to the current tool object; ids without a tool
// object make these calls do nothing. The select tools' keys are the view's own.
#include "commands/TelvaView.h"

#include "app/tools/ViewTool.h"
#include "app/res/resource.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/res/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowMessages.h"

namespace {

// The nudge directions of the arrow keys.
constexpr int kNudgeLeft = 1;
constexpr int kNudgeRight = 2;
constexpr int kNudgeUp = 4;
constexpr int kNudgeDown = 8;

}  // namespace

CViewTool* CTelvaView::GetCurrentToolObject()
{
    return CViewTool::FindTool(GetCurrentTool());
}

void CTelvaView::OnCancelEditCntr()
{
    if (CViewTool* pTool = GetCurrentToolObject())
        pTool->OnCancel(this);
}

void CTelvaView::OnSelectToolKeyDown(UINT nChar)
{
    const int nTool = GetCurrentTool();
    if (nTool != kSelectTool && nTool != kRotateTool)
        return;
    switch (nChar) {
    case VK_LEFT: NudgeSelection(kNudgeLeft); break;
    case VK_RIGHT: NudgeSelection(kNudgeRight); break;
    case VK_UP: NudgeSelection(kNudgeUp); break;
    case VK_DOWN: NudgeSelection(kNudgeDown); break;
    case VK_DELETE: DeleteByKey(); break;
    case VK_TAB: SelectNextShown((::GetKeyState(VK_SHIFT) & 0x8000) != 0); break;
    default: break;
    }
}

void CTelvaView::DeleteByKey()
{
    // The Edit menu's Delete, routed from the main window as the menu's command would be.
    CWnd* pMain = AfxGetMainWnd();
    (pMain ? pMain : this)->SendMessage(WM_COMMAND, ID_EDIT_DELETE, 0);
}

void CTelvaView::SelectNextShown(BOOL bBackwards)
{
    InvalidateTrackerRect(m_rcSelection);
    CObList shown;
    GetDocument()->GetVisibleObjects(shown);
    if (shown.IsEmpty())
        return;
    // The list runs from the bottom-most object up; Tab steps up, Shift+Tab down, both wrap.
    POSITION pos = m_selection.GetCount() == 1 ? shown.Find(m_selection.GetHead()) : nullptr;
    if (pos) {
        if (bBackwards)
            shown.GetPrev(pos);
        else
            shown.GetNext(pos);
    }
    if (!pos)
        pos = bBackwards ? shown.GetTailPosition() : shown.GetHeadPosition();
    Select(static_cast<CTelvaObj*>(shown.GetAt(pos)), FALSE);
}
