/*
 * Builds a main frame, a child frame and a view around a document, then lets tests size, repaint
 * and read that view. The constructor must finish the initial update before it fetches the active
 * view, and the destructor tears everything down from the main window.
 */
#include "tests/model/ViewTestSupport.h"

#include <QCoreApplication>

#include <algorithm>

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WindowApi.h"

ViewWindow::ViewWindow(CTelvaDoc* pDoc) : app("Quillomark tests")
{
    main = new CMDIFrameWnd;
    main->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    app.m_pMainWnd = main;
    doc = pDoc ? pDoc : new CTelvaDoc;
    CCreateContext context;
    // The child frame creates the view from this class during Create.
    context.m_pNewViewClass = RUNTIME_CLASS(CTelvaView);
    context.m_pCurrentDoc = doc;
    child = new CMDIChildWnd;
    child->Create(nullptr, "Child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, main,
                  &context);
    child->InitialUpdateFrame(doc, TRUE);
    view = static_cast<CTelvaView*>(child->GetActiveView());
    // At 100% sizing the window keeps the ratio the tests count pixels with.
    view->SetZoomIndex(CTelvaView::kZoom100);
}

ViewWindow::~ViewWindow()
{
    // The last view of the document closes it, and the document deletes itself.
    if (::IsWindow(main->m_hWnd))
        main->DestroyWindow();
    app.m_pMainWnd = nullptr;
    QCoreApplication::processEvents();
}

void ViewWindow::Resize(int cx, int cy)
{
    view->MoveWindow(0, 0, cx, cy);
    view->ScrollToDocPosition(CPoint(0, 0));
    // Comes last, to discard the paint requests that moving and scrolling caused.
    view->ValidateRect(nullptr);
}

CRect ViewWindow::UpdateRect()
{
    CRect rect(0, 0, 0, 0);
    if (!view->GetUpdateRect(&rect))
        rect.SetRectEmpty();
    return rect;
}

void ViewWindow::Repaint()
{
    // UpdateWindow paints only when something is invalid.
    view->Invalidate(FALSE);
    view->UpdateWindow();
}

std::vector<COLORREF> ViewWindow::ClientPixels(int width, int height)
{
    CClientDC dc(view);
    std::vector<COLORREF> pixels;
    // Negative sizes would otherwise become huge when cast to size_t.
    pixels.reserve(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)));
    // Pixel (x, y) ends up at index y * width + x.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}
