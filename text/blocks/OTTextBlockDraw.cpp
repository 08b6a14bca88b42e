// The drawing passes of a text block: the whole block composed and drawn line by line, and the
// two quick redraws of editing, from the caret line down after text appended at the end and of
// the caret's paragraph after a character typed in the middle. A centred or bottom-aligned block
// goes through the Aligned twins, which place the first line by the block's vertical alignment.
#include "text/blocks/OTTextBlock.h"

#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/Brush.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextEditState.h"

namespace {

// The composed run and line of one drawing pass, made on the heap; when the pass ends, however
// it ends, the DC gets back its font and text colour, the last run font is deleted, and both
// records go.
class CBlockDrawPass {
public:
    explicit CBlockDrawPass(CDC* pDC) : m_pDC(pDC) {}
    ~CBlockDrawPass()
    {
        if (run->oldFont != nullptr)
            m_pDC->SelectObject(run->oldFont);
        m_pDC->SetTextColor(run->oldTextColour);
        delete run->font;
        run->font = nullptr;
        CTelvaObj::DeleteTextContext(run);
        delete line;
    }
    CBlockDrawPass(const CBlockDrawPass&) = delete;
    CBlockDrawPass& operator=(const CBlockDrawPass&) = delete;

    CTextLayoutContext* run = new CTextLayoutContext;
    CComposedLine* line = new CComposedLine;

private:
    CDC* m_pDC;
};

// The background mode TRANSPARENT for the pass, the DC's own afterwards.
class CBlockDrawTransparent {
public:
    explicit CBlockDrawTransparent(CDC* pDC) : m_pDC(pDC), m_old(pDC->SetBkMode(TRANSPARENT)) {}
    ~CBlockDrawTransparent() { m_pDC->SetBkMode(m_old); }
    CBlockDrawTransparent(const CBlockDrawTransparent&) = delete;
    CBlockDrawTransparent& operator=(const CBlockDrawTransparent&) = delete;

private:
    CDC* m_pDC;
    int m_old;
};

void BlockDrawFill(CDC* pDC, const CRect& area, COLORREF colour)
{
    if (area.Width() <= 0 || area.Height() <= 0)
        return;
    CBrush brush(colour);
    pDC->FillRect(&area, &brush);
}

}  // namespace

// The ascent above the baseline of a redrawn line: its stored one, or the run's font's for a
// line that has none yet.
static LONG BlockDrawLineAscent(const COTTextBlock& block, const CTextLayoutContext* pRun, int line)
{
    if (line >= 0 && line < block.m_layout.GetLineCount() && block.m_layout.lineAscent[line] != 0)
        return static_cast<LONG>(block.m_layout.lineAscent[line]);
    return pRun->metrics.tmAscent;
}

int COTTextBlock::DrawStoredLines(CObjectView* pView, CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                  int first, int last, const StoredLineRules& rules)
{
    const LONG bottomLimit = m_rcBounds.bottom - m_rcInsets.bottom;
    for (int n = first; n <= last && pRun->lineIndex < m_layout.GetLineCount(); ++n) {
        if (rules.setBoxHeight)
            pLine->height = static_cast<LONG>(m_layout.lineEmptyHeight[n]);
        const BOOL tabbed = pRun->isTabbedLine != 0;
        if (tabbed)
            BeginLineEx(pView, pDC, pRun, pLine);
        else
            BeginLine(pRun, pLine);
        const LONG test = pLine->lineY + (tabbed && rules.tabbedBoxBelow ? pLine->height : 0);
        if (test > bottomLimit) {
            if (rules.removeBelow && n < m_layout.GetLineCount() - 1)
                RemoveLines(n, m_layout.GetLineCount() - n);
            return n;
        }
        if (tabbed)
            OutputLineEx(pView, pDC, pRun, pLine, FALSE);
        else
            OutputLine(pView, pDC, pRun, pLine, FALSE);
        NextParagraphFormat(pRun);
        if (tabbed)
            AdvanceLineEx(pRun, pLine);
        else
            AdvanceLine(pRun, pLine);
    }
    return -1;
}

