/*
 * Paints the button by hand in one pass: face, edge, then arrow, with the pushed state read from
 * the item state.
 */
#include "dialogs/PagesMenuButton.h"

#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/ControlMessages.h"

void CPagesMenuButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == nullptr)
        return;
    const CRect rect(lpDrawItemStruct->rcItem);
    const BOOL bPushed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
    // Swapping the two edge colours while pushed turns the raised edge into a sunken one.
    const COLORREF light = bPushed ? ::GetSysColor(COLOR_BTNSHADOW) : RGB(255, 255, 255);
    const COLORREF dark = bPushed ? RGB(255, 255, 255) : ::GetSysColor(COLOR_BTNSHADOW);
    pDC->Draw3dRect(rect, light, dark);
    // The arrow: a small triangle in the middle, one pixel lower and righter while pushed.
    const int shift = bPushed ? 1 : 0;
    // At least 1, so the arrow keeps some height on a tiny button. A 16 by 16 button at the origin
    // gives half 4 and the centre (8, 8), so the corners are (6, 4), (6, 12) and (11, 8).
    const int half = std::max(1, std::min(rect.Width(), rect.Height()) / 4);
    const int cx = rect.left + rect.Width() / 2 + shift;
    const int cy = rect.top + rect.Height() / 2 + shift;
    const POINT arrow[] = {{cx - half / 2, cy - half}, {cx - half / 2, cy + half}, {cx + half / 2 + 1, cy}};
    CBrush black(RGB(0, 0, 0));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush* pOldBrush = pDC->SelectObject(&black);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Polygon(arrow, 3);
    // The old pen and brush go back before the local ones are destroyed, since GDI objects must
    // not be deleted while selected in a DC.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}
