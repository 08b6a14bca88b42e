// The base of toolbars, status bars, dialog bars and dock bars: a child window along one side of
// a frame that takes its share of the frame's client area, updates its items at idle time, docks
// and floats, and shows command prompts in the status bar.
#pragma once

#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"
#include "platform/ui/ControlBarStyles.h"
#include "platform/ui/Wnd.h"

class CDC;
class CDockBar;
class CDockContext;
class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
protected:
    CControlBar();

public:
    ~CControlBar() override;

    // Bars made with new set this, and delete themselves once their window is gone.
    BOOL m_bAutoDelete = FALSE;
    int m_cxLeftBorder = 6;
    int m_cxRightBorder = 6;
    int m_cyTopBorder = 1;
    int m_cyBottomBorder = 1;
    int m_cxDefaultGap = 2;
    UINT m_nMRUWidth = 32767;   // the width a floating, dynamically sized bar last had

    int GetCount() const { return m_nCount; }
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    void SetBorders(LPCRECT lpRect);
    CRect GetBorders() const;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    // The sides (CBRS_ALIGN_*) the bar may dock on, and CBRS_FLOAT_MULTI; 0 forbids docking.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const;
    // The frame the bar belongs to: its parent frame, or the frame it was made in when floating.
    CFrameWnd* GetDockingFrame() const;
    // Visible, counting a show or hide that is still delayed.
    virtual BOOL IsVisible() const;
    virtual BOOL IsDockBar() const { return FALSE; }

    // Size in pixels, borders included; a stretched bar spans 32767 along its side.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // nLength -1 asks for the size in the mode's own terms; LM_COMMIT makes the result current.
    virtual CSize CalcDynamicLayout(int nLength, DWORD nMode);
    // Takes the borders off rect: as they are along a row, or turned for a column.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;

    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

    // Shows or hides the bar at the next layout instead of now.
    virtual void DelayShow(BOOL bShow);
    // The bar's alignment, border and WS_VISIBLE bits as they are once a delayed show or hide
    // is done; a real layout (hDWP not NULL) carries the show or hide out.
    virtual DWORD RecalcDelayShow(AFX_SIZEPARENTPARAMS* lpLayout);

    // The command (or child control) id at the point, -1 for none. The tool tip is the id's
    // string, so there is no tool-tip record to fill in.
    virtual int OnToolHitTest(CPoint point) const;
    // Sends the prompt of command nHit to the owner (WM_SETMESSAGESTRING); -1 puts the idle
    // prompt back (WM_POPMESSAGESTRING). TRUE when something was sent.
    virtual BOOL SetStatusText(int nHit);

    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    DWORD m_dwStyle = 0;           // CBRS_* bits
    DWORD m_dwDockStyle = 0;       // sides the bar may dock on
    CFrameWnd* m_pDockSite = nullptr;
    CDockBar* m_pDockBar = nullptr;
    CDockContext* m_pDockContext = nullptr;

    enum StateFlags { delayHide = 1, delayShow = 2, tempHide = 4, statusSet = 8 };
    UINT m_nStateFlags = 0;

protected:
    int m_nCount = 0;              // items: buttons, panes

    virtual void DoPaint(CDC* pDC);
    // Paints the border lines of the CBRS_BORDER_* sides and takes them off rect.
    void DrawBorders(CDC* pDC, CRect& rect);
    void DrawGripper(CDC* pDC, const CRect& rect);
    virtual void OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);

    // A press in the bar's empty space starts dragging it (bars that may dock only).
    BOOL StartDragAt(CPoint point);
    // While the bar is dragged the mouse is the drag's: the point goes to step, on the screen.
    BOOL PassToDrag(CPoint point, void (CDockContext::*step)(CPoint));

    DECLARE_MESSAGE_MAP()

private:
    void ShowToolTipFor(HWND hWndUnder, int nHit);
    void TrackFlyBy(const MSG& msg);
    int m_nLastToolTip = -1;
};

// Moves a bar to rect (its parent's client coordinates) unless it is there already; nothing when
// lpLayout is only a query (its hDWP NULL).
void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* lpLayout, HWND hWnd, LPCRECT lpRect);
