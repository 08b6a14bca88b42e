// The view's invalidation, the tools' mouse capture and the cursors.
#include "app/TelvaView.h"

#include "model/TelvaObj.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"

// ---- Invalidation ---------------------------------------------------------------------------

void CTelvaView::InvalidateObject(CTelvaObj* pObj)
{
    if (!pObj)
        return;
    CRect rect;
    pObj->GetNodeBounds(rect, this);
    DocToClientRect(rect);
    rect.InflateRect(2, 2);
    if (m_bActive)
        rect.InflateRect(8, 8);
    InvalidateClientRect(rect, FALSE);
}

void CTelvaView::InvalidateTrackerRect(CRect rect)
{
    CSize pixels(4, 4);
    ClientToDocSize(pixels);
    rect.InflateRect(2 * pixels.cx + 5, 2 * pixels.cy + 5);
    DocToClientRect(rect);
    rect.InflateRect(1, 1);
    InvalidateClientRect(rect, TRUE);
}

void CTelvaView::InvalidateSelection()
{
    if (!m_selection.IsEmpty())
        InvalidateTrackerRect(GetSelectionRect());
}

void CTelvaView::InvalidateClientRect(const CRect& rect, BOOL bErase)
{
    if (m_hWnd)
        InvalidateRect(&rect, bErase);
}

void CTelvaView::InvalidateAll(BOOL bErase)
{
    if (m_hWnd)
        Invalidate(bErase);
}

void CTelvaView::DrawSelectionHandles(CDC* /*pDC*/, int /*nState*/)
{
    // The handle marks of a selection are painted by the view's selection painting.
}

void CTelvaView::DrawSelectionFrame(CDC* /*pDC*/, int /*nState*/)
{
    // The locked-selection tracker is painted by the view's selection painting.
}

// ---- Capture and cursors ------------------------------------------------------------------------

BOOL CTelvaView::HasCapture() const
{
    return m_hWnd && ::GetCapture() == m_hWnd;
}

void CTelvaView::ReleaseCapture()
{
    if (HasCapture())
        ::ReleaseCapture();
}

HCURSOR CTelvaView::LoadStandardCursor(LPCSTR name)
{
    return ::LoadCursor(nullptr, name);
}

HCURSOR CTelvaView::LoadProgramCursor(UINT nResourceId)
{
    m_nCursorResource = nResourceId;
    CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->LoadCursor(nResourceId) : nullptr;
}
