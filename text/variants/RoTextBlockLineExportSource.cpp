/*
 * Writes a turned block's run states and next-line matrices for PDF by passing them to the block
 * itself. Both overrides ignore the angle they are given and use the one fixed at construction, so
 * all lines share one turn.
 */
#include "text/variants/RoTextBlockLineExportSource.h"

#include "text/variants/RoTextBlock.h"

// The block is held by reference and must outlive this source.
CRoTextBlockLineExportSource::CRoTextBlockLineExportSource(CRoTextBlock& block, BOOL tabbed, double angle)
    : CTextBlockLineExportSource(block, tabbed), m_rotated(block), m_angle(angle)
{
}

void CRoTextBlockLineExportSource::WriteRunFormat(CObjectView* pView, CTextLayoutContext* pContext, int index,
                                                  double /*angle*/)
{
    m_rotated.WritePdfTextState(pView, pContext, index, TRUE, m_angle);
}

void CRoTextBlockLineExportSource::WriteNextLineMatrix(CObjectView* pView, CTextLayoutContext* pContext,
                                                       double /*angle*/)
{
    m_rotated.WritePdfNextLineMatrix(pView, pContext, m_angle);
}
