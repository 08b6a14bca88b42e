// An up-down control: two arrow buttons that step a position within a range, optionally
// keeping a buddy window's text as the position (UDS_SETBUDDYINT). The parent hears of each
// step first through UDN_DELTAPOS (it may veto or change the step), then through WM_VSCROLL /
// WM_HSCROLL with SB_THUMBPOSITION, and SB_ENDSCROLL when the button is let go.
#pragma once

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    // Range ends as given: lower may exceed upper, and the up arrow then moves the position down.
    void SetRange(short nLower, short nUpper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }
    void SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
    DWORD GetRange() const { return static_cast<DWORD>(Ask(UDM_GETRANGE)); }
    void GetRange(int& lower, int& upper) const { GetRange32(lower, upper); }
    void GetRange32(int& lower, int& upper) const;
    // The previous position.
    int SetPos(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0))); }
    int SetPos32(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
    // LOWORD the position; HIWORD nonzero when the buddy's text is no number in the range.
    int GetPos() const { return static_cast<int>(Ask(UDM_GETPOS)); }
    int GetPos32(LPBOOL lpbError = nullptr) const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
    int SetBase(int nBase) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase))); }
    UINT GetBase() const { return static_cast<UINT>(Ask(UDM_GETBASE)); }

    // One step as the arrows make it: +1 the up (right) arrow, -1 the down (left) one. FALSE
    // when the parent vetoed it or the position stayed (the end of the range without UDS_WRAP).
    BOOL Step(int direction);
    // The arrow was let go: SB_ENDSCROLL to the parent.
    void EndSteps();

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    LRESULT Ask(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return const_cast<CSpinButtonCtrl*>(this)->SendMessage(message, wParam, lParam);
    }
    bool IsHorizontal() const;
    void AttachBuddy(HWND buddy);
    void AlignToBuddy();
    void ShowPosInBuddy();
    bool ReadBuddyPos();
    int Clamp(int pos) const;
    int SetPosition(int pos);
    void NotifyScroll(int code);

    int m_nLower = 100;   // the platform's default: up arrow counts down
    int m_nUpper = 0;
    int m_nPos = 0;
    int m_nBase = 10;
    HWND m_hWndBuddy = nullptr;
};
