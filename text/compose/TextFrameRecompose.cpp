// Recomposing after typing: only the paragraph the caret stands in is composed again, from its
// line (or the line before, so that a word can move up); when that paragraph ends where it
// ended before, every later line is kept as it was, else later lines move by the difference
// and those that no longer fit go to the next frame.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <memory>

#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TabbedBreakRecord.h"
#include "text/frame/TextEditState.h"

namespace {

// Puts one typed character into the story and composes its paragraph again, or composes everything
// from the caret's line on. For typing, RecomposeEditedLines lets InsertPendingChar fix the range
// and remove its stored lines, has RecomposeOneInsertedLine store them anew one by one, and calls
// MoveFollowingLines for those below when they have to move. RecomposeFromEditLine runs
// ComposeLines from the caret's line instead and then settles where the caret goes.
// HandOverAfterTyping derives the next frame's first character from lastChar, so lastChar has to
// be final before that call.
BOOL RecomposeStartsDropCap(const CTextLayoutContext* pContext)
{
    return pContext->isParagraphStart && pContext->dropCapActive && pContext->dropCapLinesDone == 0 &&
           pContext->paragraph != nullptr && pContext->paragraph->dropCapLines != 0;
}

// The width is tested after a token has been added, so the last token may reach past the available
// width. That is why both loops below save a break point before each token.
BOOL RecomposeLineGoesOn(const CTextLayoutContext* pContext, const CComposedLine* pLine, LONG usedWidth)
{
    const char c = *pContext->cursor;
    return c != CStory::kParagraphEnd && c != '\0' && usedWidth < pLine->availableWidth && pLine->breakFlag == 0;
}

}  // namespace

// Returns how many paragraphs have to be composed and leaves the context and pLine ready for the
// first line. What is needed of the old text and layout is read before the character goes in and
// the lines are removed.
int CTextFrame::InsertPendingChar(CDC* pDC, CObjectView* pView, CTextLayoutContext* pContext, CComposedLine* pLine,
                                  int nLine, CPoint& point, int& kind, LONG& limitY, BOOL& moreLines)
{
    CStory* pStory = GetStory();
    const int lines = layout.GetLineCount();
    const int line = std::max(0, std::min(nLine, lines - 1));
    // A word typed into a line that continues a paragraph may now fit on the line before.
    const int start = line > 0 && !IsParagraphStartLine(line) ? line - 1 : line;
    const int last = std::max(GetParaLastLine(line), line);
    moreLines = last < lines - 1;
    CRect text;
    GetTextRect(text);
    // This is the bottom of the edited paragraph before typing. The caller subtracts it from the
    // new bottom to learn how far the later lines move.
    limitY = moreLines ? GetLineOriginAt(last).y + static_cast<LONG>(layout.lineDescent[last]) : text.bottom;
    kind = editState->pendingChar == CStory::kParagraphEnd ? 2 : 1;

    int paragraphs = 0;
    for (int i = start; i <= last; ++i) {
        const int end = GetLineStart(i) + static_cast<int>(layout.lineCharCount[i]) - 1;
        if (end >= 0 && end < pStory->GetTextLength() && pStory->text[end] == CStory::kParagraphEnd)
            ++paragraphs;
    }
    // A paragraph that goes on into the next frame counts too, as does the one a typed end makes.
    const int lastEnd = GetLineStart(last) + static_cast<int>(layout.lineCharCount[last]) - 1;
    if (lastEnd < 0 || lastEnd >= pStory->GetTextLength() || pStory->text[lastEnd] != CStory::kParagraphEnd)
        ++paragraphs;
    if (editState->pendingChar == CStory::kParagraphEnd)
        ++paragraphs;
    // Read while the old line still exists; it becomes runningY and lineY below, so the new lines
    // start at the same height.
    const LONG top = GetLineTop(start);

    // The typed character's entry goes in with it, so the positions of the recomposed
    // characters are overwritten in place; inserting them one by one would move the rest of a
    // long story's positions once a character.
    InsertPendingIntoStory(TRUE);
    // Stands between the insertion and the removal: the context needs the text with the new
    // character, but also the old entry of the line it starts from.
    InitDrawContext(pDC, pView, pContext, pLine, start);
    point = GetLineOrigin(pContext);
    RemoveLayoutLines(start, last - start + 1);
    pLine->runningY = top;
    pLine->lineY = top;
    return paragraphs;
}

