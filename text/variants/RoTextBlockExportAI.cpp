#include <cmath>

#include "core/ScopedRestore.h"
#include "export/ExportContext.h"
#include "export/ExportWriter.h"
#include "text/variants/RoTextBlock.h"

// A turned block as Illustrator text: area text inside its turned corners, or with "Export text
// as curve" its glyph outlines, each turned about corner 0.
void CRoTextBlock::WriteAI(CObjectView* pView, CDC* pDC)
{
    CExportContext* pContext = CExportContext::Find(pView);
    if (!pContext)
        return;
    const double theta = GetTurnAngle();
    CPoint centre;
    GetCenter(centre);
    pContext->m_ptTextPivot = centre;
    pContext->m_dTextAngle = theta;
    if (std::fabs(theta) < kTurnedAngle) {
        COTTextBlock::WriteAI(pView, pDC);
        return;
    }
    if (pContext->m_bTextAsCurves) {
        pContext->Printf("%d J %d j %d w %d M []0 d\n", 0, 0, 1, 4);
        pContext->GetTextState();
        RunRotatedPass(pDC, pView, TRUE);
        return;
    }
    WriteRotatedAreaText(pView, pDC, *pContext, theta);
}

void CRoTextBlock::WriteRotatedAreaText(CObjectView* pView, CDC* pDC, CExportContext& context, double theta)
{
    context.Printf("%d %s\n", 0, "A");
    context.Printf("%d %s\n", 1, "To");
    {
        // The text object is framed by the upright bounds; the turned ones come back even when
        // the output fails.
        const CScopedRestore<CRect> bounds(m_rcBounds);
        m_rcBounds = GetUnrotatedRect();
        WriteAITextObject(pView, pDC, m_corners, theta);
    }
    context.Printf("TO\n");
    // The underlines, strike-outs, bullets and numbers the body collected, each turned as it
    // was recorded.
    CExportWriter::WriteCollectedTextAI(context);
}

// EPS takes the Illustrator form of the block.
void CRoTextBlock::WriteEPS(CObjectView* pView, CDC* pDC)
{
    WriteAI(pView, pDC);
}
