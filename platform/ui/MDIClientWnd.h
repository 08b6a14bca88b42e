// The client area of an MDI main window: a QMdiArea holding the document frames, driven by the
// WM_MDI* messages.
#pragma once

#include "platform/ui/Wnd.h"

class QMdiArea;

class CMDIClientWnd : public CWnd {
public:
    CMDIClientWnd() = default;
    // The frames' arrangement: Windows' tile (side by side or stacked), cascade, icon arrange.
    static void Tile(QMdiArea* area, bool horizontal);

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    QMdiArea* Area() const;
    HWND ActiveChild() const;
    void Activate(HWND child);
    void NotifyActivation(HWND activated);

    HWND m_hWndActive = nullptr;
};
