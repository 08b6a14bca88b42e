// The view's Tools > Options... command and the program's modeless tool windows.
#include "commands/TelvaView.h"

#include "app/res/resource.h"
#include "commands/CommandSettings.h"
#include "commands/FramePanels.h"
#include "dialogs/ColorMixerDlg.h"
#include "dialogs/OptionsDlg.h"
#include "model/DrawingDefaults.h"
#include "model/UndoStack.h"

namespace {

// The application's settings with the drawing defaults, which the model keeps.
OptionSettings ReadOptionSettings(CCommandSettings& application)
{
    OptionSettings settings = application.GetOptionSettings();
    // The two drawing flags are overwritten with the model's current values, so the dialog starts
    // from what drawing really uses.
    settings.useCurrentOutline = DrawingDefaults::UseCurrentOutline() ? 1 : 0;
    settings.useCurrentFill = DrawingDefaults::UseCurrentFill() ? 1 : 0;
    return settings;
}

// Counterpart of ReadOptionSettings: the drawing flags go back to the model, and the undo limit is
// handed to the undo stack as well as being stored.
void WriteOptionSettings(CCommandSettings& application, const OptionSettings& settings)
{
    application.SetOptionSettings(settings);
    DrawingDefaults::UseCurrentOutline() = settings.useCurrentOutline != 0;
    DrawingDefaults::UseCurrentFill() = settings.useCurrentFill != 0;
    CUndoStack::SetLevelLimit(settings.undoLevels);
}

}  // namespace

void CTelvaView::OnToolsOptions()
{
    CCommandSettings* pSettings = CCommandSettings::Find();
    if (pSettings == nullptr)
        return;
    OptionSettings settings = ReadOptionSettings(*pSettings);
    COptionsDlg dialog;
    dialog.LoadSettings(settings);
    if (dialog.DoModal() != IDOK)
        return;
    // Kept because ApplyTo overwrites settings, and OnUnitsChanged needs both the old and the new
    // unit.
    const int oldUnit = settings.unit;
    const int changes = dialog.ApplyTo(settings);
    // The new settings are stored before the unit change and the repaint, so code that reads them
    // there finds the new values.
    WriteOptionSettings(*pSettings, settings);
    if (changes & COptionsDlg::kUnitChanged)
        OnUnitsChanged(oldUnit, settings.unit);
    if (changes & (COptionsDlg::kGridChanged | COptionsDlg::kGridLineChanged | COptionsDlg::kFrameOutlineChanged))
        Invalidate(TRUE);
}

// The mixer is created on first use and registered with the frame panels; later calls find that
// window and only activate and show it.
void CTelvaView::OnWindowColorMixer()
{
    CFramePanels* pPanels = CFramePanels::Find();
    if (pPanels == nullptr)
        return;
    CWnd* pMixer = pPanels->GetPanel(CFramePanels::kColorMixerPanel);
    if (pMixer == nullptr) {
        auto* pNewMixer = new CColorMixerDlg(this);
        if (!pNewMixer->Create()) {
            // The dialog is not registered yet when creation fails, so it is deleted here and a
            // later call can try again.
            delete pNewMixer;
            return;
        }
        pPanels->SetPanel(CFramePanels::kColorMixerPanel, pNewMixer);
        pMixer = pNewMixer;
    }
    pMixer->SetActiveWindow();
    pMixer->ShowWindow(SW_SHOW);
}
