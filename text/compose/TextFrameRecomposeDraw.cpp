// The redraw after typing, on the edit state's off-screen DC: the recomposed lines are erased
// and drawn again, down to where the edited paragraph ended before, or to the text's bottom when
// later lines moved; then the chain and the caret follow.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <memory>

#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/Story.h"
#include "text/frame/StoryFrameEntry.h"
#include "text/frame/TextEditState.h"

// Recomposes after a typed character, repaints the lines concerned and then brings the next frame
// and the caret up to date. DrawEditedText hands the line range, erase limit and flags from
// RecomposeEditedLines to DrawRecomposedLines, which fills the area white and draws the stored
// lines by replaying them. FinishTypingRedraw compares lastChar with its value from before, so
// that value is saved first; it also runs when there is nothing to draw.
void CTextFrame::DrawEditedText(CDC* pDC, CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    const LONG oldLast = lastChar;
    LONG eraseBottom = 0;
    BOOL linesFollow = FALSE;
    BOOL toEnd = FALSE;
    const CPoint range = RecomposeEditedLines(pView, eraseBottom, linesFollow, toEnd);
    if (layout.GetLineCount() == 0 || !pDC) {
        FinishTypingRedraw(pView, oldLast, linesFollow, toEnd);
        return;
    }
    DrawRecomposedLines(pDC, pView, range.x, range.y, eraseBottom, toEnd);
    FinishTypingRedraw(pView, oldLast, linesFollow, toEnd);
}

void CTextFrame::DrawRecomposedLines(CDC* pDC, CObjectView* pView, int nFirst, int nLast, LONG eraseBottom,
                                     BOOL toEnd)
{
    CTextLayoutContext* pContext = new CTextLayoutContext;
    auto pLine = std::make_unique<CComposedLine>();
    CRect text;
    GetTextRect(text);
    const LONG textBottom = text.bottom - textInsets.bottom;
    const int oldBkMode = pDC->SetBkMode(TRANSPARENT);
    InitDrawContext(pDC, pView, pContext, pLine.get(), nFirst);
    const CPoint origin = GetLineOriginAt(pContext->lineIndex);
    // Without a stored line at this index the font's ascent is used. The erased area starts at the
    // line's top: a baseline of 1200 less an ascent of 180 gives 1020.
    const LONG ascent = pContext->lineIndex < layout.GetLineCount()
                            ? static_cast<LONG>(layout.lineAscent[pContext->lineIndex])
                            : pContext->metrics.tmAscent;
    const LONG top = origin.y - ascent;
    int last = nLast;
    CRect erase(origin.x, top, text.right, eraseBottom);
    // Once later lines have moved, the old paragraph bottom no longer bounds the change. After a
    // full composition for a drop capital eraseBottom is still 0, and the rectangle gets its real
    // bottom only here.
    if (toEnd) {
        erase.bottom = text.bottom;
        last = layout.GetLineCount() - 1;
    }
    CBrush white(RGB(255, 255, 255));
    pDC->FillRect(&erase, &white);
    pLine->lineY = origin.y;
    // The counter i only limits the passes; the line drawn is the context's, which the advance and
    // end calls below have to move on.
    for (int i = nFirst; i <= last && pContext->lineIndex < layout.GetLineCount(); ++i) {
        const int line = pContext->lineIndex;
        if (layout.lineBottom[line] > textBottom) {
            if (line < layout.GetLineCount() - 1)
                RemoveLayoutLines(line, layout.GetLineCount() - line);
            break;
        }
        const BOOL tabbed = layout.tabbedLine[line] != 0;
        pLine->height = static_cast<LONG>(layout.lineEmptyHeight[line]);
        pLine->lineY = layout.lineBottom[line];
        if (tabbed)
            ReplayTabbedLineAt(pView, pDC, pContext, pLine.get());
        else
            ReplayLineAt(pContext, pLine.get());
        if (tabbed)
            DrawComposedTabbedLine(pView, pDC, pContext, pLine.get(), 0);
        else
            DrawComposedLine(pView, pDC, pContext, pLine.get(), 0);
        // A line that starts at 40 with 12 characters ends a text of 52, so there is no further
        // line to advance to.
        if (GetLineStart(line) + static_cast<int>(layout.lineCharCount[line]) >= pContext->textLength)
            break;
        AdvanceDrawnLine(pContext);
        if (tabbed)
            EndDrawnTabbedLine(pContext, pLine.get());
        else
            EndDrawnLine(pContext, pLine.get());
    }
    // Comes after the white fill, which would otherwise cover any part of the outline inside the
    // erased area.
    DrawFrameOutline(pDC);
    pDC->SetBkMode(oldBkMode);
    EndComposition(pDC, pContext);
}

// One typed character normally raises lastChar by one: from 319 to 320 nothing moves on, whereas
// 311 means that text went over to the next frame.
void CTextFrame::FinishTypingRedraw(CObjectView* pView, LONG oldLast, BOOL linesFollow, BOOL toEnd)
{
    CStory* pStory = GetStory();
    // The frames after this one move only when this frame's share of the text ended elsewhere.
    if ((!linesFollow || toEnd) && lastChar != oldLast + 1) {
        reflowPending = 1;
        // The application sends the idle reflow message only while this is set.
        if (pView)
            pView->SetTextUpdatePending(TRUE);
    }
    const int index = pStory->GetFrameIndex(this);
    const int length = pStory->GetTextLength();
    const BOOL hasNext = index >= 0 && index < pStory->GetFrameCount() - 1;
    // This also serves the drop capital path, which returns from RecomposeEditedLines before
    // HandOverAfterTyping is reached.
    if (hasNext) {
        if (StoryFrameEntry* pEntry = pStory->GetFrameEntry(index + 1))
            if (pEntry->frame)
                pEntry->frame->firstChar = lastChar + 1 == length ? length : lastChar + 1;
    }
    if (!editState || !pView)
        return;
    const LONG caret = editState->caretIndex;
    if (caret < lastChar) {
        SetCaretIndex(caret);
        CPoint point;
        GetCaretPoint(point, pView);
        pView->SetEditCaretPos(point);
    } else if (caret > lastChar && hasNext) {
        // A caret at 320 with lastChar 319 now belongs to the next frame. Editing is asked to go
        // on there, and the reflow flag that may have been set above is taken back.
        pView->RequestLinkedFrameEdit(this, index + 1, caret);
        reflowPending = 0;
    }
}
