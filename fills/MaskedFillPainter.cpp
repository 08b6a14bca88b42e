/*
 * Runs one banded XOR pass before and one after a black polygon fill, and relies on both passes
 * drawing the same pixels. Each pass walks the rectangle from top to bottom and renders one band
 * at a time in a memory DC through the caller's two callbacks. The target's DC state is saved and
 * restored around each step that changes it.
 */
#include "fills/MaskedFillPainter.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"

namespace {

// Device pixels with a zero origin, whatever mapping the DC had.
void ResetToPixels(CDC* pDC)
{
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
}

}  // namespace

CMaskedFillPainter::CMaskedFillPainter(CDC* pTarget, const CRect& rect, CSize offset, int nBudget)
    : m_pTarget(pTarget), m_rect(rect), m_offset(offset), m_nBandHeight(BandHeight(nBudget, rect.Width(), rect.Height()))
{
}

int CMaskedFillPainter::BandHeight(int nBudget, int nWidth, int nHeight)
{
    // Avoids a division by zero. The result is at least 1 on both paths, because XorPass steps by
    // it and a step of 0 would never end.
    if (nWidth <= 0)
        return std::max(nHeight, 1);
    // A budget of 1,000,000 at width 500 gives 1,000,000 / 2,000 = 500 rows.
    const long long rows = static_cast<long long>(nBudget) / (4LL * nWidth);
    return static_cast<int>(std::max(1LL, std::min<long long>(rows, nHeight)));
}

void CMaskedFillPainter::Paint(const POINT* points, const INT* counts, int nPolygons, const PrepareBand& prepare,
                               const DrawBand& draw)
{
    if (m_rect.IsRectEmpty())
        return;
    // With target byte F0 and picture byte 3C this pass leaves CC; the second pass turns CC back
    // into F0 outside the polygon, and the black 00 into 3C inside it.
    XorPass(prepare, draw);
    FillMask(points, counts, nPolygons);
    XorPass(prepare, draw);
}

void CMaskedFillPainter::XorPass(const PrepareBand& prepare, const DrawBand& draw)
{
    m_nBandsPerPass = 0;
    for (int top = m_rect.top; top < m_rect.bottom; top += m_nBandHeight) {
        const CRect band(m_rect.left, top, m_rect.right, std::min(top + m_nBandHeight, m_rect.bottom));
        XorBand(band, prepare, draw);
        ++m_nBandsPerPass;
    }
}

void CMaskedFillPainter::XorBand(const CRect& band, const PrepareBand& prepare, const DrawBand& draw)
{
    CDC memory;
    if (!memory.CreateCompatibleDC(m_pTarget))
        return;
    CBitmap bitmap;
    CBitmap* pOld = nullptr;
    // Without its bitmap the band still goes through, on the DC's own one-pixel bitmap.
    if (bitmap.CreateCompatibleBitmap(m_pTarget, band.Width(), band.Height())) {
        prepare(&memory, band);
        pOld = memory.SelectObject(&bitmap);
    }
    const int saved = memory.SaveDC();
    ResetToPixels(&memory);
    // The white fill is in pixels, so the mapping made by prepare is set aside for it and restored
    // before draw needs it.
    memory.PatBlt(0, 0, band.Width(), band.Height(), WHITENESS);
    memory.RestoreDC(saved);
    draw(&memory, band);

    ResetToPixels(&memory);
    const int savedTarget = m_pTarget->SaveDC();
    ResetToPixels(m_pTarget);
    m_pTarget->BitBlt(band.left - m_offset.cx, band.top - m_offset.cy, band.Width(), band.Height(), &memory, 0, 0,
                      SRCINVERT);
    m_pTarget->RestoreDC(savedTarget);
    // The bitmap must leave the DC before its destructor deletes it.
    if (pOld != nullptr)
        memory.SelectObject(pOld);
}

void CMaskedFillPainter::FillMask(const POINT* points, const INT* counts, int nPolygons)
{
    const int saved = m_pTarget->SaveDC();
    ResetToPixels(m_pTarget);
    CBrush black(RGB(0, 0, 0));
    CBrush* pOldBrush = m_pTarget->SelectObject(&black);
    CGdiObject* pOldPen = m_pTarget->SelectStockObject(NULL_PEN);
    if (nPolygons == 1)
        m_pTarget->Polygon(points, counts[0]);
    else
        m_pTarget->PolyPolygon(points, counts, nPolygons);
    m_pTarget->SelectObject(pOldPen);
    m_pTarget->SelectObject(pOldBrush);
    m_pTarget->RestoreDC(saved);
}
