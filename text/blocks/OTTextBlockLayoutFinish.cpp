// Ending a line of a text block: where it ends (back at its last break when it overflowed), its
// height, spacing and alignment, and the data justification spreads, all stored in the per-line
// arrays at the composed run's line, replacing that entry or inserted before it.
#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/LineMetrics.h"
#include "text/frame/TabbedBreakRecord.h"
#include "text/frame/TextEditState.h"

namespace {

constexpr WORD kFinishAlignLeft = 1;
constexpr WORD kFinishAlignCentre = 2;
constexpr WORD kFinishAlignRight = 4;
constexpr WORD kFinishAlignJustify = 8;
constexpr WORD kFinishAlignJustifyAll = 16;

}  // namespace

BOOL COTTextBlock::SettleLineEnd(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak,
                                 LONG rightEdgeOrigin, BOOL bInsert, LineMetrics& metrics)
{
    // A paragraph end that closed its run takes the metrics from before the next run came in.
    if (*pRun->cursor == '\r' && pRun->runStart == pRun->charPos + 1)
        metrics = {pRun->paraEndAscent, pRun->paraEndDescent, pRun->lineLeading};
    else
        metrics = {pRun->maxAscent, pRun->maxDescent, pRun->lineLeading};

    const ParaFormat* pPara = pRun->paragraph;
    pLine->spaceBefore = pRun->isParagraphStart && pPara != nullptr ? pPara->spaceBefore : 0;
    pLine->spaceAfter = pRun->isParagraphStart ? pRun->paraSpaceAfter : 0;
    pBreak->height = pBreak->ascent + pBreak->descent;

    // The break checkpoint must hold some of the line: one taken before anything was measured
    // (a width limit of 0 stops at the first blank) would leave the line empty and the
    // composition standing still.
    const BOOL bFull = pLine->usedWidth - rightEdgeOrigin >= pLine->availableWidth;
    const BOOL bCutBack = bFull && pBreak->tokenCount > 0 && LineHasBlank(pRun, pLine);
    if (bCutBack) {
        pLine->CutBackTo(*pBreak);
        pLine->tokenClass = pLine->tokenCount > 0 ? static_cast<LONG>(pLine->tokenClasses[pLine->tokenCount - 1]) : 0;
        pRun->charPos = pBreak->charPos;
        pRun->runStart = pBreak->runStart;
        if (pBreak->runIndex != pRun->runIndex) {
            pRun->runIndex = pBreak->runIndex;
            pRun->run = LayoutRunAt(static_cast<int>(pRun->runIndex));
            pRun->selectedRun = pRun->runIndex;
            SelectRunFont(pDC, pRun);
            AdjustScriptMetrics(pRun);
        }
        metrics = {pBreak->ascent, pBreak->descent, pBreak->leading};
        pLine->EndAtBreak(*pBreak);
    } else {
        // A line that fits, or one word wider than the line: the character that reached the
        // limit stays on this line. A text without its final paragraph end ends at its last
        // character, not at the zero after it.
        const BOOL bPastText = *pRun->cursor == '\0' && pRun->cursor > pLine->lineStart;
        pLine->EndAtCursor(bPastText ? pRun->cursor - 1 : pRun->cursor, metrics.ascent + metrics.descent);
    }
    pLine->height = metrics.ascent + metrics.descent;

    if (!bInsert && m_pTEP != nullptr && m_nRedrawMode == 0) {
        m_pTEP->caretColumn = static_cast<LONG>(pLine->lineEnd - pLine->lineStart);
        m_pTEP->caretLine = pRun->lineIndex;
    }
    return bCutBack;
}

int COTTextBlock::StoreLineEntry(const CTextLayoutContext* pRun, const CComposedLine* pLine,
                                 const LineMetrics& metrics, LONG x, BOOL bInsert)
{
    // The block's first line gets no paragraph spacing above it.
    LONG advance = metrics.leading;
    if (pRun->lineIndex > 0)
        advance += pLine->spaceBefore + pLine->spaceAfter;
    const int nLine = static_cast<int>(pRun->lineIndex);
    if (bInsert)
        m_layout.InsertLines(std::min(nLine, m_layout.GetLineCount()), 1);
    else if (nLine >= m_layout.GetLineCount())
        m_layout.SetLineCount(nLine + 1);
    const LONG chars = static_cast<LONG>(pLine->lineEnd - pLine->lineStart) + 1;
    m_layout.lineCharCount[nLine] = static_cast<UINT>(std::max<LONG>(chars, 0));
    m_layout.lineX[nLine] = x;
    m_layout.lineEmptyHeight[nLine] = static_cast<UINT>(pLine->endHeight);
    m_layout.lineAscent[nLine] = static_cast<UINT>(metrics.ascent);
    m_layout.lineDescent[nLine] = static_cast<UINT>(metrics.descent);
    m_layout.lineHeight[nLine] = static_cast<UINT>(advance);
    return nLine;
}

