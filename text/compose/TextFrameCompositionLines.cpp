// The line loop of a frame: line after line through the line engine (start, tokens up to the
// line's end, finish, character positions, paragraph bookkeeping, close) until the text ends or
// the next line would reach below the text bottom. A frame with a flow region runs the same line
// step in the slots of its bands (TextFrameFlowComposition.cpp).
#include "text/frame/TextFrame.h"

#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/Story.h"
#include "text/frame/TabbedBreakRecord.h"

namespace {

constexpr char kComposeParagraphEnd = 13;

BOOL StartsDropCap(const CTextLayoutContext* pContext)
{
    return pContext->isParagraphStart && pContext->dropCapActive && pContext->dropCapLinesDone == 0 &&
           pContext->paragraph != nullptr && pContext->paragraph->dropCapLines != 0;
}

// The token loop goes on while the cursor is inside a paragraph and the text, the line has room
// and no character broke it.
BOOL LineGoesOn(const CTextLayoutContext* pContext, const CComposedLine* pLine, LONG usedWidth)
{
    const char c = *pContext->cursor;
    return c != kComposeParagraphEnd && c != '\0' && usedWidth < pLine->availableWidth && pLine->breakFlag == 0;
}

// The cursor stands on the line's last character once it is finished.
void MoveCursorToLineEnd(CTextLayoutContext* pContext, const CComposedLine* pLine)
{
    if (pLine->lineEnd != nullptr)
        pContext->cursor = pLine->lineEnd;
    pContext->charPos = static_cast<LONG>(pContext->cursor - pContext->textStart);
}

}  // namespace

BOOL CTextFrame::ComposeTextLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                                 LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak)
{
    if (pContext->isTabbedLine) {
        LayoutLineStart(pContext, pLine);
        do {
            SaveTabbedBreakPoint(pContext, pLine, pTabbedBreak);
            ComposeTabbedToken(pView, pDC, pContext, pLine);
        } while (LineGoesOn(pContext, pLine, pLine->usedWidth - pLine->FirstSegmentStartX()));
        FinishTabbedLine(pDC, pContext, pLine, pTabbedBreak);
        StoreTabbedLineCharPositions(pView, pDC, pContext, pLine);
    } else {
        LayoutLineStart(pContext, pLine);
        do {
            SaveBreakPoint(pContext, pLine, pBreak);
            ComposeToken(pView, pDC, pContext, pLine);
        } while (LineGoesOn(pContext, pLine, pLine->usedWidth));
        FinishLine(pDC, pContext, pLine, pBreak);
        StoreLineCharPositions(pView, pDC, pContext, pLine);
    }
    MoveCursorToLineEnd(pContext, pLine);
    return pContext->cursor[0] == '\0' || pContext->cursor[1] == '\0';
}

void CTextFrame::ComposeLines(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext, CComposedLine* pLine,
                              LineBreakRecord* pBreak, TabbedBreakRecord* pTabbedBreak, double angle)
{
    const LONG textBottom = m_rcBounds.bottom - textInsets.bottom;
    for (;;) {
        if (StartsDropCap(pContext)) {
            PlaceDropCap(pDC, pContext, pLine, angle, TRUE);
        } else {
            const BOOL bTabbed = pContext->isTabbedLine;
            if (ComposeTextLine(pView, pDC, pContext, pLine, pBreak, pTabbedBreak))
                return;
            AdvanceLine(pDC, pContext);
            if (bTabbed)
                EndTabbedLine(pContext, pLine);
            else
                EndLine(pContext, pLine);
        }
        if (textBottom <= pLine->runningY + pContext->lineLeading)
            return;
    }
}
