// Which line, character and word of an edited frame lies under a point of the view (document
// units). Rows are walked from the text's top, each line's row as tall as its leading; a line
// that shares its row with the next holds only the points left of that next line.
#include "text/frame/TextFrame.h"

#include <algorithm>
#include <climits>

#include "model/ObjectView.h"
#include "platform/win/CodePage.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

namespace {

// Windows decides what a letter is, so accented letters can count, while digits, hyphens and
// apostrophes end a word.
BOOL IsSelectableWordChar(char ch)
{
    return IsCharAlphaA(ch);
}

}  // namespace

// Outside the flow case the result can be -1, for a point above the text in kHitBelowAbove mode,
// or the line count, for a point below the last row. Callers must deal with both before using it
// as an index.
int CTextFrame::FindLineAtPoint(int x, int y, int nMode)
{
    if (HasFlowData())
        return FindFlowLineAtPoint(x, y, nMode);
    const int lines = layout.GetLineCount();
    CRect text;
    GetTextRect(text);
    int rowTop = text.top + textInsets.top;
    if (nMode == kHitBelowAbove && y < rowTop)
        return -1;
    for (int n = 0; n < lines; ++n) {
        const int rowBottom = rowTop + static_cast<int>(layout.lineHeight[n]);
        if (layout.noAdvance[n] == 0) {
            if (y < rowBottom)
                return n;
            rowTop = rowBottom;
            continue;
        }
        // rowTop is not moved for a line that shares its row, so the next line is tested at the
        // same height. With the two starting at 100 and 300, x 250 hits the first and 350 the
        // second. In kHitLineSpan mode x 50 misses the first and falls to the second. A last line
        // has no neighbour and is open to the right.
        const int nextX = n + 1 < lines ? layout.lineX[n + 1] : INT_MAX;
        const BOOL inSpan = nMode == kHitLineSpan ? x >= layout.lineX[n] && x < nextX : x < nextX;
        if (y < rowBottom && inSpan)
            return n;
    }
    return lines;
}

// Gives a place for the caret, which may be the text length itself, one past the last character.
// Points above the text give the frame's first character, points below it the place after its
// last.
int CTextFrame::CharFromPoint(CObjectView* pView, int x, int y)
{
    const CStory* pStory = GetStory();
    const int lines = layout.GetLineCount();
    if (!pStory || lines == 0)
        return firstChar;
    const int n = FindLineAtPoint(x, y, kHitBelowAbove);
    if (n < 0)
        return firstChar;
    if (n >= lines)
        return lastChar + 1;
    const int start = GetLineStart(n);
    const int c = layout.noAdvance[n] ? start : start + CharOffsetInLine(pView, n, x, y);
    return std::max(std::min(std::max(c, static_cast<int>(firstChar)), pStory->GetTextLength()), 0);
}

// Names a character rather than a gap: points above or below go to the nearest line, and the
// result stops at the last index of the text. An empty text still gives 0, so a caller must
// compare with the length before reading.
int CTextFrame::CharFromPointLine(CObjectView* pView, int x, int y)
{
    const CStory* pStory = GetStory();
    const int lines = layout.GetLineCount();
    if (!pStory || lines == 0)
        return 0;
    const int n = std::clamp(FindLineAtPoint(x, y, kHitWithinLines), 0, lines - 1);
    const int start = GetLineStart(n);
    const int c = layout.noAdvance[n] ? start : start + CharOffsetInLine(pView, n, x, y);
    return std::max(std::min(c, pStory->GetTextLength() - 1), 0);
}

int CTextFrame::LineFromPoint(CObjectView* /*pView*/, int x, int y)
{
    const int lines = layout.GetLineCount();
    // With no lines the upper limit is -1; taking the minimum first and the maximum last still
    // gives 0, where std::clamp would be given crossed bounds.
    return std::max(std::min(FindLineAtPoint(x, y, kHitLineSpan), lines - 1), 0);
}