// Composes and stores one line. FALSE means that a drop capital was placed and no line stored, so
// the caller comes round again without counting a paragraph or advancing.
BOOL CTextFrame::RecomposeOneInsertedLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                          CComposedLine* pLine, LineBreakRecord* pBreak, TabbedBreakRecord* pTabbed)
{
    if (RecomposeStartsDropCap(pContext)) {
        PlaceDropCap(pDC, pContext, pLine, 0.0, TRUE);
        return FALSE;
    }
    const BOOL tabbed = pContext->isTabbedLine != 0;
    InsertLineStart(pContext, pLine);
    if (tabbed) {
        // The start of the first segment is taken off the used width before the comparison: a used
        // width of 1500 with a start of 300 counts as 1200.
        do {
            SaveTabbedBreakPoint(pContext, pLine, pTabbed);
            ComposeTabbedToken(pView, pDC, pContext, pLine);
        } while (RecomposeLineGoesOn(pContext, pLine, pLine->usedWidth - pLine->FirstSegmentStartX()));
        FinishInsertedTabbedLine(pDC, pContext, pLine, pTabbed);
        StoreTabbedLineCharPositions(pView, pDC, pContext, pLine);
    } else {
        do {
            SaveBreakPoint(pContext, pLine, pBreak);
            ComposeToken(pView, pDC, pContext, pLine);
        } while (RecomposeLineGoesOn(pContext, pLine, pLine->usedWidth));
        FinishInsertedLine(pDC, pContext, pLine, pBreak);
        StoreLineCharPositions(pView, pDC, pContext, pLine);
    }
    // Finishing may end the line before the last token composed, so the cursor goes back to the
    // recorded line end and charPos is derived from it again.
    if (pLine->lineEnd != nullptr)
        pContext->cursor = pLine->lineEnd;
    pContext->charPos = static_cast<LONG>(pContext->cursor - pContext->textStart);
    return TRUE;
}

