// Where every character of a composed line is drawn, stored in the story's position array
// (relative to the frame's top-left corner) for drawing, caret and export to read.
#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace {

// A paragraph end advances x by the width of this glyph in the font of its run segment.
constexpr char kPilcrow = static_cast<char>(0xB6);

// Justification of an untabbed line: e twips more for every stretched space and one twip more
// still for the first r spaces of the line.
struct SpaceStretch {
    // An extra width of 10 over 4 stretched spaces gives each = 2 and remainder = 2, so they get
    // 3, 3, 2 and 2 twips. first and last are token indexes, with last itself outside the
    // stretched range.
    BOOL active = FALSE;
    UINT each = 0;
    UINT remainder = 0;
    UINT counted = 0;
    UINT first = 0;
    UINT last = 0;
};

LONG UnitValue(const CUIntArray& values, int n)
{
    // An index outside the array reads as 0, so a tab beyond the stored segment starts gets offset
    // 0 from the left edge.
    return n >= 0 && n < values.GetSize() ? static_cast<LONG>(values[n]) : 0;
}

}  // namespace

// Walks the line's run segments, their tokens and the characters of words with three cursors: i
// indexes the story's text, x is the pen position and pLine->wordStart points at the current
// token's text. With bInsert the positions are added and later entries shift up; otherwise
// existing entries are overwritten. On return the context may already hold the next run and its
// font.
void CTextFrame::PlaceLineChars(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                BOOL bInsert, BOOL bTabbed, BOOL bPageNumbers)
{
    CStory* pStory = GetStory();
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (pStory == nullptr || pLine->lineStart == nullptr || pContext->textStart == nullptr || nLine < 0 ||
        nLine >= layout.GetLineCount())
        return;
    const CPoint origin = m_rcBounds.TopLeft();
    if (!bInsert) {
        pLine->lineY = layout.lineBottom[nLine];
        // The positions of the whole text have their places before any is set.
        if (pStory->charPositions.GetSize() < pStory->GetTextLength())
            pStory->charPositions.SetSize(pStory->GetTextLength());
    }
    pLine->wordStart = pLine->lineStart;
    // lineStart and textStart must point into the same buffer, since their difference is the index
    // of the line's first character.
    int i = static_cast<int>(pLine->lineStart - pContext->textStart);
    const LONG tabWidth = pStory->defaultTabWidth;
    const LONG lineX = layout.lineX[nLine];
    CRect text;
    GetTextRect(text);
    const LONG leftEdge = text.left + textInsets.left;

    SpaceStretch stretch;
    LONG x = lineX;
    // Tabbed lines take x from the stored segment starts, so justification is switched off for
    // them.
    if (bTabbed) {
        pLine->runSegment = 0;
        pLine->tabSegment = 0;
        pLine->justified = 0;
        x = CComposedLine::AlongLine(leftEdge, UnitValue(pLine->tabSegmentStartX, 0));
    } else {
        const UINT spaces = layout.spaceCount[nLine];
        // A justified line without spaces has nothing to stretch and would divide by zero, so its
        // flag is cleared instead.
        if (pLine->justified && spaces != 0) {
            const UINT extra = layout.extraWidth[nLine];
            stretch.active = TRUE;
            stretch.each = extra / spaces;
            stretch.remainder = extra % spaces;
            stretch.first = layout.firstJustifiedToken[nLine];
            stretch.last = layout.lastJustifiedToken[nLine];
        } else {
            pLine->justified = 0;
        }
    }

    auto place = [&](LONG px, LONG py) {
        const CPoint point(px - origin.x, py - origin.y);
        if (bInsert) {
            pStory->charPositions.InsertAt(i, point);
        } else {
            // Keeps the write in range when i has passed the length the array was sized to.
            if (i >= pStory->charPositions.GetSize())
                pStory->charPositions.SetSize(i + 1);
            pStory->charPositions[i] = point;
        }
        ++i;
    };

    const CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : nullptr;
    // In master mode the view places the field's own characters; an export shows the number in
    // either mode.
    const BOOL bShowsNumber =
        bPageNumbers && pView != nullptr && (pView->IsRenderingExport() || pDoc == nullptr || !pDoc->m_bMasterMode);
    const int nSegments = static_cast<int>(pLine->runSegmentRuns.GetSize());
    UINT t = 0;
    for (int k = 0; k < nSegments; ++k) {
        // The segment's font must be selected before any of its widths are measured.
        SetLineRunFont(pDC, pContext, pLine, k, 0.0);
        const LONG y = GetRunTextTop(pContext, pLine);
        const UINT segmentTokens = static_cast<UINT>(UnitValue(pLine->runSegmentTokens, k));
        if (bShowsNumber && pContext->run != nullptr && (pContext->run->effects & CharFormat::kPageNumberField) &&
            segmentTokens > 0) {
            // The whole field gets one position and moves the text on by one character, while t
            // skips all its tokens. x advances by the width of the number shown, not of the stored
            // text.
            place(x, y);
            const CString number = GetPageNumberText(pView);
            x = CComposedLine::AlongLine(x, pDC->GetTextExtent(number, number.GetLength()).cx);
            ++pLine->wordStart;
            t += segmentTokens;
            continue;
        }
        for (UINT j = t; j < t + segmentTokens && j < static_cast<UINT>(pLine->tokenClasses.GetSize()); ++j) {
            const LONG nClass = static_cast<LONG>(pLine->tokenClasses[j]);
            const int length = static_cast<int>(pLine->tokenLengths[j]);
            switch (nClass) {
            case CComposedLine::kWordToken:
                for (int c = 0; c < length; ++c) {
                    // Kerning is applied before the character is placed, so an entry moves its own
                    // character as well as those after it; an index beyond the array counts as 0.
                    const int kern = i < pStory->charKerning.GetSize() ? pStory->charKerning[i] : 0;
                    x = CComposedLine::AlongLine(x, kern);
                    const LONG w = pDC->GetTextExtent(pLine->wordStart + c, 1).cx;
                    place(x, y);
                    x = CComposedLine::AlongLine(x, w);
                }
                break;
            case CComposedLine::kSpaceToken:
                place(x, y);
                x = CComposedLine::AlongLine(x, pContext->spaceWidth);
                if (stretch.active && stretch.first <= j && j < stretch.last) {
                    x = CComposedLine::AlongLine(x, stretch.each);
                    if (stretch.counted < stretch.remainder)
                        x = CComposedLine::AlongLine(x, 1);
                }
                // Every space token is counted, even outside the stretched range, so the odd twip
                // goes by a space's place in the line.
                ++stretch.counted;
                break;
            case CComposedLine::kParagraphEndToken: {
                const LONG w = pDC->GetTextExtent(&kPilcrow, 1).cx;
                place(x, y);
                x = CComposedLine::AlongLine(x, w);
                break;
            }
            case CComposedLine::kTabToken:
                place(x, y);
                if (bTabbed) {
                    ++pLine->tabSegment;
                    x = CComposedLine::AlongLine(
                        leftEdge, UnitValue(pLine->tabSegmentStartX, static_cast<int>(pLine->tabSegment)));
                } else if (tabWidth > 0) {
                    // The next stop lies strictly ahead: with a width of 720, an offset of 800
                    // goes to 1440, and so does one of exactly 720. A width of 0 or less leaves x
                    // alone, which also keeps zero out of the division.
                    const long long fromLineStart = static_cast<long long>(x) - lineX;
                    x = CComposedLine::AlongLine(lineX, (fromLineStart / tabWidth + 1) * tabWidth);
                }
                break;
            default:
                break;
            }
            pLine->wordStart += length;
        }
        t += segmentTokens;
    }

    // A line that ends its run hands the next run to the next line.
    const CharFormat* pRun = pContext->run;
    const int nLastChar = i - 1;
    // A run starting at 10 with length 5 ends at character 14, as 14 - 10 + 1 = 5. The story's
    // last run has no successor and stays current.
    if (pRun != nullptr && pRun->length == nLastChar - pContext->runStart + 1 &&
        pContext->runIndex < pStory->runs.GetSize() - 1) {
        // runStart moves by the old run's length before MakeRunCurrent switches runs; the font and
        // script metrics come after, as they belong to the new run.
        pContext->runStart += pRun->length;
        MakeRunCurrent(pContext, static_cast<int>(pContext->runIndex) + 1);
        pContext->selectedRun = pContext->runIndex;
        ChangeRunFont(pDC, pContext, 0.0);
        SetRunScriptMetrics(pContext);
    }
}

void CTextFrame::InsertLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                         CComposedLine* pLine)
{
    PlaceLineChars(pView, pDC, pContext, pLine, TRUE, FALSE, FALSE);
}

// Of the four entry points, only this one lets a page number field take the width of the number
// shown.
void CTextFrame::StoreLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                        CComposedLine* pLine)
{
    PlaceLineChars(pView, pDC, pContext, pLine, FALSE, FALSE, TRUE);
}

void CTextFrame::InsertTabbedLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                               CComposedLine* pLine)
{
    PlaceLineChars(pView, pDC, pContext, pLine, TRUE, TRUE, FALSE);
}

// Overwrites positions in place, and page number fields are placed by their stored characters.
void CTextFrame::StoreTabbedLineCharPositions(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                              CComposedLine* pLine)
{
    PlaceLineChars(pView, pDC, pContext, pLine, FALSE, TRUE, FALSE);
}
