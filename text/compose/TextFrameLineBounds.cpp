// Where a line starts and how much room it has: the paragraph's indents, the hanging room of a
// list mark and a drop capital beside the paragraph's first lines.
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextFrame.h"

namespace {

// The room a list mark hangs in left of its paragraph's text.
constexpr LONG kBulletHang = 120;
constexpr LONG kNumberHang = 288;

struct LineIndent {
    LONG start;
    LONG width;
};

LineIndent IndentOfLine(const ParaFormat* pPara, LONG textWidth, BOOL bFirstLine, BOOL bListMark)
{
    const LONG L = pPara != nullptr ? pPara->leftIndent : 0;
    const LONG R = pPara != nullptr ? pPara->rightIndent : 0;
    const LONG F = pPara != nullptr ? pPara->firstLineIndent : 0;
    if (!bListMark) {
        const LONG start = bFirstLine ? L + F : L;
        return {start, std::max<LONG>(0, textWidth - start - R)};
    }
    const LONG H = pPara != nullptr && pPara->listKind == 1 ? kBulletHang : kNumberHang;
    LONG start = L;
    if (bFirstLine) {
        if (F > 0)
            start = std::max(L + F, H);
        else if (-F > H)
            start = std::max(L, H);
        else
            start = std::max(H, L + F + H);
    }
    return {start, std::max<LONG>(0, std::max<LONG>(0, textWidth - R) - start)};
}

}  // namespace

void CTextFrame::ComputeLineBounds(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    CRect text;
    GetTextRect(text);
    const LONG textWidth = text.Width() - textInsets.left - textInsets.right;
    LineIndent indent =
        IndentOfLine(pContext->paragraph, textWidth, pContext->isParagraphStart, pContext->hasListMark);
    // The lines beside a drop capital start after it; the paragraph's first line holds the
    // capital alone and is laid out by the composition pass.
    if (pContext->dropCapActive && pContext->dropCapLinesDone >= 1 &&
        pContext->dropCapLinesDone <= pContext->dropCapLines) {
        indent.start += pContext->dropCapWidth;
        indent.width = std::max<LONG>(0, indent.width - pContext->dropCapWidth);
    }
    pLine->startIndent = indent.start;
    pLine->availableWidth = indent.width;
    // Frames whose text wraps take the line's span from their flow region.
    if (LaysOutFlowLines())
        ComputeFlowLineBounds(pContext, pLine, indent.start);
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
    pLine->penX = 0;
    pLine->tokenEndX = 0;
    pLine->usedWidth = 0;
    pLine->pendingWidth = 0;
    pLine->height = 0;
    pLine->endTokenX = 0;
    pLine->finalWidth = 0;
    pLine->justified = 0;
    pLine->runSegmentStarted = 0;
    pLine->breakFlag = 0;
    pLine->tokenEnded = 0;
    pContext->boundaryValid = 0;

    ComputeLineBounds(pContext, pLine);

    const char* start = pContext->cursor;
    if (start != nullptr && !pContext->firstCharPending)
        ++start;
    pLine->lineStart = start;
    pLine->wordStart = start;

    pLine->ClearRunSegments();
    pLine->runSegmentRuns.Add(static_cast<UINT>(pContext->runIndex));
    pLine->runSegmentChars.Add(0);
    pLine->runSegmentTokens.Add(0);

    pLine->ClearTabSegments();
    pLine->tabSegmentChars.Add(0);
    pLine->tabSegmentTokens.Add(0);
    pLine->tabStopPositions.Add(static_cast<UINT>(pLine->startIndent));
    pLine->tabStopKinds.Add(0);
    pLine->tabSegmentStartX.Add(static_cast<UINT>(pLine->startIndent));
    pLine->tabSegmentAdvance.Add(0);
    pLine->tabSegmentTextWidth.Add(0);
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
