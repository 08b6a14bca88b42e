/*
 * Draws the button face with a raised or sunken edge and a glyph chosen by m_nKind. A message from
 * the dialog replaces kind and value and invalidates the button, and the owner-draw request that
 * follows paints from these two fields. The colour is read through its pointer at each painting,
 * so a changed colour shows only after a repaint.
 */
#include "dialogs/ColorButton.h"

#include "dialogs/ColorMessages.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "platform/ui/CmdTarget.h"

BEGIN_MESSAGE_MAP(CColorButton, CButton)
    ON_MESSAGE(ColorMessages::kSetSample, OnSetSample)
END_MESSAGE_MAP()

LRESULT CColorButton::OnSetSample(WPARAM wParam, LPARAM lParam)
{
    m_nKind = static_cast<WORD>(wParam);
    m_pValue = reinterpret_cast<const COLORREF*>(lParam);
    Invalidate(TRUE);
    return 1;
}

// The left and top sides take one pen, the bottom and right sides the other; swapping the two
// turns a raised edge into a sunken one.
void CColorButton::DrawEdge(CDC* pDC, const CRect& r, BOOL bSunken)
{
    CPen light(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen dark(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen* pOld = pDC->SelectObject(bSunken ? &dark : &light);
    pDC->MoveTo(r.left, r.bottom);
    pDC->LineTo(r.left, r.top);
    pDC->LineTo(r.right, r.top);
    pDC->SelectObject(bSunken ? &light : &dark);
    pDC->MoveTo(r.left, r.bottom);
    pDC->LineTo(r.right, r.bottom);
    pDC->LineTo(r.right, r.top);
    // The pen kept from the first SelectObject goes back, so that neither local pen is still
    // selected when it is destroyed.
    pDC->SelectObject(pOld);
}

void CColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    const UINT action = lpDrawItemStruct->itemAction;
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    if (action & ODA_DRAWENTIRE) {
        CBrush face(::GetSysColor(COLOR_BTNFACE));
        CBrush* pOldBrush = pDC->SelectObject(&face);
        pDC->Rectangle(item);
        pDC->SelectObject(pOldBrush);
        DrawEdge(pDC, item, FALSE);
        DrawGlyph(pDC, item);
    }
    // Pressing and releasing redraw just the edge, over the face and glyph already there. A full
    // redraw of a pressed button has first drawn the raised edge above, and this covers it.
    if (bSelected && (action & (ODA_DRAWENTIRE | ODA_SELECT)))
        DrawEdge(pDC, item, TRUE);
    else if (!bSelected && (action & ODA_SELECT))
        DrawEdge(pDC, item, FALSE);
}

void CColorButton::DrawArrow(CDC* pDC, WORD nKind, CPoint c)
{
    // Five lines, each a pixel further on and two shorter, form the triangle. For kDown at (20,
    // 10) the first runs at y 8 from x 16 to 24 and the fourth at y 11 from 19 to 21; in the fifth
    // both ends meet at x 20.
    for (int k = 0; k < 5; ++k) {
        switch (nKind) {
        case kDown:
            pDC->MoveTo(c.x - 4 + k, c.y - 2 + k);
            pDC->LineTo(c.x + 4 - k, c.y - 2 + k);
            break;
        case kUp:
            pDC->MoveTo(c.x - 4 + k, c.y + 2 - k);
            pDC->LineTo(c.x + 4 - k, c.y + 2 - k);
            break;
        case kLeft:
            pDC->MoveTo(c.x + 2 - k, c.y - 4 + k);
            pDC->LineTo(c.x + 2 - k, c.y + 4 - k);
            break;
        case kRight:
            pDC->MoveTo(c.x - 2 + k, c.y - 4 + k);
            pDC->LineTo(c.x - 2 + k, c.y + 4 - k);
            break;
        default:
            return;
        }
    }
}

void CColorButton::DrawGlyph(CDC* pDC, const CRect& rect)
{
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWTEXT));
    CPen* pOldPen = pDC->SelectObject(&pen);
    if (m_nKind == kSwatch) {
        // A swatch without its colour shows only the face.
        if (m_pValue) {
            CBrush brush(*m_pValue);
            CBrush* pOldBrush = pDC->SelectObject(&brush);
            pDC->Rectangle(rect);
            pDC->SelectObject(pOldBrush);
            CRect half = rect;
            // The arrow is centred in the right half: in a swatch from 0 to 40 it stands at x 30.
            half.left = rect.left + rect.Width() / 2;
            DrawArrow(pDC, kDown, half.CenterPoint());
        }
    } else {
        DrawArrow(pDC, m_nKind, rect.CenterPoint());
    }
    pDC->SelectObject(pOldPen);
}