void COTTextBlock::ShiftCharPositions(int dy)
{
    for (int i = 0; i < m_charPos.GetSize(); ++i)
        m_charPos[i].y += dy;
}

// The first baseline of a redraw from line first: the top-aligned origin, or for a centred or
// bottom-aligned block the line's aligned point; its x in point.
static void BlockDrawFirstBaseline(COTTextBlock& block, CTextLayoutContext* pRun, CComposedLine* pLine, int first,
                                   BOOL aligned, CPoint& point)
{
    if (aligned)
        block.GetLinePoint(point, first);
    else
        block.GetRunLineOrigin(point, pRun);
    pLine->lineY = point.y;
}

// ---- The whole block -----------------------------------------------------------------------

// Composed whole and drawn; a centred or bottom-aligned block's first line is placed by its
// alignment and every recorded position moves with it.
static void BlockDrawWhole(COTTextBlock& block, CDC* pDC, CObjectView* pView, BOOL aligned, BOOL setBoxHeight)
{
    CPoint range;
    block.ComposeLines(range.x, range.y, pView);
    CBlockDrawPass pass(pDC);
    block.BeginCompose(pDC, pass.run, 0);
    CPoint origin;
    block.GetRunLineOrigin(origin, pass.run);
    pass.line->lineY = origin.y;
    if (aligned) {
        CPoint point;
        block.GetLinePosition(point, 0);
        pass.line->lineY = point.y;
        if (point.y != origin.y)
            block.ShiftCharPositions(point.y - origin.y);
    }
    COTTextBlock::StoredLineRules rules;
    rules.setBoxHeight = setBoxHeight;
    block.DrawStoredLines(pView, pDC, pass.run, pass.line, range.x, range.y, rules);
}

void COTTextBlock::DrawTextLinesEx(CDC* pDC, CObjectView* pView)
{
    // The aligned twin leaves each line's box height as the line's start measured it.
    const BOOL aligned = m_nVertAlign != 1;
    BlockDrawWhole(*this, pDC, pView, aligned, !aligned);
}

void COTTextBlock::DrawLines(CDC* pDC, CObjectView* pView)
{
    BlockDrawWhole(*this, pDC, pView, m_nVertAlign != 1, TRUE);
}

void COTTextBlock::DrawTextLinesExAligned(CDC* pDC, CObjectView* pView)
{
    BlockDrawWhole(*this, pDC, pView, TRUE, FALSE);
}

void COTTextBlock::DrawLinesAligned(CDC* pDC, CObjectView* pView)
{
    BlockDrawWhole(*this, pDC, pView, TRUE, TRUE);
}

// ---- Text appended at the end ----------------------------------------------------------------

static void BlockDrawAppended(COTTextBlock& block, CDC* pDC, CObjectView* pView, BOOL aligned)
{
    CPoint range;
    if (aligned)
        block.ComposeFromCaretLineAligned(range, pView);
    else
        block.ComposeFromCaretLine(range, pView);
    CBlockDrawPass pass(pDC);
    block.BeginCompose(pDC, pass.run, range.x);
    CBlockDrawTransparent transparent(pDC);
    CPoint point;
    BlockDrawFirstBaseline(block, pass.run, pass.line, range.x, aligned, point);
    const LONG top = point.y - BlockDrawLineAscent(block, pass.run, range.x);
    const CRect& bounds = block.m_rcBounds;
    if (!aligned)
        BlockDrawFill(pDC, CRect(point.x, top, bounds.right, bounds.bottom), RGB(255, 255, 255));
    else if (range.x == range.y)
        BlockDrawFill(pDC, CRect(point.x, top, bounds.right, bounds.bottom), block.m_crBack);
    else
        // More than one composed line may have moved every line of the block.
        BlockDrawFill(pDC, bounds, block.m_crBack);
    COTTextBlock::StoredLineRules rules;
    rules.setBoxHeight = FALSE;
    rules.tabbedBoxBelow = aligned;
    block.DrawStoredLines(pView, pDC, pass.run, pass.line, range.x, range.y, rules);
    block.DrawEditFrame(pDC);
}

