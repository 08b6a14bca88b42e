// The typing pass of an edited text block: instead of laying the whole block out after every
// character, a character appended at the end composes again from the caret's line down, and one
// typed in the middle is put into the text by the pass itself, the caret's paragraph leaves the
// per-line arrays and is composed again by insertion, and the character positions of the lines
// below only move when the paragraph grew or shrank. A block aligned to the centre or the bottom
// moves as a whole with every change of its height, so it is composed whole.
#include <algorithm>
#include <memory>

#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/LineBreakRecord.h"
#include "text/frame/TabbedBreakRecord.h"
#include "text/frame/TextEditState.h"

// The working state of one typing pass: the measuring DC (the view's, or one made for the pass),
// the composed run and line and the two break checkpoints. At the end the DC gets back the font,
// text colour and background mode it had, and every record is freed, however the pass ends.
class COTTextBlock::CTypingPass {
public:
    explicit CTypingPass(CObjectView* pView) : m_pView(pView)
    {
        if (!pView)
            return;
        pDC = pView->GetMeasureDC();
        if (!pDC) {
            pView->SetMeasureDC(1);
            pDC = pView->GetMeasureDC();
            m_bMadeDC = TRUE;
        }
        if (pDC)
            m_oldBkMode = pDC->SetBkMode(TRANSPARENT);
    }
    ~CTypingPass()
    {
        if (pDC && m_bComposing) {
            if (run->oldFont)
                pDC->SelectObject(run->oldFont);
            pDC->SetTextColor(run->oldTextColour);
        }
        delete run->font;
        run->font = nullptr;
        CTelvaObj::DeleteTextContext(run.release());
        if (pDC)
            pDC->SetBkMode(m_oldBkMode);
        if (m_bMadeDC)
            m_pView->SetMeasureDC(0);
    }
    CTypingPass(const CTypingPass&) = delete;
    CTypingPass& operator=(const CTypingPass&) = delete;

    // BeginCompose has selected the run's font and colour: they are given back at the end.
    void MarkComposing() { m_bComposing = TRUE; }

    CDC* pDC = nullptr;
    std::unique_ptr<CTextLayoutContext> run = std::make_unique<CTextLayoutContext>();
    std::unique_ptr<CComposedLine> line = std::make_unique<CComposedLine>();
    std::unique_ptr<LineBreakRecord> checkpoint = std::make_unique<LineBreakRecord>();
    std::unique_ptr<TabbedBreakRecord> tabbedCheckpoint = std::make_unique<TabbedBreakRecord>();

private:
    CObjectView* m_pView;
    BOOL m_bMadeDC = FALSE;
    BOOL m_bComposing = FALSE;
    int m_oldBkMode = TRANSPARENT;
};

// ---- The character goes into the text -----------------------------------------------------------

void COTTextBlock::InsertTypedChar(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, int nLine,
                                   CPoint& lineOrigin, int& nLineStep, int& nBottom, BOOL& bHasNextParagraph)
{
    PrepareTypedParagraph(pDC, pRun, pLine, nLine, lineOrigin, nLineStep, nBottom, bHasNextParagraph, FALSE);
}

void COTTextBlock::InsertTypedCharSplit(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, int nLine,
                                        CPoint& lineOrigin, int& nLineStep, int& nBottom, BOOL& bHasNextParagraph)
{
    PrepareTypedParagraph(pDC, pRun, pLine, nLine, lineOrigin, nLineStep, nBottom, bHasNextParagraph, TRUE);
}

void COTTextBlock::PrepareTypedParagraph(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, int nLine,
                                         CPoint& lineOrigin, int& nLineStep, int& nBottom, BOOL& bHasNextParagraph,
                                         BOOL bOwnSymbolRun)
{
    const int lines = m_layout.GetLineCount();
    int line = std::clamp(nLine, 0, std::max(lines - 1, 0));
    // A word typed into a later line of its paragraph may now fit on the line before.
    if (line > 0 && !IsParagraphStartLine(line))
        --line;
    const int last = GetParagraphLastLine(line);
    bHasNextParagraph = last < lines - 1;
    CRect bounds;
    GetTextRect(bounds);
    nBottom = bounds.bottom;
    if (bHasNextParagraph) {
        CPoint point;
        if (bOwnSymbolRun) {
            GetLinePoint(point, last);
            nBottom = point.y + static_cast<int>(m_layout.lineDescent[last]);
        } else {
            GetLinePoint(point, last + 1);
            nBottom = point.y;
        }
    }
    const BOOL paragraphEnd = m_pTEP->pendingChar == '\r';
    nLineStep = paragraphEnd ? 2 : 1;
    InsertPendingChar(bOwnSymbolRun);
    BeginCompose(pDC, pRun, line);
    GetLinePoint(lineOrigin, line);
    pLine->lineY = lineOrigin.y;
    if (!bOwnSymbolRun) {
        const int fillBottom = !bHasNextParagraph || paragraphEnd ? bounds.bottom - m_rcInsets.bottom : nBottom;
        pDC->FillSolidRect(lineOrigin.x, lineOrigin.y, bounds.right - lineOrigin.x, fillBottom - lineOrigin.y,
                           m_crBack);
    }
    DropParagraphLines(line, last);
}

