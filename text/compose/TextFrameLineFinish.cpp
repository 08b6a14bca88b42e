// Finishing a composed line: its end (cut back to the last break point when it overflowed), its
// height and spacing, its x by the paragraph's alignment, the data justification spreads, all
// written into the frame's layout arrays at the context's line.
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/LineMetrics.h"
#include "text/frame/Story.h"
#include "text/frame/TabbedBreakRecord.h"
#include "text/frame/TextFrame.h"

namespace {

constexpr WORD kAlignCentre = 2;
constexpr WORD kAlignRight = 4;
constexpr WORD kAlignJustify = 8;
constexpr WORD kAlignJustifyAll = 16;

struct LineSpan {
    LONG left;
    LONG right;
    LONG Width() const { return std::max<LONG>(0, right - left); }
};

BOOL IsOnParagraphEnd(const CTextLayoutContext* pContext)
{
    return pContext->cursor != nullptr && *pContext->cursor == CStory::kParagraphEnd;
}

BOOL IsOnTextEnd(const CTextLayoutContext* pContext)
{
    return pContext->cursor == nullptr || *pContext->cursor == '\0';
}

// The line's ascent and descent: a paragraph end that closes a run takes the copies made before
// the next run's metrics came in.
LineMetrics TextMetricsOfLine(const CTextLayoutContext* pContext)
{
    if (IsOnParagraphEnd(pContext) && pContext->runStart == pContext->charPos + 1)
        return {pContext->paraEndAscent, pContext->paraEndDescent, pContext->lineLeading};
    return {pContext->maxAscent, pContext->maxDescent, pContext->lineLeading};
}

}  // namespace

void CTextFrame::PrepareLineEntry(int nLine, BOOL bInsert)
{
    if (bInsert)
        layout.InsertLines(std::min(nLine, layout.GetLineCount()), 1);
    else if (nLine >= layout.GetLineCount())
        layout.SetLineCount(nLine + 1);
}

// The line goes back to its last break point: the overflowing word moves to the next line.
void CTextFrame::CutLineBack(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                             const LineBreakRecord* pBreak)
{
    pLine->CutBackTo(*pBreak);
    pContext->charPos = pBreak->charPos;
    pContext->runStart = pBreak->runStart;
    if (pBreak->runIndex != pContext->runIndex) {
        MakeRunCurrent(pContext, static_cast<int>(pBreak->runIndex));
        pContext->selectedRun = pContext->runIndex;
        ChangeRunFont(pDC, pContext, 0.0);
        SetRunScriptMetrics(pContext);
        if (LaysOutFlowLines()) {
            pContext->flowLeading = pContext->lineLeading;
            pContext->flowLeadingChanged = 1;
        }
    }
}

void CTextFrame::StoreJustification(int nLine, const CComposedLine* pLine, LONG spanWidth, BOOL* pJustified)
{
    layout.spaceCount[nLine] = 0;
    layout.firstJustifiedToken[nLine] = 0;
    layout.lastJustifiedToken[nLine] = 0;
    layout.extraWidth[nLine] = 0;
    if (!*pJustified) {
        layout.justifyWidth[nLine] = static_cast<UINT>(pLine->endTokenX);
        return;
    }
    const int nTokens = static_cast<int>(std::min<INT_PTR>(pLine->tokenCount, pLine->tokenClasses.GetSize()));
    int nLast = nTokens - 1;
    while (nLast >= 0 && pLine->tokenClasses[nLast] != static_cast<UINT>(CComposedLine::kWordToken))
        --nLast;
    LONG spaces = 0;
    int nTab = -1;
    for (int i = nLast; i >= 0; --i) {
        const UINT nClass = pLine->tokenClasses[i];
        if (nClass == static_cast<UINT>(CComposedLine::kTabToken)) {
            nTab = i;
            break;
        }
        if (nClass == static_cast<UINT>(CComposedLine::kSpaceToken))
            ++spaces;
    }
    // A last word that follows a tab stands at the tab: nothing before it stretches.
    if (nTab >= 0 && nTab == nLast - 1)
        *pJustified = FALSE;
    const LONG extra = spanWidth - pLine->finalWidth;
    layout.justifyWidth[nLine] = static_cast<UINT>(spaces > 0 ? spanWidth : pLine->endTokenX);
    layout.spaceCount[nLine] = static_cast<UINT>(spaces);
    layout.firstJustifiedToken[nLine] = static_cast<UINT>(nTab + 1);
    layout.lastJustifiedToken[nLine] = static_cast<UINT>(std::max(nLast, 0));
    layout.extraWidth[nLine] = static_cast<UINT>(extra);
}

// The line's end, its spacing and its height: cut back to its last break point when it
// overflowed (its width counted from lineStartX) and has a space to break at, else where the
// composer stopped. TRUE when it was cut back.
BOOL CTextFrame::EndComposedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                 LineBreakRecord* pBreak, LONG lineStartX, LineMetrics* pMetrics)
{
    const ParaFormat* pPara = pContext->paragraph;
    pLine->spaceBefore = pContext->isParagraphStart && pPara != nullptr ? pPara->spaceBefore : 0;
    pLine->spaceAfter = IsOnParagraphEnd(pContext) && pPara != nullptr ? pPara->spaceAfter : 0;
    LineMetrics metrics = TextMetricsOfLine(pContext);
    pBreak->height = pBreak->ascent + pBreak->descent;

    // A break taken before the line's first token would leave the line empty and the cursor
    // where it stood, so the next line would be the same one again: such a line keeps what
    // the composer took, as a word longer than the line does.
    const BOOL bCutBack = pLine->usedWidth - lineStartX >= pLine->availableWidth && pBreak->tokenCount > 0 &&
                          HasSpaceInRange(pContext, pLine);
    if (bCutBack) {
        CutLineBack(pDC, pContext, pLine, pBreak);
        metrics = {pBreak->ascent, pBreak->descent, pBreak->leading};
        pLine->EndAtBreak(*pBreak);
    } else {
        // A line that fits, or a word longer than the line: it ends where the composer stopped.
        pLine->EndAtCursor(pContext->cursor, metrics.ascent + metrics.descent);
    }
    pLine->height = metrics.ascent + metrics.descent;
    *pMetrics = metrics;
    return bCutBack;
}

