/*
 * Creates the off-screen bitmap an edited text is drawn into and copies it to the screen. Creation
 * maps the memory DC in document units like the view; copying switches both DCs to plain pixels
 * for the transfer and then restores them. cacheRect, in client pixels, links the two.
 */
#include "text/frame/TextEditState.h"

#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/DC.h"

BOOL CTextEditState::CreateCache(CDC* pDC, CObjectView* pView, const CRect& bounds)
{
    CRect client = bounds;
    client.NormalizeRect();
    pView->DocToClientRect(client);
    cacheRect = client;
    if (pDC == nullptr)
        return FALSE;
    CDC* pMemory = new CDC;
    HBITMAP bitmap = nullptr;
    // The bitmap is made compatible with pDC, because a fresh memory DC holds a monochrome one and
    // would yield the same.
    if (pMemory->CreateCompatibleDC(pDC))
        bitmap = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), client.Width(), client.Height());
    if (!bitmap) {
        delete pMemory;
        return FALSE;
    }
    // Mapped as the screen is, with the rectangle's top-left corner on the bitmap's origin.
    pView->PrepareDC(pMemory);
    // Has to follow PrepareDC, which sets the mapping being shifted. With client at (40, 25) the
    // origin moves by (-40, -25), so that pixel lands on bitmap pixel (0, 0).
    pMemory->OffsetViewportOrg(-client.left, -client.top);
    cacheOldBitmap = reinterpret_cast<HBITMAP>(::SelectObject(pMemory->GetSafeHdc(), bitmap));
    // Only a flag: ReleaseCache gets the bitmap's handle back by selecting cacheOldBitmap.
    cacheBitmap = 1;
    cacheDC = pMemory;
    // Starts again from bounds, since the mapped DC takes document units while client holds
    // pixels.
    CRect clip = bounds;
    clip.NormalizeRect();
    pMemory->IntersectClipRect(&clip);
    pMemory->SetBkMode(TRANSPARENT);
    pMemory->FillSolidRect(&clip, RGB(255, 255, 255));
    return TRUE;
}

void CTextEditState::CopyCacheTo(CDC* pDC)
{
    CDC* pMemory = cacheDC;
    if (pMemory == nullptr || pDC == nullptr)
        return;
    const CRect rect = cacheRect;
    const int savedScreen = pDC->SaveDC();
    const int savedMemory = pMemory->SaveDC();
    // In MM_TEXT with zero origins one unit is one pixel, so the copy is not scaled and cacheRect
    // applies as it stands.
    for (CDC* dc : {pDC, pMemory}) {
        dc->SetMapMode(MM_TEXT);
        dc->SetViewportOrg(0, 0);
        dc->SetWindowOrg(0, 0);
    }
    pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), pMemory, 0, 0, SRCCOPY);
    pMemory->RestoreDC(savedMemory);
    pDC->RestoreDC(savedScreen);
}
