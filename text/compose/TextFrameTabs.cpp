// Lines laid out with tab stops: each tab opens a segment that is placed at its stop by the
// stop's kind; the tabbed composer measures into the current segment and places it again after
// every character.
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/TabbedBreakRecord.h"
#include "text/frame/TextFrame.h"

namespace {

constexpr LONG kLeftStop = 0;
constexpr LONG kCentreStop = 1;
constexpr LONG kRightStop = 2;

// What the tabbed composer is doing: composing a line, composing it for measuring only, or
// replaying a stored line (no line-end test, no kerning, a font change at every run boundary).
enum TabbedMode { kTabbedCompose = 0, kTabbedMeasure = 1, kTabbedReplay = 2 };

LONG TabExtent(CDC* pDC, const char* text, int count)
{
    return count > 0 ? pDC->GetTextExtent(text, count).cx : 0;
}

LONG SegmentValue(const CUIntArray& values, int nSegment)
{
    return nSegment >= 0 && nSegment < values.GetSize() ? static_cast<LONG>(values[nSegment]) : 0;
}

void SetSegmentValue(CUIntArray& values, int nSegment, LONG value)
{
    if (nSegment >= 0 && nSegment < values.GetSize())
        values[nSegment] = static_cast<UINT>(value);
}

void AddToSegmentValue(CUIntArray& values, int nSegment, LONG amount)
{
    SetSegmentValue(values, nSegment, SegmentValue(values, nSegment) + amount);
}

int CurrentWordLength(const CComposedLine* pLine)
{
    return pLine->tokenCount > 0 ? static_cast<int>(pLine->tokenLengths[pLine->tokenCount - 1]) : 0;
}

}  // namespace

void CTextFrame::FindNextTabStop(const CTextLayoutContext* pContext, CComposedLine* pLine)
{
    const int nSegment = static_cast<int>(pLine->tabSegment);
    const LONG x = pLine->tokenEndX;
    const ParaFormat* pPara = pContext->paragraph;
    LONG stop = 0;
    LONG kind = kLeftStop;
    BOOL bFound = FALSE;
    if (pPara != nullptr) {
        const int nStops = std::max(0, std::min<int>(pPara->tabCount, ParaFormat::kMaxTabs));
        for (int i = 0; i < nStops && !bFound; ++i) {
            if (pPara->tabStops[i] > x) {
                stop = pPara->tabStops[i];
                kind = pPara->tabKinds[i];
                bFound = TRUE;
            }
        }
    }
    if (!bFound) {
        const CStory* pStory = GetStory();
        const LONG width = pStory != nullptr ? pStory->defaultTabWidth : 720;
        stop = width > 0 ? (x / width + 1) * width : x;
    }
    SetSegmentValue(pLine->tabStopPositions, nSegment, stop);
    SetSegmentValue(pLine->tabStopKinds, nSegment, kind);
}

void CTextFrame::ApplyTabAlignment(CComposedLine* pLine, BOOL bStore)
{
    const int nSegment = static_cast<int>(pLine->tabSegment);
    // The comparisons and the halving are unsigned, as the stored values are.
    const UINT origin = static_cast<UINT>(pLine->tabOrigin);
    const UINT stop = static_cast<UINT>(SegmentValue(pLine->tabStopPositions, nSegment));
    const LONG kind = SegmentValue(pLine->tabStopKinds, nSegment);
    const UINT advance = static_cast<UINT>(SegmentValue(pLine->tabSegmentAdvance, nSegment));
    const UINT width = static_cast<UINT>(SegmentValue(pLine->tabSegmentTextWidth, nSegment));
    const UINT half = width >> 1;
    UINT endX = 0;
    UINT used = 0;
    UINT start = 0;
    if (kind == kLeftStop) {
        endX = stop + advance;
        used = stop + width;
        start = stop;
    } else if (kind == kCentreStop && origin + half < stop) {
        endX = stop + half + advance - width;
        used = stop + half;
        start = stop - half;
    } else if (kind == kRightStop && origin + width < stop) {
        endX = stop;
        used = stop;
        start = stop - width;
    } else if (kind == kCentreStop || kind == kRightStop) {
        // No room left of the stop: the segment follows the tab where it was met.
        endX = origin + advance;
        used = origin + width;
        start = origin;
    } else {
        return;
    }
    pLine->tokenEndX = static_cast<LONG>(endX);
    pLine->usedWidth = static_cast<LONG>(used);
    if (bStore)
        SetSegmentValue(pLine->tabSegmentStartX, nSegment, static_cast<LONG>(start));
}

