// The shared bitmap and GDI: its derived palette and device bitmap, drawing the DIB straight to
// a device, and copies of device bitmaps.
#include "model/SharedDib.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/win/GlobalMemory.h"

// Connects the packed DIB in m_hDib with GDI. InitDIBData belongs after m_hDib is set: it checks
// the block, records m_size and, on request, derives the palette and the device bitmap. It closes
// its lock before FreeDIB can run, and a palette that fails also ends the call before the device
// bitmap is made. The drawing methods lock the DIB for the length of one call, and DrawUnscaled
// takes its row count from the recorded m_size. The static methods work on the bitmaps or the
// source object they are given.
void CSharedDib::InitDIBData(BOOL bMakePalette, BOOL bMakeBitmap)
{
    DWORD colors = 0;
    BOOL valid = FALSE;
    {
        LockedDib dib(m_hDib);
        if (!dib.Get())
            return;
        valid = IsValidPackedDib(dib.Get(), GlobalSize(m_hDib));
        if (valid) {
            m_size = CSize(DIBWidth(dib.Get()), DIBHeight(dib.Get()));
            colors = DIBNumColors(dib.Get());
        }
    }
    // A DIB whose header promises more than its memory holds is no picture: nothing may read it.
    if (!valid) {
        FreeDIB();
        return;
    }
    // A palette that cannot be made leaves the picture without one; the picture itself stays.
    if (bMakePalette && colors > 0 && !CreatePalette())
        return;
    if (bMakeBitmap) {
        delete m_pBitmap;
        m_pBitmap = nullptr;
        if (HBITMAP hBitmap = CreateDeviceBitmap(nullptr)) {
            m_pBitmap = new CBitmap;
            m_pBitmap->Attach(hBitmap);
        }
    }
}

// The caller owns the bitmap returned; InitDIBData, for one, attaches it to m_pBitmap. A palette
// passed in takes precedence over the picture's own.
HBITMAP CSharedDib::CreateDeviceBitmap(CPalette* pPalette) const
{
    LockedDib dib(m_hDib);
    if (!dib.Get())
        return nullptr;
    HDC hDisplay = CreateCompatibleDC(nullptr);
    if (!hDisplay)
        return nullptr;
    CPalette* pUsed = pPalette ? pPalette : m_pPalette;
    HPALETTE hOld = nullptr;
    if (pUsed) {
        // The palette must be selected and realized before CreateDIBitmap, because the conversion
        // of the colours goes through the DC's palette.
        hOld = SelectPalette(hDisplay, *pUsed, FALSE);
        RealizePalette(hDisplay);
    }
    HBITMAP hBitmap = CreateDIBitmap(hDisplay, &dib.Info()->bmiHeader, CBM_INIT, dib.Bits(), dib.Info(),
                                     DIB_RGB_COLORS);
    // The old palette goes back first, so that the picture's palette is no longer in use by a DC
    // when that DC is deleted.
    if (pUsed)
        SelectPalette(hDisplay, hOld, TRUE);
    DeleteDC(hDisplay);
    return hBitmap;
}

int CSharedDib::DrawUnscaled(HDC hDC, int x, int y, int width, int height, int xSrc, int ySrc, DWORD rop) const
{
    LockedDib dib(m_hDib);
    // Without a picture the area is painted with the DC's current brush, and rop must then be one
    // that PatBlt takes. With a picture rop plays no part, as SetDIBitsToDevice has no such
    // argument.
    if (!m_hDib)
        return PatBlt(hDC, x, y, width, height, rop);
    if (!dib.Get())
        return 0;
    SetDIBitsToDevice(hDC, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), xSrc, ySrc, 0,
                      static_cast<UINT>(m_size.cy), dib.Bits(), dib.Info(), DIB_RGB_COLORS);
    return 1;
}

int CSharedDib::DrawStretched(HDC hDC, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                              int srcHeight, DWORD rop) const
{
    LockedDib dib(m_hDib);
    // Here a DIB that is absent and one that cannot be locked both end in PatBlt.
    if (!dib.Get())
        return PatBlt(hDC, x, y, width, height, rop);
    return StretchDIBits(hDC, x, y, width, height, xSrc, ySrc, srcWidth, srcHeight, dib.Bits(), dib.Info(),
                         DIB_RGB_COLORS, rop);
}

BOOL CSharedDib::DrawBitmap(CDC* pDC, CBitmap* pBitmap, int x, int y, DWORD rop)
{
    BITMAP bm = {};
    if (!pDC || !pBitmap || pBitmap->GetBitmap(&bm) == 0)
        return FALSE;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return FALSE;
    // The bitmap must not be selected into another DC, as GDI allows one at a time; it is
    // deselected again before memDC goes away.
    CBitmap* pOld = memDC.SelectObject(pBitmap);
    const BOOL done = pDC->BitBlt(x, y, bm.bmWidth, bm.bmHeight, &memDC, 0, 0, rop);
    memDC.SelectObject(pOld);
    return done;
}

HBITMAP CSharedDib::CopyBitmapRect(HBITMAP hBitmap, const CRect& rect)
{
    BITMAP bm = {};
    if (!hBitmap || GetObject(hBitmap, sizeof bm, &bm) == 0 || rect.Width() <= 0 || rect.Height() <= 0)
        return nullptr;
    // Same planes and bits per pixel as the source, so the copy has the source's format whatever
    // the display uses.
    HBITMAP hCopy = CreateBitmap(rect.Width(), rect.Height(), bm.bmPlanes, bm.bmBitsPixel, nullptr);
    if (!hCopy)
        return nullptr;
    HDC hSource = CreateCompatibleDC(nullptr);
    HDC hDest = CreateCompatibleDC(nullptr);
    HGDIOBJ hOldSource = SelectObject(hSource, hBitmap);
    HGDIOBJ hOldDest = SelectObject(hDest, hCopy);
    BitBlt(hDest, 0, 0, rect.Width(), rect.Height(), hSource, rect.left, rect.top, SRCCOPY);
    // Both bitmaps are taken out of their DCs before the DCs are deleted, which leaves hCopy free
    // for the caller to select.
    SelectObject(hSource, hOldSource);
    SelectObject(hDest, hOldDest);
    DeleteDC(hSource);
    DeleteDC(hDest);
    return hCopy;
}

HBITMAP CSharedDib::CopyBitmap(HBITMAP hBitmap)
{
    BITMAP bm = {};
    if (!hBitmap || GetObject(hBitmap, sizeof bm, &bm) == 0)
        return nullptr;
    return CopyBitmapRect(hBitmap, CRect(0, 0, bm.bmWidth, bm.bmHeight));
}

int CSharedDib::GetDisplayBitCount()
{
    CDC display;
    return display.CreateCompatibleDC(nullptr) ? display.GetDeviceCaps(BITSPIXEL) : 0;
}

int CSharedDib::DrawBits(HDC hDC, const CSharedDib* pSource, int x, int y)
{
    if (!hDC || !pSource || !pSource->m_hDib)
        return 0;
    // This source may not have gone through InitDIBData, so the size comes from the header and not
    // from m_size.
    LockedDib dib(pSource->m_hDib);
    // A header without its rows (or rows short of what it promises) is nothing to draw from.
    if (!dib.Get() || !IsValidPackedDib(dib.Get(), GlobalSize(pSource->m_hDib)))
        return 0;
    const LONG width = DIBWidth(dib.Get());
    const LONG height = DIBHeight(dib.Get());
    return SetDIBitsToDevice(hDC, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                             static_cast<UINT>(height), dib.Bits(), dib.Info(), DIB_RGB_COLORS);
}
