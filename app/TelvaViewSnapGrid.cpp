// View > Snap To Grid: the setting the mouse tools read before they pass a point through the
// view's grid snap.
#include "app/TelvaApp.h"
#include "commands/TelvaView.h"
#include "platform/ui/CmdUI.h"

void CTelvaView::SetSnapToGridOn(BOOL bOn)
{
    if (CTelvaApp* pApp = CTelvaApp::GetProgramApp())
        pApp->m_snapToGrid = bOn ? 1 : 0;
    else
        m_bSnapToGrid = bOn ? TRUE : FALSE;
}

void CTelvaView::OnViewSnapToGrid()
{
    SetSnapToGridOn(!IsSnapToGridOn());
}

void CTelvaView::OnUpdateViewSnapToGrid(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(IsSnapToGridOn() ? 1 : 0);
}
