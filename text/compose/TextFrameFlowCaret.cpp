// The caret, its keys, the selection and the mouse over a flowed frame's bands: the edit state's caret
// line is a band there and its column counts the characters from the band's first line, so that
// a caret keeps its place in a row whose pieces are composed again; a selected line shows within
// its piece of the row; a point finds its row first, then the piece under it.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "platform/res/VirtualKeys.h"
#include "text/frame/TextEditState.h"
#include "text/frame/TextFlowData.h"
#include "text/frame/TextFlowRegion.h"

// Translates between character indexes, points and keys on one side and the edit state's band and
// column on the other. A band is one row of line pieces, and the column runs on across all of
// them, so GetFlowCaretLineAndColumn has to split it again to find the actual line. The methods
// share the layout's line tables and the region's band tables, which must describe the same lines,
// and they expect flow data to exist. Key movement works on whole bands and leaves the frame only
// when no band with characters remains in that direction.
void CTextFrame::SetFlowCaretIndex(int nIndex)
{
    const CTextFlowData& data = *flowRegion->flowData;
    const int lines = GetFlowLineCount();
    int line = lines - 1;
    int start = firstChar;
    for (int n = 0; n < lines; ++n) {
        // The end is exclusive, so an index on a boundary belongs to the following line and empty
        // lines are passed over: with firstChar 10 and counts 5, 0 and 4, index 15 lands on the
        // third line.
        const int end = start + static_cast<int>(layout.lineCharCount[n]);
        if (end > nIndex) {
            line = n;
            break;
        }
        start = end;
    }
    if (line < 0)
        return;
    const int band = static_cast<int>(data.lineBand[line]);
    editState->caretLine = band;
    // The index may go one past lastChar, letting the caret stand behind the final character. If
    // the band starts at 10, index 17 gives column 7 even when that character lies in the second
    // piece.
    editState->caretColumn = std::max(0, std::min(nIndex, static_cast<int>(lastChar) + 1) -
                                             GetLineStart(GetBandFirstLine(band)));
}

void CTextFrame::GetFlowCaretLineAndColumn(int& nLine, int& nColumn)
{
    const CTextFlowData& data = *flowRegion->flowData;
    const int lines = GetFlowLineCount();
    const int lastBand = lines > 0 ? static_cast<int>(data.lineBand[lines - 1]) : 0;
    // The stored band may lie beyond the last one after the text has been composed into fewer
    // rows, so it is limited before use.
    const int band = std::max(0, std::min(static_cast<int>(editState->caretLine), lastBand));
    const int column = static_cast<int>(editState->caretColumn);
    const int first = GetBandFirstLine(band);
    int before = 0;
    int lastWithChars = -1;
    for (int n = first; n < lines && static_cast<int>(data.lineBand[n]) == band; ++n) {
        const int count = static_cast<int>(layout.lineCharCount[n]);
        if (count == 0)
            continue;
        // A caret on the boundary of two pieces stays at the end of the left one.
        if (before + count >= column) {
            // With pieces of 5 and 4 characters, column 7 passes the first piece and becomes
            // column 2 of the second.
            nLine = n;
            nColumn = column - before;
            return;
        }
        before += count;
        lastWithChars = n;
    }
    // A column beyond the band's characters falls back to the last character of its last filled
    // piece; a band without characters gives its first line and column 0.
    nLine = lastWithChars >= 0 ? lastWithChars : std::max(0, std::min(first, lines - 1));
    nColumn = lastWithChars >= 0 ? static_cast<int>(layout.lineCharCount[lastWithChars]) - 1 : 0;
}

// With kHitBelowAbove, a point above the rows returns -1 and one below them the line count, so the
// caller can tell it missed. Other modes settle on a line of the nearest row, or 0 when there are
// no lines.
int CTextFrame::FindFlowLineAtPoint(int x, int y, int nMode)
{
    const CTextFlowData& data = *flowRegion->flowData;
    const int lines = GetFlowLineCount();
    if (lines == 0)
        return nMode == kHitBelowAbove ? -1 : 0;
    const int bands = static_cast<int>(data.lineBand[lines - 1]) + 1;
    if (nMode == kHitBelowAbove && bands > 0 && data.bandTop.GetSize() > 0 && y < data.bandTop[0])
        return -1;
    for (int band = 0; band < bands; ++band) {
        const int first = GetBandFirstLine(band);
        if (first >= lines)
            break;
        const int count = GetBandLineCount(first);
        // A row reaches from its top down to its baseline's descent.
        LONG descent = 0;
        for (int n = first; n < first + count; ++n)
            descent = std::max(descent, static_cast<LONG>(layout.lineDescent[n]));
        // Rows are tried from the top and only their lower edge is tested, so a point in the gap
        // between two rows belongs to the lower one.
        if (y > layout.lineBottom[first] + descent)
            continue;
        int found = first + count - 1;
        for (int n = first; n < first + count; ++n) {
            const int left = layout.lineX[n];
            if (layout.lineCharCount[n] > 0 && x >= left && x < left + static_cast<int>(layout.justifyWidth[n])) {
                found = n;
                break;
            }
        }
        // Past the row's text the point belongs to the last piece holding some.
        while (found > first && layout.lineCharCount[found] == 0)
            --found;
        return found;
    }
    return nMode == kHitBelowAbove ? layout.GetLineCount() : lines - 1;
}

