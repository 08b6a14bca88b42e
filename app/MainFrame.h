// The program's main window: the document windows, the status bar and seven toolbars, the
// logical palette, the modeless panels the view's commands open, and Undo and Redo.
#pragma once

#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "app/TextFormatBar.h"
#include "platform/ui/ToolBar.h"

class CCmdUI;
class CPalette;
class CTelvaDoc;
class CTelvaView;

// The active view's document tells its objects that they have been opened.
#define WM_NOTIFY_OBJECTS_OPENED (WM_USER + 72)
// Asks the Formatting toolbar to refresh its boxes and buttons.
#define WM_UPDATE_TEXT_FORMAT 0x415

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // The application's main window when it is the program's main frame, else null.
    static CMainFrame* GetProgramFrame();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void ActivateFrame(int nCmdShow = -1) override;

    void InitPalette();
    CTelvaView* GetActiveTelvaView();
    int GetEnvelopeMode(CTelvaView* pView, int nMode);
    void UpdateDocumentPanels(CTelvaDoc* pDoc);
    void UpdateStatusPanes(int nFlag);
    void UpdateTextPanels();
    // The Paragraph Styles window, when it is open, lists the active document's styles again.
    void UpdateParagraphStylesPanel();
    void UpdateColorPanels();
    // Print preview: the floating bars (Node Edit, Text Frames) would stand over it. Calls nest;
    // the last restore shows again what the first hide hid.
    static constexpr int kPreviewBarCount = 2;
    void HidePreviewBars();
    void RestorePreviewBars();

    CStatusBar m_statusBar;
    CToolBar m_standardBar;
    CToolBar m_drawingBar;
    CToolBar m_nodeEditBar;
    CToolBar m_autoshapeBar;
    CTextFormatBar m_formattingBar;
    CToolBar m_alignBar;
    CToolBar m_textFramesBar;
    CPalette* m_pPalette = nullptr;
    // Panels and roll-ups the view's commands open; the frame deletes what is left.
    CWnd* m_pPagesPanel = nullptr;
    CWnd* m_pSpellerDialog = nullptr;
    CWnd* m_pEnvelopeRollUp = nullptr;
    CWnd* m_pContourRollUp = nullptr;
    CWnd* m_pShadowRollUp = nullptr;
    CWnd* m_pExtrudeRollUp = nullptr;
    CWnd* m_pBlendRollUp = nullptr;
    CWnd* m_pTransformPanels[5] = {};
    CWnd* m_pUserColorsPanel = nullptr;
    CWnd* m_pFullPaletteBox = nullptr;
    CWnd* m_pTipWindow = nullptr;
    CWnd* m_pParagraphStylesPanel = nullptr;
    CWnd* m_pGradientPanel = nullptr;
    CWnd* m_pColorMixerPanel = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnWindowTile();
    void OnPaletteChanged(CWnd* pFocusWnd);
    BOOL OnQueryNewPalette();
    void OnFontChange();
    void OnMove(int x, int y);
    void OnDevModeChange(LPSTR lpDeviceName);
    void OnNcRButtonDown(UINT nHitTest, CPoint point);
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    LRESULT OnNotifyObjectsOpened(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateToolBars();
    BOOL CreateStatusBar();
    void DockToolBars();
    void FloatHidden(CToolBar& bar, int dy);
    // Realises the palette for the active document window; TRUE when the screen changed.
    BOOL RealizeFramePalette(BOOL bBackground);
    void DeletePanels();

    int m_nPreviewDepth = 0;
    BOOL m_bPreviewHidden[kPreviewBarCount] = {};   // which of the preview bars the preview hid
};
