// The rotate and skew mode: the select tool's press, moves and release under id 55.
#include "app/tools/FreeRotateTool.h"

#include "commands/TelvaView.h"

CFreeRotateTool::CFreeRotateTool() : CSelectTool(CTelvaView::kRotateTool) {}

void CFreeRotateTool::OnCancel(CTelvaView* pView)
{
    // Esc leaves rotate and skew mode for the select tool.
    CViewTool::OnCancel(pView);
}
