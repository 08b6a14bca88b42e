/*
 * Prepares a window, application object and new document for benchmarks, then scrolls, fills and
 * repaints them on request.
 */
#include "tools/bench/BenchDocumentWindow.h"

#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBox.h"

BenchDocumentWindow::BenchDocumentWindow(UINT nZoomIndex) : doc(*window.doc), view(*window.view)
{
    SetMessageBoxAnswer([](LPCSTR, LPCSTR, UINT) { return IDOK; });
    telva.m_pMainWnd = window.main;
    window.Resize(1600, 1200);
    doc.OnNewDocument();
    view.SetZoom(nZoomIndex);
}

BenchDocumentWindow::~BenchDocumentWindow()
{
    // Runs before the members are destroyed, so telva never points to a main frame that is gone.
    telva.m_pMainWnd = nullptr;
}

CRect BenchDocumentWindow::ShowPageCorner()
{
    const CRect frame = doc.GetCurrentPageFrame();
    // DocToClient depends on the scroll position, so the view goes to the origin first; the
    // converted corner is then the position to scroll to.
    view.ScrollToDocPosition(CPoint(0, 0));
    CPoint corner = frame.TopLeft();
    view.DocToClient(corner);
    view.ScrollToDocPosition(corner);
    return frame;
}

BenchPage BenchDocumentWindow::AddGeneratedPage(int count)
{
    const CRect frame = ShowPageCorner();
    BenchPage page(count, frame.TopLeft());
    page.AddTo(doc);
    return page;
}

void BenchDocumentWindow::PaintWholeWindow()
{
    window.main->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
