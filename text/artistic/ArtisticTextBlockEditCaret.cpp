// Where the caret of an edited artistic text stands and which style run a position belongs to.
// The caret is kept as a line and a column, the runs as character counts in text order; these
// conversions are what every edit, the clipboard and the format commands rest on.
#include "text/artistic/ArtisticTextBlock.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "model/ObjectView.h"
#include "platform/res/VirtualKeys.h"
#include "platform/win/CodePage.h"
#include "text/artistic/ArtTextEditState.h"
#include "text/artistic/GlyphOutline.h"

// ---- Style runs -------------------------------------------------------------------------------

int CArtisticTextBlock::RunIndexAt(int nPos) const
{
    const int target = std::max(nPos, 0);
    int sum = 0;
    for (int i = 0; i < m_styleRuns.GetSize(); ++i) {
        sum += GetStyleRun(i)->length;
        if (sum > target)
            return i;
    }
    return 0;
}

int CArtisticTextBlock::TypingRunIndexAt(int nPos) const
{
    if (nPos <= 0)
        return 0;
    int sum = 0;
    for (int i = 0; i < m_styleRuns.GetSize(); ++i) {
        sum += GetStyleRun(i)->length;
        if (sum < nPos)
            continue;
        // At the start of a line the caret types in the run that begins there.
        if (sum == nPos && i + 1 < m_styleRuns.GetSize() && nPos <= m_strText.GetLength() &&
            m_strText[nPos - 1] == '\r')
            return i + 1;
        return i;
    }
    return 0;
}

int CArtisticTextBlock::SumRunLengths(int nRuns) const
{
    const int count = std::min(nRuns, static_cast<int>(m_styleRuns.GetSize()));
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += GetStyleRun(i)->length;
    return sum;
}

int CArtisticTextBlock::OffsetInRun(int nPos) const
{
    return nPos - SumRunLengths(RunIndexAt(nPos));
}

int CArtisticTextBlock::CurrentStyleIndex() const
{
    if (!m_pEditState || !m_pEditState->m_pCurrentStyle)
        return -1;
    for (int i = 0; i < m_styleRuns.GetSize(); ++i)
        if (m_styleRuns[i] == m_pEditState->m_pCurrentStyle)
            return i;
    return -1;
}

int CArtisticTextBlock::TypingRunFor(int nPos) const
{
    // The current style takes the character only where it touches the position: growing any
    // other run would shift the formats of every character between the two.
    const int current = CurrentStyleIndex();
    if (current >= 0) {
        const int start = SumRunLengths(current);
        if (nPos >= start && nPos <= start + GetStyleRun(current)->length)
            return current;
    }
    return TypingRunIndexAt(nPos);
}

void CArtisticTextBlock::UpdateCaretStyle()
{
    if (m_pEditState)
        m_pEditState->m_pCurrentStyle = GetStyleRun(TypingRunIndexAt(GetCaretPos()));
}

// ---- The caret --------------------------------------------------------------------------------

int CArtisticTextBlock::GetLineCharCount(int nLine) const
{
    if (nLine < 0 || nLine >= m_lineMetrics.GetLineCount())
        return 0;
    return static_cast<int>(m_lineMetrics.m_charCounts[nLine]);
}

int CArtisticTextBlock::GetCaretPos() const
{
    if (!m_pEditState)
        return 0;
    const int line = std::min<int>(m_pEditState->m_nCaretLine, m_lineMetrics.GetLineCount() - 1);
    int position = m_pEditState->m_nCaretColumn;
    for (int n = 0; n < line; ++n)
        position += GetLineCharCount(n);
    return std::clamp(position, 0, std::max(static_cast<int>(m_glyphs.GetSize()) - 1, 0));
}

int CArtisticTextBlock::GetCaretCharIndex()
{
    return GetCaretPos();
}

void CArtisticTextBlock::SetCaretIndex(int nIndex)
{
    if (!m_pEditState || nIndex < 0)
        return;
    int start = 0;
    for (int line = 0; line < m_lineMetrics.GetLineCount(); ++line) {
        const int end = start + GetLineCharCount(line);
        if (end > nIndex) {
            m_pEditState->m_nCaretLine = line;
            m_pEditState->m_nCaretColumn = nIndex - start;
            return;
        }
        start = end;
    }
}

BOOL CArtisticTextBlock::IsCaretBeforeEnd() const
{
    return GetCaretPos() != m_strText.GetLength() - 1;
}

