// A document window: a splitter whose panes are views of the document, with a ruler along the
// top and one along the left that follow the mouse.
#pragma once

#include "app/rulers/HorzRulerBar.h"
#include "app/rulers/VertRulerBar.h"
#include "platform/mfc/Point.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/SplitterWnd.h"

// The view's report of the mouse position (wParam 1, lParam a POINT in document twips).
#define WM_RULER_CURSOR_POS (WM_USER + 62)

#define ID_HORZ_RULER 169
#define ID_VERT_RULER 170

class CSplitFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CSplitFrame)
public:
    CSplitFrame();
    ~CSplitFrame() override;

    CSplitterWnd m_wndSplitter;
    CHorzRulerBar m_wndHorzRuler;
    CVertRulerBar m_wndVertRuler;
    // Where the rulers' marks are, once the first position has come.
    CPoint m_ptCursor;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    LRESULT OnCursorPos(WPARAM wParam, LPARAM lParam);
    // Window > Multi Color Gradient for this window's view (SplitFrameGradientPanel.cpp): the
    // main frame's one window, made with the application's presets, then shown.
    void OnWindowMultiColorGradient();

    DECLARE_MESSAGE_MAP()
};
