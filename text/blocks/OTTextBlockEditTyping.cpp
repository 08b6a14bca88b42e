// Typed characters in an edited text block. A character at the final '\r' goes in at once and the
// repaint composes from the caret's line; one typed in the middle waits in the edit state for the
// repaint, which puts it in and recomposes the caret's paragraph. One undo record covers a key
// message's repeat count; Backspace steps back and deletes as Delete does.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/CurrentTool.h"
#include "model/MakeUndoRecord.h"
#include "model/ObjectView.h"
#include "model/TelvaDoc.h"
#include "model/UndoStack.h"
#include "platform/res/VirtualKeys.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoInsertChars.h"

namespace {

constexpr UINT kTypingBackspace = 8;
constexpr UINT kTypingEnter = 13;

// What may go into the text: a tab and the printing characters of code page 1252. Other control
// characters would be bytes that nothing can show or compose.
BOOL IsBlockTypableChar(UINT nChar)
{
    return nChar == '\t' || (nChar >= 0x20 && nChar <= 0xFF && nChar != 0x7F);
}

}  // namespace

void COTTextBlock::RedrawEditedBlock(CObjectView* pView, LONG nRedrawMode, BOOL bQuick)
{
    const int lengthBefore = m_strText.GetLength();
    m_nRedrawMode = nRedrawMode;
    pView->SetQuickTextUpdate(bQuick);
    pView->InvalidateDocRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
    pView->UpdateViewWindow();
    if (nRedrawMode != 1 || !m_pTEP || m_strText.GetLength() != lengthBefore)
        return;
    // The paint did not put the waiting character in: it did not reach the block (outside the
    // window, a view without one) or drew it whole (its first edit-time paint). The undo record
    // already counts the character, so it goes in here and the block is drawn again whole.
    InsertPendingChar(TRUE);
    m_nRedrawMode = 2;
    pView->InvalidateDocRect(m_rcBounds.left, m_rcBounds.top, m_rcBounds.right, m_rcBounds.bottom);
    pView->UpdateViewWindow();
}

void COTTextBlock::OnChar(CObjectView* pView, UINT nChar, UINT nRepCnt, UINT /*nFlags*/)
{
    if (pView->HasMouseCapture())
        return;
    if (nChar != kTypingBackspace && nChar != kTypingEnter && !IsBlockTypableChar(nChar)) {
        pView->Beep();
        return;
    }
    if (!m_pTEP)
        BeginTextEditAt(pView, 0, FALSE);
    if (m_layout.GetLineCount() == 0) {
        const int position = m_pTEP ? static_cast<int>(m_pTEP->caretIndex) : 0;
        pView->ScrollRectIntoView(this);
        BeginTextEditAt(pView, position, FALSE);
    }
    if (!m_pTEP || m_strText.IsEmpty())
        return;
    if (HasSelection()) {
        CTextEditState& edit = *m_pTEP;
        if (edit.charMode == 1 && edit.selectionStart == 0 && edit.selectionEnd >= m_strText.GetLength() - 1)
            m_nEditFlag = 0;
        OnEditClear(pView);
        if (nChar == kTypingBackspace || !m_pTEP)
            return;
        RedrawSelection(pView);
    }
    const int repeat = std::max<int>(static_cast<int>(nRepCnt), 1);
    if (nChar != kTypingBackspace)
        RecordTypedChars(pView, nChar, repeat);
    const int oldHeight = GetLineBoxHeight(m_pTEP->caretLine);
    for (int i = 0; i < repeat && m_pTEP; ++i) {
        TypeCharOnce(pView, nChar);
        if (nChar != kTypingBackspace && m_pTEP)
            CollapseSelection(m_pTEP->caretIndex);
    }
    if (!m_pTEP)
        return;
    FinishTyping(pView, oldHeight);
}

void COTTextBlock::RecordTypedChars(CObjectView* pView, UINT nChar, int nRepeat)
{
    CTelvaDoc* pDoc = pView->GetDocument();
    if (!pDoc)
        return;
    CUndoInsertChars* pRecord =
        MakeUndoRecord<CUndoInsertChars>(*pDoc, CCurrentTool::Get(), CObjectView::SelectionHint(pView));
    pRecord->m_nPosition = m_pTEP->caretIndex;
    pRecord->m_nCount = nRepeat;
    pRecord->m_nChar = static_cast<LONG>(nChar);
    pRecord->m_nBlockValue = m_nCellIndex;
    pDoc->GetUndoStack().Push(pRecord);
}

void COTTextBlock::TypeCharOnce(CObjectView* pView, UINT nChar)
{
    CTextEditState& edit = *m_pTEP;
    if (nChar == kTypingBackspace) {
        if (edit.caretIndex <= 0)
            return;
        --edit.caretIndex;
        SetCaretIndex(edit.caretIndex);
        OnKeyDown(pView, VK_DELETE, 1, 0);
        return;
    }
    const BOOL atFinalEnd = edit.caretIndex >= m_strText.GetLength() - 1;
    if (nChar == kTypingEnter)
        RefreshCaretFormats();
    else
        RefreshCaretCharFormat();
    if (atFinalEnd) {
        AppendTypedChar(pView, static_cast<char>(nChar));
        return;
    }
    edit.pendingChar = static_cast<char>(nChar);
    RedrawEditedBlock(pView, 1, TRUE);
    if (!m_pTEP)
        return;
    if (nChar == kTypingEnter) {
        ++m_pTEP->caretLine;
        m_pTEP->caretColumn = 0;
    } else {
        SetCaretIndex(m_pTEP->caretIndex);
    }
}

void COTTextBlock::AppendTypedChar(CObjectView* pView, char ch)
{
    CTextEditState& edit = *m_pTEP;
    const int finalEnd = m_strText.GetLength() - 1;
    m_strText.Insert(finalEnd, ch);
    ++edit.caretIndex;
    m_charExtra.InsertAt(std::min<INT_PTR>(finalEnd, m_charExtra.GetSize()), LONG{});
    if (edit.caretLine >= 0 && edit.caretLine < m_layout.GetLineCount())
        ++m_layout.lineCharCount[edit.caretLine];
    if (edit.typingRun)
        ++edit.typingRun->length;
    if (ch == '\r' && edit.caretParagraph)
        ++edit.caretParagraph->paragraphCount;
    RedrawEditedBlock(pView, 0, TRUE);
    if (!m_pTEP)
        return;
    if (ch == '\r') {
        m_pTEP->caretColumn = 0;
        m_pTEP->caretLine = std::clamp<LONG>(m_pTEP->caretLine, 0, std::max(m_layout.GetLineCount() - 1, 0));
    } else {
        SetCaretIndex(m_pTEP->caretIndex);
    }
}

void COTTextBlock::FinishTyping(CObjectView* pView, int nOldHeight)
{
    CTextEditState& edit = *m_pTEP;
    const int lines = m_layout.GetLineCount();
    if (lines > 0 && edit.caretLine > lines - 1) {
        edit.caretLine = lines - 1;
        edit.caretColumn = std::max(GetLineChars(lines - 1) - 1, 0);
    }
    CPoint caret;
    GetCaretPoint(caret, pView);
    ScrollCaretIntoSight(pView, caret);
    if (!m_pTEP)
        return;
    if (m_pTEP->caretLine < m_layout.GetLineCount()) {
        if (GetLineBoxHeight(m_pTEP->caretLine) == nOldHeight)
            pView->SetEditCaretPos(caret);
        else
            CreateTextCaret(pView);
    }
    m_nRedrawMode = 2;
}
