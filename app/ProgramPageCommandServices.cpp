/*
 * Keeps the Pages panel in step with page operations, and does nothing while there is no frame or
 * panel.
 */
#include "app/ProgramPageCommandServices.h"

#include "app/MainFrame.h"
#include "dialogs/PagesDlg.h"

namespace {

CProgramPageCommandServices s_pageCommandServices;
const bool s_pageCommandServicesRegistered = (CPageCommandServices::Register(&s_pageCommandServices), true);

CPagesDlg* PagesPanel()
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    // The cast is unchecked, so whatever is put in the kPagesPanel slot must be a CPagesDlg.
    return pFrame != nullptr ? static_cast<CPagesDlg*>(pFrame->m_pPagesPanel) : nullptr;
}

}  // namespace

void CProgramPageCommandServices::RefreshPagesPanel(CTelvaDoc* pDoc)
{
    if (CPagesDlg* pPanel = PagesPanel())
        pPanel->SetDocument(pDoc);
}

void CProgramPageCommandServices::SelectPanelPage(int nIndex)
{
    CPagesDlg* pPanel = PagesPanel();
    // A hidden panel is not given the selection.
    if (pPanel != nullptr && pPanel->IsWindow() && pPanel->IsWindowVisible())
        pPanel->SelectPage(nIndex);
}