void CTextFrame::ApplyTabAlignmentEnd(CComposedLine* pLine, BOOL bStore, LONG* pEndX)
{
    ApplyTabAlignment(pLine, bStore);
    if (pEndX == nullptr)
        return;
    const int nSegment = static_cast<int>(pLine->tabSegment);
    const LONG kind = SegmentValue(pLine->tabStopKinds, nSegment);
    if (kind == kLeftStop) {
        *pEndX = pLine->tokenEndX - SegmentValue(pLine->tabSegmentStartX, 0);
    } else if (nSegment < pLine->tabSegmentStartX.GetSize() && nSegment < pLine->tabSegmentAdvance.GetSize()) {
        *pEndX = SegmentValue(pLine->tabSegmentStartX, nSegment) + SegmentValue(pLine->tabSegmentAdvance, nSegment);
    }
}

// A tab closes the segment before it: the next one starts at the tab with nothing measured yet.
void CTextFrame::StartNewTabSegment(const CTextLayoutContext* pContext, CComposedLine* pLine)
{
    pLine->tabOrigin = pLine->tokenEndX;
    pLine->AddTabSegment();
    FindNextTabStop(pContext, pLine);
    ApplyTabAlignment(pLine, TRUE);
}

BOOL CTextFrame::ComposeTabbedChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                   CComposedLine* pLine, int nMode)
{
    if (pContext->cursor == nullptr || *pContext->cursor == '\0')
        return TRUE;
    if (!pContext->firstCharPending && pContext->cursor[1] == '\0')
        return TRUE;
    AdvanceComposerCursor(pContext);
    CStory* pStory = GetStory();
    const int nPos = static_cast<int>(pContext->charPos);
    if (nPos >= 0 && nPos < pStory->charKerning.GetSize())
        pStory->charKerning[nPos] = 0;
    const char ch = *pContext->cursor;
    const LONG nClass = GetCharClass(ch);
    const BYTE mark = pView != nullptr ? pView->GetParagraphMarkChar() : 0xB6;
    const int nTab = static_cast<int>(pLine->tabSegment);
    const BOOL bStartsSegment = !pLine->runSegmentStarted;
    const BOOL bWord = !bStartsSegment && pLine->tokenClass == CComposedLine::kWordToken && !pLine->tokenEnded &&
                       pLine->tokenCount > 0;

    // A word that a tab, space or paragraph end ends goes into the segment whole.
    if (bWord && nClass != CComposedLine::kWordToken) {
        const int length = CurrentWordLength(pLine);
        pLine->segmentX += TabExtent(pDC, pContext->cursor - length, length);
        SetSegmentValue(pLine->tabSegmentAdvance, nTab, pLine->segmentX);
        SetSegmentValue(pLine->tabSegmentTextWidth, nTab, pLine->segmentX);
        pLine->pendingWidth = 0;
        ApplyTabAlignment(pLine, TRUE);
    }
    switch (nClass) {
    case CComposedLine::kTabToken:
        StartNewTabSegment(pContext, pLine);
        break;
    case CComposedLine::kSpaceToken:
    case CComposedLine::kParagraphEndToken: {
        if (nClass == CComposedLine::kParagraphEndToken && bStartsSegment)
            pLine->tabOrigin = pLine->tokenEndX;
        const LONG width = nClass == CComposedLine::kSpaceToken
                               ? pContext->spaceWidth
                               : TabExtent(pDC, reinterpret_cast<const char*>(&mark), 1);
        pLine->segmentX += width;
        AddToSegmentValue(pLine->tabSegmentAdvance, static_cast<int>(pLine->tabSegment), width);
        break;
    }
    default:
        break;
    }
    if (nClass != CComposedLine::kWordToken) {
        pLine->pendingWidth = 0;
        pLine->tokenEnded = 1;
        pLine->runSegmentStarted = 1;
        StartTokenOfLine(pLine, nClass);
        AddToSegmentValue(pLine->tabSegmentTokens, static_cast<int>(pLine->tabSegment), 1);
    } else if (bWord) {
        pLine->tokenLengths[pLine->tokenCount - 1] = pLine->tokenLengths[pLine->tokenCount - 1] + 1;
        const int length = CurrentWordLength(pLine);
        pLine->pendingWidth = TabExtent(pDC, pContext->cursor - length + 1, length);
        if (nMode != kTabbedReplay && pContext->run != nullptr && pContext->run->kerning) {
            const int kern =
                pStory->GetKernAmount(static_cast<BYTE>(pContext->cursor[-1]), static_cast<BYTE>(ch), *pContext);
            if (nPos >= 0 && nPos < pStory->charKerning.GetSize())
                pStory->charKerning[nPos] = kern;
            pLine->pendingWidth += kern;
        }
    } else {
        // Page-number fields are measured as their own character on tabbed lines.
        pLine->pendingWidth = TabExtent(pDC, pContext->cursor, 1);
        pLine->tokenEnded = 0;
        pLine->runSegmentStarted = 1;
        StartTokenOfLine(pLine, nClass);
        AddToSegmentValue(pLine->tabSegmentTokens, static_cast<int>(pLine->tabSegment), 1);
    }
    if (nClass == CComposedLine::kWordToken) {
        SetSegmentValue(pLine->tabSegmentAdvance, static_cast<int>(pLine->tabSegment),
                        pLine->segmentX + pLine->pendingWidth);
        SetSegmentValue(pLine->tabSegmentTextWidth, static_cast<int>(pLine->tabSegment),
                        pLine->segmentX + pLine->pendingWidth);
    }
    const int nSegment = static_cast<int>(pLine->runSegment);
    pLine->runSegmentChars[nSegment] = pLine->runSegmentChars[nSegment] + 1;
    AddToSegmentValue(pLine->tabSegmentChars, static_cast<int>(pLine->tabSegment), 1);
    ApplyTabAlignment(pLine, TRUE);

    if (pContext->run != nullptr && pContext->charPos - pContext->runStart == pContext->run->length - 1 &&
        pContext->runIndex < pStory->runs.GetSize() - 1) {
        if (pLine->runSegmentStarted && pLine->tokenClass == CComposedLine::kWordToken && !pLine->tokenEnded) {
            pLine->segmentX += pLine->pendingWidth;
            SetSegmentValue(pLine->tabSegmentAdvance, static_cast<int>(pLine->tabSegment), pLine->segmentX);
            SetSegmentValue(pLine->tabSegmentTextWidth, static_cast<int>(pLine->tabSegment), pLine->segmentX);
            pLine->pendingWidth = 0;
            ApplyTabAlignment(pLine, TRUE);
        }
        ChangeComposedRun(pDC, pContext, pLine, nMode == kTabbedMeasure, nMode == kTabbedReplay);
    }
    if (nMode == kTabbedReplay)
        return FALSE;
    return pLine->tokenEnded || *pContext->cursor == CStory::kParagraphEnd ||
           pLine->usedWidth - SegmentValue(pLine->tabSegmentStartX, 0) >= pLine->availableWidth;
}

void CTextFrame::ComposeTabbedToken(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                    CComposedLine* pLine)
{
    ComposeTokenChars(pView, pDC, pContext, pLine, TRUE, kTabbedCompose);
}

void CTextFrame::ComposeTabbedTokenMeasure(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                           CComposedLine* pLine)
{
    ComposeTokenChars(pView, pDC, pContext, pLine, TRUE, kTabbedMeasure);
}

void CTextFrame::ReplayTabbedChars(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                   CComposedLine* pLine)
{
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (!CanCompose(pContext, pLine) || nLine < 0 || nLine >= layout.GetLineCount())
        return;
    GrowCharArrays();
    const int nChars = static_cast<int>(layout.lineCharCount[nLine]);
    for (int i = 0; i < nChars; ++i) {
        if (pContext->cursor == nullptr || *pContext->cursor == '\0')
            break;
        ComposeTabbedChar(pView, pDC, pContext, pLine, kTabbedReplay);
    }
}

void CTextFrame::SaveTabbedBreakPoint(CTextLayoutContext* pContext, CComposedLine* pLine, TabbedBreakRecord* pBreak)
{
    pBreak->Take(*pContext, *pLine);
}
