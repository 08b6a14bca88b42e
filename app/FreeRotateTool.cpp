// The rotate and skew mode: the select tool's press, moves and release under id 55.
#include "app/FreeRotateTool.h"

#include "app/TelvaView.h"

CFreeRotateTool::CFreeRotateTool() : CSelectTool(CTelvaView::kRotateTool) {}

void CFreeRotateTool::OnCancel(CTelvaView* pView)
{
    // Esc leaves rotate and skew mode for the select tool.
    CViewTool::OnCancel(pView);
}