// The entries every finished line has in the layout arrays, at the context's line; the line's
// index. Justification and the tabbed flag are the caller's.
int CTextFrame::StoreLineEntry(CTextLayoutContext* pContext, const CComposedLine* pLine, const LineMetrics& metrics,
                               LONG x, BOOL bInsert)
{
    LONG leading = metrics.leading;
    if (pContext->lineIndex > 0)
        leading += pLine->spaceBefore + pLine->spaceAfter;
    if (LaysOutFlowLines())
        pContext->flowLeading = leading;

    const int nLine = static_cast<int>(pContext->lineIndex);
    PrepareLineEntry(nLine, bInsert);
    const LONG chars = pLine->lineEnd != nullptr && pLine->lineStart != nullptr
                           ? static_cast<LONG>(pLine->lineEnd - pLine->lineStart) + 1
                           : 0;
    layout.lineCharCount[nLine] = static_cast<UINT>(std::max<LONG>(0, chars));
    layout.lineX[nLine] = x;
    layout.lineBottom[nLine] = LaysOutFlowLines() ? pLine->lineY : pLine->runningY + leading;
    layout.lineEmptyHeight[nLine] = static_cast<UINT>(pLine->endHeight);
    layout.lineAscent[nLine] = static_cast<UINT>(metrics.ascent);
    layout.lineDescent[nLine] = static_cast<UINT>(metrics.descent);
    layout.lineHeight[nLine] = static_cast<UINT>(leading);
    return nLine;
}

void CTextFrame::FinishUntabbedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                    LineBreakRecord* pBreak, BOOL bInsert)
{
    const ParaFormat* pPara = pContext->paragraph;
    CRect text;
    GetTextRect(text);
    const LONG rightIndent = pPara != nullptr ? pPara->rightIndent : 0;
    LineSpan span = {text.left + textInsets.left + pLine->startIndent, text.right - textInsets.right - rightIndent};
    // A flowed line aligns within the span its start took from its band's piece.
    LONG flowLeft = 0;
    LONG flowRight = 0;
    if (LaysOutFlowLines() && GetFlowTextSpan(static_cast<int>(pContext->lineIndex), &flowLeft, &flowRight))
        span = {flowLeft, flowRight};
    const LONG spanWidth = span.Width();

    LineMetrics metrics;
    EndComposedLine(pDC, pContext, pLine, pBreak, 0, &metrics);

    LONG x = span.left;
    BOOL bJustified = FALSE;
    switch (pPara != nullptr ? pPara->alignment : 1) {
    case kAlignCentre:
        x = (span.left + span.right - pLine->finalWidth) / 2;
        break;
    case kAlignRight:
        x = span.right - pLine->finalWidth;
        break;
    case kAlignJustify:
        bJustified = !IsOnParagraphEnd(pContext) && !IsOnTextEnd(pContext);
        break;
    case kAlignJustifyAll:
        bJustified = TRUE;
        break;
    default:
        break;
    }
    pLine->alignedX = x;

    const int nLine = StoreLineEntry(pContext, pLine, metrics, x, bInsert);
    layout.tabbedLine[nLine] = 0;
    layout.noAdvance[nLine] = 0;
    StoreJustification(nLine, pLine, spanWidth, &bJustified);
    pLine->justified = bJustified;
}

void CTextFrame::FinishTabbedLineEntries(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                         TabbedBreakRecord* pBreak, BOOL bInsert)
{
    CRect text;
    GetTextRect(text);
    // The paragraph's indents are in segment 0's start already.
    const LineSpan span = {text.left + textInsets.left, text.right - textInsets.right};
    const LONG firstStart = pLine->FirstSegmentStartX();

    LineMetrics metrics;
    if (EndComposedLine(pDC, pContext, pLine, pBreak, firstStart, &metrics))
        pLine->CutTabSegmentsBackTo(*pBreak);

    // Tab stops place the text: the line is laid out flush left whatever the paragraph's
    // alignment, which stays as the paragraph has it.
    pLine->justified = 0;
    const LONG x = span.left + firstStart;
    pLine->alignedX = x;

    const int nLine = StoreLineEntry(pContext, pLine, metrics, x, bInsert);
    layout.SetUnjustified(nLine, pLine->endTokenX - firstStart);
    layout.tabbedLine[nLine] = 1;
    layout.noAdvance[nLine] = 0;
}

void CTextFrame::FinishLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak)
{
    FinishUntabbedLine(pDC, pContext, pLine, pBreak, FALSE);
}

void CTextFrame::FinishInsertedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                    LineBreakRecord* pBreak)
{
    FinishUntabbedLine(pDC, pContext, pLine, pBreak, TRUE);
}

void CTextFrame::FinishTabbedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                  TabbedBreakRecord* pBreak)
{
    FinishTabbedLineEntries(pDC, pContext, pLine, pBreak, FALSE);
}

void CTextFrame::FinishInsertedTabbedLine(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                          TabbedBreakRecord* pBreak)
{
    FinishTabbedLineEntries(pDC, pContext, pLine, pBreak, TRUE);
}