CPoint CArtisticTextBlock::GetCaretGlyphOrigin() const
{
    const CGlyphOutline* pGlyph = GetGlyph(GetCaretPos());
    return pGlyph ? CPoint(pGlyph->m_points[CGlyphOutline::kBaselineOrigin]) : m_rcBounds.TopLeft();
}

BOOL CArtisticTextBlock::IsEditingText(CObjectView* pView)
{
    if (!m_pEditState || !pView)
        return FALSE;
    CPoint caret;
    GetCaretPoint(caret, pView);
    pView->DocToClient(caret);
    return pView->IsPointVisible(caret.x, caret.y, 8);
}

// ---- Moving the caret -------------------------------------------------------------------------

BOOL CArtisticTextBlock::IsCaretKey(UINT nChar)
{
    switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return TRUE;
    default:
        return FALSE;
    }
}

void CArtisticTextBlock::MoveCaretByKey(UINT nChar)
{
    const int lines = m_lineMetrics.GetLineCount();
    if (!m_pEditState || lines == 0)
        return;
    const int lastLine = lines - 1;
    int line = std::clamp<int>(m_pEditState->m_nCaretLine, 0, lastLine);
    int column = m_pEditState->m_nCaretColumn;
    // The caret may stand on a line's paragraph end, never after it.
    auto lastColumnOf = [this](int n) { return std::max(GetLineCharCount(n) - 1, 0); };
    switch (nChar) {
    case VK_PRIOR:
        line = 0;
        column = std::min(column, lastColumnOf(line));
        break;
    case VK_NEXT:
        line = lastLine;
        column = std::min(column, lastColumnOf(line));
        break;
    case VK_END:
        column = lastColumnOf(line);
        break;
    case VK_HOME:
        column = 0;
        break;
    case VK_LEFT:
        if (column == 0 && line > 0) {
            --line;
            column = lastColumnOf(line);
        } else {
            column = std::max(column - 1, 0);
        }
        break;
    case VK_RIGHT:
        if (column >= lastColumnOf(line) && line < lastLine) {
            ++line;
            column = 0;
        } else {
            column = std::min(column + 1, lastColumnOf(line));
        }
        break;
    case VK_UP:
        line = std::max(line - 1, 0);
        column = std::min(column, lastColumnOf(line));
        break;
    case VK_DOWN:
        line = std::min(line + 1, lastLine);
        column = std::min(column, lastColumnOf(line));
        break;
    default:
        return;
    }
    m_pEditState->m_nCaretLine = line;
    m_pEditState->m_nCaretColumn = column;
}

// ---- The selection ----------------------------------------------------------------------------

void CArtisticTextBlock::SelectAllGlyphs()
{
    if (!m_pEditState)
        return;
    m_pEditState->m_nFirstSelected = 0;
    m_pEditState->m_nLastSelected = m_strText.GetLength() - 1;
}

void CArtisticTextBlock::ClearSelection()
{
    if (!m_pEditState)
        return;
    m_pEditState->m_nAnchor = m_pEditState->m_nEnd = 0;
    m_pEditState->m_nFirstSelected = m_pEditState->m_nLastSelected = 0;
}

void CArtisticTextBlock::SetSelectedGlyphsFromEnds()
{
    if (!m_pEditState)
        return;
    CArtTextEditState& edit = *m_pEditState;
    if (edit.m_nAnchor < edit.m_nEnd) {
        edit.m_nFirstSelected = std::max<LONG>(edit.m_nAnchor, 0);
        edit.m_nLastSelected = std::max<LONG>(edit.m_nEnd - 1, 0);
    } else if (edit.m_nAnchor == edit.m_nEnd) {
        edit.m_nFirstSelected = edit.m_nLastSelected = std::max<LONG>(edit.m_nAnchor, 0);
    } else {
        edit.m_nFirstSelected = std::max<LONG>(edit.m_nAnchor - 1, 0);
        edit.m_nLastSelected = std::max<LONG>(edit.m_nEnd, 0);
    }
}

// ---- Typed characters -------------------------------------------------------------------------

BOOL CArtisticTextBlock::ToTextByte(UINT nChar, BYTE& out)
{
    // A character message brings a byte of the code page; an input method may bring a UTF-16
    // unit, which goes in as its code page byte or not at all.
    if (nChar <= 0xFF) {
        out = static_cast<BYTE>(nChar);
        return TRUE;
    }
    unsigned char byte = 0;
    if (nChar > 0xFFFF || !UnicodeToAnsi(static_cast<char16_t>(nChar), &byte))
        return FALSE;
    out = byte;
    return TRUE;
}
