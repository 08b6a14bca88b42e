// Keeping the frame's per-line arrays and the layout context in step between lines: removing
// lines, writing empty ones, closing a composed line and the paragraph bookkeeping after it.
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

void CTextFrame::RemoveLayoutLinesFrom(int nLine)
{
    layout.RemoveLinesFrom(std::max(0, nLine));
}

void CTextFrame::RemoveLayoutLines(int nLine, int nCount)
{
    layout.RemoveLines(nLine, nCount);
}

void CTextFrame::SetEmptyLine(CTextLayoutContext* pContext, int nHeight, BOOL bInsert)
{
    const int nLine = static_cast<int>(std::max<LONG>(0, pContext->lineIndex));
    PrepareLineEntry(nLine, bInsert);
    layout.lineCharCount[nLine] = 0;
    layout.lineEmptyHeight[nLine] = static_cast<UINT>(nHeight);
    layout.justifyWidth[nLine] = 0;
    layout.lineX[nLine] = 0;
    layout.lineAscent[nLine] = 0;
    layout.lineDescent[nLine] = 0;
    layout.lineHeight[nLine] = 0;
    layout.spaceCount[nLine] = 0;
    layout.firstJustifiedToken[nLine] = 0;
    layout.lastJustifiedToken[nLine] = 0;
    layout.extraWidth[nLine] = 0;
    layout.tabbedLine[nLine] = 0;
    layout.noAdvance[nLine] = 0;
    // Empty lines are the lines a band of a flow region leaves without text; they sit on the
    // band's baseline.
    layout.lineBottom[nLine] = LaysOutFlowLines() ? GetLineBandBaseline(nLine) : 0;
}

// The line moves on: *pY by the closed line's advance, the metrics back to the current run,
// the drop capital's count of lines beside it, and the composed line emptied for the next.
void CTextFrame::CloseComposedLine(CTextLayoutContext* pContext, CComposedLine* pLine, LONG* pY, BOOL bAfterCursor)
{
    const int nClosed = static_cast<int>(pContext->lineIndex);
    ++pContext->lineIndex;
    pLine->ClearRunSegments();
    if (LaysOutFlowLines())
        return;
    if (nClosed >= 0 && nClosed < layout.GetLineCount() && layout.noAdvance[nClosed] == 0)
        *pY += static_cast<LONG>(layout.lineHeight[nClosed]);
    SetRunScriptMetrics(pContext);
    if (pContext->dropCapActive) {
        const char* pEnd = pContext->cursor;
        if (bAfterCursor && pEnd != nullptr && pEnd > pContext->textStart)
            --pEnd;
        if (pEnd != nullptr && *pEnd == CStory::kParagraphEnd)
            pContext->dropCapLinesDone = 0;
        else
            ++pContext->dropCapLinesDone;
    }
}

void CTextFrame::EndLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    CloseComposedLine(pContext, pLine, &pLine->runningY, FALSE);
}

void CTextFrame::EndTabbedLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    CloseComposedLine(pContext, pLine, &pLine->runningY, FALSE);
    pLine->ClearTabSegments();
}

void CTextFrame::EndDrawnLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    CloseComposedLine(pContext, pLine, &pLine->lineY, TRUE);
}

void CTextFrame::EndDrawnTabbedLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    CloseComposedLine(pContext, pLine, &pLine->lineY, TRUE);
    pLine->ClearTabSegments();
}

void CTextFrame::EndExportLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    const int nClosed = static_cast<int>(pContext->lineIndex);
    const int nNext = nClosed + 1;
    const BOOL bStays = nClosed >= 0 && nClosed < layout.GetLineCount() && layout.noAdvance[nClosed] != 0;
    if (!bStays) {
        if (nNext < layout.GetLineCount()) {
            pLine->lineY += static_cast<LONG>(layout.lineHeight[nNext]);
        } else {
            // Past the stored lines the run's leading spaces the text, and the paragraph's
            // spacing when the new line begins one.
            pLine->lineY += pContext->run != nullptr ? pContext->run->leading : 0;
            if (IsParagraphStartLine(nNext))
                pLine->lineY += pContext->paraSpaceBefore + pContext->paraSpaceAfter;
        }
    }
    pContext->lineIndex = nNext;
    pLine->ClearRunSegments();
}

