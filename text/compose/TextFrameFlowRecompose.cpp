// Recomposing a flowed frame after an edit: the bands before the edited paragraph stay, the
// slots from the edited band on (from the band before it when the paragraph began earlier, so
// that a word can move up) are composed again in place, each row placed below the one before
// exactly as a full composition places it. When the edited paragraph still ends on the same
// slot, every later line is kept; else the rest of the frame follows.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <memory>

#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/Story.h"
#include "text/frame/TabbedBreakRecord.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegion.h"

namespace {

// The working records of one flowed recomposition on the view's measuring DC, which it makes
// when the view holds none and then releases.
class CFlowRecomposition {
public:
    explicit CFlowRecomposition(CObjectView* pView) : m_pView(pView)
    {
        m_bOwnDC = pView->GetMeasureDC() == nullptr;
        if (m_bOwnDC)
            pView->SetMeasureDC(1);
        m_pDC = pView->GetMeasureDC();
    }
    ~CFlowRecomposition()
    {
        if (m_bOwnDC)
            m_pView->SetMeasureDC(0);
    }
    CFlowRecomposition(const CFlowRecomposition&) = delete;
    CFlowRecomposition& operator=(const CFlowRecomposition&) = delete;

    CDC* DC() const { return m_pDC; }

    CTextLayoutContext* context = new CTextLayoutContext;   // freed by EndComposition
    std::unique_ptr<CComposedLine> line = std::make_unique<CComposedLine>();
    std::unique_ptr<LineBreakRecord> lineBreak = std::make_unique<LineBreakRecord>();
    std::unique_ptr<TabbedBreakRecord> tabbedBreak = std::make_unique<TabbedBreakRecord>();

private:
    CObjectView* m_pView;
    CDC* m_pDC = nullptr;
    BOOL m_bOwnDC = FALSE;
};

// The paragraphs an edit from line first to line last touches: those ending on these lines,
// one more when the last goes on past the frame, and the one a typed paragraph end makes.
int CountEditedParagraphs(const CTextFrame& frame, const CStory& story, int first, int last, BOOL bTypedEnd)
{
    int paragraphs = 0;
    int end = -1;
    for (int i = first; i <= last; ++i) {
        if (frame.layout.lineCharCount[i] == 0)
            continue;
        end = frame.GetLineStart(i) + static_cast<int>(frame.layout.lineCharCount[i]) - 1;
        if (end >= 0 && end < story.GetTextLength() && story.text[end] == CStory::kParagraphEnd)
            ++paragraphs;
    }
    if (end < 0 || end >= story.GetTextLength() || story.text[end] != CStory::kParagraphEnd)
        ++paragraphs;
    return paragraphs + (bTypedEnd ? 1 : 0);
}

}  // namespace

int CTextFrame::GetFlowRecomposeStart(int nPos) const
{
    if (!HasFlowData() || layout.GetLineCount() == 0)
        return 0;
    const CTextFlowData& data = *flowRegion->flowData;
    const int line = std::min(GetLineOfChar(nPos), GetFlowLineCount() - 1);
    if (line < 0)
        return 0;
    const int band = static_cast<int>(data.lineBand[line]);
    const int start = GetBandFirstLine(band);
    if (start > 0 && !IsParagraphStartLine(start) && layout.lineCharCount[start - 1] > 0)
        return GetBandFirstLine(std::max(band - 1, 0));
    return start;
}

int CTextFrame::ComposeFlowFromLine(CObjectView* pView, CDC* pDC, CTextLayoutContext* pContext,
                                    CComposedLine* pLine, LineBreakRecord* pBreak,
                                    TabbedBreakRecord* pTabbedBreak, int nParagraphs)
{
    if (!NextFlowLine(pContext, pLine))
        return kFlowNoRoom;
    return ComposeFlowSlots(pView, pDC, pContext, pLine, pBreak, pTabbedBreak, nParagraphs);
}

int CTextFrame::FinishFlowRecomposition(const CTextLayoutContext* pContext, int nStop)
{
    // A row that found no place, or a paragraph done, leaves the context on the line after the
    // last one stored; the text's end on that line itself.
    const int last = nStop == kFlowTextEnd ? static_cast<int>(pContext->lineIndex)
                                           : static_cast<int>(pContext->lineIndex) - 1;
    RemoveLayoutLinesFrom(last + 1);
    TrimFlowTables();
    lastChar = pContext->charPos;
    return std::min(last, layout.GetLineCount() - 1);
}

CPoint CTextFrame::RecomposeWholeFlowFrame(CObjectView* pView, BOOL bInsertPending)
{
    if (bInsertPending)
        InsertPendingIntoStory(FALSE);
    ComposeFrameLines(pView);
    return CPoint(0, std::max(layout.GetLineCount() - 1, 0));
}

