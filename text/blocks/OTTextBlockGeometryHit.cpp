// Which character of a text block lies under a point, and where the edit state's caret stands.
#include <algorithm>

#include "model/ObjectView.h"
#include "text/blocks/OTTextBlock.h"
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

// The caret on a line laid out with tab stops stands where its caret slot was placed.
void COTTextBlock::GetTabbedCaretPoint(CPoint& point, CObjectView* pView, int nPara)
{
    GetPlainCaretPoint(point, pView, nPara);
    pView->DocToClient(point);
}
