// A trackbar on a QSlider: range, position, line and page sizes, tick marks. The control moves
// its own thumb and then tells the parent with WM_HSCROLL / WM_VSCROLL and a TB_ code.
#pragma once

#include <set>

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QSlider;

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    CSliderCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    int GetRangeMin() const { return static_cast<int>(Ask(TBM_GETRANGEMIN)); }
    int GetRangeMax() const { return static_cast<int>(Ask(TBM_GETRANGEMAX)); }
    void GetRange(int& nMin, int& nMax) const;
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE) { SendMessage(TBM_SETRANGEMIN, bRedraw, nMin); }
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE) { SendMessage(TBM_SETRANGEMAX, bRedraw, nMax); }
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    int GetPos() const { return static_cast<int>(Ask(TBM_GETPOS)); }
    void SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
    int GetLineSize() const { return static_cast<int>(Ask(TBM_GETLINESIZE)); }
    int SetLineSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, nSize)); }
    int GetPageSize() const { return static_cast<int>(Ask(TBM_GETPAGESIZE)); }
    int SetPageSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, nSize)); }
    // FALSE for a position outside the range.
    BOOL SetTic(int nTic) { return static_cast<BOOL>(SendMessage(TBM_SETTIC, 0, nTic)); }
    void SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq)); }
    void ClearTics(BOOL bRedraw = FALSE) { SendMessage(TBM_CLEARTICS, bRedraw); }
    // The ticks set one by one, and the frequency of the automatic ones (0 without).
    const std::set<int>& GetTics() const { return m_tics; }
    int GetTicFreq() const { return m_nTicFreq; }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return const_cast<CSliderCtrl*>(this)->SendMessage(message, wParam, lParam);
    }
    QSlider* Slider() const;
    void OnAction(int action);
    void NotifyParentOf(int code);
    void ShowTicks();

    std::set<int> m_tics;
    int m_nTicFreq = 0;
};
