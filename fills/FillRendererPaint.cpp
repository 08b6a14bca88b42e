// The screen renderer's painters for hatch, pattern, bitmap, texture and picture fills.
#include "fills/FillRenderer.h"

#include "core/FillRecord.h"
#include "model/FillEnvironment.h"
#include "model/SharedDib.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/win/Arithmetic.h"

namespace {

constexpr int kHatchMargin = 5;

}  // namespace

// The hatch is made for the first band and held, so later bands paint from the same picture.
void CFillRenderer::PaintHatchFill(CObjectView* /*pView*/, CDC* pDC, CDC* pMemDC, const CRect& bounds,
                                   const CRect& /*painted*/, const FillRecord* pFill)
{
    double scale = 1.0;
    if (!m_fillPicture.Get()) {
        scale = static_cast<double>(pDC->GetDeviceCaps(LOGPIXELSX)) / GetScreenResolutionX();
        // The hatch is built at screen size: with a 600 dpi printer and a 96 dpi screen, bounds
        // 1250 wide need a picture 200 wide.
        const CRect size(0, 0, static_cast<int>(bounds.Width() / scale), static_cast<int>(bounds.Height() / scale));
        CSharedDib* pHatch = new CSharedDib(size, pFill);
        if (!pHatch->GetDIBHandle()) {
            delete pHatch;
            return;
        }
        m_fillPicture.Store(pHatch);
    }
    // A few pixels more than the bounds, so that the last hatch line reaches the edge.
    CRect dest = bounds;
    dest.right += static_cast<int>(scale * kHatchMargin);
    dest.bottom += static_cast<int>(scale * kHatchMargin);
    const CSharedDib* pHatch = m_fillPicture.Get();
    const CSize size = pHatch->GetDIBSize();
    pHatch->Paint(pMemDC, dest, CRect(0, 0, size.cx, size.cy), CSharedDib::kPaintBitBlt, pHatch->GetPalette());
}

void CFillRenderer::PaintBitmapFill(CObjectView* pView, CDC* pDC, CDC* pMemDC, const CRect& bounds,
                                    const CRect& painted, const FillRecord* pFill)
{
    // The scale is worked out only when nothing is held; bands after the first go straight to
    // painting.
    if (!m_fillPicture.Get()) {
        double sx = 1.0;
        double sy = 1.0;
        if (IsViewRenderingOffscreen(pView)) {
            // Drawn for an off-screen picture: pixel for pixel.
        } else if (pDC->IsPrinting()) {
            // A bitmap pixel covers the paper a screen pixel stands for at 100 %.
            sx = sy = static_cast<double>(pDC->GetDeviceCaps(LOGPIXELSX)) / GetScreenResolutionX();
        } else {
            int num = 1;
            int den = 1;
            GetViewZoom(pView, num, den);
            // Zoom is a fraction applied to the device resolution: at 3/2 on a 96 dpi display, 144
            // / 96 gives a factor of 1.5.
            sx = static_cast<double>(MulDiv(pDC->GetDeviceCaps(LOGPIXELSX), num, den)) / GetScreenResolutionX();
            sy = static_cast<double>(MulDiv(pDC->GetDeviceCaps(LOGPIXELSY), num, den)) / GetScreenResolutionY();
        }
        // On failure nothing is painted and nothing is held, so the next band tries the file
        // again.
        if (!m_fillPicture.LoadScaled(pFill, sx, sy))
            return;
    }
    m_fillPicture.Get()->PaintToDC(pMemDC, bounds, painted, GetMainFramePalette());
}

void CFillRenderer::PaintPictureFill(CObjectView* pView, CDC* pMemDC, const CRect& bounds, const CRect& painted,
                                     const FillRecord* pFill)
{
    // With a document the picture belongs to it and must not be deleted here; without one,
    // m_fillPicture keeps it until the call ends. Null leaves the memory bitmap as it was.
    const CSharedDib* pPicture = m_fillPicture.GetDocumentPicture(pView, pFill);
    if (pPicture)
        pPicture->PaintFitted(pMemDC, bounds, painted, pPicture->GetPalette());
}
