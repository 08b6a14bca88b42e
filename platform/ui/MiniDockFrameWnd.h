// The small tool window a floating bar lives in: a frame owned by the bar's frame, holding one
// dock bar, and always just the size of the bars it holds.
#pragma once

#include "platform/ui/DockBar.h"
#include "platform/ui/FrameWnd.h"

class CMiniDockFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();
    ~CMiniDockFrameWnd() override;

    // dwBarStyle: CBRS_ALIGN_LEFT or _RIGHT for bars floating as a column (else a row),
    // CBRS_FLOAT_MULTI when more bars may float in it. FALSE when the window cannot be made;
    // the frame is gone then, as a frame that fails to be created always is.
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    void RecalcLayout(BOOL bNotify = TRUE) override;

    CDockBar m_wndDockBar;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The close box hides the bars; they stay, to be shown again from the View menu.
    void OnClose();
    // A frame the user makes narrower or wider wraps a bar that can wrap to the new width.
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()
};
