// Moving a bar with the mouse: dragged by its empty space it docks on the frame's side it is
// let go over (a side it may dock on) or floats where it is let go; a double-click docks a
// floating bar back where it was docked last, or floats a docked one.
#pragma once

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/win/WinTypes.h"

class CControlBar;
class CDockBar;
class CFrameWnd;

class CDockContext {
public:
    explicit CDockContext(CControlBar* pBar);
    virtual ~CDockContext() = default;
    CDockContext(const CDockContext&) = delete;
    CDockContext& operator=(const CDockContext&) = delete;

    CControlBar* m_pBar;
    CFrameWnd* m_pDockSite = nullptr;
    DWORD m_dwDockStyle = 0;       // the sides the bar may dock on
    DWORD m_dwOverDockStyle = 0;   // the side the bar is over now, 0 for none
    DWORD m_dwStyle = 0;           // the bar's style when the drag began
    BOOL m_bDragging = FALSE;
    CPoint m_ptLast;
    // Where the bar would go laid out along a row and down a column (screen coordinates).
    CRect m_rectDragHorz;
    CRect m_rectDragVert;
    // Where the bar was docked last (its dock bar's client coordinates) and floated last.
    CRect m_rectMRUDockPos;
    UINT m_uMRUDockID = 0;
    CPoint m_ptMRUFloatPos{-1, -1};
    DWORD m_dwMRUFloatStyle = 0;

    // Points are in screen coordinates. The bar holds the mouse capture while it is dragged.
    virtual void StartDrag(CPoint pt);
    void Move(CPoint pt);
    void EndDrag(CPoint pt);
    void CancelDrag();
    void ToggleDocking();

protected:
    // The side under the drag rectangles, trying the bar's present direction first.
    DWORD CanDock();
    CDockBar* GetDockBar(DWORD dwOverDockStyle) const;

private:
    CPoint m_ptStart;
    BOOL m_bMoved = FALSE;

    CDockBar* DockBarUnder(const CRect& rect, DWORD dwSides) const;
    DWORD SideUnder(const CRect& rect, DWORD dwSides) const;
    void StopTracking();
    void DockAtDrop();
    void FloatAtDrop();
};
