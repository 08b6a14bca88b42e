// The selection of an edited text block on the screen: bands of lines inverted over the
// characters' caret slots, whole lines over their width, each cut at the block's bounds.
#include <algorithm>

#include "model/DocRectInversion.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/TextEditState.h"

namespace {

// A band's height cut at the bounds' bottom; nothing of a line that starts below it.
int SelectCutHeight(int height, int top, const CRect& bounds)
{
    return std::max(std::min(height, static_cast<int>(bounds.bottom) - top), 0);
}

// The band of characters first .. last of a line: from the first's caret slot to the next
// character's, or to the line's right end for its last character.
void SelectInvertLineBand(COTTextBlock& block, CObjectView* pView, int nFirst, int nLast, int nLine)
{
    const int slotCount = static_cast<int>(block.m_charPos.GetSize());
    if (nLine < 0 || nLine >= block.GetLineCount() || nFirst < 0 || nFirst >= slotCount)
        return;
    CRect bounds;
    block.GetTextRect(bounds);
    const int lineLast = block.GetLineEndPos(nLine) - 1;
    const int lineRight = block.m_layout.lineX[nLine] + static_cast<int>(block.m_layout.justifyWidth[nLine]);
    const int left = block.m_charPos[nFirst].x + bounds.left;
    const int right = nLast < lineLast && nLast + 1 < slotCount ? block.m_charPos[nLast + 1].x + bounds.left : lineRight;
    CPoint baseline;
    block.GetLinePoint(baseline, nLine);
    const int top = baseline.y - block.GetLineAscent(nLine);
    const int height = SelectCutHeight(static_cast<int>(block.m_layout.lineEmptyHeight[nLine]), top, bounds);
    CDocRectInversion::Invert(pView, CRect(left, top, right, top + height));
}

}  // namespace

void COTTextBlock::DrawSelectionBand(CObjectView* pView, int nFirst, int nLast, int nLine)
{
    SelectInvertLineBand(*this, pView, nFirst, nLast, nLine);
}

void COTTextBlock::DrawSelectionBandEx(CObjectView* pView, int nFirst, int nLast, int nLine)
{
    SelectInvertLineBand(*this, pView, nFirst, nLast, nLine);
}

void COTTextBlock::SelectRange(CObjectView* pView, int nFirst, int nLast)
{
    CRect bounds;
    GetTextRect(bounds);
    const int first = std::max(nFirst, 0);
    const int last = std::min(nLast, GetLineCount() - 1);
    for (int i = first; i <= last; ++i) {
        CPoint baseline;
        GetLinePoint(baseline, i);
        const int top = baseline.y - GetLineAscent(i);
        const int left = m_layout.lineX[i];
        const int width = std::min(static_cast<int>(m_layout.justifyWidth[i]), bounds.right - left);
        const int height = SelectCutHeight(static_cast<int>(m_layout.lineEmptyHeight[i]), top, bounds);
        CDocRectInversion::Invert(pView, CRect(left, top, left + width, top + height));
    }
}

void COTTextBlock::SetSelection(CObjectView* pView, int nFirst, int nLast)
{
    if (nFirst == 0 && nLast == m_strText.GetLength() - 1) {
        SelectRange(pView, 0, GetLineCount() - 1);
        return;
    }
    if (nFirst > nLast)
        return;
    const int a = LineFromCharPos(nFirst);
    const int b = LineFromCharPos(nLast);
    auto band = [&](int first, int last, int line) {
        if (IsTabbedLine(line))
            DrawSelectionBandEx(pView, first, last, line);
        else
            DrawSelectionBand(pView, first, last, line);
    };
    if (a == b) {
        band(nFirst, nLast, a);
        return;
    }
    band(nFirst, GetLineEndPos(a) - 1, a);
    if (b > a + 1)
        SelectRange(pView, a + 1, b - 1);
    band(GetLineStartPos(b), nLast, b);
}

void COTTextBlock::SetCharSelection(CObjectView* pView)
{
    if (m_pTEP == nullptr || (m_pTEP->charMode && m_pTEP->anchorChar == m_pTEP->currentChar))
        return;
    // A drag to the left leaves the pair reversed; it covers the same characters.
    const int first = std::min(m_pTEP->selectionStart, m_pTEP->selectionEnd);
    const int last = std::max(m_pTEP->selectionStart, m_pTEP->selectionEnd);
    SetSelection(pView, first, last);
}

void COTTextBlock::RedrawText(CObjectView* pView)
{
    CRect bounds;
    GetTextRect(bounds);
    CDocRectInversion::Invert(pView, bounds);
}
