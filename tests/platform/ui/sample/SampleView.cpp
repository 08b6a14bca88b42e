/*
 * Paints the document's rectangles and turns a mouse drag into a new one. Button down sets the
 * anchor, each move shifts the band, and button up removes it and hands the result to the
 * document, whose update brings the repaint. Points are kept in logical units, so they stay right
 * when the view is scrolled.
 */
#include "SampleView.h"

#include "SampleDoc.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNCREATE(CSampleView, CScrollView)

BEGIN_MESSAGE_MAP(CSampleView, CScrollView)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CSampleDoc* CSampleView::GetSampleDoc() const { return static_cast<CSampleDoc*>(m_pDocument); }

void CSampleView::OnInitialUpdate()
{
    SetScrollSizes(MM_TEXT, CSize(kDocumentWidth, kDocumentHeight));
    CScrollView::OnInitialUpdate();
}

void CSampleView::OnDraw(CDC* pDC)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    CBrush paper(RGB(255, 255, 255));
    pDC->FillRect(&clip, &paper);
    CBrush fill(RGB(0, 0, 255));
    CBrush* oldBrush = pDC->SelectObject(&fill);
    for (const CRect& rect : GetSampleDoc()->Rects())
        pDC->Rectangle(&rect);
    // The old brush goes back before fill is destroyed, since a GDI object must not be deleted
    // while selected.
    pDC->SelectObject(oldBrush);
}

CPoint CSampleView::ToLogical(CPoint client)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.DPtoLP(&client);
    return client;
}

// Drawn twice in the same place, the band leaves the window as it was.
void CSampleView::DrawBand()
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.SetROP2(R2_NOTXORPEN);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(m_ptAnchor.x, m_ptAnchor.y, m_ptCurrent.x, m_ptCurrent.y);
}

void CSampleView::OnLButtonDown(UINT, CPoint point)
{
    m_ptAnchor = m_ptCurrent = ToLogical(point);
    m_bDragging = TRUE;
    SetCapture();
    DrawBand();
}

void CSampleView::OnMouseMove(UINT, CPoint point)
{
    CPoint logical = ToLogical(point);
    CFrameWnd* frame = GetTopLevelFrame();
    auto* status = frame != nullptr ? dynamic_cast<CStatusBar*>(frame->GetMessageBar()) : nullptr;
    if (status != nullptr) {
        CString position;
        position.Format("%d, %d", logical.x, logical.y);
        status->SetPaneText(1, position);
    }
    if (!m_bDragging)
        return;
    // The first call erases the band at the old m_ptCurrent, so it has to come before the
    // assignment; the second draws it at the new point.
    DrawBand();
    m_ptCurrent = logical;
    DrawBand();
}

void CSampleView::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bDragging)
        return;
    DrawBand();
    m_bDragging = FALSE;
    ::ReleaseCapture();
    CRect rect(m_ptAnchor, ToLogical(point));
    // A drag from (50, 40) up to (10, 10) becomes left 10, top 10, right 50, bottom 40. A plain
    // click has width 0 and adds nothing.
    rect.NormalizeRect();
    if (rect.Width() > 1 && rect.Height() > 1)
        GetSampleDoc()->AddRect(rect);
}
