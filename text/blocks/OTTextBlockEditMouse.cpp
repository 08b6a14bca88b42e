// The mouse in an edited text block, as the Edit Text tool hands it on in document twips: a press
// places the caret (by character right of the left inset, by whole lines inside it), a drag
// extends the selection, a double click selects the word of letters under the pointer, and the
// release puts the selection's ends in order.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>
#include <utility>

#include "model/ObjectView.h"
#include "platform/win/CodePage.h"
#include "platform/ui/WindowApi.h"
#include "text/frame/TextEditState.h"

namespace {

// The cursor an edited block shows under the mouse.
constexpr UINT kBlockTextCursor = 253;
// An auto-shape marks its text so that a click selects all of it.
constexpr WORD kSelectAllOnClick = 1;

void BlockMouseTextCursor(CObjectView* pView)
{
    if (HCURSOR cursor = pView->LoadProgramCursor(kBlockTextCursor))
        ::SetCursor(cursor);
}

}  // namespace

void COTTextBlock::OnLButtonDown(CObjectView* pView, UINT nFlags, int x, int y)
{
    RedrawSelection(pView);
    SetCaretFromPoint(pView, nFlags, x, y);
    BlockMouseTextCursor(pView);
}

void COTTextBlock::SetCaretFromPoint(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    const int length = m_strText.GetLength();
    if (m_nEditFlag == kSelectAllOnClick) {
        edit.charMode = 1;
        edit.anchorChar = 0;
        edit.currentChar = length;
        edit.selectionStart = 0;
        edit.selectionEnd = std::max(length - 1, 0);
        edit.caretIndex = 0;
        SetCharSelection(pView);
        SetCaretIndex(0);
        MoveCaretToCaretPoint(pView, TRUE);
        return;
    }
    const LONG oldLine = edit.caretLine;
    edit.charMode = x > m_rcBounds.left + m_rcInsets.left ? 1 : 0;
    if (edit.charMode == 1) {
        const int p = CharFromPoint(pView, x, y);
        edit.anchorChar = edit.currentChar = p;
        edit.selectionStart = edit.selectionEnd = p == length ? std::max(p - 1, 0) : std::max(p, 0);
    } else {
        const int line = LineFromPoint(pView, x, y);
        edit.anchorLine = edit.currentLine = line;
        SelectRange(pView, line, line);
        edit.selectionStart = GetLineStartPos(line);
        edit.selectionEnd = edit.selectionStart + GetLineChars(line) - 1;
    }
    edit.caretIndex = edit.selectionStart;
    SetCaretIndex(edit.selectionStart);
    // The caret's height follows its line.
    if (edit.caretLine != oldLine)
        CreateTextCaret(pView);
    else
        MoveCaretToCaretPoint(pView, TRUE);
}

void COTTextBlock::OnLButtonDblClk(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!m_pTEP)
        return;
    RedrawSelection(pView);
    if (SelectWordAt(pView, x, y)) {
        m_pTEP->charMode = 1;
        SetCharSelection(pView);
        m_pTEP->caretIndex = m_pTEP->selectionStart;
        SetCaretIndex(m_pTEP->selectionStart);
    }
    CPoint caret;
    GetCaretPoint(caret, pView);
    pView->SetEditCaretPos(caret);
    BlockMouseTextCursor(pView);
}

BOOL COTTextBlock::SelectWordAt(CObjectView* pView, int x, int y)
{
    if (!m_pTEP)
        return FALSE;
    const int length = m_strText.GetLength();
    const int p = CharFromPoint(pView, x, y);
    if (p < 0 || p >= length || !IsCharAlphaA(m_strText[p]))
        return FALSE;
    const auto isLetterAt = [this](int i) { return IsCharAlphaA(m_strText[i]) != FALSE; };
    int first = p;
    while (first > 0 && isLetterAt(first - 1))
        --first;
    int end = p + 1;
    while (end < length && isLetterAt(end))
        ++end;
    CTextEditState& edit = *m_pTEP;
    edit.selectionStart = edit.anchorChar = first;
    edit.selectionEnd = end - 1;
    edit.currentChar = end;
    return TRUE;
}

void COTTextBlock::OnMouseMove(CObjectView* pView, UINT /*nFlags*/, int x, int y)
{
    if (!m_pTEP)
        return;
    if (m_pTEP->charMode == 1) {
        if (m_nEditFlag != kSelectAllOnClick)
            ExtendCharSelection(pView, x, y);
    } else {
        ExtendLineSelection(pView, x, y);
    }
}

void COTTextBlock::ExtendCharSelection(CObjectView* pView, int x, int y)
{
    CTextEditState& edit = *m_pTEP;
    const int p = CharFromPointOrEnd(pView, x, y);
    if (p == edit.currentChar)
        return;
    // Only what lies between the old and the new active end changes its highlight.
    SetSelection(pView, std::min<int>(edit.currentChar, p), std::max<int>(edit.currentChar, p) - 1);
    edit.currentChar = p;
    const LONG anchor = edit.anchorChar;
    if (anchor < edit.currentChar) {
        edit.selectionStart = std::max<LONG>(anchor, 0);
        edit.selectionEnd = std::max<LONG>(edit.currentChar - 1, 0);
    } else if (anchor == edit.currentChar) {
        edit.selectionStart = std::max<LONG>(anchor, 0);
    } else {
        // Reversed until the release puts the ends in order.
        edit.selectionStart = std::max<LONG>(anchor - 1, 0);
        edit.selectionEnd = std::max<LONG>(edit.currentChar, 0);
    }
}

void COTTextBlock::ExtendLineSelection(CObjectView* pView, int x, int y)
{
    CTextEditState& edit = *m_pTEP;
    const int line = LineFromPoint(pView, x, y);
    const int first = edit.anchorLine;
    const int last = edit.currentLine;
    if (line == last)
        return;
    // The first selected line stays highlighted; the lines between it and the pointer join it.
    if (last >= first && line >= first) {
        SelectRange(pView, std::min(last, line) + 1, std::max(last, line));
    } else if (last <= first && line <= first) {
        SelectRange(pView, std::min(last, line), std::max(last, line) - 1);
    } else if (last > first) {
        SelectRange(pView, first + 1, last);
        SelectRange(pView, line, first - 1);
    } else {
        SelectRange(pView, last, first - 1);
        SelectRange(pView, first + 1, line);
    }
    edit.currentLine = line;
}

void COTTextBlock::OnLButtonUp(CObjectView* /*pView*/)
{
    if (!m_pTEP)
        return;
    CTextEditState& edit = *m_pTEP;
    if (edit.charMode == 1) {
        if (edit.anchorChar == edit.currentChar) {
            edit.caretIndex = edit.selectionStart;
            RefreshCaretFormats();
        } else if (edit.currentChar < edit.anchorChar) {
            std::swap(edit.anchorChar, edit.currentChar);
            std::swap(edit.selectionStart, edit.selectionEnd);
        }
    } else {
        if (edit.currentLine < edit.anchorLine)
            std::swap(edit.anchorLine, edit.currentLine);
        edit.selectionStart = GetLineStartPos(edit.anchorLine);
        const int end = GetLineStartPos(edit.currentLine) + GetLineChars(edit.currentLine) - 1;
        edit.selectionEnd = std::min(end, m_strText.GetLength() - 1);
    }
    edit.caretIndex = edit.selectionStart;
    UpdateTextUI();
}

void COTTextBlock::EndDrag(CObjectView* pView)
{
    OnLButtonUp(pView);
}
