/*
 * Passes the text objects' request to refresh the text panels on to the main frame, through a
 * static object registered at start-up.
 */
#include "app/ProgramTextPanelServices.h"

#include "app/MainFrame.h"

namespace {

CProgramTextPanelServices s_textPanelServices;
const bool s_textPanelServicesRegistered = (CTextPanelServices::Register(&s_textPanelServices), true);

}  // namespace

void CProgramTextPanelServices::UpdateTextPanels()
{
    if (CMainFrame* pFrame = CMainFrame::GetProgramFrame())
        pFrame->UpdateTextPanels();
}
