// The token composer: characters join the line one token at a time, measured with GDI in the
// run's font; the break point is the line's state before each token.
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/RunScriptMetrics.h"
#include "model/TelvaDoc.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/Story.h"
#include "text/frame/TabbedBreakRecord.h"
#include "text/frame/TextFrame.h"

namespace {

// The next multiple of the tab width strictly beyond x.
LONG NextDefaultTab(LONG x, LONG width)
{
    // A width of zero or less would break the division, so the tab then leaves x where it is.
    if (width <= 0)
        return x;
    // With a width of 100, x = 250 gives 300, and x = 300 gives 400, because a tab that starts on
    // a stop goes to the next one. The product is formed in 64 bits and clamped before it narrows
    // to LONG.
    return CComposedLine::ClampToLine((static_cast<long long>(x) / width + 1) * width);
}

// An empty stretch measures 0 without asking the DC.
LONG ExtentOf(CDC* pDC, const char* text, int count)
{
    return count > 0 ? pDC->GetTextExtent(text, count).cx : 0;
}

// The word token at the end of the line's token arrays, while one is being built.
BOOL IsBuildingWord(const CComposedLine* pLine)
{
    // tokenEnded drops once a word character is added and rises with a tab, space or paragraph
    // end. A fresh run segment has no word to extend, even when the previous run stopped in
    // mid-word.
    return pLine->runSegmentStarted && !pLine->tokenEnded && pLine->tokenClass == CComposedLine::kWordToken &&
           pLine->tokenCount > 0;
}

int LastTokenLength(const CComposedLine* pLine)
{
    return pLine->tokenCount > 0 ? static_cast<int>(pLine->tokenLengths[pLine->tokenCount - 1]) : 0;
}

// The word being built, from its first character through the cursor.
LONG WordExtent(CDC* pDC, const CTextLayoutContext* pContext, const CComposedLine* pLine)
{
    // The token's length must already count the character under the cursor. For "cat" with the
    // cursor on the t, the length is 3 and measuring starts at cursor - 2.
    const int length = LastTokenLength(pLine);
    return ExtentOf(pDC, pContext->cursor - length + 1, length);
}

// The word being built, without the character under the cursor that ends it.
LONG FinishedWordExtent(CDC* pDC, const CTextLayoutContext* pContext, const CComposedLine* pLine)
{
    // Here the cursor is one past the word and the length leaves that character out. For "cat"
    // followed by a space, measuring starts at cursor - 3 and covers three characters.
    const int length = LastTokenLength(pLine);
    return ExtentOf(pDC, pContext->cursor - length, length);
}

}  // namespace

// A line the composers can add to: its run segment started by LayoutLineStart, a run current.
BOOL CTextFrame::CanCompose(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    // The character steps index the run segment arrays with runSegment unchecked, so a line that
    // fails this test must not reach them.
    return GetStory() != nullptr && pContext->run != nullptr && pContext->cursor != nullptr &&
           pLine->runSegment >= 0 && pLine->runSegment < pLine->runSegmentChars.GetSize() &&
           pLine->runSegment < pLine->runSegmentTokens.GetSize();
}

// Brings the story's per-character arrays up to the text length. They are not shrunk here, so
// their size can exceed the text and is no measure of it.
void CTextFrame::GrowCharArrays() const
{
    CStory* pStory = GetStory();
    if (pStory == nullptr)
        return;
    const INT_PTR length = pStory->GetTextLength();
    if (pStory->charKerning.GetSize() < length)
        pStory->charKerning.SetSize(length);
    if (pStory->charPositions.GetSize() < length)
        pStory->charPositions.SetSize(length);
}

void CTextFrame::SaveBreakPoint(CTextLayoutContext* pContext, CComposedLine* pLine, LineBreakRecord* pBreak)
{
    pBreak->Take(*pContext, *pLine);
}

// Moves to the next character to compose and returns FALSE at the end of the text. Between tokens
// the cursor rests on the last character composed, not on the next one.
BOOL CTextFrame::AdvanceComposerCursor(CTextLayoutContext* pContext) const
{
    if (pContext->cursor == nullptr || *pContext->cursor == '\0')
        return FALSE;
    // At the start the cursor already stands on an uncomposed character, so the first call spends
    // the flag instead of stepping. Without it the first character would be skipped.
    if (pContext->firstCharPending) {
        pContext->firstCharPending = 0;
    } else {
        // cursor and charPos move together; run ends are found from charPos while the text is read
        // through cursor.
        ++pContext->cursor;
        ++pContext->charPos;
    }
    return *pContext->cursor != '\0';
}

void CTextFrame::StartTokenOfLine(CComposedLine* pLine, LONG nClass) const
{
    pLine->StartPiece(nClass);
}

