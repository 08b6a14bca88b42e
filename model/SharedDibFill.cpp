// The shared bitmap made from a fill: the fill rendered into a picture at screen resolution.
#include "model/SharedDib.h"

#include "core/FillRecord.h"
#include "model/DrawPenBrush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/mfc/Bitmap.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"

namespace {

constexpr WORD kFillPictureBits = 24;

CSharedDib::GradientPainter s_gradientPainter = nullptr;

void FillWithBrush(CDC* pDC, const CRect& rect, CBrush& brush, COLORREF lines, COLORREF background)
{
    const COLORREF oldText = pDC->SetTextColor(lines);
    const COLORREF oldBackground = pDC->SetBkColor(background);
    const int oldMode = pDC->SetBkMode(OPAQUE);
    pDC->FillRect(&rect, &brush);
    pDC->SetBkMode(oldMode);
    pDC->SetBkColor(oldBackground);
    pDC->SetTextColor(oldText);
}

void RenderHatch(CDC* pDC, const CRect& rect, const FillRecord& fill)
{
    CBrush brush;
    if (brush.CreateHatchBrush(fill.subKind, fill.secondColour))
        FillWithBrush(pDC, rect, brush, fill.secondColour, fill.colour);
}

// A monochrome pattern draws its clear bits in the text colour and its set bits in the
// background colour.
void RenderPattern(CDC* pDC, const CRect& rect, const FillRecord& fill)
{
    if (fill.subKind < 0 || fill.subKind >= CDrawPenBrush::kPatternCount)
        return;
    CBitmap pattern;
    CBrush brush;
    if (pattern.LoadBitmap(CDrawPenBrush::PatternTable[fill.subKind].bitmapId) && brush.CreatePatternBrush(&pattern))
        FillWithBrush(pDC, rect, brush, fill.secondColour, fill.colour);
}

}  // namespace

void CSharedDib::SetGradientPainter(GradientPainter painter)
{
    s_gradientPainter = painter;
}

CSharedDib::CSharedDib(CRect rect, const void* pFill)
{
    const int width = rect.Width();
    const int height = rect.Height();
    if (width <= 0 || height <= 0)
        return;
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(nullptr) || !bitmap.CreateBitmap(width, height, 1, 32, nullptr))
        return;
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    const CRect area(0, 0, width, height);
    memDC.PatBlt(0, 0, width, height, WHITENESS);
    if (pFill)
        RenderFill(&memDC, area, pFill);
    memDC.SelectObject(pOld);
    m_hDib = CaptureBitmap(&bitmap, BI_RGB, kFillPictureBits, nullptr);
    InitDIBData(TRUE, FALSE);
}

void CSharedDib::RenderFill(CDC* pDC, const CRect& rect, const void* pFill) const
{
    const FillRecord& fill = *static_cast<const FillRecord*>(pFill);
    switch (fill.kind) {
    case FillRecord::kSolid:
        pDC->FillSolidRect(&rect, fill.colour);
        break;
    case FillRecord::kHatch:
        RenderHatch(pDC, rect, fill);
        break;
    case FillRecord::kPattern:
        RenderPattern(pDC, rect, fill);
        break;
    case FillRecord::kGradient:
        if (s_gradientPainter)
            s_gradientPainter(pDC, rect, fill);
        break;
    case FillRecord::kBitmap:
    case FillRecord::kTexture:
        CSharedDib(fill.picturePath).PaintToDC(pDC, rect, rect, nullptr);
        break;
    case FillRecord::kPicture: {
        const CSharedDib picture(fill.picturePath);
        const CSize size = picture.GetDIBSize();
        picture.Paint(pDC, rect, CRect(0, 0, size.cx, size.cy), kPaintStretchDIBits, picture.GetPalette());
        break;
    }
    default:
        break;
    }
}
