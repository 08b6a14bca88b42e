// The bar along one side of a frame, or inside a floating frame, that docked bars live in: it
// lays them out in rows (columns at the left and right) and takes the space they need.
#pragma once

#include "platform/mfc/PtrArray.h"
#include "platform/mfc/Rect.h"
#include "platform/ui/ControlBar.h"

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    // Dock bars made with new delete themselves; the one a floating frame holds as a member
    // does not (its frame clears m_bAutoDelete).
    explicit CDockBar(BOOL bFloating = FALSE);
    ~CDockBar() override;

    // dwStyle: the window style and the side (CBRS_ALIGN_*, border bits), nID one of the
    // AFX_IDW_DOCKBAR_* ids.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    using CWnd::Create;

    BOOL m_bFloating;
    // The docked bars in order; a NULL ends each row, and one leads the first.
    CPtrArray m_arrBars;

    BOOL IsDockBar() const override { return TRUE; }
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    CControlBar* GetDockedControlBar(int nPos) const;

    // Takes the bar in and makes it take this side's alignment. At lpRect (screen) it joins the
    // row the rectangle's middle is in (a new row above the first or below the last); without
    // a rectangle it gets a row of its own at the end.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    // Lets the bar go. A floating dock bar left with no bar destroys its frame (TRUE then), and
    // one left with no visible bar hides it.
    BOOL RemoveControlBar(CControlBar* pBar);
    // Drops a bar that is going away from the rows, and nothing else.
    void ForgetBar(CControlBar* pBar);
    void ShowAll(BOOL bShow);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    BOOL m_bLayoutQuery = FALSE;   // only measuring: the bars stay where they are
    CRect m_rectLayout;            // the room the frame's layout offers

    void OnDestroy();
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    int FindBar(const CControlBar* pBar, int nPosExclude = -1) const;
    void RemoveAt(int nPos);
    CRect RectInClient(const CControlBar* pBar) const;
    int RowThickness(int nRowStart, int nRowEnd) const;
    int Insert(CControlBar* pBar, const CRect& rect);
    int InsertInRow(CControlBar* pBar, int nRowStart, int nRowEnd, const CRect& rect);
    CSize RoomForLayout() const;
    void ReleaseBars();
};