// At the end of a run the line goes on in a new run segment with the next run's font and metrics.
void CTextFrame::ChangeComposedRun(CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine, BOOL bMeasure,
                                   BOOL bAlwaysChangeFont)
{
    // The start moves on by the length of the finished run, so this must come before the next run
    // is made current.
    pContext->runStart += pContext->run->length;
    // The next character then takes the first-character path of ComposeLineChar and opens a token
    // of its own. A word "abcd" whose runs meet after "ab" becomes two word tokens of length 2.
    pLine->runSegmentStarted = 0;
    MakeRunCurrent(pContext, static_cast<int>(pContext->runIndex) + 1);
    pContext->selectedRun = pContext->runIndex;
    pLine->AddRunEntry(pContext->runIndex);
    // The cursor is still on the last character of the finished run. When that is a paragraph end,
    // the maxima are kept here before the next run can raise them, and a composing call that need
    // not change the font stops with font and leading untouched.
    const BOOL bOnParagraphEnd = *pContext->cursor == CStory::kParagraphEnd;
    if (bOnParagraphEnd) {
        pContext->paraEndAscent = pContext->maxAscent;
        pContext->paraEndDescent = pContext->maxDescent;
        if (!bMeasure && !bAlwaysChangeFont)
            return;
    }
    ChangeRunFont(pDC, pContext, 0.0);
    // TRUE when the finished run closed with a tab, space or paragraph end, so that the two runs
    // meet between tokens. In mid-word the boundary is marked invalid and its old numbers stay
    // unread here.
    const BOOL bBoundary = pLine->tokenEnded;
    // When composing, the boundary values are taken before the new run's leading, ascent and
    // descent are merged in, so they describe the line without that run.
    if (!bMeasure) {
        pContext->boundaryValid = bBoundary;
        if (bBoundary) {
            pContext->boundaryAscent = pContext->maxAscent;
            pContext->boundaryDescent = pContext->maxDescent;
            pContext->boundaryLeading = pContext->lineLeading;
        }
    }
    // The line with index 0 counts a reduced leading. Only a leading larger than the line's
    // present one is taken over, so a smaller run leaves both the leading and the changed flag
    // alone.
    const LONG leading = pContext->lineIndex == 0 ? CRunScriptMetrics::ThreeQuartersOf(pContext->run->leading)
                                                  : pContext->run->leading;
    if (leading > pContext->lineLeading) {
        pContext->lineLeading = leading;
        pContext->flowLeading = leading;
        pContext->flowLeadingChanged = 1;
    }
    // The measuring twin takes the boundary after the leading has grown.
    if (bMeasure) {
        pContext->boundaryValid = bBoundary;
        if (bBoundary) {
            pContext->boundaryAscent = pContext->maxAscent;
            pContext->boundaryDescent = pContext->maxDescent;
            pContext->boundaryLeading = pContext->lineLeading;
        }
    }
    // The maxima grow last; done earlier, they would leak the new run's height into the boundary
    // values above.
    pContext->maxAscent = std::max(pContext->maxAscent, GetRunAscent(pContext));
    pContext->maxDescent = std::max(pContext->maxDescent, GetRunDescent(pContext));
}

