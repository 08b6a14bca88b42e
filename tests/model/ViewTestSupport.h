// A document shown in a real view: an MDI main window with one document window whose view is a
// CTelvaView, made without resources.
#pragma once

#include <vector>

#include "commands/TelvaView.h"
#include "platform/mfc/Rect.h"
#include "platform/ui/WinApp.h"

class CMDIChildWnd;
class CMDIFrameWnd;
class CTelvaDoc;

class ViewWindow {
public:
    // The window takes the document; it goes with the window.
    explicit ViewWindow(CTelvaDoc* pDoc = nullptr);
    ~ViewWindow();
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;

    // Gives the view a window of that size, scrolled to its top-left corner, and nothing left
    // to paint.
    void Resize(int cx, int cy);
    // The client area waiting to be painted; empty when none.
    CRect UpdateRect();
    // The whole view invalidated and painted at once.
    void Repaint();
    // The colours the view shows in its client's top-left width x height pixels, row by row.
    std::vector<COLORREF> ClientPixels(int width, int height);

    CWinApp app;
    CMDIFrameWnd* main = nullptr;
    CMDIChildWnd* child = nullptr;
    CTelvaDoc* doc = nullptr;
    CTelvaView* view = nullptr;
};
