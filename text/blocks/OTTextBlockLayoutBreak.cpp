// Measuring a plain line piece by piece: each step takes characters up to and including the next
// break character (tab, blank, paragraph end) or until the line is full, with the font and
// character extra of their run on the DC; the checkpoint before each step is where an
// overflowing line goes back to.
#include <algorithm>

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "model/RunScriptMetrics.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"

LONG COTTextBlock::MeasureChars(CDC* pDC, const char* text, int count)
{
    return count > 0 ? pDC->GetTextExtent(text, count).cx : 0;
}

// What a paragraph end measures as: the view's paragraph mark (the pilcrow while marks show).
LONG COTTextBlock::MeasureParagraphMark(CObjectView* pView, CDC* pDC)
{
    const char mark = static_cast<char>(pView != nullptr ? pView->GetParagraphMarkChar() : 0xB6);
    return MeasureChars(pDC, &mark, 1);
}

BOOL COTTextBlock::IsBuildingWord(const CComposedLine* pLine)
{
    return pLine->runSegmentStarted && !pLine->tokenEnded && pLine->tokenClass == kWordPiece && pLine->tokenCount > 0;
}

void COTTextBlock::SaveBreakPoint(CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak)
{
    pBreak->Take(*pRun, *pLine);
}

// The word in progress from its first character through the pointer, with the kerning of every
// pair inside it: the placement moves each kerned character by its amount, so the measure has to
// count them all for the line's width to match where its characters land.
LONG COTTextBlock::WordExtent(CDC* pDC, const CTextLayoutContext* pRun, const CComposedLine* pLine) const
{
    const int length = static_cast<int>(pRun->cursor - pLine->wordStart) + 1;
    LONG extent = MeasureChars(pDC, pLine->wordStart, length);
    if (pRun->run != nullptr && pRun->run->kerning) {
        const int nFirst = static_cast<int>(pLine->wordStart - pRun->textStart);
        for (int i = nFirst + 1; i <= pRun->charPos && i < m_charExtra.GetSize(); ++i)
            extent += m_charExtra[i];
    }
    return extent;
}

char COTTextBlock::TakeNextChar(CTextLayoutContext* pRun)
{
    if (pRun->firstCharPending) {
        pRun->firstCharPending = 0;
    } else if (*pRun->cursor != '\0') {
        ++pRun->cursor;
        ++pRun->charPos;
    }
    if (*pRun->cursor != '\0' && pRun->charPos < m_charExtra.GetSize())
        m_charExtra[pRun->charPos] = 0;
    return *pRun->cursor;
}

// The character under the pointer joins the word in progress, kerned against the one before it
// when its run asks for kerning, or opens a word; TRUE when it opened one.
BOOL COTTextBlock::AddWordChar(CDC* pDC, const CTextLayoutContext* pRun, CComposedLine* pLine, BOOL bAfterWord)
{
    if (!bAfterWord) {
        pLine->wordStart = pRun->cursor;
        pLine->pendingWidth = MeasureChars(pDC, pRun->cursor, 1);
        return TRUE;
    }
    pLine->tokenLengths[pLine->tokenCount - 1] = pLine->tokenLengths[pLine->tokenCount - 1] + 1;
    if (pRun->run != nullptr && pRun->run->kerning && pRun->charPos < m_charExtra.GetSize())
        m_charExtra[pRun->charPos] =
            GetKerningAmount(static_cast<BYTE>(pRun->cursor[-1]), static_cast<BYTE>(*pRun->cursor), pRun);
    pLine->pendingWidth = WordExtent(pDC, pRun, pLine);
    return FALSE;
}