// One character of an untabbed line; TRUE when the composer stops after it.
BOOL CTextFrame::ComposeLineChar(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                 BOOL bPageNumbers)
{
    // At the end of the text the TRUE ends the caller's loop, with no token opened and no count
    // changed.
    if (!AdvanceComposerCursor(pContext))
        return TRUE;
    CStory* pStory = GetStory();
    const int nPos = static_cast<int>(pContext->charPos);
    // Clears what an earlier composition left for this character; only the pair kerning further
    // down sets it again.
    if (nPos >= 0 && nPos < pStory->charKerning.GetSize())
        pStory->charKerning[nPos] = 0;
    const char ch = *pContext->cursor;
    const LONG nClass = GetCharClass(ch);
    const LONG tabWidth = pStory->defaultTabWidth;
    const BYTE mark = pView != nullptr ? pView->GetParagraphMarkChar() : 0xB6;

    // The first character of a run segment is placed from penX alone, since whatever came before
    // it was measured in another font and is already part of penX.
    if (!pLine->runSegmentStarted) {
        switch (nClass) {
        case CComposedLine::kTabToken:
            pLine->penX = NextDefaultTab(pLine->penX, tabWidth);
            // A tab counts as used width, while the space and the paragraph mark below move only
            // penX and tokenEndX. Blanks at the end of a line therefore do not fill it: words
            // ending at 900 followed by a space of 50 leave usedWidth at 900 and penX at 950.
            pLine->tokenEndX = pLine->usedWidth = pLine->penX;
            break;
        case CComposedLine::kSpaceToken:
            pLine->penX = CComposedLine::AlongLine(pLine->penX, pContext->spaceWidth);
            pLine->tokenEndX = pLine->penX;
            break;
        case CComposedLine::kParagraphEndToken:
            pLine->penX = CComposedLine::AlongLine(pLine->penX, ExtentOf(pDC, reinterpret_cast<const char*>(&mark), 1));
            pLine->tokenEndX = pLine->penX;
            break;
        default: {
            // The field is recognised only on the first character of its run, where the width of
            // the whole number text stands in for that one character.
            const BOOL bField = pContext->run != nullptr && (pContext->run->effects & CharFormat::kPageNumberField) &&
                                pContext->charPos == pContext->runStart;
            const CTelvaDoc* pDoc = pView != nullptr ? pView->GetDocument() : nullptr;
            // Without a view there is no number to show. An exporting view shows it in every case,
            // other views only when the document is not in master mode.
            const BOOL bShowsNumber =
                pView != nullptr && (pView->IsRenderingExport() || pDoc == nullptr || !pDoc->m_bMasterMode);
            if (bPageNumbers && bField && bShowsNumber) {
                const CString number = GetPageNumberText(pView);
                pLine->pendingWidth = ExtentOf(pDC, number, number.GetLength());
            } else {
                pLine->pendingWidth = ExtentOf(pDC, pContext->cursor, 1);
            }
            // While a word grows, penX stays at its start and pendingWidth holds its width; the
            // two are joined when the word or the run ends.
            pLine->tokenEndX = pLine->usedWidth = CComposedLine::AlongLine(pLine->penX, pLine->pendingWidth);
            break;
        }
        }
        // The width of a tab, space or mark is already in penX. A pending width left over would be
        // added a second time at the run change below.
        if (nClass != CComposedLine::kWordToken)
            pLine->pendingWidth = 0;
        pLine->tokenEnded = nClass != CComposedLine::kWordToken;
        pLine->runSegmentStarted = 1;
        StartTokenOfLine(pLine, nClass);
    } else {
        // Must be read before StartTokenOfLine, which changes the token class and count it depends
        // on.
        const BOOL bWord = IsBuildingWord(pLine);
        switch (nClass) {
        case CComposedLine::kTabToken:
            if (bWord) {
                // The tab ends the word, so the word is measured without it. With penX 100, a word
                // of 130 and tabs every 200, usedWidth becomes 230 and penX goes to 400.
                pLine->pendingWidth = FinishedWordExtent(pDC, pContext, pLine);
                pLine->usedWidth = CComposedLine::AlongLine(pLine->penX, pLine->pendingWidth);
                pLine->penX = NextDefaultTab(pLine->usedWidth, tabWidth);
            } else if (pLine->tokenClass == CComposedLine::kTabToken) {
                // After another tab, penX moves on by one full tab width, for example from 400 to
                // 600.
                pLine->penX = CComposedLine::AlongLine(pLine->penX, tabWidth);
            } else {
                pLine->penX = NextDefaultTab(pLine->penX, tabWidth);
            }
            pLine->tokenEndX = pLine->usedWidth = pLine->penX;
            break;
        case CComposedLine::kSpaceToken:
        case CComposedLine::kParagraphEndToken:
            // Only an open word still has width to add; after a blank, penX is already up to date.
            if (bWord) {
                pLine->penX = CComposedLine::AlongLine(pLine->penX, FinishedWordExtent(pDC, pContext, pLine));
                pLine->usedWidth = pLine->penX;
            }
            pLine->penX = CComposedLine::AlongLine(pLine->penX, nClass == CComposedLine::kSpaceToken
                                                     ? pContext->spaceWidth
                                                     : ExtentOf(pDC, reinterpret_cast<const char*>(&mark), 1));
            pLine->tokenEndX = pLine->penX;
            break;
        default:
            break;
        }
        // These classes are tokens of one character each: two spaces in a row give two tokens, and
        // each ends the composing call.
        if (nClass != CComposedLine::kWordToken) {
            StartTokenOfLine(pLine, nClass);
            pLine->pendingWidth = 0;
            pLine->tokenEnded = 1;
        } else if (bWord) {
            // The length grows first because WordExtent reads it. The word is then measured afresh
            // as a whole, not by adding the width of one character.
            pLine->tokenLengths[pLine->tokenCount - 1] = pLine->tokenLengths[pLine->tokenCount - 1] + 1;
            pLine->pendingWidth = WordExtent(pDC, pContext, pLine);
            if (pContext->run != nullptr && pContext->run->kerning) {
                // An open word has at least one earlier character in this run segment, so
                // cursor[-1] lies inside the word.
                const int kern = pStory->GetKernAmount(static_cast<BYTE>(pContext->cursor[-1]),
                                                       static_cast<BYTE>(ch), *pContext);
                if (nPos >= 0 && nPos < pStory->charKerning.GetSize())
                    pStory->charKerning[nPos] = kern;
                pLine->pendingWidth = CComposedLine::AlongLine(pLine->pendingWidth, kern);
            }
            pLine->tokenEndX = pLine->usedWidth = CComposedLine::AlongLine(pLine->penX, pLine->pendingWidth);
        } else {
            // A word character after a blank opens a new word at penX and lowers tokenEnded, which
            // keeps the loop going until the word ends.
            StartTokenOfLine(pLine, nClass);
            pLine->pendingWidth = ExtentOf(pDC, pContext->cursor, 1);
            pLine->tokenEnded = 0;
            pLine->tokenEndX = pLine->usedWidth = CComposedLine::AlongLine(pLine->penX, pLine->pendingWidth);
        }
    }
    // Counted before the run change, which moves runSegment on; otherwise the character would be
    // credited to the next run's segment.
    const int nSegment = static_cast<int>(pLine->runSegment);
    pLine->runSegmentChars[nSegment] = pLine->runSegmentChars[nSegment] + 1;

    // True on the last character of a run that has a successor. With runStart 10 and length 5 it
    // holds at charPos 14. The part of a word already measured goes into penX, as the rest will be
    // measured in the next run's font.
    if (pContext->run != nullptr && pContext->charPos - pContext->runStart == pContext->run->length - 1 &&
        pContext->runIndex < pStory->runs.GetSize() - 1) {
        pLine->penX = CComposedLine::AlongLine(pLine->penX, pLine->pendingWidth);
        pLine->pendingWidth = 0;
        ChangeComposedRun(pDC, pContext, pLine, FALSE, FALSE);
    }
    // Besides the end of a token, a full line stops the step, so a word wider than the line is not
    // composed to its end in one call.
    return pLine->tokenEnded || *pContext->cursor == CStory::kParagraphEnd ||
           pLine->usedWidth >= pLine->availableWidth;
}

