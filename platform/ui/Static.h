// A static control: text, icon, picture, frame or rectangle on a QLabel, or owner-drawn.
#pragma once

#include "platform/ui/ControlMessages.h"
#include "platform/ui/Wnd.h"

class QLabel;

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic() = default;

    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    // The window's own form stays callable: the control made under another class name.
    using CWnd::Create;

    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;

    // Owner-drawn statics whose parent leaves WM_DRAWITEM to them draw here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;

private:
    UINT Kind() const;
    QLabel* Label() const;
    void ShowText();
    void ShowBitmap();
    void PaintOwnerDrawn();

    HICON m_hIcon = nullptr;
    HBITMAP m_hBitmap = nullptr;
};
