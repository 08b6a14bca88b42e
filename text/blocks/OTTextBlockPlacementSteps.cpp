// Stepping a composition between lines: the paragraph step moves the composed run on to the
// next paragraph (and paragraph record) when a paragraph has ended, the line step moves the
// baseline down and empties the composed line; and the per-line arrays kept in size.
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "export/ExportContext.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"

void COTTextBlock::StepParagraph(CTextLayoutContext* pRun, BOOL bParagraphEnded)
{
    if (!bParagraphEnded) {
        if (pRun->isParagraphStart == 1)
            pRun->isParagraphStart = 0;
        return;
    }
    const ParaFormat* pPara = pRun->paragraph;
    if (pPara != nullptr) {
        // The paragraph that ended is the one before the next: its record's space after
        // separates them, whether the next paragraph stays in the record or not.
        pRun->paraSpaceAfter = pPara->spaceAfter;
        if (pRun->paragraphCounter + 1 >= pPara->paragraphCount) {
            pRun->paragraphCounter = 0;
            if (pRun->paragraphIndex < m_paraFormats.GetSize() - 1) {
                ++pRun->paragraphIndex;
                pRun->paragraph = LayoutParaAt(static_cast<int>(pRun->paragraphIndex));
                pRun->paraSpaceBefore = pRun->paragraph->spaceBefore;
            }
        } else {
            ++pRun->paragraphCounter;
        }
    }
    const ParaFormat* pNext = pRun->paragraph;
    pRun->hasListMark = pNext != nullptr && pNext->listKind != 0;
    pRun->listNumber = pRun->hasListMark ? GetListNumber(pRun->paragraph, static_cast<int>(pRun->paragraphIndex),
                                                         static_cast<int>(pRun->lineIndex) + 1)
                                         : 0;
    pRun->isTabbedLine = LineHasTab(pRun, TRUE);
    pRun->isParagraphStart = 1;
}

void COTTextBlock::NextParagraphFormat(CTextLayoutContext* pRun)
{
    StepParagraph(pRun, pRun->cursor > pRun->textStart && pRun->cursor[-1] == '\r');
}

void COTTextBlock::NextParagraphFormatAtChar(CTextLayoutContext* pRun)
{
    StepParagraph(pRun, *pRun->cursor == '\r');
}

void COTTextBlock::NextParagraphFormatEx(CObjectView* pView, CTextLayoutContext* pRun)
{
    const LONG recordBefore = pRun->paragraphIndex;
    const BOOL bEnded = pRun->cursor > pRun->textStart && pRun->cursor[-1] == '\r';
    StepParagraph(pRun, bEnded);
    CExportContext* pExport = CExportContext::Find(pView);
    if (!bEnded || pExport == nullptr)
        return;
    if (pRun->paragraphIndex != recordBefore) {
        if (!pExport->m_bTextAsCurves)
            WriteTextRuns(pView, pRun, 0, FALSE);
    } else if (pExport->m_nOutputKind == CExportContext::kPdf && pRun->lineIndex < m_layout.GetLineCount() - 1) {
        WritePDFParagraphStart(pView, pRun);
    }
}

void COTTextBlock::NextParagraphFormatAtPos(CTextLayoutContext* pRun)
{
    const int nPos = static_cast<int>(pRun->charPos);
    StepParagraph(pRun, nPos <= 0 || (nPos <= m_strText.GetLength() && m_strText[nPos - 1] == '\r'));
}

int COTTextBlock::AdvanceLine(CTextLayoutContext* pRun, CComposedLine* pLine)
{
    ++pRun->lineIndex;
    const int nLine = static_cast<int>(pRun->lineIndex);
    if (nLine < m_layout.GetLineCount()) {
        pLine->lineY += static_cast<LONG>(m_layout.lineHeight[nLine]);
    } else {
        // The next line asks for its run's whole leading (only line 0 takes three quarters).
        pLine->lineY += pRun->run != nullptr ? pRun->run->leading : pRun->lineLeading;
        if (IsParagraphStartLine(nLine))
            pLine->lineY += pRun->paraSpaceBefore + pRun->paraSpaceAfter;
    }
    AdjustScriptMetrics(pRun);
    pLine->ClearRunSegments();
    return 1;
}

int COTTextBlock::AdvanceLineEx(CTextLayoutContext* pRun, CComposedLine* pLine)
{
    AdvanceLine(pRun, pLine);
    pLine->ClearTabSegments();
    return 1;
}

void COTTextBlock::SetLineCount(int nCount)
{
    m_layout.SetLineCount(nCount);
}

void COTTextBlock::RemoveLines(int nFirst, int nCount)
{
    m_layout.RemoveLines(nFirst, nCount);
}