int CTextFrame::CharOffsetInLine(CObjectView* pView, int nLine, int x, int y)
{
    const int paragraph = GetParaRecordOfLine(nLine);
    if (layout.tabbedLine[nLine])
        return CharOffsetAtXTabbed(pView, nLine, paragraph, x, y);
    return CharOffsetAtX(pView, nLine, paragraph, x, y);
}

int CTextFrame::CharOffsetAtX(CObjectView* /*pView*/, int nLine, int /*nParagraph*/, int x, int /*y*/)
{
    return CharOffsetNear(nLine, x, FALSE);
}

int CTextFrame::CharOffsetAtXTabbed(CObjectView* /*pView*/, int nLine, int /*nParagraph*/, int x, int /*y*/)
{
    return CharOffsetNear(nLine, x, TRUE);
}

// Returns an offset from the line's start. The scan stops at the first character that begins right
// of the point and then decides between the gaps on either side of the character before it. With
// positions 0, 10 and 20, x 13 lies left of the middle 15 and gives 1, while x 16 gives 2.
int CTextFrame::CharOffsetNear(int nLine, int x, BOOL bTabbed)
{
    const CStory* pStory = GetStory();
    if (!pStory || nLine < 0 || nLine >= layout.GetLineCount())
        return 0;
    const int positions = static_cast<int>(pStory->charPositions.GetSize());
    const int s = GetLineStart(nLine);
    const int count = static_cast<int>(layout.lineCharCount[nLine]);
    if (s >= pStory->GetTextLength() || count <= 0 || s >= positions)
        return 0;
    CRect text;
    GetTextRect(text);
    const int px = x - text.left;
    // A tabbed line counts all its characters; the positions read stay inside the array.
    const int e = bTabbed ? s + count - 1 : std::min(s + count - 1, positions - 1);
    const int readEnd = std::min(e, positions - 1);
    for (int i = s; i <= readEnd; ++i) {
        const int xi = pStory->charPositions[i].x;
        if (xi <= px)
            continue;
        if (i == s)
            return 0;
        // The middle of the character before: a point on it or right of it goes after it.
        const int middle = (pStory->charPositions[i - 1].x + xi) / 2;
        return middle > px ? i - 1 - s : i - s;
    }
    // No character begins right of the point, so the last one is measured against the line's
    // justified right edge. In a plain line whose last of three characters runs from 20 to 30, x
    // 22 gives 2 and x 27 gives 3.
    const int lineRight = pStory->charPositions[s].x + static_cast<int>(layout.justifyWidth[nLine]);
    const int middle = (pStory->charPositions[readEnd].x + lineRight) / 2;
    const int after = bTabbed ? e - s : e - s + 1;
    return middle > px ? after - 1 : after;
}

// Sets the edit state only; showing the selection is left to the caller. In "the cat sat" a hit on
// index 5 gives selection 4 to 6, end included, with the anchor at 4 and currentChar at 7.
BOOL CTextFrame::SelectWordAt(CObjectView* pView, int x, int y)
{
    const CStory* pStory = GetStory();
    if (!pStory || !editState || layout.GetLineCount() == 0)
        return FALSE;
    if (lastChar == firstChar || lastChar == firstChar + 1)
        return FALSE;
    const CString& text = pStory->text;
    const int length = pStory->GetTextLength();
    const int n = CharFromPointLine(pView, x, y);
    if (n >= length || !IsSelectableWordChar(text[n]))
        return FALSE;
    int first = n;
    // The limits are those of the story, not of the frame, so a word broken across two frames is
    // selected whole.
    while (first > 0 && IsSelectableWordChar(text[first - 1]))
        --first;
    int last = n;
    while (last + 1 < length && IsSelectableWordChar(text[last + 1]))
        ++last;
    editState->selectionStart = first;
    editState->anchorChar = first;
    editState->selectionEnd = last;
    editState->currentChar = last + 1;
    return TRUE;
}
