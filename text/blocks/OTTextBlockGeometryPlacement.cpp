// Where a text block's lines stand: their baselines from the top of the text area, moved by the
// block's vertical alignment, the height a range of lines takes, the place of a list mark and
// the numbers of numbered lists.
#include <algorithm>
#include <cstdlib>

#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/OTTextBlock.h"

namespace {

// The room a list paragraph leaves left of its text for a bullet and for a number.
constexpr LONG kPlaceBulletRoom = 120;
constexpr LONG kPlaceNumberRoom = 288;

}  // namespace

void COTTextBlock::GetLineOrigin(CPoint& point, int nLine)
{
    CRect bounds;
    GetTextRect(bounds);
    LONG y = bounds.top + m_rcInsets.top;
    if (GetLineCount() > 0)
        y += GetLineAdvance(0);
    for (int i = 1; i <= nLine; ++i)
        y += GetLineAdvance(i);
    point = CPoint(bounds.left + m_rcInsets.left, y);
}

void COTTextBlock::GetRunLineOrigin(CPoint& point, const CTextLayoutContext* pRun)
{
    const int nLine = static_cast<int>(pRun->lineIndex);
    GetLineOrigin(point, nLine);
    // Before the first line is stored its advance is the run's font's ascent.
    if (GetLineCount() == 0)
        point.y += pRun->metrics.tmAscent;
}

void COTTextBlock::GetLinePosition(CPoint& point, int nLine)
{
    CRect bounds;
    GetTextRect(bounds);
    const LONG top = bounds.top + m_rcInsets.top;
    const int lines = GetLineCount();
    LONG y = top;
    if (m_nVertAlign == 2 || m_nVertAlign == 4) {
        const LONG height = GetLinesHeight(0, lines - 1);
        const LONG available = bounds.Height() - m_rcInsets.top - m_rcInsets.bottom;
        const LONG bottom = bounds.bottom - m_rcInsets.bottom;
        if (available < height) {
            // Too tall: aligned without its last line, or from the top when even that fails.
            const LONG shorter = GetLinesHeight(0, std::max(lines - 2, 0));
            if (available >= shorter) {
                y = m_nVertAlign == 2 ? top + (available - shorter) / 2 - 1 : std::max(bottom - shorter - 1, top);
            }
            // Leading empty lines are pulled above the top.
            for (int j = 0; j < lines && GetLineChars(j) == 1; ++j)
                y -= GetLineAdvance(j);
        } else {
            y = m_nVertAlign == 2 ? top + (available - height) / 2 - 1 : std::max(bottom - height - 1, top);
        }
    }
    for (int i = 0; i <= nLine; ++i)
        y += GetLineAdvance(i);
    point = CPoint(bounds.left + m_rcInsets.left, y);
}

void COTTextBlock::GetLinePoint(CPoint& point, int nLine)
{
    GetLinePosition(point, nLine);
}

LONG COTTextBlock::GetLineTop(const CTextLayoutContext* pRun)
{
    const int nLine = static_cast<int>(pRun->lineIndex);
    LONG y = 0;
    int first = 1;
    if (m_nVertAlign == 1) {
        y = m_rcBounds.top + m_rcInsets.top;
        first = 0;
    } else {
        y = pRun->firstLineY;
    }
    for (int i = first; i <= nLine; ++i)
        y += GetLineAdvance(i);
    return y;
}

LONG COTTextBlock::GetLinesHeight(int nFirst, int nLast)
{
    int first = nFirst;
    for (int i = nFirst; i <= nLast; ++i) {
        if (GetLineChars(i) > 1) {
            first = i;
            break;
        }
    }
    const BOOL bEditing = HasTextContent();
    for (int j = nLast; j >= nFirst; --j) {
        const int count = GetLineChars(j);
        if (count > 1 || (bEditing && count != 0)) {
            nLast = j;
            break;
        }
    }
    LONG height = 0;
    for (int i = first; i <= nLast; ++i)
        height += GetLineAdvance(i);
    return height + GetLineDescent(nLast);
}

LONG COTTextBlock::GetBulletX(const CTextLayoutContext* pRun)
{
    const ParaFormat* pPara = pRun->paragraph;
    LONG indent = pPara != nullptr && pPara->listKind == 1 ? kPlaceBulletRoom : kPlaceNumberRoom;
    // A hanging first line wider than the room holds the mark.
    if (pPara != nullptr && pPara->firstLineIndent < 0 && -pPara->firstLineIndent >= indent)
        indent = -pPara->firstLineIndent;
    const int nLine = static_cast<int>(pRun->lineIndex);
    const LONG lineX = nLine >= 0 && nLine < m_layout.lineX.GetSize() ? m_layout.lineX[nLine] : 0;
    return lineX - indent;
}

int COTTextBlock::GetListNumberOf(int nRecord, int nLine)
{
    if (nRecord < 0 || nRecord >= m_paraFormats.GetSize())
        return 0;
    const WORD kind = static_cast<const ParaFormat*>(m_paraFormats[nRecord])->listKind;
    int first = nRecord;
    while (first > 0 && static_cast<const ParaFormat*>(m_paraFormats[first - 1])->listKind == kind)
        --first;
    const int paragraphsBefore = GetParaRecordsCount(first);
    const int length = m_strText.GetLength();
    int end = 0;
    int ends = 0;
    for (int i = 0; i < nLine && i < GetLineCount(); ++i) {
        end += GetLineChars(i);
        if (end - 1 >= 0 && end - 1 < length && m_strText[end - 1] == '\r')
            ++ends;
        if (ends == paragraphsBefore)
            return i + 1;
    }
    return 0;
}

int COTTextBlock::GetListNumber(const ParaFormat* pPara, int nRecord, int nLine)
{
    if (pPara->listKind == 1)
        return 0;
    int number = pPara->bullet.startNumber;
    const int first = GetListNumberOf(nRecord, nLine);
    const int length = m_strText.GetLength();
    int paraStart = GetLineStartPos(first);
    int end = paraStart;
    // Paragraphs with nothing to show take no number.
    for (int i = first; i < nLine && i < GetLineCount(); ++i) {
        end += GetLineChars(i);
        if (end - 1 < 0 || end - 1 >= length || m_strText[end - 1] != '\r')
            continue;
        if (HasVisibleText(paraStart, end - 1))
            ++number;
        paraStart = end;
    }
    return number;
}
