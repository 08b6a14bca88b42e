// The quick redraw of an edited frame: it draws into an off-screen bitmap of the frame's
// bounds and copies that to the screen in one step, so typing never shows the frame cleared.
#include "text/frame/TextFrame.h"

#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/TextEditState.h"

CRect CTextFrame::GetClientBounds(CObjectView* pView)
{
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    pView->DocToClientRect(bounds);
    return bounds;
}

BOOL CTextFrame::CreateOffscreenCache(CDC* pDC, CObjectView* pView)
{
    if (!editState || !editState->CreateCache(pDC, pView, m_rcBounds))
        return FALSE;
    DrawFrame(editState->cacheDC, pView);
    return TRUE;
}

void CTextFrame::FreeOffscreenCache()
{
    if (editState)
        editState->ReleaseCache();
}

void CTextFrame::DrawFrameAndText(CDC* pDC, CObjectView* pView)
{
    DrawFrame(pDC, pView);
    DrawText(pDC, pView);
}

void CTextFrame::DrawTextContent(CDC* pDC, CObjectView* pView)
{
    if (!editState) {
        if (!pView->IsObjectDragging())
            DrawFrame(pDC, pView);
        return;
    }
    if (!editState->cacheDC) {
        CreateOffscreenCache(pDC, pView);
        redrawMode = 2;
    }
    editState->cacheRect = GetClientBounds(pView);
    // Without a cache the frame draws straight onto the screen.
    CDC* pTarget = editState->cacheDC ? editState->cacheDC : pDC;
    switch (redrawMode) {
    case 0:
        DrawTextLines(pTarget, pView);
        break;
    case 1:
        DrawFlowText(pTarget, pView);
        break;
    default:
        DrawFrameAndText(pTarget, pView);
        break;
    }
    if (editState && editState->cacheDC)
        CopyCacheToScreen(pDC);
    redrawMode = 2;
}

void CTextFrame::CopyCacheToScreen(CDC* pDC)
{
    editState->CopyCacheTo(pDC);
}
