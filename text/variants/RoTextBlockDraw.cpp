#include <cmath>

#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "text/variants/RoTextBlock.h"

void CRoTextBlock::Draw(CDC* pDC, CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    const BOOL bMarksShown = pView && pView->IsShowingParagraphSign();
    if (m_strText.IsEmpty())
        return;
    // Paper and exported pictures show no paragraph or blank marks.
    if (pView && (pDC->IsPrinting() || pView->IsRenderingExport()))
        pView->SetShowParagraphSign(FALSE);
    if (m_bEmbedded) {
        const int oldMode = pDC->SetBkMode(TRANSPARENT);
        DrawTextLinesEx(pDC, pView);
        pDC->SetBkMode(oldMode);
    } else {
        DrawTextLinesEx(pDC, pView);
    }
    if (pView)
        pView->SetShowParagraphSign(bMarksShown);
}

void CRoTextBlock::DrawWireframe(CDC* pDC, CObjectView* /*pView*/)
{
    pDC->MoveTo(m_corners[0]);
    for (int i = 1; i <= 4; ++i)
        pDC->LineTo(m_corners[i % 4]);
}

// The text is laid out in the upright frame whose top-left is corner 0.
void CRoTextBlock::DrawTextLinesEx(CDC* pDC, CObjectView* pView)
{
    const CRect bounds = m_rcBounds;
    m_rcBounds = GetUnrotatedRectAt(m_corners[0].x, m_corners[0].y);
    COTTextBlock::DrawTextLinesEx(pDC, pView);
    m_rcBounds = bounds;
}
