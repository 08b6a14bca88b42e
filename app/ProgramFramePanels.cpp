/*
 * Gives commands access to the panels, toolbars and active view of the main frame. Panel pointers
 * live in the frame's fields, which PanelSlot() and the Transformation array expose for both
 * reading and writing. IsFrameRunning() must have answered TRUE before the other methods are used,
 * because PanelsFrame() dereferences the frame without a test.
 */
#include "app/ProgramFramePanels.h"

#include "app/MainFrame.h"
#include "platform/ui/WindowApi.h"

namespace {

CProgramFramePanels s_framePanels;
const bool s_framePanelsRegistered = (CFramePanels::Register(&s_framePanels), true);

// Only asked once Find() has seen the program's frame as the main window.
CMainFrame& PanelsFrame()
{
    return *CMainFrame::GetProgramFrame();
}

// Returns a reference to the frame's pointer itself, so GetPanel() and SetPanel() share one
// mapping and assigning to the result changes the frame.
CWnd*& PanelSlot(CMainFrame& frame, CFramePanels::Panel panel)
{
    switch (panel) {
    case CFramePanels::kPagesPanel: return frame.m_pPagesPanel;
    case CFramePanels::kEnvelopeRollUp: return frame.m_pEnvelopeRollUp;
    case CFramePanels::kUserColorsPanel: return frame.m_pUserColorsPanel;
    case CFramePanels::kFullPaletteBox: return frame.m_pFullPaletteBox;
    case CFramePanels::kGradientPanel: return frame.m_pGradientPanel;
    case CFramePanels::kSpellerDialog: return frame.m_pSpellerDialog;
    case CFramePanels::kParagraphStylesPanel: return frame.m_pParagraphStylesPanel;
    // Leaves the switch for the final return, which gives every path a slot to refer to. A panel
    // added to the enumeration without its own case would land on the Color Mixer's slot.
    case CFramePanels::kColorMixerPanel: break;
    }
    return frame.m_pColorMixerPanel;
}

// The index test below relies on this: with a count of N, pages 0 to N-1 pass, while -1 and N are
// refused. Getting a refused page gives null, and setting one does nothing.
static_assert(sizeof(CMainFrame::m_pTransformPanels) / sizeof(CWnd*) == CFramePanels::kTransformPanelCount,
              "the frame keeps one window for each Transformation panel page");

BOOL IsTransformPanelIndex(int nPage)
{
    return nPage >= 0 && nPage < CFramePanels::kTransformPanelCount;
}

}  // namespace

BOOL CProgramFramePanels::IsFrameRunning()
{
    return CMainFrame::GetProgramFrame() != nullptr;
}

CWnd* CProgramFramePanels::GetFrameWnd()
{
    return &PanelsFrame();
}

CWnd* CProgramFramePanels::GetPanel(Panel panel)
{
    return PanelSlot(PanelsFrame(), panel);
}

void CProgramFramePanels::SetPanel(Panel panel, CWnd* pPanel)
{
    // Only the pointer is replaced; a window that was in the slot is not destroyed here.
    PanelSlot(PanelsFrame(), panel) = pPanel;
}

CWnd* CProgramFramePanels::GetTransformPanel(int nPage)
{
    return IsTransformPanelIndex(nPage) ? PanelsFrame().m_pTransformPanels[nPage] : nullptr;
}

void CProgramFramePanels::SetTransformPanel(int nPage, CWnd* pPanel)
{
    if (IsTransformPanelIndex(nPage))
        PanelsFrame().m_pTransformPanels[nPage] = pPanel;
}

CTelvaView* CProgramFramePanels::GetActiveView()
{
    return PanelsFrame().GetActiveTelvaView();
}

CToolBar* CProgramFramePanels::GetDrawingBar()
{
    CMainFrame& frame = PanelsFrame();
    // The bar is a member of the frame and so has an address even before its window is created.
    // The handle test turns that state into null.
    return frame.m_drawingBar.GetSafeHwnd() ? &frame.m_drawingBar : nullptr;
}

CToolBar* CProgramFramePanels::GetFormattingBar()
{
    CMainFrame& frame = PanelsFrame();
    return frame.m_formattingBar.GetSafeHwnd() ? &frame.m_formattingBar : nullptr;
}

void CProgramFramePanels::HideTextFramesBar()
{
    CMainFrame& frame = PanelsFrame();
    // The window test comes first, so visibility is asked only of a bar that exists. The last
    // FALSE hides it at once, without delay.
    if (::IsWindow(frame.m_textFramesBar.m_hWnd) && frame.m_textFramesBar.IsVisible())
        frame.ShowControlBar(&frame.m_textFramesBar, FALSE, FALSE);
}

void CProgramFramePanels::UpdateColorPanels()
{
    PanelsFrame().UpdateColorPanels();
}

void CProgramFramePanels::UpdateTextPanels()
{
    PanelsFrame().UpdateTextPanels();
}