// One token's characters, composed until the character step reports the token's end; nCharMode
// is the step's mode: page numbers or not on a plain line, compose or measure on a tabbed one.
void CTextFrame::ComposeTokenChars(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                   CComposedLine* pLine, BOOL bTabbed, int nCharMode)
{
    // On refusal the line and cursor stay unchanged, so a caller that loops must not count on
    // progress.
    if (!CanCompose(pContext, pLine))
        return;
    // The character step skips positions outside the kerning array, so the arrays must cover the
    // text before the loop starts.
    GrowCharArrays();
    if (bTabbed) {
        while (!ComposeTabbedChar(pView, pDC, pContext, pLine, nCharMode)) {
        }
    } else {
        while (!ComposeLineChar(pView, pDC, pContext, pLine, nCharMode)) {
        }
    }
}

void CTextFrame::ComposeToken(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine)
{
    ComposeTokenChars(pView, pDC, pContext, pLine, FALSE, TRUE);
}

// Composes like ComposeToken, but page number fields are measured by their own characters instead
// of the number shown.
void CTextFrame::ComposeTokenMeasure(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                     CComposedLine* pLine)
{
    ComposeTokenChars(pView, pDC, pContext, pLine, FALSE, FALSE);
}

BOOL CTextFrame::HasSpaceInRange(const CTextLayoutContext* pContext, const CComposedLine* pLine) const
{
    return pLine->HasBlankThrough(pContext->cursor);
}

// A story with no runs or a single run counts as uniform, as does one without a story.
BOOL CTextFrame::HasUniformLeading() const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr || pStory->runs.GetSize() <= 1)
        return TRUE;
    const LONG leading = static_cast<const CharFormat*>(pStory->runs[0])->leading;
    for (INT_PTR i = 1; i < pStory->runs.GetSize(); ++i) {
        if (static_cast<const CharFormat*>(pStory->runs[i])->leading != leading)
            return FALSE;
    }
    return TRUE;
}

// Compares the runs from the one holding the paragraph's start to the one holding its end. For
// runs 2 to 4, the leadings of 3 and 4 are held against that of 2, and a run shared with a
// neighbouring paragraph counts too.
BOOL CTextFrame::ParaHasUniformLeading(int nPos) const
{
    const CStory* pStory = GetStory();
    if (pStory == nullptr || pStory->runs.GetSize() <= 1)
        return TRUE;
    const int nStart = pStory->GetParagraphStart(nPos);
    const int nEnd = pStory->FindParagraphEnd(nPos);
    const int nFirst = pStory->GetRunIndex(nStart);
    const int nLast = pStory->GetRunIndex(nEnd);
    const LONG leading = static_cast<const CharFormat*>(pStory->runs[nFirst])->leading;
    for (int i = nFirst + 1; i <= nLast && i < pStory->runs.GetSize(); ++i) {
        if (static_cast<const CharFormat*>(pStory->runs[i])->leading != leading)
            return FALSE;
    }
    return TRUE;
}
