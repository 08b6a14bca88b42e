// The client area of an MDI main window: a QMdiArea holding the document frames, driven by the
// WM_MDI* messages.
#pragma once

#include <vector>

#include "platform/ui/Wnd.h"

class QMdiArea;

class CMDIClientWnd : public CWnd {
public:
    CMDIClientWnd() = default;
    // The frames' arrangement: Windows' tile (side by side or stacked), cascade, icon arrange.
    static void Tile(QMdiArea* area, bool horizontal);
    static void Cascade(QMdiArea* area);

    // Whether a new document window opens maximised: the active one is, or the last one
    // closed was when none is left, as the MDI client keeps its maximised state.
    BOOL OpensMaximized() const;
    // The main window comes back to activation: Qt is to find the active document window as it was.
    void KeepActiveOnReturn(QMdiArea* area);

protected:
    QWidget* CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    QMdiArea* Area() const;
    HWND ActiveChild() const;
    void Activate(HWND child);
    void NotifyActivation(HWND activated);
    void NoteActivated(HWND activated);
    // The window that takes over when the active one goes: the one active before it.
    HWND NextInActivationOrder() const;
    void OnQtActivation(HWND activated);
    void DestroyChild(HWND child);

    HWND m_hWndActive = nullptr;
    std::vector<HWND> m_activationOrder;   // the most recently active first
    bool m_bLastMaximized = false;
    int m_nActivating = 0;          // an activation the program asked for is under way
    bool m_bChoosingNext = false;   // a document window is going: Qt's choice of the next one waits
};
