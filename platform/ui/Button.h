// A button control: push, default, check box (two- and three-state, automatic or not), radio
// button, group box or owner-drawn, on the matching Qt widget.
#pragma once

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QAbstractButton;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton() = default;

    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    int GetCheck() const { return static_cast<int>(const_cast<CButton*>(this)->SendMessage(BM_GETCHECK)); }
    void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
    UINT GetState() const { return static_cast<UINT>(const_cast<CButton*>(this)->SendMessage(BM_GETSTATE)); }
    void SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight)); }
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
    void Click() { SendMessage(BM_CLICK); }

    // Owner-drawn buttons whose parent leaves WM_DRAWITEM to them draw here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    UINT Kind() const;
    QAbstractButton* QtButton() const;
    void OnUserClick();
    void ApplyCheck(int check);
    void CheckInGroup();
    void PaintOwnerDrawn();
    LRESULT DialogCode() const;

    int m_nCheck = BST_UNCHECKED;
    bool m_bPushed = false;
};
