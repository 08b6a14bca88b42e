// A label line is a whole paragraph: the width limit never breaks it. After a layout made while
// the label is edited, the frame becomes the rectangle at its top-left as wide as the widest
// line and as high as the lines together, and the corners follow the frame.
#include <algorithm>
#include <cstdlib>

#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "model/TextLayoutContext.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextEditState.h"
#include "text/variants/LabelTextBlock.h"

void CLabelTextBlock::InitLineRecord(CTextLayoutContext* pRun, CComposedLine* pLine)
{
    COTTextBlock::InitLineRecord(pRun, pLine);
    pLine->availableWidth = kUnlimitedLineWidth;
}

void CLabelTextBlock::InitLineRecordEx(CTextLayoutContext* pRun, CComposedLine* pLine)
{
    COTTextBlock::InitLineRecordEx(pRun, pLine);
    pLine->availableWidth = kUnlimitedLineWidth;
}

void CLabelTextBlock::KeepLineWidth(const CTextLayoutContext* pRun, LONG width, int nLinesBefore)
{
    m_bLinesComposed = TRUE;
    const int count = GetLineCount();
    const int nLine = std::clamp<int>(static_cast<int>(pRun->lineIndex), 0, std::max(count - 1, 0));
    const auto at = m_lineWidths.begin() + std::min<size_t>(static_cast<size_t>(nLine), m_lineWidths.size());
    if (count > nLinesBefore && nLine < count - 1)
        m_lineWidths.insert(at, kUnknownLineWidth);
    // A line stored at the end leaves no line after it; lines not seen yet have no width.
    if (nLine == count - 1 || m_lineWidths.size() < static_cast<size_t>(count))
        m_lineWidths.resize(static_cast<size_t>(std::max(count, nLine + 1)), kUnknownLineWidth);
    m_lineWidths[static_cast<size_t>(nLine)] = std::max<LONG>(width, 0);
}

void CLabelTextBlock::KeepPlainLine(CTextLayoutContext* pRun, CComposedLine* pLine, int nLinesBefore)
{
    const int nLine = static_cast<int>(pRun->lineIndex);
    if (nLine < GetLineCount())
        m_layout.SetUnjustified(nLine, pLine->endTokenX);
    pLine->justified = 0;
    // Alignment places the line by its width without the blanks and mark that end it, so the
    // frame is measured the same way: the widest line then starts at the frame's left edge.
    const LONG rightIndent = pRun->paragraph != nullptr ? pRun->paragraph->rightIndent : 0;
    KeepLineWidth(pRun, pLine->startIndent + pLine->finalWidth + rightIndent, nLinesBefore);
}

// The tabbed line's pieces count from the text area's left edge, its indent included.
void CLabelTextBlock::KeepTabbedLine(CTextLayoutContext* pRun, CComposedLine* pLine, int nLinesBefore)
{
    const LONG rightIndent = pRun->paragraph != nullptr ? pRun->paragraph->rightIndent : 0;
    KeepLineWidth(pRun, pLine->endTokenX + rightIndent, nLinesBefore);
}

void CLabelTextBlock::FinishLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak)
{
    StoreAndKeep(pRun, pLine, FALSE, [&] { COTTextBlock::FinishLine(pDC, pRun, pLine, pBreak); });
}

void CLabelTextBlock::FinishLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                   TabbedBreakRecord* pBreak)
{
    StoreAndKeep(pRun, pLine, TRUE, [&] { COTTextBlock::FinishLineEx(pDC, pRun, pLine, pBreak); });
}

// The typing pass stores the lines of the typed paragraph by insertion.
void CLabelTextBlock::InsertLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak)
{
    StoreAndKeep(pRun, pLine, FALSE, [&] { COTTextBlock::InsertLine(pDC, pRun, pLine, pBreak); });
}

void CLabelTextBlock::InsertLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                   TabbedBreakRecord* pBreak)
{
    StoreAndKeep(pRun, pLine, TRUE, [&] { COTTextBlock::InsertLineEx(pDC, pRun, pLine, pBreak); });
}

void CLabelTextBlock::RemoveLines(int nFirst, int nCount)
{
    const size_t first = static_cast<size_t>(std::clamp<int>(nFirst, 0, static_cast<int>(m_lineWidths.size())));
    const size_t last = std::min(m_lineWidths.size(), first + static_cast<size_t>(std::max(nCount, 0)));
    m_lineWidths.erase(m_lineWidths.begin() + static_cast<std::ptrdiff_t>(first),
                       m_lineWidths.begin() + static_cast<std::ptrdiff_t>(last));
    COTTextBlock::RemoveLines(nFirst, nCount);
}

BOOL CLabelTextBlock::IsLayoutCurrent() const
{
    const int count = m_layout.GetLineCount();
    if (count == 0 || m_lineWidths.size() != static_cast<size_t>(count))
        return FALSE;
    LONGLONG chars = 0;
    for (int i = 0; i < count; ++i) {
        if (m_lineWidths[static_cast<size_t>(i)] == kUnknownLineWidth)
            return FALSE;
        chars += m_layout.lineCharCount[i];
    }
    return chars == m_strText.GetLength();
}

CRect CLabelTextBlock::GetTextExtentRect()
{
    LONG width = 0;
    const int count = GetLineCount();
    for (int i = 0; i < count && i < static_cast<int>(m_lineWidths.size()); ++i)
        width = std::max(width, m_lineWidths[static_cast<size_t>(i)]);
    LONG height = 0;
    if (count > 0) {
        CPoint origin;
        GetLineOrigin(origin, count - 1);
        height = origin.y - m_rcBounds.top + GetLineDescent(count - 1);
    }
    return CRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.left + width, m_rcBounds.top + std::max<LONG>(height, 0));
}

void CLabelTextBlock::ComposeInTallFrame(CObjectView* pView)
{
    const CRect frame = m_rcBounds;
    // A full pass must not move the caret to the end of every line it finishes.
    const LONG mode = m_nRedrawMode;
    m_nRedrawMode = 2;
    m_lineWidths.clear();
    m_rcBounds.bottom = m_rcBounds.top + kUnlimitedLineWidth;
    ComposeAllLines(pView);
    m_rcBounds = frame;
    m_nRedrawMode = mode;
    UpdateLayoutWidth();
}

BOOL CLabelTextBlock::Relayout(CObjectView* pView, LONG nSlack)
{
    m_rcBounds.NormalizeRect();
    ComposeInTallFrame(pView);
    return FitFrameToLines(pView, nSlack);
}

BOOL CLabelTextBlock::FitFrameToLines(CObjectView* pView, LONG nSlack)
{
    m_rcBounds.NormalizeRect();
    const CRect extent = GetTextExtentRect();
    if (std::abs(extent.Width() - m_rcBounds.Width()) <= nSlack &&
        std::abs(extent.Height() - m_rcBounds.Height()) <= nSlack)
        return FALSE;
    m_rcBounds = extent;
    ResetCornersFromBounds();
    // Centred and right-aligned lines stand against the new right edge and need composing
    // again there; lines placed from the top-left alone stay where they are.
    if (IsPlacedFromTopLeft())
        UpdateLayoutWidth();
    else
        ComposeInTallFrame(pView);
    return TRUE;
}

BOOL CLabelTextBlock::IsPlacedFromTopLeft() const
{
    if (m_nVertAlign != 1)
        return FALSE;
    for (INT_PTR i = 0; i < m_paraFormats.GetSize(); ++i)
        if (static_cast<const ParaFormat*>(m_paraFormats[i])->alignment != 1)
            return FALSE;
    return TRUE;
}
