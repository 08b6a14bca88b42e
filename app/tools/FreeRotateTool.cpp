// The rotate and skew mode: the select tool's press, moves and release under id 55.
#include "app/tools/FreeRotateTool.h"

#include "commands/TelvaView.h"

CFreeRotateTool::CFreeRotateTool() : CSelectTool(CTelvaView::kRotateTool) {}

void CFreeRotateTool::OnCancel(CTelvaView* pView)
{
    // The turn, skew or move in progress gives the objects back while this mode's handles are
    // still the ones it tracked; then Esc leaves rotate and skew mode for the select tool.
    CancelInteraction(pView);
    CViewTool::OnCancel(pView);
}
