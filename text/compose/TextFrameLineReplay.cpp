// Replaying a stored line: its run segments and tokens are rebuilt from its stored character
// count (a tabbed line is measured again) so that one line can be drawn or written again without
// composing the frame.
#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/TextFrame.h"

namespace {

// Rebuilds the run segments, tokens, space before and justification of one line whose character
// count is already in the layout. Plain lines go through ReplayStoredLine, entered either where
// the context's cursor stands (ReplayLine) or at the line's stored start (ReplayLineAt); tabbed
// lines set up a line start and pass to ReplayTabbedChars. The context carries the line index,
// cursor, character position and current run, and the replay moves the last three on, so a replay
// from the cursor depends on where the one before left it.
constexpr WORD kReplayJustify = 8;
constexpr WORD kReplayJustifyAll = 16;

}  // namespace

// Sets cursor, position and run from lineIndex alone, whatever an earlier line left in the
// context. The callers have made sure that there is a story.
void CTextFrame::PositionAtLineStart(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    const CStory* pStory = GetStory();
    const int nPos = GetLineStart(static_cast<int>(pContext->lineIndex));
    pContext->charPos = nPos;
    MakeRunCurrent(pContext, pStory->GetRunIndex(nPos));
    pContext->selectedRun = pContext->runIndex;
    pContext->runStart = pStory->GetRunStart(nPos);
    pLine->firstRunStart = pContext->runStart;
    if (pContext->textStart != nullptr)
        pContext->cursor = pContext->textStart + nPos;
    pLine->lineStart = pContext->cursor;
}

void CTextFrame::ReplayStoredLine(CTextLayoutContext* pContext, CComposedLine* pLine, BOOL bFromLineStart)
{
    const CStory* pStory = GetStory();
    const int nLine = static_cast<int>(pContext->lineIndex);
    if (pStory == nullptr || nLine < 0 || nLine >= layout.GetLineCount())
        return;
    const int nChars = static_cast<int>(layout.lineCharCount[nLine]);
    // Up to here nothing has been changed, so a line index out of range or an empty line leaves
    // pLine and the context as they were.
    if (nChars == 0)
        return;
    const ParaFormat* pPara = pContext->paragraph;
    const WORD alignment = pPara != nullptr ? pPara->alignment : 1;
    pLine->justified = alignment == kReplayJustify || alignment == kReplayJustifyAll;
    const LONG first = LaysOutFlowLines() ? pContext->isBandParagraphStart : 0;
    pLine->spaceBefore = first && pPara != nullptr ? pPara->spaceBefore : 0;
    if (bFromLineStart)
        PositionAtLineStart(pContext, pLine);

    // One segment is open from the start with no characters in it. The three arrays grow together,
    // so one index serves them all.
    pLine->ClearRunSegments();
    pLine->runSegmentRuns.Add(static_cast<UINT>(pContext->runIndex));
    pLine->runSegmentChars.Add(0);
    pLine->runSegmentTokens.Add(0);
    BOOL bPreviousWord = FALSE;
    const INT_PTR nLastRun = pStory->runs.GetSize() - 1;
    for (int i = 0; i < nChars; ++i) {
        if (pContext->cursor == nullptr || *pContext->cursor == '\0')
            break;
        // The line's first character is already under the cursor when the line is replayed from
        // its stored start, or when the context says so.
        const BOOL bAtFirst = i == 0 && (bFromLineStart || pContext->firstCharPending);
        if (i == 0 && pContext->firstCharPending && !bFromLineStart)
            pContext->firstCharPending = 0;
        // Otherwise the cursor still stands on the character before, so it steps first and is read
        // afterwards.
        if (!bAtFirst) {
            ++pContext->cursor;
            ++pContext->charPos;
            if (*pContext->cursor == '\0')
                break;
        }
        const LONG nClass = GetCharClass(*pContext->cursor);
        const int nSegment = static_cast<int>(pLine->runSegment);
        const BOOL bWord = nClass == CComposedLine::kWordToken;
        // Word characters lengthen the last token, any other character is a token by itself: two
        // word characters, two others and one word character make four tokens. A segment still
        // without characters starts a new token too, which cuts a word in two where its run
        // changes.
        if (bWord && bPreviousWord && pLine->runSegmentChars[nSegment] > 0) {
            pLine->tokenLengths[pLine->tokenCount - 1] = pLine->tokenLengths[pLine->tokenCount - 1] + 1;
        } else {
            StartTokenOfLine(pLine, nClass);
        }
        bPreviousWord = bWord;
        pLine->runSegmentChars[nSegment] = pLine->runSegmentChars[nSegment] + 1;

        const CharFormat* pRun = pContext->run;
        // A run that starts at 10 with length 5 ends at position 14, as 14 - 10 equals 5 - 1. The
        // story's last run has none after it to open.
        const BOOL bRunEnds = pRun != nullptr && pContext->charPos - pContext->runStart == pRun->length - 1 &&
                              pContext->runIndex < nLastRun;
        // From the stored start the line's own last character never opens a segment.
        if (bRunEnds && (!bFromLineStart || i < nChars - 1)) {
            ++pLine->runSegment;
            pContext->runStart += pRun->length;
            MakeRunCurrent(pContext, static_cast<int>(pContext->runIndex) + 1);
            if (bFromLineStart)
                pContext->selectedRun = pContext->runIndex;
            pLine->runSegmentRuns.Add(static_cast<UINT>(pContext->runIndex));
            pLine->runSegmentChars.Add(0);
            pLine->runSegmentTokens.Add(0);
        }
    }
    // The cursor now stands on the last character replayed. A line that ends its paragraph stays
    // justified only under kReplayJustifyAll.
    if (pLine->justified && pContext->cursor != nullptr && *pContext->cursor == CStory::kParagraphEnd)
        pLine->justified = alignment == kReplayJustifyAll;
}

void CTextFrame::ReplayLine(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    ReplayStoredLine(pContext, pLine, FALSE);
}

void CTextFrame::ReplayLineAt(CTextLayoutContext* pContext, CComposedLine* pLine)
{
    ReplayStoredLine(pContext, pLine, TRUE);
}

void CTextFrame::ReplayTabbedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                  CComposedLine* pLine)
{
    LayoutLineStart(pContext, pLine);
    const ParaFormat* pPara = pContext->paragraph;
    pLine->spaceBefore = pContext->isParagraphStart && pPara != nullptr ? pPara->spaceBefore : 0;
    ReplayTabbedChars(pView, pDC, pContext, pLine);
}

void CTextFrame::ReplayTabbedLineAt(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                    CComposedLine* pLine)
{
    if (GetStory() == nullptr)
        return;
    PositionAtLineStart(pContext, pLine);
    // The cursor stands on the line's first character; the line starts there, its bounds those of
    // a plain frame.
    pContext->firstCharPending = 1;
    StartLine(pContext, pLine);
    const ParaFormat* pPara = pContext->paragraph;
    pLine->spaceBefore = pContext->isParagraphStart && pPara != nullptr ? pPara->spaceBefore : 0;
    ReplayTabbedChars(pView, pDC, pContext, pLine);
}
