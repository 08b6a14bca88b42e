// The view hands its mouse and key events to the current tool object; ids without a tool
// object make these calls do nothing.
#include "app/TelvaView.h"

#include "app/ViewTool.h"

CViewTool* CTelvaView::GetCurrentToolObject()
{
    return CViewTool::FindTool(GetCurrentTool());
}

void CTelvaView::OnCancelEditCntr()
{
    if (CViewTool* pTool = GetCurrentToolObject())
        pTool->OnCancel(this);
}

void CTelvaView::OnSelectToolKeyDown(UINT /*nChar*/)
{
    const int nTool = GetCurrentTool();
    if (nTool != kSelectTool && nTool != kRotateTool)
        return;
}
