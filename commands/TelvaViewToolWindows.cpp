// The view's Tools > Options... command and the program's modeless tool windows.
#include "commands/TelvaView.h"

#include "app/MainFrame.h"
#include "app/TelvaApp.h"
#include "app/res/resource.h"
#include "dialogs/ColorMixerDlg.h"
#include "dialogs/OptionsDlg.h"
#include "model/DrawingDefaults.h"
#include "model/UndoStack.h"

namespace {

OptionSettings ReadOptionSettings(const CTelvaApp& app)
{
    OptionSettings settings;
    settings.fitError = app.m_fitError;
    settings.nudge = app.m_objectNudgeSize;
    settings.gridSize = app.m_gridSize;
    settings.gridLineType = app.m_gridLineType;
    settings.shadowOffset = app.m_shadowOffset;
    settings.extrudeStep = app.m_extrudeRotationStep;
    settings.useCurrentOutline = DrawingDefaults::UseCurrentOutline() ? 1 : 0;
    settings.useCurrentFill = DrawingDefaults::UseCurrentFill() ? 1 : 0;
    settings.bitmapPad = app.m_bitmapExportPad;
    settings.showFrameOutline = app.m_showTextFrameOutline;
    settings.unit = app.GetCurrentUnit();
    settings.undoLevels = app.m_undoLevels;
    settings.printGrid = app.m_printGrid;
    return settings;
}

void WriteOptionSettings(CTelvaApp& app, const OptionSettings& settings)
{
    app.m_fitError = settings.fitError;
    app.m_objectNudgeSize = settings.nudge;
    app.m_gridSize = settings.gridSize;
    app.m_gridLineType = static_cast<SHORT>(settings.gridLineType);
    app.m_extrudeRotationStep = settings.extrudeStep;
    app.m_shadowOffset = settings.shadowOffset;
    DrawingDefaults::UseCurrentOutline() = settings.useCurrentOutline != 0;
    DrawingDefaults::UseCurrentFill() = settings.useCurrentFill != 0;
    app.m_bitmapExportPad = settings.bitmapPad;
    app.m_showTextFrameOutline = settings.showFrameOutline;
    app.SetCurrentUnit(settings.unit);
    app.m_unitName = app.GetCurrentUnitName();
    app.m_undoLevels = settings.undoLevels;
    CUndoStack::SetLevelLimit(settings.undoLevels);
    app.m_printGrid = settings.printGrid;
}

}  // namespace

void CTelvaView::OnToolsOptions()
{
    CTelvaApp* pApp = CTelvaApp::GetProgramApp();
    if (pApp == nullptr)
        return;
    OptionSettings settings = ReadOptionSettings(*pApp);
    COptionsDlg dialog;
    dialog.LoadSettings(settings);
    if (dialog.DoModal() != IDOK)
        return;
    const int oldUnit = settings.unit;
    const int changes = dialog.ApplyTo(settings);
    WriteOptionSettings(*pApp, settings);
    if (changes & COptionsDlg::kUnitChanged)
        OnUnitsChanged(oldUnit, settings.unit);
    if (changes & (COptionsDlg::kGridChanged | COptionsDlg::kGridLineChanged | COptionsDlg::kFrameOutlineChanged))
        Invalidate(TRUE);
}

void CTelvaView::OnWindowColorMixer()
{
    CMainFrame* pFrame = CMainFrame::GetProgramFrame();
    if (pFrame == nullptr)
        return;
    if (pFrame->m_pColorMixerPanel == nullptr) {
        auto* pMixer = new CColorMixerDlg(this);
        if (!pMixer->Create()) {
            delete pMixer;
            return;
        }
        pFrame->m_pColorMixerPanel = pMixer;
    }
    pFrame->m_pColorMixerPanel->SetActiveWindow();
    pFrame->m_pColorMixerPanel->ShowWindow(SW_SHOW);
}
