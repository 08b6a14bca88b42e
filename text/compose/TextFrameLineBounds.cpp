// Where a line starts and how much room it has: the paragraph's indents, the hanging room of a
// list mark and a drop capital beside the paragraph's first lines.
#include <algorithm>

#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextFrame.h"

void CTextFrame::ComputeLineBounds(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    CRect text;
    GetTextRect(text);
    const LONG textWidth = text.Width() - textInsets.left - textInsets.right;
    pLine->SetIndents(pContext->paragraph, textWidth, pContext->isParagraphStart, pContext->hasListMark);
    // The lines beside a drop capital start after it; the paragraph's first line holds the
    // capital alone and is laid out by the composition pass.
    if (pContext->dropCapActive && pContext->dropCapLinesDone >= 1 &&
        pContext->dropCapLinesDone <= pContext->dropCapLines) {
        pLine->startIndent += pContext->dropCapWidth;
        pLine->availableWidth = std::max<LONG>(0, pLine->availableWidth - pContext->dropCapWidth);
    }
    // Frames whose text wraps take the line's span from their flow region.
    if (LaysOutFlowLines())
        ComputeFlowLineBounds(pContext, pLine, pLine->startIndent);
}

void CTextFrame::FitSpanToBand(LONG left, LONG right, LONG reference, LONG limit, LONG* pStart, LONG* pEnd)
{
    if (reference < left) {
        if (limit < left) {
            *pStart = *pEnd = left;
        } else {
            *pStart = left;
            *pEnd = right < limit ? right : limit;
        }
        return;
    }
    if (right < reference || limit < left) {
        *pStart = *pEnd = right;
    } else {
        *pStart = reference;
        *pEnd = right < limit ? right : limit;
    }
}

void CTextFrame::StartLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    pLine->ResetMeasures();
    pContext->boundaryValid = 0;

    ComputeLineBounds(pContext, pLine);

    const char* start = pContext->cursor;
    if (start != nullptr && !pContext->firstCharPending)
        ++start;
    pLine->lineStart = start;
    pLine->wordStart = start;

    pLine->StartRunEntries(pContext->runIndex);
    pLine->StartTabSegments(pLine->startIndent);
}

void CTextFrame::LayoutLineStart(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    StartLine(pContext, pLine);
}

// Without a flow region there is no span record to insert into, so a line inserted into an
// existing layout starts as any other.
void CTextFrame::InsertLineStart(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    StartLine(pContext, pLine);
}
