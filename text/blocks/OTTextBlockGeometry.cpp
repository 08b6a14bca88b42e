// Where lines, paragraphs and character runs of a text block begin and end: arithmetic on the
// per-line character counts, the text and the counts of the format records.
#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/TextLayoutContext.h"
#include "text/blocks/OTTextBlock.h"
#include "text/frame/ComposedLine.h"
#include "text/frame/TextFrame.h"

namespace {

constexpr char kGeoParagraphEnd = '\r';

// A line index outside the array gives 0 instead of failing, so the accessors below can be asked
// for lines that have not been laid out.
template <class Array>
LONG GeoLineValue(const Array& values, int nLine)
{
    return nLine >= 0 && nLine < values.GetSize() ? static_cast<LONG>(values[nLine]) : 0;
}

}  // namespace

int COTTextBlock::GetLineChars(int nLine) const { return GeoLineValue(m_layout.lineCharCount, nLine); }

LONG COTTextBlock::GetLineAdvance(int nLine) const { return GeoLineValue(m_layout.lineHeight, nLine); }

LONG COTTextBlock::GetLineAscent(int nLine) const { return GeoLineValue(m_layout.lineAscent, nLine); }

LONG COTTextBlock::GetLineDescent(int nLine) const { return GeoLineValue(m_layout.lineDescent, nLine); }

BOOL COTTextBlock::IsTabbedLine(int nLine) const { return GeoLineValue(m_layout.tabbedLine, nLine) != 0; }

int COTTextBlock::GetLineStartPos(int nLine)
{
    int pos = 0;
    const int last = std::min(nLine, GetLineCount());
    for (int i = 0; i < last; ++i)
        pos += GetLineChars(i);
    return pos;
}

// The end is exclusive: it is the position after the line's last character, where the next line
// starts.
int COTTextBlock::GetLineEndPos(int nLine)
{
    return GetLineStartPos(nLine + 1);
}

int COTTextBlock::LineFromCharPos(int nPos)
{
    const int lines = GetLineCount();
    int start = 0;
    for (int i = 0; i < lines; ++i) {
        const int count = GetLineChars(i);
        if (start + count - 1 >= nPos)
            return i;
        start += count;
    }
    return std::max(lines - 1, 0);
}

int COTTextBlock::GetParagraphOfLine(int nLine)
{
    if (nLine <= 0)
        return 1;
    const int length = m_strText.GetLength();
    const int last = std::min(nLine, GetLineCount() - 1);
    int paragraph = 0;
    int end = 0;
    for (int i = 0; i <= last; ++i) {
        end += GetLineChars(i);
        if (end - 1 >= 0 && end - 1 < length && m_strText[end - 1] == kGeoParagraphEnd)
            ++paragraph;
    }
    // A line that does not end its paragraph is in the one after those counted.
    const int lastChar = std::min(end - 1, length - 1);
    if (lastChar >= 0 && m_strText[lastChar] != kGeoParagraphEnd)
        ++paragraph;
    return paragraph;
}

int COTTextBlock::GetParagraphLastLine(int nLine)
{
    const int lines = GetLineCount();
    const int length = m_strText.GetLength();
    // The sum starts with the characters before nLine, so that end - 1 is the last character of
    // each line tested. If no paragraph end follows, the last line is the answer.
    int end = GetLineStartPos(nLine);
    for (int i = std::max(nLine, 0); i < lines; ++i) {
        end += GetLineChars(i);
        if (end - 1 >= 0 && end - 1 < length && m_strText[end - 1] == kGeoParagraphEnd)
            return i;
    }
    return std::max(lines - 1, 0);
}

int COTTextBlock::GetParaIndexOfLine(int nLine)
{
    if (nLine <= 0)
        return 0;
    const int paragraph = GetParagraphOfLine(nLine);
    LONG sum = 0;
    for (int i = 0; i < m_paraFormats.GetSize(); ++i) {
        sum += static_cast<const ParaFormat*>(m_paraFormats[i])->paragraphCount;
        // The counts are summed until they reach the 1-based paragraph number. With records of 2
        // and 3 paragraphs, paragraph 3 is beyond the first sum of 2 and within 5, giving record
        // 1.
        if (sum >= paragraph)
            return i;
    }
    return 0;
}

int COTTextBlock::GetParaIndexOfPos(int nPos)
{
    return GetParaIndexOfLine(LineFromCharPos(nPos));
}

