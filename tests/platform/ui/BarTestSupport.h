// What the toolbar, status bar and docking tests share: a frame that records what its bars send
// it and answers their update-UI, with a pane for the room the bars leave, and ways to click,
// move the mouse and read pixels.
#pragma once

#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/ui/FrameWnd.h"

class BarTestFrame : public CFrameWnd {
public:
    std::vector<UINT> commands;
    std::vector<UINT> prompts;   // ids of WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE for a pop
    BOOL enableSecond = TRUE;
    int checkThird = 0;
    CWnd pane;                   // AFX_IDW_PANE_FIRST: what the bars leave

    // A visible, resizable top-level frame of that client size.
    BOOL CreateFrame(int width = 480, int height = 320);
    CRect PaneRect();            // the pane's rectangle in the frame's client area

protected:
    void OnBarCommand(UINT nID);
    void OnUpdateSecond(CCmdUI* pCmdUI);
    void OnUpdateThird(CCmdUI* pCmdUI);
    LRESULT OnRecordMessageString(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecordPopMessageString(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

// Each test gets a frame of its own, gone with everything in it when the test ends.
class BarFrameTest : public ::testing::Test {
protected:
    BarTestFrame* frame = new BarTestFrame;   // deletes itself with its window
    HWND frameHandle = nullptr;

    void CreateFrame(int width = 480, int height = 320);
    void SetUp() override { CreateFrame(); }
    void TearDown() override;
};

// A bar's rectangle in its frame's client coordinates.
CRect RectInFrame(CWnd& bar, CWnd& frame);
// Clicks and drags with real mouse events, at client points of the window.
void PressAt(CWnd& wnd, CPoint point);
void ReleaseAt(CWnd& wnd, CPoint point);
void MoveTo(CWnd& wnd, CPoint point, bool leftDown = false);
void ClickAt(CWnd& wnd, CPoint point);
void DoubleClickAt(CWnd& wnd, CPoint point);
// What the window shows of its client area, painted up to date.
QImage Snapshot(CWnd& wnd);
void FlushEvents();