CPoint CTextFrame::RecomposeEditedFlowLines(CObjectView* pView, LONG& eraseBottom, BOOL& linesFollow, BOOL& toEnd)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState || !pView) {
        InsertPendingIntoStory(FALSE);
        return CPoint(0, 0);
    }
    const int lines = layout.GetLineCount();
    const LONG caret = editState->caretIndex;
    const int start = GetFlowRecomposeStart(caret);
    CRect text;
    GetTextRect(text);
    eraseBottom = text.bottom;
    toEnd = TRUE;
    // The first band is placed from the region's top, which only a full composition knows.
    if (start <= 0 || lines == 0) {
        linesFollow = FALSE;
        return RecomposeWholeFlowFrame(pView, TRUE);
    }
    // The paragraph ends on a row of its own: the slots it left empty after its last line are
    // its too.
    const int paraLast = std::max(GetParaLastLine(GetLineOfChar(caret)), start);
    const int paraEnd = paraLast + GetBandLineCount(paraLast) - 1;
    linesFollow = paraEnd < lines - 1;
    if (linesFollow)
        eraseBottom = layout.lineBottom[paraLast] + static_cast<LONG>(layout.lineDescent[paraLast]);
    const BOOL bTypedEnd = editState->pendingChar == CStory::kParagraphEnd;
    const int paragraphs = CountEditedParagraphs(*this, *pStory, start, paraLast, bTypedEnd);
    const LONG oldLast = lastChar;
    const LONG oldParaBottom = layout.lineBottom[paraEnd];

    CFlowRecomposition pass(pView);
    CDC* pDC = pass.DC();
    if (pDC == nullptr) {
        InsertPendingIntoStory(FALSE);
        delete pass.context;
        return CPoint(0, 0);
    }
    InsertPendingIntoStory(FALSE);
    CTextLayoutContext* pContext = pass.context;
    CComposedLine* pLine = pass.line.get();
    InitDrawContext(pDC, pView, pContext, pLine, start);
    int stop = ComposeFlowFromLine(pView, pDC, pContext, pLine, pass.lineBreak.get(), pass.tabbedBreak.get(),
                                   paragraphs);
    int last = 0;
    if (stop == kFlowParagraphsDone && linesFollow && !bTypedEnd && pContext->lineIndex == paraEnd + 1 &&
        layout.lineBottom[paraEnd] == oldParaBottom) {
        // The paragraph ends on the slot and the baseline it ended on: the rows after it are as
        // they were.
        toEnd = FALSE;
        lastChar = oldLast + 1;
        last = paraEnd;
    } else {
        if (stop == kFlowParagraphsDone)
            stop = ComposeFlowFromLine(pView, pDC, pContext, pLine, pass.lineBreak.get(), pass.tabbedBreak.get(), 0);
        last = FinishFlowRecomposition(pContext, stop);
    }
    FitCharArrays(*pStory);
    HandOverAfterTyping();
    EndComposition(pDC, pContext);
    return CPoint(start, std::max(last, start));
}

CPoint CTextFrame::RecomposeFlowFromEditLine(CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState || !pView || layout.GetLineCount() == 0)
        return CPoint(0, 0);
    const LONG caret = std::max<LONG>(editState->caretIndex - 1, firstChar);
    const int start = GetFlowRecomposeStart(caret);
    if (start <= 0 || !HasFlowData()) {
        const CPoint range = RecomposeWholeFlowFrame(pView, FALSE);
        FollowEditLineRecomposition(pView);
        return range;
    }
    CPoint range(start, start);
    {
        CFlowRecomposition pass(pView);
        CDC* pDC = pass.DC();
        if (pDC == nullptr) {
            delete pass.context;
            return CPoint(0, 0);
        }
        CTextLayoutContext* pContext = pass.context;
        InitDrawContext(pDC, pView, pContext, pass.line.get(), start);
        const int stop = ComposeFlowFromLine(pView, pDC, pContext, pass.line.get(), pass.lineBreak.get(),
                                             pass.tabbedBreak.get(), 0);
        range.y = std::max(FinishFlowRecomposition(pContext, stop), start);
        FitCharArrays(*pStory);
        EndComposition(pDC, pContext);
    }
    FollowEditLineRecomposition(pView);
    return range;
}

void CTextFrame::DrawFlowText(CDC* pDC, CObjectView* pView)
{
    CStory* pStory = GetStory();
    if (!pStory || !editState)
        return;
    if (!flowRegion) {
        DrawEditedText(pDC, pView);
        return;
    }
    const LONG oldLast = lastChar;
    LONG eraseBottom = 0;
    BOOL linesFollow = FALSE;
    BOOL toEnd = FALSE;
    const CPoint range = RecomposeEditedFlowLines(pView, eraseBottom, linesFollow, toEnd);
    if (layout.GetLineCount() > 0 && pDC != nullptr)
        DrawRecomposedFlowLines(pDC, pView, range, eraseBottom, toEnd);
    FinishTypingRedraw(pView, oldLast, linesFollow, toEnd);
}

void CTextFrame::DrawRecomposedFlowLines(CDC* pDC, CObjectView* pView, CPoint range, LONG eraseBottom, BOOL toEnd)
{
    CTextLayoutContext* pContext = new CTextLayoutContext;
    CComposedLine line;
    CRect text;
    GetTextRect(text);
    const int oldBkMode = pDC->SetBkMode(TRANSPARENT);
    InitDrawContext(pDC, pView, pContext, &line, range.x);
    // The rows are erased whole, from above the tallest line of the first one.
    const int first = std::min(range.x, layout.GetLineCount() - 1);
    LONG ascent = 0;
    for (int i = first; i < first + GetBandLineCount(first) && i < layout.GetLineCount(); ++i)
        ascent = std::max(ascent, static_cast<LONG>(layout.lineAscent[i]));
    const LONG top = layout.lineBottom[first] - ascent;
    CRect erase(text.left, top, text.right, toEnd ? text.bottom : eraseBottom);
    if (toEnd)
        range.y = layout.GetLineCount() - 1;
    CBrush white(RGB(255, 255, 255));
    if (erase.Height() > 0)
        pDC->FillRect(&erase, &white);
    DrawLineRange(pView, pDC, pContext, line, range, 0.0);
    DrawFrameOutline(pDC);
    pDC->SetBkMode(oldBkMode);
    EndComposition(pDC, pContext);
}
