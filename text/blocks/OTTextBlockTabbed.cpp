// Lines of a paragraph that has tab stops and holds a tab: each tab closes the tab segment
// before it and opens one at the paragraph's next stop, placed there by the stop's type (left,
// centre, right). All x values of these lines count from the left edge of the text area.
#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TabbedBreakRecord.h"

namespace {

// How a tab segment was placed.
constexpr int kTabbedAtLeftStop = 0;
constexpr int kTabbedCentredOnStop = 1;
constexpr int kTabbedEndingAtStop = 2;
constexpr int kTabbedAfterText = 3;   // a centre or right segment with no room before its stop
constexpr int kTabbedNotPlaced = -1;

LONG TabbedValue(const CUIntArray& values, INT_PTR index)
{
    return CComposedLine::EntryOf(values, index);
}

void TabbedGrow(CUIntArray& values, INT_PTR index, LONG amount)
{
    CComposedLine::SetEntry(values, index, CComposedLine::EntryOf(values, index) + amount);
}

// The current tab segment's measured text so far: its width to the last processed character
// (blanks and the paragraph mark included) and to the end of its last word.
void TabbedSetSegmentWidths(CComposedLine* pLine, LONG advance, LONG textWidth)
{
    CComposedLine::SetEntry(pLine->tabSegmentAdvance, pLine->tabSegment, advance);
    CComposedLine::SetEntry(pLine->tabSegmentTextWidth, pLine->tabSegment, textWidth);
}

}  // namespace

LONG COTTextBlock::GetFirstTabType(const ParaFormat* /*pPara*/)
{
    return 0;
}

void COTTextBlock::InitLineRecordEx(CTextLayoutContext* pRun, CComposedLine* pLine)
{
    InitLineRecord(pRun, pLine);
    CComposedLine::SetEntry(pLine->tabStopKinds, 0, GetFirstTabType(pRun->paragraph));
}

void COTTextBlock::SaveBreakPointEx(CTextLayoutContext* pRun, CComposedLine* pLine, TabbedBreakRecord* pBreak)
{
    pBreak->Take(*pRun, *pLine);
}

void COTTextBlock::NextTabStop(const CTextLayoutContext* pRun, CComposedLine* pLine) const
{
    const ParaFormat* pPara = pRun->paragraph;
    const LONG x = pLine->tokenEndX;
    const int nStops = pPara != nullptr ? std::clamp<int>(pPara->tabCount, 0, ParaFormat::kMaxTabs) : 0;
    const LONG* stops = pPara != nullptr ? pPara->tabStops : nullptr;
    const LONG* found = stops != nullptr ? std::find_if(stops, stops + nStops, [x](LONG stop) { return stop > x; })
                                         : nullptr;
    LONG position = 0;
    LONG type = 0;
    if (found != nullptr && found != stops + nStops) {
        position = *found;
        type = pPara->tabKinds[found - stops];
    } else {
        position = NextTabMultiple(x);
    }
    CComposedLine::SetEntry(pLine->tabStopPositions, pLine->tabSegment, position);
    CComposedLine::SetEntry(pLine->tabStopKinds, pLine->tabSegment, type);
}

int COTTextBlock::PlaceTabSegmentAt(CComposedLine* pLine, BOOL bRecordStart) const
{
    const INT_PTR nTab = pLine->tabSegment;
    const LONG stop = TabbedValue(pLine->tabStopPositions, nTab);
    const LONG type = TabbedValue(pLine->tabStopKinds, nTab);
    const LONG pieceWidth = TabbedValue(pLine->tabSegmentAdvance, nTab);
    const LONG textWidth = TabbedValue(pLine->tabSegmentTextWidth, nTab);
    const LONG half = textWidth / 2;
    const LONG before = pLine->tabOrigin;
    int placed = kTabbedNotPlaced;
    LONG start = 0;
    if (type == 0) {
        placed = kTabbedAtLeftStop;
        start = stop;
    } else if (type == 1 && before + half < stop) {
        placed = kTabbedCentredOnStop;
        start = stop - half;
    } else if (type == 2 && before + textWidth < stop) {
        placed = kTabbedEndingAtStop;
        start = stop - textWidth;
    } else if (type == 1 || type == 2) {
        // It would reach back over the text before the tab: it starts where that text ended.
        placed = kTabbedAfterText;
        start = before;
    } else {
        return kTabbedNotPlaced;
    }
    pLine->tokenEndX = start + pieceWidth;
    pLine->usedWidth = start + textWidth;
    if (bRecordStart)
        CComposedLine::SetEntry(pLine->tabSegmentStartX, nTab, start);
    return placed;
}