void COTTextBlock::DropParagraphLines(int nFirst, int nLast)
{
    const int lines = m_layout.GetLineCount();
    const int count = std::min(lines - nFirst, nLast - nFirst + 1);
    if (count <= 0)
        return;
    int chars = 0;
    for (int i = nFirst; i < nFirst + count; ++i)
        chars += GetLineChars(i);
    const int start = GetLineStartPos(nFirst);
    RemoveLines(nFirst, count);
    if (start < m_charPos.GetSize())
        m_charPos.RemoveAt(start, std::min<INT_PTR>(chars, m_charPos.GetSize() - start));
}

// ---- Composing after a character typed in the middle ------------------------------------------------

void COTTextBlock::ComposeTypedInsert(CPoint& range, int& nMoved, int& nOldBottom, BOOL& bHasNextParagraph,
                                      CObjectView* pView)
{
    range = CPoint(0, 0);
    nMoved = 0;
    nOldBottom = 0;
    bHasNextParagraph = FALSE;
    if (!CanComposeTyping()) {
        if (m_pTEP)
            InsertPendingChar(TRUE);
        ComposeTypingWhole(range, pView);
        nMoved = 1;
        return;
    }
    CTypingPass pass(pView);
    if (!pass.pDC) {
        // Nothing to measure with: the character still goes in, and the next paint lays out.
        InsertPendingChar(TRUE);
        nMoved = 1;
        return;
    }
    const BOOL paragraphEnd = m_pTEP->pendingChar == '\r';
    CPoint origin;
    int lineStep = 1;
    InsertTypedCharSplit(pass.pDC, pass.run.get(), pass.line.get(), m_pTEP->caretLine, origin, lineStep, nOldBottom,
                         bHasNextParagraph);
    pass.MarkComposing();
    ComposeTypingLines(pView, pass, range, &lineStep);
    if (!bHasNextParagraph || range.y >= m_layout.GetLineCount() - 1)
        return;
    CPoint point;
    GetLinePoint(point, range.y);
    const int newBottom = point.y + static_cast<int>(m_layout.lineDescent[range.y]);
    if (newBottom == nOldBottom && !paragraphEnd)
        return;
    // The paragraph grew or shrank: the lines below it keep their layout and only move.
    const int dy = newBottom - nOldBottom;
    for (INT_PTR i = GetLineStartPos(range.y + 1); i < m_charPos.GetSize(); ++i)
        m_charPos[i].y += dy;
    nMoved = 1;
}

void COTTextBlock::ComposeInsertedLine(CObjectView* pView, CTypingPass& pass)
{
    CTextLayoutContext* pRun = pass.run.get();
    CComposedLine* pLine = pass.line.get();
    if (pRun->isTabbedLine) {
        InitLineRecordEx(pRun, pLine);
        do {
            SaveBreakPointEx(pRun, pLine, pass.tabbedCheckpoint.get());
            BreakLineEx(pView, pass.pDC, pRun, pLine);
        } while (IsLineStillOpen(pRun, pLine, TRUE));
        InsertLineEx(pass.pDC, pRun, pLine, pass.tabbedCheckpoint.get());
        PlaceTabbedLineCharsInserted(pView, pass.pDC, pRun, pLine);
        return;
    }
    InitLineRecord(pRun, pLine);
    do {
        SaveBreakPoint(pRun, pLine, pass.checkpoint.get());
        BreakLine(pView, pass.pDC, pRun, pLine);
    } while (IsLineStillOpen(pRun, pLine, FALSE));
    InsertLine(pass.pDC, pRun, pLine, pass.checkpoint.get());
    PlaceLineCharsInserted(pView, pass.pDC, pRun, pLine);
}

