#include "dialogs/SampleButton.h"

#include <algorithm>

#include "dialogs/PaletteScope.h"
#include "dialogs/PickerPainting.h"
#include "model/DrawPenBrush.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"

BEGIN_MESSAGE_MAP(CSampleButton, CButton)
    ON_MESSAGE(kSetSampleMessage, OnSetSample)
END_MESSAGE_MAP()

LRESULT CSampleButton::OnSetSample(WPARAM wParam, LPARAM lParam)
{
    m_nKind = static_cast<WORD>(wParam & 0xFFFF);
    m_pValue = reinterpret_cast<const void*>(lParam);
    Invalidate(TRUE);
    return 1;
}

COLORREF CSampleButton::GetSampleColor(COLORREF colour) { return CDrawPenBrush::GetPaletteColor(colour); }

int CSampleButton::IntValue() const
{
    return m_pValue != nullptr ? std::max(*static_cast<const int*>(m_pValue), 0) : 0;
}

void CSampleButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect r(lpDrawItemStruct->rcItem);
    if (m_nKind != 0) {
        CGdiObject* pOldBrush = pDC->SelectStockObject(WHITE_BRUSH);
        pDC->Rectangle(&r);
        pDC->SelectObject(pOldBrush);
    }
    PickerPainting::DrawSunkenEdge(pDC, r);
    DrawSample(pDC, PickerPainting::Inset(r, 4));
}

void CSampleButton::DrawSample(CDC* pDC, const CRect& s)
{
    if (m_pValue == nullptr)
        return;
    const CRect t = PickerPainting::Inset(s, 2);
    switch (m_nKind) {
    case kColor: {
        CPaletteScope palette(pDC);
        CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWTEXT));
        CBrush brush(GetSampleColor(*static_cast<const COLORREF*>(m_pValue)));
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->Rectangle(&s);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        break;
    }
    case kHatch: {
        CBrush brush;
        if (!brush.CreateHatchBrush(IntValue(), RGB(0, 0, 0)))
            break;
        const COLORREF oldBack = pDC->SetBkColor(RGB(255, 255, 255));
        CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWTEXT));
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->Rectangle(&s);
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
        pDC->SetBkColor(oldBack);
        break;
    }
    case kDash:
        PickerPainting::DrawDashLine(pDC, t, std::min(IntValue(), 7), 2);
        break;
    case kWidth:
        PickerPainting::DrawLineWidth(pDC, t,
                                      PickerPainting::LineWidthPixels(pDC, *static_cast<const double*>(m_pValue) * 20));
        break;
    case kBeginArrow:
        PickerPainting::DrawArrowSample(pDC, t, IntValue(), FALSE);
        break;
    case kEndArrow:
        PickerPainting::DrawArrowSample(pDC, t, IntValue(), TRUE);
        break;
    default:
        break;
    }
}
