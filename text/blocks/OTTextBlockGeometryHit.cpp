// Which character of a text block lies under a point, and where the edit state's caret stands.
#include <algorithm>

#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "platform/gdi/mfc/DC.h"
#include "platform/gdi/mfc/Font.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextEditState.h"

namespace {

// Line of a point's y: the first line whose band (down to its descent below its baseline) holds
// y; -1 below every line.
int HitLineOfY(COTTextBlock& block, int y)
{
    CPoint origin;
    block.GetLinePoint(origin, 0);
    LONG baseline = origin.y;
    const int lines = block.GetLineCount();
    for (int i = 0; i < lines; ++i) {
        if (y < baseline + block.GetLineDescent(i))
            return i;
        if (i + 1 < lines)
            baseline += block.GetLineAdvance(i + 1);
    }
    return -1;
}

}  // namespace

int COTTextBlock::CharFromPoint(CObjectView* pView, int x, int y)
{
    int nLine = HitLineOfY(*this, y);
    if (nLine < 0)
        nLine = std::max(GetLineCount() - 1, 0);
    const int pos = GetLineStartPos(nLine) + CharOffsetFromLineX(pView, nLine, x, y);
    return std::max(std::min(pos, m_strText.GetLength() - 1), 0);
}

int COTTextBlock::CharFromPointOrEnd(CObjectView* pView, int x, int y)
{
    const int nLine = HitLineOfY(*this, y);
    if (nLine < 0)
        return m_strText.GetLength();
    return std::max(GetLineStartPos(nLine) + CharOffsetFromLineX(pView, nLine, x, y), 0);
}

int COTTextBlock::LineFromPoint(CObjectView* /*pView*/, int /*x*/, int y)
{
    const int nLine = HitLineOfY(*this, y);
    return nLine >= 0 ? nLine : std::max(GetLineCount() - 1, 0);
}

int COTTextBlock::CharOffsetFromLineX(CObjectView* pView, int nLine, int x, int y)
{
    const int nPara = GetParaIndexOfLine(nLine);
    if (IsTabbedLine(nLine))
        return TabbedCharOffsetFromX(pView, nLine, nPara, x, y);
    return CharOffsetFromX(pView, nLine, nPara, x, y);
}

namespace {

// The offset of the boundary nearest x (relative to the bounds' left) among the line's caret
// slots; past the last character, the boundary before or after it by the midpoint to the line's
// right end, less the given amount.
int HitOffsetInLine(COTTextBlock& block, int nLine, int x, int nPastEndLess)
{
    CRect bounds;
    block.GetTextRect(bounds);
    const int rx = x - bounds.left;
    const int s = block.GetLineStartPos(nLine);
    const int e = s + block.GetLineChars(nLine) - 1;
    const int slotCount = static_cast<int>(block.m_charPos.GetSize());
    if (e < s || s >= slotCount)
        return 0;
    const int last = std::min(e, slotCount - 1);
    for (int i = s; i <= last; ++i) {
        const int slotX = block.m_charPos[i].x;
        if (rx >= slotX)
            continue;
        // Left of the line's first slot is its start: the slot before belongs to another line.
        if (i == s)
            return 0;
        const int mid = (block.m_charPos[i - 1].x + slotX) / 2;
        return rx < mid ? i - s - 1 : i - s;
    }
    const int lineX = nLine < block.m_layout.lineX.GetSize() ? block.m_layout.lineX[nLine] : bounds.left;
    const int right = lineX + static_cast<int>(block.m_layout.justifyWidth[nLine]) - bounds.left;
    const int mid = (block.m_charPos[last].x + right) / 2;
    return (rx < mid ? last - s : last - s + 1) - nPastEndLess;
}

}  // namespace

int COTTextBlock::CharOffsetFromX(CObjectView* /*pView*/, int nLine, int /*nPara*/, int x, int /*y*/)
{
    return HitOffsetInLine(*this, nLine, x, 0);
}

int COTTextBlock::TabbedCharOffsetFromX(CObjectView* /*pView*/, int nLine, int /*nPara*/, int x, int /*y*/)
{
    return HitOffsetInLine(*this, nLine, x, 1);
}

void COTTextBlock::GetCaretPoint(CPoint& point, CObjectView* pView)
{
    if (m_pTEP == nullptr) {
        GetLinePoint(point, 0);
        pView->DocToClient(point);
        return;
    }
    const int lastLine = std::max(GetLineCount() - 1, 0);
    const int nLine = std::max(std::min(static_cast<int>(m_pTEP->caretLine), lastLine), 0);
    const int nPara = GetParaIndexOfLine(nLine);
    if (IsTabbedLine(nLine)) {
        GetTabbedCaretPoint(point, pView, nPara);
        return;
    }
    GetPlainCaretPoint(point, pView, nPara);
    pView->DocToClient(point);
}