BOOL COTTextBlock::IsLineStillOpen(const CTextLayoutContext* pRun, const CComposedLine* pLine, BOOL bTabbed)
{
    if (*pRun->cursor == '\r' || *pRun->cursor == '\0' || pLine->breakFlag)
        return FALSE;
    const LONG used = bTabbed ? pLine->usedWidth - pLine->startIndent : pLine->usedWidth;
    return used < pLine->availableWidth;
}

void COTTextBlock::ComposeTypedInsertAligned(CPoint& range, int& nMoved, int& nOldBottom, BOOL& bHasNextParagraph,
                                             CObjectView* pView)
{
    // Every line of a centred or bottom-aligned block moves when its height changes.
    nOldBottom = m_rcBounds.bottom - m_rcInsets.bottom;
    bHasNextParagraph = FALSE;
    if (m_pTEP)
        InsertPendingChar(TRUE);
    ComposeTypingWhole(range, pView);
    nMoved = 1;
}

// ---- Composing after a character appended at the end ------------------------------------------------

void COTTextBlock::ComposeFromCaretLine(CPoint& range, CObjectView* pView)
{
    range = CPoint(0, 0);
    if (!CanComposeTyping()) {
        ComposeTypingWhole(range, pView);
        return;
    }
    // The appended character has its kerning slot already; its position slot comes here, where
    // placement writes it.
    const int length = m_strText.GetLength();
    if (m_charPos.GetSize() < length)
        m_charPos.SetSize(length);
    if (m_charExtra.GetSize() < length)
        m_charExtra.SetSize(length);
    CTypingPass pass(pView);
    if (!pass.pDC)
        return;
    const int first = std::clamp<int>(m_pTEP->caretLine, 0, m_layout.GetLineCount() - 1);
    BeginCompose(pass.pDC, pass.run.get(), first);
    pass.MarkComposing();
    CPoint origin;
    GetRunLineOrigin(origin, pass.run.get());
    pass.line->lineY = origin.y;
    ComposeTypingLines(pView, pass, range, nullptr);
    // An appended paragraph end may leave a shorter last line behind: lines past the text go.
    int end = 0;
    for (int i = 0; i < m_layout.GetLineCount(); ++i) {
        end += GetLineChars(i);
        if (end >= length) {
            if (i + 1 < m_layout.GetLineCount())
                RemoveLines(i + 1, m_layout.GetLineCount() - i - 1);
            break;
        }
    }
}

void COTTextBlock::ComposeFromCaretLineAligned(CPoint& range, CObjectView* pView)
{
    ComposeTypingWhole(range, pView);
}

// ---- Shared steps --------------------------------------------------------------------------------

void COTTextBlock::ComposeTypingLines(CObjectView* pView, CTypingPass& pass, CPoint& range, int* pLineStep)
{
    CTextLayoutContext& run = *pass.run;
    range.x = range.y = static_cast<int>(run.lineIndex);
    CRect bounds;
    GetTextRect(bounds);
    const LONG limit = bounds.bottom - m_rcInsets.bottom;
    do {
        const BOOL bTabbed = run.isTabbedLine;
        if (pLineStep)
            ComposeInsertedLine(pView, pass);
        else
            ComposeOneLine(pView, pass.pDC, &run, pass.line.get(), pass.checkpoint.get(), pass.tabbedCheckpoint.get());
        range.y = static_cast<int>(run.lineIndex);
        run.cursor = pass.line->lineEnd;
        run.charPos = static_cast<LONG>(pass.line->lineEnd - run.textStart);
        if (*run.cursor == '\0' || run.cursor[1] == '\0')
            break;
        // Inserting, the pass ends with the paragraph (both halves of a split one).
        if (pLineStep && *run.cursor == '\r' && --*pLineStep <= 0)
            break;
        NextParagraphFormatAtChar(&run);
        if (bTabbed)
            AdvanceComposeLineEx(&run, pass.line.get());
        else
            AdvanceComposeLine(&run, pass.line.get());
    } while (pass.line->lineY < limit);
}

BOOL COTTextBlock::CanComposeTyping() const
{
    return m_pTEP != nullptr && !m_strText.IsEmpty() && m_charRuns.GetSize() > 0 && m_paraFormats.GetSize() > 0 &&
           m_layout.GetLineCount() > 0;
}

void COTTextBlock::ComposeTypingWhole(CPoint& range, CObjectView* pView)
{
    int first = 0;
    int last = 0;
    ComposeLines(first, last, pView);
    range = CPoint(0, std::max(m_layout.GetLineCount() - 1, 0));
}
