// The selection of an edited frame on the screen: the screen is inverted over the selected text,
// so every change inverts only the difference and showing and hiding are one operation. Partial
// lines are inverted from the story's character positions, whole lines over their justified
// width.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "model/DocRectInversion.h"
#include "model/ObjectView.h"
#include "platform/gdi/mfc/DC.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

// Only the screen changes here; the edit state is neither read nor set, so a second call with the
// same range takes the inversion off again. The start is held to this frame's first character and
// the end to the story's last index: with firstChar 100 and a text of 110 characters, 40 to 120
// inverts 100 to 109.
void CTextFrame::SetSelection(CObjectView* pView, int nFirst, int nLast)
{
    const CStory* pStory = GetStory();
    if (!pStory)
        return;
    InvertCharRange(pView, std::max<int>(nFirst, firstChar), std::min(nLast, pStory->GetTextLength() - 1));
}

void CTextFrame::InvertRange(CObjectView* pView, int nStart, int nEnd)
{
    SetSelection(pView, nStart, nEnd);
}

// Inverts what the edit state holds as selected, both ends included. One call shows the selection
// and the next hides it, so a caller that changes the pair must invert the old one first.
void CTextFrame::SetCharSelection(CObjectView* pView)
{
    if (!GetStory() || !HasSelection())
        return;
    // During a drag to the left the pair is reversed; it covers the same characters.
    const int first = std::min(editState->selectionStart, editState->selectionEnd);
    const int last = std::max(editState->selectionStart, editState->selectionEnd);
    InvertCharRange(pView, first, last);
}

void CTextFrame::ShowSelection(CObjectView* pView)
{
    SetCharSelection(pView);
}

// An empty story gives the range 0 to -1, which InvertLinesOfRange drops.
void CTextFrame::InvertAllText(CObjectView* pView)
{
    const CStory* pStory = GetStory();
    if (!pStory)
        return;
    InvertLinesOfRange(pView, 0, pStory->GetTextLength() - 1);
}

// Inverts and paints no text, so two calls in a row leave the screen as it was.
void CTextFrame::RedrawText(CObjectView* pView)
{
    InvertAllText(pView);
}

void CTextFrame::InvertCharRange(CObjectView* pView, int nFirst, int nLast)
{
    // A range that is exactly the frame's share needs no character positions: the lines are
    // inverted as whole bands.
    if (nFirst == firstChar && nLast == lastChar) {
        InvertLineBands(pView, 0, layout.GetLineCount() - 1);
        return;
    }
    InvertLinesOfRange(pView, nFirst, nLast);
}

void CTextFrame::InvertLinesOfRange(CObjectView* pView, int nFirst, int nLast)
{
    if (nFirst > nLast || layout.GetLineCount() == 0)
        return;
    const int l1 = GetLineOfChar(nFirst);
    const int l2 = GetLineOfChar(nLast);
    if (l1 >= l2) {
        InvertCharsInLine(pView, nFirst, nLast, l1);
        return;
    }
    InvertCharsInLine(pView, nFirst, GetLineStart(l1) + static_cast<int>(layout.lineCharCount[l1]) - 1, l1);
    if (l2 > l1 + 1)
        InvertLineBands(pView, l1 + 1, l2 - 1);
    InvertCharsInLine(pView, GetLineStart(l2), nLast, l2);
}

void CTextFrame::InvertLines(CObjectView* pView, int nFirst, int nLast)
{
    InvertLineBands(pView, nFirst, nLast);
}