// Returns the first line composed in x and the last line affected in y. toEnd is only ever set to
// TRUE on this path, so the caller has to start it at FALSE.
CPoint CTextFrame::RecomposeEditedLines(CObjectView* pView, LONG& eraseBottom, BOOL& linesFollow, BOOL& toEnd)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState || !pView || layout.GetLineCount() == 0) {
        // The typed character enters the story even when nothing can be composed; otherwise it
        // would be missing from the text.
        InsertPendingIntoStory(TRUE);
        return CPoint(0, 0);
    }
    // A view that already had a measuring DC keeps it: the flag limits the SetMeasureDC(0) calls
    // below to a DC asked for here.
    const BOOL bOwnMeasureDC = pView->GetMeasureDC() == nullptr;
    if (bOwnMeasureDC)
        pView->SetMeasureDC(1);
    CDC* pDC = pView->GetMeasureDC();
    if (!pDC) {
        InsertPendingIntoStory(TRUE);
        return CPoint(0, 0);
    }
    if (HasDropCapAtCaret()) {
        // A drop capital's entries are placed by the full pass: the whole frame is composed.
        InsertPendingIntoStory(TRUE);
        if (bOwnMeasureDC)
            pView->SetMeasureDC(0);
        ComposeFrameLines(pView);
        toEnd = TRUE;
        linesFollow = FALSE;
        return CPoint(0, std::max(layout.GetLineCount() - 1, 0));
    }
    CTextLayoutContext* pContext = new CTextLayoutContext;
    auto pLine = std::make_unique<CComposedLine>();
    auto pBreak = std::make_unique<LineBreakRecord>();
    auto pTabbed = std::make_unique<TabbedBreakRecord>();
    CPoint origin;
    int kind = 1;
    int paragraphsLeft = InsertPendingChar(pDC, pView, pContext, pLine.get(), editState->caretLine, origin, kind,
                                           eraseBottom, linesFollow);
    CRect text;
    GetTextRect(text);
    const LONG textBottom = text.bottom - textInsets.bottom;
    const int first = pContext->lineIndex;
    int last = first;
    BOOL atTextEnd = FALSE;
    // Composing ends when the paragraphs are done or another line has no room. With a text bottom
    // of 5000 and a leading of 240, a line may start at 4700 but not at 4760.
    while (paragraphsLeft > 0 && pLine->runningY + pContext->lineLeading < textBottom) {
        const BOOL stored = RecomposeOneInsertedLine(pView, pDC, pContext, pLine.get(), pBreak.get(), pTabbed.get());
        last = pContext->lineIndex;
        if (!stored)
            continue;
        // The cursor still stands on the stored line's last character, so this has to be tested
        // before the context advances to the next line.
        if (*pContext->cursor == CStory::kParagraphEnd)
            --paragraphsLeft;
        // The order matters: cursor[1] may be read only when the cursor is not already on the
        // terminator.
        if (pContext->cursor[0] == '\0' || pContext->cursor[1] == '\0') {
            atTextEnd = TRUE;
            break;
        }
        AdvanceInsertedLine(pDC, pContext);
        if (pContext->isTabbedLine)
            EndTabbedLine(pContext, pLine.get());
        else
            EndLine(pContext, pLine.get());
    }
    const int following = last + 1;
    if (linesFollow) {
        const LONG newBottom = GetLineOriginAt(last).y + static_cast<LONG>(layout.lineDescent[last]);
        // With the same bottom as before, the later lines stay in place and the frame simply holds
        // one character more. Otherwise they move by the difference: an old bottom of 2400 and a
        // new one of 2640 give 240. A typed paragraph end takes that way even when the difference
        // is 0.
        if (newBottom == eraseBottom && kind == 1)
            ++lastChar;
        else
            last = MoveFollowingLines(following, newBottom - eraseBottom, textBottom, toEnd);
    } else if (paragraphsLeft < 1 || atTextEnd) {
        lastChar = atTextEnd ? pStory->GetTextLength() - 1 : lastChar + 1;
    } else {
        // The room ran out before the paragraphs were done, so the frame's text ends where
        // composing stopped.
        lastChar = pContext->charPos;
    }
    FitCharArrays(*pStory);
    HandOverAfterTyping();
    EndComposition(pDC, pContext);
    if (bOwnMeasureDC)
        pView->SetMeasureDC(0);
    return CPoint(first, last);
}

// Shifts the stored lines and the y of their characters without composing them again; delta is
// negative when the paragraph became shorter. Returns the last line kept, or nFirst - 1 when none
// is.
int CTextFrame::MoveFollowingLines(int nFirst, LONG delta, LONG textBottom, BOOL& toEnd)
{
    CStory* pStory = GetStory();
    toEnd = TRUE;
    const int start = GetLineStart(nFirst);
    int last = nFirst - 1;
    int chars = 0;
    for (int i = nFirst; i < layout.GetLineCount(); ++i) {
        const LONG baseline = GetLineOriginAt(i).y;
        if (baseline + static_cast<LONG>(layout.lineDescent[i]) >= textBottom) {
            RemoveLayoutLinesFrom(i);
            break;
        }
        layout.lineBottom[i] += delta;
        chars += static_cast<int>(layout.lineCharCount[i]);
        last = i;
    }
    // The positions may be fewer than the kept lines count: a start of 120 with 80 characters
    // would reach 200, but an array of 190 entries stops the loop at 190.
    const int end = std::min<int>(start + chars, static_cast<int>(pStory->charPositions.GetSize()));
    for (int i = start; i < end; ++i)
        pStory->charPositions[i].y += delta;
    // With no line kept, chars is 0 and lastChar becomes the character just before nFirst.
    lastChar = start + chars - 1;
    return std::max(last, nFirst - 1);
}