void COTTextBlock::PlaceTabSegment(CComposedLine* pLine, BOOL bRecordStart) const
{
    PlaceTabSegmentAt(pLine, bRecordStart);
}

void COTTextBlock::PlaceTabSegmentCaret(CComposedLine* pLine, const CComposedLine* pOther, LONG* pX,
                                        BOOL bRecordStart)
{
    const int placed = PlaceTabSegmentAt(pLine, bRecordStart);
    if (placed == kTabbedNotPlaced || pX == nullptr)
        return;
    if (placed == kTabbedAtLeftStop)
        *pX = pLine->tokenEndX - pLine->startIndent;
    else
        *pX = TabbedValue(pOther->tabSegmentStartX, pLine->tabSegment) +
              TabbedValue(pLine->tabSegmentAdvance, pLine->tabSegment);
}

// One character of a tabbed line; TRUE when the measuring step ends after it. A stored line
// measured again has no width limit and does not break, and its last character does not move
// the line on to the next run.
BOOL COTTextBlock::TakeTabbedChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                  BOOL bStoredLine, BOOL bLastOfLine)
{
    const char ch = TakeNextChar(pRun);
    if (ch == '\0')
        return TRUE;
    const LONG kind = GetCharClass(ch);
    const BOOL bOpensRun = !pLine->runSegmentStarted;
    const BOOL bAfterWord = IsBuildingWord(pLine);

    // A word that a tab, blank or paragraph end closes joins its segment whole.
    if (bAfterWord && kind != kWordPiece) {
        pLine->segmentX += pLine->pendingWidth;
        pLine->pendingWidth = 0;
        TabbedSetSegmentWidths(pLine, pLine->segmentX, pLine->segmentX);
        PlaceTabSegmentAt(pLine, TRUE);
    }
    switch (kind) {
    case kTabPiece:
        PlaceTabSegmentAt(pLine, TRUE);
        pLine->tabOrigin = pLine->tokenEndX;
        pLine->AddTabSegment();
        TabbedGrow(pLine->tabSegmentChars, pLine->tabSegment, 1);
        TabbedGrow(pLine->tabSegmentTokens, pLine->tabSegment, 1);
        NextTabStop(pRun, pLine);
        break;
    case kBlankPiece:
    case kParagraphEndPiece:
        pLine->segmentX += kind == kBlankPiece ? pRun->spaceWidth : MeasureParagraphMark(pView, pDC);
        CComposedLine::SetEntry(pLine->tabSegmentAdvance, pLine->tabSegment, pLine->segmentX);
        TabbedGrow(pLine->tabSegmentChars, pLine->tabSegment, 1);
        TabbedGrow(pLine->tabSegmentTokens, pLine->tabSegment, 1);
        break;
    default:
        if (AddWordChar(pDC, pRun, pLine, bAfterWord))
            TabbedGrow(pLine->tabSegmentTokens, pLine->tabSegment, 1);
        TabbedGrow(pLine->tabSegmentChars, pLine->tabSegment, 1);
        TabbedSetSegmentWidths(pLine, pLine->segmentX + pLine->pendingWidth, pLine->segmentX + pLine->pendingWidth);
        break;
    }
    PlaceTabSegmentAt(pLine, TRUE);
    if (kind == kParagraphEndPiece && bOpensRun)
        pLine->tabOrigin = pLine->tokenEndX;

    if (kind != kWordPiece) {
        pLine->StartPiece(kind);
        pLine->pendingWidth = 0;
        pLine->tokenEnded = 1;
    } else if (!bAfterWord) {
        pLine->StartPiece(kind);
        pLine->tokenEnded = 0;
    }
    pLine->runSegmentStarted = 1;
    const int nEntry = static_cast<int>(pLine->runSegment);
    pLine->runSegmentChars[nEntry] = pLine->runSegmentChars[nEntry] + 1;

    const BOOL bRunEnds = pRun->run != nullptr && pRun->charPos - pRun->runStart == pRun->run->length - 1 &&
                          pRun->runIndex < m_charRuns.GetSize() - 1;
    if (bRunEnds && !(bStoredLine && bLastOfLine)) {
        if (IsBuildingWord(pLine)) {
            pLine->segmentX += pLine->pendingWidth;
            pLine->pendingWidth = 0;
            TabbedSetSegmentWidths(pLine, pLine->segmentX, pLine->segmentX);
            PlaceTabSegmentAt(pLine, TRUE);
        }
        MoveLineToNextRun(pDC, pRun, pLine, bStoredLine);
    }
    if (bStoredLine)
        return FALSE;
    return pLine->tokenEnded || ch == '\r' || pLine->usedWidth - pLine->startIndent >= pLine->availableWidth;
}

