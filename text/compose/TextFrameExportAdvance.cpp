// The paragraph bookkeeping of an export pass after a written line, and what the next paragraph
// writes into the export: a change of paragraph record writes the new record's format; in PDF
// every other paragraph end closes its "/Pgf" sequence and opens the next one.
#include "text/frame/TextFrame.h"

#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"
#include "text/frame/Story.h"

void CTextFrame::AdvanceExportLine(CObjectView* pView, CTextLayoutContext* pContext, double angle)
{
    if (pContext == nullptr)
        return;
    const int nLine = static_cast<int>(pContext->lineIndex);
    const BOOL holdsChars = nLine >= 0 && nLine < layout.GetLineCount() && layout.lineCharCount[nLine] > 0;
    const int nLast = holdsChars ? GetLineStart(nLine) + static_cast<int>(layout.lineCharCount[nLine]) - 1 : -1;
    const BOOL endsParagraph = pContext->paragraph != nullptr && pContext->textStart != nullptr && nLast >= 0 &&
                               nLast < pContext->textLength && pContext->textStart[nLast] == CStory::kParagraphEnd;
    // The story's records stay as they are: past the last record the same record goes on.
    const BOOL endsRecord =
        endsParagraph && pContext->paragraphCounter == pContext->paragraph->paragraphCount - 1;
    AdvanceParagraph(pContext, TRUE, TRUE);
    if (!endsParagraph)
        return;
    CExportContext* pExport = CExportContext::Find(pView);
    if (pExport == nullptr)
        return;
    const BOOL pdf = pExport->m_nOutputKind == CExportContext::kPdf;
    // Text written as glyph outlines carries no text attributes; PDF text never is.
    if (!pdf && pExport->m_bTextAsCurves)
        return;
    if (endsRecord)
        ExportRunFormat(pView, pContext, nLast + 1, 0, angle);
    else if (pdf)
        ExportParagraphBreakPDF(pView, pContext, angle);
}