// Does nothing for the last frame or for one the story does not list. In a story of 500 characters
// a lastChar of 319 gives the next frame 320 as its first character, while 499 empties the frames
// after this one.
void CTextFrame::HandOverAfterTyping()
{
    CStory* pStory = GetStory();
    const int index = pStory->GetFrameIndex(this);
    const LONG length = pStory->GetTextLength();
    if (index < 0 || index >= pStory->GetFrameCount() - 1)
        return;
    if (lastChar >= length - 1) {
        EmptyFollowingFrames();
        return;
    }
    if (StoryFrameEntry* pEntry = pStory->GetFrameEntry(index + 1))
        if (pEntry->frame)
            pEntry->frame->firstChar = std::min<LONG>(lastChar + 1, length - 1);
}

BOOL CTextFrame::HasDropCapAtCaret()
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return FALSE;
    const int record = ParaRecordAt(*pStory, editState->caretIndex, nullptr);
    // A record index past the paragraph table counts as having no drop capital.
    return record < pStory->paragraphs.GetSize() &&
           static_cast<const ParaFormat*>(pStory->paragraphs[record])->dropCapLines != 0;
}

// ---- The redraw from the edit line ----------------------------------------------------------------

CPoint CTextFrame::RecomposeFromEditLine(CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState || !pView || layout.GetLineCount() == 0)
        return CPoint(0, 0);
    const BOOL bOwnMeasureDC = pView->GetMeasureDC() == nullptr;
    if (bOwnMeasureDC)
        pView->SetMeasureDC(1);
    CDC* pDC = pView->GetMeasureDC();
    if (!pDC)
        return CPoint(0, 0);
    CTextLayoutContext* pContext = new CTextLayoutContext;
    auto pLine = std::make_unique<CComposedLine>();
    auto pBreak = std::make_unique<LineBreakRecord>();
    auto pTabbed = std::make_unique<TabbedBreakRecord>();
    // There is at least one line here, so the caret's line can be clamped to a valid index.
    const int line = std::max(0, std::min<int>(editState->caretLine, layout.GetLineCount() - 1));
    InitDrawContext(pDC, pView, pContext, pLine.get(), line);
    pLine->runningY = GetLineTop(line);
    pLine->lineY = pLine->runningY;
    const int first = pContext->lineIndex;
    ComposeLines(pView, pDC, pContext, pLine.get(), pBreak.get(), pTabbed.get(), 0.0);
    // The context's line index can lie past the stored lines after composing, so it is capped
    // before it serves as the last line.
    const int last = std::min<int>(pContext->lineIndex, layout.GetLineCount() - 1);
    // Lines of before past the new last one would still be read as the frame's.
    RemoveLayoutLinesFrom(last + 1);
    lastChar = pContext->charPos;
    FitCharArrays(*pStory);
    EndComposition(pDC, pContext);
    if (bOwnMeasureDC)
        pView->SetMeasureDC(0);
    FollowEditLineRecomposition(pView);
    return CPoint(first, last);
}

// The caret stays in this frame when it lies before lastChar, or on it at the very end of the
// story. Otherwise editing is to go on in the next frame: a caret at 320 with lastChar 319 asks
// for position 320, and the minimum keeps that position within the text length.
void CTextFrame::FollowEditLineRecomposition(CObjectView* pView)
{
    CStory* pStory = GetStory();
    const int length = pStory->GetTextLength();
    const LONG caret = editState->caretIndex;
    const int index = pStory->GetFrameIndex(this);
    const BOOL hasNext = index >= 0 && index < pStory->GetFrameCount() - 1;
    if (caret < lastChar || (caret == lastChar && caret == length - 1)) {
        // The caret stays where it is; the frame shows it still.
        SetCaretIndex(caret);
        CPoint point;
        GetCaretPoint(point, pView);
        pView->SetEditCaretPos(point);
        HandOverAfterTyping();
    } else if (hasNext) {
        pView->RequestLinkedFrameEdit(this, index + 1, std::min<int>(length, lastChar + 1));
    }
}
