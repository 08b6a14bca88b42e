// The paragraph step between the lines a text block writes into an export: the composed run
// moves on as between drawn lines, and the export is told where a paragraph ends.
#include "text/blocks/OTTextBlock.h"

#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"

void COTTextBlock::NextParagraphFormatEx(CObjectView* pView, CTextLayoutContext* pRun)
{
    if (pRun == nullptr)
        return;
    const char* cursor = pRun->cursor;
    const BOOL endsParagraph = cursor != nullptr && cursor > pRun->textStart && cursor[-1] == '\r';
    const LONG record = pRun->paragraphIndex;
    NextParagraphFormat(pRun);
    CExportContext* pExport = CExportContext::Find(pView);
    if (!endsParagraph || pExport == nullptr)
        return;
    if (pRun->paragraphIndex != record) {
        if (!pExport->m_bTextAsCurves)
            WriteTextRuns(pView, pRun, 0, FALSE);
    } else if (pExport->m_nOutputKind == CExportContext::kPdf && pRun->lineIndex + 1 < GetLineCount()) {
        WritePDFParagraphStart(pView, pRun);
    }
}
