// Objects rendered into pictures at the resolution of the device they are drawn for.
#include "commands/TelvaView.h"

#include "model/FillEnvironment.h"
#include "model/SharedDib.h"
#include "model/TelvaObj.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"
#include "platform/ui/ClientDC.h"
#include "platform/win/Arithmetic.h"

namespace {

// An object is rendered by briefly turning the view into one that shows nothing else: the pixel
// size is worked out from the bounds, the object is moved to the origin, and scrolling and
// centring are switched off. The helper then draws it into a memory bitmap and captures that as a
// DIB. Afterwards the object's position and the view's scrolling and centring are put back,
// whether or not a picture came out.
constexpr int kRenderTwipsPerInch = 1440;
constexpr int kPaletteDepth = 8;

// The object drawn into a white bitmap of the mapping's size, one inch to the mapping's
// resolution; null when the bitmap cannot be made or captured.
CSharedDib* DrawIntoPicture(CTelvaView* pView, CTelvaObj* pObj, const CTelvaView::RenderSettings& mapping)
{
    // MulDiv rounds to nearest, so a very thin object can reach 0 pixels: 7 twips at 96 dpi do. It
    // also returns -1 on overflow.
    if (mapping.width <= 0 || mapping.height <= 0)
        return nullptr;
    CClientDC clientDC(pView);
    pView->OnPrepareDC(&clientDC);
    CPalette* pPalette = mapping.bitsPerPixel <= kPaletteDepth ? GetMainFramePalette() : nullptr;
    CPalette* pOldClientPalette = nullptr;
    if (pPalette) {
        pOldClientPalette = clientDC.SelectPalette(pPalette, FALSE);
        clientDC.RealizePalette();
    }
    CSharedDib* pPicture = nullptr;
    CDC memDC;
    CBitmap bitmap;
    if (memDC.CreateCompatibleDC(&clientDC) &&
        bitmap.CreateBitmap(mapping.width, mapping.height, 1, static_cast<UINT>(mapping.bitsPerPixel), nullptr)) {
        CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
        CPalette* pOldMemPalette = nullptr;
        if (pPalette) {
            pOldMemPalette = memDC.SelectPalette(pPalette, FALSE);
            memDC.RealizePalette();
        }
        // Cleared before OnPrepareDC sets a mapping, while the new DC still counts in pixels.
        memDC.PatBlt(0, 0, mapping.width, mapping.height, WHITENESS);
        pView->OnPrepareDC(&memDC);
        // The bitmap's scale, also for a printer's resolution on a DC made for the screen.
        memDC.SetViewportExt(mapping.dpiX, mapping.dpiY);
        pObj->Draw(&memDC, pView);
        // The bitmap is destroyed before memDC, and GDI does not delete a bitmap that is still
        // selected into a DC.
        memDC.SelectObject(pOldBitmap);
        if (pPalette)
            memDC.SelectPalette(pOldMemPalette, TRUE);
        HGLOBAL hDib = CSharedDib::CaptureBitmap(&bitmap, BI_RGB, static_cast<WORD>(mapping.bitsPerPixel), pPalette);
        if (hDib)
            pPicture = new CSharedDib(hDib);
    }
    if (pPalette)
        clientDC.SelectPalette(pOldClientPalette, TRUE);
    return pPicture;
}

}  // namespace

CSharedDib* CTelvaView::RenderObjectToDib(CTelvaObj* pBoundsObj, CTelvaObj* pDrawnObj, CDC* pTargetDC)
{
    if (!pBoundsObj || !pDrawnObj || !pTargetDC)
        return nullptr;
    // Remembered here because the flag itself is cleared after drawing and must then be set again
    // for an export.
    const BOOL bRasterOutput = m_bRenderExport;
    const RenderSettings savedMapping = m_renderSettings;
    m_renderSettings.bitsPerPixel = CSharedDib::GetDisplayBitCount();
    // An export keeps the resolution already in m_renderSettings; otherwise it comes from the
    // target DC.
    if (!bRasterOutput) {
        const int dpiX = pTargetDC->GetDeviceCaps(LOGPIXELSX);
        const int dpiY = pTargetDC->GetDeviceCaps(LOGPIXELSY);
        const BOOL bDevice = pTargetDC->IsPrinting() || m_bDeviceResolution;
        // Zoom counts only on screen: 96 dpi at 2/1 gives 192, and bounds 2880 twips wide then
        // make a picture 384 pixels wide.
        m_renderSettings.dpiX = bDevice ? dpiX : MulDiv(dpiX, m_nZoomNum, m_nZoomDen);
        m_renderSettings.dpiY = bDevice ? dpiY : MulDiv(dpiY, m_nZoomNum, m_nZoomDen);
    }
    // A mirrored object's bounds are stored the other way round; the picture is the same.
    CRect bounds = pBoundsObj->m_rcBounds;
    bounds.NormalizeRect();
    m_renderSettings.width = MulDiv(m_renderSettings.dpiX, bounds.Width(), kRenderTwipsPerInch);
    m_renderSettings.height = MulDiv(m_renderSettings.dpiY, bounds.Height(), kRenderTwipsPerInch);
    m_renderSettings.shown = bounds;
    // Both moves use the local copy of the bounds, so they cancel out even if the two objects are
    // the same one.
    pDrawnObj->Offset(-bounds.left, -bounds.top);

    const CPoint scroll(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    const BOOL bCenter = m_bCenter;
    m_bCenter = FALSE;
    SetScrollPos(SB_HORZ, 0, FALSE);
    SetScrollPos(SB_VERT, 0, FALSE);
    BOOL& flag = bRasterOutput ? m_bRenderExport : m_bRenderObject;
    flag = TRUE;

    CSharedDib* pPicture = DrawIntoPicture(this, pDrawnObj, m_renderSettings);

    flag = FALSE;
    pDrawnObj->Offset(bounds.left, bounds.top);
    m_bCenter = bCenter;
    SetScrollPos(SB_HORZ, scroll.x, FALSE);
    SetScrollPos(SB_VERT, scroll.y, FALSE);
    if (bRasterOutput) {
        // Only an export gets its earlier settings back; otherwise the values computed here stay
        // in m_renderSettings.
        m_renderSettings = savedMapping;
        m_bRenderExport = TRUE;
    }
    return pPicture;
}
