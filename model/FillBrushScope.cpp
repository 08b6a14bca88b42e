/*
 * Sets the fill's colours and brush on the DC in the constructor and undoes both in the
 * destructor, so the DC must outlive the scope.
 */
#include "model/FillBrushScope.h"

#include "model/DrawPenBrush.h"
#include "platform/gdi/mfc/DC.h"

CFillBrushScope::CFillBrushScope(CDrawPenBrush* pObj, CDC* pDC, CObjectView* pView) : m_pDC(pDC)
{
    m_bColours = pObj->m_fill.kind == FillRecord::kHatch || pObj->m_fill.kind == FillRecord::kPattern;
    if (m_bColours)
        pObj->SetFillColors(pDC, m_oldText, m_oldBackground);
    pObj->SelectFillBrush(pView, pDC, m_brush, m_pOldBrush);
}

CFillBrushScope::~CFillBrushScope()
{
    // The old brush goes back before m_brush is destroyed, as GDI requires of a selected object.
    if (m_pOldBrush)
        m_pDC->SelectObject(m_pOldBrush);
    if (m_bColours) {
        m_pDC->SetTextColor(m_oldText);
        m_pDC->SetBkColor(m_oldBackground);
    }
}
