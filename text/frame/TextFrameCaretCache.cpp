// The quick redraw of an edited frame: it draws into an off-screen bitmap of the frame's
// bounds and copies that to the screen in one step, so typing never shows the frame cleared.
#include "text/frame/TextFrame.h"

#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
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
    if (!editState)
        return FALSE;
    const CRect client = GetClientBounds(pView);
    editState->cacheRect = client;
    CDC* pMemory = new CDC;
    HBITMAP bitmap = nullptr;
    if (pMemory->CreateCompatibleDC(pDC))
        bitmap = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), client.Width(), client.Height());
    if (!bitmap) {
        delete pMemory;
        return FALSE;
    }
    // Mapped as the screen is, with the frame's top-left corner on the bitmap's origin.
    pView->PrepareDC(pMemory);
    pMemory->OffsetViewportOrg(-client.left, -client.top);
    editState->cacheOldBitmap = reinterpret_cast<HBITMAP>(::SelectObject(pMemory->GetSafeHdc(), bitmap));
    editState->cacheBitmap = 1;
    editState->cacheDC = pMemory;
    CRect bounds = m_rcBounds;
    bounds.NormalizeRect();
    pMemory->IntersectClipRect(&bounds);
    pMemory->SetBkMode(TRANSPARENT);
    pMemory->FillSolidRect(&bounds, RGB(255, 255, 255));
    DrawFrame(pMemory, pView);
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
    CDC* pMemory = editState->cacheDC;
    const CRect rect = editState->cacheRect;
    const int savedScreen = pDC->SaveDC();
    const int savedMemory = pMemory->SaveDC();
    for (CDC* dc : {pDC, pMemory}) {
        dc->SetMapMode(MM_TEXT);
        dc->SetViewportOrg(0, 0);
        dc->SetWindowOrg(0, 0);
    }
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), pMemory, 0, 0, SRCCOPY);
    pMemory->RestoreDC(savedMemory);
    pDC->RestoreDC(savedScreen);
}
