// A scroll bar control on a QScrollBar; it tells its parent WM_HSCROLL / WM_VSCROLL.
#pragma once

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QScrollBar;

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    int GetScrollPos() const { return static_cast<int>(const_cast<CScrollBar*>(this)->SendMessage(SBM_GETPOS)); }
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE) { return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(nPos), bRedraw)); }
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int GetScrollLimit();

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    QScrollBar* Bar() const;
    void ApplyRange();
    void OnAction(int action);

    int m_nMin = 0;
    int m_nMax = 100;
    UINT m_nPage = 0;
};
