#include "dialogs/EffectGlyphButton.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/ControlMessages.h"

void CEffectGlyphButton::SetColour(COLORREF colour)
{
    m_colour = colour;
    if (GetSafeHwnd())
        Invalidate();
}

void CEffectGlyphButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == nullptr)
        return;
    const CRect rect(lpDrawItemStruct->rcItem);
    const BOOL bPushed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
    const COLORREF light = bPushed ? ::GetSysColor(COLOR_BTNSHADOW) : RGB(255, 255, 255);
    const COLORREF dark = bPushed ? RGB(255, 255, 255) : ::GetSysColor(COLOR_BTNSHADOW);
    pDC->Draw3dRect(rect, light, dark);
    CBrush black(RGB(0, 0, 0));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (m_nKind == kSwatch) {
        CRect sample = rect;
        sample.DeflateRect(3, 3);
        CBrush fill(m_colour);
        CBrush* pOldBrush = pDC->SelectObject(&fill);
        pDC->Rectangle(sample);
        pDC->SelectObject(pOldBrush);
    } else {
        // A small triangle in the middle, one pixel lower and righter while pushed.
        const int shift = bPushed ? 1 : 0;
        const int half = std::max(2, std::min(rect.Width(), rect.Height()) / 4);
        const int cx = rect.left + rect.Width() / 2 + shift;
        const int cy = rect.top + rect.Height() / 2 + shift;
        POINT arrow[3];
        switch (m_nKind) {
        case kUp:
            arrow[0] = {cx - half, cy + half / 2};
            arrow[1] = {cx + half, cy + half / 2};
            arrow[2] = {cx, cy - half / 2 - 1};
            break;
        case kLeft:
            arrow[0] = {cx + half / 2, cy - half};
            arrow[1] = {cx + half / 2, cy + half};
            arrow[2] = {cx - half / 2 - 1, cy};
            break;
        case kRight:
            arrow[0] = {cx - half / 2, cy - half};
            arrow[1] = {cx - half / 2, cy + half};
            arrow[2] = {cx + half / 2 + 1, cy};
            break;
        default:
            arrow[0] = {cx - half, cy - half / 2};
            arrow[1] = {cx + half, cy - half / 2};
            arrow[2] = {cx, cy + half / 2 + 1};
            break;
        }
        CBrush* pOldBrush = pDC->SelectObject(&black);
        pDC->Polygon(arrow, 3);
        pDC->SelectObject(pOldBrush);
    }
    pDC->SelectObject(pOldPen);
}
