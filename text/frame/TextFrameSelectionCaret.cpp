// Where the caret of an edited frame shows: at the story's position of the character after it,
// on its line's ascent, kept on the pasteboard, in client coordinates.
#include "text/frame/TextFrame.h"

#include <algorithm>

#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "text/frame/Story.h"
#include "text/frame/TextEditState.h"

// Each way out leaves the point in client coordinates. The view is used without a test, so it must
// be given.
void CTextFrame::GetCaretPoint(CPoint& point, CObjectView* pView)
{
    const CStory* pStory = GetStory();
    const int lines = layout.GetLineCount();
    // Without text to stand in, the caret takes the first line's origin, or the inset corner when
    // there are no lines.
    if (storyId == 0 || !pStory || lines == 0) {
        point = lines > 0 ? GetLineOriginAt(0) : CPoint(0, 0);
        if (lines == 0) {
            CRect text;
            GetTextRect(text);
            point = CPoint(text.left + textInsets.left, text.top + textInsets.top);
        }
        pView->DocToClient(point);
        return;
    }
    if (pStory->GetTextLength() == firstChar) {
        // A frame past the end of the text: its first line's place.
        CRect text;
        GetTextRect(text);
        point = CPoint(text.left, text.top + textInsets.top);
        pView->DocToClient(point);
        return;
    }
    const int line = std::clamp(editState ? static_cast<int>(editState->caretLine) : 0, 0, lines - 1);
    const int paragraph = GetParaRecordOfLine(line);
    if (layout.tabbedLine[line])
        GetTabbedLineCaretPoint(point, pView, paragraph);
    else
        GetLineCaretPoint(point, pView, paragraph);
}

// The line is brought into the layout, or to 0 when there are no lines. The column is passed on as
// stored; CaretPointInLine limits it.
void CTextFrame::GetCaretLineAndColumn(int& nLine, int& nColumn)
{
    if (editState && HasFlowData()) {
        GetFlowCaretLineAndColumn(nLine, nColumn);
        return;
    }
    nLine = editState ? static_cast<int>(editState->caretLine) : 0;
    nColumn = editState ? static_cast<int>(editState->caretColumn) : 0;
    const int lines = layout.GetLineCount();
    if (nLine > lines - 1)
        nLine = std::max(lines - 1, 0);
    nLine = std::max(nLine, 0);
}

void CTextFrame::GetLineCaretPoint(CPoint& point, CObjectView* pView, int /*nParagraph*/)
{
    int line = 0;
    int column = 0;
    GetCaretLineAndColumn(line, column);
    point = CaretPointInLine(line, column);
    // The point must still be in document units here, as the pasteboard limits are applied before
    // the conversion to client units.
    FinishCaretPoint(point, pView);
}

void CTextFrame::GetTabbedLineCaretPoint(CPoint& point, CObjectView* pView, int /*nParagraph*/)
{
    GetTabbedCaretPoint(point, pView);
    FinishCaretPoint(point, pView);
}

void CTextFrame::GetTabbedCaretPoint(CPoint& point, CObjectView* /*pView*/)
{
    // Composition stores the positions of a tabbed line's characters with its tab stops
    // applied, so the caret stands where its character was placed.
    int line = 0;
    int column = 0;
    GetCaretLineAndColumn(line, column);
    point = CaretPointInLine(line, column);
}

// Returns document units. The line must be a valid index, since the layout arrays are read without
// a test.
CPoint CTextFrame::CaretPointInLine(int nLine, int nColumn)
{
    const CStory* pStory = GetStory();
    const CPoint origin = GetLineOriginAt(nLine);
    // Where the leading is smaller than the ascent, the caret rises only by the leading: baseline
    // 100, ascent 20 and leading 16 give 84.
    const int y = origin.y - static_cast<int>(std::min(layout.lineAscent[nLine], layout.lineHeight[nLine]));
    const int length = pStory ? pStory->GetTextLength() : 0;
    if (length == 0)
        return CPoint(origin.x, y);
    CRect text;
    GetTextRect(text);
    const int positions = static_cast<int>(pStory->charPositions.GetSize());
    const int start = GetLineStart(nLine);
    if (start >= positions)
        return text.TopLeft();
    // Start 40 and column 12 with 50 positions and 48 characters of text give index 47, the last
    // one that both the array and the text hold.
    const int index = std::max(std::min({start + nColumn, positions - 1, length - 1}), 0);
    return CPoint(text.left + pStory->charPositions[index].x, y);
}

void CTextFrame::FinishCaretPoint(CPoint& point, CObjectView* pView)
{
    if (m_pDocument) {
        CRect board = m_pDocument->GetPasteboardRect();
        // The clamps below need the lower bound first, so a rectangle with swapped edges is put in
        // order.
        board.NormalizeRect();
        point.x = std::clamp<LONG>(point.x, board.left, board.right);
        point.y = std::clamp<LONG>(point.y, board.top, board.bottom);
    }
    pView->DocToClient(point);
}
