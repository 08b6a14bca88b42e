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

void CLabelTextBlock::KeepLineWidth(const CTextLayoutContext* pRun, LONG width)
{
    const size_t nLine = static_cast<size_t>(std::max<LONG>(pRun->lineIndex, 0));
    if (m_lineWidths.size() <= nLine)
        m_lineWidths.resize(nLine + 1, 0);
    m_lineWidths[nLine] = std::max<LONG>(width, 0);
}

void CLabelTextBlock::FinishLine(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine, LineBreakRecord* pBreak)
{
    COTTextBlock::FinishLine(pDC, pRun, pLine, pBreak);
    const int nLine = static_cast<int>(pRun->lineIndex);
    if (nLine < GetLineCount())
        m_layout.SetUnjustified(nLine, pLine->endTokenX);
    pLine->justified = 0;
    // Alignment places the line by its width without the blanks and mark that end it, so the
    // frame is measured the same way: the widest line then starts at the frame's left edge.
    const LONG rightIndent = pRun->paragraph != nullptr ? pRun->paragraph->rightIndent : 0;
    KeepLineWidth(pRun, pLine->startIndent + pLine->finalWidth + rightIndent);
}

// The tabbed line's pieces count from the text area's left edge, its indent included.
void CLabelTextBlock::FinishLineEx(CDC* pDC, CTextLayoutContext* pRun, CComposedLine* pLine,
                                   TabbedBreakRecord* pBreak)
{
    COTTextBlock::FinishLineEx(pDC, pRun, pLine, pBreak);
    const LONG rightIndent = pRun->paragraph != nullptr ? pRun->paragraph->rightIndent : 0;
    KeepLineWidth(pRun, pLine->endTokenX + rightIndent);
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
