/*
 * Selects an object's fill brush into a DC on construction and puts the old brush and colours back
 * on destruction, so an instance must not outlive its DC.
 */
#include "curves/CurveFillBrush.h"

#include "model/DrawPenBrush.h"
#include "platform/gdi/mfc/DC.h"

CCurveFillBrush::CCurveFillBrush(CDrawPenBrush& object, CDC* pDC, CTelvaView* pView) : m_pDC(pDC)
{
    m_bColours = object.m_fill.kind == FillRecord::kHatch || object.m_fill.kind == FillRecord::kPattern;
    if (m_bColours)
        object.SetFillColors(pDC, m_oldText, m_oldBackground);
    object.SelectFillBrush(pView, pDC, m_brush, m_pOldBrush);
}

CCurveFillBrush::~CCurveFillBrush()
{
    // The old brush goes back before m_brush is destroyed, as GDI cannot delete a selected brush.
    if (m_pOldBrush)
        m_pDC->SelectObject(m_pOldBrush);
    if (m_bColours) {
        m_pDC->SetTextColor(m_oldText);
        m_pDC->SetBkColor(m_oldBackground);
    }
}
