// The shared bitmap's previews for the dialogs and its upright drawing in a view or on a printer.
#include "model/SharedDib.h"

#include <algorithm>
#include <climits>

#include "model/DibPaletteSelection.h"
#include "model/DrawingDefaults.h"
#include "model/StretchModeSelection.h"
#include "model/ObjectView.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Palette.h"

namespace {

constexpr int kPreviewMargin = 2;
// A scaled side is kept where its centring cannot overflow: a picture a million times wider
// than high, stretched to a box's height, is far beyond any device already.
constexpr long long kLargestPreviewSide = INT_MAX / 4;

// a x b / c in 64 bits, truncated and kept in range; c is above 0.
int ScaledSide(long long a, long long b, long long c)
{
    return static_cast<int>(std::min(a * b / c, kLargestPreviewSide));
}

// A rectangle of the size centred on the point, as integer halving places it.
CRect CentredOn(CPoint centre, int width, int height)
{
    const int left = centre.x - width / 2;
    const int top = centre.y - height / 2;
    return CRect(left, top, left + width, top + height);
}

CRect InnerBox(const CRect& box)
{
    CRect inner = box;
    inner.InflateRect(-kPreviewMargin, -kPreviewMargin);
    return inner;
}

BOOL IsDrawable(CSize picture, const CRect& box)
{
    return picture.cx > 0 && picture.cy > 0 && box.Width() > 0 && box.Height() > 0;
}

// What both previews place: the box less its margin, nothing when it or the picture is empty.
BOOL BeginPlacement(CSize picture, const CRect& box, CSharedDib::PreviewPlacement& placement)
{
    placement.box = InnerBox(box);
    return IsDrawable(picture, placement.box);
}

}  // namespace

CSharedDib::PreviewPlacement CSharedDib::PlacePreview(CSize picture, const CRect& box)
{
    PreviewPlacement placement;
    if (!BeginPlacement(picture, box, placement))
        return placement;
    const CRect& inner = placement.box;
    const int width = ScaledSide(inner.Height(), picture.cx, picture.cy);
    placement.picture = CentredOn(inner.CenterPoint(), width, inner.Height());
    return placement;
}

CSharedDib::PreviewPlacement CSharedDib::PlacePreviewFitted(CSize picture, const CRect& box)
{
    PreviewPlacement placement;
    if (!BeginPlacement(picture, box, placement))
        return placement;
    const CRect& inner = placement.box;
    const CPoint centre = inner.CenterPoint();
    if (picture.cx < inner.Width() && picture.cy < inner.Height()) {
        placement.bScaled = FALSE;
        placement.picture = CentredOn(centre, picture.cx, picture.cy);
        return placement;
    }
    // The scaled picture covers the whole box and may reach beyond it on one axis.
    const double wider = static_cast<double>(picture.cx) / inner.Width();
    const double higher = static_cast<double>(picture.cy) / inner.Height();
    if (wider > higher)
        placement.picture = CentredOn(centre, ScaledSide(inner.Height(), picture.cx, picture.cy), inner.Height());
    else
        placement.picture = CentredOn(centre, inner.Width(), ScaledSide(inner.Width(), picture.cy, picture.cx));
    return placement;
}

int CSharedDib::PaintPlacedPreview(CDC* pDC, const PreviewPlacement& placement)
{
    LockedDib dib(m_hDib);
    if (!dib.Get() || !pDC)
        return 0;
    if (placement.box.IsRectEmpty())
        return 1;
    pDC->FillSolidRect(&placement.box, GetSysColor(COLOR_BTNFACE));
    if (placement.picture.IsRectEmpty())
        return 1;
    CDibPaletteSelection palette(pDC, m_pPalette, TRUE);
    CStretchModeSelection stretch(pDC);
    PaintThroughBitmap(pDC, pDC, placement.picture, CRect(0, 0, m_size.cx, m_size.cy), placement.bScaled);
    return 1;
}

int CSharedDib::PaintPreview(CDC* pDC, const CRect& box)
{
    return PaintPlacedPreview(pDC, PlacePreview(m_size, box));
}

int CSharedDib::PaintPreviewFitted(CDC* pDC, const CRect& box)
{
    return PaintPlacedPreview(pDC, PlacePreviewFitted(m_size, box));
}

int CSharedDib::PaintInView(CDC* pDC, const CRect& dest, int nMode, CPalette* pPalette, CObjectView* pView)
{
    if (!m_hDib || !pDC)
        return 0;
    const BOOL bPrinting = pDC->IsPrinting();
    const BOOL bOffscreen = pView && pView->IsRenderingOffscreen();
    CRect target = dest;
    if (pView && !bPrinting && !bOffscreen) {
        pView->DocToClientRect(target);
        pView->DocToClientPoints(m_corners, 4);
    }
    const CRect whole(0, 0, m_size.cx, m_size.cy);
    if (bPrinting || bOffscreen || m_bTransparent) {
        Paint(pDC, target, whole, kPaintStretchBlt, m_pPalette);
        return 1;
    }
    LockedDib dib(m_hDib);
    if (!dib.Get())
        return 0;
    const int saved = pDC->SaveDC();
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    pDC->SetMapMode(MM_TEXT);
    {
        CPalette* pShown = pPalette && DrawingDefaults::PaletteDevice() ? pPalette : nullptr;
        const BOOL bForeground = pView && pView->IsActive();
        CDibPaletteSelection palette(pDC, pShown, bForeground);
        CStretchModeSelection stretch(pDC);
        CDC memDC;
        CBitmap bitmap;
        if (memDC.CreateCompatibleDC(pDC) && bitmap.CreateCompatibleBitmap(pDC, m_size.cx, m_size.cy) &&
            CopyToBitmap(pDC, &bitmap)) {
            CDibPaletteSelection memPalette(&memDC, pShown, bForeground);
            memDC.SetMapMode(MM_TEXT);
            memDC.SetViewportOrg(0, 0);
            memDC.SetWindowOrg(0, 0);
            CBitmap* pOld = memDC.SelectObject(&bitmap);
            if (nMode == kPaintBitBlt)
                pDC->BitBlt(target.left, target.top, target.Width(), target.Height(), &memDC, 0, 0, SRCCOPY);
            else
                pDC->StretchBlt(target.left, target.top, target.Width(), target.Height(), &memDC, 0, 0, m_size.cx,
                                m_size.cy, SRCCOPY);
            memDC.SelectObject(pOld);
        }
    }
    pDC->RestoreDC(saved);
    return 0;
}