void COTTextBlock::GetPlainCaretPoint(CPoint& point, CObjectView* /*pView*/, int /*nPara*/)
{
    const int lastLine = std::max(GetLineCount() - 1, 0);
    if (m_pTEP->caretLine > lastLine)
        m_pTEP->caretLine = lastLine;
    const int nLine = std::max(static_cast<int>(m_pTEP->caretLine), 0);
    GetLinePoint(point, nLine);
    point.y -= std::min(GetLineAscent(nLine), GetLineAdvance(nLine));
    if (m_strText.IsEmpty())
        return;
    const int start = GetLineStartPos(nLine);
    const int slotCount = static_cast<int>(m_charPos.GetSize());
    if (start >= slotCount)
        return;
    CRect bounds;
    GetTextRect(bounds);
    point = m_charPos[std::min(start + static_cast<int>(m_pTEP->caretColumn), slotCount - 1)];
    point.Offset(bounds.left, bounds.top);
}

BOOL COTTextBlock::IsEditingText(CObjectView* pView)
{
    if (m_pTEP == nullptr)
        return FALSE;
    CPoint caret;
    GetCaretPoint(caret, pView);
    return pView->IsPointVisible(caret.x, caret.y, m_pTEP->caretHeight);
}

BOOL COTTextBlock::IsCaretAtTextStart() const
{
    return m_pTEP != nullptr && m_pTEP->caretColumn == 0 && m_pTEP->caretLine == 0;
}

BOOL COTTextBlock::IsCaretAtTextEnd()
{
    // The caret's character position comes from the editing input's caret index.
    return m_pTEP != nullptr && GetCaretCharIndex() == m_strText.GetLength() - 1;
}

BOOL COTTextBlock::IsCaretOnFirstLine() const
{
    return m_pTEP != nullptr && m_pTEP->caretLine == 0;
}

BOOL COTTextBlock::IsCaretOnLastLine() const
{
    return m_pTEP != nullptr && m_pTEP->caretLine + 1 == GetLineCount();
}

BOOL COTTextBlock::IsCaretBeforeEnd() const
{
    return m_pTEP != nullptr && m_pTEP->caretIndex != m_strText.GetLength() - 1;
}

// The caret on a line laid out with tab stops: the line is measured whole, for where its centre
// and right segments start, then again up to the caret, and the caret stands where that second
// measure's current segment ends.
void COTTextBlock::GetTabbedCaretPoint(CPoint& point, CObjectView* pView, int /*nPara*/)
{
    const int nLine = std::max(std::min(static_cast<int>(m_pTEP->caretLine), GetLineCount() - 1), 0);
    CPoint origin;
    GetLinePoint(origin, nLine);
    const LONG top = origin.y - std::min(GetLineAscent(nLine), GetLineAdvance(nLine));
    point = CPoint(origin.x, top);
    CDC* pDC = m_strText.IsEmpty() ? nullptr : pView->CreateClientDC();
    if (pDC == nullptr) {
        pView->DocToClient(point);
        return;
    }
    pView->PrepareDC(pDC);
    const COLORREF oldColour = pDC->GetTextColor();
    CTextLayoutContext* pRun = new CTextLayoutContext;
    CComposedLine* pWhole = new CComposedLine;
    CComposedLine* pCaret = new CComposedLine;
    auto restoreFont = [&]() {
        if (pRun->oldFont != nullptr)
            pDC->SelectObject(pRun->oldFont);
        delete pRun->font;
        pRun->font = nullptr;
    };

    BeginCompose(pDC, pRun, nLine);
    MeasureTabbedLine(pView, pDC, pRun, pWhole);
    restoreFont();

    BeginCompose(pDC, pRun, nLine);
    InitLineRecordEx(pRun, pCaret);
    pCaret->lineY = origin.y;
    const LONG rightIndent = pRun->paragraph != nullptr ? pRun->paragraph->rightIndent : 0;
    pCaret->availableWidth = m_nLayoutWidth - pCaret->startIndent - rightIndent;
    for (LONG i = 0; i < m_pTEP->caretColumn; ++i) {
        const char next = pRun->firstCharPending ? *pRun->cursor : pRun->cursor[1];
        if (next == '\0' || next == '\r')
            break;
        TakeTabbedChar(pView, pDC, pRun, pCaret, TRUE, FALSE);
    }
    LONG x = 0;
    PlaceTabSegmentCaret(pCaret, pWhole, &x, TRUE);
    const LONG type = CComposedLine::EntryOf(pCaret->tabStopKinds, pCaret->tabSegment);
    const LONG lineX = nLine < m_layout.lineX.GetSize() ? m_layout.lineX[nLine] : origin.x;
    point.x = (type == 1 || type == 2 ? origin.x : lineX) + x;
    if (IsParagraphStartLine(nLine) && pRun->paragraph != nullptr)
        point.y += pRun->paragraph->spaceBefore;

    restoreFont();
    pDC->SetTextColor(oldColour);
    CTelvaObj::DeleteTextContext(pRun);
    delete pWhole;
    delete pCaret;
    delete pDC;
    pView->DocToClient(point);
}