void COTTextBlock::DrawTextLines(CDC* pDC, CObjectView* pView)
{
    BlockDrawAppended(*this, pDC, pView, m_nVertAlign != 1);
}

void COTTextBlock::DrawTextLinesAligned(CDC* pDC, CObjectView* pView)
{
    BlockDrawAppended(*this, pDC, pView, TRUE);
}

// ---- A character typed in the middle ---------------------------------------------------------

static void BlockDrawTypedInsert(COTTextBlock& block, CDC* pDC, CObjectView* pView, BOOL aligned)
{
    CPoint range;
    int moved = 0;
    int oldBottom = 0;
    BOOL hasNextParagraph = FALSE;
    if (aligned)
        block.ComposeTypedInsertAligned(range, moved, oldBottom, hasNextParagraph, pView);
    else
        block.ComposeTypedInsert(range, moved, oldBottom, hasNextParagraph, pView);
    CBlockDrawPass pass(pDC);
    block.BeginCompose(pDC, pass.run, range.x);
    CBlockDrawTransparent transparent(pDC);
    CPoint point;
    BlockDrawFirstBaseline(block, pass.run, pass.line, range.x, aligned, point);
    const LONG top = point.y - BlockDrawLineAscent(block, pass.run, range.x);
    const COLORREF fill = aligned ? block.m_crBack : RGB(255, 255, 255);
    const CRect& bounds = block.m_rcBounds;
    int last = range.y;
    if (moved != 0) {
        // The lines below moved with the paragraph: all of them are drawn again.
        BlockDrawFill(pDC, CRect(point.x, top, bounds.right, bounds.bottom - block.m_rcInsets.bottom), fill);
        last = block.m_layout.GetLineCount() - 1;
    } else {
        CSize pixel(0, 0);
        if (!aligned) {
            pixel = CSize(1, 1);
            pView->ClientToDocSize(pixel);
        }
        BlockDrawFill(pDC, CRect(point.x, top, bounds.right, oldBottom + pixel.cy), fill);
    }
    COTTextBlock::StoredLineRules rules;
    rules.removeBelow = !aligned;
    block.DrawStoredLines(pView, pDC, pass.run, pass.line, range.x, last, rules);
    block.DrawEditFrame(pDC);
}

void COTTextBlock::DrawTypedInsert(CDC* pDC, CObjectView* pView)
{
    BlockDrawTypedInsert(*this, pDC, pView, m_nVertAlign != 1);
}

void COTTextBlock::DrawTypedInsertAligned(CDC* pDC, CObjectView* pView)
{
    BlockDrawTypedInsert(*this, pDC, pView, TRUE);
}

// ---- The edit-time paint ------------------------------------------------------------------------

// Each paint redraws what the last edit changed into the off-screen bitmap of the block and
// copies the bitmap to the window in one step.
void COTTextBlock::DrawTextContent(CDC* pDC, CObjectView* pView)
{
    if (m_pTEP == nullptr || pDC == nullptr)
        return;
    if (m_pTEP->cacheDC == nullptr) {
        DrawOffscreen(pDC, pView);
        m_nRedrawMode = 2;
    }
    CRect client;
    GetClientBounds(client, pView);
    m_pTEP->cacheRect = client;
    // Without an off-screen bitmap the block draws straight onto the window's DC.
    CDC* pTarget = m_pTEP->cacheDC != nullptr ? m_pTEP->cacheDC : pDC;
    switch (m_nRedrawMode) {
    case 0:
        DrawTextLines(pTarget, pView);
        break;
    case 1:
        DrawTypedInsert(pTarget, pView);
        break;
    default: {
        const int caret = HideSelection();
        DrawFrame(pTarget);
        DrawLines(pTarget, pView);
        SetCaretIndex(caret);
        break;
    }
    }
    if (m_pTEP != nullptr && m_pTEP->cacheDC != nullptr)
        m_pTEP->CopyCacheTo(pDC);
    if (m_nRedrawMode == 2)
        CreateTextCaret(pView);
    m_nRedrawMode = 2;
}