void CTextFrame::InvertLineBands(CObjectView* pView, int nFirst, int nLast)
{
    const int lines = layout.GetLineCount();
    // Callers may pass -1 as the last line of an empty layout; after the clamping the range is
    // then empty and no array is read.
    nFirst = std::max(nFirst, 0);
    nLast = std::min(nLast, lines - 1);
    if (nFirst > nLast)
        return;
    if (HasFlowData()) {
        InvertFlowLineBands(pView, nFirst, nLast);
        return;
    }
    CRect text;
    GetTextRect(text);
    const int rightEdge = text.right;
    const int justifyLimit = text.right - textInsets.right;
    // y is the baseline of line n throughout the loop; the rectangle reaches from the ascent above
    // it to the descent below it.
    int y = GetLineOriginAt(nFirst).y;
    for (int n = nFirst; n <= nLast; ++n) {
        const int left = layout.lineX[n];
        // With the text's right edge at 1000 and a right inset of 50, a line with spaces that ends
        // at 960 is shown to 1000, one without spaces stays at 960, and one ending at 1010 is cut
        // to 1000.
        int right = left + static_cast<int>(layout.justifyWidth[n]);
        // A line justified by its spaces reaches into the right inset; it shows to the edge.
        if (layout.spaceCount[n] != 0 && right >= justifyLimit)
            right = rightEdge;
        else
            right = std::min(right, rightEdge);
        const int top = y - static_cast<int>(layout.lineAscent[n]);
        const int height = static_cast<int>(layout.lineAscent[n] + layout.lineDescent[n]);
        InvertDocRect(pView, CRect(left, top, right, std::min(top + height, static_cast<int>(text.bottom))));
        // The step down is the height of the line below, not of this one. A line marked noAdvance
        // shares its row with the next, so the baseline stays. The test on n also keeps n + 1
        // inside the arrays.
        if (n < nLast && layout.noAdvance[n] == 0)
            y += static_cast<int>(layout.lineHeight[n + 1]);
    }
}

void CTextFrame::InvertCharsInLine(CObjectView* pView, int nFirst, int nLast, int nLine)
{
    if (nLine < 0 || nLine >= layout.GetLineCount())
        return;
    const int paragraph = GetParaRecordOfLine(nLine);
    if (layout.tabbedLine[nLine])
        InvertTabbedLineChars(pView, nFirst, nLast, nLine, paragraph);
    else
        InvertLineChars(pView, nFirst, nLast, nLine, paragraph);
}

void CTextFrame::InvertLineChars(CObjectView* pView, int nFirst, int nLast, int nLine, int /*nParagraph*/)
{
    InvertLineRange(pView, nFirst, nLast, nLine);
}

void CTextFrame::InvertTabbedLineChars(CObjectView* pView, int nFirst, int nLast, int nLine, int /*nParagraph*/)
{
    InvertLineRange(pView, nFirst, nLast, nLine);
}

void CTextFrame::InvertLineRange(CObjectView* pView, int nFirst, int nLast, int nLine)
{
    const CStory* pStory = GetStory();
    if (!pStory || nLine < 0 || nLine >= layout.GetLineCount())
        return;
    const int positions = static_cast<int>(pStory->charPositions.GetSize());
    // The position array can be shorter than the range asked for: a start outside it draws
    // nothing, an end outside it is pulled back.
    if (nFirst < 0 || nFirst >= positions)
        return;
    nLast = std::min(nLast, positions - 1);
    CRect text;
    GetTextRect(text);
    const int lineEnd = GetLineStart(nLine) + static_cast<int>(layout.lineCharCount[nLine]) - 1;
    // Character positions count from the text's left edge, while lineX is already a document
    // coordinate and gets no offset. With the text at 200 and positions 30 and 75 for the first
    // character and the one after the last, the band runs from 230 to 275.
    const int x1 = text.left + pStory->charPositions[nFirst].x;
    // Up to the next character, or over the rest of the line for its last one.
    const int x2 = nLast < lineEnd && nLast + 1 < positions
                       ? text.left + pStory->charPositions[nLast + 1].x
                       : layout.lineX[nLine] + static_cast<int>(layout.justifyWidth[nLine]);
    const int top = GetLineOriginAt(nLine).y - static_cast<int>(layout.lineAscent[nLine]);
    const int height = static_cast<int>(layout.lineAscent[nLine] + layout.lineDescent[nLine]);
    InvertDocRect(pView, CRect(x1, top, x2, std::min(top + height, static_cast<int>(text.bottom))));
}

void CTextFrame::InvertDocRect(CObjectView* pView, const CRect& rect)
{
    CDocRectInversion::Invert(pView, rect);
}
