/*
 * Draws the block as a bare outline while the view's track mode is on, and otherwise as frame,
 * then text. Frame and text each compare the turn with kTurnedAngle: below it the base class draws
 * them upright, from it on the corners and the turned line pass are used. An embedded block gets
 * no frame here and draws its text over whatever lies beneath.
 */
#include <cmath>

#include "model/ObjectView.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Pen.h"
#include "shapes/SelectionScope.h"
#include "text/variants/RoTextBlock.h"

void CRoTextBlock::Draw(CDC* pDC, CObjectView* pView)
{
    if (pView && pView->GetTrackMode() != 0) {
        DrawWireframe(pDC, pView);
        return;
    }
    // Remembered before it may be switched off, and put back once the text is drawn.
    const BOOL bMarksShown = pView && pView->IsShowingParagraphSign();
    if (!m_bEmbedded)
        DrawFrame(pDC);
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
    // i runs to 4, and 4 % 4 = 0 closes the outline at corner 0.
    pDC->MoveTo(m_corners[0]);
    for (int i = 1; i <= 4; ++i)
        pDC->LineTo(m_corners[i % 4]);
}

// An upright block draws as any text block; a turned one through the turned line pass.
void CRoTextBlock::DrawTextLinesEx(CDC* pDC, CObjectView* pView)
{
    if (std::fabs(GetTurnAngle()) < kTurnedAngle) {
        COTTextBlock::DrawTextLinesEx(pDC, pView);
        return;
    }
    RunRotatedPass(pDC, pView, FALSE);
}

void CRoTextBlock::DrawFrame(CDC* pDC)
{
    if (std::fabs(GetTurnAngle()) < kTurnedAngle) {
        COTTextBlock::DrawFrame(pDC);
        return;
    }
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush brush(m_pTEP != nullptr ? RGB(255, 255, 255) : m_crBack);
    // Declared after the pen and brush, so these scopes end before either object is destroyed.
    CSelectionScope pens(pDC, pDC->SelectObject(&pen));
    CSelectionScope brushes(pDC, pDC->SelectObject(&brush));
    pDC->Polygon(m_corners, 4);
}
