// The document window's Window > Multi Color Gradient command.
#include "app/SplitFrame.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "commands/GradientPanelUpdates.h"
#include "commands/TelvaView.h"
#include "dialogs/MultiGradientDlg.h"

// Shows the main frame's gradient panel, making it on the first use. The pointer in the main frame
// is shared by all document windows, so later commands from any of them reuse the same panel.
void CSplitFrame::OnWindowMultiColorGradient()
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    if (pFrame == nullptr)
        return;
    if (pFrame->m_pGradientPanel == nullptr) {
        CTelvaView* pView = dynamic_cast<CTelvaView*>(GetActiveView());
        auto* pPanel = new CMultiGradientDlg(pView);
        CTelvaApp* pApp = CTelvaApp::GetProgramApp();
        // The presets are the application's own, not a copy, and are set before the window is
        // created.
        pPanel->m_pPresets = pApp != nullptr ? &pApp->m_gradientPresets : nullptr;
        if (!pPanel->Create()) {
            // The frame's pointer is still null here, so the next command tries again.
            delete pPanel;
            return;
        }
        pFrame->m_pGradientPanel = pPanel;
        // A gradient already on the selection is the one to edit.
        if (pView != nullptr)
            GradientPanelUpdates::FollowSelection(*pView);
    }
    pFrame->m_pGradientPanel->SetActiveWindow();
    pFrame->m_pGradientPanel->ShowWindow(SW_SHOW);
}