void CTextFrame::InvertFlowLineBands(CObjectView* pView, int nFirst, int nLast)
{
    const CTextFlowData& data = *flowRegion->flowData;
    // The limit covers lineRight too, because each line's piece edge is read from it below.
    const int lines = std::min(GetFlowLineCount(), static_cast<int>(data.lineRight.GetSize()));
    for (int n = std::max(nFirst, 0); n <= nLast && n < lines; ++n) {
        if (layout.lineCharCount[n] == 0)
            continue;
        const int left = layout.lineX[n];
        int right = left + static_cast<int>(layout.justifyWidth[n]);
        const int pieceRight = data.lineRight[n];
        // These values stand when GetFlowTextSpan has no entry for the line, since it then leaves
        // its outputs alone; the piece's edge serves as the text's edge.
        LONG textLeft = 0;
        LONG textRight = pieceRight;
        GetFlowTextSpan(n, &textLeft, &textRight);
        // A line justified by its spaces shows to its piece's end, any other is cut there.
        if (layout.spaceCount[n] != 0 && right >= textRight)
            right = pieceRight;
        else
            right = std::min(right, pieceRight);
        const int top = layout.lineBottom[n] - static_cast<int>(layout.lineAscent[n]);
        const int height = static_cast<int>(layout.lineAscent[n] + layout.lineDescent[n]);
        InvertDocRect(pView, CRect(left, top, right, top + height));
    }
}

int CTextFrame::GetFlowBandCount() const
{
    const int lines = GetFlowLineCount();
    return lines > 0 ? static_cast<int>(flowRegion->flowData->lineBand[lines - 1]) + 1 : 0;
}

// The search includes nBand itself, and a start outside the bands returns -1 at once, so callers
// can pass band - 1 or band + 1 unchecked. nStep must not be 0, or an empty band would be tested
// forever.
int CTextFrame::FindBandWithChars(int nBand, int nStep) const
{
    for (int band = nBand; band >= 0 && band < GetFlowBandCount(); band += nStep) {
        if (GetBandCharCount(band) > 0)
            return band;
    }
    return -1;
}

// Returns FALSE while the caret stays in this frame, also for keys not handled here; otherwise the
// result comes from the move to the neighbouring frame.
BOOL CTextFrame::MoveFlowCaretByKey(CObjectView* pView, UINT nChar)
{
    CTextEditState& edit = *editState;
    const int bands = GetFlowBandCount();
    const int band = std::max(0, std::min(static_cast<int>(edit.caretLine), bands - 1));
    const int count = GetBandCharCount(band);
    const int column = static_cast<int>(edit.caretColumn);
    auto moveTo = [&](int toBand, int toColumn) {
        edit.caretLine = toBand;
        // The floor of 0 catches the count - 1 targets below, which are -1 for an empty band.
        edit.caretColumn = std::max(toColumn, 0);
    };
    switch (nChar) {
    case VK_PRIOR:
        moveTo(0, 0);
        break;
    case VK_NEXT:
        moveTo(std::max(bands - 1, 0), GetBandCharCount(std::max(bands - 1, 0)) - 1);
        break;
    case VK_HOME:
        moveTo(band, 0);
        break;
    case VK_END:
        moveTo(band, count - 1);
        break;
    case VK_LEFT: {
        if (column > 0) {
            moveTo(band, column - 1);
            break;
        }
        const int earlier = FindBandWithChars(band - 1, -1);
        if (earlier < 0)
            return MoveEditToPreviousFrame(pView);
        moveTo(earlier, GetBandCharCount(earlier) - 1);
        break;
    }
    case VK_RIGHT: {
        // The last stop in a band is before its final character: with 6 characters, column 5
        // already moves on to the next band.
        if (column < count - 1) {
            moveTo(band, column + 1);
            break;
        }
        const int later = FindBandWithChars(band + 1, 1);
        if (later < 0)
            return MoveEditToNextFrame(pView);
        moveTo(later, 0);
        break;
    }
    case VK_UP: {
        const int earlier = FindBandWithChars(band - 1, -1);
        if (earlier < 0)
            return MoveEditToPreviousFrame(pView);
        // A shorter row pulls the column in, so column 12 becomes 7 in a row of 8 characters. The
        // new column replaces the old one, and moving back does not restore 12.
        moveTo(earlier, std::min(column, GetBandCharCount(earlier) - 1));
        break;
    }
    case VK_DOWN: {
        const int later = FindBandWithChars(band + 1, 1);
        if (later < 0)
            return MoveEditToNextFrame(pView);
        moveTo(later, std::min(column, GetBandCharCount(later) - 1));
        break;
    }
    default:
        break;
    }
    return FALSE;
}
