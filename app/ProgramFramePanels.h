// The program's main frame, as the view's commands reach its panels and toolbars.
#pragma once

#include "commands/FramePanels.h"

class CProgramFramePanels : public CFramePanels {
public:
    BOOL IsFrameRunning() override;
    CWnd* GetFrameWnd() override;
    CWnd* GetPanel(Panel panel) override;
    void SetPanel(Panel panel, CWnd* pPanel) override;
    CWnd* GetTransformPanel(int nPage) override;
    void SetTransformPanel(int nPage, CWnd* pPanel) override;
    CTelvaView* GetActiveView() override;
    CToolBar* GetDrawingBar() override;
    CToolBar* GetFormattingBar() override;
    void HideTextFramesBar() override;
    void UpdateColorPanels() override;
    void UpdateTextPanels() override;
};