void CTextFrame::EndExportTabbedLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    EndExportLine(pContext, pLine);
    pLine->ClearTabSegments();
}

// After a line that ends its paragraph: the next paragraph's record, list number and first-line
// flags. bAfterCursor: the cursor stands after the line (drawing passes) instead of on its end.
void CTextFrame::AdvanceParagraph(CTextLayoutContext* pContext, BOOL bAfterCursor, BOOL bUpdateSpaceBefore)
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr || pContext->cursor == nullptr || pContext->textStart == nullptr ||
        pContext->paragraph == nullptr)
        return;
    const char* pEnd = pContext->cursor;
    if (bAfterCursor && pEnd > pContext->textStart)
        --pEnd;
    const int nLine = static_cast<int>(pContext->lineIndex);
    const BOOL bHoldsChars = nLine >= 0 && nLine < layout.GetLineCount() && layout.lineCharCount[nLine] > 0;
    // A drawn or exported line was replayed from its stored start, which leaves the cursor on
    // its last character, not after it: the stored line says where it ends.
    if (bAfterCursor && bHoldsChars) {
        const int nLast = GetLineStart(nLine) + static_cast<int>(layout.lineCharCount[nLine]) - 1;
        if (nLast >= 0 && nLast < pContext->textLength)
            pEnd = pContext->textStart + nLast;
    }
    if (*pEnd != CStory::kParagraphEnd) {
        if (bHoldsChars)
            pContext->isParagraphStart = 0;
        return;
    }
    // A paragraph end on a line left without characters does not move the bookkeeping on.
    if (!bHoldsChars)
        return;
    const ParaFormat* pPara = pContext->paragraph;
    if (pContext->paragraphCounter == pPara->paragraphCount - 1) {
        pContext->paragraphCounter = 0;
        const int nNext = static_cast<int>(pContext->paragraphIndex) + 1;
        if (nNext < pStory->paragraphs.GetSize()) {
            pContext->paragraphIndex = nNext;
            pContext->paragraph = static_cast<const ParaFormat*>(pStory->paragraphs[nNext]);
            if (bUpdateSpaceBefore)
                pContext->paraSpaceBefore = pContext->paragraph->spaceBefore;
        }
    } else {
        ++pContext->paragraphCounter;
        if (pContext->paragraphCounter == 1)
            pContext->paraSpaceAfter = pPara->spaceAfter;
    }
    pPara = pContext->paragraph;
    pContext->hasListMark = pPara->listKind != 0;
    if (pContext->hasListMark) {
        const int nAfter = std::min(static_cast<int>(pEnd - pContext->textStart) + 1, pStory->GetTextLength() - 1);
        pContext->listNumber =
            GetListItemNumber(pPara, static_cast<int>(pContext->paragraphIndex), std::max(0, nAfter));
    } else {
        pContext->listNumber = 0;
    }
    pContext->isParagraphStart = 1;
    pContext->dropCapActive = pPara->dropCapLines != 0;
    pContext->isTabbedLine = LineHasTabs(pContext, TRUE);
}

void CTextFrame::AdvanceLine(CDC* /*pDC*/, CTextLayoutContext* pContext)
{
    AdvanceParagraph(pContext, FALSE, TRUE);
}

void CTextFrame::AdvanceDrawnLine(CTextLayoutContext* pContext)
{
    AdvanceParagraph(pContext, TRUE, FALSE);
}

void CTextFrame::AdvanceInsertedLine(CDC* /*pDC*/, CTextLayoutContext* pContext)
{
    AdvanceParagraph(pContext, FALSE, FALSE);
}