void COTTextBlock::StoreJustification(int nLine, CComposedLine* pLine, LONG availableWidth)
{
    const int nPieces = static_cast<int>(std::min<INT_PTR>(pLine->tokenCount, pLine->tokenClasses.GetSize()));
    if (!pLine->justified || nPieces == 0) {
        pLine->justified = 0;
        m_layout.SetUnjustified(nLine, pLine->endTokenX);
        return;
    }
    int nLast = nPieces - 1;
    while (nLast >= 0 && pLine->tokenClasses[nLast] != static_cast<UINT>(kWordPiece))
        --nLast;
    if (nLast < 0)
        nLast = nPieces - 1;
    // The stretch runs back from the last word to the last tab: text before a tab stays put.
    LONG gaps = 0;
    int nTab = -1;
    for (int i = nLast; i >= 0; --i) {
        const UINT kind = pLine->tokenClasses[i];
        if (kind == static_cast<UINT>(kTabPiece)) {
            nTab = i;
            break;
        }
        if (kind == static_cast<UINT>(kBlankPiece))
            ++gaps;
    }
    const int nFirst = nTab + 1;
    if (nFirst == nLast)
        pLine->justified = 0;
    m_layout.justifyWidth[nLine] = static_cast<UINT>(gaps > 0 ? availableWidth : pLine->endTokenX);
    m_layout.spaceCount[nLine] = static_cast<UINT>(gaps);
    m_layout.firstJustifiedToken[nLine] = static_cast<UINT>(nFirst);
    m_layout.lastJustifiedToken[nLine] = static_cast<UINT>(nLast);
    m_layout.extraWidth[nLine] = static_cast<UINT>(availableWidth - pLine->finalWidth);
}

void COTTextBlock::FinishPlainLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                   LineBreakRecord* pBreak, BOOL bInsert)
{
    LineMetrics metrics;
    SettleLineEnd(pDC, pRun, pLine, pBreak, 0, bInsert, metrics);

    const ParaFormat* pPara = pRun->paragraph;
    const LONG rightIndent = pPara != nullptr ? pPara->rightIndent : 0;
    CRect bounds;
    GetTextRect(bounds);
    const LONG left = bounds.left + m_rcInsets.left + pLine->startIndent;
    const LONG right = bounds.right - m_rcInsets.right - rightIndent;
    const WORD alignment = pPara != nullptr ? pPara->alignment : kFinishAlignLeft;
    LONG x = pLine->alignedX;
    pLine->justified = 0;
    switch (alignment) {
    case kFinishAlignLeft:
        x = left;
        break;
    case kFinishAlignCentre:
        x = (left + right - pLine->finalWidth) / 2;
        break;
    case kFinishAlignRight:
        x = right - pLine->finalWidth;
        break;
    case kFinishAlignJustify:
        // The line that ends a paragraph (or the text) is not stretched.
        x = left;
        pLine->justified = *pLine->lineEnd != '\r' && *pLine->lineEnd != '\0';
        break;
    case kFinishAlignJustifyAll:
        x = left;
        pLine->justified = 1;
        break;
    default:
        break;
    }
    pLine->alignedX = x;

    const int nLine = StoreLineEntry(pRun, pLine, metrics, x, bInsert);
    m_layout.tabbedLine[nLine] = 0;
    StoreJustification(nLine, pLine, m_nLayoutWidth - pLine->startIndent - rightIndent);
}

void COTTextBlock::FinishTabbedLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                    TabbedBreakRecord* pBreak, BOOL bInsert)
{
    // The right edge of a tabbed line counts from the text area's left edge, its width limit
    // from the indent.
    LineMetrics metrics;
    if (SettleLineEnd(pDC, pRun, pLine, pBreak, pLine->startIndent, bInsert, metrics))
        pLine->CutTabSegmentsBackTo(*pBreak);
    // Tab stops place the text: the line is laid out flush left and never stretched. The
    // paragraph keeps the alignment the user gave it, which holds again once it has no tab.
    pLine->justified = 0;
    CRect bounds;
    GetTextRect(bounds);
    const LONG x = bounds.left + m_rcInsets.left + pLine->FirstSegmentStartX();
    pLine->alignedX = x;

    const int nLine = StoreLineEntry(pRun, pLine, metrics, x, bInsert);
    m_layout.SetUnjustified(nLine, pLine->endTokenX - pLine->startIndent);
    m_layout.tabbedLine[nLine] = 1;
}

void COTTextBlock::FinishLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak)
{
    FinishPlainLine(pDC, pRun, pLine, pBreak, FALSE);
}

void COTTextBlock::InsertLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak)
{
    FinishPlainLine(pDC, pRun, pLine, pBreak, TRUE);
}

void COTTextBlock::FinishLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak)
{
    FinishTabbedLine(pDC, pRun, pLine, pBreak, FALSE);
}

void COTTextBlock::InsertLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak)
{
    FinishTabbedLine(pDC, pRun, pLine, pBreak, TRUE);
}