// Returns the paragraph's zero-based place inside its record, not the record's index. With records
// of 2 and 3 paragraphs, paragraph 4 gives 4 - 2 - 1 = 1, the second paragraph of the second
// record.
int COTTextBlock::GetParaFormatOfPos(int nPos)
{
    const int paragraph = GetParagraphOfLine(LineFromCharPos(nPos));
    LONG before = 0;
    for (int i = 0; i < m_paraFormats.GetSize(); ++i) {
        const LONG count = static_cast<const ParaFormat*>(m_paraFormats[i])->paragraphCount;
        if (before + count >= paragraph)
            return paragraph - before - 1;
        before += count;
    }
    return 0;
}

BOOL COTTextBlock::IsParagraphStartLine(int nLine)
{
    if (nLine <= 0)
        return TRUE;
    const int start = GetLineStartPos(nLine);
    return start - 1 < m_strText.GetLength() && m_strText[start - 1] == kGeoParagraphEnd;
}

int COTTextBlock::GetCharRunIndex(int nPos)
{
    if (nPos <= 0)
        return 0;
    LONG end = 0;
    for (int i = 0; i < m_charRuns.GetSize(); ++i) {
        end += static_cast<const CharFormat*>(m_charRuns[i])->length;
        // Finds the run holding the character at nPos. With runs of 5 and 3, position 5 is in run
        // 1; position 8, past the last character, gives run 0 and not the last run.
        if (end > nPos)
            return i;
    }
    return 0;
}

// Here nPos is a place between characters, and at a boundary the run before it wins. With runs of
// 5 and 3, a caret at 5 takes run 0, unless character 4 is a paragraph end, which makes it run 1.
int COTTextBlock::GetCaretRunIndex(int nPos)
{
    if (nPos <= 0)
        return 0;
    const int runs = static_cast<int>(m_charRuns.GetSize());
    LONG end = 0;
    for (int i = 0; i < runs; ++i) {
        end += static_cast<const CharFormat*>(m_charRuns[i])->length;
        if (end < nPos)
            continue;
        // A caret that begins a paragraph types in the run that begins there.
        const BOOL bAtBoundary = end == nPos && nPos <= m_strText.GetLength() &&
                                 m_strText[nPos - 1] == kGeoParagraphEnd;
        return bAtBoundary && i + 1 < runs ? i + 1 : i;
    }
    return 0;
}

int COTTextBlock::GetCharRunStart(int nPos)
{
    return GetRunsLength(GetCharRunIndex(nPos));
}

int COTTextBlock::GetRunsLength(int nRuns)
{
    LONG sum = 0;
    // A count larger than the list is cut to it, so the sum is then the length of all runs.
    const int last = std::min(nRuns, static_cast<int>(m_charRuns.GetSize()));
    for (int i = 0; i < last; ++i)
        sum += static_cast<const CharFormat*>(m_charRuns[i])->length;
    return sum;
}

int COTTextBlock::GetParaRecordsCount(int nRecords)
{
    LONG sum = 0;
    const int last = std::min(nRecords, static_cast<int>(m_paraFormats.GetSize()));
    for (int i = 0; i < last; ++i)
        sum += static_cast<const ParaFormat*>(m_paraFormats[i])->paragraphCount;
    return sum;
}

BOOL COTTextBlock::IsLastRunOfLine(const CTextLayoutContext* pRun)
{
    const int pos = static_cast<int>(pRun->charPos);
    const int run = GetCharRunIndex(pos);
    // TRUE when the character at charPos is the last of its run and another run follows; line ends
    // are not looked at. With runs of 5 and 3, position 4 qualifies and position 7 does not, as no
    // run comes after it.
    return run + 1 < m_charRuns.GetSize() && GetRunsLength(run + 1) == pos + 1;
}

BOOL COTTextBlock::HasVisibleText(int nFirst, int nLast)
{
    // Both ends are inclusive and are cut to the text, so a range wholly outside it, or one with
    // its ends reversed, gives FALSE.
    const int last = std::min(nLast, m_strText.GetLength() - 1);
    for (int i = std::max(nFirst, 0); i <= last; ++i)
        if (GetCharClass(m_strText[i]) == CComposedLine::kWordToken)
            return TRUE;
    return FALSE;
}

LONG COTTextBlock::GetCharClass(char ch)
{
    // The pieces of block lines are those of frame lines.
    return CTextFrame::GetCharClass(ch);
}
