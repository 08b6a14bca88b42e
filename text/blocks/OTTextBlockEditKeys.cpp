// The caret keys of an edited text block and Delete. The keys move the caret over the laid-out
// lines (Shift and Ctrl change nothing); Delete takes out the character after the caret as one
// recorded step, or the selection when there is one. The final '\r' is never deleted.
#include "text/blocks/OTTextBlock.h"

#include <algorithm>

#include "core/CharFormat.h"
#include "core/ParaFormat.h"
#include "model/ObjectView.h"
#include "platform/res/VirtualKeys.h"
#include "text/frame/TextEditState.h"
#include "undo/UndoTextEdit.h"

void COTTextBlock::OnKeyDown(CObjectView* pView, UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    // The caret keys are exactly the codes the break-punctuation test answers for.
    if (pView->HasMouseCapture() || nChar > 0xFF || !IsBreakPunct(static_cast<BYTE>(nChar)))
        return;
    const BOOL hadSelection = HasSelection();
    if (hadSelection && nChar == VK_DELETE) {
        OnEditClear(pView);
        return;
    }
    if (!m_pTEP || m_layout.GetLineCount() == 0)
        return;
    CTextEditState& edit = *m_pTEP;
    const LONG oldLine = edit.caretLine;
    const int oldRun = GetCaretRunIndex(edit.caretIndex);
    const int oldPara = GetParaIndexOfLine(edit.caretLine);
    if (nChar == VK_DELETE) {
        if (edit.caretIndex >= m_strText.GetLength() - 1) {
            pView->Beep();
            return;
        }
        DeleteCharAtCaret(pView);
        if (!m_pTEP)
            return;
    } else if (!MoveCaretByKey(nChar)) {
        return;
    }
    FinishCaretMove(pView, nChar == VK_DELETE ? FALSE : hadSelection, oldLine, oldRun, oldPara);
}

BOOL COTTextBlock::MoveCaretByKey(UINT nChar)
{
    CTextEditState& edit = *m_pTEP;
    const int last = m_layout.GetLineCount() - 1;
    const auto lastColumnOf = [this](int line) { return std::max(GetLineChars(line) - 1, 0); };
    switch (nChar) {
    case VK_PRIOR:
        edit.caretLine = 0;
        edit.caretColumn = 0;
        break;
    case VK_NEXT:
        edit.caretLine = last;
        edit.caretColumn = lastColumnOf(last);
        break;
    case VK_END:
        edit.caretColumn = lastColumnOf(edit.caretLine);
        break;
    case VK_HOME:
        edit.caretColumn = 0;
        break;
    case VK_LEFT:
        if (edit.caretColumn == 0 && edit.caretLine > 0) {
            --edit.caretLine;
            edit.caretColumn = lastColumnOf(edit.caretLine);
        } else {
            edit.caretColumn = std::max<LONG>(edit.caretColumn - 1, 0);
        }
        break;
    case VK_UP:
        edit.caretLine = std::max<LONG>(edit.caretLine - 1, 0);
        edit.caretColumn = std::min<LONG>(edit.caretColumn, lastColumnOf(edit.caretLine));
        break;
    case VK_RIGHT:
        if (edit.caretColumn >= lastColumnOf(edit.caretLine) && edit.caretLine < last) {
            ++edit.caretLine;
            edit.caretColumn = 0;
        } else {
            edit.caretColumn = std::min<LONG>(edit.caretColumn + 1, lastColumnOf(edit.caretLine));
        }
        break;
    case VK_DOWN:
        edit.caretLine = std::min<LONG>(edit.caretLine + 1, last);
        edit.caretColumn = std::min<LONG>(edit.caretColumn, lastColumnOf(edit.caretLine));
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

void COTTextBlock::FinishCaretMove(CObjectView* pView, BOOL bHadSelection, LONG nOldLine, int nOldRun, int nOldPara)
{
    if (bHadSelection)
        RedrawSelection(pView);
    CTextEditState& edit = *m_pTEP;
    edit.caretIndex = HideSelection();
    CollapseSelection(edit.caretIndex);
    if (edit.caretLine != nOldLine)
        CreateTextCaret(pView);
    if (GetCaretRunIndex(edit.caretIndex) != nOldRun) {
        RefreshCaretCharFormat();
        UpdateTextUI();
    }
    if (GetParaIndexOfLine(edit.caretLine) != nOldPara)
        RefreshCaretParaFormat();
    CPoint caret;
    GetCaretPoint(caret, pView);
    ScrollCaretIntoSight(pView, caret);
    pView->SetEditCaretPos(caret);
}

void COTTextBlock::DeleteCharAtCaret(CObjectView* pView)
{
    const int position = HideSelection();
    // Without a record the step could not be undone: nothing is deleted then.
    CUndoTextState* pRecord = RecordWholeText(pView, CUndoTextEdit::kAction);
    if (!pRecord)
        return;
    pRecord->m_nPosition = position;
    PushTextRecord(pView, pRecord);
    DeleteOneChar(position);
    RedrawEditedBlock(pView, 2, TRUE);
    SetCaretIndex(position);
}