void COTTextBlock::BreakLineEx(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine)
{
    if (*pRun->cursor == '\0' || pRun->cursor[1] == '\0')
        return;
    while (!TakeTabbedChar(pView, pDC, pRun, pLine, FALSE, FALSE)) {
    }
}

// Exactly the line's stored characters, measured with the tabbed rules; the pointer then stands
// after the line (the next line's first character is taken as it stands) and the run's position
// on the line's last character, as after BeginLine.
void COTTextBlock::MeasureStoredTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun,
                                           CComposedLine* pLine)
{
    const int nLine = static_cast<int>(pRun->lineIndex);
    const int nCount = nLine >= 0 && nLine < m_layout.GetLineCount() ? static_cast<int>(m_layout.lineCharCount[nLine])
                                                                      : 0;
    for (int i = 0; i < nCount && *pRun->cursor != '\0'; ++i) {
        if (!pRun->firstCharPending && pRun->cursor[1] == '\0')
            break;
        TakeTabbedChar(pView, pDC, pRun, pLine, TRUE, i == nCount - 1);
    }
    pLine->lineEnd = pRun->cursor;
    if (!pRun->firstCharPending && *pRun->cursor != '\0') {
        ++pRun->cursor;
        pRun->firstCharPending = 1;
    }
}

void COTTextBlock::MoveRunToPos(CDC* pDC, CTextLayoutContext* pRun, int nPos)
{
    pRun->cursor = pRun->textStart + nPos;
    pRun->charPos = nPos;
    pRun->firstCharPending = 1;
    pRun->runIndex = GetCharRunIndex(nPos);
    pRun->runStart = GetCharRunStart(nPos);
    pRun->run = LayoutRunAt(static_cast<int>(pRun->runIndex));
    if (pRun->selectedRun != pRun->runIndex) {
        pRun->selectedRun = pRun->runIndex;
        SelectRunFont(pDC, pRun);
    }
}

void COTTextBlock::BeginLineEx(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine)
{
    MoveRunToPos(pDC, pRun, GetLineStartPos(static_cast<int>(pRun->lineIndex)));
    InitLineRecordEx(pRun, pLine);
    const ParaFormat* pPara = pRun->paragraph;
    pLine->spaceBefore = pRun->isParagraphStart && pPara != nullptr ? pPara->spaceBefore : 0;
    MeasureStoredTabbedLine(pView, pDC, pRun, pLine);
}

void COTTextBlock::MeasureTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine)
{
    const char* first = pRun->firstCharPending ? pRun->cursor : pRun->cursor + 1;
    MoveRunToPos(pDC, pRun, static_cast<int>(first - pRun->textStart));
    InitLineRecord(pRun, pLine);
    const ParaFormat* pPara = pRun->paragraph;
    pLine->spaceBefore = pRun->isParagraphStart && pPara != nullptr ? pPara->spaceBefore : 0;
    MeasureStoredTabbedLine(pView, pDC, pRun, pLine);
}
