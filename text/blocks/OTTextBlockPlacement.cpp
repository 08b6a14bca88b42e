// Where each character of a finished line sits: the line's pieces walked once more with their
// runs' fonts, every character's top-left point recorded in m_charPos relative to the bounds'
// top-left. Drawing, export and the caret all work from these points, so screen and export place
// characters alike.
#include <algorithm>

#include "core/CharFormat.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"

namespace {

constexpr char kPlacementPilcrow = static_cast<char>(0xB6);

}  // namespace

void COTTextBlock::StoreCharPoint(int nChar, LONG x, LONG y, BOOL bInsert)
{
    if (nChar < 0)
        return;
    const CPoint point(x, y);
    if (bInsert)
        m_charPos.InsertAt(nChar, point);
    else
        m_charPos.SetAtGrow(nChar, point);
}

// The run after the line's last character becomes current when that character closed its run.
void COTTextBlock::SwitchPlacementRun(CDC* pDC, CTextLayoutContext* pRun)
{
    if (pRun->run == nullptr || pRun->charPos - pRun->runStart != pRun->run->length - 1 ||
        pRun->runIndex >= m_charRuns.GetSize() - 1)
        return;
    pRun->runStart += pRun->run->length;
    ++pRun->runIndex;
    pRun->run = LayoutRunAt(static_cast<int>(pRun->runIndex));
    pRun->selectedRun = pRun->runIndex;
    SelectRotatedRunFont(pDC, pRun, 0.0);
    AdjustScriptMetrics(pRun);
}

// The line's pieces walked with their runs' fonts, each character's point stored. A plain line
// starts at its line start x, spreads a justified line's slack over its gaps and moves a tab to
// the next multiple of the tab spacing from there; a tabbed line starts at its first tab
// segment and moves each tab to the next segment's start.
void COTTextBlock::PlaceLinePieces(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LONG baselineY,
                                   BOOL bInsert, BOOL bTabbed)
{
    const int nLine = static_cast<int>(pRun->lineIndex);
    if (nLine < 0 || nLine >= m_layout.GetLineCount() || pLine->lineStart == nullptr)
        return;
    CRect bounds;
    GetTextRect(bounds);
    const LONG areaLeft = bounds.left + m_rcInsets.left;
    const LONG lineX = m_layout.lineX[nLine];
    LONG x = bTabbed ? areaLeft + pLine->FirstSegmentStartX() : lineX;
    int nChar = static_cast<int>(pLine->lineStart - pRun->textStart);
    pLine->wordStart = pLine->lineStart;
    pLine->tabSegment = 0;
    pLine->lineY = baselineY;
    // A justified line's slack: q more on each gap of its stretch and one more on the line's
    // first r blanks. A line wider than its room (one long word) has none to spread.
    const LONG gaps = bTabbed ? 0 : static_cast<LONG>(m_layout.spaceCount[nLine]);
    if (gaps <= 0)
        pLine->justified = 0;
    const LONG slack = pLine->justified ? std::max<LONG>(static_cast<LONG>(m_layout.extraWidth[nLine]), 0) : 0;
    const LONG stretchFirst = static_cast<LONG>(m_layout.firstJustifiedToken[nLine]);
    const LONG stretchLast = static_cast<LONG>(m_layout.lastJustifiedToken[nLine]);
    LONG blanks = 0;

    int nPiece = 0;
    const int nEntries = static_cast<int>(pLine->runSegmentChars.GetSize());
    const int nPieces = static_cast<int>(std::min<INT_PTR>(pLine->tokenCount, pLine->tokenClasses.GetSize()));
    for (int i = 0; i < nEntries; ++i) {
        SelectLineRunFont(pDC, pRun, pLine, i, 0.0);
        const LONG top = GetRunBaselineY(pRun, pLine) - bounds.top;
        const int nEntryPieces = static_cast<int>(pLine->runSegmentTokens[i]);
        for (int k = 0; k < nEntryPieces && nPiece < nPieces; ++k, ++nPiece) {
            const LONG kind = static_cast<LONG>(pLine->tokenClasses[nPiece]);
            const int count = kind == kWordPiece ? static_cast<int>(pLine->tokenLengths[nPiece]) : 1;
            for (int j = 0; j < count; ++j, ++nChar) {
                // Text typed in the middle may be placed before its kerning entries exist.
                if (kind == kWordPiece && nChar < m_charExtra.GetSize())
                    x += m_charExtra[nChar];
                StoreCharPoint(nChar, x - bounds.left, top, bInsert);
                if (kind == kWordPiece)
                    x += MeasureChars(pDC, pLine->wordStart + j, 1);
            }
            if (kind == kBlankPiece) {
                x += pRun->spaceWidth;
                if (pLine->justified) {
                    if (nPiece >= stretchFirst && nPiece < stretchLast)
                        x += slack / gaps + (blanks < slack % gaps ? 1 : 0);
                    ++blanks;
                }
            } else if (kind == kParagraphEndPiece) {
                x += MeasureChars(pDC, &kPlacementPilcrow, 1);
            } else if (kind == kTabPiece && bTabbed) {
                ++pLine->tabSegment;
                x = areaLeft + CComposedLine::EntryOf(pLine->tabSegmentStartX, pLine->tabSegment);
            } else if (kind == kTabPiece) {
                x = lineX + NextTabMultiple(x - lineX);
            }
            pLine->wordStart += count;
        }
        pLine->runSegment = i;
    }
    SwitchPlacementRun(pDC, pRun);
}

LONG COTTextBlock::AlignedBaseline(int nLine)
{
    CPoint point;
    GetLinePoint(point, nLine);
    return point.y;
}

void COTTextBlock::PlaceLineChars(CObjectView* /*pView*/, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine)
{
    CPoint origin;
    GetLineOrigin(origin, static_cast<int>(pRun->lineIndex));
    PlaceLinePieces(pDC, pRun, pLine, origin.y, FALSE, FALSE);
}

void COTTextBlock::PlaceLineCharsAligned(CObjectView* /*pView*/, CDC* pDC, CTextLayoutContext* pRun,
                                         CComposedLine* pLine)
{
    PlaceLinePieces(pDC, pRun, pLine, AlignedBaseline(static_cast<int>(pRun->lineIndex)), FALSE, FALSE);
}

void COTTextBlock::PlaceLineCharsInserted(CObjectView* /*pView*/, CDC* pDC, CTextLayoutContext* pRun,
                                          CComposedLine* pLine)
{
    PlaceLinePieces(pDC, pRun, pLine, GetLineTop(pRun), TRUE, FALSE);
}

void COTTextBlock::PlaceTabbedLineChars(CObjectView* /*pView*/, CDC* pDC, CTextLayoutContext* pRun,
                                        CComposedLine* pLine)
{
    PlaceLinePieces(pDC, pRun, pLine, AlignedBaseline(static_cast<int>(pRun->lineIndex)), FALSE, TRUE);
}

void COTTextBlock::PlaceTabbedLineCharsInserted(CObjectView* /*pView*/, CDC* pDC, CTextLayoutContext* pRun,
                                                CComposedLine* pLine)
{
    PlaceLinePieces(pDC, pRun, pLine, AlignedBaseline(static_cast<int>(pRun->lineIndex)), TRUE, TRUE);
}
