// The paragraph bookkeeping of an export pass after a written line, and what the next paragraph
// writes into the export: a change of paragraph record writes the new record's format; in PDF
// every other paragraph end closes its "/Pgf" sequence and opens the next one.
#include "text/frame/TextFrame.h"

#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"
#include "text/frame/Story.h"

namespace {

// The written line ends a paragraph: the character before the cursor is a paragraph end.
BOOL EndsExportParagraph(const CTextLayoutContext& context)
{
    if (context.cursor == nullptr || context.textStart == nullptr || context.cursor <= context.textStart ||
        context.paragraph == nullptr)
        return FALSE;
    return context.cursor[-1] == CStory::kParagraphEnd;
}

}  // namespace

void CTextFrame::AdvanceExportLine(CObjectView* pView, CTextLayoutContext* pContext, double angle)
{
    if (pContext == nullptr)
        return;
    const int nLine = static_cast<int>(pContext->lineIndex);
    const BOOL holdsChars = nLine >= 0 && nLine < layout.GetLineCount() && layout.lineCharCount[nLine] > 0;
    const BOOL endsParagraph = holdsChars && EndsExportParagraph(*pContext);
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
    const int nNext = static_cast<int>(pContext->cursor - pContext->textStart);
    if (endsRecord)
        ExportRunFormat(pView, pContext, nNext, 0, angle);
    else if (pdf)
        ExportParagraphBreakPDF(pView, pContext, angle);
}