// The character under the pointer closed its run and another follows: the line goes on in a
// new run entry, the next character opening a new piece.
void COTTextBlock::MoveLineToNextRun(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, BOOL bMeasuringStored)
{
    pRun->runStart += pRun->run->length;
    pLine->runSegmentStarted = 0;
    pLine->penX += pLine->pendingWidth;
    pLine->pendingWidth = 0;
    ++pRun->runIndex;
    pLine->AddRunEntry(pRun->runIndex);
    pRun->run = LayoutRunAt(static_cast<int>(pRun->runIndex));
    pRun->selectedRun = pRun->runIndex;
    if (*pRun->cursor == '\r' && !bMeasuringStored) {
        // The next run starts the next line: the placement selects its font then, and this
        // line's height keeps to the runs it holds.
        pRun->paraEndAscent = pRun->maxAscent;
        pRun->paraEndDescent = pRun->maxDescent;
        return;
    }
    SelectRunFont(pDC, pRun);
    if (bMeasuringStored) {
        pRun->maxAscent = std::max(pRun->maxAscent, GetRunAscent(pRun));
        pRun->maxDescent = std::max(pRun->maxDescent, GetRunDescent(pRun));
        return;
    }
    pRun->boundaryValid = pLine->tokenEnded;
    if (pLine->tokenEnded) {
        pRun->boundaryAscent = pRun->maxAscent;
        pRun->boundaryDescent = pRun->maxDescent;
        pRun->boundaryLeading = pRun->lineLeading;
    }
    const LONG leading = pRun->run == nullptr ? 0
                         : pRun->lineIndex == 0 ? CRunScriptMetrics::ThreeQuartersOf(pRun->run->leading)
                                                : pRun->run->leading;
    pRun->lineLeading = std::max(pRun->lineLeading, leading);
    pRun->maxAscent = std::max(pRun->maxAscent, GetRunAscent(pRun));
    pRun->maxDescent = std::max(pRun->maxDescent, GetRunDescent(pRun));
}

void COTTextBlock::BreakLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine)
{
    const int nRuns = static_cast<int>(m_charRuns.GetSize());
    while (*pRun->cursor != '\0') {
        // (Double-byte characters would be measured in pairs here; the text is single-byte.)
        const char ch = TakeNextChar(pRun);
        if (ch == '\0')
            return;
        const LONG kind = GetCharClass(ch);

        if (!pLine->runSegmentStarted) {
            switch (kind) {
            case kTabPiece:
                pLine->penX = NextTabMultiple(pLine->penX);
                pLine->tokenEndX = pLine->usedWidth = pLine->penX;
                break;
            case kBlankPiece:
                pLine->penX += pRun->spaceWidth;
                pLine->tokenEndX = pLine->penX;
                break;
            case kParagraphEndPiece:
                pLine->pendingWidth = MeasureParagraphMark(pView, pDC);
                pLine->penX += pLine->pendingWidth;
                pLine->tokenEndX = pLine->penX;
                break;
            default:
                AddWordChar(pDC, pRun, pLine, FALSE);
                pLine->tokenEndX = pLine->usedWidth = pLine->penX + pLine->pendingWidth;
                break;
            }
            if (kind != kWordPiece)
                pLine->pendingWidth = 0;
            pLine->tokenEnded = kind != kWordPiece;
            pLine->runSegmentStarted = 1;
            pLine->StartPiece(kind);
        } else {
            const BOOL bAfterWord = IsBuildingWord(pLine);
            switch (kind) {
            case kTabPiece:
                if (bAfterWord) {
                    pLine->usedWidth = pLine->penX + pLine->pendingWidth;
                    pLine->penX = NextTabMultiple(pLine->usedWidth);
                } else if (pLine->tokenClass == kTabPiece) {
                    pLine->penX += std::max<LONG>(m_nTabWidth, 0);
                } else {
                    pLine->penX = NextTabMultiple(pLine->penX);
                }
                pLine->tokenEndX = pLine->usedWidth = pLine->penX;
                break;
            case kBlankPiece:
            case kParagraphEndPiece:
                if (bAfterWord) {
                    pLine->penX += pLine->pendingWidth;
                    pLine->usedWidth = pLine->penX;
                }
                pLine->penX += kind == kBlankPiece ? pRun->spaceWidth : MeasureParagraphMark(pView, pDC);
                pLine->tokenEndX = pLine->penX;
                break;
            default:
                if (AddWordChar(pDC, pRun, pLine, bAfterWord))
                    pLine->StartPiece(kind);
                pLine->tokenEndX = pLine->usedWidth = pLine->penX + pLine->pendingWidth;
                pLine->tokenEnded = 0;
                break;
            }
            if (kind != kWordPiece) {
                pLine->StartPiece(kind);
                pLine->pendingWidth = 0;
                pLine->tokenEnded = 1;
            }
        }
        const int nEntry = static_cast<int>(pLine->runSegment);
        pLine->runSegmentChars[nEntry] = pLine->runSegmentChars[nEntry] + 1;

        if (pRun->run != nullptr && pRun->charPos - pRun->runStart == pRun->run->length - 1 &&
            pRun->runIndex < nRuns - 1)
            MoveLineToNextRun(pDC, pRun, pLine, FALSE);

        if (pLine->tokenEnded || ch == '\r' || pLine->usedWidth >= pLine->availableWidth)
            return;
    }
}
