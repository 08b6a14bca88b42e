// What the view's commands need of the program's main frame: the modeless panels and roll-ups it
// keeps for them (made by the commands on first use, deleted by the frame), its Drawing and Text
// Frames toolbars, the view of its active document window, and the refresh of its colour and
// text panels. The application registers one when it starts; Find() answers null while the main
// window is not the program's main frame, and the commands then open no panel.
#pragma once

#include "platform/mfc/Afx.h"

class CTelvaView;
class CToolBar;
class CWnd;

class CFramePanels {
public:
    enum Panel {
        kPagesPanel,
        kEnvelopeRollUp,
        kUserColorsPanel,
        kFullPaletteBox,
        kGradientPanel,
        kColorMixerPanel,
        kSpellerDialog,
        kParagraphStylesPanel,
    };
    static constexpr int kTransformPanelCount = 5;

    virtual ~CFramePanels() = default;

    static void Register(CFramePanels* pPanels);
    // The registered panels while the program's main frame is the main window, else null.
    static CFramePanels* Find();

    // FALSE while there is no program main frame to answer for.
    virtual BOOL IsFrameRunning() = 0;
    // The frame itself, the owner of the panels it keeps.
    virtual CWnd* GetFrameWnd() = 0;

    // The panel the frame keeps, null until one is handed over; a panel handed over is the
    // frame's to delete.
    virtual CWnd* GetPanel(Panel panel) = 0;
    virtual void SetPanel(Panel panel, CWnd* pPanel) = 0;
    // The Transformation panel's pages, by page index.
    virtual CWnd* GetTransformPanel(int nPage) = 0;
    virtual void SetTransformPanel(int nPage, CWnd* pPanel) = 0;

    // The view of the active document window; null without one.
    virtual CTelvaView* GetActiveView() = 0;
    // The Drawing toolbar, null before the bar has its window.
    virtual CToolBar* GetDrawingBar() = 0;
    // The Formatting toolbar, null before the bar has its window.
    virtual CToolBar* GetFormattingBar() = 0;
    // Hides the Text Frames toolbar when it is shown.
    virtual void HideTextFramesBar() = 0;
    virtual void UpdateColorPanels() = 0;
    virtual void UpdateTextPanels() = 0;
};
