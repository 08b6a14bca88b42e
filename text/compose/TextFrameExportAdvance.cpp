// The paragraph bookkeeping of an export pass after each written line. At a paragraph end the
// context moves on to the next paragraph as the drawing passes move it; when that paragraph has
// a record of its own the record's changes are written, and a PDF export closes and opens its
// paragraph sequence at every other paragraph end. Glyph outlines carry no paragraph attributes.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"
#include "text/frame/Story.h"

void CTextFrame::AdvanceExportLine(CObjectView* pView, CTextLayoutContext* pContext, double angle)
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr || pContext->cursor == nullptr || pContext->textStart == nullptr)
        return;
    // The line writers leave the cursor after the line.
    const char* pEnd = pContext->cursor > pContext->textStart ? pContext->cursor - 1 : pContext->cursor;
    const BOOL bParagraphEnds = *pEnd == CStory::kParagraphEnd;
    const LONG recordBefore = pContext->paragraphIndex;
    AdvanceDrawnLine(pContext);
    const CExportContext* pExport = CExportContext::Find(pView);
    if (!bParagraphEnds || pExport == nullptr || pExport->m_bTextAsCurves)
        return;
    const int nAfter = std::min(static_cast<int>(pEnd - pContext->textStart) + 1, pStory->GetTextLength() - 1);
    if (pContext->paragraphIndex != recordBefore)
        ExportRunFormat(pView, pContext, std::max(0, nAfter), 0, angle);
    else if (pExport->m_nOutputKind == CExportContext::kPdf)
        ExportParagraphBreakPDF(pView, pContext, angle);
}
